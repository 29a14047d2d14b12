// The preview build of the generators on the default project: the
// pier-top elevation, plan and section, a box cross-section and the views of
// each reinforcement family drawn into an OpenGL drawing database. Every
// entity is finite and lies in the area its views take; the rebar families
// draw no table; the drawings are rendered off-screen to PNG
// files in the test output folder for a look.
#include "CKxDocument.h"
#include "CKxDrawBoxSection.h"
#include "CKxDrawPierTop.h"
#include "CKxPretensionSheet.h"
#include "CKxSteelSheet.h"

#include "CKxProject.h"

#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgEntity.h"
#include "CKgLayerRecord.h"
#include "CKgText.h"
#include "CKmExtents3d.h"
#include "PreviewDrawn.h"
#include "SceneRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace
{

bool Finite(const CKmPoint3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

class GirderSceneDraw : public testing::Test
{
protected:
    void SetUp() override
    {
        m_owner.AttachDatabase(&m_db);
        ASSERT_EQ(m_owner.InitDocumentCondition(), 1);
        CKxProject project;
        m_contour.GetDataFromProject(&project);
        m_contour.ContourInit();
    }

    // Every entity of model space with its extents; fails on an entity
    // without extents or with a coordinate that is not finite.
    std::vector<CKmExtents3d> EntityExtents() const
    {
        std::vector<CKmExtents3d> boxes;
        for (const CKgEntity* e : Entities())
        {
            CKmExtents3d box;
            e->GetGeomExtents(box);
            EXPECT_TRUE(Finite(box.MinPoint()) && Finite(box.MaxPoint())) << "entity class " << e->EntityClass();
            boxes.push_back(box);
        }
        return boxes;
    }

    // Every entity of model space; fails on one of a kind not looked at.
    std::vector<CKgEntity*> Entities() const
    {
        std::vector<CKgEntity*> all;
        for (CKgEnum::Entity kind :
             {CKgEnum::kPoint, CKgEnum::kLine, CKgEnum::kCircle, CKgEnum::kArc, CKgEnum::kPolygon, CKgEnum::kPolyline,
              CKgEnum::kText, CKgEnum::kShape, CKgEnum::kReference})
        {
            std::vector<CKgEntity*> some(m_db.GetEntityCountByClass(kind));
            some.resize(m_db.GetEntityPointerByClass(kind, some.data(), static_cast<int>(some.size())));
            all.insert(all.end(), some.begin(), some.end());
        }
        std::vector<CKgDimension*> dims(m_db.GetDimensionCountByAll());
        dims.resize(m_db.GetDimensionPointerByAll(dims.data(), static_cast<int>(dims.size())));
        all.insert(all.end(), dims.begin(), dims.end());
        EXPECT_EQ(static_cast<int>(all.size()), m_db.GetEntityCount()) << "an entity of a kind not looked at";
        return all;
    }

    // Fails for an entity reaching out of [x0, x1] x [y0, y1]; the extents of all.
    CKmExtents3d ExpectInside(double x0, double y0, double x1, double y1) const
    {
        CKmExtents3d all;
        for (const CKmExtents3d& box : EntityExtents())
        {
            EXPECT_GE(box.MinPoint().x, x0);
            EXPECT_GE(box.MinPoint().y, y0);
            EXPECT_LE(box.MaxPoint().x, x1);
            EXPECT_LE(box.MaxPoint().y, y1);
            all.AddExtents(box);
        }
        return all;
    }

    std::uintmax_t Render(const char* name) { return RenderToPng(m_db, name); }

    std::wstring m_font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase m_db{m_font.c_str()};
    CKxDocument m_owner;
    CKxProjectContour m_contour;
};

TEST_F(GirderSceneDraw, PierTopViewsOfTheDefaultProject)
{
    CKxDrawPierTop views;
    views.InitByDocument(&m_owner);
    views.m_objContour = m_contour;
    for (double& scale : views.m_dViewScale)
        scale = 100.0;
    ASSERT_EQ(views.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0)), 1);
    const int elevation = m_db.GetEntityCount();
    EXPECT_GT(elevation, 50);
    ASSERT_EQ(views.DrawAllPierTopPlane(CKmPoint3d(0, -150, 0)), 1);
    EXPECT_GT(m_db.GetEntityCount(), elevation);
    ASSERT_EQ(views.DrawPierTopSect(CKmPoint3d(0, -300, 0)), 1);
    const CKmExtents3d all = ExpectInside(-400, -450, 400, 50);
    EXPECT_GT(all.Width(), 100.0);
    EXPECT_GT(Render("pier_top_preview"), 1000u);
}

