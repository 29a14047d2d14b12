#include "CKxCheckHoleDetail.h"
#include "KxChainParts.h"
#include "KxDrawLines.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"

#include "CKxSteelMarkTable.h"
#include "SegmentBarText.h"

#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"
#include "CKxTrigidContour.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"
#include "CKdSteelMark.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmVector3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Radial bars sit 2 degrees clockwise of the vertical bars in the plan.
constexpr double kRadialTurn = kPi / 90.0;
// Clear gap between two code circles of the plan.
constexpr double kCodeGap = 1.0;
// A cover text wider than its short run ("5" between "3X10" and "90"),
// which its neighbours' extension lines strike where they run on past the
// line, slides past its run into the room the next run leaves, else back,
// else a tier out over its run.
constexpr KxChainMoves kCoverPastItsRun{
    .gap = 0.5, .slideGap = 1.0, .slideBack = true, .tiers = 1, .clearOfLines = true};

int Compare(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, -1.0, -1.0);
}

bool IsZero(double a)
{
    return CKmRealOperator::RealEqual(a, 0.0, -1.0, -1.0);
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

// Clockwise direction of the plan's bars, angle counter-clockwise from +x.
CKmVector3d Clockwise(double angle)
{
    return CKmVector3d(std::cos(angle), -std::sin(angle), 0.0);
}

} // namespace

CKxCheckHoleDetail::CKxCheckHoleDetail(const CKxDocument& owner, const Record& record, const CKxSteelMarkTable& marks)
    : CKxDocument(owner), m_Record(record), m_pMarks(&marks)
{
}

CKxCheckHoleDetail::Record CKxCheckHoleDetail::CastRecord(const CKxProjectContour& contour,
                                                          const CKxProjectSteel& steel, int rigid, double drawScale,
                                                          double detailScale)
{
    Record r;
    // Lengths given at drawScale, drawn at detailScale.
    const bool own = detailScale > 0.0 && drawScale > 0.0;
    const double k = own ? drawScale / detailScale : 1.0;
    const CKxSideSpanCast& cast = contour.m_SideSpanCast;
    const double D = contour.m_CheckHole.m_dDiameter * k;
    const double at = contour.m_CheckHole.m_dDistance * k;
    const double Eb = cast.m_dCrossBeamWidth * k;
    const double Lw = cast.m_dWebTransLength * k;
    const double Te = cast.m_dBotThick * k;
    const double Tm = contour.m_TrigidContour[rigid].m_BasePlateThick.m_dMidThick * k;
    r.m_dDiameter = D;
    // Between Eb and Eb + Lw from the girder end the bottom slab thins from
    // Te to Tm with a flat underside; before it the end cross beam's Te,
    // after it Tm. A transition without length or fall is flat.
    const bool transition = Compare(at, Eb) >= 0 && Compare(at, Eb + Lw) <= 0 && !IsZero(Lw) && !IsZero(Te - Tm);
    if (transition) {
        r.m_dTopRise = (Te - Tm) / Lw;
        r.m_dThickness = Tm + (Eb + Lw - at) * r.m_dTopRise;
        r.m_dSlopeLeft = at - Eb;
        r.m_dSlopeRight = Eb + Lw - at;
    } else {
        r.m_dThickness = Compare(at, Eb) < 0 ? Te : Tm;
    }
    r.m_dLeftReach = 1.2;
    r.m_dRightReach = 1.1;

    const CKxCheckHoleSteel& bars = steel.m_CheckHoleSteel;
    r.m_dRadialLength = bars.m_dRadialLength * k;
    r.m_iPlanRings = bars.m_iPlanRingCount;
    r.m_iVertRings = bars.m_iVertRingCount;
    r.m_dPlanCover = bars.m_dPlanCover * k;
    r.m_dVertCover = bars.m_dVertCover * k;
    r.m_dRingSpace = bars.m_dRingSpace * k;
    r.m_iVertBarCount = bars.m_iVertBarCount;
    r.m_iRingSlot = 34;
    r.m_iVertSlot = 35;
    r.m_iRadialSlot = 36;
    r.m_dFacadeScale = own ? detailScale : drawScale;
    r.m_dPlanScale = r.m_dFacadeScale;

    r.m_dRadialDrawn = 0.5;
    r.m_bTopRadialBelow = true;
    r.m_bRadialMidLevel = true;
    r.m_dCodeRise = 5.0;
    r.m_dRadialCodeLift = 0.3;
    r.m_dLevelDimLeft = -D / 2.0;
    r.m_dLevelDimGapLeft = -15.0;
    r.m_dLevelDimRight = D / 2.0;
    r.m_dLevelDimGapRight = 18.0;
    r.m_dTickRun = 2.0;
    r.m_dVertLeaderY = bars.m_dVertCover - 4.0;
    r.m_dVertLeaderEnd = 2.0;
    r.m_dPlanCentreDrop = 35.0 + D / 2.0;
    r.m_dPlanTickRun = 1.0;
    r.m_dPlanCodeGap = 2.0;
    r.m_dPlanGather = 4.0;
    r.m_bPlanCircleBeyond = false;
    return r;
}

