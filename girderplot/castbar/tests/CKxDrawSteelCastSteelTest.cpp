// The cast segment's bar data: numbering of its own slots, counts and raw
// lengths from the points the views store (set here directly), cut lengths
// and texts, the schedule and quantity rows and the concrete volume, on the
// default project at 1:50.
#include "CKxDrawSteelCast.h"
#include "RowName.h"

#include "CKxBoxSectionMarkSet.h"
#include "CKxTrapezoidSteelMark.h"
#include "SegmentBarSection.h"
#include "CastBarTestUtil.h"
#include "DrawingCheckExpect.h"

#include "CKxProject.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#include "CKdSteelTable.h"

#include "CKrBoxSection.h"
#include "CKrSteelTable.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace plottest {
namespace {

constexpr double kTol = 1e-9;
using Set = CKxBoxSectionMarkSet;
using Cast = CKxDrawSteelCast;

class CastSteelTest : public CastBarTest
{
protected:
    // Points a drawn B-B of the default project would hold (drawing units
    // at 1:50): girder end at x 0, joint at 96.8, rabbet 14 wide.
    void SetInnerFacade()
    {
        CKmPointArray& b = m_cast->m_InnerFacadePoints;
        const double xs[12] = {0.0, 14.0, 14.0, 96.8, 96.8, 66.0, 36.0, 36.0, 66.0, 96.8, 96.8, 0.0};
        for (double x : xs)
            b.Add(CKmPoint3d(x, 0.0, 0.0));
    }

