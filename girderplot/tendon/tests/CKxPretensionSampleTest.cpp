// The detail-sheet base: tendon code lists, the jacking-end symbol, the page
// layout and an empty family.
#include "TendonTestUtil.h"

#include "CKxDrawMidBSample.h"
#include "CKxDrawTopSample.h"

#include "DrawingCheckExpect.h"
#include "HatchEntity.h"
#include "TextEntities.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plottest {
namespace {

// ---------- code lists ----------

struct CodeListCase
{
    const char* name;
    std::vector<int> numbers;
    const wchar_t* expected;
};

const CodeListCase kCodeLists[] = {
    {"RunsAndSingles", {1, 2, 3, 5, 7, 8}, L"T1~T3、T5、T7~T8"},
    {"NotSorted", {5, 4}, L"T5、T4"},
    {"SingleReservedDuct", {101}, L"Ty"},
    {"RunOfReservedDucts", {100, 101}, L"T100~T101"},
    {"ReservedAfterRun", {1, 2, 100}, L"T1~T2、Ty"},
    {"Empty", {}, L""},
    {"SharedNumbersOnce", {1, 1, 2, 3, 5, 5, 100}, L"T1~T3、T5、Ty"},
    {"SharedReservedOnce", {100, 100}, L"Ty"},
};

class CodeListTest : public ::testing::TestWithParam<CodeListCase>
{
};

TEST_P(CodeListTest, JoinsRunsInTheOrderGiven)
{
    const CodeListCase& c = GetParam();
    CKxDrawTopSample sheet;
    CArray<int, int> numbers;
    for (int n : c.numbers)
        numbers.Add(n);
    EXPECT_EQ(sheet.GetCodeTitle(numbers, L"T"), CString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeListTest, ::testing::ValuesIn(kCodeLists), RowName());

// ---------- jacking-end symbol ----------

struct AnchorCase
{
    const char* name;
    double angle;
    double width;  // across x
    double height; // across y
};

const AnchorCase kAnchors[] = {
    {"Vertical", M_PI / 2.0, 0.5, 2.5},
    {"Horizontal", 0.0, 2.5, 0.5},
};

class AnchorStretchTest : public TendonTest, public ::testing::WithParamInterface<AnchorCase>
{
};

// At 1:50 (f = 20) the symbol is a solid box 50 / f long and 10 / f wide,
// centred on the point, on the anchorage layer.
TEST_P(AnchorStretchTest, SolidBoxAtTheDrawingScale)
{
    const AnchorCase& c = GetParam();
    ASSERT_TRUE(PrepareDriver());
    CKxDrawTopSample sheet;
    HandOver(sheet);
    ASSERT_DOUBLE_EQ(sheet.m_dViewScale[2], 50.0);
    sheet.DrawAnchorStretch(CKmPoint3d(10.0, 20.0, 0.0), c.angle);
    const auto hatches = entities(cadhost::ObjectType::Hatch);
    ASSERT_EQ(hatches.size(), 1u);
    const auto* hatch = static_cast<const cadhost::HatchEntity*>(hatches[0]);
    EXPECT_EQ(hatch->patternName(), CString(L"SOLID"));
    EXPECT_EQ(layerName(hatch), CString(L"KW-锚具"));
    ASSERT_EQ(hatch->loops().size(), 1u);
    ASSERT_EQ(hatch->loops()[0].size(), 4u);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& v : hatch->loops()[0]) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    EXPECT_NEAR(x1 - x0, c.width, 1e-9);
    EXPECT_NEAR(y1 - y0, c.height, 1e-9);
    EXPECT_NEAR((x0 + x1) / 2.0, 10.0, 1e-9);
    EXPECT_NEAR((y0 + y1) / 2.0, 20.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnchorStretchTest, ::testing::ValuesIn(kAnchors), RowName());

// ---------- layout ----------

// The driver's frame: 380 x 265 from (25, 22); usable height 265 - 16 - 14 = 235.
template <class Sheet>
void UseDriverFrame(Sheet& sheet)
{
    sheet.m_dFrameWidth = 380.0;
    sheet.m_dFrameHeight = 265.0;
    sheet.m_dFrameMarginX = 25.0;
    sheet.m_dFrameMarginY = 22.0;
}

struct LayoutResult
{
    CKxPointArray shapes;
    CKxPointArray tables;
    CKxPointArray pages;
    bool notes = true;
};

template <class Sheet>
LayoutResult Layout(bool twoColumns, const std::vector<double>& shapes, const std::vector<double>& tables)
{
    Probe<Sheet> sheet;
    UseDriverFrame(sheet);
    LayoutResult r;
    for (double h : shapes) {
        CKmPoint3d size(100.0, h, 0.0);
        r.shapes.Add(size);
    }
    for (double h : tables) {
        CKmPoint3d size(100.0, h, 0.0);
        r.tables.Add(size);
    }
    sheet.AnalyseLayout(r.shapes, r.tables, r.pages, twoColumns, r.notes);
    return r;
}

// Page of a block from its x: pages 500 apart, centred at 215.
int PageOf(const CKmPoint3d& p)
{
    return static_cast<int>(std::lround((p.x - 215.0) / 500.0));
}

TEST(TendonLayout, ThreeBlocksInTwoColumnsPairTheFirstTwoAroundThePageCentre)
{
    const LayoutResult r = Layout<CKxDrawTopSample>(true, {50.0, 40.0, 60.0}, {30.0});
    ASSERT_EQ(r.pages.GetSize(), 1);
    // Rows 50, 60 and the table: the spare height shared by four gaps.
    const double spare = (265.0 - 16.0 - (20.0 + 50.0 + 60.0 + 30.0 + 30.0)) / 4.0;
    const double y0 = 22.0 + 265.0 - (10.0 + spare);
    EXPECT_DOUBLE_EQ(r.shapes[0].x, 215.0 - 100.0);
    EXPECT_DOUBLE_EQ(r.shapes[1].x, 215.0 + 100.0);
    EXPECT_DOUBLE_EQ(r.shapes[2].x, 215.0 - 100.0);
    EXPECT_DOUBLE_EQ(r.shapes[0].y, y0);
    EXPECT_DOUBLE_EQ(r.shapes[1].y, y0);
    EXPECT_DOUBLE_EQ(r.shapes[2].y, y0 - 50.0 - (15.0 + spare));
    EXPECT_DOUBLE_EQ(r.tables[0].x, 215.0);
    EXPECT_DOUBLE_EQ(r.tables[0].y, r.shapes[2].y - 60.0 - (15.0 + spare));
    EXPECT_FALSE(r.notes);
}

struct PaginationCase
{
    const char* name;
    bool twoColumns;
    std::vector<double> shapes;
    std::vector<double> tables;
    std::vector<int> pageOfBlock; // shapes, then tables
    int pages;
};

const PaginationCase kPaginations[] = {
    {"RowOfExactlyTheUsableHeightStandsAlone", false, {235.0, 10.0}, {}, {0, 1}, 2},
    {"ThirdRowStartsANewPage", false, {100.0, 100.0, 100.0}, {}, {0, 0, 1}, 2},
    {"OverTallTablesEachOnAPage", false, {}, {300.0, 300.0}, {0, 1}, 2},
    {"OverTallLastTableAddsNoEmptyPage", false, {50.0}, {300.0}, {0, 1}, 2},
    {"OverTallTableBetweenRows", false, {50.0}, {300.0, 20.0}, {0, 1, 2}, 3},
    {"EmptyFamilyTableOfHeightZero", true, {}, {0.0}, {0}, 1},
};

class PaginationTest : public ::testing::TestWithParam<PaginationCase>
{
};

TEST_P(PaginationTest, RowsGoOnPagesFiveHundredApartNoneEmpty)
{
    const PaginationCase& c = GetParam();
    const LayoutResult r = Layout<CKxDrawMidBSample>(c.twoColumns, c.shapes, c.tables);
    ASSERT_EQ(r.pages.GetSize(), c.pages);
    for (int p = 0; p < r.pages.GetSize(); ++p) {
        EXPECT_DOUBLE_EQ(r.pages[p].x, 500.0 * p);
        EXPECT_DOUBLE_EQ(r.pages[p].y, 0.0);
    }
    std::vector<int> pages;
    for (int i = 0; i < r.shapes.GetSize(); ++i)
        pages.push_back(PageOf(r.shapes[i]));
    for (int i = 0; i < r.tables.GetSize(); ++i)
        pages.push_back(PageOf(r.tables[i]));
    EXPECT_EQ(pages, c.pageOfBlock);
    std::vector<bool> used(c.pages, false);
    for (int p : pages)
        used[p] = true;
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaginationTest, ::testing::ValuesIn(kPaginations), RowName());

struct NotesFlagCase
{
    const char* name;
    bool twoColumns;
    std::vector<double> shapes;
    double table;
    bool notes;
};

const NotesFlagCase kNotesFlags[] = {
    {"OddBlocksTableOnALaterPage", true, {50.0, 40.0, 60.0}, 200.0, true},
    {"EvenBlocks", true, {50.0, 40.0, 60.0, 40.0}, 200.0, false},
    {"TableOnPageZero", true, {50.0, 40.0, 60.0}, 30.0, false},
    {"OneColumn", false, {50.0, 40.0, 60.0}, 200.0, false},
};

class NotesFlagTest : public ::testing::TestWithParam<NotesFlagCase>
{
};

TEST_P(NotesFlagTest, NotesBesideTheLastBlockOnlyForOddPairsWithTheTableLater)
{
    const NotesFlagCase& c = GetParam();
    const LayoutResult r = c.twoColumns ? Layout<CKxDrawTopSample>(true, c.shapes, {c.table})
                                        : Layout<CKxDrawMidBSample>(false, c.shapes, {c.table});
    EXPECT_EQ(r.notes, c.notes);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotesFlagTest, ::testing::ValuesIn(kNotesFlags), RowName());

// With the notes beside the last block the shape rows of page 0 take the
// notes band: row j moves down by (j + 1) noteH / rows.
TEST(TendonLayout, NotesBesideTheLastBlockMoveTheRowsDown)
{
    const LayoutResult r = Layout<CKxDrawTopSample>(true, {50.0, 40.0, 60.0}, {200.0});
    ASSERT_TRUE(r.notes);
    ASSERT_EQ(r.pages.GetSize(), 2);
    const double spare = (265.0 - 16.0 - (20.0 + 50.0 + 60.0 + 15.0)) / 3.0;
    const double y0 = 22.0 + 265.0 - (10.0 + spare);
    EXPECT_DOUBLE_EQ(r.shapes[0].y, y0 - 8.0);
    EXPECT_DOUBLE_EQ(r.shapes[2].y, y0 - 50.0 - (15.0 + spare) - 16.0);
    EXPECT_DOUBLE_EQ(r.tables[0].x, 715.0);
}

// ---------- an empty family ----------

TEST_F(TendonTest, EmptyFamilyDrawsOnePageWithFrameAndNotesOnly)
{
    ASSERT_TRUE(PrepareDriver([](CKxProject& p) { p.m_Pretension.m_TopStrandSheet.RemoveAll(); }));
    Probe<CKxDrawTopSample> sheet;
    HandOver(sheet);
    int pages = -1;
    ASSERT_EQ(sheet.DrawWorking(CKmPoint3d(0.0, 0.0, 0.0), pages), 1);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(sheet.m_ids.empty());
    EXPECT_EQ(FramePlaces().size(), 1u);
    EXPECT_EQ(CountText(L"顶板钢束参数表"), 0);
    const CStringArray notes = sheet.GetNoteLines();
    ASSERT_EQ(notes.GetSize(), 5);
    EXPECT_EQ(notes[1], CString(L"[*] 钢束无平弯， 钢束无竖弯。"));
    // The notes are drawn: the note layer holds texts.
    EXPECT_FALSE(entities(cadhost::ObjectType::Text, L"KW-附注").empty() &&
                 entities(cadhost::ObjectType::MText, L"KW-附注").empty());
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    SaveDrawing("tendon_empty_family");
}

// A drawing scale of 0 would divide by zero: refused, nothing drawn.
TEST_F(TendonTest, DrawingScaleThatIsNotPositiveIsRefused)
{
    ASSERT_TRUE(PrepareDriver());
    CKxDrawTopSample sheet;
    HandOver(sheet);
    sheet.m_dViewScale[2] = 0.0;
    int pages = -1;
    EXPECT_EQ(sheet.DrawWorking(CKmPoint3d(), pages), 0);
    EXPECT_EQ(pages, -1);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    EXPECT_NE(printed().Find(L"顶板钢束大样：绘图比例必须大于0，未绘制！"), -1) << printed().ToUtf8();
}

} // namespace
} // namespace plottest
