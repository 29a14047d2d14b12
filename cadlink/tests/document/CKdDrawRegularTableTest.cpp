// The regular table: widths and heights, group cells over adjacent columns,
// header and body texts and the table's group.
#include "CKdDrawRegularTable.h"
#include "TableTestUtil.h"

#include "PlatformException.h"

#include "Group.h"

#include <cmath>

using namespace tabletest;

namespace {

constexpr double kTol = 1e-9;

bool hasLine(const std::vector<DrawnLine>& all, double x1, double y1, double x2, double y2)
{
    auto same = [](const cadhost::Point3& p, double x, double y) {
        return std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6;
    };
    for (const DrawnLine& l : all)
        if ((same(l.a, x1, y1) && same(l.b, x2, y2)) || (same(l.a, x2, y2) && same(l.b, x1, y1)))
            return true;
    return false;
}

// Horizontal lines of the grid at height y (frame edges excluded).
int linesAt(const std::vector<DrawnLine>& all, double y)
{
    int n = 0;
    for (const DrawnLine& l : all)
        n += std::fabs(l.a.y - y) < 1e-6 && std::fabs(l.b.y - y) < 1e-6 ? 1 : 0;
    return n;
}

} // namespace

class RegularTable : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        m_table.InitByDocument(&m_doc);
        m_table.SetTableTitle(L"钢束参数表");
    }

    void column(const wchar_t* group, const wchar_t* text, double width = 15.0)
    {
        m_table.m_objHeaderArray.Add(CKdRegularTableHeader(group, text, width));
    }
    void row(std::initializer_list<const wchar_t*> cells)
    {
        CKdRegularTableRow r;
        for (const wchar_t* cell : cells)
            r.Add(cell);
        m_table.m_objRowArray.Add(r);
    }
    // Draws at (0, 0): the frame's top edge lies 2.5 + 6.7 below.
    void draw()
    {
        ASSERT_EQ(m_table.DrawTable(CKmPoint3d(0, 0, 0)), 1);
        m_table.GetEntIdArray(m_ids);
    }

    static constexpr double kTop = -9.2;
    CKdDrawRegularTable m_table;
    CKdObjectIdArray m_ids;
};

TEST_F(RegularTable, WidthAndHeights)
{
    column(L"", L"A", 10.0);
    column(L"", L"B", 20.0);
    column(L"", L"C");
    for (int i = 0; i < 3; ++i)
        row({L"1", L"2", L"3"});
    EXPECT_FALSE(m_table.HeaderDouble());
    EXPECT_DOUBLE_EQ(m_table.GetTableWidth(), 45.0);
    EXPECT_NEAR(m_table.GetTableHeigh(true), 35.2, kTol);
    EXPECT_NEAR(m_table.GetTableHeigh(false), 26.0, kTol);
    m_table.SetTableTitle(L"表", L"第二行");
    EXPECT_NEAR(m_table.GetTableHeigh(true), 39.2, kTol);

    CKmPoint3d pts[4];
    m_table.GetTableFramePoint(pts, CKmPoint3d(100, 50, 0));
    EXPECT_NEAR(pts[0].x, 77.5, kTol);
    EXPECT_NEAR(pts[1].x, 122.5, kTol);
    EXPECT_NEAR(pts[2].y, 24.0, kTol);
    EXPECT_NEAR(pts[3].x, 77.5, kTol);
}

// Group texts X, X and none: the group cell spans columns 1 and 2 and is
// closed one header row below the top; column 3 uses the full header height.
TEST_F(RegularTable, GroupCellOverTwoColumns)
{
    column(L"X", L"a");
    column(L"X", L"b");
    column(L"", L"c");
    row({L"1", L"2", L"3"});
    draw();
    EXPECT_TRUE(m_table.HeaderDouble());
    const double bottom = kTop - 16.0 - 6.0;
    const std::vector<DrawnLine> grid = lines(m_ids);
    EXPECT_TRUE(hasLine(grid, -22.5, kTop - 8.0, 7.5, kTop - 8.0));
    EXPECT_TRUE(hasLine(grid, -7.5, kTop - 8.0, -7.5, bottom));
    EXPECT_TRUE(hasLine(grid, 7.5, kTop, 7.5, bottom));
    EXPECT_FALSE(hasLine(grid, -7.5, kTop, -7.5, bottom));

    const std::vector<DrawnText> drawn = texts(m_ids);
    EXPECT_NEAR(text(drawn, L"X").at.x, -7.5, kTol);
    EXPECT_NEAR(text(drawn, L"X").at.y, kTop - 4.0, kTol);
    EXPECT_NEAR(text(drawn, L"a").at.y, kTop - 12.0, kTol);
    EXPECT_NEAR(text(drawn, L"c").at.x, 15.0, kTol);
    EXPECT_NEAR(text(drawn, L"c").at.y, kTop - 8.0, kTol);
    EXPECT_NEAR(text(drawn, L"3").at.y, kTop - 19.0, kTol);
    // The frame on the table layer, the grid on the auxiliary layer (the
    // title's lines lie above the frame).
    int frameEdges = 0;
    for (const DrawnLine& l : grid) {
        if (l.a.y > kTop + 1e-6 || l.b.y > kTop + 1e-6)
            continue;
        const bool edge = l.layer == layerId(CKdEnum::LayerTable);
        frameEdges += edge ? 1 : 0;
        if (!edge) {
            EXPECT_EQ(l.layer, layerId(CKdEnum::LayerAssist));
        }
    }
    EXPECT_EQ(frameEdges, 4);
    expectTextsInside(drawn, -22.5, 0.0, 22.5, bottom);
}

