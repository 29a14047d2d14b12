// Bar details of straight, bent, hoop and ring marks, the stirrup sketch, and
// a sheet of every detail saved for the DXF audit.
#include "SteelDrawingTestUtil.h"

#include "CKdCircleSteelMark.h"
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"

#include "CKmExtents3d.h"
#include "CKmRange.h"
#include "Dimension.h"
#include "RowName.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace steeltest;
using cadhost::ArcEntity;
using cadhost::LineEntity;
using cadhost::PolylineEntity;
using cadhost::TextEntity;

namespace
{
constexpr double kPi = std::numbers::pi;

// Straight horizontal bar 5 m long, d 16 grade 1, drawn 100 long with a break.
CKdLineSteelMark StraightMark()
{
    CKdLineSteelMark mark;
    mark.SetSteelCode(3, ' ');
    mark.SetSteelDiam(1, 16);
    mark.SetSteelCount1(24);
    mark.SetLineLength(5.0);
    mark.CalLineSteelLen();
    return mark;
}

class SteelDetail : public SteelDrawingTest
{
protected:
    // Entities of the detail of one kind, in drawing order.
    template <class T>
    std::vector<const T*> all(const CKdObjectIdArray& ids) const
    {
        std::vector<const T*> found;
        for (const CKdObjectId& id : ids)
            if (const T* e = dynamic_cast<const T*>(open<cadhost::Entity>(id)))
                found.push_back(e);
        return found;
    }
    std::vector<const PolylineEntity*> bars(const CKdObjectIdArray& ids) const
    {
        std::vector<const PolylineEntity*> found;
        for (const CKdObjectId& id : ids)
            if (layerOf(id) == CString(L"KW-钢筋"))
                found.push_back(open<PolylineEntity>(id));
        return found;
    }
    const TextEntity* textOf(const CKdObjectIdArray& ids, const CString& s) const
    {
        for (const TextEntity* t : all<TextEntity>(ids))
            if (t->textString() == s)
                return t;
        return nullptr;
    }
};

TEST_F(SteelDetail, StraightBarWithBreakAtScale20)
{
    const CKdLineSteelMark mark = StraightMark();
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 20, &ids), 1);
    const auto pieces = bars(ids);
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_EQ(pieces[0]->numVerts(), 2);
    EXPECT_TRUE(Near(pieces[0]->pointAt(0), 1.5, 0));
    EXPECT_TRUE(Near(pieces[0]->pointAt(1), 50, 0));
    EXPECT_TRUE(Near(pieces[1]->pointAt(0), -50, 0));
    EXPECT_TRUE(Near(pieces[1]->pointAt(1), -1.5, 0));
    EXPECT_EQ(layerOf(ids[0]), CString(L"KW-辅助")); // the zigzag comes first

    const TextEntity* length = textOf(ids, L"500.0");
    ASSERT_NE(length, nullptr);
    EXPECT_TRUE(Near(length->alignmentPoint(), -25, 0.5));
    EXPECT_EQ(length->verticalMode(), 1);
    // The leader's leg starts at the three-quarter point.
    const auto lines = all<LineEntity>(ids);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(Near(lines[0]->startPoint(), 25, 0));
    EXPECT_NE(textOf(ids, L"24&16"), nullptr);
    EXPECT_NE(textOf(ids, L"500"), nullptr); // total length in the document unit (cm)
    EXPECT_NE(textOf(ids, L"3"), nullptr);
}

TEST_F(SteelDetail, StraightBarToScaleHasNoBreak)
{
    CKdLineSteelMark mark = StraightMark();
    mark.m_dDrawLine1 = 0;
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 50, &ids), 1);
    const auto pieces = bars(ids);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(Near(pieces[0]->pointAt(0), -50, 0));
    EXPECT_TRUE(Near(pieces[0]->pointAt(1), 50, 0));
    EXPECT_EQ(count(cadhost::ObjectType::Polyline), 1);
}

