// The box-section mark set of slots 0 to 30 and the tables built from a mark
// table: codes, use flags and kinds by bottom-bar closure, chamfer mode and
// cell count; the options of the cast sheet; grouping and order of the rows.
#include "CKxBoxSectionMarkSet.h"
#include "RowName.h"

#include "CKxProjectSteel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Set = CKxBoxSectionMarkSet;

struct MarkRow
{
    const char* name;
    bool closed;
    bool mode3;
    int cells;
    // Codes of the used slots in slot order.
    std::vector<std::string> codes;
};

std::vector<std::string> UsedCodes(const CKxSteelMarkTable& table, bool closed)
{
    std::vector<std::string> codes;
    for (int slot = 0; slot < Set::kSlotCount; ++slot)
        if (table.Exists(slot) && !Set::LeftOut(slot, closed))
            codes.push_back(table.Mark(slot)->GetSteelCode().ToUtf8());
    return codes;
}

class MarkSetTest : public ::testing::TestWithParam<MarkRow>
{
};

TEST_P(MarkSetTest, CodesAndUse)
{
    const MarkRow& row = GetParam();
    CKxSteelMarkTable table;
    Set::Create(table, CKxProjectSteel(), row.cells, row.closed, {});
    Set::Number(table, row.closed, row.mode3, {});
    EXPECT_EQ(UsedCodes(table, row.closed), row.codes);
    // Bar 11 is created and numbered either way; closed, it prints 10.
    EXPECT_EQ(table.Mark(Set::SlotTransBottomBottom)->m_iCode, row.closed ? 10 : 11);
#if !KXPLOT_PREVIEW_BUILD
    EXPECT_EQ(table.KindOf(Set::SlotTransBottomTop), row.closed ? CKxSteelMarkTable::KindHoop : CKxSteelMarkTable::KindLine);
#endif
}

const std::vector<std::string> kClosedOneCell = {"1",  "2",  "3",  "4",   "5",  "6",  "6a", "7", "8",
                                                  "9",  "10", "11", "11a", "12", "13", "14", "15"};

INSTANTIATE_TEST_SUITE_P(
    Closure, MarkSetTest,
    ::testing::Values(
        MarkRow{"ClosedMode2OneCell", true, false, 1, kClosedOneCell},
        MarkRow{"ClosedMode3OneCell",
                true,
                true,
                1,
                {"1", "2", "3", "4", "5", "6", "6a", "7", "8", "9", "10", "11", "11a", "12", "12a", "13", "14", "15"}},
        MarkRow{"OpenMode3OneCell",
                false,
                true,
                1,
                {"1", "2", "3", "4", "5", "6", "6a", "7", "8", "9", "10", "11", "12", "12a", "13", "13a", "14", "15",
                 "16"}},
        MarkRow{"OpenMode2ThreeCells",
                false,
                false,
                3,
                {"1", "2", "3", "4", "5", "6", "6a", "7", "8", "9", "10", "11", "12", "12a", "12b", "12c", "13", "14",
                 "15", "16"}},
        MarkRow{"ClosedMode3NineCells",
                true,
                true,
                9,
                {"1",   "2",   "3",   "4",   "5",   "6",   "6a",  "7",  "8",   "9",  "10", "11", "11a", "11b",
                 "11c", "11d", "11e", "11f", "11g", "11h", "11i", "12", "12a", "13", "14", "15"}}),
    RowName());

// The cast sheet leaves two numbers free before the chamfer bar and closes
// the bottom loop with a quadrilateral mark.
TEST(MarkSetOptions, CastNumbersAndClosedLoopKind)
{
    Set::Options cast;
    cast.m_iFreeNumbers = 2;
    cast.m_eClosedLoopKind = CKxSteelMarkTable::KindTrapezoid;
    CKxSteelMarkTable table;
    Set::Create(table, CKxProjectSteel(), 1, true, cast);
    Set::Number(table, true, true, cast);
    EXPECT_EQ(table.Mark(Set::SlotArmChop)->GetSteelCode(), CString(L"14"));
    EXPECT_EQ(table.Mark(Set::SlotAuxiliary)->GetSteelCode(), CString(L"17"));
    EXPECT_FALSE(table.Exists(Set::SlotSideOuterB));
#if !KXPLOT_PREVIEW_BUILD
    EXPECT_EQ(table.KindOf(Set::SlotTransBottomTop), CKxSteelMarkTable::KindTrapezoid);
#endif
}

TEST(MarkSetOptions, SideOuterBInUse)
{
    Set::Options options;
    options.m_bSideOuterB = true;
    CKxSteelMarkTable table;
    Set::Create(table, CKxProjectSteel(), 1, false, options);
    Set::Number(table, false, false, options);
    EXPECT_TRUE(table.Exists(Set::SlotSideOuterB));
    EXPECT_EQ(table.Mark(Set::SlotSideOuterB)->GetSteelCode(), CString(L"6b"));
}

// Grades and diameters come from the rebar settings.
// Each slab and web bar reads its own entry of the engine's diameter table;
// 6a, 6b, the right and middle-web stirrups and the second cantilever
// chamfer bar have none.
TEST(MarkSetDiameters, EngineEntryOfEachSlot)
{
    const std::vector<std::pair<int, int>> entries = {
        {Set::SlotTopTop, 1},       {Set::SlotSideOuter, 6},     {Set::SlotSideOuterA, 0},
        {Set::SlotSideOuterB, 0},   {Set::SlotSideInner, 7},     {Set::SlotTransTopTop, 8},
        {Set::SlotTransBottomBottom, 11}, {Set::SlotStirrupLeft, 12}, {Set::SlotStirrupRight, 0},
        {Set::SlotStirrupMid + 1, 0}, {Set::SlotArmChop, 13},   {Set::SlotArmChopA, 0},
        {Set::SlotTopChop, 14},     {Set::SlotAuxiliary, 16},    {-1, 0},
        {Set::kSlotCount, 0},
    };
    for (const auto& [slot, entry] : entries)
        EXPECT_EQ(Set::DiamEntry(slot), entry) << "slot " << slot;
}