TEST_F(GirderSceneDraw, BoxSectionOfTheDefaultProject)
{
    CKxDrawBoxSection section;
    section.InitByDocument(&m_owner);
    section.m_dViewScale[2] = 100.0;
    section.m_SectionData.dWebSlope = 0.0;
    section.DrawSection(CKmPoint3d(0, 0, 0), true);
    EXPECT_GT(m_db.GetEntityCount(), 20);
    const CKmExtents3d all = ExpectInside(-150, -100, 150, 30);
    EXPECT_GT(all.Width(), 50.0);
    EXPECT_GT(Render("box_section_preview"), 1000u);
}

// The tendon sheet driver with the text-style selection its set-up makes.
struct TendonSheet : CKxPretensionSheet
{
    using CKxPretensionSheet::SetCurTextStyle;
};

// The six tendon detail sheets as DYT draws them, one after the other.
TEST_F(GirderSceneDraw, TendonDetailSheetsOfTheDefaultProject)
{
    TendonSheet sheet;
    sheet.AttachDatabase(&m_db);
    ASSERT_EQ(sheet.InitDocumentCondition(), 1);
    sheet.m_objContour.GetDataFromProject(&sheet.m_objProject);
    sheet.m_objBundle.GetDataFromProject(&sheet.m_objProject);
    sheet.m_objBundle.ParamCorrection();
    sheet.m_pParamDocument->m_Rebar.m_nFill = 0;
    sheet.m_objContour.ContourInit();
    sheet.SetCurTextStyle(CKdEnum::TextstyleDim);
    sheet.m_dViewScale[2] = CKxPretensionSheet::kDetailScale;
    sheet.SetCurDimstyle(sheet.m_dViewScale[2]);
    using Step = int (CKxPretensionSheet::*)(const CKmPoint3d&, int&);
    CKmPoint3d p(0, 0, 0);
    int before = 0;
    for (Step step : {&CKxPretensionSheet::DrawTopSample, &CKxPretensionSheet::DrawWebSample,
                      &CKxPretensionSheet::DrawSideTSample, &CKxPretensionSheet::DrawMidTSample,
                      &CKxPretensionSheet::DrawSideBSample, &CKxPretensionSheet::DrawMidBSample})
    {
        int pages = 0;
        ASSERT_EQ((sheet.*step)(p, pages), 1);
        EXPECT_GT(m_db.GetEntityCount(), before);
        before = m_db.GetEntityCount();
        p.x += CKxPretensionSheet::kPagePitch * pages;
    }
    // Every sheet stays on the pages it counted, within a drawing area's height.
    const CKmExtents3d all = ExpectInside(-50.0, -50.0, p.x, sheet.m_dSheetHeight + sheet.m_dSheetMarginY);
    EXPECT_GT(all.Width(), 1000.0);
    EXPECT_GT(Render("tendon_details_preview"), 1000u);
}

// One reinforcement family drawn by the rebar sheet driver's generator of
// it at the origin; its result; what its preview must show beyond the views
// every family keeps (no title block, bar detail, schedule or quantity table).
struct RebarFamily
{
    const char* name;
    std::function<int(CKxSteelSheet&, const CKmPoint3d&)> draw;
    std::function<void(const PreviewDrawn&)> expect;
};

void PrintTo(const RebarFamily& family, std::ostream* out)
{
    *out << family.name;
}

