// The sheet set on variants of the default project: each draws, keeps pages
// 1 and 2 inside their drawing areas and shows what the variant changes.
// Then each refusal: one command-line line and nothing drawn.
#include "CrossBeamTestUtil.h"
#include "DimensionStrokes.h"
#include "DrawingCheckExpect.h"

#include "CKxProject.h"

#include "CKmCurrency.h"
#include "CurveEntities.h"
#include "DrawingScene.h"

#include <cmath>
#include <ostream>
#include <set>

#include "RowName.h"

namespace plottest {
namespace {

using Beam = CKxDrawSteelCrossBeam;

struct VariantCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    std::function<void(const Beam&)> check;
    // Findings of the drawing check known on this project.
    drawcheck::KnownFindings known;
};

void PrintTo(const VariantCase& c, std::ostream* os)
{
    *os << c.name;
}

class CrossBeamVariantTest : public CrossBeamTest, public ::testing::WithParamInterface<VariantCase>
{
};

TEST_P(CrossBeamVariantTest, DrawsInsideItsPages)
{
    EXPECT_EQ(DataCheckErrors(GetParam().edit), std::vector<CString>());
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_EQ(FramePlaces().size(), 4u);
    ExpectPageInsideArea(0, 200);
    ExpectPageInsideArea(1, 50);
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    for (const std::string& crossing : DimensionStrokesThroughTexts(db(), 0.0, -1e9, 630.0, 1e9))
        ADD_FAILURE() << "page 1: " << crossing;
    for (const std::string& away : VerticalDimensionTextsAwayFromTheirParts(db(), L"KW-标注", 0.0, -1e9, 630.0, 1e9))
        ADD_FAILURE() << "page 1: " << away;
    if (GetParam().check)
        GetParam().check(Beam());
    SaveDrawing(std::string("HLGJ_") + GetParam().name);
}

void Slopes(CKxProject& p, double left, double right)
{
    p.m_General.m_TransSlope.m_dLeftSlope = left;
    p.m_General.m_TransSlope.m_dRightSlope = right;
}

const VariantCase kVariants[] = {
    {"NoManhole", [](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_iExist = 0; },
     [](const Beam& b) {
         for (int slot : std::initializer_list<int>{5, 6, 25, 26, Beam::SlotSideCut, Beam::SlotSideMiddle, Beam::SlotChannelHeight,
                          Beam::SlotChannelPoint})
             EXPECT_FALSE(b.m_SteelMark.Exists(slot)) << slot;
         EXPECT_EQ(b.m_iStirrupCutCount, 0);
         EXPECT_EQ(b.m_arrChannelPoint.GetSize(), 0);
         // The distribution bars follow the erection bars directly.
         EXPECT_EQ(b.m_SteelMark.Code(Beam::SlotTension).ToUtf8(), "10");
     },
     {}},
    {"WebSlope", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_dWebSlope = 6.0; },
     [](const Beam& b) {
         EXPECT_EQ(b.m_SteelMark.Code(7).ToUtf8(), "5c");
         EXPECT_EQ(b.m_SteelMark.Code(27).ToUtf8(), "6c");
         // The legs lean out: their tops lie outside the bottom ends.
         EXPECT_LT(b.m_ptRabbetBot[2].x, b.m_ptRabbetBot[0].x);
         EXPECT_GT(b.m_ptRabbetBot[3].x, b.m_ptRabbetBot[1].x);
     },
     {}},
    {"FourLegs",
     [](CKxProject& p) {
         p.m_Steel.m_SteelCross.m_Stirrup.m_iRabbetLegs = 4;
         p.m_Steel.m_SteelCross.m_Stirrup.m_iOtherLegs = 4;
     },
     [](const Beam& b) {
         // Widths 2, 3, 3, 2 over eight skeletons: two hoop numbers a zone.
         EXPECT_EQ(b.m_iRabbetHoopTypes, 2);
         EXPECT_EQ(b.m_SteelMark.Code(4).ToUtf8(), "5");
         EXPECT_EQ(b.m_SteelMark.Code(8).ToUtf8(), "6");
         EXPECT_EQ(b.m_SteelMark.Code(9).ToUtf8(), "6a");
         EXPECT_EQ(b.m_SteelMark.Code(24).ToUtf8(), "7");
         EXPECT_FALSE(b.m_SteelMark.Exists(12));
     },
     {}},
    // The 17 m deck: no fill row 0.11 from the top side row, the right chain
    // prints "14.89" where it was rounded into "16X15", and the bearing mesh
    // has no room beside skeleton A (it ran 63 past page 2).
    {"ThreeCells", [](CKxProject& p) { SetCells(p, 3); },
     [](const Beam& b) {
         EXPECT_EQ(b.m_arrChannelPoint.GetSize(), 3);
         EXPECT_GT(b.m_dSideCutMax, 0.0);
         CArray<double, double> xs;
         const_cast<Beam&>(b).GerXBotStirrup(xs);
         EXPECT_EQ(b.m_iStirrupCount + b.m_iStirrupCutCount, xs.GetSize());
     },
     {}},
    {"NoBearing", [](CKxProject& p) { p.m_General.m_SupportSet.m_iSupportCount = 0; },
     [](const Beam& b) { EXPECT_EQ(b.m_arrSupportCenter.GetSize(), 1); },
     {}},
    {"OneBearing", [](CKxProject& p) { p.m_General.m_SupportSet.m_iSupportCount = 1; },
     [](const Beam& b) {
         ASSERT_EQ(b.m_arrSupportCenter.GetSize(), 1);
         EXPECT_NEAR(b.m_arrSupportCenter[0].x,
                     b.m_boxSection.ptBotLeft.x + b.m_projContour.m_SupportSet.m_dSupportEdge, 1e-9);
     },
     {}},
    {"ThreeBearings", [](CKxProject& p) { p.m_General.m_SupportSet.m_iSupportCount = 3; },
     [](const Beam& b) {
         ASSERT_EQ(b.m_arrSupportCenter.GetSize(), 3);
         EXPECT_NEAR(b.m_arrSupportCenter[1].x, b.m_boxSection.ptCrown.x, 1e-9);
     },
     {}},
    {"NoDensifying", [](CKxProject& p) { p.m_Steel.m_SteelCross.m_Stirrup.m_iDensify = 0; },
     [](const Beam& b) { EXPECT_EQ(b.m_arrDenseZone.GetSize(), 0); },
     {}},
    {"FlatDeck", [](CKxProject& p) { Slopes(p, 0.0, 0.0); },
     [](const Beam& b) {
         EXPECT_EQ(b.m_arrSideFill[0].GetSize(), 0);
         EXPECT_FALSE(b.m_SteelMark.Exists(Beam::SlotFillExtra));
     },
     {}},
    {"OnePlaneFallingRight", [](CKxProject& p) { Slopes(p, -0.02, 0.02); },
     [](const Beam& b) { EXPECT_GT(b.m_arrSideFill[0].GetSize(), 0); },
     {}},
    {"CrownDeck", [](CKxProject& p) { Slopes(p, 0.02, 0.015); },
     [](const Beam& b) {
         EXPECT_GT(b.m_arrSideFill[1].GetSize(), 0);
         EXPECT_EQ(b.m_arrSideFill[0].GetSize(), b.m_arrSideFill[1].GetSize());
     },
     {}},
    {"NoFillRows", [](CKxProject& p) { p.m_Steel.m_SteelCross.m_Side.m_dSpace = 0.6; },
     [](const Beam& b) {
         EXPECT_EQ(b.m_iSideFillCount, 0);
         EXPECT_FALSE(b.m_SteelMark.Exists(Beam::SlotFill));
         // The erection bars take the number the fill bars would have had.
         EXPECT_EQ(b.m_SteelMark.Code(Beam::SlotErection).ToUtf8(), "8");
     },
     {}},
    {"NoLayers",
     [](CKxProject& p) {
         CKxCrossSkeleton& s = p.m_Steel.m_SteelCross.m_Skeleton;
         s.m_iRabbetTopLayers = s.m_iOtherTopLayers = s.m_iRabbetBottomLayers = s.m_iOtherBottomLayers = 0;
     },
     [](const Beam& b) {
         EXPECT_FALSE(b.m_SteelMark.Exists(Beam::SlotTopExtra));
         EXPECT_FALSE(b.m_SteelMark.Exists(Beam::SlotBottomExtra));
         EXPECT_EQ(b.m_SteelMark.Code(4).ToUtf8(), "3");
     },
     {}},
    {"OneLayer",
     [](CKxProject& p) {
         CKxCrossSkeleton& s = p.m_Steel.m_SteelCross.m_Skeleton;
         s.m_iRabbetTopLayers = s.m_iOtherTopLayers = s.m_iRabbetBottomLayers = s.m_iOtherBottomLayers = 1;
     },
     [](const Beam& b) { EXPECT_EQ(b.m_arrRabbetTopBar[0].GetSize(), 1); },
     {}},
    {"TwoLayers",
     [](CKxProject& p) {
         CKxCrossSkeleton& s = p.m_Steel.m_SteelCross.m_Skeleton;
         s.m_iRabbetTopLayers = s.m_iOtherTopLayers = s.m_iRabbetBottomLayers = s.m_iOtherBottomLayers = 2;
     },
     [](const Beam& b) { EXPECT_EQ(b.m_arrRabbetBotBar[0].GetSize(), 2); },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Projects, CrossBeamVariantTest, ::testing::ValuesIn(kVariants), RowName());

// The facade's right height chain measures the bars where they end on the
// stirrups' right leg: each of its heights above the bottom cover is such a
// bar end, and every level bar that ends there (each side-bar row, the manhole's
// closing row included) is one of its heights. It once ended at the top fill
// bar's left end, on the other leg ("3.72" on a one-plane deck), and left out
// the closing row above the manhole ("24.64" over a bar).
class FacadeHeightChainTest : public CrossBeamTest, public ::testing::WithParamInterface<VariantCase>
{
};

TEST_P(FacadeHeightChainTest, RightChainMeasuresTheBarEndsOnTheRightLeg)
{
    ASSERT_TRUE(Draw(GetParam().edit));
    const CKxDrawSteelCrossBeam& b = Beam();
    const CKmPoint3d& BR = b.m_boxSection.ptBotRight;
    const CKmPoint3d& L = b.m_ptRabbetBot[1];
    const CKmPoint3d& O = b.m_ptRabbetBot[3];
    constexpr double kTol = 1e-6;
    const double coverTop = BR.y + b.m_projSteel.m_SteelCross.m_Protection.m_dBottomCover;

    // The chain: the vertical dimensions on the points 20 right of BR.
    std::vector<double> chain;
    for (const drawcheck::LinearDimension& d : drawcheck::CollectScene(db()).dimensions) {
        if (std::fabs(d.first.x - (BR.x + 20.0)) > kTol || std::fabs(d.second.x - (BR.x + 20.0)) > kTol ||
            d.first.y > BR.y + 100.0)
            continue;
        // "14X15": fourteen equal spans drawn as one dimension.
        const size_t times = d.text.find('X');
        const int spans = times == std::string::npos ? 1 : std::stoi(d.text.substr(0, times));
        for (int k = 0; k <= spans; ++k)
            chain.push_back(d.first.y + (d.second.y - d.first.y) * k / spans);
    }
    ASSERT_FALSE(chain.empty());
    EXPECT_NEAR(*std::min_element(chain.begin(), chain.end()), BR.y, kTol);

    // Bar ends on the right leg's line (the bar layer's lines other than the legs).
    std::vector<double> ends, levelEnds;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-预筋")) {
        const auto* line = static_cast<const cadhost::LineEntity*>(o);
        const CKmPoint3d p(line->startPoint().x, line->startPoint().y, 0.0);
        const CKmPoint3d q(line->endPoint().x, line->endPoint().y, 0.0);
        if (std::fabs(q.x - p.x) < kTol)
            continue;
        for (const CKmPoint3d& e : {p, q}) {
            if (!CKmCurrency::PointOnLine(L, O, e, 1, 1e-9))
                continue;
            ends.push_back(e.y);
            if (std::fabs(q.y - p.y) < kTol)
                levelEnds.push_back(e.y);
        }
    }
    auto near = [](const std::vector<double>& ys, double y) {
        return std::any_of(ys.begin(), ys.end(), [y](double v) { return std::fabs(v - y) < 1e-6; });
    };
    for (double y : chain)
        EXPECT_TRUE(y < coverTop + kTol || near(ends, y))
            << "the chain's point at " << y << " is no bar end on the right leg";
    for (double y : levelEnds)
        EXPECT_TRUE(near(chain, y)) << "the level bar ending on the right leg at " << y << " is not in the chain";
}

