// LHGJ's solid diaphragm sheets of zero-block type two
// (CKxDrawZeroDiaphragm2): E—E's title, offsets and dashed cells, the facades
// with the vertical bars along the bridge, the views' places, the plans of
// the solid wall, the marks, counts and hooks, the notes and the tables,
// every page inside its drawing area.
#include "CKdLineSteelMark.h"
#include "CKxDrawZeroDiaphragm2.h"
#include "CKxManholeDetail.h"
#include "CKxSteelSheet.h"
#include "KxPlotConstants.h"

#include "DrawingCheckExpect.h"
#include "ReferenceBridges.h"
#include "RowName.h"
#include "ZeroDiaphragmDrawTest.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plottest
{
namespace
{

using Dia = CKxDrawZeroDiaphragm2;

class ZeroDiaphragm2Test : public ZeroDiaphragmDrawTest<Dia>
{
protected:
    // Aligned and chain dimensions with a definition point at y (within
    // 1e-6), as (x of the first extension point, of the second).
    static std::vector<std::pair<double, double>> DimensionsAtY(double y)
    {
        std::vector<std::pair<double, double>> found;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Dimension))
        {
            const auto* d = static_cast<const cadhost::Dimension*>(e);
            if (std::fabs(d->xLine1.y - y) < 1e-6 && std::fabs(d->xLine2.y - y) < 1e-6)
                found.emplace_back(d->xLine1.x, d->xLine2.x);
        }
        return found;
    }

    static double MaxTextY(const CString& text)
    {
        double y = -1.0e30;
        for (const auto& p : TextPlaces(text))
            y = std::max(y, p.second);
        return y;
    }
};

void Channels(CKxProject& p, int on)
{
    p.m_Contour.m_GirderChannels[CKxContour::ChannelZeroBlock].m_iExist = on;
}

void NoChamfers(CKxProject& p)
{
    for (double* chop : {p.m_Contour.m_ZeroBlock.m_adOneTopChop, p.m_Contour.m_ZeroBlock.m_adOneBotChop,
                         p.m_Contour.m_ZeroBlock.m_adZeroTopChop, p.m_Contour.m_ZeroBlock.m_adZeroBotChop})
        chop[0] = chop[1] = chop[2] = 0.0;
}

void TypeTwo(CKxProject& p)
{
    p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
}

// Three cells under a 14 m deck: plans 80 units tall.
void ThreeCellsWide(CKxProject& p)
{
    p.m_Contour.m_BoxGriderSection.m_iBoxCount = 3;
    p.m_Contour.m_BoxGriderSection.m_dTopWidth = 14.0;
}

// LHGJ of a type-two project: the zero block's four pages, the diaphragm's
// four one row lower, "E—E（20#截面）" for 14 segments, every page inside.
TEST_F(ZeroDiaphragm2Test, LhgjDrawsTheSolidDiaphragmRow)
{
    UseProject(TypeTwo);
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_LHGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 8u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_NEAR(frames[4 + k].first, 630.0 * k, 1e-9) << k;
        EXPECT_NEAR(frames[4 + k].second, kDiaRowY, 1e-9) << k;
    }
    EXPECT_EQ(TextPlaces(L"E—E（20#截面）").size(), 1u);
    EXPECT_TRUE(TextPlaces(L"E—E（19#截面）").empty());
    ExpectPagesInside();
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {}));
    SaveDrawing("LHGJ_solid_diaphragm");
}

// The views' places: A-A a quarter page in, B-B half a page further; the
// plans alike on page 3, the manhole detail below the quarter-page plan.
TEST_F(ZeroDiaphragm2Test, ViewsStandAQuarterAndThreeQuartersIn)
{
    ASSERT_TRUE(Draw());
    const Dia& d = *m_dia;
    const double X = d.m_dFrameMarginX;
    const double W = d.m_dFrameWidth;
    const std::pair<const wchar_t*, double> views[] = {{L"A-A", 630.0 + X + W / 4.0},
                                                       {L"B-B", 630.0 + X + 3.0 * W / 4.0},
                                                       {L"半C-C", 1260.0 + X + W / 4.0},
                                                       {L"半D-D", 1260.0 + X + 3.0 * W / 4.0}};
    for (const auto& [title, x] : views)
    {
        const auto places = TextPlaces(title);
        ASSERT_EQ(places.size(), 1u) << CString(title).ToUtf8();
        EXPECT_NEAR(places[0].first, x, 1e-6) << CString(title).ToUtf8();
    }
    const auto detail = TextPlaces(L"人洞加强钢筋构造");
    ASSERT_EQ(detail.size(), 1u);
    EXPECT_NEAR(detail[0].first, 1260.0 + X + W / 4.0, 1e-6);
    EXPECT_NEAR(detail[0].second, d.m_ptPlanFrame[2].y - 30.0, 1e-6);
}

