// The flange-thickening detail of the cast segment: side view at the girder
// end and elevation along the flange, in elevation drawing units, y up; the
// girder end is at the left of both views.
#include "CKxDrawSteelCast.h"
#include "KxDrawLines.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"

#include "SegmentBarText.h"

#include "CKdContinueDimInfo.h"
#include "CKdSteelMark.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"
#include "CKmVector3d.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{

int Compare(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1.0, -1.0);
}

using KxDrawLines::At;
using KxDrawLines::Line;

// The point of the infinite line a-b at x; b when the line is vertical.
CKmPoint3d AtX(const CKmPoint3d& a, const CKmPoint3d& b, double x)
{
    int ok = 0;
    const CKmPoint3d p = CKmCurrency::GetLinePointByCoordinate(a, b, x, 1, &ok);
    return ok ? p : b;
}

// Fall of the line a-b per unit length towards +x; 0 when it is vertical.
double FallPerX(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return Compare(b.x, a.x) == 0 ? 0.0 : (a.y - b.y) / (b.x - a.x);
}

// A code in a circle of the mark radius, with the mark text settings.
void CodeCircle(const CKdDraw& draw, const CKdParamSteel& steel, const CKmPoint3d& centre, const CString& code)
{
    draw.CreateEntCircle(centre, steel.m_dCircleSize, static_cast<CKdObjectId*>(nullptr));
    draw.CreateEntText(code, centre, steel.m_dTextHeight, steel.m_dWidthFactor, 0.0, CKdObjectId(),
                           CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));
}

// A short transition prints a text wider than its run: the text, when it
// crosses the run's extension lines or runs into the thickening's, slides
// along its line past the transition's end and the thickening's text, a
// text height clear of both.
constexpr KxChainMoves kPastTheEnd{
    .gap = 0.0, .slideGap = 0.0, .slideHeights = 1.0, .toward = 1, .pastWhatItMeets = true, .wider = true};

// Steps along the top slab's bar pattern from the girder-end cover until the
// run reaches `length`; stops at the pattern's last bar.
int CountBySpacing(const CKmPointArray& bars, double cover, double length)
{
    double sum = cover;
    int k = 0;
    while (Compare(sum, length) < 0 && k + 1 < bars.GetSize()) {
        ++k;
        sum += bars[k].x - bars[k - 1].x;
    }
    return k;
}
} // namespace

double CKxDrawSteelCast::FlangeLongBarLift() const
{
    const double scale = m_dViewScale[kFacadeView];
    const CKdSteelMark* trans = m_SteelMark.Mark(SlotThickenTrans);
    const CKdSteelMark* longi = m_SteelMark.Mark(SlotThickenLong);
    const double d31 = trans && scale > 0.0 ? trans->GetSteelDiam() / scale : 0.0;
    const double d33 = longi && scale > 0.0 ? longi->GetSteelDiam() / scale : 0.0;
    return m_Steel.m_SteelProtection.m_dTopSlabBottomCover + d31 + d33 / 2.0;
}