    CKdSteelMark& Mark(int slot) const { return *m_cast->m_SteelMark.Mark(slot); }
    CKdLineSteelMark& Line(int slot) const { return dynamic_cast<CKdLineSteelMark&>(Mark(slot)); }
};

TEST_F(CastSteelTest, LongitudinalBarLengthsFollowTheSegmentAndTheLap)
{
    ASSERT_TRUE(PrepareCast());
    SetInnerFacade();
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    // B = (5.0 - 0.16 - 0.06 + 0.6) x 20.
    EXPECT_NEAR(Mark(Set::SlotTopTop).m_dLength, 112.0, kTol);
    for (int slot = Set::SlotBottomBottom; slot <= Set::SlotSideInner; ++slot)
        EXPECT_NEAR(Mark(slot).m_dLength, 107.6, kTol) << slot;
    EXPECT_NEAR(Mark(Set::SlotSideOuter).m_dParam[0], 119.6, kTol);
    EXPECT_NEAR(Mark(Set::SlotSideOuterA).m_dParam[0], 119.6, kTol);
    // Bars 2 and 3 from B-B: rabbet step and girder end to the joint.
    EXPECT_NEAR(Mark(Set::SlotTopBottom).m_dLength, 96.8 - 14.0 - 1.2 + 12.0, kTol);
    EXPECT_NEAR(Mark(Set::SlotBottomTop).m_dLength, 96.8 - 1.2 + 12.0, kTol);
}

TEST_F(CastSteelTest, WithoutTheViewsNothingIsReadPastAListsEnd)
{
    ASSERT_TRUE(PrepareCast());
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    ASSERT_TRUE(m_cast->SetAllSteelPara());
    ASSERT_TRUE(m_cast->DrawAllSteel(CKmPoint3d(215.0, 0.0, 0.0), 1.0));
    EXPECT_EQ(Mark(Set::SlotTransBottomBottom).m_iCount1, 0);
    EXPECT_EQ(Mark(Cast::SlotThickenLong).m_iCount1, 0);
    for (int slot = 0; slot < 55; ++slot)
        EXPECT_TRUE(std::isfinite(Mark(slot).m_dLength)) << slot;
}

TEST_F(CastSteelTest, CountsComeFromTheStationsTheViewsLaidOut)
{
    ASSERT_TRUE(PrepareCast());
    Cast& c = *m_cast;
    c.m_TopBarGroupCounts[0] = 30;
    c.m_TopBarGroupCounts[1] = 15;
    c.m_TopBarGroupCounts[2] = 17;
    c.m_TopBarGroupCounts[3] = 7;
    for (int i = 0; i < 40; ++i)
        c.m_BotBarPoints.Add(CKmPoint3d(i, 0.0, 0.0));
    c.m_StirrupCount = 47;
    c.m_PlanStirrupCount = 15;
    c.m_AuxiliaryCount = 16;
    c.m_InnerTopBarCount = 12;
    c.m_FlangeBarCount = 9;
    const int perSection = Mark(Set::SlotAuxiliary).m_iCount1;
    ASSERT_TRUE(c.SetSteelLenCount());
    EXPECT_EQ(Mark(Set::SlotTransTopTop).m_iCount1, 30);
    EXPECT_EQ(Mark(Set::SlotTransTopBottom).m_iCount1, 46);
    EXPECT_EQ(Mark(Set::SlotTransBottomTop).m_iCount1, 40) << "closed: as bar 11";
    EXPECT_EQ(Mark(Set::SlotTransBottomBottom).m_iCount1, 40);
    EXPECT_EQ(Mark(Cast::SlotTransTopTopA).m_iCount1, 15);
    EXPECT_EQ(Mark(Cast::SlotTransTopTopB).m_iCount1, 17);
    EXPECT_EQ(Mark(Cast::SlotTransTopTopC).m_iCount1, 7);
    EXPECT_EQ(Mark(Set::SlotArmChop).m_iCount1, 94);
    EXPECT_EQ(Mark(Set::SlotTopChop).m_iCount1, 94);
    EXPECT_EQ(Mark(Set::SlotAuxiliary).m_iCount1, perSection * 16);
    EXPECT_EQ(Mark(Set::SlotStirrupLeft).m_iCount1, 32);
    EXPECT_EQ(Mark(Set::SlotStirrupRight).m_iCount1, 32);
    EXPECT_EQ(Mark(Cast::SlotTransitStirrupLeft).m_iCount1, 15);
    EXPECT_EQ(Mark(Cast::SlotTransitStirrupRight).m_iCount1, 15);
    EXPECT_EQ(Mark(Cast::SlotTransitStraight).m_iCount1, 30) << "one cell, two webs";
    EXPECT_EQ(Mark(Cast::SlotHaunchDots).m_iCount1, 12);
    EXPECT_EQ(Mark(Cast::SlotHaunchBar).m_iCount1,
              Mark(Set::SlotTopBottom).m_iCount1 + Mark(Set::SlotBottomTop).m_iCount1);
    EXPECT_EQ(Mark(Cast::SlotThickenLong).m_iCount1, 18);
    // 3440 mm at 100 mm leaves 40 mm: 33 spacings and two end spaces, both flanges.
    EXPECT_EQ(Mark(Cast::SlotThickenTrans).m_iCount1, 70);
    EXPECT_EQ(Mark(Cast::SlotThickenTransA).m_iCount1, 70);
    // Check hole of one cell.
    EXPECT_EQ(Mark(Cast::SlotHoleRing).m_iCount1, 44);
    EXPECT_EQ(Mark(Cast::SlotHoleVertical).m_iCount1, 72);
    EXPECT_EQ(Mark(Cast::SlotHoleRadial).m_iCount1, 198);
}

TEST_F(CastSteelTest, OpenBottomBarTenCountsAsBarNine)
{
    ASSERT_TRUE(PrepareCast([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }));
    m_cast->m_TopBarGroupCounts[0] = 30;
    m_cast->m_TopBarGroupCounts[1] = 15;
    m_cast->m_BotBarPoints.Add(CKmPoint3d());
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    EXPECT_EQ(Mark(Set::SlotTransBottomTop).m_iCount1, 46);
    EXPECT_EQ(Mark(Set::SlotTransBottomBottom).m_iCount1, 1);
}

TEST_F(CastSteelTest, CheckHoleCountsGrowWithTheCells)
{
    const auto edit = [](CKxProject& p) {
        SetCells(p, 3);
        p.m_Steel.m_SteelGeneral.m_CheckHole.m_iVertBarCount = 70;
    };
    EXPECT_EQ(DataCheckErrors(edit), std::vector<CString>());
    ASSERT_TRUE(PrepareCast(edit));
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    EXPECT_EQ(Mark(Cast::SlotHoleRing).m_iCount1, 44 * 3);
    EXPECT_EQ(Mark(Cast::SlotHoleVertical).m_iCount1, 70 * 3);
    EXPECT_EQ(Mark(Cast::SlotHoleRadial).m_iCount1, 11 * 3 * 17) << "70 bars on 4 rings: 17 a layer";
}

TEST_F(CastSteelTest, ThickeningBarsRunAlongTheFlangePointsWithTheirAnchorage)
{
    ASSERT_TRUE(PrepareCast());
    Cast& c = *m_cast;
    // Side view: P3 (0, 0), P4 (40, -9), P5 (60, -24); elevation F4..F6.
    const double side[6][2] = {{0, 10}, {-5, 10}, {-5, 0}, {0, 0}, {40, -9}, {60, -24}};
    for (const auto& p : side)
        c.m_FlangeSidePoints.Add(CKmPoint3d(p[0], p[1], 0.0));
    const double facade[7][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -8.4}, {30, -8.4}, {70, 0}};
    for (const auto& p : facade)
        c.m_FlangeFacadePoints.Add(CKmPoint3d(p[0], p[1], 0.0));
    // Each bar's own diameter, so that a mix-up of slots shows.
    Mark(Cast::SlotThickenTrans).m_iDiameter = 16;
    Mark(Cast::SlotThickenTransA).m_iDiameter = 12;
    Mark(Cast::SlotThickenLong).m_iDiameter = 20;
    ASSERT_TRUE(c.SetSteelLenCount());
    // Anchorage 20 diameters at 1:50: half (10 d) on the first piece, all
    // (20 d) on the second, a quarter (5 d) on c+8.
    const double h1 = 40.0 - 0.4 + 10.0 * 16.0 / 50.0;
    EXPECT_NEAR(Mark(Cast::SlotThickenTrans).m_dLength, std::hypot(h1, h1 * 9.0 / 40.0), kTol);
    const double h2 = 20.0 + 20.0 * 12.0 / 50.0;
    EXPECT_NEAR(Mark(Cast::SlotThickenTransA).m_dLength, std::hypot(h2, h2 * 15.0 / 20.0), kTol);
    const double h3 = 40.0 + 5.0 * 20.0 / 50.0;
    EXPECT_NEAR(Mark(Cast::SlotThickenLong).m_dLength, 30.0 - 1.2 + std::hypot(h3, h3 * 8.4 / 40.0), kTol);
}