TEST_F(SteelDetail, SlopedBarMovesItsBreakForTheSlopeSymbol)
{
    CKdLineSteelMark mark = StraightMark();
    mark.m_dSlope1 = 0.02;
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 20, &ids), 1);
    EXPECT_NE(textOf(ids, L"2%"), nullptr);
    // Bar from E1 (-50, -1) to E2 (50, 1): zigzag centred 3/8 along it.
    const auto pieces = bars(ids);
    ASSERT_EQ(pieces.size(), 2u);
    const double mid = (pieces[0]->pointAt(0).x + pieces[1]->pointAt(1).x) / 2;
    EXPECT_NEAR(mid, -50 + 0.375 * 100 * std::cos(std::atan(0.02)), 0.01);
    const TextEntity* length = textOf(ids, L"500.0");
    ASSERT_NE(length, nullptr);
    EXPECT_NEAR(length->alignmentPoint().x, -50 + 0.2 * 100 * std::cos(std::atan(0.02)) - 0.5 * 0.02, 0.01);
}

TEST_F(SteelDetail, VerticalBarTurnsTheShoulder)
{
    CKdLineSteelMark mark = StraightMark();
    mark.m_dSlope1 = 100000;
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 20, &ids), 1);
    EXPECT_EQ(textOf(ids, L"2%"), nullptr);
    const auto lines = all<LineEntity>(ids);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(Near(lines[0]->startPoint(), 0, -25)); // E1 above, E2 below
    EXPECT_DOUBLE_EQ(lines[1]->startPoint().x, lines[1]->endPoint().x);
}

TEST_F(SteelDetail, Hooks90BothPointUp)
{
    CKdLineSteelMark mark = StraightMark();
    mark.SetSteelDiam(1, 20);
    mark.m_iStartType = mark.m_iEndType = CKdLineSteelMark::EndHook90;
    mark.m_dDrawLine1 = 0;
    mark.SetLineLength(2.0);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 20, &ids), 1);
    const auto pieces = bars(ids);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(pieces[0]->numVerts(), 4);
    EXPECT_TRUE(Near(pieces[0]->pointAt(0), -50, 10));
    EXPECT_TRUE(Near(pieces[0]->pointAt(1), -50, 0));
    EXPECT_TRUE(Near(pieces[0]->pointAt(2), 50, 0));
    EXPECT_TRUE(Near(pieces[0]->pointAt(3), 50, 10));
}

TEST_F(SteelDetail, Hooks135And180)
{
    CKdLineSteelMark mark = StraightMark();
    mark.SetSteelDiam(1, 20); // d = 1 drawing unit at scale 20
    mark.m_iStartType = CKdLineSteelMark::EndHook180;
    mark.m_iEndType = CKdLineSteelMark::EndHook135;
    mark.m_dDrawLine1 = 0;
    mark.SetLineLength(2.0);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 20, &ids), 1);
    const auto pieces = bars(ids);
    ASSERT_EQ(pieces.size(), 1u);
    const PolylineEntity& bar = *pieces[0];
    ASSERT_EQ(bar.numVerts(), 6);
    // Start: tail 3 d back towards the bar from a half circle of 2.5 d.
    EXPECT_TRUE(Near(bar.pointAt(0), -47, 2.5));
    EXPECT_TRUE(Near(bar.pointAt(1), -50, 2.5));
    EXPECT_DOUBLE_EQ(bar.vertices()[1].bulge, 1.0);
    EXPECT_TRUE(Near(bar.pointAt(2), -50, 0));
    // End: an arc of 135 degrees of radius 2 d, then a tail of 5 d.
    EXPECT_TRUE(Near(bar.pointAt(3), 50, 0));
    EXPECT_NEAR(bar.vertices()[3].bulge, std::tan(3 * kPi / 16), 1e-12);
    EXPECT_TRUE(Near(bar.pointAt(4), 50 + std::sqrt(2.0), 2 + std::sqrt(2.0)));
    EXPECT_TRUE(Near(bar.pointAt(5), 50 + std::sqrt(2.0) - 5 / std::sqrt(2.0), 2 + std::sqrt(2.0) + 5 / std::sqrt(2.0)));
}