// E—E's offsets follow the section scale: at 1:100 the width dimension
// stands 5 above the crown and the left chains 10 left of K2.
TEST_F(ZeroDiaphragm2Test, SectionOffsetsFollowTheSectionScale)
{
    for (double scale : {50.0, 100.0})
    {
        ASSERT_TRUE(Draw([scale](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = scale; })) << scale;
        const CKrBoxSection& s = m_dia->m_boxSection;
        const double d = 500.0 / scale;
        const auto width = DimensionsAtY(s.ptCrown.y + d);
        ASSERT_FALSE(width.empty()) << scale;
        EXPECT_NEAR(width[0].first, s.ptTopLeft.x, 1e-6) << scale;
        bool left = false;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Dimension))
        {
            const auto* dim = static_cast<const cadhost::Dimension*>(e);
            left = left || (std::fabs(dim->xLine1.x - (std::min(s.ptTopLeft.x - 0.5 * d, s.ptBotLeft.x - 2.0 * d))) < 1e-6 &&
                            std::fabs(dim->xLine2.x - (std::min(s.ptTopLeft.x - 0.5 * d, s.ptBotLeft.x - 2.0 * d))) < 1e-6);
        }
        EXPECT_TRUE(left) << scale;
    }
}

// The solid diaphragm's depth chains stand outside the whole section,
// flange tips included.
struct ChainsCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
};

void PrintTo(const ChainsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ZeroDiaphragm2ChainsOutside : public ZeroDiaphragm2Test, public ::testing::WithParamInterface<ChainsCase>
{
};

TEST_P(ZeroDiaphragm2ChainsOutside, ClearOfTheFlanges)
{
    // Reference bridges' other pages hold findings of their own.
    m_checkAtEnd = false;
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_EQ(DimensionsThroughTheSlab(), std::vector<std::string>());
}

const ChainsCase kChainsOutside[] = {
    {"Default", {}},
    {"Section100", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 100.0; }},
    {"Spans108_200_108", refbridge::FindReferenceBridge("Spans108_200_108")->edit},
    {"FourCellsInclined", refbridge::FindReferenceBridge("FourCellsInclined")->edit},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroDiaphragm2ChainsOutside, ::testing::ValuesIn(kChainsOutside), RowName());

// E—E's cells dashed: one dashed outline per cell.
TEST_F(ZeroDiaphragm2Test, SectionCellsAreDashed)
{
    ASSERT_TRUE(Draw());
    const size_t one = entities(cadhost::ObjectType::Polyline, L"KW-虚线").size();
    ASSERT_TRUE(Draw([](CKxProject& p) { SetCells(p, 3); }));
    EXPECT_EQ(entities(cadhost::ObjectType::Polyline, L"KW-虚线").size(), one + 2u);
}

// The cut symbol "E" of A-A reaches 20 above the girder top (the hollow
// block's 10).
TEST_F(ZeroDiaphragm2Test, SymbolReachesTwentyAboveTheTop)
{
    ASSERT_TRUE(Draw());
    const double solid = MaxTextY(L"E");
    EXPECT_EQ(TextPlaces(L"E").size(), 2u);
    UseProject();
    m_sheet = std::make_unique<Sheet>();
    ASSERT_TRUE(m_sheet->Preamble(true));
    CKxDrawZeroDiaphragm1 hollow;
    m_sheet->HandOverSheet(hollow, m_sheet->m_pDrawScale->m_dSteelDiaphragm);
    // The hollow block's section alone on the drawing.
    EraseDrawing();
    const size_t before = TextPlaces(L"E").size();
    ASSERT_TRUE(hollow.DrawWorking(CKmPoint3d(0.0, kDiaRowY, 0.0)));
    ASSERT_EQ(TextPlaces(L"E").size(), before + 2u);
    // Both A-A's girder top 40 below the page's top.
    double hollowTop = -1.0e30;
    for (const auto& p : TextPlaces(L"E"))
    {
        if (p.second < solid - 1e-6)
            hollowTop = std::max(hollowTop, p.second);
    }
    EXPECT_NEAR(solid - hollowTop, 10.0, 1e-6);
}