// Both legs of the thickening's longitudinal bar are bar lines: the sloped
// leg follows the transition (8.4 over 40) on the rebar layer.
TEST_F(CastSteelTest, ThickeningBarShapeDrawsBothLegsAsBars)
{
    ASSERT_TRUE(PrepareCast());
    Cast& c = *m_cast;
    // The check hole's views where the sheet draws them: the sketches under
    // them take their rows' spacing from the hole's elevation.
    const CKmPoint3d P3 = c.MainViewPoint(c.PageOrigin(CKmPoint3d(), 2));
    c.DrawSectPlan(P3);
    const CKmPoint3d Q(P3.x - c.m_dFrameWidth / 5.0, c.m_PlanKeyPoints[2].y - c.m_dFrameHeight / 8.0, 0.0);
    c.DrawCheckHoleFacade(Q);
    c.DrawCheckHolePlan(Q + CKmVector3d(c.m_dFrameWidth / 9.0, 0.0, 0.0));
    const double facade[7][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -8.4}, {30, -8.4}, {70, 0}};
    for (const auto& p : facade)
        c.m_FlangeFacadePoints.Add(CKmPoint3d(p[0], p[1], 0.0));
    ASSERT_TRUE(c.SetSteelLenCount());
    ASSERT_TRUE(c.SetAllSteelPara());
    ASSERT_TRUE(c.DrawAllSteel(CKmPoint3d(215.0, 0.0, 0.0), 1.0));
    auto sloped = [](const wchar_t* layer) {
        int n = 0;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, layer)) {
            const auto* l = static_cast<const cadhost::LineEntity*>(o);
            const double dx = l->endPoint().x - l->startPoint().x;
            const double dy = l->endPoint().y - l->startPoint().y;
            n += std::fabs(dx) > 1.0 && std::fabs(dy / dx - 8.4 / 40.0) < 1e-9 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(sloped(L"KW-预筋"), 1);
}

TEST_F(CastSteelTest, TransitionStirrupsUseTheSlopeAsARatio)
{
    ASSERT_TRUE(PrepareCast([](CKxProject& p) { p.m_General.m_TransSlope.m_dLeftSlope = 0.04; }));
    Cast& c = *m_cast;
    c.m_StirrupCount = 10;
    c.m_PlanStirrupCount = 4;
    c.m_PlanKeyPoints[2] = CKmPoint3d(100.0, 0.0, 0.0);
    // Inner face of the edge web 40 from its outer face, level.
    c.m_PlanWebUpperFaces[0] = CKmPoint3d(0.0, 40.0, 0.0);
    c.m_PlanWebUpperFaces[1] = CKmPoint3d(200.0, 40.0, 0.0);
    ASSERT_TRUE(c.SetSteelLenCount());
    const double D13 = c.m_SteelSection.m_dSteelOutDiam[12];
    const double W = 40.0 - 2.0 * 0.6 - D13;
    const double* v = Mark(Cast::SlotTransitStirrupLeft).m_dParam;
    const double H = Mark(Set::SlotStirrupLeft).m_dParam[0];
    EXPECT_NEAR(v[6], W, 1e-9);
    EXPECT_NEAR(v[7], W, 1e-9);
    EXPECT_NEAR(v[8], H + W * 0.04 * 0.05, 1e-9);
    EXPECT_NEAR(v[10], std::hypot(W, W * 0.04), 1e-9);
}

// Codes of the cast's own bars and their use by bottom-slab kind.
struct NumberRow
{
    const char* name;
    int bottomClosed;
    int lastNumber;
    int stirrup;
};

class CastNumberTest : public CastSteelTest, public ::testing::WithParamInterface<NumberRow>
{
};