TEST_F(SteelDetail, BentLegAtTheStartWithItsText)
{
    CKdLineSteelMark mark = StraightMark();
    mark.m_iStartType = CKdLineSteelMark::EndBentLeg;
    mark.m_dStartLeg = 0.5;
    mark.m_dStartAngle = kPi / 2;
    mark.m_dDrawLine1 = 0;
    mark.SetLineLength(2.0);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 20, &ids), 1);
    const auto pieces = bars(ids);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(Near(pieces[0]->pointAt(0), -50, 25));
    const TextEntity* leg = textOf(ids, L"50.0");
    ASSERT_NE(leg, nullptr);
    EXPECT_TRUE(Near(leg->alignmentPoint(), -50.5, 12.5));
    EXPECT_NEAR(leg->rotation(), kPi / 2, 1e-12);
}

TEST_F(SteelDetail, BentBarBreaksBothLegs)
{
    CKdLineSteelMark mark = StraightMark();
    mark.m_bSecondLine = true;
    mark.m_dSlope1 = 0;
    mark.m_dSlope2 = 100000; // second leg straight down
    mark.m_iEndType = CKdLineSteelMark::EndHook180;
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 20, &ids), 1);
    const auto pieces = bars(ids);
    ASSERT_EQ(pieces.size(), 3u);
    // Piece A: main leg end to the first zigzag; piece B from the zigzag
    // through the corner; the rest ends in the hook at the end end.
    EXPECT_TRUE(Near(pieces[0]->pointAt(0), -100, 0));
    EXPECT_TRUE(Near(pieces[1]->pointAt(pieces[1]->numVerts() - 2), 0, 0));
    EXPECT_DOUBLE_EQ(pieces[2]->vertices()[1].bulge, 1.0);
    EXPECT_TRUE(Near(pieces[2]->pointAt(1), 0, -150));
    EXPECT_NE(textOf(ids, L"500.0"), nullptr);
    EXPECT_NE(textOf(ids, L"200.0~300.0"), nullptr);
}

TEST_F(SteelDetail, RefusesNullMarkAndScaleZero)
{
    const CKdLineSteelMark line = StraightMark();
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawSteel(static_cast<const CKdLineSteelMark*>(nullptr), CKmPoint3d(), 20, &ids), 0);
    EXPECT_EQ(m_doc.DrawSteel(&line, CKmPoint3d(), 0, &ids), 0);
    CKdHoopSteelMark hoop;
    EXPECT_EQ(m_doc.DrawSteel(&hoop, CKmPoint3d(), 0, &ids), 0);
    CKdCircleSteelMark ring;
    EXPECT_EQ(m_doc.DrawSteel(&ring, CKmPoint3d(), 0, &ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Polyline), 0);
}

TEST_F(SteelDetail, DetailIsOneGroupWhenGroupingIsOn)
{
    const CKdLineSteelMark mark = StraightMark();
    m_doc.m_iMakeGroup = 0;
    m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 20, nullptr);
    EXPECT_EQ(db().groupIds().size(), 0u);
    m_doc.m_iMakeGroup = 1;
    m_doc.DrawSteel(&mark, CKmPoint3d(0, 50, 0), 20, nullptr);
    EXPECT_EQ(db().groupIds().size(), 1u);
}

// A deck bar's detail: its break marks stand clear of every text and of the
// label circle, whether the bar is flat, falls one way or is crowned.
struct BreakCase
{
    const char* name;
    std::function<void(CKdLineSteelMark&)> shape;
    int breaks; // break marks drawn
};

class BreakMarkRoom : public SteelDetail, public testing::WithParamInterface<BreakCase>
{
};

// Whether the segment a-b meets the box (sampled finely).
bool Crosses(const cadhost::Point3& a, const cadhost::Point3& b, const CKmExtents3d& box)
{
    for (int i = 0; i <= 200; ++i)
    {
        const double x = a.x + (b.x - a.x) * i / 200, y = a.y + (b.y - a.y) * i / 200;
        if (x > box.MinPoint().x && x < box.MaxPoint().x && y > box.MinPoint().y && y < box.MaxPoint().y)
            return true;
    }
    return false;
}