// Only the block-1 side's chamfers number bars.
TEST_F(ZeroDiaphragm2Test, ChamfersOfTheBlockOneSideAloneNumberBars)
{
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            NoChamfers(p);
            p.m_Contour.m_ZeroBlock.m_adZeroTopChop[0] = 0.5;
            p.m_Contour.m_ZeroBlock.m_adZeroTopChop[1] = 0.5;
        }));
    EXPECT_FALSE(m_dia->m_SteelMark.Exists(Dia::SlotTopChop));
    EXPECT_EQ(m_dia->m_SteelMark.Code(Dia::SlotAux), CString(L"3"));
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            NoChamfers(p);
            p.m_Contour.m_ZeroBlock.m_adOneTopChop[0] = 0.5;
            p.m_Contour.m_ZeroBlock.m_adOneTopChop[1] = 0.5;
        }));
    EXPECT_EQ(m_dia->m_SteelMark.Code(Dia::SlotTopChop), CString(L"3"));
    EXPECT_EQ(m_dia->m_SteelMark.Code(Dia::SlotTopChopDot), CString(L"4"));
    EXPECT_FALSE(m_dia->m_SteelMark.Exists(Dia::SlotBotChop));
    EXPECT_EQ(m_dia->m_SteelMark.Code(Dia::SlotAux), CString(L"5"));
}

// Vertical bars along the bridge: half a spacing off the pier axis, the
// last at the cover off the face; the default (5 m cross beam, 0.2 m, cover
// 0.06 m) has 12 regular bars and a shorter last gap.
TEST_F(ZeroDiaphragm2Test, BarsAlongTheBridgeEndAtTheFace)
{
    ASSERT_TRUE(Draw());
    const Dia& d = *m_dia;
    const CKmPointArray& V = d.m_ptFacadeVertBar;
    const CKmPointArray& F = d.m_ptFacadeFrame;
    ASSERT_EQ(F.GetSize(), 11);
    ASSERT_EQ(V.GetSize(), 13);
    EXPECT_NEAR(V[0].x, F[0].x + 2.0, 1e-9);
    for (int i = 1; i < 12; ++i)
        EXPECT_NEAR(V[i].x - V[i - 1].x, 4.0, 1e-9) << i;
    EXPECT_NEAR(V[12].x, F[7].x - 1.2, 1e-9);
    EXPECT_NEAR(F[7].x - F[0].x, 50.0, 1e-9);
}

// A spacing that fits exactly: the face bar takes the last regular place.
TEST_F(ZeroDiaphragm2Test, ExactFitSpacingEndsOnTheFaceBar)
{
    const double sl = 2.44 / 3.5;
    ASSERT_TRUE(Draw([sl](CKxProject& p) { p.m_Steel.m_DiaphragmSteel.m_dVertLongSpace = sl; }));
    const CKmPointArray& V = m_dia->m_ptFacadeVertBar;
    ASSERT_EQ(V.GetSize(), 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(V[i].x - V[i - 1].x, sl * 20.0, 1e-6) << i;
}

// A spacing above half the cross beam: no vertical bar, result 0, the top
// chain from the pier axis straight to the face; the transverse bars only
// at the face.
TEST_F(ZeroDiaphragm2Test, SpacingAboveHalfTheBeamDrawsNoVerticalBar)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Steel.m_DiaphragmSteel.m_dVertLongSpace = 2.6; }));
    Dia& d = *m_dia;
    EXPECT_EQ(d.m_ptFacadeVertBar.GetSize(), 0);
    EXPECT_EQ(d.DrawInnerSectVertSteel(), 0);
    EXPECT_EQ(d.DrawOuterSectVertSteel(), 0);
    const CKmPointArray& F = d.m_ptFacadeFrame;
    // B-B's top chain: A and F7 only.
    bool straight = false;
    for (const auto& [a, b] : DimensionsAtY(F[0].y + 5.0))
        straight = straight || (std::fabs(a - F[0].x) < 1e-9 && std::fabs(b - F[7].x) < 1e-9);
    EXPECT_TRUE(straight);
    EXPECT_EQ(d.DrawBPlanVertSteel(), 0);
    EXPECT_EQ(d.m_SteelMark.Mark(Dia::SlotVert)->m_iCount1, 0);
    ExpectPagesInside();
}

