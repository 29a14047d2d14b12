#include "KxPertainFocus.h"

namespace
{
const std::vector<KxPertainFocus>& Table()
{
    static const std::vector<KxPertainFocus> rows{
        {1, 1103, 15, -1.0, L"D", {L"h"}},
        {1, 1104, 15, -1.0, L"h", {L"D"}},
        {1, 1105, 16, -1.0, L"d", {L"L"}},
        {1, 1057, 16, -1.0, L"L", {L"d"}},
        {1, 1106, 17, -1.0, L"F", {L"E"}},
        {1, 1107, 17, -1.0, L"E", {L"F"}},
        {1, 1010, 18, -1.0, L"R1", {L"B", L"R5"}},
        {1, 1108, 18, -1.0, L"B", {L"R1", L"R5"}},
        {1, 1109, 18, -1.0, L"R5", {L"B", L"R1"}},
        {2, 1053, 8, 25.0, L"W", {L"H", L"i", L"j"}},
        {2, 1058, 8, 25.0, L"H", {L"W", L"i", L"j"}},
        {2, 1111, 8, 25.0, L"i", {L"H", L"W", L"j"}},
        {2, 1112, 8, 25.0, L"j", {L"H", L"i", L"W"}},
        {2, 1114, 9, 25.0, L"W", {L"H", L"i", L"j"}},
        {2, 1115, 9, 25.0, L"H", {L"W", L"i", L"j"}},
        {2, 1116, 9, 25.0, L"i", {L"H", L"W", L"j"}},
        {2, 1044, 9, 25.0, L"j", {L"H", L"i", L"W"}},
        {3, 1011, 10, 25.0, L"W", {L"H", L"i", L"j"}},
        {3, 1012, 10, 25.0, L"H", {L"W", L"i", L"j"}},
        {3, 1013, 10, 25.0, L"i", {L"H", L"W", L"j"}},
        {3, 1014, 10, 25.0, L"j", {L"H", L"i", L"W"}},
    };
    return rows;
}
} // namespace

const KxPertainFocus* FindPertainFocus(int page, int editId)
{
    for (const KxPertainFocus& row : Table())
        if (row.page == page && row.editId == editId)
            return &row;
    return nullptr;
}

const KxPertainFocus* CKxPertainFocusTracker::OnFocus(int editId, bool& redraw) const
{
    const KxPertainFocus* row = FindPertainFocus(m_iPage, editId);
    redraw = row != nullptr && row->item != m_iLastItem;
    return row;
}
