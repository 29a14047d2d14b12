#include "CKgWnd2d.h"
#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgLine.h"
#include "CKgRubber.h"
#include "CKmExtents3d.h"
#include "RowName.h"
#include "TestDimension.h"
#include "ViewHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr UINT kEscape = 27;
constexpr UINT kSpace = 32;

// A 2-D view of 400 × 320 pixels in a recording parent, with a mutual.
class View2d : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(view.Create(0, HarnessRect(), &parent, 77, nullptr), 1);
        view.SetMutual(&mutual);
        peer = parent.m_peer;
    }
    const CKgCamera& Camera() const { return view.Context()->Camera(); }
    CKgDatabase& Db() { return *view.Database(); }
    // The pixel of a world point.
    CPoint At(double x, double y) const { return view.GetScreenPoint(CKmPoint3d(x, y, 0)); }
    void Move(CPoint p, UINT flags = 0) { view.OnMouseMove(flags, p); }
    void Click(CPoint p)
    {
        view.OnMouseMove(0, p);
        view.OnLButtonDown(kMkLButton, p);
    }
    // Queues a move to the pixel and a click there for the input loop.
    void QueueClick(CPoint p)
    {
        peer->QueueInput([this, p] { Click(p); });
    }
    void QueueKey(UINT key)
    {
        peer->QueueInput([this, key] { view.InputLoopKey(static_cast<int>(key)); });
    }

    HarnessParent parent;
    RecordingMutual mutual;
    CKgWnd2d view;
    CKgMemoryPeer* peer = nullptr;
};
} // namespace

TEST(CKgWnd2dCreate, OwnsItsDatabaseOrKeepsALinkedOne)
{
    HarnessParent parent;
    CKgDatabase own;
    {
        CKgWnd2d view;
        view.LinkDatabase(&own, false);
        ASSERT_EQ(view.Create(0, HarnessRect(), &parent, 5, nullptr), 1);
        EXPECT_EQ(view.Database(), &own);
        EXPECT_FALSE(view.IsReleaseDatabase());
        EXPECT_EQ(view.Create(0, HarnessRect(), &parent, 5, nullptr), 0) << "a second creation is refused";
    }
    own.AppendLine(CKmPoint3d(), CKmPoint3d(1, 0, 0));
    EXPECT_EQ(own.GetEntityCount(), 1);

    CKgWnd2d view;
    ASSERT_EQ(view.Create(0, HarnessRect(), nullptr, 5, nullptr), 1) << "without a parent: a window in memory";
    ASSERT_NE(view.Database(), nullptr);
    EXPECT_TRUE(view.IsReleaseDatabase());
    view.ZoomAll();
    EXPECT_EQ(view.LastCommandRun(), CKgWnd2d::kCmdZoomAll);
}

TEST_F(View2d, CreationGivesOnePointTwoFiveUnitsPerPixel)
{
    EXPECT_DOUBLE_EQ(Camera().m_viewHeight, 400.0);
    EXPECT_DOUBLE_EQ(Camera().m_viewWidth, 500.0);
    EXPECT_DOUBLE_EQ(view.Context()->GetHeighFactor(), 1.25);
    EXPECT_EQ(view.GetDlgCtrlID(), 77u);
    EXPECT_EQ(view.GetParent(), &parent);
}

TEST_F(View2d, TenWheelStepsInAndOutRestoreTheView)
{
    const CKgCamera before = Camera();
    const CPoint cursor(100, 60);
    const CKmPoint3d under = view.GetViewPoint(cursor);
    view.OnMouseWheel(0, 120, cursor);
    EXPECT_NEAR(view.GetViewPoint(cursor).x, under.x, 1e-9) << "the point under the cursor stays";
    EXPECT_NEAR(view.GetViewPoint(cursor).y, under.y, 1e-9);
    for (int i = 1; i < 10; ++i)
        view.OnMouseWheel(0, 120, cursor);
    EXPECT_NEAR(Camera().m_viewHeight, 400.0 / std::pow(1.1, 10), 1e-9);
    for (int i = 0; i < 10; ++i)
        view.OnMouseWheel(0, -120, cursor);
    EXPECT_NEAR(Camera().m_viewWidth, before.m_viewWidth, 1e-9);
    EXPECT_NEAR(Camera().m_viewHeight, before.m_viewHeight, 1e-9);
    EXPECT_NEAR(Camera().m_target.x, before.m_target.x, 1e-9);
    EXPECT_NEAR(Camera().m_target.y, before.m_target.y, 1e-9);
}

