#include "CKgWnd3d.h"
#include "CKgContext3d.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"
#include "CKmScale3d.h"
#include "RowName.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

namespace
{
// A 3-D view of 400 × 400 pixels (500 world units across).
class View3d : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(view.Create(0, HarnessRect(400, 400), &parent, 3, nullptr), 1);
        peer = parent.m_peer;
    }
    const CKgCamera3d& Camera() const { return view.Context()->Camera(); }
    HarnessParent parent{400, 400};
    CKgWnd3d view;
    CKgMemoryPeer* peer = nullptr;
};

struct MenuViewRow
{
    const char* name;
    UINT command;
    double x;
    double y;
};
const MenuViewRow kMenuViews[] = {
    {"SouthWest", CKgWnd3d::kMenuSouthWest, 15, 30},
    {"SouthEast", CKgWnd3d::kMenuSouthEast, 15, -30},
    {"Front", CKgWnd3d::kMenuFront, 0, 0},
    {"Back", CKgWnd3d::kMenuBack, 0, 180},
    {"Left", CKgWnd3d::kMenuLeft, 0, 90},
    {"Right", CKgWnd3d::kMenuRight, 0, -90},
    {"Top", CKgWnd3d::kMenuTop, 90, 0},
    {"Bottom", CKgWnd3d::kMenuBottom, -90, 0},
};
class MenuViews : public View3d, public testing::WithParamInterface<MenuViewRow>
{
};
} // namespace

TEST_F(View3d, CreatedTurnedThirtyDegreesAboutYFilledAndUnlit)
{
    EXPECT_DOUBLE_EQ(Camera().m_rotateX, 0.0);
    EXPECT_DOUBLE_EQ(Camera().m_rotateY, 30.0);
    EXPECT_DOUBLE_EQ(Camera().m_viewWidth, 500.0);
    EXPECT_TRUE(view.Filled());
    EXPECT_FALSE(view.Context()->GetEnableLight());
    EXPECT_TRUE(view.IsReleaseDatabase());
    view.ChangeMode();
    EXPECT_FALSE(view.Filled());
}

TEST_P(MenuViews, MenuChoosesTheRotations)
{
    const MenuViewRow& row = GetParam();
    view.Zoom();
    peer->SetMenuChoice(row.command);
    view.OnContextMenu(&view, CPoint(10, 10));
    EXPECT_DOUBLE_EQ(Camera().m_rotateX, row.x);
    EXPECT_DOUBLE_EQ(Camera().m_rotateY, row.y);
    EXPECT_DOUBLE_EQ(Camera().m_rotateZ, 0.0);
    EXPECT_EQ(view.Mode(), CKgEnum::ViewWait) << "the menu ends the mode";
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuViews, testing::ValuesIn(kMenuViews), RowName());

TEST_F(View3d, MenuLayout)
{
    const auto menu = CKgWnd3d::ContextMenu();
    ASSERT_EQ(menu.size(), 12u);
    EXPECT_EQ(menu[0].text, CString(L"平移视图(&P)"));
    EXPECT_EQ(menu[6].text, CString(L"轴侧视图(I)"));
    ASSERT_EQ(menu[8].submenu.size(), 6u);
    EXPECT_EQ(menu[8].submenu[4].id, static_cast<UINT>(CKgWnd3d::kMenuTop));
    EXPECT_EQ(menu[11].text, CString(L"停止播放(S)"));
}

TEST_F(View3d, StandardViewsOfTheCamera)
{
    view.ViewType(CKgEnum::ViewTop);
    EXPECT_DOUBLE_EQ(Camera().m_rotateX, 90.0);
    view.ViewType(CKgEnum::ViewSouthEast);
    EXPECT_DOUBLE_EQ(Camera().m_rotateY, -30.0);
    view.ViewType(CKgEnum::ViewDrag);
    EXPECT_DOUBLE_EQ(Camera().m_rotateX, 0.0);
    EXPECT_DOUBLE_EQ(Camera().m_rotateY, 0.0);
}

TEST_F(View3d, FiveHundredPixelDragInRotationTurnsHalfAround)
{
    view.Rotate(CPoint());
    view.OnMouseMove(0, CPoint(0, 200));
    view.OnMouseMove(kMkLButton, CPoint(500, 200));
    EXPECT_DOUBLE_EQ(Camera().m_rotateY, 30.0 + 180.0);
    EXPECT_DOUBLE_EQ(Camera().m_rotateX, 0.0);
}

