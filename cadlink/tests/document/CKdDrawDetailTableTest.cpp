// The rebar detail schedule: columns, sorting, merged cells, lengths in the
// document's unit and concrete rows.
#include "CKdDrawDetailTable.h"
#include "CKdSteelMark.h"
#include "TableTestUtil.h"

#include <cmath>

using namespace tabletest;

class DetailTable : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        m_table.InitByDocument(&m_doc);
        m_table.SetTableTitle(L"钢筋明细表", L"");
    }
    // The rebar drawings' setting: the five options off.
    void fiveColumns()
    {
        CKdParamTableSteel& o = *m_table.m_pParamTableSteel;
        o.m_nSortDiameter = o.m_nMergeColumns = o.m_nUnitWeightColumn = o.m_nWeightColumn = o.m_nTotalWeightColumn = 0;
    }
    std::vector<CString> numbers() const
    {
        std::vector<CString> out;
        for (const CKdDrawDetailTableSteel& r : m_table.m_objSteelArray) {
            CString s;
            s.Format(L"%d%c", r.m_iCode, r.m_cCode);
            out.push_back(s.Trim());
        }
        return out;
    }

    CKdDrawDetailTable m_table;
};

TEST_F(DetailTable, FiveColumnsOrderedByNumberAndLetter)
{
    fiveColumns();
    m_table.m_objSteelArray.Add(bar(12, ' ', 2, 16, 1.0, 2));
    m_table.m_objSteelArray.Add(bar(3, 'b', 2, 16, 1.0, 2));
    m_table.m_objSteelArray.Add(bar(3, 'a', 1, 20, 1.0, 2));
    EXPECT_DOUBLE_EQ(m_table.GetTableWidth(), 78.0);
    EXPECT_DOUBLE_EQ(m_table.GetTableHeight(false), 26.0);
    EXPECT_DOUBLE_EQ(m_table.GetTableHeight(true), 26.0 + 2.5 + 6.7);
    ASSERT_EQ(m_table.DrawTable(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(numbers(), (std::vector<CString>{L"3a", L"3b", L"12"}));

    const std::vector<DrawnText> drawn = texts(m_table.m_objEntIdArray);
    EXPECT_EQ(countText(drawn, L"共重"), 0);
    EXPECT_EQ(countText(drawn, L"&16"), 2);
    // The frame's top lies the spacing and half the title below the point.
    const double top = -2.5 - 6.7;
    EXPECT_NEAR(text(drawn, L"编号").at.y, top - 4.0, 1e-9);
    EXPECT_NEAR(text(drawn, L"3a").at.y, top - 8.0 - 3.0, 1e-9);
    EXPECT_NEAR(text(drawn, L"12 ").at.y, top - 8.0 - 15.0, 1e-9);
    expectTextsInside(std::vector<DrawnText>(drawn.begin() + 1, drawn.end()), -39.0, top, 39.0, top - 26.0);
}

TEST_F(DetailTable, SortsByGradeThenDiameter)
{
    m_table.m_objSteelArray.Add(bar(1, ' ', 2, 16, 1.0, 1));
    m_table.m_objSteelArray.Add(bar(2, ' ', 1, 20, 1.0, 1));
    m_table.m_objSteelArray.Add(bar(3, ' ', 2, 25, 1.0, 1));
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_EQ(numbers(), (std::vector<CString>{L"3", L"1", L"2"}));
}

// Rows 5 and 6, both grade 2 d16: one diameter text and one total on the
// boundary between them; the row line leaves the diameter cell open.
TEST_F(DetailTable, EqualBarsShareMergedCells)
{
    m_table.m_objSteelArray.Add(bar(5, ' ', 2, 16, 2.0, 10));
    m_table.m_objSteelArray.Add(bar(6, ' ', 2, 16, 1.0, 10));
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_EQ(m_table.GetTableWidth(), 15 * 4 + 18 * 3.0);
    const double top = -9.2;
    const std::vector<DrawnText> drawn = texts(m_table.m_objEntIdArray);
    const DrawnText diameter = text(drawn, L"&16");
    EXPECT_NEAR(diameter.at.y, top - 8.0 - 6.0, 1e-9);
    EXPECT_NEAR(diameter.at.x, -57.0 + 22.5, 1e-9);
    // d16 weighs 1.58 kg/m: 20 m give 31.60 and 10 m 15.80; the run's total 47.4.
    EXPECT_EQ(countText(drawn, L"31.60"), 1);
    EXPECT_EQ(countText(drawn, L"15.80"), 1);
    EXPECT_NEAR(text(drawn, L"47.4").at.y, top - 14.0, 1e-9);

    // Between the rows: nothing under the diameter column (x -42 .. -27).
    const double y = top - 14.0;
    for (const DrawnLine& l : lines(m_table.m_objEntIdArray)) {
        if (std::fabs(l.a.y - y) > 1e-6 || std::fabs(l.b.y - y) > 1e-6)
            continue;
        EXPECT_FALSE(std::min(l.a.x, l.b.x) < -30.0 && std::max(l.a.x, l.b.x) > -40.0);
    }
}

TEST_F(DetailTable, LengthInTheDocumentUnit)
{
    m_table.m_objSteelArray.Add(bar(1, ' ', 2, 16, 3.456, 1));
    CKdDrawDetailTableSteel average = bar(2, ' ', 2, 12, 3.456, 1);
    average.m_iAverage = 1;
    m_table.m_objSteelArray.Add(average);
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    const std::vector<DrawnText> drawn = texts(m_table.m_objEntIdArray);
    EXPECT_EQ(countText(drawn, L"345.6"), 1);
    EXPECT_EQ(countText(drawn, L"平均345.6"), 1);
    EXPECT_EQ(countText(drawn, L"(cm)"), 1);
}

TEST_F(DetailTable, SingleConcreteRow)
{
    fiveColumns();
    m_table.m_objSteelArray.Add(bar(1, ' ', 2, 16, 1.0, 1));
    m_table.m_iConcrete = 1;
    m_table.m_iConcreteGrade = 50;
    m_table.m_dConcreteVolume = 12.345;
    EXPECT_DOUBLE_EQ(m_table.GetTableHeight(false), 8.0 + 2 * 6.0);
    m_table.DrawTable(CKmPoint3d(0, 0, 0));
    const std::vector<DrawnText> drawn = texts(m_table.m_objEntIdArray);
    const DrawnText concrete = text(drawn, L"\\A1;C50混凝土(m{\\H0.7x;\\S3^;})");
    EXPECT_TRUE(concrete.mtext);
    EXPECT_NEAR(concrete.at.x, -39.0 + 30.0, 1e-9);
    EXPECT_NEAR(text(drawn, L"12.3").at.x, -39.0 + 60.0 + 9.0, 1e-9);
}

TEST_F(DetailTable, RowsFromMarksAndEmptyTable)
{
    CKdSteelMark mark;
    mark.m_iCode = 7;
    mark.m_cCode = 'c';
    mark.m_iGrade = 2;
    mark.m_iDiameter = 20;
    mark.m_iCount1 = 4;
    mark.m_dLength = -2.5;
    CKdDrawDetailTableSteel row;
    EXPECT_EQ(row.m_iCount, 0);
    EXPECT_EQ(row.m_dLength, 0.0);
    row = mark;
    EXPECT_EQ(row.m_iCode, 7);
    EXPECT_EQ(row.m_cCode, 'c');
    EXPECT_EQ(row.m_iCount, 4);
    EXPECT_DOUBLE_EQ(row.m_dLength, 2.5);
    EXPECT_EQ(row.m_iAverage, 1);

    // No rows: title, a frame of the head row's height and the heads.
    ASSERT_EQ(m_table.DrawTable(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(countText(texts(m_table.m_objEntIdArray), L"编号"), 1);
    EXPECT_DOUBLE_EQ(m_table.GetTableHeight(false), 8.0);

    m_table.m_pSteelArray = nullptr;
    EXPECT_EQ(m_table.DrawTable(CKmPoint3d(0, 0, 0)), 0);
}

TEST_F(DetailTable, CallersRowsComeBackSorted)
{
    CKdDrawDetailTable::SteelArray rows;
    rows.Add(bar(9, ' ', 1, 12, 1.0, 1));
    rows.Add(bar(2, ' ', 1, 12, 1.0, 1));
    CKdDrawDetailTable table(&rows);
    table.InitByDocument(&m_doc);
    table.DrawTable(CKmPoint3d(0, 0, 0));
    EXPECT_EQ(rows[0].m_iCode, 2);
    EXPECT_TRUE(table.m_objSteelArray.IsEmpty());
}