TEST_F(RegularTable, LastColumnsShareOneGroupClosedAtTheFrame)
{
    column(L"", L"a");
    column(L"Y", L"b");
    column(L"Y", L"c");
    column(L"Y", L"d");
    draw();
    const std::vector<DrawnLine> grid = lines(m_ids);
    EXPECT_TRUE(hasLine(grid, -15.0, kTop - 8.0, 30.0, kTop - 8.0));
    EXPECT_NEAR(text(texts(m_ids), L"Y").at.x, 7.5, kTol);
}

// A group text of its own: written in the upper half over its column text,
// with no line between them.
TEST_F(RegularTable, LoneGroupColumnHasNoGroupLine)
{
    column(L"", L"a");
    column(L"Z", L"b");
    column(L"", L"c");
    draw();
    const std::vector<DrawnText> drawn = texts(m_ids);
    EXPECT_NEAR(text(drawn, L"Z").at.y, kTop - 4.0, kTol);
    EXPECT_NEAR(text(drawn, L"b").at.y, kTop - 12.0, kTol);
    EXPECT_EQ(linesAt(lines(m_ids), kTop - 8.0), 0);
}

TEST_F(RegularTable, SingleHeaderRowAndLineBreaks)
{
    column(L"", L"长度\n(cm)");
    column(L"", L"根数");
    row({L"1"});
    row({L"1", L"2", L"多余"});
    draw();
    const std::vector<DrawnText> drawn = texts(m_ids);
    EXPECT_NEAR(text(drawn, L"根数").at.y, kTop - 4.0, kTol);
    // The header height divided into thirds.
    EXPECT_NEAR(text(drawn, L"长度").at.y, kTop - 8.0 / 3.0, 1e-9);
    EXPECT_NEAR(text(drawn, L"(cm)").at.y, kTop - 16.0 / 3.0, 1e-9);
    EXPECT_EQ(countText(drawn, L"NULL"), 1);
    EXPECT_NEAR(text(drawn, L"NULL").at.x, 7.5, kTol);
    EXPECT_EQ(countText(drawn, L"多余"), 0);
    // The header line and the line between the two rows.
    EXPECT_EQ(linesAt(lines(m_ids), kTop - 8.0), 1);
    EXPECT_EQ(linesAt(lines(m_ids), kTop - 14.0), 1);
    expectTextsInside(drawn, -15.0, 0.0, 15.0, kTop - 20.0);
}

TEST_F(RegularTable, NoColumnsDrawsTheTitleOnly)
{
    EXPECT_EQ(m_table.DrawTable(CKmPoint3d(0, 0, 0)), 0);
    m_table.GetEntIdArray(m_ids);
    EXPECT_EQ(texts(m_ids).size(), 1u);
    for (const DrawnLine& l : lines(m_ids))
        EXPECT_GT(l.a.y, kTop) << "only the title's lines";
}

TEST_F(RegularTable, GroupNamedFromTheCounterOnce)
{
    column(L"", L"a");
    CKdDocument::m_iGroupIndex = 1000;
    draw();
    EXPECT_EQ(m_table.GetGroupName(), CString(L"BRKWTAB_1000_"));
    EXPECT_EQ(CKdDocument::m_iGroupIndex, 1001);
    const CKdObjectId group = CKdDraw::GetGroupId(L"BRKWTAB_1000_");
    ASSERT_TRUE(group.IsExit());
    EXPECT_EQ(db().open<cadhost::Group>(group.ConvertTo())->entityIds().size(), static_cast<size_t>(m_ids.GetSize()));
    // A second drawing reuses the stored name.
    m_table.DrawTable(CKmPoint3d(0, -100, 0));
    EXPECT_EQ(CKdDocument::m_iGroupIndex, 1001);

    CKdDrawRegularTable off;
    off.InitByDocument(&m_doc);
    off.SetTableGroup(0);
    off.m_objHeaderArray.Add(CKdRegularTableHeader());
    const size_t groups = db().groupIds().size();
    off.DrawTable(CKmPoint3d(0, -200, 0));
    EXPECT_EQ(db().groupIds().size(), groups);
    EXPECT_TRUE(off.GetGroupName().IsEmpty());
}

TEST(RegularTableRow, CellsByIndex)
{
    CKdRegularTableRow r;
    EXPECT_EQ(r.Add(L"a"), 0);
    EXPECT_EQ(r.Add(L"b"), 1);
    EXPECT_EQ(r[1], CString(L"b"));
    EXPECT_THROW(r[2], CInvalidArgException);
    EXPECT_THROW(r[-1], CInvalidArgException);
    CKdRegularTableRow copy = r;
    r.RemoveAll();
    EXPECT_EQ(r.GetSize(), 0);
    EXPECT_EQ(copy.GetSize(), 2);

    const CKdRegularTableHeader header;
    EXPECT_DOUBLE_EQ(header.m_dWidth, 15.0);
    EXPECT_TRUE(header.m_strGroupText.IsEmpty());
}
