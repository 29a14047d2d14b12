// A sheet with every drawn table and both note blocks, saved by the host;
// the audit test opens it with an independent DXF reader.
#include "CKdDrawDetailExTable.h"
#include "CKdDrawDetailTable.h"
#include "CKdDrawRegularTable.h"
#include "CKdDrawTotalTable.h"
#include "TableTestUtil.h"

#include "CKmExtents3d.h"

#include "Entity.h"

#include <fstream>
#include <map>
#include <string>

using namespace tabletest;

using TableSheet = TableTest;

TEST_F(TableSheet, EveryTableAndNoteBlockIsSaved)
{
    CKdDrawDetailTable schedule;
    schedule.InitByDocument(&m_doc);
    schedule.SetTableTitle(L"本梁段钢筋明细表", L"");
    schedule.m_objSteelArray.Add(bar(1, ' ', 2, 16, 3.456, 24));
    schedule.m_objSteelArray.Add(bar(2, 'a', 2, 16, 2.1, 12));
    schedule.m_objSteelArray.Add(bar(2, 'b', 2, 12, 1.85, 40));
    schedule.m_objSteelArray.Add(bar(3, ' ', 0, 10, -1.2, 16));
    schedule.m_objSteelArray[3].m_dLength = 1.2;
    schedule.m_objSteelArray[3].m_iAverage = 1;
    schedule.m_iConcrete = 1;
    schedule.m_iConcreteGrade = 50;
    schedule.m_dConcreteVolume = 12.345;
    ASSERT_EQ(schedule.DrawTable(CKmPoint3d(60, 0, 0)), 1);

    CKdDrawTotalTable total;
    total.InitByDocument(&m_doc);
    CKdDrawTotalTableSteel s;
    s.m_iGrade = 2;
    s.m_iDiameter = 16;
    s.m_dLength = 146.88;
    total.m_objSteelArray.Add(s);
    s.m_iDiameter = 12;
    s.m_dLength = 74.0;
    total.m_objSteelArray.Add(s);
    CKdDrawTotalTableConcrete c;
    c.m_iGrade = 50;
    c.m_dVolume = 12.345;
    total.m_objConcreteArray.Add(c);
    ASSERT_EQ(total.DrawTable(CKmPoint3d(200, 0, 0)), 1);

    CKdDrawRegularTable regular;
    regular.InitByDocument(&m_doc);
    regular.SetTableTitle(L"钢束参数表", L"（单位：cm）");
    regular.m_objHeaderArray.Add(CKdRegularTableHeader(L"", L"钢束\n编号", 12.0));
    regular.m_objHeaderArray.Add(CKdRegularTableHeader(L"竖弯", L"角度", 12.0));
    regular.m_objHeaderArray.Add(CKdRegularTableHeader(L"竖弯", L"半径", 12.0));
    regular.m_objHeaderArray.Add(CKdRegularTableHeader(L"", L"长度", 15.0));
    for (const wchar_t* key : {L"T1", L"T2", L"T3"}) {
        CKdRegularTableRow row;
        row.Add(key);
        row.Add(L"8");
        row.Add(L"1500");
        row.Add(L"-");
        regular.m_objRowArray.Add(row);
    }
    ASSERT_EQ(regular.DrawTable(CKmPoint3d(60, -80, 0)), 1);

    CKdDrawDetailExTable piers;
    piers.InitByDocument(&m_doc);
    piers.m_iConcrete = 1;
    for (const wchar_t* name : {L"1号墩", L"2号墩"}) {
        CKdDrawDetailExTableData data;
        data.m_strName = name;
        data.m_objSteelArray.Add(bar(1, ' ', 2, 25, 8.5, 36));
        data.m_objSteelArray.Add(bar(2, ' ', 2, 25, 6.2, 36));
        data.m_objSteelArray.Add(bar(3, ' ', 1, 12, 4.4, 120));
        data.m_dVolume = 85.6;
        piers.m_objDataArray.Add(data);
    }
    ASSERT_EQ(piers.DrawTable(CKmPoint3d(200, -80, 0)), 1);

    CStringArray lines;
    lines.Add(L"[*]图中尺寸均以厘米计。");
    lines.Add(L"[*]钢筋明细表中的钢筋长度为下料长度，");
    lines.Add(L"施工时应按实际情况调整。");
    lines.Add(L"{M}[*]主梁混凝土为C50，体积12.3m{\\H0.7x;\\S3^;}。");
    ASSERT_EQ(m_doc.DrawNote(CKmPoint3d(10, -190, 0), lines, 1000, 1000), 1);

    CStringArray notes;
    notes.Add(L"本图适用于全桥各墩，墩身混凝土强度等级与基础相同。");
    notes.Add(L"钢筋保护层厚度为五厘米。");
    CKmExtents3d rect(CKmPoint3d(150, -240, 0), CKmPoint3d(270, -190, 0));
    ASSERT_EQ(m_doc.DrawNoteExtend(&notes, rect, 50.0, CKdEnum::NoteFree, CKdEnum::AlignTopLeft), 1);

    std::map<std::string, int> kinds;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        ++kinds[db().open<cadhost::Entity>(id)->dxfType()];
    EXPECT_GT(kinds["MTEXT"], 4);

    const std::filesystem::path dir = drawtest::outputFolder();
    ASSERT_EQ(db().saveAs(dir / "cadlink_tables.dxf"), cadhost::DbStatus::Ok);
    std::ofstream counts(dir / "cadlink_tables.counts");
    for (const auto& [kind, n] : kinds)
        counts << "Model " << kind << ' ' << n << '\n';
}