double DistanceToSegment(const cadhost::Point3& p, const cadhost::Point3& a, const cadhost::Point3& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

TEST_P(BreakMarkRoom, BreakMarksCrossNoTextAndNoLabelCircle)
{
    CKdLineSteelMark mark = StraightMark();
    mark.SetSteelCode(8, ' ');
    mark.m_iShowSlope = 1;
    mark.m_iLeaderRight = 0;
    mark.m_iLeaderUp = 0;
    GetParam().shape(mark);
    mark.CalLineSteelLen();
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 50, &ids), 1);

    std::vector<const PolylineEntity*> zigzags;
    for (const CKdObjectId& id : ids)
        if (layerOf(id) == CString(L"KW-辅助"))
            zigzags.push_back(open<PolylineEntity>(id));
    ASSERT_EQ(static_cast<int>(zigzags.size()), GetParam().breaks);
    const auto circles = all<cadhost::CircleEntity>(ids);
    ASSERT_EQ(circles.size(), 1u);
    for (const PolylineEntity* z : zigzags)
        for (int i = 0; i + 1 < z->numVerts(); ++i)
        {
            const cadhost::Point3 a = z->pointAt(i), b = z->pointAt(i + 1);
            EXPECT_GT(DistanceToSegment(circles[0]->center(), a, b), circles[0]->radius()) << "label circle";
            for (const CKdObjectId& id : ids)
                if (const auto* t = dynamic_cast<const TextEntity*>(open<cadhost::Entity>(id)))
                {
                    CKmExtents3d box;
                    ASSERT_TRUE(CKdDraw::GetEntityGeomExtents(id, box));
                    EXPECT_FALSE(Crosses(a, b, box)) << t->textString().ToUtf8();
                }
        }
}

INSTANTIATE_TEST_SUITE_P(SteelDetail, BreakMarkRoom,
                         testing::Values(
                             // Short enough that the label, hung back towards the start, reaches the middle.
                             BreakCase{"FlatWithItsLabelBack", [](CKdLineSteelMark& m) { m.m_dDrawLine1 = 40; }, 1},
                             // Falling to the right: the slope line runs uphill from the middle
                             // towards the break at three eighths.
                             BreakCase{"OneSlopeFallingRight",
                                       [](CKdLineSteelMark& m)
                                       {
                                           m.m_dSlope1 = -0.02;
                                           m.m_dDrawLine1 = 50;
                                       },
                                       1},
                             // Two halves meeting at the crown, each drawn 47.5 long, legs bent up
                             // at both ends; the right half falls away from the crown.
                             BreakCase{"Crowned",
                                       [](CKdLineSteelMark& m)
                                       {
                                           m.m_bSecondLine = true;
                                           m.SetLineLength(5.834, 5.834);
                                           m.m_dLine2From = m.m_dLine2To = 5.834;
                                           m.m_dDrawLine1 = m.m_dDrawLine2 = 47.5;
                                           m.m_dSlope1 = 0.02;
                                           m.m_dSlope2 = -0.015;
                                           m.m_iStartType = m.m_iEndType = CKdLineSteelMark::EndBentLeg;
                                           m.m_dStartLeg = m.m_dEndLeg = 0.107;
                                           m.m_dStartAngle = m.m_dEndAngle = kPi / 2;
                                       },
                                       2}),
                         RowName());

// d 12 rectangle 0.5 x 0.3 at scale 10: A (-15, 0), B (15, 0), C (-40, -43.30),
// D (-10, -43.30); hooks at B, whose corner is 60 degrees.
CKdHoopSteelMark RectangleHoop()
{
    CKdHoopSteelMark mark;
    mark.SetSteelCode(7, 'a');
    mark.SetSteelDiam(1, 12);
    mark.SetSteelCount1(40);
    mark.InitRectEqualHoopSteel(0.5, 0.3);
    mark.CalHoopSteelLen();
    return mark;
}