TEST_P(CastNumberTest, NumbersRunToTheLastBarWithoutGaps)
{
    const NumberRow row = GetParam();
    ASSERT_TRUE(PrepareCast([&](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = row.bottomClosed; }));
    const int c = row.stirrup;
    EXPECT_EQ(Mark(Cast::SlotThickenTrans).GetSteelCode(), CString(std::to_wstring(c + 7).c_str()));
    EXPECT_EQ(Mark(Cast::SlotThickenTransA).GetSteelCode(), CString((std::to_wstring(c + 7) + L"a").c_str()));
    EXPECT_EQ(Mark(Cast::SlotHoleRadial).GetSteelCode(), CString(std::to_wstring(c + 11).c_str()));
    EXPECT_EQ(Mark(Cast::SlotTransTopTopC).GetSteelCode(), CString(L"8c"));
    EXPECT_EQ(Mark(Cast::SlotTransitStirrupRight).GetSteelCode(), CString((std::to_wstring(c + 1) + L"a").c_str()));
    EXPECT_EQ(Mark(Cast::SlotTransitStraight).GetSteelCode(), CString(std::to_wstring(c + 2).c_str()));
    int last = 0;
    for (int slot = 0; slot < 100; ++slot)
        if (m_cast->m_SteelMark.Exists(slot))
            last = std::max(last, Mark(slot).m_iCode);
    EXPECT_EQ(last, row.lastNumber);
    EXPECT_EQ(m_cast->m_SteelMark.KindOf(Set::SlotTransBottomTop),
              row.bottomClosed ? CKxSteelMarkTable::KindTrapezoid : CKxSteelMarkTable::KindLine);
    EXPECT_EQ(m_cast->m_SteelMark.KindOf(Cast::SlotHoleRing), CKxSteelMarkTable::KindCircle);
    // One cell: no middle-web transition stirrups.
    for (int j = 1; j <= 9; ++j)
        EXPECT_FALSE(m_cast->m_SteelMark.Exists(Cast::SlotTransitStraight + j)) << j;
}

INSTANTIATE_TEST_SUITE_P(CastSteel, CastNumberTest,
                         ::testing::Values(NumberRow{"ClosedBottom", 1, 25, 11}, NumberRow{"OpenBottom", 0, 26, 12}),
                         RowName());

TEST_F(CastSteelTest, MiddleWebTransitionStirrupsFollowTheCells)
{
    ASSERT_TRUE(PrepareCast([](CKxProject& p) {
        SetCells(p, 3);
        p.m_Contour.m_BoxGriderSection.m_dArmChop2Width = 0.0;
        p.m_Contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
    }));
    EXPECT_EQ(Mark(Cast::SlotTransitStraight + 1).GetSteelCode(), CString(L"12b"));
    EXPECT_TRUE(m_cast->m_SteelMark.Exists(Cast::SlotTransitStraight + 2));
    EXPECT_FALSE(m_cast->m_SteelMark.Exists(Cast::SlotTransitStraight + 3));
    EXPECT_FALSE(m_cast->m_SteelMark.Exists(Cast::SlotThickenTransA)) << "no second cantilever chamfer";
    m_cast->m_StirrupCount = 10;
    m_cast->m_PlanStirrupCount = 4;
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    ASSERT_TRUE(m_cast->SetAllSteelPara());
    EXPECT_EQ(Mark(Cast::SlotTransitStraight + 2).m_iCount1, 4);
    EXPECT_EQ(Mark(Cast::SlotTransitStraight).m_iCount1, 4 * 3 * 2);
    const CString text = Mark(Cast::SlotTransitStraight + 1).m_strLength;
    EXPECT_EQ(text.Left(2), CString(L"平均"));
}

TEST_F(CastSteelTest, LappedBarsAreWrittenAsTwoLengths)
{
    ASSERT_TRUE(PrepareCast());
    SetInnerFacade();
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    ASSERT_TRUE(m_cast->SetAllSteelPara());
    const CKdLineSteelMark& bar4 = Line(Set::SlotBottomBottom);
    EXPECT_EQ(bar4.m_strLine1, CString(L"538.0或598.0"));
    EXPECT_NEAR(bar4.m_dLength, -(5.38 + 5.98) / 2.0, kTol) << "varying: negative";
    EXPECT_FALSE(m_cast->m_SteelMark.Exists(Set::SlotSideOuterB));
    EXPECT_EQ(Line(Set::SlotSideOuterB).m_strLine1, CString()) << "6b not in use, untouched";
}

// Bar 1 runs under the rabbet, up its wall and along the deck: its cut length
// is the mean of its two lengths less a 90° bend for each corner it has.
// Without a rabbet it is straight (no bends, no legs of no length).
struct BarOneRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    double meanLength; // metres, before the bends
    int bends;
    friend void PrintTo(const BarOneRow& r, std::ostream* os) { *os << r.name; }
};

class CastBarOneTest : public CastSteelTest, public ::testing::WithParamInterface<BarOneRow>
{
};

