// The design parameter table: layout by row switches, segment and section
// texts, unit heads, computed weights and the refusal of unmatched rows.
#include "CKxDrawContourTable.h"
#include "RowName.h"

#include "GeneralDrawTestUtil.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>

namespace {

using plottest::GeneralDrawTest;
using GirderPlotCad::CKxDrawContourTable;
using GirderPlotCad::CKxDrawContourTableBeam;
using GirderPlotCad::CKxDrawContourTableSection;

class CKxDrawContourTableTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_table.InitByDocument(&m_owner);
    }
    void Fill(int segments)
    {
        for (int i = 0; i < segments; ++i) {
            CKxDrawContourTableBeam b;
            b.m_strNum.Format(L"%d", i + 1);
            b.m_dLength = 3.5;
            b.m_dVolume = 10.0 + i;
            m_table.m_arrBeam.Add(b);
        }
        for (int i = 0; i <= segments; ++i) {
            CKxDrawContourTableSection s;
            s.m_strNum.Format(L"%d", i + 1);
            m_table.m_arrSection.Add(s);
        }
    }
    static bool HasText(const CString& text)
    {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Lines of the table layer and of the text layer.
    static int Horizontal(const wchar_t* layer)
    {
        const auto lines = Lines(layer);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [](const auto& l) { return l.first.y == l.second.y; }));
    }

    CKxDrawContourTable m_table;
};

struct RowCase
{
    const char* name;
    int bottomWidth;
    int doubleWeb;
    int rows;
};

class ContourTableRows : public CKxDrawContourTableTest, public ::testing::WithParamInterface<RowCase>
{
};

INSTANTIATE_TEST_SUITE_P(ContourTable, ContourTableRows,
                         ::testing::Values(RowCase{"OneCellVerticalWebs", 0, 0, 8},
                                           RowCase{"SeveralCells", 0, 1, 9},
                                           RowCase{"InclinedWebsOneCell", 1, 0, 11},
                                           RowCase{"InclinedWebsSeveralCells", 1, 1, 12}),
                         RowName());

TEST_P(ContourTableRows, FrameAndRowLinesFollowTheSwitches)
{
    Fill(14);
    m_table.m_bBottomWidth = GetParam().bottomWidth;
    m_table.m_bDoubleWeb = GetParam().doubleWeb;
    EXPECT_DOUBLE_EQ(m_table.GetTableWidth(), 20.0 + 10.0 * 15);
    EXPECT_EQ(m_table.DrawTable(CKmPoint3d(100, 100, 0)), 0);
    EXPECT_EQ(m_table.m_iRowCount, GetParam().rows);
    EXPECT_NEAR(m_table.m_dTableHeight, 6.0 * GetParam().rows, 1e-12);
    EXPECT_NEAR(m_table.m_ptLeftTop.y, 100 - 6.7, 1e-12);
    EXPECT_EQ(Horizontal(L"KW-表格"), 2);
    EXPECT_EQ(Horizontal(L"KW-文本"), GetParam().rows - 1);
    EXPECT_EQ(HasText(L"中腹板f1（cm）"), GetParam().doubleWeb != 0);
    EXPECT_EQ(HasText(L"腹板厚f（cm）"), GetParam().doubleWeb == 0);
    EXPECT_EQ(HasText(L"b2（cm）"), GetParam().bottomWidth != 0);
    SaveDrawing("contour_table_" + std::string(GetParam().name));
}

TEST_F(CKxDrawContourTableTest, LengthsInCentimetresAndWeightsFromTheVolume)
{
    Fill(3);
    m_table.m_arrBeam[1].m_dWeight = 7.26;
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_TRUE(HasText(L"箱梁设计参数表"));
    EXPECT_TRUE(HasText(L"梁段长（cm）"));
    EXPECT_TRUE(HasText(L"梁高h（cm）"));
    EXPECT_TRUE(HasText(L"350"));
    EXPECT_TRUE(HasText(L"550"));   // default depth 5.5 m
    EXPECT_TRUE(HasText(L"10.00")); // volume, two decimals kept
    EXPECT_TRUE(HasText(L"26.0"));  // 10 m³ at 2.6 t/m³
    EXPECT_TRUE(HasText(L"7.3"));   // a weight given is written as it stands
    EXPECT_FALSE(HasText(L"横坡i（%%%）"));
}

TEST_F(CKxDrawContourTableTest, MillimetreUnitChangesHeadsAndValues)
{
    Fill(1);
    m_table.m_eUnit = 0;
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_TRUE(HasText(L"梁段长（mm）"));
    EXPECT_TRUE(HasText(L"3500"));
}

TEST_F(CKxDrawContourTableTest, OneSegmentSitsAtThreeQuartersOfAColumnWithoutDivider)
{
    Fill(1);
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    const double x0 = m_table.m_ptLeftTop.x;
    const auto lines = Lines(L"KW-文本");
    const double ySplit = m_table.m_ptLeftTop.y - 4 * 6.0;
    for (const auto& l : lines) {
        if (l.first.x == l.second.x) {
            EXPECT_FALSE(std::max(l.first.y, l.second.y) > ySplit + 1e-9 && l.first.x > x0 + 20.0 + 1e-9);
        }
    }
    bool found = false;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* text = static_cast<const cadhost::TextEntity*>(t);
        if (text->textString() == CString(L"350"))
            found = std::abs(text->alignmentPoint().x - (x0 + 20.0 + 7.5)) < 1e-9;
    }
    EXPECT_TRUE(found);
}

TEST_F(CKxDrawContourTableTest, SlopeRowsOnlyWhenSwitchedOn)
{
    Fill(2);
    m_table.m_iSlopeRows = 2;
    m_table.m_arrSection[0].m_dSlope1 = 2.0;
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_EQ(m_table.m_iRowCount, 13);
    EXPECT_TRUE(HasText(L"左横坡i1（%%%）"));
    EXPECT_TRUE(HasText(L"右横坡i2（%%%）"));
}

TEST_F(CKxDrawContourTableTest, UnmatchedRowsDrawNothing)
{
    Fill(2);
    m_table.m_arrSection.RemoveAt(0);
    EXPECT_EQ(m_table.DrawTable(CKmPoint3d(0, 0, 0)), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    m_table.m_arrBeam.RemoveAll();
    m_table.m_arrSection.RemoveAll();
    m_table.m_arrSection.Add(CKxDrawContourTableSection());
    EXPECT_EQ(m_table.AnalyseTablePoint(CKmPoint3d(0, 0, 0)), 0);
}

} // namespace