TEST_F(View2d, WheelWithoutFocusDoesNothing)
{
    peer->SetFocusFlag(false);
    EXPECT_TRUE(view.OnMouseWheel(0, 120, CPoint(10, 10)));
    EXPECT_DOUBLE_EQ(Camera().m_viewHeight, 400.0);
}

TEST_F(View2d, MiddleDragInZoomModePansAndReturnsToZoom)
{
    view.Zoom();
    ASSERT_EQ(view.Mode(), CKgEnum::ViewZoom);
    Move(CPoint(200, 160));
    view.OnMButtonDown(kMkMButton, CPoint(200, 160));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewMiddlePan);
    EXPECT_EQ(view.GetViewStatus(), CKgEnum::ViewZoom);
    Move(CPoint(240, 140), kMkMButton);
    // The drawing follows the mouse: 40 pixels right, 20 up.
    EXPECT_DOUBLE_EQ(Camera().m_target.x, -40 * 1.25);
    EXPECT_DOUBLE_EQ(Camera().m_target.y, -20 * 1.25);
    EXPECT_DOUBLE_EQ(Camera().m_viewHeight, 400.0) << "no zoom while the middle button pans";
    view.OnMButtonUp(0, CPoint(240, 140));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewZoom);
    Move(CPoint(240, 130), kMkLButton);
    EXPECT_DOUBLE_EQ(Camera().m_viewHeight, 400.0 / 1.02) << "moving up with the left button zooms in";
}

TEST_F(View2d, ArrowKeysMoveTheDrawingTenPixels)
{
    EXPECT_TRUE(view.PreTranslateKeyDown(39));
    EXPECT_DOUBLE_EQ(Camera().m_target.x, -12.5);
    EXPECT_TRUE(view.PreTranslateKeyDown(38));
    EXPECT_DOUBLE_EQ(Camera().m_target.y, -12.5);
    EXPECT_FALSE(view.PreTranslateKeyDown(65));
}

TEST_F(View2d, ViewCommandsDuringPointInputOnlyPrintTheRefusal)
{
    peer->QueueInput(
        [this]
        {
            view.Pan();
            view.Zoom();
            view.ZoomWindow();
            EXPECT_EQ(view.Mode(), CKgEnum::ViewGetPoint);
        });
    QueueKey(kEscape);
    CKmPoint3d p(7, 7, 0);
    EXPECT_EQ(view.GetPoint(p, nullptr, CString()), CKgEnum::eUserCancel);
    EXPECT_EQ(p, CKmPoint3d(7, 7, 0));
    EXPECT_EQ(view.LastCommandRun(), 0);
    EXPECT_TRUE(mutual.Printed(L"[视图]不支持透明命令，请用鼠标中键进行平移操作……"));
    EXPECT_EQ(std::count(mutual.m_texts.begin(), mutual.m_texts.end(),
                         CString(L"[视图]不支持透明命令，请用鼠标中键进行缩放操作……")),
              2);
    EXPECT_FALSE(mutual.Printed(L"[视图]实时平移"));
    EXPECT_TRUE(mutual.Printed(L"[视图]请选择一个点："));
    EXPECT_TRUE(mutual.Printed(L"[视图]*取消*"));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewWait);
}