class GirderSceneRebarFamily : public GirderSceneDraw, public testing::WithParamInterface<RebarFamily>
{
protected:
    // The driver's set-up of the default project on this test's database,
    // as its commands make it before they draw.
    void SetUpSheet()
    {
        m_sheet.AttachDatabase(&m_db);
        ASSERT_EQ(m_sheet.InitDocumentCondition(), 1);
        m_sheet.m_objProject.AutoAdjust();
        m_sheet.m_objContour.GetDataFromProject(&m_sheet.m_objProject);
        m_sheet.m_objSteel.GetDataFromProject(&m_sheet.m_objProject);
        m_sheet.SetControlParam();
        m_sheet.SetCurDimstyle(m_sheet.m_dViewScale[2]);
        m_sheet.m_objContour.ContourInit();
        m_sheet.m_objContour.m_TrigidContour[0].InitModulus();
    }

    CKxSteelSheet m_sheet;
};

TEST_P(GirderSceneRebarFamily, DrawsItsViewsWithoutTables)
{
    SetUpSheet();
    ASSERT_EQ(GetParam().draw(m_sheet, CKmPoint3d(0, 0, 0)), 1);
    EXPECT_GT(m_db.GetEntityCount(), 50);
    const PreviewDrawn drawn = PreviewDrawn::Of(m_db);
    if (std::getenv("GIRDERSCENE_DUMP"))
        std::cout << GetParam().name << "\n" << drawn.Describe() << "\n";
    // No title block: nothing inserted, and on the frame layer only the
    // underlines of view titles, never a page-wide frame.
    EXPECT_EQ(drawn.references, 0);
    for (const CKgEntity* e : Entities())
    {
        const CKgLayerRecord* layer = e->Layer();
        if (layer == nullptr || layer->Name() != CString(L"KW-图框"))
            continue;
        CKmExtents3d box;
        e->GetGeomExtents(box);
        EXPECT_LT(box.Width(), 100.0) << "a frame";
        EXPECT_LT(box.Heigh(), 10.0) << "a frame";
    }
    // No schedule or quantity table: neither their titles nor their heads.
    for (const wchar_t* word : {L"表", L"编号", L"合计", L"总长", L"重量"})
        EXPECT_FALSE(drawn.AnyTextHolds(word)) << "a table text " << drawn.Describe();
    if (GetParam().expect)
        GetParam().expect(drawn);
    // The views lie within a few pages of the origin.
    const CKmExtents3d all = ExpectInside(-500, -1500, 2500, 500);
    EXPECT_GT(all.Width(), 100.0);
    EXPECT_GT(Render((std::string(GetParam().name) + "_preview").c_str()), 1000u);
}

// What each family's preview shows as its sheet does, and what it leaves out.
void ExpectCantilever(const PreviewDrawn& d)
{
    // Every view with its title, and the notes at the table position.
    for (const wchar_t* title : {L"A-A", L"B-B", L"半C-C", L"半D-D"})
        EXPECT_TRUE(d.HasText(title)) << title;
    EXPECT_TRUE(d.AnyTextHolds(L"E—E（")) << d.Describe();
    EXPECT_TRUE(d.HasText(L"注"));
    EXPECT_GT(d.dimTexts.size(), 50u);
}

void ExpectMidSpanDiaphragm(const PreviewDrawn& d)
{
    // Only the section E—E: no title, no cut symbols, no dimensions; drawn
    // 40 below the origin, as the sheet puts it below its title.
    EXPECT_TRUE(d.texts.empty()) << d.Describe();
    EXPECT_TRUE(d.dimTexts.empty()) << d.Describe();
    EXPECT_NEAR(d.extents.MaxPoint().y, -40.0, 1e-6);
    EXPECT_NEAR(d.extents.MinPoint().x, -d.extents.MaxPoint().x, 1e-6);
}