TEST_F(SteelDetail, HoopOutlineWrapsTheHookCorner)
{
    const CKdHoopSteelMark mark = RectangleHoop();
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 10, &ids), 1);
    const auto pieces = bars(ids);
    ASSERT_EQ(pieces.size(), 1u);
    const PolylineEntity& hoop = *pieces[0];
    ASSERT_EQ(hoop.numVerts(), 9);
    EXPECT_TRUE(Near(hoop.pointAt(3), -15, 0));
    EXPECT_TRUE(Near(hoop.pointAt(4), -40, -43.30127, 1e-5));
    EXPECT_TRUE(Near(hoop.pointAt(5), -10, -43.30127, 1e-5));
    // Arcs of 150 degrees of radius 2.4 around the fillet centre.
    const double bulge = std::tan(150.0 / 180 * kPi / 4);
    EXPECT_NEAR(hoop.vertices()[1].bulge, bulge, 1e-12);
    EXPECT_NEAR(hoop.vertices()[6].bulge, bulge, 1e-12);
    const double chord = std::hypot(hoop.pointAt(2).x - hoop.pointAt(1).x, hoop.pointAt(2).y - hoop.pointAt(1).y);
    EXPECT_NEAR(chord, 2 * 2.4 * std::sin(150.0 / 180 * kPi / 2), 1e-9);
    // Tails of 6.0 parallel to the bisector (210 degrees).
    const double tx = hoop.pointAt(0).x - hoop.pointAt(1).x, ty = hoop.pointAt(0).y - hoop.pointAt(1).y;
    EXPECT_NEAR(std::hypot(tx, ty), 6.0, 1e-9);
    EXPECT_NEAR(std::atan2(ty, tx), -150.0 / 180 * kPi, 1e-9);

    const TextEntity* side1 = textOf(ids, L"30.0");
    ASSERT_NE(side1, nullptr);
    EXPECT_TRUE(Near(side1->alignmentPoint(), -7.5, 0.5));
    const auto lines = all<LineEntity>(ids);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(Near(lines[0]->startPoint(), 7.5, 0));
    EXPECT_NE(textOf(ids, L"191"), nullptr);
    EXPECT_NE(textOf(ids, L"7a"), nullptr);
}

// A stirrup 2.5 m tall and 0.06 m wide at scale 100: legs 25 long and 0.6
// apart, closer than a text height. The legs' length is written once, left
// of the left leg; the top and bottom texts clear its ends, the leader's
// texts clear the hoop.
TEST_F(SteelDetail, NarrowHoopWritesItsLegsOnceOutsideAndClearOfTheOtherTexts)
{
    CKdHoopSteelMark mark;
    mark.SetSteelCode(5, ' ');
    mark.SetSteelDiam(1, 12);
    mark.SetSteelCount1(20);
    mark.InitParallelogramHoopSteel(2.5, 2.5, 0.06, 0.06, kPi / 2);
    mark.CalHoopSteelLen();
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 100, &ids), 1);
    std::vector<CKmExtents3d> boxes;
    std::vector<CString> names;
    int legTexts = 0;
    for (const CKdObjectId& id : ids)
    {
        const auto* t = dynamic_cast<const TextEntity*>(open<cadhost::Entity>(id));
        if (t == nullptr)
            continue;
        CKmExtents3d box;
        ASSERT_TRUE(CKdDraw::GetEntityGeomExtents(id, box));
        if (t->textString() == CString(L"250.0"))
        {
            ++legTexts;
            EXPECT_LT(box.MaxPoint().x, -0.3); // left of the left leg
        }
        boxes.push_back(box);
        names.push_back(t->textString());
    }
    EXPECT_EQ(legTexts, 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), CString(L"6.0")), 2);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
        {
            const CKmExtents3d& a = boxes[i];
            const CKmExtents3d& b = boxes[j];
            const bool apart = a.MaxPoint().x <= b.MinPoint().x || b.MaxPoint().x <= a.MinPoint().x
                               || a.MaxPoint().y <= b.MinPoint().y || b.MaxPoint().y <= a.MinPoint().y;
            // The leader's upper and lower texts share its line; no other pair meets.
            if (names[i] != CString(L"6.0") && names[j] != CString(L"6.0") && names[i] != CString(L"250.0")
                && names[j] != CString(L"250.0"))
                continue;
            EXPECT_TRUE(apart) << names[i].ToUtf8() << " / " << names[j].ToUtf8();
        }
}

