// Rebar code labels, rebar leaders and end-on bars: geometry, layers, ids and
// the refusals.
#include "SteelDrawingTestUtil.h"

#include "CKmExtents3d.h"
#include "HatchEntity.h"
#include "RowName.h"

#include <cmath>
#include <numbers>

using namespace steeltest;
using cadhost::CircleEntity;
using cadhost::LineEntity;
using cadhost::TextEntity;

namespace
{
constexpr double kPi = std::numbers::pi;

CKmPointArray Row(std::initializer_list<CKmPoint3d> points)
{
    CKmPointArray row;
    for (const CKmPoint3d& p : points)
        row.Add(p);
    return row;
}

using SteelCode = SteelDrawingTest;

TEST_F(SteelCode, LeaderEndsOnTheCircle)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteelCode(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), L"3", &ids), 1);
    ASSERT_EQ(ids.GetSize(), 3);
    const LineEntity* line = entity<LineEntity>(ids, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Near(line->startPoint(), 0, 0));
    EXPECT_TRUE(Near(line->endPoint(), 7.5, 0));
    const CircleEntity* circle = entity<CircleEntity>(ids, 1);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(Near(circle->center(), 10, 0));
    EXPECT_DOUBLE_EQ(circle->radius(), 2.5);
    const TextEntity* text = entity<TextEntity>(ids, 2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textString(), CString(L"3"));
    EXPECT_TRUE(Near(text->alignmentPoint(), 10, 0));
    EXPECT_DOUBLE_EQ(text->height(), 3.0);
    EXPECT_DOUBLE_EQ(text->widthFactor(), 0.85);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(layerOf(ids[i]), CString(L"KW-标注"));
}

TEST_F(SteelCode, StartInsideTheCircleDrawsNoLeader)
{
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawSteelCode(CKmPoint3d(8, 0, 0), CKmPoint3d(10, 0, 0), L"3", &ids), 1);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_NE(entity<CircleEntity>(ids, 0), nullptr);
}

TEST_F(SteelCode, AlignedCodeAboveBelowAndReversed)
{
    CKdObjectId above, below, reversed;
    m_doc.DrawAlignSteelCode(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), L"12", 1, &above);
    m_doc.DrawAlignSteelCode(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), L"12", 0, &below);
    m_doc.DrawAlignSteelCode(CKmPoint3d(10, 0, 0), CKmPoint3d(0, 0, 0), L"12", 1, &reversed);
    const TextEntity* t = open<TextEntity>(above);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Near(t->alignmentPoint(), 0, 0.5));
    EXPECT_NEAR(std::fmod(t->rotation(), 2 * kPi), 0.0, 1e-9);
    EXPECT_EQ(t->verticalMode(), 1); // bottom
    t = open<TextEntity>(below);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Near(t->alignmentPoint(), 0, -0.5));
    EXPECT_EQ(t->verticalMode(), 3); // top
    t = open<TextEntity>(reversed);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(Near(t->alignmentPoint(), 10, -0.5));
    EXPECT_NEAR(t->rotation(), kPi, 1e-9);
}

TEST_F(SteelCode, AlignedCodeListForm)
{
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawAlignSteelCode(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), L"12", 1, &ids), 1);
    EXPECT_EQ(ids.GetSize(), 1);
}

TEST_F(SteelCode, MirrorOfTwoBarsIsAV)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawMirrorSteelCode(Row({{0, 0, 0}, {10, 0, 0}}), 4, 4, L"5", &ids), 1);
    ASSERT_EQ(ids.GetSize(), 5); // two leaders, stem, circle, text
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 0)->startPoint(), 5, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 0)->endPoint(), 0, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 1)->startPoint(), 5, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 1)->endPoint(), 10, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 2)->startPoint(), 5, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 2)->endPoint(), 5, 5.5));
    EXPECT_TRUE(Near(entity<CircleEntity>(ids, 3)->center(), 5, 8));
}

