// The annotation-symbol sheet and the table sheet of the CAD document tests
// (document_symbols, cadlink_tables) drawn by the preview build and rendered
// off-screen to PNG files in the test output folder, for a look beside the CAD
// build's DXF files of the same sheets. The preview has no circled leader,
// orthogonal leader, circle leader, note layout, multi-line texts or frame.
#include "DocumentBackEnd.h"

#include "CKdDrawDetailExTable.h"
#include "CKdDrawDetailTable.h"
#include "CKdDrawRegularTable.h"
#include "CKdDrawTotalTable.h"

#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"
#include "OffscreenSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace documenttest;

namespace {

std::filesystem::path OutputFolder()
{
    const char* env = std::getenv("BOXGIRDER_TEST_OUT");
    std::filesystem::path dir = env ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
    dir /= "png";
    std::filesystem::create_directories(dir);
    return dir;
}

class SheetRender : public testing::Test
{
protected:
    void SetUp() override
    {
        m_doc.m_dViewScale[0] = 100.0;
        ASSERT_EQ(m_doc.InitDocumentCondition(0, CKdEnum::UnitCM), 1);
    }

    // Renders model space fitted to the view on the dark background and writes the PNG;
    // the number of bytes written.
    std::uintmax_t Render(const char* name)
    {
        OffscreenSurface surface(1600, 1200);
        CKgContext context(&surface);
        if (context.CreateContext() != CKgEnum::eOk)
            return 0;
        context.ResizeWindow(1600, 1200);
        CKmExtents3d extents;
        m_db.GetGeomExtents(extents);
        context.ZoomAll(extents);
        context.SetBackgroundColor(8);
        context.Ready();
        m_db.Draw();
        context.Finish();
        const std::filesystem::path file = OutputFolder() / (std::string(name) + ".png");
        std::ofstream(file, std::ios::binary) << EncodePng(surface.Image());
        return std::filesystem::file_size(file);
    }

    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_db{m_font.c_str()};
    TestDocument m_doc{&m_db};
};

TEST_F(SheetRender, DocumentSymbols)
{
    m_doc.DrawTitle(CKmPoint3d(215, 272, 0), L"标注符号一览", 100.0);
    m_doc.DrawTitleExtend(CKmPoint3d(90, 240, 0), L"钢筋构造图", L"（两行标题）", L"1:50");

    m_doc.DrawHeight(CKmPoint3d(180, 232, 0), true, 1, true, L"125.300");
    m_doc.DrawHeight(CKmPoint3d(250, 240, 0), false, 0, true, L"98.650");
    m_doc.DrawHeight(CKmPoint3d(320, 225, 0), false, 12.0, 101.25);
    m_doc.DrawHeight(CKmPoint3d(380, 240, 0), true, -10.0, L"99.000");

    m_doc.DrawTriangleSlope(CKmPoint3d(80, 185, 0), 0.5, 2.0);
    m_doc.DrawTriangleSlope(CKmPoint3d(100, 185, 0), 2.0, -1.0);
    m_doc.DrawTransSlope(CKmPoint3d(150, 190, 0), CKmPoint3d(250, 192, 0), L"");
    m_doc.SetCurLayer(CKdEnum::LayerOutline);
    m_doc.CreateEntLine(CKmPoint3d(140, 189.8, 0), CKmPoint3d(250, 192, 0), static_cast<CKdObjectId*>(nullptr));

    m_doc.DrawSectionSymbol(CKmPoint3d(290, 195, 0), CKmPoint3d(360, 195, 0), L"A", 1, CKmPoint3d());
    m_doc.DrawSectionSymbol(CKmPoint3d(60, 115, 0), CKmPoint3d(60, 155, 0), L"B", 0, CKmPoint3d(90, 135, 0));
    m_doc.DrawSectionSymbol(CKmPoint3d(120, 125, 0), CKmPoint3d(120, 145, 0), L"1", 1);
    m_doc.SetCurLayer(CKdEnum::LayerDim);
    m_doc.DrawEmptyArrow(CKmPoint3d(150, 145, 0), CKmVector3d(0, 1, 0), 2.0);

    m_doc.DrawLeader(CKmPoint3d(180, 125, 0), 5, 5, L"C30混凝土", L"保护层3cm", CKdEnum::DirectHorizontal);
    m_doc.DrawLeader(CKmPoint3d(340, 125, 0), -5, 5, L"向左", L"可读", CKmVector3d(-1, 0, 0));
    m_doc.DrawLeader(CKmPoint3d(370, 125, 0), 10, 1.0, CKmVector3d(1, 0, 0), L"斜引", L"");
    CKmPointArray legs;
    CKmPoint3d a(90, 50, 0), b(100, 50, 0);
    legs.Add(a);
    legs.Add(b);
    m_doc.DrawMultLeader(legs, CKmPoint3d(110, 75, 0), L"2N3", L"Φ12", CKdEnum::DirectHorizontal);
    m_doc.DrawCircleText(CKmPoint3d(220, 60, 0), 4.0, L"A", CKmVector3d(1, 0, 0), 0.0);
    m_doc.SetCurDimstyle(100.0, true, 0, CKdEnum::UnitCM);
    m_doc.SetCurLayer(CKdEnum::LayerDim);
    CKdObjectId radial;
    m_doc.CreateEntRadialDimensionEx(CKmPoint3d(255, 60, 0), CKmPoint3d(263, 60, 0), 6.0, L"", &radial, nullptr);
    m_doc.CreateEntCircle(CKmPoint3d(255, 60, 0), 8.0, static_cast<CKdObjectId*>(nullptr));

    m_doc.SetCurLayer(CKdEnum::LayerOutline);
    CKmPoint3d p1(290, 40, 0), p2(390, 40, 0);
    CKdObjectId breakLine;
    m_doc.DrawBreakLine(p1, p2, 1, &breakLine);
    CKmPoint3d q1(300, 55, 0), q2(380, 55, 0);
    m_doc.DrawBreakLine(q1, q2, 0, &breakLine);
    m_doc.DrawColumnBreak(CKmPoint3d(320, 70, 0), CKmPoint3d(350, 70, 0), false);

    EXPECT_GT(m_db.GetEntityCount(), 60);
    EXPECT_GT(Render("document_symbols_preview"), 1000u);
}

CKdDrawDetailTableSteel Bar(int code, char letter, int grade, int diameter, double length, int count)
{
    CKdDrawDetailTableSteel row;
    row.m_iCode = code;
    row.m_cCode = letter;
    row.m_iGrade = grade;
    row.m_iDiameter = diameter;
    row.m_dLength = length;
    row.m_iCount = count;
    return row;
}

TEST_F(SheetRender, Tables)
{
    CKdDrawDetailTable schedule;
    schedule.InitByDocument(&m_doc);
    schedule.SetTableTitle(L"本梁段钢筋明细表", L"");
    schedule.m_objSteelArray.Add(Bar(1, ' ', 2, 16, 3.456, 24));
    schedule.m_objSteelArray.Add(Bar(2, 'a', 2, 16, 2.1, 12));
    schedule.m_objSteelArray.Add(Bar(2, 'b', 2, 12, 1.85, 40));
    schedule.m_objSteelArray.Add(Bar(3, ' ', 0, 10, -1.2, 16));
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
    for (const wchar_t* key : {L"T1", L"T2", L"T3"})
    {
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
    for (const wchar_t* name : {L"1号墩", L"2号墩"})
    {
        CKdDrawDetailExTableData data;
        data.m_strName = name;
        data.m_objSteelArray.Add(Bar(1, ' ', 2, 25, 8.5, 36));
        data.m_objSteelArray.Add(Bar(2, ' ', 2, 25, 6.2, 36));
        data.m_objSteelArray.Add(Bar(3, ' ', 1, 12, 4.4, 120));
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

    EXPECT_GT(m_db.GetEntityCount(), 150);
    EXPECT_GT(Render("cadlink_tables_preview"), 1000u);
}

} // namespace