// A stirrup 2.8 m tall and 0.5 m wide at scale 100 whose top and bottom
// vary ("52.6~112.6", far wider than the 5 between the legs). The text of
// the side carrying the leader ends short of the leader's foot, clear of the
// label; without the slide it ran into the label's length text.
TEST_F(SteelDetail, WideTextOnTheLeaderSideEndsShortOfTheLeader)
{
    for (int leaderSide : {1, 0})
    {
        SCOPED_TRACE(leaderSide);
        CKdHoopSteelMark mark;
        mark.SetSteelCode(12, ' ');
        mark.SetSteelDiam(1, 16);
        mark.SetSteelCount1(16);
        mark.InitParallelogramHoopSteel(2.8, 2.8, 0.5, 0.5, kPi / 2);
        mark.CalHoopSteelLen();
        mark.m_strSide[0] = mark.m_strSide[1] = L"52.6~112.6";
        mark.m_strLength = L"平均741";
        mark.m_iLeaderSide = leaderSide;
        mark.m_iLeaderUp = leaderSide; // the label leaves the hoop on the text's side
        CKdObjectIdArray ids;
        ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 100, &ids), 1);
        const auto lines = all<LineEntity>(ids);
        ASSERT_FALSE(lines.empty());
        const double foot = lines[0]->startPoint().x;
        std::vector<CKmExtents3d> ranges, label;
        for (const CKdObjectId& id : ids)
        {
            const auto* t = dynamic_cast<const TextEntity*>(open<cadhost::Entity>(id));
            CKmExtents3d box;
            if (t == nullptr || !CKdDraw::GetEntityGeomExtents(id, box))
                continue;
            if (t->textString() == CString(L"52.6~112.6"))
                ranges.push_back(box);
            else if (t->textString() == CString(L"平均741") || t->textString() == CString(L"16&16"))
                label.push_back(box);
        }
        ASSERT_EQ(ranges.size(), 2u);
        ASSERT_EQ(label.size(), 2u);
        // Top first, then bottom: the one on the leader's side.
        const CKmExtents3d& own = leaderSide == 1 ? ranges[0] : ranges[1];
        EXPECT_LE(own.MaxPoint().x, foot);
        for (const CKmExtents3d& e : label)
            EXPECT_TRUE(own.MaxPoint().x <= e.MinPoint().x || own.MaxPoint().y <= e.MinPoint().y
                        || e.MaxPoint().y <= own.MinPoint().y);
    }
}

TEST_F(SteelDetail, HoopHooksAtCornerZeroAndLeaderOnSideTwo)
{
    CKdHoopSteelMark mark = RectangleHoop();
    mark.m_iHookCorner = 0;
    mark.m_iLeaderSide = 2;
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 10, &ids), 1);
    const PolylineEntity& hoop = *bars(ids)[0];
    EXPECT_TRUE(Near(hoop.pointAt(3), -40, -43.30127, 1e-5)); // A, C, D, B: V1 is C
    const auto lines = all<LineEntity>(ids);
    EXPECT_TRUE(Near(lines[0]->startPoint(), -15 - 0.75 * 25, -0.75 * 43.30127, 1e-5));
    const TextEntity* side1 = textOf(ids, L"30.0");
    ASSERT_NE(side1, nullptr);
    EXPECT_TRUE(Near(side1->alignmentPoint(), 0, 0.5)); // middle of side 1
}

TEST_F(SteelDetail, HoopRefusesCornersAndSidesOutsideTheFour)
{
    for (int bad : {-1, 4})
    {
        SCOPED_TRACE(bad);
        CKdHoopSteelMark corner = RectangleHoop();
        corner.m_iHookCorner = bad;
        CKdHoopSteelMark side = RectangleHoop();
        side.m_iLeaderSide = bad;
        CKdObjectIdArray ids;
        EXPECT_EQ(m_doc.DrawSteel(&corner, CKmPoint3d(), 10, &ids), 0);
        EXPECT_EQ(m_doc.DrawSteel(&side, CKmPoint3d(), 10, &ids), 0);
        EXPECT_EQ(ids.GetSize(), 0);
    }
    CKdHoopSteelMark flat = RectangleHoop();
    flat.m_dSide[1][0] = flat.m_dSide[1][1] = 0; // B coincides with A
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawSteel(&flat, CKmPoint3d(), 10, &ids), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Polyline), 0);
}

