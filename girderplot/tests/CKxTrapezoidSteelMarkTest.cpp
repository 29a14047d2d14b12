// Quadrilateral stirrup marks: cut length by grade, hook and lap, side texts,
// and the drawn stirrup with its hooked corner, texts, leader and ids.
#include "CKxTrapezoidSteelMark.h"
#include "RowName.h"
#include "CKxDocument.h"

#include "PlotTestUtil.h"

#include "CurveEntities.h"

#include <cmath>

namespace {

using plottest::PlotTest;

// Sides 0.5, 0.3, 0.5, 0.3 m (a rectangle with the angles below).
const double kRectangle[8] = {0.5, 0.5, 0.3, 0.3, 0.5, 0.5, 0.3, 0.3};
const double kHalfPi = 1.5707963267948966;

CKxTrapezoidSteelMark Mark(int grade, int diameter, const double* sides = kRectangle)
{
    CKxTrapezoidSteelMark mark;
    mark.SetSteelDiam(grade, diameter);
    mark.SetSideParams(sides, kHalfPi, kHalfPi, 0.0);
    return mark;
}

struct LengthCase
{
    const char* name;
    int grade;
    double hookFactor;
    int addLap;
    double expected; // metres
};

class TrapezoidLength : public ::testing::TestWithParam<LengthCase>
{
};

TEST_P(TrapezoidLength, HookAllowanceSidesAndLap)
{
    const LengthCase& c = GetParam();
    CKxTrapezoidSteelMark mark = Mark(c.grade, 12);
    mark.m_dHookFactor = c.hookFactor;
    mark.m_iAddLap = c.addLap;
    mark.CalcLength();
    EXPECT_NEAR(mark.m_dLength, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(CKxTrapezoidSteelMark, TrapezoidLength,
                         ::testing::Values(LengthCase{"Grade1", 1, 10.0, 1, 2.02936},
                                           LengthCase{"Grade0", 0, 10.0, 1, 0.12 + 13.74 * 0.012 + 1.6 + 0.12},
                                           LengthCase{"Grade2", 2, 10.0, 1, 0.12 + 17.14 * 0.012 + 1.6 + 0.12},
                                           LengthCase{"Grade3HasNoAllowance", 3, 10.0, 1, 0.12 + 1.6 + 0.12},
                                           LengthCase{"WithoutLap", 1, 10.0, 0, 0.12 + 0.18936 + 1.6},
                                           LengthCase{"WithoutHook", 1, 0.0, 1, 0.18936 + 1.6 + 0.12}),
                         RowName());

TEST(CKxTrapezoidSteelMark, AVaryingSideGivesANegativeMeanLengthAndARangeText)
{
    const double sides[8] = {0.5, 0.6, 0.3, 0.3, 0.5, 0.5, 0.3, 0.3};
    CKxTrapezoidSteelMark mark = Mark(1, 12, sides);
    mark.CalcLength();
    EXPECT_NEAR(mark.m_dLength, -(0.12 + 0.18936 + 1.65 + 0.12), 1e-9);
    EXPECT_EQ(mark.GetSideText(CKdEnum::UnitCM, 1, 0), L"50.0~60.0");
    EXPECT_EQ(mark.GetSideText(CKdEnum::UnitCM, 1, 1), L"30.0");
    mark.m_strSide[1] = L"L1";
    EXPECT_EQ(mark.GetSideText(CKdEnum::UnitCM, 1, 1), L"L1");
    EXPECT_EQ(mark.GetSideText(CKdEnum::UnitCM, 1, 4), L"");
}

TEST(CKxTrapezoidSteelMark, SidesAndAnglesGoBackAsTheyCame)
{
    CKxTrapezoidSteelMark mark;
    EXPECT_EQ(mark.SetSideParams(nullptr, 1, 2, 3), 0);
    EXPECT_EQ(mark.m_dSideAngle[0], 0.0);
    const double sides[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(mark.SetSideParams(sides, 0.1, 0.2, 0.3), 1);
    EXPECT_EQ(mark.m_dSideAngle[1], 0.3); // stored a, c, b, c
    EXPECT_EQ(mark.m_dSideAngle[2], 0.2);
    double out[8] = {};
    double a = 0, b = 0, c = 0;
    mark.GetSideParams(out, &a, &b, &c);
    EXPECT_EQ(out[7], 8.0);
    EXPECT_EQ(a, 0.1);
    EXPECT_EQ(b, 0.2);
    EXPECT_EQ(c, 0.3);
    mark.InitTrapezoid();
    EXPECT_EQ(mark.m_dSide[3][1], 0.0);
    EXPECT_EQ(mark.m_dHookFactor, 10.0);
    EXPECT_EQ(mark.m_iAddLap, 1);
}

class DrawTrapezoidTest : public PlotTest
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        ASSERT_EQ(m_doc.InitDocumentCondition(), 1);
    }
    CKxDocument m_doc;
};

TEST_F(DrawTrapezoidTest, TheOutlineRunsFromHookToHookAroundTheCorners)
{
    CKxTrapezoidSteelMark mark = Mark(1, 12);
    mark.SetSteelCode(3, ' ');
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawTrapezoidSteel(&mark, CKmPoint3d(100, 100, 0), 10.0, &ids), 1);
    EXPECT_NEAR(mark.m_dLength, 2.02936, 1e-9);

    const auto outlines = entities(cadhost::ObjectType::Polyline, L"KW-钢筋");
    ASSERT_EQ(outlines.size(), 1u);
    const auto& v = static_cast<const cadhost::PolylineEntity*>(outlines[0])->vertices();
    ASSERT_EQ(v.size(), 9u);
    // At 1:10 side 1 (0.3 m) is 30 units long, centred on the point: V1, then V0.
    EXPECT_NEAR(v[3].x, 115.0, 1e-6);
    EXPECT_NEAR(v[4].x, 85.0, 1e-6);
    EXPECT_NEAR(v[3].y, 100.0, 1e-6);
    // Side 0 (0.5 m) hangs from V0: V3 50 units below it.
    EXPECT_NEAR(v[5].x, 85.0, 1e-6);
    EXPECT_NEAR(v[5].y, 50.0, 1e-6);
    // Only the two bends carry a bulge; the hook legs end beside each other.
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i].bulge != 0.0, i == 1 || i == 6) << i;
    EXPECT_NEAR(v[0].bulge, 0.0, 1e-12);
    // The two plain sides are separate lines, kept out of the ids.
    const auto sides = entities(cadhost::ObjectType::Line, L"KW-钢筋");
    ASSERT_EQ(sides.size(), 2u);
    for (int i = 0; i < ids.GetSize(); ++i) {
        EXPECT_NE(ids[i].ConvertTo(), sides[0]->id()) << i;
        EXPECT_NE(ids[i].ConvertTo(), sides[1]->id()) << i;
    }
    EXPECT_EQ(ids[0].ConvertTo(), outlines[0]->id());
    // Outline, four side texts and the leader's entities.
    EXPECT_GT(ids.GetSize(), 5);
    SaveDrawing("trapezoid_stirrup");
}

