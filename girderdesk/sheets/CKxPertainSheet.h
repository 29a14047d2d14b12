#pragma once
// The appurtenances sheet "附属构造": air vent, weep hole, check hole, drip
// groove and the three manhole records, edited on the sheet's own copies and
// handed back to the project on OK only.
#include "CKuIconDialog.h"
#include "CKxPertainData.h"

class CKxPertainPage;
class CKxProject;
class wxNotebook;

class CKxPertainSheet : public CKuIconDialog
{
public:
    static constexpr int kIdTab = 1102;
    static constexpr int kPageCount = 3;

    explicit CKxPertainSheet(wxWindow* parent);
    ~CKxPertainSheet() override;

    // The seven parts into the copies, the project into the sketches of
    // pages 2 and 3; 1.
    int SetSheetData(CKxProject*& project);
    // The seven copies back into the project; 1.
    int GetSheetData(CKxProject*& project);

    const CKxPertainData& Data() const { return m_data; }
    wxNotebook* Tab() const { return m_tab; }
    CKxPertainPage* Page(int index) const { return m_pages[index]; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnOk(wxCommandEvent& event);

    CKxPertainData m_data;
    wxNotebook* m_tab = nullptr;
    CKxPertainPage* m_pages[kPageCount] = {};
    bool m_started = false;
};