TEST_F(View3d, TimerStepsTwentyDegreesAndRestartsAbove360)
{
    peer->SetMenuChoice(CKgWnd3d::kMenuPlay);
    view.OnContextMenu(&view, CPoint());
    EXPECT_EQ(peer->Timer(CKgWnd3d::kPlayTimer), 1000u);
    view.Context()->Camera().m_rotateY = 350.0;
    view.OnTimer(CKgWnd3d::kPlayTimer);
    EXPECT_DOUBLE_EQ(Camera().m_rotateY, 370.0);
    view.OnTimer(CKgWnd3d::kPlayTimer);
    EXPECT_DOUBLE_EQ(Camera().m_rotateY, 20.0);
    peer->SetMenuChoice(CKgWnd3d::kMenuStop);
    view.OnContextMenu(&view, CPoint());
    EXPECT_EQ(peer->Timer(CKgWnd3d::kPlayTimer), 0u);
}

TEST_F(View3d, WheelKeepsTheModelPointUnderTheCursor)
{
    // With no rotation the model's x and y show as they are: the model point
    // under a pixel is (pixel fraction × view size − pan).
    view.ViewType(CKgEnum::ViewFront);
    const auto under = [this](CPoint p)
    {
        const CKgCamera3d& c = Camera();
        return CKmPoint3d((p.x - 200.0) / 400.0 * c.m_viewWidth - c.m_panX,
                          -(p.y - 200.0) / 400.0 * c.m_viewHeight - c.m_panY, 0);
    };
    const CPoint cursor(300, 120);
    const CKmPoint3d before = under(cursor);
    view.OnMouseWheel(0, 120, cursor);
    EXPECT_NEAR(under(cursor).x, before.x, 1e-9);
    EXPECT_NEAR(under(cursor).y, before.y, 1e-9);
    EXPECT_NEAR(Camera().m_viewWidth, 500.0 / 1.1, 1e-9);
}

TEST_F(View3d, MiddleDragPansAndReturnsToTheMode)
{
    view.Zoom();
    view.OnMouseMove(0, CPoint(100, 100));
    view.OnMButtonDown(kMkMButton, CPoint(100, 100));
    EXPECT_EQ(view.GetViewStatus(), CKgEnum::ViewZoom);
    view.OnMouseMove(kMkMButton, CPoint(140, 100));
    EXPECT_DOUBLE_EQ(Camera().m_panX, 40 * 500.0 / 400.0);
    view.OnMButtonUp(0, CPoint(140, 100));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewZoom);
}

TEST_F(View3d, LightAndFactorNeedAContext)
{
    EXPECT_EQ(view.EnableLight(true), CKgEnum::eOk);
    EXPECT_TRUE(view.Context()->GetEnableLight());
    EXPECT_EQ(view.SetPtLight(CKmPoint3d(1, 2, 3)), CKgEnum::eOk);
    EXPECT_EQ(view.Context()->GetPtLight(), CKmPoint3d(1, 2, 3));
    EXPECT_EQ(view.SetZoomAllFactor(0.01), CKgEnum::eInvalid);
    CKgWnd3d uncreated;
    EXPECT_EQ(uncreated.EnableLight(true), CKgEnum::eNoContext);
    EXPECT_EQ(uncreated.SetPtLight(CKmPoint3d()), CKgEnum::eNoContext);
    EXPECT_EQ(uncreated.SetZoomAllFactor(1.0), CKgEnum::eNullArgument);
    EXPECT_TRUE(view.PreTranslateKeyDown(13));
    EXPECT_TRUE(view.PreTranslateKeyDown(37));
    EXPECT_DOUBLE_EQ(Camera().m_panX, -10 * 500.0 / 400.0);
    EXPECT_FALSE(view.PreTranslateKeyDown(65));
}

// A lit box turned south-west and painted: the view's pixels are not all
// background.
TEST_F(View3d, PaintsALitSolid)
{
    view.Database()->SetCurColorIndex(3);
    view.Database()->AppendPrism3d(4, CKmPoint3d(0, 0, 0), 100, 120, CKmVector3d(0, 1, 0), CKmVector3d(1, 0, 0));
    view.EnableLight(true);
    view.ViewType(CKgEnum::ViewSouthWest);
    const CKgBitmap image = parent.m_surface.Image();
    int lit = 0;
    for (size_t i = 0; i < image.m_pixels.size(); i += 4)
        lit += image.m_pixels[i + 1] > 0;
    EXPECT_GT(lit, 1000);
}
