#pragma once
// "纵向分段": the segmentation sheet. Page "基本构造" holds the lengths of the
// zero block, cast and closure segments and the expansion-joint notches;
// page "悬浇分段" the cantilever segment table, filled cell by cell or from
// an expression ("4*3.5+5*4+5*4.5") by "应用分段". The values live in a
// CKxLongStagData; the project changes only in GetSheetData after OK. A
// window header: it includes wxWidgets.
#include "CKuIconDialog.h"
#include "CKxLongStagData.h"
#include "KxBundleSegments.h"

#include <memory>
#include <vector>

class CKuGridCtrl;
class CKxProject;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxTextCtrl;

class CKxLongStagSheet : public CKuIconDialog
{
public:
    enum
    {
        kIdTabs = 1042,
        kIdZeroBlock = 1009,
        kIdSideCast = 1043,
        kIdSideClosure = 1039,
        kIdMidClosure = 1041,
        kIdStartWidth = 1076,
        kIdStartDepth = 1036,
        kIdJoint = 1077,
        kIdSameEnd = 1079,
        kIdEndWidth = 1008,
        kIdEndDepth = 1037,
        kIdEndJoint = 1033,
        kIdExpression = 1085,
        kIdApplySegments = 1080,
        kIdGridFrame = 1133,
        kIdGrid = 1000
    };

    explicit CKxLongStagSheet(wxWindow* parent);
    ~CKxLongStagSheet() override;

    int SetSheetData(const CKxProject& project);
    int GetSheetData(CKxProject& project) const;

    const CKxLongStagData& Data() const { return m_data; }
    CKuGridCtrl* Grid() const { return m_grid.get(); }

protected:
    BOOL OnInitDialog() override;

private:
    wxPanel* CreateBasicPage();
    wxPanel* CreateCantiPage();
    void ShowBasic();
    // Reads page 1 in its order; false after a prompt (the rest kept).
    bool ReadBasic();
    void OnSameEnd();
    void OnApplySegments();
    void FillGrid();
    bool ReadGridBack();
    void FitGrid();
    void OnOk(wxCommandEvent& event);

    // Before closing: when the new segment count leaves tendon rows without
    // their segment, lists them and asks whether to move them to the last
    // segment or remove them (m_orphans); false when the user goes back to
    // the sheet.
    bool AcceptTendonsWithoutSegment();

    // What OK does to the tendons left without their segment.
    enum class Orphans
    {
        None,
        MoveToLast,
        Remove
    };
    Orphans m_orphans = Orphans::None;

    CKxLongStagData m_data;
    std::vector<KxBundleSegment> m_bundles; // the project's tendons and their segments
    wxNotebook* m_pTabs = nullptr;
    wxTextCtrl* m_pEdits[9] = {}; // page 1 in the order of CKxLongStagData
    wxTextCtrl* m_pEndJoint = nullptr;
    wxCheckBox* m_pSameEnd = nullptr;
    wxTextCtrl* m_pExpression = nullptr;
    wxPanel* m_pGridFrame = nullptr;
    std::unique_ptr<CKuGridCtrl> m_grid;
};
