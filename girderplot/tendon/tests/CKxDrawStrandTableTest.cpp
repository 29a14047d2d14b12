// The tendon parameter table: one header of (group, column) pairs in order
// of first appearance, "-" for the cells a row lacks, its size and drawing.
#include "TendonTestUtil.h"

#include "CKxDrawStrandTable.h"

#include "CKdDrawRegularTable.h"

#include "CKxStrandTableCellItem.h"
#include "CKxStrandTableRowItem.h"

#include "TextEntities.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace plottest {
namespace {

using Cell = std::pair<std::pair<const wchar_t*, const wchar_t*>, const wchar_t*>; // (group, column), value

CKxStrandTableRowItem Row(const std::vector<Cell>& cells)
{
    CKxStrandTableRowItem row;
    for (const Cell& c : cells) {
        CKxStrandTableCellItem cell;
        cell.SetHeader(c.first.first, c.first.second);
        cell.SetValue(c.second);
        row.Add(cell);
    }
    return row;
}

const wchar_t* const kCode = L"钢束\n编号";
const wchar_t* const kVert = L"竖弯参数";

class StrandTableTest : public TendonTest
{
protected:
    void SetUp() override
    {
        TendonTest::SetUp();
        ASSERT_TRUE(PrepareDriver());
        m_table.InitByDocument(m_driver.get());
    }

    std::vector<std::wstring> Headers(const CKdDrawRegularTable& t) const
    {
        std::vector<std::wstring> h;
        for (int i = 0; i < t.m_objHeaderArray.GetSize(); ++i)
            h.push_back(std::wstring(static_cast<const wchar_t*>(t.m_objHeaderArray[i].m_strGroupText)) + L"|" +
                        static_cast<const wchar_t*>(t.m_objHeaderArray[i].m_strColumnText));
        return h;
    }
    static std::vector<std::wstring> Texts(const CKdRegularTableRow& row)
    {
        std::vector<std::wstring> t;
        for (int i = 0; i < row.GetSize(); ++i)
            t.push_back(static_cast<const wchar_t*>(row[i]));
        return t;
    }

    CKxDrawStrandTable m_table;
};

TEST_F(StrandTableTest, RowsWithDifferentColumnsShareOneHeader)
{
    m_table.AddRow(Row({{{L"", kCode}, L"F1"}, {{kVert, L"h0"}, L"20"}, {{kVert, L"R1"}, L"800"}}));
    m_table.AddRow(Row({{{L"", kCode}, L"F2"}, {{kVert, L"h0"}, L"25"}, {{kVert, L"L1"}, L"300"}}));
    CKdDrawRegularTable table;
    table.InitByDocument(&m_table);
    ASSERT_TRUE(m_table.FillTable(table));
    EXPECT_EQ(Headers(table), (std::vector<std::wstring>{std::wstring(L"|") + kCode, std::wstring(kVert) + L"|h0",
                                                          std::wstring(kVert) + L"|R1", std::wstring(kVert) + L"|L1"}));
    ASSERT_EQ(table.m_objRowArray.GetSize(), 2);
    EXPECT_EQ(Texts(table.m_objRowArray[0]), (std::vector<std::wstring>{L"F1", L"20", L"800", L"-"}));
    EXPECT_EQ(Texts(table.m_objRowArray[1]), (std::vector<std::wstring>{L"F2", L"25", L"-", L"300"}));
    for (int i = 0; i < table.m_objHeaderArray.GetSize(); ++i)
        EXPECT_DOUBLE_EQ(table.m_objHeaderArray[i].m_dWidth, 10.0);
}

// Pairs are told apart by group and by letter case; a pair twice in one row
// makes one column showing the first value.
TEST_F(StrandTableTest, PairsDifferInGroupAndCaseAndRepeatShowsTheFirst)
{
    m_table.AddRow(Row({{{L"G", L"h0"}, L"1"}, {{L"G", L"h0"}, L"2"}, {{L"G", L"H0"}, L"3"}, {{L"H", L"h0"}, L"4"}}));
    CKdDrawRegularTable table;
    table.InitByDocument(&m_table);
    ASSERT_TRUE(m_table.FillTable(table));
    EXPECT_EQ(Headers(table), (std::vector<std::wstring>{L"G|h0", L"G|H0", L"H|h0"}));
    EXPECT_EQ(Texts(table.m_objRowArray[0]), (std::vector<std::wstring>{L"1", L"3", L"4"}));
}

TEST_F(StrandTableTest, TwelvePairsMeasureOneHundredTwentyWide)
{
    std::vector<Cell> cells;
    static const wchar_t* const kColumns[] = {L"h0", L"h1", L"h2", L"h3", L"R1", L"L1",
                                              L"L2", L"L3", L"L4", L"L5", L"L6", L"a°"};
    for (const wchar_t* column : kColumns)
        cells.push_back({{kVert, column}, L"1"});
    m_table.AddRow(Row(cells));
    double width = 0.0, height = 0.0;
    m_table.GetTableSize(width, height);
    EXPECT_DOUBLE_EQ(width, 120.0);
    CKdDrawRegularTable table;
    table.InitByDocument(&m_table);
    ASSERT_TRUE(m_table.FillTable(table));
    EXPECT_DOUBLE_EQ(height, table.GetTableHeigh(false) + 11.0);
    // Drawn as wide as measured, its title at the point's column.
    EXPECT_EQ(m_table.DrawStrandTable(CKmPoint3d(100.0, 50.0, 0.0), L"腹板钢束参数表"), 1);
    EXPECT_EQ(m_table.GetTitle(), CString(L"腹板钢束参数表"));
    EXPECT_EQ(CountText(L"腹板钢束参数表"), 1);
    double x0 = 1e9, x1 = -1e9;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line)) {
        const auto box = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        x0 = std::min(x0, box.minPoint().x);
        x1 = std::max(x1, box.maxPoint().x);
    }
    EXPECT_NEAR(x1 - x0, 120.0, 1e-9);
    EXPECT_NEAR((x0 + x1) / 2.0, 100.0, 1e-9);
}

