// The substructure material table: the pier column, columns by option,
// sorting and merging, and piers stacked under one title.
#include "CKdDrawDetailExSingleTable.h"
#include "CKdDrawDetailExTable.h"
#include "TableTestUtil.h"

#include "CKmExtents3d.h"

using namespace tabletest;

namespace {

CKdDrawDetailExTableData pier(const wchar_t* name, int rows)
{
    CKdDrawDetailExTableData data;
    data.m_strName = name;
    for (int i = 0; i < rows; ++i)
        data.m_objSteelArray.Add(bar(i + 1, ' ', 2, 16 + 2 * i, 2.35, 4));
    data.m_dVolume = 20.0;
    return data;
}

} // namespace

using DetailExTable = TableTest;

TEST_F(DetailExTable, WidthByOptions)
{
    CKdDrawDetailExSingleTable table;
    table.InitByDocument(&m_doc);
    EXPECT_DOUBLE_EQ(table.GetTableWidth(), 144.0);
    table.m_pParamTableSteel->m_nWeightColumn = 0;
    table.m_pParamTableSteel->m_nUnitWeightColumn = 1;
    EXPECT_DOUBLE_EQ(table.GetTableWidth(), 30.0 + 4 * 15.0 + 18.0);
}

TEST_F(DetailExTable, SortedMergedWithPierAndConcrete)
{
    CKdDrawDetailExTableData data;
    data.m_strName = L"1号墩";
    data.m_objSteelArray.Add(bar(1, ' ', 1, 12, 2.35, 2));
    data.m_objSteelArray.Add(bar(2, ' ', 2, 16, 2.35, 2));
    data.m_objSteelArray.Add(bar(3, ' ', 1, 16, 2.35, 2));
    data.m_objSteelArray.Add(bar(4, ' ', 1, 16, 2.35, 2));
    data.m_dVolume = 12.345;
    CKdDrawDetailExSingleTable table(&data);
    table.InitByDocument(&m_doc);
    table.m_iConcrete = 1;
    ASSERT_EQ(table.DrawTable(CKmPoint3d(0, 0, 0)), 1);
    const auto& rows = table.m_objData.m_objSteelArray;
    EXPECT_EQ(rows[0].m_iCode, 2);
    EXPECT_EQ(rows[1].m_iCode, 3);
    EXPECT_EQ(rows[2].m_iCode, 4);
    EXPECT_EQ(rows[3].m_iCode, 1);

    CKdObjectIdArray ids;
    table.GetEntIdArray(ids);
    const std::vector<DrawnText> drawn = texts(ids);
    const double top = -6.7;
    // Rows 3 and 4 (grade 1 d16) share one diameter text between them.
    EXPECT_EQ(countText(drawn, L"&16"), 2);
    EXPECT_EQ(countText(drawn, L"235.0"), 4);
    EXPECT_EQ(countText(drawn, L"(cm)"), 1);
    const DrawnText pierLabel = text(drawn, L"1号墩");
    EXPECT_TRUE(pierLabel.mtext);
    EXPECT_NEAR(pierLabel.at.x, -72.0 + 15.0, 1e-9);
    EXPECT_NEAR(pierLabel.at.y, top - 8.0 - 15.0, 1e-9);
    EXPECT_EQ(countText(drawn, L"\\A1;C50混凝土(m{\\H0.7x;\\S3^;})"), 1);
    EXPECT_EQ(countText(drawn, L"12.3"), 1);
    CKmExtents3d box;
    table.GetExtents(box);
    EXPECT_NEAR(box.MinPoint().y, top - 8.0 - 30.0, 1e-9);
    EXPECT_NEAR(box.Width(), 144.0, 1e-9);
    expectTextsInside(std::vector<DrawnText>(drawn.begin() + 1, drawn.end()), -72.0, top, 72.0, top - 38.0);
}

TEST_F(DetailExTable, AverageLengthAndWithoutSorting)
{
    CKdDrawDetailExTableData data;
    data.m_objSteelArray.Add(bar(3, ' ', 1, 12, 2.35, 1));
    CKdDrawDetailTableSteel average = bar(1, ' ', 2, 16, 2.35, 1);
    average.m_iAverage = 1;
    data.m_objSteelArray.Add(average);
    CKdDrawDetailExSingleTable table(&data);
    table.InitByDocument(&m_doc);
    table.m_pParamTableSteel->m_nSortDiameter = 0;
    table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_EQ(table.m_objData.m_objSteelArray[0].m_iCode, 1);
    CKdObjectIdArray ids;
    table.GetEntIdArray(ids);
    EXPECT_EQ(countText(texts(ids), L"平均235.0"), 1);
    // Without sorting there is no weight-per-diameter column.
    EXPECT_EQ(countText(texts(ids), L"总重"), 0);
}

TEST_F(DetailExTable, PiersStackUnderOneTitle)
{
    CKdDrawDetailExTable table;
    table.InitByDocument(&m_doc);
    table.m_iRepeatHead = 0;
    table.m_objDataArray.Add(pier(L"1号墩", 2));
    table.m_objDataArray.Add(pier(L"2号墩", 1));
    table.m_objDataArray.Add(pier(L"3号墩", 3));
    EXPECT_DOUBLE_EQ(table.GetTableWidth(), 144.0);
    EXPECT_DOUBLE_EQ(table.GetTableHeight(), 8.0 + 6 * 6.0);
    const size_t groups = db().groupIds().size();
    ASSERT_EQ(table.DrawTable(CKmPoint3d(0, 0, 0)), 1);
    const std::vector<DrawnText> all = texts();
    EXPECT_EQ(countText(all, L"桥梁下部材料数量通用表"), 1);
    EXPECT_EQ(countText(all, L"墩号"), 1);
    EXPECT_NEAR(text(all, L"3号墩").at.y, -6.7 - 8.0 - 18.0 - 9.0, 1e-9);
    EXPECT_EQ(db().groupIds().size(), groups + 1);

    CKdDrawDetailExTable none;
    EXPECT_EQ(none.DrawTable(CKmPoint3d(0, 0, 0)), 0);
    EXPECT_EQ(none.GetTableWidth(), 0.0);
}

TEST_F(DetailExTable, EachPierTitled)
{
    CKdDrawDetailExTable table;
    table.InitByDocument(&m_doc);
    table.m_iEachTitle = 1;
    table.m_objDataArray.Add(pier(L"1号墩", 1));
    table.m_objDataArray.Add(pier(L"2号墩", 1));
    EXPECT_DOUBLE_EQ(table.GetTableHeight(), 2 * 14.0 + 6.7 + 5.0);
    table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_EQ(countText(texts(), L"桥梁下部材料数量通用表"), 2);
    EXPECT_EQ(countText(texts(), L"墩号"), 2);
}