TEST_F(SteelDetail, RingWithItsLap)
{
    CKdCircleSteelMark mark;
    mark.SetSteelCode(9, ' ');
    mark.SetSteelDiam(1, 12);
    mark.m_dDiamFrom = mark.m_dDiamTo = 1.0;
    mark.CalCircleSteelLen();
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteel(&mark, CKmPoint3d(0, 0, 0), 50, &ids), 1);
    const auto arcs = all<ArcEntity>(ids);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_DOUBLE_EQ(arcs[0]->radius(), 10);
    EXPECT_NEAR(arcs[1]->radius(), 10.3, 1e-12);
    EXPECT_TRUE(Near(arcs[1]->center(), 0.3 * std::cos(3 * kPi / 4), 0.3 * std::sin(3 * kPi / 4)));
    // The second half turn starts where the first ends... overlapping it.
    EXPECT_TRUE(Near(arcs[1]->endPoint(), arcs[0]->startPoint().x, arcs[0]->startPoint().y));
    EXPECT_EQ(count(cadhost::ObjectType::Dimension), 2);
    EXPECT_NE(textOf(ids, L"326"), nullptr); // total length in centimetres
    // The diameter it prints is the one it spans: the first half turn's,
    // not that plus the lap's wider turn.
    int diameters = 0;
    for (const cadhost::Dimension* d : all<cadhost::Dimension>(ids))
        if (d->kind() == cadhost::DimensionKind::Aligned) {
            ++diameters;
            EXPECT_NEAR(std::hypot(d->xLine2.x - d->xLine1.x, d->xLine2.y - d->xLine1.y), 20.0, 1e-9);
        }
    EXPECT_EQ(diameters, 1);
}

TEST_F(SteelDetail, HoopSketchStacksStirrupsByFirstFit)
{
    CKmPointArray bars;
    for (double x : {0.0, 10.0, 20.0, 30.0})
        bars.Add(CKmPoint3d(x, 0, 0));
    CArray<CKmRange, CKmRange> ranges;
    ranges.Add(CKmRange(0, 1));
    ranges.Add(CKmRange(3, 1));
    ranges.Add(CKmRange(2, 3));
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawHoopSketch(bars, ranges, false, CKmPoint3d(0, -10, 0), &ids), 1);
    ASSERT_EQ(ids.GetSize(), 9);
    // Sorted (0,1), (1,3), (2,3): levels 0, 1, 0.
    const auto top = [&](int i) { return entity<LineEntity>(ids, 3 * i + 2); };
    EXPECT_TRUE(Near(top(0)->startPoint(), -0.3, -8.5));
    EXPECT_TRUE(Near(top(0)->endPoint(), 10.3, -8.5));
    EXPECT_TRUE(Near(top(1)->startPoint(), 9.7, -6.5));
    EXPECT_TRUE(Near(top(1)->endPoint(), 30.3, -6.5));
    EXPECT_TRUE(Near(top(2)->startPoint(), 19.7, -8.5));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 0)->startPoint(), -0.3, -10));
}

TEST_F(SteelDetail, HoopSketchRefusesRangesOutsideTheBars)
{
    CKmPointArray bars;
    for (double x : {0.0, 10.0, 20.0, 30.0})
        bars.Add(CKmPoint3d(x, 0, 0));
    CArray<CKmRange, CKmRange> ranges;
    ranges.Add(CKmRange(0, 1));
    ranges.Add(CKmRange(3, 5));
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawHoopSketch(bars, ranges, false, CKmPoint3d(), &ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
    CKmPointArray one;
    one.Add(CKmPoint3d());
    EXPECT_EQ(m_doc.DrawHoopSketch(one, CArray<CKmRange, CKmRange>(), false, CKmPoint3d(), &ids), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Line), 0);
}