// B-B: a level exactly on the manhole's bottom edge is drawn beside every
// bar but not labelled.
TEST_F(ZeroDiaphragm2Test, LevelOnTheOpeningEdgeIsDrawnNotLabelled)
{
    ASSERT_TRUE(Draw());
    Dia& d = *m_dia;
    const CKmPointArray& F = d.m_ptFacadeFrame;
    const double z0 = F[8].y;
    const double z1 = z0 + d.m_Contour.m_GirderChannels[1].m_dHeigh;
    const double r = d.m_dViewScale[KxPlot::kSectionView] / d.m_dViewScale[KxPlot::kFacadeView];
    const double K2y = d.m_boxSection.ptBotLeft.y;
    auto level = [&](double facadeY) { return CKmPoint3d(0.0, K2y + (facadeY - F[4].y) / r, 0.0); };
    auto drawLevels = [&](const std::vector<double>& ys)
    {
        d.m_ptTransBarStart.RemoveAll();
        for (double y : ys)
            d.m_ptTransBarStart.Add(level(y));
        const size_t all = EntityCount();
        const size_t texts = entities(cadhost::ObjectType::Text).size();
        const std::uint64_t last = LastHandle();
        d.DrawInnerSectTransSteel();
        const auto added = std::make_pair(EntityCount() - all, entities(cadhost::ObjectType::Text).size() - texts);
        // Each trial alone on the drawing.
        EraseDrawnAfter(last);
        return added;
    };
    const double below = F[4].y + 10.0;
    const double above = z1 + 5.0;
    const auto without = drawLevels({below, below + 2.0, above, above + 2.0});
    const auto with = drawLevels({below, below + 2.0, z0, above, above + 2.0});
    EXPECT_EQ(with.first, without.first + static_cast<size_t>(d.m_ptFacadeVertBar.GetSize()));
    EXPECT_EQ(with.second, without.second);
    EXPECT_GT(without.second, 0u);
    // A level inside the opening has no bar.
    const auto inside = drawLevels({below, below + 2.0, (z0 + z1) / 2.0, above, above + 2.0});
    EXPECT_EQ(inside.first, without.first);
}

// Plans of 0 (the outline, then 0), 1 and 2 cells: the solid wall's face at
// B/2, rows towards the centre line and the side web.
TEST_F(ZeroDiaphragm2Test, PlansOfNoneOneAndTwoCells)
{
    for (int n : {1, 2})
    {
        ASSERT_TRUE(Draw({}, [n](Dia& d) { d.m_Contour.m_BoxGriderSection.m_iBoxCount = n; })) << n;
        const Dia& d = *m_dia;
        ASSERT_EQ(d.m_ptPlanGridB.size(), 1u) << n;
        EXPECT_EQ(d.m_ptPlanGridA.size(), static_cast<size_t>(n / 2)) << n;
        const double face = d.m_ptPlanFrame[0].x + d.Rigid().m_ZeroBlock.m_dCrossBeamWidth / 2.0;
        EXPECT_NEAR(d.m_ptPlanGridB[0][3].x, face, 1e-9) << n;
        // Nothing drawn in front of the pier axis.
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Line))
        {
            const auto* l = static_cast<const cadhost::LineEntity*>(e);
            if (l->startPoint().y > d.m_ptPlanFrame[3].y - 1e-9 && l->startPoint().y < d.m_ptPlanFrame[0].y + 1e-9 &&
                std::fabs(l->startPoint().x - d.m_ptPlanFrame[0].x) < 60.0)
            {
                // The centre line starts 3 before the pier axis.
                EXPECT_GE(std::min(l->startPoint().x, l->endPoint().x), d.m_ptPlanFrame[0].x - 3.0 - 1e-9) << n;
            }
        }
    }
    Dia& d = *m_dia;
    d.m_Contour.m_BoxGriderSection.m_iBoxCount = 0;
    d.m_ptPlanFrame.RemoveAll();
    const size_t lines = entities(cadhost::ObjectType::Line).size();
    EXPECT_EQ(d.DrawBPlanOuterFrame(CKmPoint3d(0.0, 0.0, 0.0)), 0);
    EXPECT_EQ(d.m_ptPlanFrame.GetSize(), 4);
    EXPECT_GT(entities(cadhost::ObjectType::Line).size(), lines);
}