TEST_P(CastBarOneTest, CutLengthLosesOneBendPerCorner)
{
    const BarOneRow& row = GetParam();
    ASSERT_TRUE(PrepareCast(row.edit));
    SetInnerFacade();
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    ASSERT_TRUE(m_cast->SetAllSteelPara());
    ASSERT_TRUE(m_cast->DrawAllSteel(CKmPoint3d(215.0, 0.0, 0.0), 1.0));
    const CKdSteelMark& bar1 = Mark(Set::SlotTopTop);
    CKrSteelTable table;
    const double bend =
        table.GetDecrea(bar1.m_iDiameter, 90, static_cast<CKrEnum::SteelGrade>(bar1.m_iGrade), 1) / 1000.0;
    EXPECT_NEAR(bar1.m_dLength, row.meanLength - row.bends * bend, 1e-9);
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line)) {
        const auto* line = static_cast<const cadhost::LineEntity*>(o);
        EXPECT_GT(line->startPoint().distanceTo(line->endPoint()), 1e-9)
            << "line of no length at " << line->startPoint().x << ", " << line->startPoint().y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CastSteel, CastBarOneTest,
    ::testing::Values(
        // To the joint and one lap past it (5.38 m), up the rabbet's 0.22 m,
        // half a lap more for the mean of both lengths.
        BarOneRow{"Default", {}, 5.9, 2},
        BarOneRow{"NoRabbet",
                  [](CKxProject& p) {
                      p.m_Contour.m_ExpaJointRabet.m_dStartWidth = 0.0;
                      p.m_Contour.m_ExpaJointRabet.m_dStartDepth = 0.0;
                  },
                  5.68, 0},
        // A rabbet of no width leaves the leg up the end face.
        BarOneRow{"RabbetOfNoWidth", [](CKxProject& p) { p.m_Contour.m_ExpaJointRabet.m_dStartWidth = 0.0; },
                  5.9, 1}),
    RowName());

TEST_F(CastSteelTest, WithoutLapTheLongitudinalBarsHaveOneLength)
{
    ASSERT_TRUE(PrepareCast([](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Longitudinal.m_dLapLength = 0.0; }));
    SetInnerFacade();
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    ASSERT_TRUE(m_cast->SetAllSteelPara());
    EXPECT_EQ(Line(Set::SlotBottomBottom).m_strLine1, CString(L"478.0或478.0"));
    EXPECT_NEAR(Line(Set::SlotBottomBottom).m_dLength, 4.78, kTol);
}

TEST_F(CastSteelTest, ClosedBarTenIsATrapezoidWithTheLengthOfTheClosureLoop)
{
    ASSERT_TRUE(PrepareCast());
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    ASSERT_TRUE(m_cast->SetAllSteelPara());
    auto& loop = dynamic_cast<CKxTrapezoidSteelMark&>(Mark(Set::SlotTransBottomTop));
    const CKdSteelMark& bar11 = Mark(Set::SlotTransBottomBottom);
    const double d = loop.m_iDiameter;
    // Slab 0.3 less both covers less half of both outer diameters.
    const double h = 0.3 - 0.088 - (loop.m_dOutDiam + bar11.m_dOutDiam) / 2000.0;
    EXPECT_NEAR(loop.m_dSide[0][0], h, kTol);
    EXPECT_NEAR(loop.m_dSide[2][1], h, kTol);
    EXPECT_NEAR(loop.m_dSide[1][0], loop.m_dParam[2], kTol);
    EXPECT_NEAR(loop.m_dSide[3][0], Line(Set::SlotTransBottomBottom).m_dLine1From, kTol) << "bar 11's raw length";
    // One rule for the closed loop on XJGJ and HLDGJ: the four sides, two
    // 135° hooks (their 5 d legs included) and ten diameters of lap.
    const CKdSteelTable table;
    const double hooks = 2.0 * table.GetIncrea(loop.m_iDiameter, 135, static_cast<CKdEnum::SteelGrade>(loop.m_iGrade));
    // The grade's allowance in diameters rounds the table's hooks (under a millimetre).
    const double expected = hooks / 1000.0 + 2.0 * h + loop.m_dParam[2] + loop.m_dParam[3] + 10.0 * d / 1000.0;
    EXPECT_NEAR(loop.m_dLength, expected, 1e-3);
    // Vertical webs: the legs stand upright, the bottom runs level.
    EXPECT_NEAR(loop.m_dSideAngle[0], M_PI / 2.0, kTol);
    EXPECT_NEAR(loop.m_dSideAngle[2], M_PI / 2.0, kTol);
    EXPECT_NEAR(loop.m_dSideAngle[1], 0.0, kTol);
}

TEST_F(CastSteelTest, BarEightVariantsGrowByTheThickening)
{
    ASSERT_TRUE(PrepareCast());
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    const double L8 = Mark(Set::SlotTransTopTop).m_dParam[0];
    EXPECT_NEAR(Mark(Cast::SlotTransTopTopA).m_dParam[1], L8 + 0.42, kTol);
    EXPECT_NEAR(Mark(Cast::SlotTransTopTopB).m_dParam[0], L8 + 0.42, kTol);
    EXPECT_NEAR(Mark(Cast::SlotTransTopTopC).m_dParam[0], L8 + 0.42 - 0.22, kTol);
    ASSERT_TRUE(m_cast->SetAllSteelPara());
    const CKdLineSteelMark& a = Line(Cast::SlotTransTopTopA);
    EXPECT_EQ(a.m_strLength.Left(2), CString(L"平均"));
    EXPECT_NE(a.m_strStartLeg.Find(L"~"), -1);
    EXPECT_EQ(a.m_iStartType, CKdLineSteelMark::EndBentLeg);
}