// The table measured and then changed draws as it is when drawn: a row
// with a new column adds it, no rows draw nothing.
TEST_F(StrandTableTest, RowsChangedAfterTheMeasureAreDrawn)
{
    m_table.AddRow(Row({{{kVert, L"h0"}, L"1"}}));
    double width = 0.0, height = 0.0;
    m_table.GetTableSize(width, height);
    EXPECT_DOUBLE_EQ(width, 10.0);
    m_table.AddRow(Row({{{kVert, L"h0"}, L"2"}, {{kVert, L"R1"}, L"800"}}));
    ASSERT_EQ(m_table.DrawStrandTable(CKmPoint3d(100.0, 50.0, 0.0), L"腹板钢束参数表"), 1);
    EXPECT_EQ(CountText(L"R1"), 1);
    EXPECT_EQ(CountText(L"800"), 1);
    EXPECT_EQ(CountText(L"2"), 1);

    m_table.GetTableSize(width, height);
    m_table.RemoveAllRows();
    const size_t before = db().entityIds(db().modelSpaceId()).size();
    EXPECT_EQ(m_table.DrawStrandTable(CKmPoint3d(300.0, 50.0, 0.0), L"顶板钢束参数表"), 0);
    EXPECT_EQ(db().entityIds(db().modelSpaceId()).size(), before);
}

TEST_F(StrandTableTest, NoRowsDrawNothingAndLeaveTheSize)
{
    double width = 7.0, height = 9.0;
    m_table.GetTableSize(width, height);
    EXPECT_DOUBLE_EQ(width, 7.0);
    EXPECT_DOUBLE_EQ(height, 9.0);
    const size_t before = db().entityIds(db().modelSpaceId()).size();
    EXPECT_EQ(m_table.DrawStrandTable(CKmPoint3d(10.0, 10.0, 0.0), L"顶板钢束参数表"), 0);
    EXPECT_EQ(db().entityIds(db().modelSpaceId()).size(), before);
    EXPECT_TRUE(m_table.GetTitle().IsEmpty());
    EXPECT_DOUBLE_EQ(m_table.GetDrawPoint().x, 0.0);
}

} // namespace
} // namespace plottest