// Counts of the default project (one cell, its manhole): 13 rows of bars
// along the bridge, 33 positions across, 9 of them cut by the manhole.
TEST_F(ZeroDiaphragm2Test, CountsPerRowOfBarsAlongTheBridge)
{
    ASSERT_TRUE(Draw());
    const Dia& d = *m_dia;
    auto count = [&](int slot) { return d.m_SteelMark.Mark(slot)->m_iCount1; };
    ASSERT_EQ(d.m_ptFacadeVertBar.GetSize(), 13);
    ASSERT_EQ(d.m_ptSectVertBar.GetSize(), 33);
    EXPECT_EQ(count(Dia::SlotVert), 2 * 13 * 24);
    EXPECT_EQ(count(Dia::SlotVertLower), 2 * 13 * 9);
    EXPECT_EQ(count(Dia::SlotVertUpper), 2 * 13 * 9);
    EXPECT_EQ(count(Dia::SlotTrans), 2 * 13 * d.m_iTransBarCount1);
    EXPECT_EQ(count(Dia::SlotTransSide), 2 * ((2 * 13 * d.m_iTransBarCount2) / 2));
    // One cell: no N2b.
    EXPECT_EQ(count(Dia::SlotTransMiddle), 0);
    EXPECT_FALSE(d.m_SteelMark.Exists(Dia::SlotTransMiddle));
    EXPECT_EQ(count(Dia::SlotTopChop), 2 * 33);
    // 5 m wall less the cover, manhole bars 0.1 apart: 49 rows through it.
    EXPECT_EQ(count(Dia::SlotHoleSide), 4 * 49);
    EXPECT_EQ(count(Dia::SlotHoleSide + 2), 8 * 49);
    EXPECT_EQ(count(Dia::SlotHoleTie), 4 * 6 + 8 * 5 + 4 * 6);

    // Without manholes every position is whole.
    ASSERT_TRUE(Draw([](CKxProject& p) { Channels(p, 0); }));
    EXPECT_EQ(m_dia->m_SteelMark.Mark(Dia::SlotVert)->m_iCount1, 2 * 13 * 33);
    EXPECT_FALSE(m_dia->m_SteelMark.Exists(Dia::SlotVertLower));
}

// Erection bars: staggered rows walk twice the vertical spacing.
TEST_F(ZeroDiaphragm2Test, ErectionBarsFollowTheStaggeredLayout)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { Channels(p, 0); }));
    const int staggered = m_dia->m_SteelMark.Mark(Dia::SlotAux)->m_iCount1;
    ASSERT_TRUE(Draw(
        [](CKxProject& p)
        {
            Channels(p, 0);
            p.m_Steel.m_SteelGeneral.m_Auxiliary.m_iQuincunx = 0;
        }));
    const int every = m_dia->m_SteelMark.Mark(Dia::SlotAux)->m_iCount1;
    EXPECT_GT(staggered, 0);
    // Twice the rows (one more when the walk ends between two of them).
    EXPECT_GE(every, 2 * staggered - staggered / 2);
    EXPECT_LE(every, 2 * staggered + staggered / 2);
    EXPECT_EQ(every % 2, 0);
}

// 90° hooks on the chamfer, plan chamfer, erection and manhole bars.
TEST_F(ZeroDiaphragm2Test, HookedSlots)
{
    ASSERT_TRUE(Draw());
    for (int slot = 0; slot < 18; ++slot)
    {
        const auto* line = static_cast<const CKdLineSteelMark*>(m_dia->m_SteelMark.Mark(slot));
        const bool hooked = slot == 5 || slot == 7 || (slot >= 9 && slot <= 15);
        const int want = hooked ? CKdLineSteelMark::EndHook90 : CKdLineSteelMark::EndNone;
        EXPECT_EQ(line->m_iStartType, want) << slot;
        EXPECT_EQ(line->m_iEndType, want) << slot;
    }
}