TEST_F(CastSteelTest, ScheduleTurnsBarCPlusEightIntoMetresOnce)
{
    ASSERT_TRUE(PrepareCast());
    m_cast->m_dViewScale[2] = 40.0;
    Mark(Cast::SlotThickenLong).m_dLength = 150.0;
    Mark(Cast::SlotThickenLong).SetSteelCount1(10);
    ASSERT_TRUE(m_cast->DrawCastDetailTable(CKmPoint3d(), 1.0));
    EXPECT_NEAR(Mark(Cast::SlotThickenLong).m_dLength, 7.5, kTol);
    bool found = false;
    for (const auto& row : m_cast->m_SteelMark.DetailRows([this](int s) { return m_cast->LeftOutOfTables(s); }))
        found = found || (row.m_iCode == 19 && std::fabs(row.m_dLength - 7.5) < kTol);
    EXPECT_TRUE(found);
    // Where the sheet puts the quantity table: left of and under the schedule.
    ASSERT_TRUE(m_cast->DrawTotalTable(
        CKmPoint3d(-0.33 * m_cast->m_dFrameWidth, -0.7 * m_cast->m_dFrameHeight, 0.0), 1.0));
    EXPECT_NEAR(Mark(Cast::SlotThickenLong).m_dLength, 7.5, kTol) << "the quantity table converts nothing";
    EXPECT_EQ(CountText(L"本梁段钢筋明细表"), 1);
    EXPECT_EQ(CountTextContaining(L"（共2个）"), 1);
}

TEST_F(CastSteelTest, QuantityTableDrawsItsMaterialRowsInOrder)
{
    ASSERT_TRUE(PrepareCast());
    CKdDrawTotalTableConcrete mesh;
    mesh.m_strName = L"D8@15cm钢筋网";
    mesh.m_dVolume = 123.0;
    CKdDrawTotalTableConcrete concrete;
    concrete.m_iGrade = 50;
    concrete.m_dVolume = 45.6;
    ASSERT_TRUE(m_cast->m_SteelMark.DrawTotalTable(*m_cast, CKmPoint3d(0.0, -200.0, 0.0), 3, {mesh, concrete}));
    // The material names are multi-line texts.
    auto mtextY = [](const CString& part) {
        std::vector<double> ys;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::MText)) {
            const auto* e = static_cast<const cadhost::MTextEntity*>(t);
            if (e->contents().Find(part) >= 0)
                ys.push_back(e->location().y);
        }
        return ys;
    };
    const auto meshAt = mtextY(L"D8@15cm钢筋网");
    const auto concreteAt = mtextY(L"C50混凝土");
    ASSERT_EQ(meshAt.size(), 1u);
    ASSERT_EQ(concreteAt.size(), 1u);
    EXPECT_GT(meshAt[0], concreteAt[0]) << "the mesh row above the concrete row";
    EXPECT_EQ(CountTextContaining(L"（共3个）"), 1);
}

TEST_F(CastSteelTest, ClosedBottomLeavesSlotTwelveOutOfBothTables)
{
    ASSERT_TRUE(PrepareCast());
    const auto skip = [this](int s) { return m_cast->LeftOutOfTables(s); };
    int tens = 0;
    for (const auto& row : m_cast->m_SteelMark.DetailRows(skip))
        tens += row.m_iCode == 10 ? 1 : 0;
    EXPECT_EQ(tens, 1) << "the loop only";
    EXPECT_TRUE(m_cast->LeftOutOfTables(Set::SlotTransBottomBottom));
    EXPECT_FALSE(m_cast->LeftOutOfTables(Set::SlotTransBottomTop));
}

TEST_F(CastSteelTest, ConcreteVolumeFromTheTwoSections)
{
    ASSERT_TRUE(PrepareCast());
    SetInnerFacade();
    // The standard section and the end section, in metres.
    const CKxProjectContour& metres = m_sheet->m_objContour;
    CKrBoxSectionData data;
    segmentbar::FillSegmentSection(metres, 0, data);
    data.dCrownPos = data.dTopWid / 2.0;
    CKrBoxSection standard;
    static_cast<CKrBoxSectionData&>(standard) = data;
    ASSERT_TRUE(standard.AnalyseSectionPoint(CKmPoint3d()));
    const CKxSideSpanCast& cast = metres.m_SideSpanCast;
    data.dTopThick = cast.m_dTopThick;
    data.dBotThick = cast.m_dBotThick;
    data.dSideWebWid = cast.SideThick(1);
    data.dMidWebWid = cast.m_dMidWebWidth;
    CKrBoxSection end;
    static_cast<CKrBoxSectionData&>(end) = data;
    ASSERT_TRUE(end.AnalyseSectionPoint(CKmPoint3d()));
    const double aStd = standard.GetSectionArea(1);
    const double aEnd = end.GetSectionArea(1);
    const double aSolid = end.GetSectionArea(0);
    ASSERT_GT(aEnd, aStd);
    ASSERT_GT(aSolid, aEnd);
    // B-B's standard part 96.8 - 66 = 30.8 units = 1.54 m.
    const double expected = aStd * 1.54 + (aStd + aEnd) / 2.0 * 1.5 + aSolid * 1.8 - 0.7 * 0.22 * 11.75 + 6.30;
    EXPECT_NEAR(m_cast->GetCastConcreteCubage(), expected, 1e-9);
}