void ExpectSideSpanCast(const PreviewDrawn& d)
{
    // The cross sections only: no elevation A-A or B-B, no plan, no flange
    // or check-hole detail.
    EXPECT_TRUE(d.AnyTextHolds(L"E—E（")) << d.Describe();
    for (const wchar_t* title : {L"A-A", L"B-B", L"半C-C", L"翼缘板加厚段钢筋构造", L"检查孔钢筋构造"})
        EXPECT_FALSE(d.HasText(title)) << title;
    EXPECT_TRUE(d.HasText(L"注"));
}

void ExpectMidSpanClosure(const PreviewDrawn& d)
{
    for (const wchar_t* title : {L"A-A", L"B-B", L"半C-C", L"半D-D"})
        EXPECT_TRUE(d.HasText(title)) << title;
    EXPECT_TRUE(d.AnyTextHolds(L"E—E（")) << d.Describe();
}

void ExpectEndCrossBeam(const PreviewDrawn& d)
{
    // The facade alone, undimensioned and untitled: the bearing mesh's chain
    // of its layers is its only dimension. The first layer lies on the
    // plate, the others between the side bars, 15 apart as they are.
    EXPECT_TRUE(d.texts.empty()) << d.Describe();
    ASSERT_FALSE(d.dimTexts.empty()) << d.Describe();
    EXPECT_NE(std::find(d.dimTexts.begin(), d.dimTexts.end(), std::wstring(L"2X15")), d.dimTexts.end())
        << d.Describe();
}

void ExpectZeroDiaphragm(const PreviewDrawn& d)
{
    // Section E—E with its cut symbols (each name twice) and the facade's
    // symbol of E—E; the notes.
    EXPECT_TRUE(d.AnyTextHolds(L"E—E（")) << d.Describe();
    for (const wchar_t* name : {L"A", L"B", L"E"})
        EXPECT_GE(std::count(d.texts.begin(), d.texts.end(), std::wstring(name)), 2) << name << " " << d.Describe();
    EXPECT_TRUE(d.HasText(L"注"));
}

void ExpectZeroBlock(const PreviewDrawn& d)
{
    // Every view with its title, the check hole and the notes.
    for (const wchar_t* title : {L"A-A", L"B-B", L"半C-C", L"检查孔钢筋构造"})
        EXPECT_TRUE(d.HasText(title)) << title;
    EXPECT_TRUE(d.AnyTextHolds(L"E—E（")) << d.Describe();
    EXPECT_TRUE(d.HasText(L"注"));
}

INSTANTIATE_TEST_SUITE_P(
    Families, GirderSceneRebarFamily,
    testing::Values(
        RebarFamily{"Cantilever", [](CKxSteelSheet& s, const CKmPoint3d& o) { return s.DrawCantilever(o, 2, 0); },
                    ExpectCantilever},
        RebarFamily{"MidSpanDiaphragm",
                    [](CKxSteelSheet& s, const CKmPoint3d& o) { return s.DrawSteelMidSpanDiaphragm(o); },
                    ExpectMidSpanDiaphragm},
        RebarFamily{"SideSpanCast", [](CKxSteelSheet& s, const CKmPoint3d& o) { return s.DrawSteelCast(o, false); },
                    ExpectSideSpanCast},
        RebarFamily{"MidSpanClosure",
                    [](CKxSteelSheet& s, const CKmPoint3d& o) { return s.DrawSteelClosure(o, false, 1); },
                    ExpectMidSpanClosure},
        RebarFamily{"EndCrossBeam", [](CKxSteelSheet& s, const CKmPoint3d& o) { return s.DrawSteelCrossBeam(o); },
                    ExpectEndCrossBeam},
        RebarFamily{"ZeroBlock", [](CKxSteelSheet& s, const CKmPoint3d& o) { return s.DrawSteelZero(o); },
                    ExpectZeroBlock},
        RebarFamily{"ZeroDiaphragm", [](CKxSteelSheet& s, const CKmPoint3d& o) { return s.DrawZeroDiaphragm1(o); },
                    ExpectZeroDiaphragm}),
    [](const testing::TestParamInfo<RebarFamily>& info) { return std::string(info.param.name); });

} // namespace