// Notes: four lines per column, "45" for the 0.225 m erection spacing at
// facade scale 50, on pages 1, 2 and 4 and unchanged at section scale 100.
TEST_F(ZeroDiaphragm2Test, NotesInTwoColumnsOfFour)
{
    for (double scale : {50.0, 100.0})
    {
        ASSERT_TRUE(Draw([scale](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = scale; }));
        const CStringArray lines = m_dia->NoteLines();
        ASSERT_EQ(lines.GetSize(), 8);
        EXPECT_EQ(lines[2], CString(L"[*]N9钢筋沿横桥向按45cm间距布置，竖桥向按")) << scale;
        EXPECT_EQ(lines[3], CString(L"45cm间距呈梅花形布置。")) << scale;
        EXPECT_EQ(TextPlaces(L"45cm间距呈梅花形布置。", true).size(), 3u) << scale;
    }
    // Lines 1 and 4 share a column, line 5 starts the second.
    const auto first = TextPlaces(L"图中尺寸除钢筋直径以毫米计外", true);
    const auto fourth = TextPlaces(L"45cm间距呈梅花形布置。", true);
    const auto fifth = TextPlaces(L"图中钢筋纵向间距为箱梁中心线处对应数值", true);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), fifth.size());
    EXPECT_GT(fifth.back().first, first.back().first + 10.0);
    EXPECT_NEAR(fifth.back().second, first.back().second, 1e-6);
    EXPECT_LT(fourth.back().second, first.back().second);
}

// Counts and metre lengths do not depend on the section scale.
TEST_F(ZeroDiaphragm2Test, SectionScaleKeepsCountsAndLengths)
{
    std::vector<std::pair<int, double>> at50;
    for (double scale : {50.0, 100.0})
    {
        ASSERT_TRUE(Draw([scale](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = scale; }));
        const Dia& d = *m_dia;
        std::vector<std::pair<int, double>> marks;
        for (int slot = 0; slot < 18; ++slot)
        {
            if (d.m_SteelMark.Exists(slot))
                marks.emplace_back(d.m_SteelMark.Mark(slot)->m_iCount1, std::fabs(d.m_SteelMark.Mark(slot)->m_dLength));
        }
        if (at50.empty())
        {
            at50 = marks;
            continue;
        }
        ASSERT_EQ(marks.size(), at50.size());
        for (size_t i = 0; i < marks.size(); ++i)
        {
            EXPECT_EQ(marks[i].first, at50[i].first) << i;
            EXPECT_NEAR(marks[i].second, at50[i].second, 0.011) << i;
        }
    }
}

// The manhole detail's plan through the wall: whole where it fits above
// page 3's bottom (the default, its depth measured), else cut short between
// two break lines with the whole depth written, its bars counted alike.
TEST_F(ZeroDiaphragm2Test, ManholePlanTooDeepForThePageIsCutShort)
{
    auto depthWritten = []
    {
        const auto texts = DimensionTexts();
        return std::find(texts.begin(), texts.end(), CString(L"500")) != texts.end();
    };
    ASSERT_TRUE(Draw());
    EXPECT_FALSE(depthWritten());
    ASSERT_TRUE(Draw(ThreeCellsWide));
    EXPECT_TRUE(depthWritten());
    ExpectPagesInside();

    // The same detail drawn whole and cut to half its depth, away from the
    // sheet: the cut one ends higher, with fewer point bars.
    Dia& d = *m_dia;
    CKxManholeDetail::Record r = d.ManholeRecord();
    const int bars = CKxManholeDetail(d, r, d.m_SteelMark).Count().m_iThroughBars;
    auto draw = [&](const CKxManholeDetail::Record& record, double x)
    {
        const size_t polylines = entities(cadhost::ObjectType::Polyline, L"KW-预筋").size();
        CKxManholeDetail detail(d, record, d.m_SteelMark);
        EXPECT_EQ(detail.DrawSection(CKmPoint3d(x, 0.0, 0.0)), 1);
        double low = 0.0;
        for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        {
            const auto* e = dynamic_cast<const cadhost::Entity*>(db().object(id));
            const cadhost::Extents3 box = e != nullptr ? e->geomExtents(db()) : cadhost::Extents3();
            if (box.isValid() && box.minPoint().x > x - 60.0 && box.maxPoint().x < x + 60.0)
                low = std::min(low, box.minPoint().y);
        }
        return std::make_pair(entities(cadhost::ObjectType::Polyline, L"KW-预筋").size() - polylines, low);
    };
    const auto whole = draw(r, 10000.0);
    r.m_dMaxSectionDepth = r.m_dThickness / 2.0;
    const auto cut = draw(r, 11000.0);
    EXPECT_EQ(whole.first, static_cast<size_t>(4 * bars));
    EXPECT_LT(cut.first, whole.first / 2 + 8);
    EXPECT_GT(cut.first, whole.first / 2 - 16);
    EXPECT_NEAR(cut.second - whole.second, r.m_dThickness / 2.0, 1e-6);
    EXPECT_EQ(CKxManholeDetail(d, r, d.m_SteelMark).Count().m_iThroughBars, bars);
}