CKxCheckHoleDetail::Record CKxCheckHoleDetail::ZeroBlockRecord(const CKxProjectContour& contour,
                                                               const CKxProjectSteel& steel, int rigid,
                                                               double facadeScale, double planScale)
{
    Record r = CastRecord(contour, steel, rigid, facadeScale);
    const double D = r.m_dDiameter;
    const double s0 = facadeScale > 0.0 ? facadeScale : 1.0;
    const double s1 = planScale > 0.0 ? planScale : 1.0;
    r.m_dThickness = contour.m_TrigidContour[rigid].m_ZeroBlock.m_dBotThick;
    r.m_dTopRise = 0.0;
    r.m_dLeftReach = 1.5;
    r.m_dRightReach = 1.5;
    r.m_iRingSlot = 31;
    r.m_iVertSlot = 32;
    r.m_iRadialSlot = 33;
    r.m_dPlanScale = planScale;

    r.m_dRadialDrawn = 1.0;
    r.m_bTopRadialBelow = false;
    r.m_bRadialMidLevel = false;
    r.m_dCodeRise = 300.0 / s0;
    r.m_dRadialCodeLift = 3.0 / s0;
    r.m_dLevelDimLeft = -1.5 * D - 5.0;
    r.m_dLevelDimGapLeft = 0.0;
    r.m_dLevelDimRight = 1.5 * D + 5.0;
    r.m_dLevelDimGapRight = 0.0;
    r.m_dTickRun = 100.0 / s0;
    r.m_dVertLeaderY = -4.0;
    r.m_dVertLeaderEnd = 2.5;
    r.m_dPlanCentreDrop = 47.0;
    r.m_dPlanTickRun = 50.0 / s1;
    r.m_dPlanCodeGap = 20.0 / s1;
    r.m_dPlanGather = 200.0 / s1;
    r.m_bPlanCircleBeyond = true;
    return r;
}

CString CKxCheckHoleDetail::Refusal() const
{
    const Record& r = m_Record;
    if (!(r.m_dFacadeScale > 0.0) || !(r.m_dPlanScale > 0.0))
        return L"绘图比例必须大于0";
    if (!(r.m_dDiameter > 0.0))
        return L"检查孔直径必须大于0";
    if (r.m_iPlanRings < 1)
        return L"环向钢筋的平面环数必须大于0";
    if (r.m_iVertRings < 1)
        return L"环向钢筋的竖向环数必须大于0";
    if (r.m_dRingSpace < 0.0)
        return L"环向钢筋间距不能小于0";
    return L"";
}

double CKxCheckHoleDetail::TopY(const CKmPoint3d& axis, double x) const
{
    return axis.y + Depth(x - axis.x) - m_Record.m_dThickness;
}

double CKxCheckHoleDetail::Depth(double offset) const
{
    const Record& r = m_Record;
    return r.m_dThickness + std::min(std::max(-offset, -r.m_dSlopeRight), r.m_dSlopeLeft) * r.m_dTopRise;
}

