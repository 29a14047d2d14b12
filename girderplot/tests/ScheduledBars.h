#pragma once
// The bars a rebar sheet's schedule lists for the marks of slots 0 to
// `lastSlot` (0 to 8: the longitudinal bars its cross-section shows as dots).
#include "CKxSteelMarkTable.h"

namespace plottest {

template <class Sheet>
int ScheduledBars(const Sheet& sheet, int lastSlot)
{
    const auto rows = sheet.m_SteelMark.DetailRows(
        [&sheet, lastSlot](int slot) { return slot > lastSlot || sheet.LeftOutOfTables(slot); });
    int count = 0;
    for (int i = 0; i < rows.GetSize(); ++i)
        count += rows[i].m_iCount;
    return count;
}

} // namespace plottest
