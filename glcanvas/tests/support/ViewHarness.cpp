#include "ViewHarness.h"

#include "CArray.h"

#include <algorithm>

INT_PTR HarnessParent::OnKgNotify(const KgNotifyRecord& record)
{
    m_notes.push_back(record);
    if (record.code == 1026)
        m_changedSizes.push_back(static_cast<CPtrArray*>(record.data)->GetSize());
    if (record.code == 1027)
        m_menuPoints.push_back(*static_cast<CPoint*>(record.data));
    if (record.code == 1028)
        m_doubleClicks.push_back(*static_cast<CKmPoint3d*>(record.data));
    return 0;
}

INT_PTR HarnessParent::OnKgMessage(UINT message, UINT_PTR, CWnd*)
{
    m_messages.push_back(message);
    return 0;
}

std::vector<int> HarnessParent::Codes() const
{
    std::vector<int> codes;
    for (const auto& n : m_notes)
        codes.push_back(n.code);
    return codes;
}

int HarnessParent::Count(int code) const
{
    return static_cast<int>(
        std::count_if(m_notes.begin(), m_notes.end(), [code](const auto& n) { return n.code == code; }));
}

bool RecordingMutual::Printed(const CString& text) const
{
    return std::find(m_texts.begin(), m_texts.end(), text) != m_texts.end();
}