void CKxCheckHoleDetail::KeyPoints(const CKmPoint3d& axis, CKmPoint3d (&k)[8]) const
{
    const Record& r = m_Record;
    const double D = r.m_dDiameter;
    const double yB = axis.y - r.m_dThickness;
    const double xl = axis.x - r.m_dLeftReach * D;
    const double xr = axis.x + r.m_dRightReach * D;
    const double wl = axis.x - D / 2.0;
    const double wr = axis.x + D / 2.0;
    k[0] = At(xl, TopY(axis, xl));
    k[1] = At(xr, TopY(axis, xr));
    k[2] = At(xl, yB);
    k[3] = At(xr, yB);
    k[4] = At(wl, yB);
    k[5] = At(wl, TopY(axis, wl));
    k[6] = At(wr, yB);
    k[7] = At(wr, TopY(axis, wr));
}

int CKxCheckHoleDetail::BarsPerRing() const
{
    return m_Record.m_iPlanRings > 0 ? m_Record.m_iVertBarCount / m_Record.m_iPlanRings : 0;
}

double CKxCheckHoleDetail::LevelStep(double height, int levels)
{
    return levels > 1 ? height / (levels - 1) : 0.0;
}

CKxCheckHoleDetail::Bars CKxCheckHoleDetail::Count(int cells) const
{
    Bars b;
    if (!Refusal().IsEmpty())
        return b;
    const Record& r = m_Record;
    const double radius = r.m_dDiameter / 2.0 + r.m_dPlanCover;
    b.m_iRingCount = r.m_iPlanRings * r.m_iVertRings * cells;
    for (int i = 0; i < 3; ++i)
        b.m_dRingLength[i] = (2.0 * kPi) * (radius + i * r.m_dRingSpace);
    // The outermost vertical bars, where the sloped top is lowest and
    // highest; a bar past the slab's transition stands in its flat part.
    const double reach = r.m_dDiameter / 2.0 + r.m_dPlanCover + (r.m_iPlanRings - 1) * r.m_dRingSpace;
    b.m_iVertCount = r.m_iVertBarCount * cells;
    b.m_dVertLength = Depth(reach) - 2.0 * r.m_dVertCover;
    b.m_dVertLengthLeft = Depth(-reach) - 2.0 * r.m_dVertCover;
    b.m_iRadialCount = r.m_iVertRings * cells * BarsPerRing();
    b.m_dRadialLength = r.m_dRadialLength;
    return b;
}

void CKxCheckHoleDetail::SetSteelLenCount(CKxSteelMarkTable& marks, int cells) const
{
    const Bars b = Count(cells);
    if (CKdSteelMark* ring = marks.Mark(m_Record.m_iRingSlot)) {
        ring->SetSteelCount1(b.m_iRingCount);
        ring->SetSteelLength(b.m_dRingLength[0], false);
        ring->m_dParam[0] = b.m_dRingLength[1];
        ring->m_dParam[1] = b.m_dRingLength[2];
    }
    if (CKdSteelMark* vertical = marks.Mark(m_Record.m_iVertSlot)) {
        vertical->SetSteelCount1(b.m_iVertCount);
        vertical->SetSteelLength(b.m_dVertLength, false);
        vertical->m_dParam[0] = b.m_dVertLengthLeft;
    }
    if (CKdSteelMark* radial = marks.Mark(m_Record.m_iRadialSlot)) {
        radial->SetSteelCount1(b.m_iRadialCount);
        radial->SetSteelLength(b.m_dRadialLength, false);
    }
}

CString CKxCheckHoleDetail::Code(int slot) const
{
    const CKdSteelMark* mark = m_pMarks ? m_pMarks->Mark(slot) : nullptr;
    return mark ? mark->GetSteelCode() : CString();
}

bool CKxCheckHoleDetail::Exists(int slot) const
{
    return m_pMarks && m_pMarks->Exists(slot);
}

void CKxCheckHoleDetail::DrawArrow(const CKmPoint3d& at, double rotation) const
{
    CreateEntReference(GetBlockId(L"KW-ARROW"), at, m_pParamDocument->m_Steel.m_dArrowSize, rotation, 0,
                       static_cast<CKdObjectId*>(nullptr));
}