// Every bar detail on one sheet, saved for the audit and for viewing.
TEST_F(SteelDetail, SheetOfEveryBarDetail)
{
    const double pitch = 90;
    int slot = 0;
    const auto next = [&] {
        const CKmPoint3d at((slot % 3) * 160.0, -(slot / 3) * pitch, 0);
        ++slot;
        return at;
    };
    CKdLineSteelMark straight = StraightMark();
    EXPECT_EQ(m_doc.DrawSteel(&straight, next(), 20), 1);

    CKdLineSteelMark hooked = StraightMark();
    hooked.SetSteelCode(4, ' ');
    hooked.SetSteelDiam(1, 20);
    hooked.m_iStartType = CKdLineSteelMark::EndHook180;
    hooked.m_iEndType = CKdLineSteelMark::EndHook135;
    hooked.m_dSlope1 = 0.02;
    hooked.CalLineSteelLen();
    EXPECT_EQ(m_doc.DrawSteel(&hooked, next(), 20), 1);

    CKdLineSteelMark legs = StraightMark();
    legs.SetSteelCode(5, 'b');
    legs.SetSteelDiam(2, 16);
    legs.SetLineLength(2.0, 2.4);
    legs.m_dDrawLine1 = 0;
    legs.m_iStartType = CKdLineSteelMark::EndBentLeg;
    legs.m_dStartLeg = 0.5;
    legs.m_dStartAngle = kPi / 2;
    legs.m_iEndType = CKdLineSteelMark::EndBentLeg;
    legs.m_dEndLeg = 0.4;
    legs.m_dEndAngle = kPi / 2;
    legs.m_iLeaderUp = 0; // below the bar, clear of the end leg
    legs.CalLineSteelLen();
    EXPECT_EQ(m_doc.DrawSteel(&legs, next() + CKmVector3d(0, -20, 0), 40), 1);

    CKdLineSteelMark bent = StraightMark();
    bent.SetSteelCode(6, ' ');
    bent.m_bSecondLine = true;
    bent.m_dSlope1 = 0.1;
    bent.m_iStartType = CKdLineSteelMark::EndHook90;
    bent.CalLineSteelLen();
    EXPECT_EQ(m_doc.DrawSteel(&bent, next() + CKmVector3d(-40, 0, 0), 20), 1);

    CKdLineSteelMark vertical = StraightMark();
    vertical.SetSteelCode(8, ' ');
    vertical.m_dSlope1 = 100000;
    vertical.m_dDrawLine1 = 70;
    vertical.m_iLeaderUp = 0; // the code circle clear of the break mark
    EXPECT_EQ(m_doc.DrawSteel(&vertical, next() + CKmVector3d(60, 0, 0), 20), 1);

    const CKdHoopSteelMark hoop = RectangleHoop();
    EXPECT_EQ(m_doc.DrawSteel(&hoop, next() + CKmVector3d(0, 20, 0), 10), 1);

    CKdCircleSteelMark ring;
    ring.SetSteelCode(9, ' ');
    ring.SetSteelDiam(1, 12);
    ring.SetSteelCount1(6);
    ring.m_dDiamFrom = 1.0;
    ring.m_dDiamTo = 1.2;
    ring.CalCircleSteelLen();
    EXPECT_EQ(m_doc.DrawSteel(&ring, next(), 50), 1);

    const CKmPoint3d codes = next();
    CKmPointArray row;
    for (int i = 0; i < 5; ++i)
        row.Add(codes + CKmVector3d(i * 8.0, 0, 0));
    for (const CKmPoint3d& p : row)
        m_doc.DrawPointBar(p, 1);
    m_doc.DrawMirrorSteelCode(row, 8, 6, L"10");
    m_doc.DrawParallelSteelCode(row, -6, kPi / 3, -10, L"11");
    CArray<CKmRange, CKmRange> stirrups;
    stirrups.Add(CKmRange(0, 2));
    stirrups.Add(CKmRange(2, 4));
    stirrups.Add(CKmRange(1, 3));
    m_doc.DrawHoopSketch(row, stirrups, true, codes + CKmVector3d(0, -18, 0));

    const std::filesystem::path path = drawtest::outputFolder() / "cadlink_bar_details.dxf";
    ASSERT_EQ(db().saveAs(path), cadhost::DbStatus::Ok);
}
} // namespace