TEST_F(View2d, ZoomAllTakesHiddenDimensionsAndLeavesAnEmptyDrawing)
{
    view.ZoomAll();
    EXPECT_DOUBLE_EQ(Camera().m_viewHeight, 400.0) << "an empty drawing keeps the view";
    EXPECT_EQ(view.LastCommandRun(), CKgWnd2d::kCmdZoomAll);
    EXPECT_TRUE(mutual.Printed(L"[视图]缩放全部视图"));

    Db().AppendLine(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0));
    CKgObjectId id;
    Db().AppendAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKmPoint3d(50, 300, 0), L"W", &id);
    Db().GetEntityById(id)->SetVisible(false);
    view.ZoomAll();
    // Height 300 (and a little for the dimension's ticks) fills the height.
    EXPECT_GE(Camera().m_viewHeight, 300 * 1.05);
    EXPECT_LT(Camera().m_viewHeight, 320 * 1.05);
    EXPECT_NEAR(Camera().m_target.x, 50.0, 5.0);
}

TEST_F(View2d, ZoomAllFactorBelowOneTenthIsRefused)
{
    EXPECT_EQ(view.SetZoomAllFactor(0.05), CKgEnum::eInvalid);
    EXPECT_DOUBLE_EQ(Camera().m_zoomAllFactor, 1.05);
    EXPECT_EQ(view.SetZoomAllFactor(1.2), CKgEnum::eOk);
    EXPECT_DOUBLE_EQ(Camera().m_zoomAllFactor, 1.2);
    CKgWnd2d uncreated;
    EXPECT_EQ(uncreated.SetZoomAllFactor(1.2), CKgEnum::eNullArgument);
    int colour = 0;
    EXPECT_EQ(uncreated.GetBackgroundColor(colour), CKgEnum::eNoContext);
    EXPECT_EQ(view.SetBackgroundColor(5), CKgEnum::eOk);
    EXPECT_EQ(view.GetBackgroundColor(colour), CKgEnum::eOk);
    EXPECT_EQ(colour, 5);
}

TEST_F(View2d, WindowZoomFitsTheTwoCornersAndEndsIdle)
{
    view.ZoomWindow();
    EXPECT_TRUE(mutual.Printed(L"[视图]窗口缩放，指定第一个角点："));
    const CKmPoint3d a = view.GetViewPoint(CPoint(100, 100));
    const CKmPoint3d b = view.GetViewPoint(CPoint(200, 180));
    Click(CPoint(100, 100));
    EXPECT_TRUE(mutual.Printed(L"[视图]指定对角点："));
    EXPECT_TRUE(Db().SelectRubber()->Visible());
    Click(CPoint(200, 180));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewWait);
    EXPECT_FALSE(Db().SelectRubber()->Visible());
    EXPECT_NEAR(Camera().m_viewWidth, (b.x - a.x) * 1.05, 1e-9);
    EXPECT_NEAR(Camera().m_target.x, (a.x + b.x) / 2, 1e-9);
}

TEST_F(View2d, ContextMenuOfItsOwnOrNotification)
{
    peer->SetMenuChoice(CKgWnd2d::kMenuZoomWindow);
    view.Pan();
    view.OnContextMenu(&view, CPoint(500, 600));
    ASSERT_EQ(peer->MenuCount(), 1);
    ASSERT_EQ(peer->LastMenu().size(), 7u);
    EXPECT_EQ(peer->LastMenu()[0].text, CString(L"视图就绪(&S)"));
    EXPECT_EQ(peer->LastMenu()[6].id, static_cast<UINT>(CKgWnd2d::kMenuZoomAll));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewZoomWindow);

    view.SetShowContextMenu(0);
    view.Pan();
    view.OnContextMenu(&view, CPoint(510, 620));
    EXPECT_EQ(peer->MenuCount(), 1);
    ASSERT_EQ(parent.m_menuPoints.size(), 1u);
    EXPECT_EQ(parent.m_menuPoints[0], CPoint(510, 620));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewPan) << "the mode stays";
}

