#pragma once
// The tendon table dialog: one tendon group of the project as a table (one
// row per tendon: code, segment, elevation type and parameters, plan type
// and parameters) under two previews of the focused row's elevation and plan
// shapes, with append / insert / delete / move / sort / import. The rows live
// in a CKxBundleTable (every rule is there); the grid shows it and hands it
// what the user types. The family dialogs (CKxBundleDlgs.h) supply the sheet
// copy and the preview drawings. A window header: it includes wxWidgets.
#include "CKuIconDialog.h"
#include "CKxBundleTable.h"

#include <functional>
#include <memory>

class CKgDatabase;
class CKgSketchWnd;
class CKgWxWindow;
class CKuGridCtrl;
class CKuGridNotifyEvent;
class CKxProject;
class CKxStrandSpecifications;
class wxButton;

// The two detail drawings of a family drawn into the previews.
class CKxBundleSamples
{
public:
    virtual ~CKxBundleSamples() = default;
    // Specifications copied in, parameters scaled by 20, attached to the
    // databases, colour by layer, document conditions set.
    virtual void Init(const CKxStrandSpecifications* specifications, CKgDatabase* vert, CKgDatabase* plan) = 0;
    // Draws type's shape at the origin; false when the family has none.
    virtual bool Draw(bool vertical, int type) = 0;
};

class CKxPretensionBundleDlg : public CKuIconDialog
{
public:
    // Control ids.
    enum
    {
        kIdAppend = 3,
        kIdExplain = 4,
        kIdDelete = 12,
        kIdInsert = 13,
        kIdMoveUp = 14,
        kIdMoveDown = 15,
        kIdSort = 16,
        kIdImport = 17,
        kIdVertPreview = 1025,
        kIdPlanPreview = 1026,
        kIdGrid = 1027
    };

    ~CKxPretensionBundleDlg() override;

    // Set by the opener before DoModal: the project (its cantilever segment
    // count) and its strand specifications (copied into the previews).
    CKxProject* m_pProject = nullptr;
    CKxStrandSpecifications* m_pSpecifications = nullptr;

    // "导入": the family's worksheet of the workbook at path read into new
    // rows before the others (asked first when the table has rows); each
    // new tendon gets the next key. Nothing changes when a row or the file
    // is refused; the message names it.
    void ImportBundleTable(const CString& path);
    // Asks for the workbook to import; a test may answer instead.
    static std::function<bool(CString& path)> s_promptImportFile;

    const CKxBundleTable& Table() const { return *m_pTable; }
    CKuGridCtrl* Grid() const { return m_pGrid.get(); }
    CKgSketchWnd* Preview(bool vertical) const { return (vertical ? m_vertPreview : m_planPreview).get(); }
    // The type index each preview last drew; -1 before.
    int GetShownType(bool vertical) const { return vertical ? m_iShownVertType : m_iShownPlanType; }

protected:
    CKxPretensionBundleDlg(KxBundleKind kind, std::unique_ptr<CKxBundleSamples> samples);

    BOOL OnInitDialog() override;
    CKxBundleTable& WorkTable() { return *m_pTable; }
    // The family's sheet copy into the table, and the table into the copy
    // (false with the message of a cell that does not read; copy unchanged).
    virtual void SetBundleData() = 0;
    virtual bool GetBundleData(KxSheetMessage& message) = 0;

private:
    void BuildControls();
    void CreatePreviews();
    void CreateGrid();
    void FillGrid();
    void FitColumns();
    void FillRow(int row);
    void UpdateCellStates(int row);
    // The controls placed in sizers (once previews and grid exist).
    void BuildLayout();
    // Template units in pixels.
    wxSize Px(int x, int y) const;
    // Grid row of the selection's first and last rows; false without one.
    bool SelectedRows(int& first, int& last) const;
    void SelectRows(int first, int last);

    void OnGridNotify(CKuGridNotifyEvent& event);
    // A text typed or chosen in a data cell: handed to the table; a refused
    // one is named in a message and the cell shows the table's text again.
    void OnCellText(int gridRow, int column, const CString& text);
    void RefreshPreviews(int gridRow);
    void RefreshPreview(bool vertical, int type);
    void HighlightColumn(int column);
    void RedrawPreview(bool vertical);

    void OnAppend();
    void OnInsert();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    void OnSort();
    void OnImport();
    void OnOk();

    std::unique_ptr<CKxBundleTable> m_pTable;
    std::unique_ptr<CKxBundleSamples> m_pSamples;
    std::unique_ptr<CKgWxWindow> m_host;
    std::unique_ptr<CKgSketchWnd> m_vertPreview;
    std::unique_ptr<CKgSketchWnd> m_planPreview;
    std::unique_ptr<CKuGridCtrl> m_pGrid;
    int m_iShownVertType = -1;
    int m_iShownPlanType = -1;
    double m_dScaleX = 1.5;
    double m_dScaleY = 1.5;
};
