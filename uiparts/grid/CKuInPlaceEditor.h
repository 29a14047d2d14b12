#pragma once
// What the two in-place editors share: the cell being edited, the text it
// had, the key that ended the edit and the window over the cell. Ending an
// edit sends the grid the end record (GN_ENDLABELEDIT) once and closes the
// window; the grid owns the editor and lets it go after the events in hand.
#include "CKuInPlaceWindow.h"

#include <memory>

class CKuGridCtrl;

inline constexpr UINT IDC_INPLACE_CONTROL = 8;

class CKuInPlaceEditor : public CKuInPlaceWindowHandler
{
public:
    ~CKuInPlaceEditor() override;
    CKuInPlaceEditor(const CKuInPlaceEditor&) = delete;
    CKuInPlaceEditor& operator=(const CKuInPlaceEditor&) = delete;

    int GetRow() const { return m_row; }
    int GetCol() const { return m_col; }
    const CString& GetInitText() const { return m_initText; }
    UINT GetLastChar() const { return m_lastChar; }
    bool IsEnded() const { return m_ended; }
    // Null when the window could not be made.
    CKuInPlaceWindow* GetWindow() const { return m_window.get(); }

    void OnKillFocus() override { EndEdit(); }

protected:
    CKuInPlaceEditor(CKuGridCtrl* grid, int row, int col, const CString& initText);
    // Ends the edit with the key in m_lastChar: the end record goes to the
    // grid and the window closes.
    void EndEdit();
    void EndEditWith(UINT key)
    {
        m_lastChar = key;
        EndEdit();
    }

    CKuGridCtrl* m_grid;
    std::unique_ptr<CKuInPlaceWindow> m_window;
    int m_row;
    int m_col;
    CString m_initText;
    UINT m_lastChar = 0;
    BOOL m_exitOnArrows = FALSE;
    bool m_ended = false;
};