TEST_F(CastSteelTest, MoreTransitionStirrupsThanPositionsLeaveNoneOutside)
{
    ASSERT_TRUE(PrepareCast());
    m_cast->m_StirrupCount = 3;
    m_cast->m_PlanStirrupCount = 5;
    ASSERT_TRUE(m_cast->SetSteelLenCount());
    EXPECT_EQ(Mark(Set::SlotStirrupLeft).m_iCount1, 0);
    EXPECT_EQ(Mark(Set::SlotStirrupRight).m_iCount1, 0);
    EXPECT_EQ(Mark(Cast::SlotTransitStirrupLeft).m_iCount1, 5);
}

// A flat haunch or web face leaves its bar out of B-B or the plan (its end
// on its start): the haunch bar c+13 and the sloped web bar c+14 take the
// length of the first one drawn, and a mark drawn nowhere is out of the
// schedule and the quantities rather than listed with length 0.
struct LeftOutRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    bool haunchListed;
    bool webSlopeListed;
};

class CastLeftOutBarTest : public CastSteelTest, public ::testing::WithParamInterface<LeftOutRow>
{
};

TEST_P(CastLeftOutBarTest, BarsDrawnNowhereAreNotListed)
{
    const LeftOutRow& row = GetParam();
    ASSERT_TRUE(PrepareCast(row.edit));
    Cast& c = *m_cast;
    const double W = c.m_dFrameWidth;
    c.m_FacadeSpacing = 40.0 + c.m_Contour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh + 30.0;
    c.DrawOuterSectFacade(CKmPoint3d(1.5 * W, 277.0, 0.0));
    c.DrawInnerSectFacade(CKmPoint3d(1.5 * W, 277.0, 0.0));
    c.DrawFlangeSide(CKmPoint3d(2.0 * W, 277.0, 0.0));
    c.DrawFlangeFacade(CKmPoint3d(2.0 * W, 277.0, 0.0));
    c.DrawSectPlan(CKmPoint3d(2.6 * W, 277.0, 0.0));
    ASSERT_TRUE(c.SetSteelLenCount());
    ASSERT_TRUE(c.SetAllSteelPara());
    EXPECT_EQ(c.m_SteelMark.Exists(Cast::SlotHaunchBar), row.haunchListed);
    // The haunch rows' transverse bars stand where a haunch bar does.
    EXPECT_EQ(c.m_SteelMark.Exists(Cast::SlotHaunchDots), row.haunchListed);
    EXPECT_EQ(c.m_SteelMark.Exists(Cast::SlotWebSlopeBar), row.webSlopeListed);
    const auto skip = [&c](int slot) { return c.LeftOutOfTables(slot); };
    const auto rows = c.m_SteelMark.DetailRows(skip);
    for (int i = 0; i < rows.GetSize(); ++i) {
        EXPECT_GT(rows[i].m_dLength, 0.0) << "bar " << rows[i].m_iCode << rows[i].m_cCode;
    }
    for (int slot : {int(Cast::SlotHaunchBar), int(Cast::SlotWebSlopeBar)}) {
        if (c.m_SteelMark.Exists(slot)) {
            EXPECT_GT(std::fabs(Mark(slot).m_dLength), 0.0) << slot;
        }
    }
    const auto totals = c.m_SteelMark.TotalRows(skip);
    EXPECT_GT(totals.GetSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CastSteel, CastLeftOutBarTest,
    ::testing::Values(
        LeftOutRow{"Default", {}, true, true},
        // The bottom haunch bar is still drawn: c+13 takes its length.
        LeftOutRow{"FlatTopHaunch", [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5; }, true, true},
        LeftOutRow{"FlatBothHaunches",
                   [](CKxProject& p) {
                       p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
                       p.m_Contour.m_SideSpanCast.m_dBotThick = p.m_Contour.m_BasePlateThick.m_dMidThick;
                   },
                   false, true},
        LeftOutRow{"FlatSideWebOneCell",
                   [](CKxProject& p) {
                       SetCells(p, 1);
                       p.m_Contour.m_SideSpanCast.m_dSideWebWidth = 0.6;
                   },
                   true, false},
        // The middle web still widens: c+14 takes its bar's length.
        LeftOutRow{"FlatSideWebThreeCells",
                   [](CKxProject& p) {
                       SetCells(p, 3);
                       p.m_Contour.m_SideSpanCast.m_dSideWebWidth = 0.6;
                   },
                   true, true},
        LeftOutRow{"NoWebTransition", [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dWebTransLength = 0.0; }, true,
                   false}),
    RowName());

// A check hole without plan rings is refused: its bars c+9 to c+11 are no
// marks (no shapes, no schedule rows), and the sketches of block 3 stand on
// page 3 where its detail would have stood (they were drawn from the
// unset key points, above page 1).
TEST_F(CastSteelTest, RefusedCheckHoleLeavesItsBarsOutAndItsPlaceToTheSketches)
{
    const auto noRings = [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iPlanRingCount = 0; };
    ASSERT_TRUE(PrepareCast(noRings));
    for (int slot = Cast::SlotHoleRing; slot <= Cast::SlotHoleRadial; ++slot)
        EXPECT_FALSE(m_cast->m_SteelMark.Exists(slot)) << slot;
    const auto rows = m_cast->m_SteelMark.DetailRows([this](int slot) { return m_cast->LeftOutOfTables(slot); });
    for (int i = 0; i < rows.GetSize(); ++i)
        EXPECT_TRUE(rows[i].m_iCode < 20 || rows[i].m_iCode > 22) << rows[i].m_iCode;

    UseProject(noRings);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    EXPECT_EQ(CountText(L"检查孔钢筋构造"), 0);
    // Page 3's drawing area.
    const double x0 = 2.0 * 630.0 + 25.0, y0 = -365.0 + 22.0;
    for (const wchar_t* code : {L"23", L"24", L"18"}) {
        int onPage3 = 0;
        for (const auto& [x, y] : TextPlaces(code))
            onPage3 += (x > x0 && x < x0 + 380.0 && y > y0 && y < y0 + 265.0) ? 1 : 0;
        EXPECT_EQ(onPage3, 1) << CString(code).ToUtf8();
    }
}

// Projects at the edges of what the bar data handle, drawn whole by XJGJ:
// a result, finite numbers in every text, the drawing check within the
// row's known findings and a drawing for the audit.
struct EdgeRow
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    drawcheck::KnownFindings known = {}; // overlapping texts, outside, duplicates, chains
};

