#pragma once
// "绘图参数": the drawing settings sheet. Page "系统控制" holds the drawing
// style (the configuration files), the title-block file and how its path is
// kept, and the grouping flag; page "绘图比例" the eleven scales as "1:N"
// texts. The values live in a CKxDrawSettingsData; OK refuses a scale that
// is not "1:N" or "N" (N > 0), naming the field, and the project changes
// only in GetSheetData after OK. A window header: it includes wxWidgets.
#include "CKuIconDialog.h"
#include "CKxDrawSettingsData.h"

class CKxProject;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxTextCtrl;

class CKxDrawConfigSheet : public CKuIconDialog
{
public:
    // Page 1 and page 2 ids repeat (1048, 1050): look controls up in their
    // page.
    enum
    {
        kIdTabs = 1041,
        kIdControlPage = 332,
        kIdScalePage = 333,
        kIdStyle = 1016,
        kIdAbsolutePath = 1049,
        kIdRelativePath = 1048,
        kIdFrameFile = 1052,
        kIdPickFrame = 1050,
        kIdGroup = 1055
    };
    // The scale combos in the order of CKxDrawScale::Scales.
    static const int ScaleIds[CKxDrawScale::ScaleCount];

    explicit CKxDrawConfigSheet(wxWindow* parent);
    ~CKxDrawConfigSheet() override;

    int SetSheetData(const CKxProject& project);
    // 0, with the project untouched, for a scale text OK would refuse.
    int GetSheetData(CKxProject& project) const;

    const CKxDrawSettingsData& Data() const { return m_data; }

protected:
    BOOL OnInitDialog() override;

private:
    wxPanel* CreateControlPage();
    wxPanel* CreateScalePage();
    void ReadControls();
    void OnPickFrame();
    void OnOk(wxCommandEvent& event);

    CKxDrawSettingsData m_data;
    wxNotebook* m_pTabs = nullptr;
    wxChoice* m_pStyle = nullptr;
    wxRadioButton* m_pPathModes[2] = {};
    wxTextCtrl* m_pFrameFile = nullptr;
    wxCheckBox* m_pGroup = nullptr;
    wxComboBox* m_pScales[CKxDrawScale::ScaleCount] = {};
};