int CKxDrawSteelCast::DrawFlangeSide(const CKmPoint3d& origin)
{
    const double scale = m_dViewScale[kFacadeView];
    const CKxSideSpanCast& cast = m_Contour.m_SideSpanCast;
    const CKxBoxGriderSection& box = m_Contour.m_BoxGriderSection;
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    const bool mode3 = box.GetArmChopMode() == CKrEnum::ChopTwoStep;
    const double H = cast.m_dArmThickenHeigh;
    const double he = box.m_dArmEndHeigh;
    const double w1 = box.m_dArmChop1Width;
    const double w2 = box.m_dArmChop2Width;
    const double Rd = m_Contour.m_ExpaJointRabet.m_dStartDepth;
    // Anchorages past the chamfer corners, multiples of each bar's diameter.
    const double a31Half = AnchorLength(SlotThickenTrans, 2);
    const double a31Quarter = AnchorLength(SlotThickenTrans, 4);
    const double a32Half = AnchorLength(SlotThickenTransA, 2);
    const double a32Quarter = AnchorLength(SlotThickenTransA, 4);
    const CKdSteelMark* trans = m_SteelMark.Mark(SlotThickenTrans);
    const CKdSteelMark* transA = m_SteelMark.Mark(SlotThickenTransA);
    const CKdSteelMark* longi = m_SteelMark.Mark(SlotThickenLong);
    const double d31 = trans ? trans->GetSteelDiam() / scale : 0.0;
    const double d33 = longi ? longi->GetSteelDiam() / scale : 0.0;
    const CString code31 = trans ? trans->GetSteelCode() : CString();
    const CString code32 = transA ? transA->GetSteelCode() : CString();
    const CString code33 = longi ? longi->GetSteelCode() : CString();

    const double dx = CKmRealOperator::RealEqual(box.m_dWebSlope, 0.0, -1.0, -1.0) ? 0.0 : 20.0 / box.m_dWebSlope;
    // Wide enough to reach past the web's foot, whatever the thickening's lengths.
    const double W = std::max(cast.m_dArmThickenLength + cast.m_dArmThickenTransLength,
                              w1 + (mode3 ? w2 : 0.0) + std::fabs(dx)) +
                     20.0;
    DrawTitle(origin, L"翼缘板加厚段钢筋构造", segmentbar::ScaleText(scale));
    DrawTitle(At(origin.x, origin.y - 12.0), L"侧 面", L" ");
    UseViewDimstyle(scale);

    // Outline: the deck falls to the tip by the left cross slope (a ratio).
    CKmPointArray& p = m_FlangeSidePoints;
    const CKmPoint3d p0 = At(origin.x + W / 2.0, origin.y - 30.0);
    const CKmPoint3d p1 = At(p0.x - W, p0.y - W * m_Contour.m_TransSlope.m_dLeftSlope);
    auto yTop = [&](double x) { return CKmCurrency::GetLineYByX(p0, p1, x); };
    const CKmPoint3d p3 = At(p1.x, p1.y - H - he);
    const CKmPoint3d p4 = At(p3.x + w1, yTop(p3.x + w1) - box.m_dArmChop1Heigh - H);
    const CKmPoint3d p5 = mode3 ? At(p4.x + w2, yTop(p4.x + w2) - box.m_dArmChop2Heigh - H) : p4 + CKmVector3d(dx, -20.0, 0.0);
    for (const CKmPoint3d& q : {p0, p1, At(p1.x, p1.y - Rd), p3, p4, p5})
        p.Add(q);
    if (mode3)
        p.Add(p5 + CKmVector3d(dx, -20.0, 0.0));
    const CKmPoint3d pL = p[p.GetSize() - 1];
    const CKmPoint3d pC = p[p.GetSize() - 2];

    SetCurLayer(CKdEnum::LayerOutline);
    {
        CKmPoint3d a = pL, b = At(p0.x, pL.y);
        DrawBreakLine(a, b, 1, static_cast<CKdObjectId*>(nullptr));
        CKmPoint3d c = At(p0.x, p0.y + 2.5), d = At(p0.x, pL.y - 2.5);
        DrawBreakLine(c, d, 1, static_cast<CKdObjectId*>(nullptr));
    }
    CKmPointArray outline;
    for (const CKmPoint3d& q : {p0, p1, p3, p4})
        outline.Add(q);
    if (mode3)
        outline.Add(p5);
    outline.Add(pL);
    CreateEntPolyline(outline, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    Line(*this, p[2], At(p0.x, p0.y - Rd));
    // The underside without the thickening.
    SetCurLayer(CKdEnum::LayerDashed);
    CKmPointArray plain;
    plain.Add(At(p1.x, p1.y - he));
    plain.Add(At(p4.x, p4.y + H));
    if (mode3)
        plain.Add(At(p5.x, p5.y + H));
    plain.Add(pC);
    CreateEntPolyline(plain, nullptr, false, static_cast<CKdObjectId*>(nullptr));

    // End-on longitudinal bars at a constant height over the underside,
    // spaced as the top slab's bars from the girder-end cover.
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& r = m_SteelSection.m_arrTopBar;
    const int K1 = CountBySpacing(r, cover.m_dBeamEndMainCover, w1);
    const int K2 = mode3 ? CountBySpacing(r, cover.m_dBeamEndMainCover, w1 + w2) : K1;
    m_FlangeBarCount = mode3 ? K2 : K1;
    CKmPointArray B;
    B.Add(At(p1.x + cover.m_dBeamEndMainCover, p3.y + cover.m_dArmBottomCover + d31 + d33 / 2.0));
    const double slope1 = FallPerX(p3, p4);
    for (int m = 2; m <= K1; ++m) {
        const double step = r[m].x - r[m - 1].x;
        B.Add(B[B.GetSize() - 1] + CKmVector3d(step, -step * slope1, 0.0));
    }
    if (mode3) {
        const double slope2 = FallPerX(p4, p5);
        for (int j = 1; j <= K2 - K1; ++j) {
            const double step = r[K1 + j].x - r[K1 + j - 1].x;
            B.Add(B[B.GetSize() - 1] + CKmVector3d(step, -step * slope2, 0.0));
        }
    }
    for (int i = 0; i < B.GetSize(); ++i)
        DrawPointBar(B[i], 1.0);

    // Transverse bars along the underside, the first with its hook at the tip.
    const double c31 = cover.m_dArmBottomCover + d31 / 2.0;
    const CKmPoint3d E1 = At(p4.x + a31Half, CKmCurrency::GetLineYByX(p3, p4, p4.x + a31Half) + c31);
    const CKmPoint3d S1 = AtX(At(p3.x + cover.m_dArmEndCover, p3.y + c31), E1, p3.x + 0.4);
    Line(*this, S1, E1);
    Line(*this, S1, At(S1.x, S1.y + 1.75));
    CKmPoint3d S2, E2;
    if (mode3) {
        S2 = At(p4.x - a32Half, CKmCurrency::GetLineYByX(p4, p5, p4.x - a32Half) + c31);
        E2 = At(p5.x + a32Quarter, CKmCurrency::GetLineYByX(p4, p5, p5.x + a32Quarter) + c31);
        Line(*this, S2, E2);
    }

    SetCurLayer(CKdEnum::LayerDim);
    // With a second piece both bars meet at the chamfer corner, a few
    // diameters apart: the first bar's code moves to its middle, clear of
    // the second's.
    const CKmPoint3d at31 = mode3 ? S1.MiddleTo(E1) : AtX(S1, E1, E1.x - a31Quarter);
    DrawAlignSteelCode(at31, E1, L"N" + code31, 1);
    if (mode3)
        DrawAlignSteelCode(AtX(S2, E2, S2.x + a32Quarter), E2, L"N" + code32, 1);
    const int nB = B.GetSize();
    if (mode3 && K1 >= 2 && K2 >= 2 && nB >= K2) {
        // Two leader lines meeting under the bars, ticks from every bar.
        const CKmVector3d o1(2.0, -4.0, 0.0);
        const CKmVector3d o2(-3.0, -3.2, 0.0);
        const CKmPoint3d l1a = B[0] + o1, l1b = B[K1 - 1] + o1;
        const CKmPoint3d l2a = B[K2 - 1] + o2, l2b = B[K2 - 2] + o2;
        CKmPoint3d X;
        if (CKmCurrency::GetLineIntersectLine(l1a, l1b, l2a, l2b, X, 1, 1)) {
            Line(*this, l2a, X);
            Line(*this, l1a, X);
            for (int i = 0; i < K2; ++i) {
                const CKmPoint3d& b = B[i];
                if (i < K1 - 2)
                    Line(*this, b, AtX(l1a, l1b, b.x + 2.0));
                else if (i < K1)
                    Line(*this, b, AtX(l2a, l2b, b.x + 2.0));
                else
                    Line(*this, b, AtX(l2a, l2b, b.x - 3.0));
            }
            const CKmPoint3d M = AtX(l1a, l1b, B[0].x + 5.0 * m_Steel.m_LongitudinalSteel.m_dArmSpace);
            Line(*this, M, At(M.x, M.y - 5.0));
            const CKdParamSteel& steel = m_pParamDocument->m_Steel;
            CodeCircle(*this, steel, At(M.x, M.y - 5.0 - steel.m_dCircleSize), code33);
        }
    } else if (!mode3) {
        DrawMirrorSteelCode(B, -4.0, -6.0, code33);
    }

    // Bars from the tip, chamfer widths.
    CKmPointArray chain;
    chain.Add(At(p3.x, pL.y - 2.5));
    for (int i = 0; i < nB; ++i)
        chain.Add(B[i]);
    chain.Add(pC);
    // At small scales the fitted spaces at the first chamfer corner print
    // texts wider than their run: such a text steps out of its neighbour's way.
    CKdContinueDimInfo stagger;
    stagger.m_bStaggerTexts = 1;
    stagger.m_bStaggerClearOfStrokes = 1;
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0, &stagger);
    const CKmPoint3d D0 = At(p3.x, pL.y - 7.5);
    const CKmPoint3d D1 = At(D0.x + w1, D0.y);
    CreateEntAlignDimension(D0, D1, CKdEnum::DimHorizontal, 0.0, -4.0, L"", static_cast<CKdObjectId*>(nullptr));
    if (mode3)
        CreateEntAlignDimension(D1, At(D1.x + w2, D0.y), CKdEnum::DimHorizontal, 0.0, -4.0, L"",
                                static_cast<CKdObjectId*>(nullptr));

    // Clear cover of the underside bars, in centimetres.
    if (p3 != p4) {
        const CKmPoint3d A0 = p3 + (p4 - p3) * 0.1;
        const double angle = CKmCurrency::GetLineAngle(p3, p4);
        CreateEntReference(GetBlockId(L"KW-ARROW"), A0, m_pParamDocument->m_Steel.m_dArrowSize, angle + kPi / 2.0, 0,
                           static_cast<CKdObjectId*>(nullptr));
        // The chamfer's direction turned a quarter counter-clockwise, into the
        // flange. The leader runs up through the flange and the text stands
        // past the deck, clear of the outline, the dashed underside and the
        // bars (at two thirds of a fixed 10 it crossed the deck's edge).
        const CKmVector3d along = (p4 - p3).GetNormal();
        const CKmVector3d up(-along.y, along.x, 0.0);
        const CString net = L"净" + CKmStringOperator::GetRealString(cover.m_dArmBottomCover * scale * 0.1, -2);
        const CKdParamSteel& steel = m_pParamDocument->m_Steel;
        const double length = GetVirtualTextWidth(net, m_objTextstyleId[CKdEnum::TextstyleDim], steel.m_dTextHeight,
                                                  steel.m_dWidthFactor);
        CKmPoint3d deck;
        const double reach =
            CKmCurrency::GetLineIntersectLine(A0, A0 + up, p0, p1, deck, 1, 1) ? A0.DistanceTo(deck) : 10.0;
        constexpr double kClear = 1.0;
        const CKmPoint3d A1 = A0 + up * std::max(10.0, reach + 2.0 * kClear + length);
        Line(*this, A0, A1);
        DrawAlignSteelCode(A0 + up * (reach + kClear + length / 2.0), A0, net, 1);
    }
    return 0;
}

