#pragma once
// A rebar sheet's cross-section against its schedule: the bars the schedule
// lists for the marks of slots 0 to `lastSlot` (0 to 8: the longitudinal
// bars the section shows as dots), and the bar dots on the section's page.
#include "BarDots.h"
#include "DrawingScene.h"

#include "CKmPoint3d.h"
#include "CKxSteelMarkTable.h"
#include "HostApplication.h"

#include <gtest/gtest.h>

#include <string>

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

// Success when the page that holds `onSection` (a corner of the section)
// shows as many bar dots as the schedule lists bars of slots 0 to
// `lastSlot`, and no other filled dot off the dimensions' lines.
template <class Sheet>
::testing::AssertionResult SectionShowsItsScheduledBars(const Sheet& sheet, const CKmPoint3d& onSection, int lastSlot)
{
    const cadhost::Database& db = cadhost::host().workingDatabase();
    const int page = drawcheck::PageOf(drawcheck::CollectScene(db), {}, {onSection.x, onSection.y});
    if (page < 0)
        return ::testing::AssertionFailure() << "no page";
    const drawcheck::SectionDots dots = drawcheck::CountSectionDots(db, page);
    const int billed = ScheduledBars(sheet, lastSlot);
    if (billed > 0 && dots.bars == billed && dots.unbilled.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "page " << page << " shows " << dots.bars << " bar dots, the schedule lists " << billed << " bars";
    for (const std::string& line : dots.unbilled)
        failure << "\n" << line;
    return failure;
}

} // namespace plottest
