#pragma once
// The gallery's tendon table: a CKuGridCtrl laid out as the tendon input
// dialogs lay theirs out: two fixed header rows with merged group titles,
// one fixed number column, drop-down segment and type cells, editable
// parameter cells on light yellow and read-only ones grey on grey. A window
// header: it includes wxWidgets.
#include "CString.h"

#include <wx/frame.h>

#include <memory>

class CKuGridCtrl;

class TendonTableFrame : public wxFrame
{
public:
    static constexpr int GridId = 1002;
    static constexpr int RowHeight = 20;
    static constexpr int TendonCount = 6;
    static constexpr int SegmentColumn = 2;
    static constexpr int ElevationTypeColumn = 3;
    static constexpr int PlanTypeColumn = 6;

    TendonTableFrame(const wxPoint& position, const wxSize& clientSize);
    ~TendonTableFrame() override;

    CKuGridCtrl& Grid() { return *m_grid; }

    // What the frame heard last from its grid: any notification's code,
    // and the last drop-down choice (cell and text).
    int LastNotifyCode() const { return m_lastCode; }
    int ChoiceCount() const { return m_choiceCount; }
    int ChoiceRow() const { return m_choiceRow; }
    int ChoiceColumn() const { return m_choiceColumn; }
    const CString& ChoiceText() const { return m_choiceText; }
    int EndEditCount() const { return m_endEditCount; }

private:
    void FillTable();

    std::unique_ptr<CKuGridCtrl> m_grid;
    int m_lastCode = 0;
    int m_choiceCount = 0;
    int m_choiceRow = -1;
    int m_choiceColumn = -1;
    CString m_choiceText;
    int m_endEditCount = 0;
};