int CKxDrawSteelCast::DrawFlangeFacade(const CKmPoint3d& origin)
{
    const double St = m_Steel.m_TransverseSteel.m_dSpace;
    if (!(St > 0.0)) {
        segmentbar::Refuse(L"翼缘板加厚段钢筋构造：横向钢筋间距必须大于0，立面未绘制！\n");
        return 0;
    }
    const double scale = m_dViewScale[kFacadeView];
    const CKxSideSpanCast& cast = m_Contour.m_SideSpanCast;
    const CKxBoxGriderSection& box = m_Contour.m_BoxGriderSection;
    const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
    const bool mode3 = box.GetArmChopMode() == CKrEnum::ChopTwoStep;
    const double H = cast.m_dArmThickenHeigh;
    const double Le = cast.m_dArmThickenLength;
    const double Lt = cast.m_dArmThickenTransLength;
    const double hc = mode3 ? box.m_dArmChop2Heigh : box.m_dArmChop1Heigh;
    const double Rw = m_Contour.m_ExpaJointRabet.m_dStartWidth;
    const double Rd = m_Contour.m_ExpaJointRabet.m_dStartDepth;
    const double a33Quarter = AnchorLength(SlotThickenLong, 4);
    const double a33Eighth = AnchorLength(SlotThickenLong, 8);
    const CKdSteelMark* trans = m_SteelMark.Mark(SlotThickenTrans);
    const CKdSteelMark* longi = m_SteelMark.Mark(SlotThickenLong);
    const double d31 = trans ? trans->GetSteelDiam() / scale : 0.0;
    const double W = Le + Lt + 20.0;

    DrawTitle(At(origin.x, origin.y - 102.0), L"立 面", L" ");
    UseViewDimstyle(scale);

    CKmPointArray& q = m_FlangeFacadePoints;
    const CKmPoint3d q0 = At(origin.x + W / 2.0, origin.y - 117.0);
    const CKmPoint3d q1 = At(q0.x - W + Rw, q0.y);
    const CKmPoint3d q2 = At(q1.x, q1.y - Rd);
    const CKmPoint3d q3 = At(q2.x - Rw, q2.y);
    const CKmPoint3d q4 = At(q3.x, q1.y - H - hc);
    const CKmPoint3d q5 = At(q4.x + Le, q4.y);
    const CKmPoint3d q6 = At(q5.x + Lt, q0.y - hc);
    const CKmPoint3d q7 = At(q0.x, q6.y);
    CKmPointArray outline;
    for (const CKmPoint3d& pt : {q0, q1, q2, q3, q4, q5, q6, q7}) {
        q.Add(pt);
        outline.Add(pt);
    }

    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntPolyline(outline, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    {
        CKmPoint3d a = At(q0.x, q0.y + 2.5), b = At(q7.x, q7.y - 2.5);
        DrawBreakLine(a, b, 1, static_cast<CKdObjectId*>(nullptr));
    }

    // The longitudinal bar over the thickening, anchored past its end. A
    // thickening without a transition ends in a step: the bar turns up c33
    // inside its face and rises to its anchorage over the thin flange's bar
    // level.
    SetCurLayer(CKdEnum::LayerBundle);
    const double c33 = FlangeLongBarLift();
    const bool step = Compare(q5.x, q6.x) == 0;
    auto underY = [&](double x) { return step ? q6.y : CKmCurrency::GetLineYByX(q5, q6, x); };
    const CKmPoint3d bend = At(step ? q5.x - c33 : q5.x, q4.y + c33);
    const CKmPoint3d end = step ? At(bend.x, q6.y + c33 + a33Quarter)
                                : At(q6.x + a33Quarter, underY(q6.x + a33Quarter) + c33);
    Line(*this, At(q4.x + cover.m_dBeamEndMainCover, q4.y + c33), bend);
    Line(*this, end, bend);

    // Transverse bars end-on: flat over the constant thickness, then on the
    // transition until the run reaches its end.
    const double ct = cover.m_dTopSlabBottomCover + d31 / 2.0;
    int nAll = 0;
    while (Compare(q4.x + nAll * St, q6.x) < 0)
        ++nAll;
    CKmPointArray T;
    T.Add(q4);
    double x = q4.x + cover.m_dBeamEndMainCover;
    int nFlat = 0;
    for (; Compare(x, q5.x) < 0; x += St, ++nFlat)
        T.Add(At(x, q4.y + ct));
    for (int k = nFlat; k < nAll; ++k, x += St)
        T.Add(At(x, underY(x) + ct));
    for (int j = 1; j < T.GetSize(); ++j)
        DrawPointBar(T[j], 1.0);

    // Labels: one leader line along the bars, ticks from five bars at each end.
    SetCurLayer(CKdEnum::LayerDim);
    const CKdParamSteel& steel = m_pParamDocument->m_Steel;
    const double R = steel.m_dCircleSize;
    const int N = T.GetSize();
    if (N >= 2) {
        // The leader turns up along the transition when bars stand on it past
        // the turn; else (no transition, or one too short to hold a bar past
        // the turn) it ends flat under the last bar. Each tick meets the part
        // of the leader under it.
        const double last = T[N - 1].x - 2.0;
        const bool sloped = !step && Compare(last, q5.x) > 0;
        const CKmPoint3d G0 = At(q4.x - 2.0 * St, q4.y - 4.0 + ct);
        const CKmPoint3d G1 = At(sloped ? q5.x : last, q4.y - 4.0 + ct);
        const CKmPoint3d G2 = sloped ? At(last, underY(last) - 4.0) : G1;
        Line(*this, G0, G1);
        if (sloped)
            Line(*this, G1, G2);
        auto tick = [&](const CKmPoint3d& bar) {
            const double xe = bar.x - 2.0;
            Line(*this, bar, sloped && Compare(xe, G1.x) > 0 ? AtX(G1, G2, xe) : AtX(G0, G1, xe));
        };
        // Five bars from each end, a bar of both ends ticked once.
        const int ends = std::min(5, N - 1);
        for (int k = 0; k < ends; ++k) {
            tick(T[k + 1]);
            if (N - 1 - k > ends)
                tick(T[N - 1 - k]);
        }
        CodeCircle(*this, steel, At(G0.x - R, G0.y), trans ? trans->GetSteelCode() : CString());
    }
    if (step) {
        // Labelled from its rising leg, out past the step's face.
        const CKmPoint3d K = At(bend.x, (q5.y + q6.y) / 2.0);
        Line(*this, K, At(q5.x + 5.0, K.y));
        CodeCircle(*this, steel, At(q5.x + 5.0 + R, K.y), longi ? longi->GetSteelCode() : CString());
        CreateEntReference(GetBlockId(L"KW-ARROW"), K, steel.m_dArrowSize, kPi, 0,
                           static_cast<CKdObjectId*>(nullptr));
    } else {
        const CKmPoint3d K = At(q6.x + a33Eighth, underY(q6.x + a33Eighth) + c33);
        Line(*this, K, At(K.x, K.y - 5.0));
        CodeCircle(*this, steel, At(K.x, K.y - 5.0 - R), longi ? longi->GetSteelCode() : CString());
        CreateEntReference(GetBlockId(L"KW-ARROW"), K, steel.m_dArrowSize, kPi / 2.0, 0,
                           static_cast<CKdObjectId*>(nullptr));
    }

    CKdObjectId thickening, transition;
    CreateEntAlignDimension(q4, q5, CKdEnum::DimHorizontal, -10.0, -4.0, L"", &thickening);
    if (!step) {
        CreateEntAlignDimension(At(q6.x, q5.y), q5, CKdEnum::DimHorizontal, -10.0, -4.0, L"", &transition);
        CKdObjectIdArray before, run;
        before.Add(thickening);
        run.Add(transition);
        KxLabelRoom room;
        room.AddDimTexts(*this, before);
        room.SeatChainTexts(*this, L"DimFlange", run, CKdEnum::DimHorizontal, kPastTheEnd);
    }
    CKmPointArray chain;
    chain.Copy(T);
    chain.Add(q6);
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, -5.0, -4.0);
    return 0;
}

GIRDERPLOT_END_NAMESPACE
