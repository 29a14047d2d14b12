#pragma once
// "项目信息": the project information sheet. Page "基本信息" holds the names,
// the structure type, deck width, spans and bearings; page "横坡控制" the
// transverse slope with its mode (平坡, 单向坡, 双向坡) and a sketch of the
// box with the slopes. The values live in a CKxProjectInfoData; the project
// changes only in GetSheetData after OK. A window header: it includes
// wxWidgets.
#include "CKuIconDialog.h"
#include "CKxProjectInfoData.h"

#include <memory>

class CKgWnd2d;
class CKgWxWindow;
class CKxProject;
class wxChoice;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxTextCtrl;

class CKxProjectInfoSheet : public CKuIconDialog
{
public:
    // Page 1 and page 2 ids repeat (1007, 1008, 1009): look controls up in
    // their page.
    enum
    {
        kIdTabs = 1001,
        kIdGeneralPage = 326,
        kIdSlopePage = 327,
        kIdProjectName = 1002,
        kIdBridgeName = 1003,
        kIdRemark = 1004,
        kIdBoxGirder = 1022,
        kIdRigidFrame = 1023,
        kIdDeckWidth = 1007,
        kIdMidSpanCount = 1010,
        kIdSideSpan = 1028,
        kIdMidSpan = 1029,
        kIdSupportCount = 1011,
        kIdPierSupportCount = 1012,
        kIdSupportEdge = 1013,
        kIdPierSupportEdge = 1014,
        kIdEndDistance = 1015,
        kIdFlat = 1005,
        kIdOneWay = 1006,
        kIdTwoWay = 1007,
        kIdLeftSlope = 1008,
        kIdRightSlope = 1009,
        kIdSlopeFrame = 1139,
        kIdSlopeView = 12
    };

    explicit CKxProjectInfoSheet(wxWindow* parent);
    ~CKxProjectInfoSheet() override;

    int SetSheetData(const CKxProject& project);
    int GetSheetData(CKxProject& project) const;

    const CKxProjectInfoData& Data() const { return m_data; }
    // The slope sketch; null when its window could not be made.
    CKgWnd2d* SlopeView() const { return m_slopeView.get(); }

protected:
    BOOL OnInitDialog() override;

private:
    wxPanel* CreateGeneralPage();
    wxPanel* CreateSlopePage();
    void ShowGeneral();
    bool ReadGeneral();
    void OnStructureType();
    void ShowSlopes();
    // Reads both slopes; quiet skips the prompt (typing in progress).
    bool ReadSlopes(bool quiet);
    void OnSlopeMode(int mode);
    void OnLeftSlopeTyped();
    void RefreshSlopes();
    void DrawSlopes();
    void OnOk(wxCommandEvent& event);

    CKxProjectInfoData m_data;
    wxNotebook* m_pTabs = nullptr;
    wxTextCtrl* m_pNames[3] = {};
    wxRadioButton* m_pTypes[2] = {};
    wxTextCtrl* m_pDeckWidth = nullptr;
    wxTextCtrl* m_pSideSpan = nullptr;
    wxTextCtrl* m_pMidSpan = nullptr;
    wxChoice* m_pMidSpanCount = nullptr;
    wxChoice* m_pSupportCount = nullptr;
    wxChoice* m_pPierSupportCount = nullptr;
    wxTextCtrl* m_pSupportEdge = nullptr;
    wxTextCtrl* m_pPierSupportEdge = nullptr;
    wxTextCtrl* m_pEndDistance = nullptr;
    wxRadioButton* m_pModes[3] = {};
    wxTextCtrl* m_pLeftSlope = nullptr;
    wxTextCtrl* m_pRightSlope = nullptr;
    wxPanel* m_pSlopeFrame = nullptr;
    std::unique_ptr<CKgWxWindow> m_slopeHost;
    std::unique_ptr<CKgWnd2d> m_slopeView;
};