INSTANTIATE_TEST_SUITE_P(Projects, FacadeHeightChainTest, ::testing::ValuesIn(kVariants), RowName());

// The facade's height chains 20 left of BL and 20 right of BR: the top
// part's text (a cover of 15 under the cantilever) stands at its part,
// within a text height of it, on a leader where it has to: it stood 7.5
// over its part, up in the cantilever, at the end of a leader across the
// cantilever's underside and bars.
TEST_P(FacadeHeightChainTest, TopPartTextStandsAtItsPart)
{
    ASSERT_TRUE(Draw(GetParam().edit));
    const CKxDrawSteelCrossBeam& b = Beam();
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    for (const double x : {b.m_boxSection.ptBotLeft.x - 20.0, b.m_boxSection.ptBotRight.x + 20.0}) {
        const drawcheck::LinearDimension* top = nullptr;
        const double bottom = b.m_boxSection.ptBotLeft.y;
        for (const drawcheck::LinearDimension& d : scene.dimensions) {
            if (std::fabs(d.first.x - x) > 1e-6 || std::fabs(d.second.x - x) > 1e-6 ||
                std::min(d.first.y, d.second.y) < bottom - 1.0 || std::max(d.first.y, d.second.y) > bottom + 100.0)
                continue;
            if (!top || std::max(d.first.y, d.second.y) > std::max(top->first.y, top->second.y) + 1e-6 ||
                (std::fabs(std::max(d.first.y, d.second.y) - std::max(top->first.y, top->second.y)) < 1e-6 &&
                 std::fabs(d.second.y - d.first.y) < std::fabs(top->second.y - top->first.y)))
                top = &d;
        }
        ASSERT_NE(top, nullptr) << x;
        const double lo = std::min(top->first.y, top->second.y), hi = std::max(top->first.y, top->second.y);
        int found = 0;
        for (const drawcheck::TextBox& t : scene.texts) {
            if (!t.ofDimension || t.entity != top->entity)
                continue;
            ++found;
            double y0 = 1e300, y1 = -1e300, x0 = 1e300, x1 = -1e300;
            for (const drawcheck::Point& c : t.corners) {
                y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
                x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
            }
            const double height = x1 - x0; // a vertical dimension's text
            const double middle = (y0 + y1) / 2.0;
            EXPECT_TRUE(middle > lo - height && middle < hi + height)
                << t.text << " at " << middle << " for its part " << lo << ".." << hi;
        }
        EXPECT_EQ(found, 1) << x;
    }
}

