#pragma once
// The standard section sheet "箱梁断面": the depth and bottom-slab laws, the
// standard section and the web widths, edited on the sheet's own copies and
// handed back to the project on OK only.
#include "CKuIconDialog.h"
#include "CKxStandardSectionData.h"

class CKxDepthPlatePage;
class CKxProject;
class CKxStandardSectPage;
class CKxWebThickPage;
class wxBookCtrlEvent;
class wxNotebook;

class CKxStandardSectionSheet : public CKuIconDialog
{
public:
    static constexpr int kIdTab = 1100;

    explicit CKxStandardSectionSheet(wxWindow* parent);
    ~CKxStandardSectionSheet() override;

    // The project's laws, section, segmentation and web widths into the
    // sheet; 1.
    int SetSheetData(CKxProject*& project);
    // The laws, the section and the web widths back into the project; 1.
    int GetSheetData(CKxProject*& project);

    const CKxStandardSectionData& Data() const { return m_data; }
    wxNotebook* Tab() const { return m_tab; }
    CKxDepthPlatePage* DepthPlatePage() const { return m_depthPage; }
    CKxStandardSectPage* SectionPage() const { return m_sectionPage; }
    CKxWebThickPage* WebPage() const { return m_webPage; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnOk(wxCommandEvent& event);

    CKxStandardSectionData m_data;
    CKxProject* m_pProject = nullptr;
    wxNotebook* m_tab = nullptr;
    CKxDepthPlatePage* m_depthPage = nullptr;
    CKxStandardSectPage* m_sectionPage = nullptr;
    CKxWebThickPage* m_webPage = nullptr;
    bool m_started = false;
};