TEST_F(SteelCode, MirrorOfThreeBarsHasAMiddleLeaderAndCommonLine)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawMirrorSteelCode(Row({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}), 4, 4, L"5", &ids), 1);
    ASSERT_EQ(ids.GetSize(), 7);
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 0)->startPoint(), 10, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 0)->endPoint(), 10, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 1)->startPoint(), 5, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 1)->endPoint(), 0, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 2)->startPoint(), 15, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 2)->endPoint(), 20, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 3)->startPoint(), 5, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 3)->endPoint(), 15, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 4)->endPoint(), 10, 5.5));
    EXPECT_TRUE(Near(entity<CircleEntity>(ids, 5)->center(), 10, 8));
}

TEST_F(SteelCode, MirrorBelowTheRowAndBackUp)
{
    CKdObjectIdArray below;
    ASSERT_EQ(m_doc.DrawMirrorSteelCode(Row({{0, 0, 0}, {10, 0, 0}}), -4, -4, L"5", &below), 1);
    EXPECT_TRUE(Near(entity<LineEntity>(below, 0)->startPoint(), 5, -4));
    EXPECT_TRUE(Near(entity<CircleEntity>(below, 3)->center(), 5, -8));
    CKdObjectIdArray back;
    ASSERT_EQ(m_doc.DrawMirrorSteelCode(Row({{0, 0, 0}, {10, 0, 0}}), -4, 4, L"5", &back), 1);
    EXPECT_TRUE(Near(entity<CircleEntity>(back, 3)->center(), 5, 0));
}

// A second row led to the code circle of the first: leaders, common line
// and a stem ending on the circle's edge, no second circle or text.
TEST_F(SteelCode, MirrorLeadersToACircleDrawnAlready)
{
    const int circles = count(cadhost::ObjectType::Circle);
    const int texts = count(cadhost::ObjectType::Text);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawMirrorLeadersTo(Row({{0, 0, 0}, {10, 0, 0}}), 4, CKmPoint3d(5, 8, 0), &ids), 1);
    ASSERT_EQ(ids.GetSize(), 3); // two leaders, stem
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 0)->endPoint(), 0, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 1)->endPoint(), 10, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 2)->startPoint(), 5, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 2)->endPoint(), 5, 5.5));
    EXPECT_EQ(count(cadhost::ObjectType::Circle), circles);
    EXPECT_EQ(count(cadhost::ObjectType::Text), texts);
}

struct RefusedRow
{
    const char* name;
    std::vector<CKmPoint3d> bars;
    double offset;
};

std::ostream& operator<<(std::ostream& os, const RefusedRow& r)
{
    return os << r.name;
}

// Rows whose leaders have no foot on the common line are refused whole.
const RefusedRow kRefusedMirrors[] = {
    {"OneBar", {{0, 0, 0}}, 4},
    {"NoBars", {}, 4},
    {"ZeroOffset", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 0},
    {"CoincidentEndBars", {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, 4},
};

class MirrorRefusal : public SteelDrawingTest, public ::testing::WithParamInterface<RefusedRow>
{
};

TEST_P(MirrorRefusal, DrawsNothing)
{
    CKmPointArray bars;
    for (const CKmPoint3d& p : GetParam().bars)
        bars.Add(p);
    const int before = count(cadhost::ObjectType::Line);
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawMirrorSteelCode(bars, GetParam().offset, 4, L"5", &ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Line), before);
}

INSTANTIATE_TEST_SUITE_P(SteelCode, MirrorRefusal, ::testing::ValuesIn(kRefusedMirrors),
                         RowName());