struct RefusalCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    const wchar_t* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class CrossBeamRefusalTest : public CrossBeamTest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(CrossBeamRefusalTest, RefusesWithOneLineAndDrawsNothing)
{
    EXPECT_FALSE(Draw(GetParam().edit));
    EXPECT_EQ(CountEntities(), 0);
    const CString shown = printed();
    EXPECT_GE(shown.Find(GetParam().message), 0) << shown.ToUtf8();
}

CKxSteelCross& Cross(CKxProject& p)
{
    return p.m_Steel.m_SteelCross;
}

const RefusalCase kRefusals[] = {
    {"SideSpacing", [](CKxProject& p) { Cross(p).m_Side.m_dSpace = 0.0; }, L"端横梁钢筋：侧面钢筋间距必须大于0"},
    {"StirrupSpacing", [](CKxProject& p) { Cross(p).m_Stirrup.m_dSpace = -0.1; }, L"箍筋间距必须大于0"},
    {"DenseSpacing", [](CKxProject& p) { Cross(p).m_Stirrup.m_dDenseSpace = 0.0; }, L"箍筋加密间距必须大于0"},
    {"TieSpacing", [](CKxProject& p) { Cross(p).m_Tension.m_dTransSpace = 0.0; }, L"拉筋横向间距必须大于0"},
    {"MeshSpacing", [](CKxProject& p) { Cross(p).m_SupportSteelNet.m_dSpace = 0.0; }, L"支座钢筋网间距必须大于0"},
    {"ManholeBarSpacing", [](CKxProject& p) { Cross(p).m_Channels.m_dSpace = 0.0; }, L"人洞钢筋间距必须大于0"},
    {"ManholeWidth", [](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_dWidth = 0.0; }, L"人洞宽度必须大于0"},
    {"BeamNoWiderThanTwoManholeCovers",
     [](CKxProject& p) { p.m_Contour.m_SideSpanCast.m_dCrossBeamWidth = 2.0 * Cross(p).m_Protection.m_dChannelCover; },
     L"端横梁宽度必须大于两倍人洞保护层"},
    {"NoSkeletons",
     [](CKxProject& p) { Cross(p).m_Skeleton.m_iRabbetPieceCount = Cross(p).m_Skeleton.m_iOtherPieceCount = 0; },
     L"骨架片数必须大于0"},
    {"OneLeg", [](CKxProject& p) { Cross(p).m_Stirrup.m_iRabbetLegs = 1; }, L"箍筋肢数必须在2到8之间"},
    {"TenLegs", [](CKxProject& p) { Cross(p).m_Stirrup.m_iOtherLegs = 10; }, L"箍筋肢数必须在2到8之间"},
    {"ElevenCells", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 11; }, L"梁端截面无法分析"},
    {"Scale", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 0.0; }, L"绘图比例必须大于0"},
};

INSTANTIATE_TEST_SUITE_P(Projects, CrossBeamRefusalTest, ::testing::ValuesIn(kRefusals), RowName());

// A dense spacing of 0 is no fault when the stirrups are not densified; nor
// is a manhole bar spacing of 0 without a manhole.
TEST_F(CrossBeamTest, SpacingsThatAreNotUsedAreNotRefused)
{
    EXPECT_TRUE(Draw([](CKxProject& p) {
        p.m_Steel.m_SteelCross.m_Stirrup.m_iDensify = 0;
        p.m_Steel.m_SteelCross.m_Stirrup.m_dDenseSpace = 0.0;
        p.m_Contour.m_GirderChannels[0].m_iExist = 0;
        p.m_Steel.m_SteelCross.m_Channels.m_dSpace = 0.0;
    }));
}

} // namespace
} // namespace plottest