TEST(MarkSetSources, GradesAndDiametersFromTheSettings)
{
    CKxProjectSteel steel;
    steel.m_LongitudinalSteel.m_Bars[CKxLongitudinalSteel::SideInnerBar].iDiameter = 14;
    steel.m_TransverseSteel.m_Bars[CKxTransverseSteel::BottomTopBar].iDiameter = 22;
    steel.m_Stirrup.m_Bar.iDiameter = 10;
    steel.m_AuxiliarySteel.m_Bar.iDiameter = 8;
    CKxSteelMarkTable table;
    Set::Create(table, steel, 2, false, {});
    EXPECT_EQ(table.Mark(Set::SlotSideInner)->m_iDiameter, 14);
    EXPECT_EQ(table.Mark(Set::SlotTransBottomTop)->m_iDiameter, 22);
    EXPECT_EQ(table.Mark(Set::SlotStirrupMid + 1)->m_iDiameter, 10);
    // Beyond the cells: a new mark's 12 mm, not in use.
    EXPECT_EQ(table.Mark(Set::SlotStirrupMid + 2)->m_iDiameter, 12);
    EXPECT_FALSE(table.Exists(Set::SlotStirrupMid + 2));
    EXPECT_EQ(table.Mark(Set::SlotAuxiliary)->m_iDiameter, 8);
}

// A slot's code as its mark gives it; empty for an empty slot or one
// outside the table.
TEST(MarkTableCodes, CodeOfMarkAndOfEmptySlots)
{
    CKxSteelMarkTable table;
    EXPECT_TRUE(table.Code(Set::SlotTopTop).IsEmpty());
    Set::Create(table, CKxProjectSteel(), 1, false, {});
    Set::Number(table, false, false, {});
    EXPECT_EQ(table.Code(Set::SlotSideOuter), CString(L"6"));
    EXPECT_EQ(table.Code(Set::SlotSideOuter), table.Mark(Set::SlotSideOuter)->GetSteelCode());
    EXPECT_TRUE(table.Code(-1).IsEmpty());
    EXPECT_TRUE(table.Code(100).IsEmpty());
    EXPECT_TRUE(table.Code(Set::kSlotCount).IsEmpty());
}

// Rows merge by grade and diameter and run from the highest grade and the
// largest diameter down; a left-out slot is in neither table.
TEST(MarkTableRows, GroupingOrderAndLeftOutSlot)
{
    CKxSteelMarkTable table;
    auto add = [&](int slot, int grade, int diameter, double length, int count) {
        CKdSteelMark* m = table.Create(slot, CKxSteelMarkTable::KindPlain, grade, diameter);
        m->m_dLength = length;
        m->m_iCount1 = count;
    };
    add(0, 1, 16, 2.0, 10);
    add(3, 2, 12, -1.5, 4);
    add(5, 1, 16, 1.0, 3);
    add(11, 1, 20, 3.0, 2);
    add(12, 2, 25, 9.0, 9);
    const auto skip = [](int slot) { return Set::LeftOut(slot, true); };
    const auto detail = table.DetailRows(skip);
    ASSERT_EQ(detail.GetSize(), 4);
    const auto total = table.TotalRows(skip);
    ASSERT_EQ(total.GetSize(), 3);
    EXPECT_EQ(total[0].m_iGrade, 2);
    EXPECT_NEAR(total[0].m_dLength, 6.0, 1e-12);
    EXPECT_EQ(total[1].m_iDiameter, 20);
    EXPECT_EQ(total[2].m_iDiameter, 16);
    EXPECT_NEAR(total[2].m_dLength, 23.0, 1e-12);
}

// A row's total is what it prints: its length rounded to the schedule's last
// decimal times its count (78.7 cm x 390 = 306.93 m, not 307.05 from the
// unrounded 78.731 cm), and the quantity table sums those totals. A length
// that the mark's own text gives as a mean ("平均") is a mean in the row.
TEST(MarkTableRows, TotalsArePrintedLengthTimesCount)
{
    CKxSteelMarkTable table;
    CKdSteelMark* a = table.Create(0, CKxSteelMarkTable::KindPlain, 1, 12);
    a->m_dLength = 0.78731;
    a->m_iCount1 = 390;
    CKdSteelMark* b = table.Create(1, CKxSteelMarkTable::KindPlain, 1, 12);
    b->m_dLength = 1.23456;
    b->m_iCount1 = 10;
    b->m_strLength = L"平均123";
    const double step = 0.001; // centimetres with one decimal
    const auto detail = table.DetailRows({}, step);
    ASSERT_EQ(detail.GetSize(), 2);
    EXPECT_NEAR(detail[0].m_dLength * detail[0].m_iCount, 306.93, 1e-9);
    EXPECT_EQ(detail[0].m_iAverage, 0);
    EXPECT_NEAR(detail[1].m_dLength, 1.235, 1e-12);
    EXPECT_EQ(detail[1].m_iAverage, 1);
    const auto total = table.TotalRows({}, step);
    ASSERT_EQ(total.GetSize(), 1);
    EXPECT_NEAR(total[0].m_dLength, 306.93 + 12.35, 1e-9);
    // Without a step the rows keep the marks' lengths.
    EXPECT_NEAR(table.DetailRows()[0].m_dLength, 0.78731, 1e-12);
}

} // namespace
