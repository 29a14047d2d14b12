#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgPolyline.h"
#include "CKgShape.h"
#include "CKmExtents3d.h"
#include "OffscreenSurface.h"
#include "ShxWriter.h"
#include "StrokeFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace
{
const char* const kInstalledFont = "../../installation/Font/fsdb_e.shx";
}

TEST(InstallationFont, MatchesTheStrokeTableAndReads)
{
    const std::vector<unsigned char> bytes = MakeShapesFile(StrokeFontShapes());
    const char* update = std::getenv("BOXGIRDER_UPDATE_GOLDEN");
    if (update && std::string(update) == "1")
        std::ofstream(kInstalledFont, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ifstream in(kInstalledFont, std::ios::binary);
    const std::vector<unsigned char> stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, bytes) << "installation/Font/fsdb_e.shx is not the font of the stroke table";
    CKgFontRecord font;
    ASSERT_TRUE(CKgDatabase::LoadFont(CString(kInstalledFont), &font));
    EXPECT_NE(font.GetCodeCode('A'), nullptr);
    EXPECT_NE(font.GetCodeCode(0x03A6), nullptr);
}

class OffscreenView : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(context.CreateContext(), CKgEnum::eOk);
        context.ResizeWindow(400, 400);
    }
    OffscreenSurface surface{800, 400};
    CKgContext context{&surface};
};

TEST(CKgContextNoWindow, CreateContextReportsNoWindow)
{
    CKgContext context(nullptr);
    EXPECT_EQ(context.CreateContext(), CKgEnum::eNoWindow);
}

TEST_F(OffscreenView, PixelsAndWorld)
{
    const CKmPoint3d centre = context.GetViewPoint(CPoint{200, 200});
    EXPECT_TRUE(centre.Equal(CKmPoint3d(0, 0, 0), 1e-12));
    EXPECT_TRUE(context.GetViewPoint(CPoint{0, 0}).Equal(CKmPoint3d(-250, 250, 0), 1e-12));
    EXPECT_DOUBLE_EQ(context.Pix2Value(100), 125.0);
    const CPoint back = context.GetScreenPoint(context.GetViewPoint(CPoint{37, 311}));
    EXPECT_EQ(back.x, 37);
    EXPECT_EQ(back.y, 311);
    context.ResizeWindow(800, 400);
    EXPECT_DOUBLE_EQ(context.Camera().m_viewWidth, 1000.0);
    EXPECT_DOUBLE_EQ(context.Camera().m_viewHeight, 500.0);
}

TEST_F(OffscreenView, ZoomAboutAPixelAndPan)
{
    context.ZoomView(0.5, CKmPoint3d(100, 100, 0));
    EXPECT_DOUBLE_EQ(context.Camera().m_viewWidth, 250.0);
    EXPECT_TRUE(context.GetViewPoint(CPoint{100, 100}).Equal(CKmPoint3d(-125, 125, 0), 1e-9));
    CKgContext fresh(&surface);
    fresh.CreateContext();
    fresh.ResizeWindow(400, 400);
    fresh.MoveView(CKmPoint3d(10, 0, 0));
    EXPECT_DOUBLE_EQ(fresh.Camera().m_target.x, -12.5);
}

struct ZoomAllCase
{
    const char* name;
    CKmExtents3d extents;
    double width;
    double height;
};
class ZoomAll : public OffscreenView, public testing::WithParamInterface<ZoomAllCase>
{
};
TEST_P(ZoomAll, FitsTheExtents)
{
    context.ZoomAll(GetParam().extents);
    EXPECT_NEAR(context.Camera().m_viewWidth, GetParam().width, 1e-9);
    EXPECT_NEAR(context.Camera().m_viewHeight, GetParam().height, 1e-9);
    EXPECT_TRUE(context.Camera().m_target.Equal(GetParam().extents.CenterPt(), 1e-12));
    EXPECT_NEAR(context.Camera().m_eye.z - context.Camera().m_target.z, 1000.0, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    CKgCamera, ZoomAll,
    testing::Values(
        ZoomAllCase{"WiderSideDecides", CKmExtents3d(CKmPoint3d(0, 0, 0), CKmPoint3d(200, 100, 0)), 210, 210},
        ZoomAllCase{"ZeroWidthFitsHeight", CKmExtents3d(CKmPoint3d(5, 0, 0), CKmPoint3d(5, 100, 0)), 105, 105},
        ZoomAllCase{"ZeroHeightFitsWidth", CKmExtents3d(CKmPoint3d(0, 5, 0), CKmPoint3d(100, 5, 0)), 105, 105},
        ZoomAllCase{"SinglePointKeepsTheView", CKmExtents3d(CKmPoint3d(7, 7, 0), CKmPoint3d(7, 7, 0)), 500, 500}),
    [](const testing::TestParamInfo<ZoomAllCase>& i) { return std::string(i.param.name); });

TEST_F(OffscreenView, BackgroundColourReadsBack)
{
    int index = 0;
    context.SetBackgroundColor(5);
    context.GetBackgroundColor(index);
    EXPECT_EQ(index, 5);
    context.SetBackgroundColor(0);
    context.GetBackgroundColor(index);
    EXPECT_EQ(index, 7);
}

// A small database drawn off-screen and compared with its reference image.
TEST(OffscreenRender, SmallDatabaseMatchesTheReference)
{
    OffscreenSurface surface(400, 300);
    CKgContext context(&surface);
    ASSERT_EQ(context.CreateContext(), CKgEnum::eOk);
    context.ResizeWindow(400, 300);
    CKgDatabase db(L"../../installation/Font/fsdb_e.shx");
    ASSERT_GT(db.FontTable()->FontRecordAt(0)->GetSize(), 0);
    db.SetCurColorIndex(3);
    db.AppendRectangle(CKmExtents3d(CKmPoint3d(0, 0, 0), CKmPoint3d(200, 120, 0)));
    db.SetCurColorIndex(1);
    db.AppendCircle(CKmPoint3d(60, 60, 0), 40);
    db.AppendArc(CKmPoint3d(150, 60, 0), 30, 0.0, std::numbers::pi);
    db.SetCurColorIndex(4);
    const CKmPoint3d pts[4] = {CKmPoint3d(110, 10, 0), CKmPoint3d(190, 10, 0), CKmPoint3d(190, 40, 0),
                               CKmPoint3d(110, 40, 0)};
    const double bulges[4] = {0, 0.5, 0, 0};
    auto* pl = new CKgPolyline(pts, bulges, 4, true, false);
    db.AppendEntity(pl);
    db.SetCurColorIndex(2);
    db.AppendPolygon(CKmPoint3d(60, 60, 0), 20, 6, CKmVector3d(0, 1, 0), true);
    db.LinetypeTable()->LoadLinetype(CString(L"DASHED"));
    db.SetCurLinetype(CKgEnum::LineTypeDashed);
    db.SetCurColorIndex(7);
    db.AppendLine(CKmPoint3d(0, 60, 0), CKmPoint3d(200, 60, 0));
    db.SetCurLinetype(CKgEnum::LineTypeContinuous);
    db.AppendShape(L"BOX 1:100 Φ25", 8.0, CKmPoint3d(100, 100, 0), 0.0);
    CKmExtents3d extents;
    ASSERT_EQ(db.GetGeomExtents(extents), 0);
    context.ZoomAll(extents);
    context.SetBackgroundColor(8);
    context.Ready();
    db.Draw();
    context.Finish();
    const std::string message = CompareGolden("small_database.png", surface.Png());
    EXPECT_TRUE(message.empty()) << message;
}