class CastEdgeTest : public CastSteelTest, public ::testing::WithParamInterface<EdgeRow>
{
protected:
    // Drawn on the sheet's pages.
    CastEdgeTest() { m_checkOutsideAtEnd = true; }
};

TEST_P(CastEdgeTest, XjgjDrawsEveryPageWithFiniteTexts)
{
    UseProject(GetParam().edit);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_XJGJ(CKmPoint3d()));
    EXPECT_EQ(FramePlaces().size(), 4u);
    EXPECT_EQ(CountText(L"本梁段钢筋明细表"), 1);
    EXPECT_EQ(CountText(L"本梁段材料数量表"), 1);
    for (const wchar_t* bad : {L"nan", L"inf"})
        EXPECT_EQ(CountTextContaining(bad), 0) << CString(bad).ToUtf8();
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    SaveDrawing(std::string("XJGJ_edge_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    CastSteel, CastEdgeTest,
    ::testing::Values(
        EdgeRow{"OpenBottom", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0; }},
        // Lap-less bars: their labels keep the lap zone's columns and are
        // named from the bar ends at the joint.
        EdgeRow{"NoLap", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Longitudinal.m_dLapLength = 0.0; }},
        // A step for a transition: the flange bar turns up inside its face.
        EdgeRow{"NoThickeningTransition",
                [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dArmThickenTransLength = 0.0; }},
        // A wider bottom slab: its closed loop is sketched to fit page 3.
        EdgeRow{"NoSecondCantileverChamfer",
                [](CKxProject& p) {
                    p.m_Contour.m_BoxGriderSection.m_dArmChop2Width = 0.0;
                    p.m_Contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
                }},
        EdgeRow{"OneRingInPlan", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iPlanRingCount = 1; }},
        // The refused check hole has no bars; the sketches take its place.
        EdgeRow{"NoRingsInPlan", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_CheckHole.m_iPlanRingCount = 0; }},
        // E—E of three cells: the depth's and the bottom width's texts clear
        // of the middle cell's codes and the bottom chain; half C-C's two
        // sloped-bar labels "25" of the low middle cell stand apart at 1:100.
        EdgeRow{"ThreeCells", [](CKxProject& p) { SetWideDeckCells(p, 3); }},
        // The deck bars drawn in two halves hang their labels below the bar
        // (above, on the short right half, they ran into the end leg's text).
        EdgeRow{"CrownBetweenSlopes",
                [](CKxProject& p) {
                    p.m_General.m_TransSlope.m_dLeftSlope = 0.02;
                    p.m_General.m_TransSlope.m_dRightSlope = 0.015;
                }}),
    RowName());

} // namespace
} // namespace plottest
