#pragma once
// A grid page over one record its sheet owns: its list rebuilt from the
// record (and the project, where the list needs it) by the list's builder.
// A window header.
#include "CKxGridTabPage.h"

#include <functional>

template <class Record>
class CKxRecordPage : public CKxGridTabPage
{
public:
    // The list from the record and the project.
    CKxRecordPage(int item, int activeColour, Record* record, int (*build)(CKxGridParamItem*, Record*, CKxProject*))
        : CKxGridTabPage(item, activeColour),
          m_build([record, build](CKxGridParamItem* root, CKxProject* project) { build(root, record, project); })
    {
    }
    // The list from the record alone.
    CKxRecordPage(int item, int activeColour, Record* record, int (*build)(CKxGridParamItem*, Record*))
        : CKxGridTabPage(item, activeColour),
          m_build([record, build](CKxGridParamItem* root, CKxProject*) { build(root, record); })
    {
    }

    void BuildParams() override
    {
        m_root.RemoveAllChildren();
        m_build(&m_root, m_pProject);
    }

private:
    std::function<void(CKxGridParamItem*, CKxProject*)> m_build;
};