int CKxCheckHoleDetail::DrawFacade(const CKmPoint3d& origin)
{
    const CString refusal = Refusal();
    if (!refusal.IsEmpty()) {
        segmentbar::Refuse(L"检查孔钢筋构造：" + refusal + L"，未绘制！\n");
        return 0;
    }
    const Record& r = m_Record;
    const double D = r.m_dDiameter;
    const double cP = r.m_dPlanCover;
    const double cV = r.m_dVertCover;
    const double sR = r.m_dRingSpace;
    const int nP = r.m_iPlanRings;
    const int nV = r.m_iVertRings;
    const double lift = 3.0 / r.m_dFacadeScale;

    DrawTitle(origin, L"检查孔钢筋构造", segmentbar::ScaleText(r.m_dFacadeScale));
    const double ax = origin.x - m_dFrameWidth / 9.0;
    DrawTitle(At(ax, origin.y - 12.0), L"立 面", L" ");
    SetCurLayer(CKdEnum::LayerOutline);
    UseViewDimstyle(r.m_dFacadeScale);

    const CKmPoint3d A = At(ax, origin.y - 35.0);
    CKmPoint3d(&K)[8] = m_KeyPoints;
    KeyPoints(A, K);
    const double yB = K[2].y;
    auto top = [&](double x) { return At(x, TopY(A, x)); };

    // The top kinks where the transition meets the end cross beam's
    // thickness on the left and the mid-span thickness on the right.
    CKmPoint3d from = K[0];
    for (const double kink : {A.x - r.m_dSlopeLeft, A.x + r.m_dSlopeRight}) {
        if (kink > from.x && kink < K[1].x && !IsZero(r.m_dTopRise)) {
            Line(*this, from, top(kink));
            from = top(kink);
        }
    }
    Line(*this, from, K[1]);
    Line(*this, K[2], K[3]);
    Line(*this, K[4], K[5]);
    Line(*this, K[6], K[7]);
    for (int i = 0; i < 2; ++i) {
        CKmPoint3d a = K[i] + CKmVector3d(0.0, 2.5, 0.0);
        CKmPoint3d b = K[i + 2] - CKmVector3d(0.0, 2.5, 0.0);
        DrawBreakLine(a, b, 1, static_cast<CKdObjectId*>(nullptr));
    }

    // Ring levels from the top down, each end falling evenly to cV above
    // the bottom.
    SetCurLayer(CKdEnum::LayerBundle);
    const double xL = A.x - D / 2.0 - cP - sR * (nP - 1);
    const double xR = A.x + D / 2.0 + cP + sR * (nP - 1);
    const CKmPoint3d firstL = top(xL) - CKmVector3d(0.0, cV, 0.0);
    const CKmPoint3d firstR = top(xR) - CKmVector3d(0.0, cV, 0.0);
    const double dL = LevelStep(firstL.y - yB - cV, nV);
    const double dR = LevelStep(firstR.y - yB - cV, nV);
    std::vector<CKmPoint3d> ringL, ringR;
    for (int j = 0; j < nV; ++j) {
        ringL.push_back(firstL - CKmVector3d(0.0, j * dL, 0.0));
        ringR.push_back(firstR - CKmVector3d(0.0, j * dR, 0.0));
        Line(*this, ringL.back(), ringR.back());
    }

    // Radial bars lie off their ring lines so that both stay visible: just
    // off, or a third of the way to the next level (the top one below its
    // ring, the others above, so the two between the top levels split their
    // gap evenly), the levels' spacing changing evenly from left to right.
    const bool radial = Exists(r.m_iRadialSlot);
    auto offset = [&](int j, double x) {
        const double sign = (j == 0 && r.m_bTopRadialBelow) ? -1.0 : 1.0;
        if (!r.m_bRadialMidLevel || nV < 2 || IsZero(xR - xL))
            return CKmVector3d(0.0, sign * lift, 0.0);
        const double spacing = dL + (dR - dL) * (x - xL) / (xR - xL);
        return CKmVector3d(0.0, sign * spacing / 3.0, 0.0);
    };
    const double drawn = r.m_dRadialLength * r.m_dRadialDrawn;
    const double inL = A.x - D / 2.0 - cP;
    const double inR = A.x + D / 2.0 + cP;
    std::vector<int> levels;
    if (nV > 0)
        levels.push_back(0);
    for (int j = nV - 1; j >= 1; --j)
        levels.push_back(j);
    CKmPointArray outR, innR;
    m_RadialInner.RemoveAll();
    m_RadialOuter.RemoveAll();
    if (radial) {
        for (int j : levels) {
            auto at = [&](double x) { return AtX(ringL[j], ringR[j], x) + offset(j, x); };
            CKmPoint3d a = at(inL);
            CKmPoint3d b = at(inL - drawn);
            Line(*this, a, b);
            m_RadialInner.Add(a);
            m_RadialOuter.Add(b);
            a = at(inR);
            b = at(inR + drawn);
            Line(*this, a, b);
            innR.Add(a);
            outR.Add(b);
        }
    }

    // Vertical bars on every ring, both sides.
    for (int i = 0; i < nP; ++i) {
        for (double x : {xL + i * sR, xR - i * sR})
            Line(*this, top(x) - CKmVector3d(0.0, cV, 0.0), At(x, yB + cV));
    }

    // Dimensions: the ring set across the hole, and the levels at both sides.
    SetCurLayer(CKdEnum::LayerDim);
    CKmPointArray chain;
    double x = xL;
    const double yc = yB + cV;
    chain.Add(At(x, yc));
    auto step = [&](double d) {
        x += d;
        chain.Add(At(x, yc));
    };
    for (int i = 1; i < nP; ++i)
        step(sR);
    step(cP);
    step(D);
    step(cP);
    for (int i = 1; i < nP; ++i)
        step(sR);
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);
    CKdObjectIdArray ring;
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, -10.0, -4.0, &info, &ring);
    KxLabelRoom().SeatChainTexts(*this, L"Check hole ring", ring, CKdEnum::DimHorizontal, kCoverPastItsRun);
    const struct
    {
        double x, gap, sign;
    } sides[2] = {{A.x + r.m_dLevelDimLeft, r.m_dLevelDimGapLeft, -1.0},
                  {A.x + r.m_dLevelDimRight, r.m_dLevelDimGapRight, 1.0}};
    for (const auto& s : sides) {
        const CKmPoint3d foot = At(s.x, yB);
        const CKmPoint3d head = top(s.x);
        const double d = LevelStep(head.y - foot.y - 2.0 * cV, nV);
        CKmPointArray levelsChain;
        levelsChain.Add(foot);
        for (int j = 0; j < nV; ++j)
            levelsChain.Add(At(s.x, yB + cV + j * d));
        levelsChain.Add(head);
        // On a thin slab the covers' texts step aside from the spacing's; a
        // spacing's text too long for its part steps towards the depth,
        // drawn past it, whose text then steps out of its way.
        CKdContinueDimInfo levelInfo;
        levelInfo.m_bStaggerTexts = 1;
        CKdObjectIdArray levelIds;
        KxChainDimension(*this, levelsChain, CKdEnum::DimVertical, s.gap, 4.0 * s.sign, levelInfo, -1.0,
                         &levelIds);
        // The inner parts' texts ("10X3.17" over 31.7 between two covers
        // of 5) stand in one column with the covers' texts outside the
        // chain's ends and read as one number: they step across the line.
        KxLabelRoom room;
        double clear = room.SeatCrowdedTextsAcross(*this, L"Check hole levels", levelIds, CKdEnum::DimVertical,
                                                   s.sign, s.x + s.gap + 4.0 * s.sign);
#if !KXPLOT_PREVIEW_BUILD
        // A text staggered out of its run stands further out than the
        // chain's texts: the depth passes it by half its height too.
        for (int i = 0; i < levelIds.GetSize(); ++i) {
            CKmExtents3d box;
            if (!GetDimTextBox(levelIds[i], box) || box.ExtentsNull())
                continue;
            const double half = (box.MaxPoint().x - box.MinPoint().x) / 2.0;
            clear = s.sign > 0.0 ? std::max(clear, box.MaxPoint().x + half) : std::min(clear, box.MinPoint().x - half);
        }
#endif
        const double reach = std::max(9.0, s.sign * (clear - s.x - s.gap));
        // Fitted level spacings print the decimals that make the chain add
        // up, and the depth beside it as many (5 + 10X7.37 + 5 = 83.7).
        CKdObjectId depth;
        CreateEntAlignDimension(foot, head, CKdEnum::DimVertical, s.gap, reach * s.sign,
                                KxChainWholeText(*this, levelsChain, CKdEnum::DimVertical), &depth);
        KxKeepClearOfChain(depth, levelIds, CKdEnum::DimVertical);
    }

    // Ring bars: an arrow on every level at the axis.
    const double dv = LevelStep(A.y - yB - 2.0 * cV, nV);
    for (int j = 0; j < nV; ++j)
        DrawArrow(At(A.x, A.y - cV - j * dv), -kPi / 2.0);
    DrawSteelCode(At(A.x, yB + cV), At(A.x, A.y + r.m_dCodeRise), Code(r.m_iRingSlot));

    // Vertical bars: a tick from each foot to one leader under the slab.
    const double yLeader = yB + r.m_dVertLeaderY;
    for (int i = 0; i < nP; ++i) {
        for (double xb : {xL + i * sR, inR + i * sR})
            Line(*this, At(xb, yB + cV), At(xb + r.m_dTickRun, yLeader));
    }
    DrawSteelCode(At(xL + r.m_dTickRun, yLeader), At(K[3].x + r.m_dVertLeaderEnd, yLeader), Code(r.m_iVertSlot));

    // Radial bars: arrows midway between the outermost ring and the bars'
    // outer ends, one per level, and a code on each side.
    if (radial && m_RadialOuter.GetSize() > 0) {
        const double half = (xL - m_RadialOuter[0].x) / 2.0;
        const struct
        {
            double x;
            const CKmPointArray& inner;
            const CKmPointArray& outer;
        } runs[2] = {{m_RadialOuter[0].x + half, m_RadialInner, m_RadialOuter}, {xR + half, innR, outR}};
        for (const auto& run : runs) {
            for (int k = 0; k < run.inner.GetSize(); ++k)
                DrawArrow(AtX(run.inner[k], run.outer[k], run.x), -kPi / 2.0);
            DrawSteelCode(At(run.x, yB + cV + r.m_dRadialCodeLift), At(run.x, TopY(A, run.x) + r.m_dCodeRise),
                          Code(r.m_iRadialSlot));
        }
    }
    return 0;
}

