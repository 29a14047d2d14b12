// The material quantity table: widths, heights, the member count, the
// whole-bridge column and the concrete rows.
#include "CKdDrawTotalTable.h"
#include "TableTestUtil.h"

using namespace tabletest;

namespace {

CKdDrawTotalTableSteel steel(int grade, int diameter, double length)
{
    CKdDrawTotalTableSteel row;
    row.m_iGrade = grade;
    row.m_iDiameter = diameter;
    row.m_dLength = length;
    return row;
}

} // namespace

class TotalTable : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        m_table.InitByDocument(&m_doc);
    }
    CKdDrawTotalTable m_table;
};

// Three steel rows and one concrete row; d18 weighs 2 kg/m, so 6.25 m weigh 12.5 kg.
TEST_F(TotalTable, CountedMembersAndWholeBridgeColumn)
{
    m_table.m_objSteelArray.Add(steel(2, 18, 6.25));
    m_table.m_objSteelArray.Add(steel(2, 25, 2.0));
    m_table.m_objSteelArray.Add(steel(0, 10, 2.0));
    CKdDrawTotalTableConcrete concrete;
    concrete.m_iGrade = 50;
    concrete.m_dVolume = 3.5;
    m_table.m_objConcreteArray.Add(concrete);
    EXPECT_DOUBLE_EQ(m_table.GetTableWidth(), 70.0);
    EXPECT_DOUBLE_EQ(m_table.GetTableHeight(), 32.0);
    ASSERT_EQ(m_table.DrawTable(CKmPoint3d(100, 100, 0)), 1);
    EXPECT_NEAR(m_table.m_ptLeftTop.y, 100.0 - 6.7, 1e-9);
    EXPECT_NEAR(m_table.m_ptLeftTop.x, 65.0, 1e-9);
    EXPECT_NEAR(m_table.m_ptRightBottom.y, 100.0 - 6.7 - 32.0, 1e-9);

    const std::vector<DrawnText> drawn = texts(m_table.m_objEntIdArray);
    EXPECT_EQ(countText(drawn, L"本段材料数量表"), 1);
    EXPECT_EQ(countText(drawn, L"（共2个）"), 1);
    EXPECT_EQ(countText(drawn, L"全桥合计"), 1);
    EXPECT_EQ(countText(drawn, L"12.50"), 1);
    EXPECT_EQ(countText(drawn, L"25.0"), 1);
    // Unit weights with at most three decimals, no trailing zeros.
    EXPECT_EQ(countText(drawn, L"2"), 1);
    EXPECT_EQ(countText(drawn, L"3.85"), 1);
    EXPECT_EQ(countText(drawn, L"&18"), 1);
    EXPECT_EQ(countText(drawn, L"^10"), 1);
    const DrawnText c50 = text(drawn, L"\\A1;C50混凝土(m{\\H0.7x;\\S3^;})");
    EXPECT_TRUE(c50.mtext);
    EXPECT_NEAR(c50.at.x, 65.0 + 12.0, 1e-9);
    EXPECT_NEAR(c50.at.y, 100.0 - 6.7 - 8.0 - 21.0, 1e-9);
    EXPECT_NEAR(text(drawn, L"3.50").at.x, 65.0 + 24.0 + 14.0, 1e-9);
    EXPECT_NEAR(text(drawn, L"7.0").at.x, 65.0 + 52.0 + 9.0, 1e-9);
    expectTextsInside(std::vector<DrawnText>(drawn.begin() + 4, drawn.end()), 65.0, 93.3, 135.0, 61.3);
}

TEST_F(TotalTable, WithoutCountTheConcreteSpansFourColumns)
{
    m_table.m_iCount = 0;
    CKdDrawTotalTableConcrete concrete;
    concrete.m_dVolume = 3.5;
    m_table.m_objConcreteArray.Add(concrete);
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    const std::vector<DrawnText> drawn = texts(m_table.m_objEntIdArray);
    EXPECT_EQ(countText(drawn, L"（共0个）"), 0);
    EXPECT_NEAR(text(drawn, L"\\A1;C55混凝土(m{\\H0.7x;\\S3^;})").at.x, -35.0 + 26.0, 1e-9);
    EXPECT_EQ(countText(drawn, L"3.50"), 0);
    EXPECT_EQ(countText(drawn, L"3.5"), 1);
}

TEST_F(TotalTable, EmptyTableAndOneGroup)
{
    const size_t groups = db().groupIds().size();
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_DOUBLE_EQ(m_table.GetTableHeight(), 8.0);
    EXPECT_FALSE(m_table.m_strGroupName.IsEmpty());
    EXPECT_EQ(db().groupIds().size(), groups + 1);
    m_table.DrawTable(CKmPoint3d(0, -100, 0));
    EXPECT_EQ(db().groupIds().size(), groups + 1);
}