TEST_F(View2d, StatusAlignmentAndLineSpacing)
{
    view.SetStatus(1);
    view.SetStatusText(L"一\n二");
    view.SetStatusTextHeight(20);
    view.SetStatusAlign(CKgEnum::AlignTypeCenterMiddle);
    EXPECT_EQ(view.GetStatusPixel(), CPoint(200 - 100, 160 + 20));
    EXPECT_EQ(view.GetScreenPoint(Db().StatusPosition()), CPoint(100, 180));
    // The second line 1.5 × 20 pixels below the first.
    EXPECT_DOUBLE_EQ(Db().StatusRowHeigh() / view.Context()->GetHeighFactor(), 30.0);
    view.SetStatusAlign(static_cast<CKgEnum::AlignType>(9));
    EXPECT_EQ(view.GetStatusAlign(), CKgEnum::AlignTypeRightTop);
    EXPECT_EQ(view.GetStatusPixel(), CPoint(300, 20));
    view.SetStatusOffset(CPoint(-10, -5));
    EXPECT_EQ(view.GetStatusPixel(), CPoint(390, -5));
    EXPECT_EQ(view.HasStatus(), 1);
    view.SetStatus(2);
    EXPECT_EQ(view.HasStatus(), 0);
}

TEST_F(View2d, LongMessageIsCutTo255CharactersAfterThePrefix)
{
    const CString prompt(std::wstring(300, L'长'));
    CKmPoint3d p;
    view.GetPoint(p, nullptr, prompt);
    ASSERT_FALSE(mutual.m_texts.empty());
    EXPECT_EQ(mutual.m_texts.front(), CString(L"[视图]") + CString(std::wstring(255, L'长')));
}

namespace
{
struct ShiftRow
{
    const char* name;
    int addMode;
    bool shift;
    bool highlightedBefore;
    bool highlightedAfter;
};
const ShiftRow kShiftRows[] = {
    {"AddModePlainClickAdds", 0, false, false, true},
    {"AddModeShiftClickRemoves", 0, true, true, false},
    {"ReplaceModePlainClickSelects", 1, false, false, true},
    {"ReplaceModeShiftClickAdds", 1, true, false, true},
};
class ShiftTable : public View2d, public testing::WithParamInterface<ShiftRow>
{
};
} // namespace

TEST_P(ShiftTable, PickFollowsAddModeAndShift)
{
    const ShiftRow& row = GetParam();
    CKgObjectId id;
    CKgObjectId other;
    Db().AppendLine(CKmPoint3d(-100, 0, 0), CKmPoint3d(100, 0, 0), &id);
    Db().AppendLine(CKmPoint3d(-100, 100, 0), CKmPoint3d(100, 100, 0), &other);
    Db().GetEntityById(other)->SetHighLight(true);
    Db().GetEntityById(id)->SetHighLight(row.highlightedBefore);
    view.SetAllowSingleSelect(1);
    view.SetSelectAddMode(row.addMode);
    peer->SetShift(row.shift);
    Click(At(0, 0));
    EXPECT_EQ(Db().GetEntityById(id)->HighLight(), row.highlightedAfter);
    EXPECT_EQ(Db().GetEntityById(other)->HighLight(), row.addMode == 0 || row.shift)
        << "a replacing pick clears the others";
    EXPECT_EQ(parent.Count(1026), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShiftTable, testing::ValuesIn(kShiftRows), RowName());

TEST_F(View2d, AnUnchangedSelectionSendsNoNotification)
{
    CKgObjectId id;
    Db().AppendLine(CKmPoint3d(-100, 0, 0), CKmPoint3d(100, 0, 0), &id);
    view.SetAllowSingleSelect(1);
    Click(At(0, 0));
    ASSERT_EQ(parent.Count(1026), 1);
    EXPECT_EQ(parent.m_changedSizes[0], 1);
    Click(At(0, 0));
    EXPECT_TRUE(Db().GetEntityById(id)->HighLight());
    EXPECT_EQ(parent.Count(1026), 1);
    EXPECT_EQ(parent.m_notes[0].from, &view);
    EXPECT_EQ(parent.m_notes[0].id, 77u);
}

TEST_F(View2d, BoxRightwardSelectsByWindowLeftwardByCrossing)
{
    CKgObjectId id;
    // Reaches out of the box on the right.
    Db().AppendLine(CKmPoint3d(-50, 0, 0), CKmPoint3d(200, 0, 0), &id);
    view.SetAllowMultSelect(1);
    EXPECT_EQ(view.GetAllowMultSelect(), 2);
    EXPECT_EQ(view.GetAllowSingleSelect(), 0);
    Click(At(-100, 50));
    ASSERT_EQ(view.Mode(), CKgEnum::ViewSelectBox);
    Move(At(100, -50));
    EXPECT_EQ(Db().SelectRubber()->SecondPoint().x, view.GetViewPoint(At(100, -50)).x);
    Click(At(100, -50));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewWait);
    EXPECT_FALSE(Db().SelectRubber()->Visible());
    EXPECT_FALSE(Db().GetEntityById(id)->HighLight()) << "window: not wholly inside";

    Click(At(100, 50));
    Click(At(-100, -50));
    EXPECT_TRUE(Db().GetEntityById(id)->HighLight()) << "crossing";
}