TEST_F(SteelCode, ParallelLeadersAndCircleBeyondTheLast)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawParallelSteelCode(Row({{0, 0, 0}, {10, 0, 0}}), 4, kPi / 4, -10, L"7", &ids), 1);
    ASSERT_EQ(ids.GetSize(), 5); // two leaders, common line, circle, text
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 0)->startPoint(), 0, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 0)->endPoint(), 4, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 1)->startPoint(), 10, 0));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 1)->endPoint(), 14, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 2)->startPoint(), 4, 4));
    EXPECT_TRUE(Near(entity<LineEntity>(ids, 2)->endPoint(), 21.5, 4));
    EXPECT_TRUE(Near(entity<CircleEntity>(ids, 3)->center(), 24, 4));

    CKdObjectIdArray extended;
    ASSERT_EQ(m_doc.DrawParallelSteelCode(Row({{0, 0, 0}, {10, 0, 0}}), 4, kPi / 4, 10, L"7", &extended), 1);
    EXPECT_TRUE(Near(entity<CircleEntity>(extended, 3)->center(), 26.5, 4));
}

TEST_F(SteelCode, ParallelRefusesLeadersAlongTheRow)
{
    for (double angle : {0.0, kPi, -kPi})
    {
        SCOPED_TRACE(angle);
        CKdObjectIdArray ids;
        EXPECT_EQ(m_doc.DrawParallelSteelCode(Row({{0, 0, 0}, {10, 0, 0}}), 4, angle, -10, L"7", &ids), 0);
        EXPECT_EQ(ids.GetSize(), 0);
    }
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawParallelSteelCode(Row({{0, 0, 0}}), 4, kPi / 4, -10, L"7", &ids), 0);
    EXPECT_EQ(m_doc.DrawParallelSteelCode(Row({{0, 0, 0}, {10, 0, 0}}), 0, kPi / 4, -10, L"7", &ids), 0);
    EXPECT_EQ(m_doc.DrawParallelSteelCode(Row({{5, 5, 0}, {1, 0, 0}, {5, 5, 0}}), 4, kPi / 4, -10, L"7", &ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Line), 0);
}

TEST_F(SteelCode, LeaderTextsSitAgainstTheShoulder)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteelLeader(CKmPoint3d(0, 0, 0), 1, 1, L"24&16", L"350", L"3",
                                    CKdEnum::DirectHorizontal, &ids),
              1);
    ASSERT_EQ(ids.GetSize(), 6); // leg, shoulder, circle, description, length, code
    // The leg at 45° rises the length's height and an offset on each side.
    const LineEntity* leg = entity<LineEntity>(ids, 0);
    EXPECT_TRUE(Near(leg->endPoint(), 4.0, 4.0));
    const LineEntity* shoulder = entity<LineEntity>(ids, 1);
    const double y = shoulder->startPoint().y;
    const double x0 = shoulder->startPoint().x, x1 = shoulder->endPoint().x;
    const CKdObjectId style = m_doc.m_objTextstyleId[CKdEnum::TextstyleDim];
    const double wide = std::max(CKdDraw::GetVirtualTextWidth(L"24&16", style, 3.0, 0.85),
                                 CKdDraw::GetVirtualTextWidth(L"350", style, 3.0, 0.85));
    EXPECT_NEAR(x1 - x0, wide + 1.0, 1e-9);
    EXPECT_TRUE(Near(entity<CircleEntity>(ids, 2)->center(), x1 + 2.5, y));

    CKmExtents3d upper, lower;
    CKdDraw::GetEntityGeomExtents(ids[3], upper);
    CKdDraw::GetEntityGeomExtents(ids[4], lower);
    EXPECT_NEAR(upper.MinPoint().y, y + 0.5, 1e-9);
    EXPECT_NEAR(upper.CenterPt().x, (x0 + x1) / 2, 1e-9);
    EXPECT_NEAR(lower.MaxPoint().y, y - 0.5, 1e-9);
    EXPECT_NEAR(lower.CenterPt().x, (x0 + x1) / 2, 1e-9);
}

// Each text of a bar's leader keeps at least the offset from the bar's line
// (through the leader's start, along the shoulder), whichever way it turns;
// the leg is lengthened only where the text between shoulder and bar needs it.
struct OffTheBarCase
{
    const char* name;
    int right, up;
    CKdEnum::Direct direct;
    const wchar_t* upper;
    double leaderLength;
    double kneeAcross; // the knee's distance from the bar's line
};