// One mid span: the whole bridge has two zero blocks.
TEST_F(ZeroDiaphragm2Test, QuantityTableCountsTwoForOneMidSpan)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = 1; }));
    EXPECT_EQ(TextPlaces(L"（共2个）").size(), 1u);
    EXPECT_EQ(TextPlaces(L"本梁段钢筋明细表").size(), 1u);
    EXPECT_EQ(TextPlaces(L"本梁段材料数量表").size(), 1u);
}

struct VariantCase
{
    const char* name;
    std::function<void(CKxProject&)> edit;
    // Findings of the drawing check known on this project.
    drawcheck::KnownFindings known = {};
    bool pagesInside = true;
};

class ZeroDiaphragm2Variant : public ZeroDiaphragm2Test, public ::testing::WithParamInterface<VariantCase>
{
};

void PrintTo(const VariantCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_P(ZeroDiaphragm2Variant, PagesStayInsideTheirDrawingAreas)
{
    EXPECT_EQ(DataCheckErrors(GetParam().edit), std::vector<CString>());
    ASSERT_TRUE(Draw(GetParam().edit));
    EXPECT_EQ(FramePlaces().size(), 4u);
    if (GetParam().pagesInside)
        ExpectPagesInside();
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), GetParam().known));
    SaveDrawing(std::string("ZeroDiaphragm2_") + GetParam().name);
}

const VariantCase kVariants[] = {
    {"Default", {}},
    {"NoManhole", [](CKxProject& p) { Channels(p, 0); }},
    // B-B's depth chain: the last level 5 under the manhole's bottom, its
    // "5" steps aside from "2X13".
    {"NoChamfers", NoChamfers},
    {"Bearings", [](CKxProject& p) { p.m_General.m_SpanLayout.m_iStructureType = 0; }},
    {"TwoCells", [](CKxProject& p) { p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2; }},
    // The manhole detail's plan through the 5 m cross beam (100 units)
    // below the taller plans is cut short.
    {"ThreeCells", ThreeCellsWide},
    {"SectionScale100", [](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = 100.0; }},
    {"NotStaggered", [](CKxProject& p) { p.m_Steel.m_SteelGeneral.m_Auxiliary.m_iQuincunx = 0; }},
    // 2.2 m over the pier, 2.0 m at mid-span.
    {"ShallowGirder",
     [](CKxProject& p)
     {
         p.m_Contour.m_BeamDepth.m_dPierHeigh = 2.2;
         p.m_Contour.m_BeamDepth.m_dMidHeigh = 2.0;
         // No room for a zero-block manhole; the end beam's slabs thinned
         // so that its cell holds the end manhole.
         p.m_Contour.m_GirderChannels[1].m_iExist = 0;
         p.m_Contour.m_SideSpanCast.m_dTopThick = 0.5;
         p.m_Contour.m_SideSpanCast.m_dBotThick = 0.5;
     }},
    // 4 m at the pier over a 0.8 m bottom slab: E—E's row of the bars over
    // the manhole comes to the height of the whole bars' row.
    {"Spans40_65_40", refbridge::FindReferenceBridge("Spans40_65_40")->edit},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZeroDiaphragm2Variant, ::testing::ValuesIn(kVariants), RowName());

} // namespace
} // namespace plottest