TEST_F(View2d, OrthogonalPointKeepsToTheNearerAxisOfTheBase)
{
    view.SetOsnap(0);
    view.SetOrth(1);
    const CKmPoint3d base(0, 0, 0);
    CKmPoint3d p;
    QueueClick(At(40, 10));
    ASSERT_EQ(view.GetPoint(p, &base, L"指定第二点："), CKgEnum::eOk);
    EXPECT_DOUBLE_EQ(p.y, 0.0);
    EXPECT_NEAR(p.x, 40.0, 1.25);
    QueueClick(At(10, -40));
    ASSERT_EQ(view.GetPoint(p, &base, L"指定第二点："), CKgEnum::eOk);
    EXPECT_DOUBLE_EQ(p.x, 0.0);
    EXPECT_NEAR(p.y, -40.0, 1.25);
    EXPECT_FALSE(Db().LineRubber()->Visible());
    EXPECT_EQ(CKgWnd2d::GetOrthPt(CKmPoint3d(5, 5, 0), base), CKmPoint3d(5, 0, 0)) << "a tie is horizontal";
}

TEST_F(View2d, SnappedPointWinsOverTheCursor)
{
    Db().AppendLine(CKmPoint3d(20, 20, 0), CKmPoint3d(120, 20, 0));
    view.SetOsnap(1);
    CKmPoint3d p;
    QueueClick(At(24, 17));
    ASSERT_EQ(view.GetPoint(p, nullptr, CString()), CKgEnum::eOk);
    EXPECT_EQ(p, CKmPoint3d(20, 20, 0));

    view.SetOsnap(0);
    QueueClick(At(24, 17));
    ASSERT_EQ(view.GetPoint(p, nullptr, CString()), CKgEnum::eOk);
    EXPECT_NEAR(p.x, 24.0, 1.25);
}

TEST_F(View2d, SpaceCancelsPointInputWithNine)
{
    CKmPoint3d p(1, 2, 3);
    peer->QueueInput([this] { Move(At(50, 50)); });
    QueueKey(kSpace);
    EXPECT_EQ(view.GetPoint(p, nullptr, CString()), CKgEnum::eUserCancel);
    EXPECT_EQ(p, CKmPoint3d(1, 2, 3));
    EXPECT_EQ(peer->QueuedInput(), 0u);
    EXPECT_EQ(view.Mode(), CKgEnum::ViewWait);
    // Outside an input Escape only resets the view.
    view.Pan();
    EXPECT_TRUE(view.PreTranslateKeyDown(kEscape));
    EXPECT_EQ(view.Mode(), CKgEnum::ViewWait);
}