CKmPoint3d CKxCheckHoleDetail::VerticalCodeCentre(const CKmPoint3d& centre) const
{
    const Record& r = m_Record;
    const double x = centre.x + r.m_dDiameter / 2.0 + r.m_dPlanCover - 0.4 + r.m_dPlanTickRun;
    return At(x + r.m_iPlanRings * r.m_dRingSpace + r.m_dRadialLength / 2.0 + r.m_dPlanCodeGap, centre.y + 2.0);
}

int CKxCheckHoleDetail::DrawPlan(const CKmPoint3d& origin)
{
    const CString refusal = Refusal();
    if (!refusal.IsEmpty()) {
        segmentbar::Refuse(L"检查孔钢筋构造：" + refusal + L"，未绘制！\n");
        return 0;
    }
    const Record& r = m_Record;
    const double D = r.m_dDiameter;
    const double RL = r.m_dRadialLength;
    const double sR = r.m_dRingSpace;
    const int nP = r.m_iPlanRings;
    DrawTitle(At(origin.x, origin.y - 12.0), L"平 面", L" ");
    UseViewDimstyle(r.m_dPlanScale);

    const CKmPoint3d C = At(origin.x, origin.y - r.m_dPlanCentreDrop);
    m_PlanCentre = C;
    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntCircle(C, D / 2.0, static_cast<CKdObjectId*>(nullptr));

    SetCurLayer(CKdEnum::LayerBundle);
    const double r0 = D / 2.0 + r.m_dPlanCover;
    for (int i = 0; i < nP; ++i)
        CreateEntCircle(C, r0 + i * sR, static_cast<CKdObjectId*>(nullptr));
    // e bars per ring; without any the labels still need a direction.
    const int e = BarsPerRing();
    const double stepAngle = (2.0 * kPi) / (e > 0 ? e : 1);
    for (int j = 0; j < nP; ++j) {
        const double rj = r0 - 0.4 + j * sR;
        for (int k = 0; k < e; ++k) {
            const double a = (k + 1) * stepAngle;
            DrawPointBar(C + CKmVector3d(std::cos(a), std::sin(a), 0.0) * rj, 1.0);
        }
    }
    std::vector<CKmPoint3d> in, out;
    for (int l = 0; l < e; ++l) {
        const CKmVector3d u = Clockwise((l + 1) * stepAngle + kRadialTurn);
        in.push_back(C + u * r0);
        out.push_back(C + u * (r0 + RL));
        Line(*this, in.back(), out.back());
    }

    SetCurLayer(CKdEnum::LayerDim);
    const CKmVector3d d30(std::cos(kPi / 6.0), std::sin(kPi / 6.0), 0.0);
    CreateEntAlignDimension(C + d30 * (D / 2.0), C - d30 * (D / 2.0), CKdEnum::DimAligned, 0.0, 0.0, L"",
                            static_cast<CKdObjectId*>(nullptr));

    // Ring label halfway between two radial bars, an arrow on each ring.
    const double alpha = (e / 2 + 1.5) * stepAngle + kRadialTurn;
    const CKmVector3d u = Clockwise(alpha);
    const CKmPoint3d P = C + u * r0;
    const CKmPoint3d outer = C + u * (r0 + RL);
    DrawSteelCode(P, AtX(P, outer, outer.x - 2.0), Code(r.m_iRingSlot));
    for (int i = 0; i < nP; ++i)
        DrawArrow(P + u * (i * sR), kPi - alpha);

    // Vertical bars: ticks from the dots at angle 0 of every ring.
    if (e > 0) {
        const double x0 = C.x + r0 - 0.4;
        for (int i = 0; i < nP; ++i)
            Line(*this, At(x0 + i * sR, C.y), At(x0 + i * sR + r.m_dPlanTickRun, C.y + 2.0));
        DrawSteelCode(At(x0 + r.m_dPlanTickRun, C.y + 2.0), VerticalCodeCentre(C), Code(r.m_iVertSlot));
    }

    // Radial bars: the sixth and seventh, or the last two of a shorter ring.
    std::vector<int> picked;
    if (e >= 7)
        picked = {6, 5};
    else if (e >= 2)
        picked = {e - 1, e - 2};
    else if (e == 1)
        picked = {0};
    if (picked.empty())
        return 0;
    const double t = 0.05 * RL;
    double beta = 0.0;
    std::vector<CKmPoint3d> feet;
    for (int l : picked) {
        feet.push_back(in[l] + (out[l] - in[l]) * t);
        beta += (l + 1) * stepAngle;
    }
    beta = beta / static_cast<double>(picked.size()) + kRadialTurn;
    const double rc = m_pParamDocument->m_Steel.m_dCircleSize;
    const double reach = r0 + r.m_dPlanGather + RL;
    // The code circle at the gathering point, or beyond it.
    const auto circleAt = [&](double angle) {
        const CKmVector3d w = Clockwise(angle);
        const CKmPoint3d g = C + w * reach;
        return r.m_bPlanCircleBeyond ? AtX(C + w * r0, g, g.x + rc * std::cos(angle)) : g;
    };
    // Few bars per ring put their radial bars beside the vertical bars'
    // label: the leaders then gather a step further round, away from it.
    if (e > 0) {
        const CKmPoint3d vertical = VerticalCodeCentre(C);
        const double away = circleAt(beta).y > vertical.y ? -kPi / 12.0 : kPi / 12.0;
        for (int k = 0; k < 12 && circleAt(beta).DistanceTo(vertical) < 2.0 * rc + kCodeGap; ++k)
            beta += away;
    }
    const CKmVector3d v = Clockwise(beta);
    const CKmPoint3d G = C + v * reach;
    const CString code = Code(r.m_iRadialSlot);
    if (r.m_bPlanCircleBeyond) {
        for (const CKmPoint3d& f : feet)
            Line(*this, f, G);
        const CKmPoint3d centre = circleAt(beta);
        CreateEntCircle(centre, rc, static_cast<CKdObjectId*>(nullptr));
        const CKdParamSteel& steel = m_pParamDocument->m_Steel;
        CreateEntText(code, centre, steel.m_dTextHeight, steel.m_dWidthFactor, 0.0, CKdObjectId(),
                      CKdEnum::AlignMiddleCenter, static_cast<CKdObjectId*>(nullptr));
    } else {
        // Each leader ends on the one circle at G.
        DrawSteelCode(feet[0], G, code);
        for (std::size_t k = 1; k < feet.size(); ++k) {
            if (feet[k].DistanceTo(G) > rc)
                Line(*this, feet[k], CKmCurrency::GetLinePointByDistance(G, feet[k], rc));
        }
    }
    return 0;
}

GIRDERPLOT_END_NAMESPACE