TEST_F(DrawTrapezoidTest, GroupingOffStillFillsTheIds)
{
    m_doc.m_iMakeGroup = 0;
    CKxTrapezoidSteelMark mark = Mark(1, 12);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawTrapezoidSteel(&mark, CKmPoint3d(), 10.0, &ids), 1);
    EXPECT_GT(ids.GetSize(), 5);
    EXPECT_TRUE(db().groupIds().empty());
}

TEST_F(DrawTrapezoidTest, NothingIsDrawnWithoutAMarkOrAScale)
{
    CKxTrapezoidSteelMark mark = Mark(1, 12);
    EXPECT_EQ(m_doc.DrawTrapezoidSteel(nullptr, CKmPoint3d(), 10.0, nullptr), 0);
    EXPECT_EQ(m_doc.DrawTrapezoidSteel(&mark, CKmPoint3d(), 0.0, nullptr), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

TEST_F(DrawTrapezoidTest, CoincidentCornersStopAfterThePlainSides)
{
    const double flat[8] = {0.5, 0.5, 0.3, 0.3, 0.0, 0.0, 0.3, 0.3};
    CKxTrapezoidSteelMark mark = Mark(1, 12, flat); // side 2 of length 0: V2 on V1
    EXPECT_EQ(m_doc.DrawTrapezoidSteel(&mark, CKmPoint3d(), 10.0, nullptr), 0);
    EXPECT_EQ(entities(cadhost::ObjectType::Line).size(), 2u);
    EXPECT_TRUE(entities(cadhost::ObjectType::Polyline).empty());
}

} // namespace