TEST_F(View2d, WindowDestroyedDuringInputEndsItAsCancelled)
{
    CKmPoint3d p;
    peer->QueueInput([this] { view.OnDestroy(); });
    EXPECT_EQ(view.GetPoint(p, nullptr, CString()), CKgEnum::eUserCancel);
    EXPECT_EQ(view.Context(), nullptr);
    EXPECT_EQ(parent.m_notes.size(), 0u);
}

TEST_F(View2d, DrawLineChainsUntilEscape)
{
    view.SetOsnap(0);
    QueueClick(At(0, 0));
    QueueClick(At(100, 0));
    QueueClick(At(100, 80));
    QueueClick(At(0, 80));
    QueueKey(kEscape);
    CKgLine* unused = nullptr;
    EXPECT_EQ(view.KgDrawLine(unused), CKgEnum::eOk);
    EXPECT_EQ(unused, nullptr);
    ASSERT_EQ(Db().GetEntityCount(), 3);
    const auto line = [this](int i) { return static_cast<CKgLine*>(Db().ModelSpace()->EntityAt(i)); };
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(line(i)->EntityClass(), CKgEnum::kLine);
    EXPECT_EQ(line(0)->EndPoint(), line(1)->StartPoint());
    EXPECT_EQ(line(1)->EndPoint(), line(2)->StartPoint());
    EXPECT_NEAR(line(2)->EndPoint().y, 80.0, 1.25);
    EXPECT_EQ(view.LastCommandRun(), CKgWnd2d::kCmdLine);
    EXPECT_EQ(Db().GetDrag(), nullptr);
    EXPECT_TRUE(mutual.Printed(L"[视图]绘制直线，指定起点："));
}

TEST_F(View2d, CommandsWaitForIdleAndRectangleIsNotRepeated)
{
    view.Pan();
    CKgLine* line = nullptr;
    EXPECT_EQ(view.KgDrawLine(line), CKgEnum::eOk);
    EXPECT_TRUE(mutual.Printed(L"[视图]请先完成正在执行的命令或按ESC取消……"));
    EXPECT_EQ(Db().GetEntityCount(), 0);
    view.Wait();

    QueueClick(At(0, 0));
    QueueClick(At(100, 60));
    CKgPolyline* rectangle = nullptr;
    EXPECT_EQ(view.KgDrawRectangle(rectangle), CKgEnum::eOk);
    EXPECT_EQ(Db().GetEntityCount(), 1);
    EXPECT_EQ(view.LastCommandRun(), CKgWnd2d::kCmdRectangle);
    view.DoLastCommand();
    EXPECT_EQ(Db().GetEntityCount(), 1);
    EXPECT_EQ(view.Mode(), CKgEnum::ViewWait);
}

TEST_F(View2d, DistanceQueryFillsItsDistance)
{
    view.SetOsnap(0);
    view.SetMeasurementScale(2.0);
    QueueClick(At(0, 0));
    QueueClick(At(30, 40));
    double distance = 0;
    CKmPoint3d a;
    CKmPoint3d b;
    ASSERT_EQ(view.KgGetDistantce(&distance, &a, &b), CKgEnum::eOk);
    EXPECT_NEAR(distance, 2.0 * a.DistanceTo(b), 1e-9);
    EXPECT_NEAR(distance, 100.0, 2 * 2.5);
    EXPECT_EQ(view.LastCommandRun(), CKgWnd2d::kCmdDistance);

    QueueKey(kEscape);
    EXPECT_EQ(view.KgGetCoordinate(&a), CKgEnum::eUserCancel);
}

TEST_F(View2d, CancelAllCommandEndsAnInput)
{
    peer->QueueInput([this] { EXPECT_EQ(view.CancelAllCommand(), CKgEnum::eOk); });
    CKmPoint3d p;
    EXPECT_EQ(view.GetPoint(p, nullptr, CString()), CKgEnum::eUserCancel);
    EXPECT_TRUE(view.HasCommandRun() == false);
}