class LeaderOffTheBar : public SteelDrawingTest, public ::testing::WithParamInterface<OffTheBarCase>
{
};

TEST_P(LeaderOffTheBar, TextsStayClearOfTheBarLine)
{
    const OffTheBarCase& c = GetParam();
    m_doc.m_objParamDocument.m_Steel.m_dLeaderLength = c.leaderLength;
    const bool horizontal = c.direct == CKdEnum::DirectHorizontal;
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSteelLeader(CKmPoint3d(0, 0, 0), c.right, c.up, c.upper, L"平均586", L"1", c.direct, &ids), 1);
    const int texts = *c.upper ? 2 : 1;
    ASSERT_EQ(ids.GetSize(), 4 + texts);
    const auto knee = entity<LineEntity>(ids, 0)->endPoint();
    EXPECT_NEAR(std::fabs(horizontal ? knee.y : knee.x), c.kneeAcross, 1e-7);
    const double away = horizontal ? (c.up != 0 ? 1.0 : -1.0) : (c.right != 0 ? 1.0 : -1.0);
    for (int i = 3; i < 3 + texts; ++i)
    {
        ASSERT_NE(entity<TextEntity>(ids, i), nullptr);
        CKmExtents3d box;
        CKdDraw::GetEntityGeomExtents(ids[i], box);
        const double lo = horizontal ? box.MinPoint().y : box.MinPoint().x;
        const double hi = horizontal ? box.MaxPoint().y : box.MaxPoint().x;
        if (away > 0)
            EXPECT_GE(lo, 0.5 - 1e-9) << i;
        else
            EXPECT_LE(hi, -0.5 + 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SteelCode, LeaderOffTheBar,
    ::testing::Values(OffTheBarCase{"Up", 1, 1, CKdEnum::DirectHorizontal, L"94&16", 5.0, 4.0},
                      OffTheBarCase{"UpLeft", 0, 1, CKdEnum::DirectHorizontal, L"94&16", 5.0, 4.0},
                      OffTheBarCase{"Down", 1, 0, CKdEnum::DirectHorizontal, L"94&16", 5.0, 4.0},
                      OffTheBarCase{"DownWithoutDescription", 1, 0, CKdEnum::DirectHorizontal, L"", 5.0, 3.5355339},
                      OffTheBarCase{"LongLegKept", 1, 1, CKdEnum::DirectHorizontal, L"94&16", 8.0, 5.6568542},
                      OffTheBarCase{"VerticalRight", 1, 1, CKdEnum::DirectVertical, L"94&16", 5.0, 4.0},
                      OffTheBarCase{"VerticalLeft", 0, 1, CKdEnum::DirectVertical, L"94&16", 5.0, 4.0}),
    [](const ::testing::TestParamInfo<OffTheBarCase>& i) { return std::string(i.param.name); });

TEST_F(SteelCode, LeaderWithoutDescriptionKeepsTheLengthBelow)
{
    CKdObjectIdArray ids;
    m_doc.DrawSteelLeader(CKmPoint3d(0, 0, 0), 0, 0, L"", L"350", L"3", CKdEnum::DirectHorizontal, &ids);
    ASSERT_EQ(ids.GetSize(), 5);
    const LineEntity* shoulder = entity<LineEntity>(ids, 1);
    EXPECT_LT(shoulder->endPoint().x, shoulder->startPoint().x); // towards -x
    CKmExtents3d lower;
    CKdDraw::GetEntityGeomExtents(ids[3], lower);
    EXPECT_NEAR(lower.MaxPoint().y, shoulder->startPoint().y - 0.5, 1e-9);
}

TEST_F(SteelCode, VerticalLeaderTurnsItsTexts)
{
    CKdObjectIdArray ids;
    m_doc.DrawSteelLeader(CKmPoint3d(0, 0, 0), 1, 1, L"24&16", L"350", L"3", CKdEnum::DirectVertical, &ids);
    ASSERT_EQ(ids.GetSize(), 6);
    const LineEntity* shoulder = entity<LineEntity>(ids, 1);
    EXPECT_DOUBLE_EQ(shoulder->startPoint().x, shoulder->endPoint().x);
    EXPECT_NEAR(entity<TextEntity>(ids, 5)->rotation(), kPi / 2, 1e-12);
    CKmExtents3d upper;
    CKdDraw::GetEntityGeomExtents(ids[3], upper);
    EXPECT_NEAR(upper.MaxPoint().x, shoulder->startPoint().x - 0.5, 1e-9);
}

TEST_F(SteelCode, GradeSymbolWrittenApart)
{
    m_doc.m_objParamDocument.m_Steel.m_nSymbolAlone = 1;
    CKdObjectIdArray ids;
    m_doc.DrawSteelLeader(CKmPoint3d(0, 0, 0), 1, 1, L"24&16", L"350", L"3", CKdEnum::DirectHorizontal, &ids);
    ASSERT_EQ(ids.GetSize(), 8); // leg, shoulder, symbol, rest, circle, count, length, code
    EXPECT_EQ(entity<TextEntity>(ids, 2)->textString(), CString(L"&"));
    EXPECT_EQ(entity<TextEntity>(ids, 3)->textString(), CString(L"16"));
    EXPECT_EQ(entity<TextEntity>(ids, 5)->textString(), CString(L"24"));
    CKmExtents3d count, symbol, rest;
    CKdDraw::GetEntityGeomExtents(ids[5], count);
    CKdDraw::GetEntityGeomExtents(ids[2], symbol);
    CKdDraw::GetEntityGeomExtents(ids[3], rest);
    // Left to right in the place of the whole text, without overlap.
    EXPECT_LE(count.MaxPoint().x, symbol.MinPoint().x + 1e-9);
    EXPECT_LE(symbol.MaxPoint().x, rest.MinPoint().x + 1e-9);
    EXPECT_NEAR(rest.MaxPoint().x - count.MinPoint().x,
                CKdDraw::GetVirtualTextWidth(L"24&16", m_doc.m_objTextstyleId[2], 3.0, 0.85), 1e-6);
}

TEST_F(SteelCode, DescriptionWithoutSymbolStaysWhole)
{
    m_doc.m_objParamDocument.m_Steel.m_nSymbolAlone = 1;
    CKdObjectIdArray ids;
    m_doc.DrawSteelLeader(CKmPoint3d(0, 0, 0), 1, 1, L"2416", L"350", L"3", CKdEnum::DirectHorizontal, &ids);
    ASSERT_EQ(ids.GetSize(), 6);
    EXPECT_EQ(entity<TextEntity>(ids, 3)->textString(), CString(L"2416"));
}

TEST_F(SteelCode, PointBarFilledOrWide)
{
    CKdObjectId hatch;
    EXPECT_EQ(m_doc.DrawPointBar(CKmPoint3d(5, 5, 0), 1, &hatch), 1);
    const auto* h = open<cadhost::HatchEntity>(hatch);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->patternName(), CString(L"SOLID"));
    CKmExtents3d box;
    CKdDraw::GetEntityGeomExtents(hatch, box);
    EXPECT_NEAR(box.Width(), 0.6, 1e-9);

    m_doc.m_objParamDocument.m_Rebar.m_nFill = 0;
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawPointBar(CKmPoint3d(5, 5, 0), 2, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 1);
    const auto* disc = open<cadhost::PolylineEntity>(ids[0]);
    ASSERT_NE(disc, nullptr);
    CKdDraw::GetEntityGeomExtents(ids[0], box);
    EXPECT_NEAR(box.Width(), 1.2, 1e-9);
}
} // namespace
