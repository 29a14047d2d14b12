#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgPolyline.h"
#include "CKgShape.h"
#include "CKmExtents3d.h"
#include "GoldenFile.h"
#include "OffscreenSurface.h"
#include "ShxWriter.h"
#include "StrokeFont.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
const char* const kInstalledFont = "../../installation/Font/fsdb_e.shx";
}

TEST(InstallationFont, MatchesTheStrokeTableAndReads)
{
    const std::vector<unsigned char> bytes = MakeShapesFile(StrokeFontShapes());
    EXPECT_TRUE(MatchesGolden(kInstalledFont, std::string(bytes.begin(), bytes.end())))
        << "installation/Font/fsdb_e.shx is not the font of the stroke table";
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
    EXPECT_EQ(CKgContext(nullptr).CreateContext(), CKgEnum::eNoWindow);
    EXPECT_EQ(CKgContext(nullptr, 1).CreateContext(), CKgEnum::eNoWindow);
}

namespace
{
// A window whose GL context cannot be created.
class BrokenSurface : public CKgGlSurface
{
public:
    bool CreateContext() override { return false; }
    bool MakeCurrent() override { return false; }
    void ReleaseCurrent() override {}
    void SwapBuffers() override {}
};
}  // namespace

TEST(CKgContextNoGl, CreateContextReportsNoContextInEitherMode)
{
    BrokenSurface window;
    EXPECT_EQ(CKgContext(&window).CreateContext(), CKgEnum::eNoContext);
    EXPECT_EQ(CKgContext(&window, 1).CreateContext(), CKgEnum::eNoContext);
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

namespace
{
// Lines, circle, arc, a polyline with a bulge, a polygon, a dashed line and
// shape text on black, fitted to the view, as one frame of the context.
void DrawSmallDatabase(CKgContext& context)
{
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
}

bool IsAll(const CKgBitmap& image, unsigned char r, unsigned char g, unsigned char b)
{
    for (size_t i = 0; i < image.m_pixels.size(); i += 4)
        if (image.m_pixels[i] != r || image.m_pixels[i + 1] != g || image.m_pixels[i + 2] != b)
            return false;
    return true;
}
}  // namespace

TEST(OffscreenRender, SmallDatabaseMatchesTheReference)
{
    OffscreenSurface surface(400, 300);
    CKgContext context(&surface);
    ASSERT_EQ(context.CreateContext(), CKgEnum::eOk);
    context.ResizeWindow(400, 300);
    DrawSmallDatabase(context);
    EXPECT_TRUE(MatchesGolden("golden/small_database.png", EncodePng(surface.Image())));
    EXPECT_TRUE(context.MemoryBitmap().m_pixels.empty());
}

// A context in memory mode on a window of 400 × 300 pixels.
class MemoryMode : public testing::Test
{
protected:
    void Open(int width, int height)
    {
        ASSERT_EQ(context.CreateContext(), CKgEnum::eOk);
        context.ResizeWindow(width, height);
    }
    OffscreenSurface window{400, 300};
    CKgContext context{&window, 1};
};

// The same frame in memory mode lands in the bitmap, pixel for pixel as in a
// window, and the window itself stays untouched.
TEST_F(MemoryMode, SmallDatabaseMatchesTheWindowReference)
{
    Open(400, 300);
    DrawSmallDatabase(context);
    ASSERT_EQ(context.MemoryBitmap().m_width, 400);
    ASSERT_EQ(context.MemoryBitmap().m_height, 300);
    EXPECT_TRUE(MatchesGolden("golden/small_database.png", EncodePng(context.MemoryBitmap())));
    EXPECT_TRUE(IsAll(window.Image(), 0, 0, 0));
}

TEST_F(MemoryMode, NoBitmapBeforeTheFirstFrame)
{
    Open(40, 30);
    EXPECT_TRUE(context.MemoryBitmap().m_pixels.empty());
}

// A window taller and wider than the bitmap: the bitmap holds the window's
// lower left 3000 × 2000 pixels, so a line near the window's bottom edge lies
// near the bitmap's bottom edge.
TEST_F(MemoryMode, LargerWindowIsOnlyPartlyCovered)
{
    Open(3200, 2100);
    CKgDatabase db;
    db.SetCurColorIndex(1);
    db.AppendLine(context.GetViewPoint(CPoint(0, 2090)), context.GetViewPoint(CPoint(3200, 2090)));
    context.SetBackgroundColor(5);
    context.Ready();
    db.Draw();
    context.Finish();
    const CKgBitmap& image = context.MemoryBitmap();
    ASSERT_EQ(image.m_width, CKgContext::kMemoryBitmapWidth);
    ASSERT_EQ(image.m_height, CKgContext::kMemoryBitmapHeight);
    const auto red = [&image](int x, int y) {
        const unsigned char* p = image.m_pixels.data() + (static_cast<size_t>(y) * image.m_width + x) * 4;
        return p[0] == 255 && p[1] == 0 && p[2] == 0;
    };
    // Window row 2090 is bitmap row 1990 (one pixel either way for the rasteriser).
    EXPECT_TRUE(red(1500, 1989) || red(1500, 1990) || red(1500, 1991));
    EXPECT_FALSE(red(1500, 1900));
    const unsigned char* corner = image.m_pixels.data();
    EXPECT_EQ(corner[2], 255) << "blue background at the top left";
}
