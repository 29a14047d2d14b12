// Dimension chains and bar marks of the half plan 半C-C, on the dimension
// layer in the plan's centimetre style.
#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxChainParts.h"
#include "KxDimRows.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"

#include "CKmCurrency.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Leader of a plan mark, from the bar to the circle.
constexpr double kLeader = 5.0;
// A row label's circle beyond its common line.
constexpr double kRowRise = 4.0;
// Clear gap between two label circles set side by side.
constexpr double kCircleGap = 1.0;
using Set = CKxBoxSectionMarkSet;

CKmPointArray MovedRight(const CKmPointArray& points, double dx)
{
    CKmPointArray moved;
    for (int i = 0; i < points.GetSize(); ++i)
        moved.Add(CKmPoint3d(points[i].x + dx, points[i].y, 0.0));
    return moved;
}
} // namespace

bool CKxDrawSteelCast::DimPlan()
{
    const PlanValues v = GetPlanValues();
    const int n = v.n;
    const int m = m_PlanStationCount;
    if (m < 2)
        return true;
    const int Ns = m_StirrupCount;
    const int Nt = m_PlanStirrupCount;
    const int Na = m_AuxiliaryCount;
    const double x0 = m_PlanKeyPoints[0].x;
    const double xR = m_PlanKeyPoints[2].x;
    const double yOut = m_PlanKeyPoints[2].y;
    const double y0 = m_PlanKeyPoints[0].y;
    const double X0 = m_PlanWebUpperFaces[0].x;
    const double xE = x0 + v.we / 2.0;
    const double x1 = xR - v.cn;
    const double xL = x1 - (Ns - 1) * v.ss;
    const double g = v.tm - 2.0 * v.dM;
    const CKdParamSteel& mark = m_pParamDocument->m_Steel;
    const double rc = mark.m_dCircleSize;
    const CKdObjectId arrow = GetBlockId(L"KW-ARROW");
    auto drawArrow = [&](const CKmPoint3d& at, double rotation) {
        CreateEntReference(arrow, at, mark.m_dArrowSize, rotation, 0, static_cast<CKdObjectId*>(nullptr));
    };
    auto circle = [&](const CKmPoint3d& centre, const CString& text) {
        CKdObjectIdArray ids;
        CreateEntCircle(centre, rc, &ids);
        CreateEntText(text, centre, mark.m_dTextHeight, mark.m_dWidthFactor, 0.0, CKdObjectId(),
                      CKdEnum::AlignMiddleCenter, &ids);
        m_PlanMarks.push_back(KxCircle{centre, rc});
    };
    // Leader up (+1) or down (-1) from the bar, the circle touching its end;
    // a bar that ends at x = barEnd short of p is named along its level
    // from its end.
    auto markAt = [&](const CKmPoint3d& p, double up, int slot, bool withArrow, double leader = kLeader,
                      double barEnd = 1e300) {
        const CString text = m_SteelMark.Code(slot);
        if (text.IsEmpty())
            return;
        const CKmPoint3d end(p.x, p.y + up * leader, 0.0);
        CreateEntLine(p, end);
        circle(CKmPoint3d(end.x, end.y + up * rc, 0.0), text);
        const bool short_ = barEnd < p.x - 1e-6;
        if (short_)
            CreateEntLine(CKmPoint3d(barEnd, p.y, 0.0), p);
        if (withArrow)
            drawArrow(short_ ? CKmPoint3d(barEnd, p.y, 0.0) : p, short_ ? kPi : (up > 0.0 ? -kHalfPi : kHalfPi));
    };
    // Room the labels take past the joint: the lap, at least four circle radii.
    const double pl = std::max(v.p, 4.0 * rc);
    auto mirror = [&](const CKmPointArray& legs, double a, int slot) {
        const CString text = m_SteelMark.Code(slot);
        CKdObjectIdArray ids;
        KxCircle circle;
        if (!text.IsEmpty() && DrawMirrorSteelCode(legs, a, a, text, &ids) && ids.GetSize() >= 2 &&
            KxLabelRoom::MeasureCircle(*this, ids[ids.GetSize() - 2], circle))
            m_PlanMarks.push_back(circle);
    };
    auto row = [&](double xFirst, int count, double y) {
        CKmPointArray legs;
        for (int k = 0; k < count; ++k)
            legs.Add(CKmPoint3d(xFirst - k * v.ss, y, 0.0));
        return legs;
    };

    SetCurLayer(CKdEnum::LayerDim);
    CKmPointArray chain;
    chain.Add(CKmPoint3d(xR, yOut, 0.0));
    for (int k = 0; k < Ns; ++k)
        chain.Add(CKmPoint3d(x1 - k * v.ss, yOut, 0.0));
    chain.Add(CKmPoint3d(x0 + v.cg, yOut, 0.0));
    chain.Add(m_PlanKeyPoints[1]);
    CKdObjectIdArray firstRow, secondRow;
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, -11.0, -4.0, nullptr, &firstRow);
    // The laps on the second line, beside the segment length: on the first
    // their text would run into the cover text at the joint.
    auto second = [&](const CKmPoint3d& a, const CKmPoint3d& b) {
        CreateEntAlignDimension(a, b, CKdEnum::DimHorizontal, -11.0, -9.0, CString(), &secondRow);
    };
    if (v.p > 0.0) {
        second(CKmPoint3d(xR, yOut, 0.0), CKmPoint3d(xR + v.p, yOut, 0.0));
        second(CKmPoint3d(xR + 2.0 * v.p, yOut, 0.0), CKmPoint3d(xR + v.p, yOut, 0.0));
    }
    second(CKmPoint3d(x0 - v.J, yOut, 0.0), CKmPoint3d(x0, yOut, 0.0));
    second(CKmPoint3d(xR, yOut, 0.0), CKmPoint3d(x0, yOut, 0.0));
    // A narrow joint (1.6 at 1:100): the texts of the joint and of the cover
    // beside it step off the other row's extension lines.
    // The rows stay 5 apart: the second row's texts stand 0.45 clear of the
    // first's extension lines' ends at 1:50, as drafted.
    KxDimRows under(*this, CKdEnum::DimHorizontal, yOut, -1.0);
    under.KeepApart(0.1);
    under.Add(firstRow);
    under.Add(secondRow);

    // Bar levels across the girder, from the outer face up to the centre line.
    std::vector<double> levels{yOut, yOut + v.dO, yOut + v.ts - v.dI};
    if (n == 1) {
        levels.push_back(yOut + v.ts);
    } else {
        for (int k = m - 2; k >= 1; --k) {
            levels.push_back(m_PlanLeftPoints[k].y - g / 2.0);
            levels.push_back(m_PlanLeftPoints[k].y + g / 2.0);
        }
        if (n % 2 == 0)
            levels.push_back(y0 - g / 2.0);
    }
    levels.push_back(y0);
    CKmPointArray across;
    for (double y : levels)
        across.Add(CKmPoint3d(x0 - v.J, y, 0.0));
    // Covers of bars print all their decimals, both covers of a web alike
    // (5.535 at 1:50): texts that do not fit step aside.
    constexpr int kCoverExtraDecimals = 3; // beyond the style's whole centimetres
    // On each side the stations' chain stands outside the level chain: it
    // moves out past a level text that stepped out of its short run.
    const double xRight = x0 - v.J + v.L + 2.0 * pl;
    KxDimRows left(*this, CKdEnum::DimVertical, x0 - v.J - 7.0, -1.0);
    KxDimRows right(*this, CKdEnum::DimVertical, xRight + 7.0, 1.0);
    CKdObjectIdArray ids;
    KxFineChainDimension(*this, across, CKdEnum::DimVertical, -7.0, -4.0, kCoverExtraDecimals, &ids);
    left.Add(ids);
    ids.RemoveAll();
    KxFineChainDimension(*this, MovedRight(across, v.L + 2.0 * pl), CKdEnum::DimVertical, 7.0, 4.0,
                         kCoverExtraDecimals, &ids);
    right.Add(ids);
    // The stations' parts, on both sides, add up to the half width the levels
    // span (95.8 + 191.7, not 96 + 192).
    ids.RemoveAll();
    KxChainDimension(*this, m_PlanLeftPoints, CKdEnum::DimVertical, -14.0, -5.0, CKdContinueDimInfo(), -1.0, &ids);
    left.Add(ids);
    // Outside the level chain, whose dimension line stands 35 right of the
    // joint as well: the stations' line 5 further out, as at the girder end.
    ids.RemoveAll();
    KxChainDimension(*this, MovedRight(m_PlanRightPoints, 25.0), CKdEnum::DimVertical, 5.0, 10.0,
                     CKdContinueDimInfo(), -1.0, &ids);
    right.Add(ids);

    markAt(CKmPoint3d(xR + 1.5 * pl, yOut + v.dO, 0.0), -1.0, Set::SlotSideOuter, true, kLeader, xR + 2.0 * v.p);
    const CKmPointArray& lower = m_PlanLongPoints1;
    const CKmPointArray& upper = m_PlanLongPoints2;
    // Cell j lies between the bars of the upper face row j (below it) and of
    // the lower face row j. Its two faces' labels stand one above the other,
    // or side by side at mid-height where the cell is too narrow for that.
    const double aside = rc + kCircleGap / 2.0;
    auto narrow = [&](int j) {
        return j < lower.GetSize() && upper.GetSize() > j &&
               lower[j].y - upper[j].y < 2.0 * (kLeader + 2.0 * rc) + kCircleGap;
    };
    auto halfLeader = [&](int j) { return std::max(0.5, (lower[j].y - upper[j].y) / 2.0 - rc); };
    for (int j = 0; j < lower.GetSize(); ++j) {
        const CKmPoint3d at(lower[0].x - v.p + pl / 2.0, lower[j].y, 0.0);
        if (narrow(j))
            markAt(CKmPoint3d(at.x + aside, at.y, 0.0), -1.0, Set::SlotSideInner, true, halfLeader(j), lower[0].x);
        else
            markAt(at, -1.0, Set::SlotSideInner, true, kLeader, lower[0].x);
    }
    for (int j = 0; j < upper.GetSize(); ++j) {
        const CKmPoint3d at(upper[0].x - 2.0 * v.p + pl / 2.0, upper[j].y, 0.0);
        if (narrow(j))
            markAt(CKmPoint3d(at.x - aside, at.y, 0.0), 1.0, Set::SlotSideInner, true, halfLeader(j), upper[0].x);
        else
            markAt(at, 1.0, Set::SlotSideInner, true, kLeader, upper[0].x);
    }

    // Straight stirrup legs: the Ns - Nt from the joint leftwards.
    const double legShift = v.od8 / 2.0 + v.od13 / 2.0;
    const int straight = Ns - Nt;
    mirror(row(x1, straight, yOut + v.eO), 4.0, Set::SlotStirrupLeft);
    // Cell j lies between the upper face row j (below it) and the lower face row j.
    for (int j = 0; j < upper.GetSize(); ++j) {
        const CString code = m_SteelMark.Code(j == 0 ? Set::SlotStirrupLeft : Set::SlotStirrupMid + j);
        const CKmPointArray legs = row(x1, straight, upper[j].y + legShift);
        CKdObjectIdArray marks;
        if (j < lower.GetSize())
            LabelFacingRows(legs, -4.0, code, row(x1, straight, lower[j].y - legShift), 4.0,
                            m_SteelMark.Code(Set::SlotStirrupMid + 1 + j), kRowRise, &marks);
        else
            LabelFacingRows(legs, -4.0, code, CKmPointArray(), 4.0, CString(), kRowRise, &marks);
        for (int i = 0; i + 1 < marks.GetSize(); i += 2) {
            KxCircle circle;
            if (KxLabelRoom::MeasureCircle(*this, marks[i], circle))
                m_PlanMarks.push_back(circle);
        }
    }

    // Transition stirrups: the Nt legs nearest the girder end.
    mirror(row(x1 - straight * v.ss, Nt, yOut + v.eO), 4.0, SlotTransitStirrupLeft);
    const CString straightBar = m_SteelMark.Code(SlotTransitStraight);
    // Ticks from the legs across the bar, a line out to the lap zone, then a
    // leader back across the bar into the cell and the circle.
    auto ticks = [&](double y, double barY, double into, double dx = 0.0, double leader = kLeader) {
        if (Nt < 1 || straightBar.IsEmpty())
            return;
        const double rise = -into * 2.6;
        for (int k = 0; k < Nt; ++k) {
            const double x = xL + k * v.ss;
            CreateEntLine(CKmPoint3d(x, y, 0.0), CKmPoint3d(x + 2.0, y + rise, 0.0));
        }
        const double xm = xR + 1.5 * pl + dx;
        const CKmPoint3d knee(xm, y + rise, 0.0);
        const CKmPoint3d end(xm, barY + into * leader, 0.0);
        CreateEntLine(CKmPoint3d(xL + 2.0, knee.y, 0.0), knee);
        CreateEntLine(knee, end);
        circle(CKmPoint3d(xm, end.y + into * rc, 0.0), straightBar);
    };
    for (int j = 0; j < lower.GetSize(); ++j) {
        if (narrow(j))
            ticks(lower[j].y - legShift, lower[j].y, -1.0, aside, halfLeader(j));
        else
            ticks(lower[j].y - legShift, lower[j].y, -1.0);
    }
    for (int j = 0; j < upper.GetSize(); ++j) {
        if (narrow(j))
            ticks(upper[j].y + legShift, upper[j].y, 1.0, -aside, halfLeader(j));
        else
            ticks(upper[j].y + legShift, upper[j].y, 1.0);
    }

    // Erection bars: arrows along a line through the web, the circle right
    // of the laps.
    const CString auxCode = m_SteelMark.Code(Set::SlotAuxiliary);
    const double xa = xR - v.cn - 0.4;
    auto auxiliary = [&](double y) {
        if (Na < 1 || auxCode.IsEmpty())
            return;
        for (int k = 0; k < Na; ++k)
            drawArrow(CKmPoint3d(xa - k * v.sa, y, 0.0), kPi);
        const CKmPoint3d end(xR + 2.0 * pl + 1.0, y, 0.0);
        CreateEntLine(CKmPoint3d(xa - (Na - 1) * v.sa, y, 0.0), end);
        circle(CKmPoint3d(end.x + rc, y, 0.0), auxCode);
    };
    auxiliary(yOut + v.ts / 4.0);
    if (n >= 2) {
        for (int j = 0; j < lower.GetSize(); ++j)
            auxiliary(m_PlanLeftPoints[m - j - 2].y - g / 6.0);
    }

    // Sloped bars; one that was left out has no point at x. The labels
    // hanging below their bars stand near the bars' start; a label above
    // its bar whose circle would meet one of them (a low cell) steps right
    // along its bar until clear, as far as the bar goes.
    std::vector<CKmPoint3d> below;
    for (int k = 0; k < m_PlanLongPoints3.GetSize(); ++k) {
        int ok = 0;
        const CKmPoint3d p =
            CKmCurrency::GetLinePointByCoordinate(m_PlanLongPoints3[k], m_PlanLongPoints4[k], xE + 2.0, 1, &ok);
        if (ok)
            below.emplace_back(p.x, p.y - kLeader - rc, 0.0);
    }
    KxLabelRoom hanging;
    for (const CKmPoint3d& c : below)
        hanging.AddCircle(KxCircle{c, rc});
    for (int k = 0; k < m_PlanLongPoints5.GetSize(); ++k) {
        const CKmPoint3d& a = m_PlanLongPoints5[k];
        const CKmPoint3d& b = m_PlanLongPoints6[k];
        int ok = 0;
        CKmPoint3d p = CKmCurrency::GetLinePointByCoordinate(a, b, (xE + X0) / 2.0, 1, &ok);
        if (!ok)
            continue;
        // Its place first, then right along its bar in half units.
        std::vector<CKmPoint3d> places;
        std::vector<KxCircle> circles;
        for (const double t : KxStepsAlong(0.5, 0.0, std::max(a.x, b.x) - rc - p.x)) {
            int on = 1;
            const CKmPoint3d q = t == 0.0 ? p : CKmCurrency::GetLinePointByCoordinate(a, b, p.x + t, 1, &on);
            if (!on)
                continue;
            places.push_back(q);
            circles.push_back(KxCircle{CKmPoint3d(q.x, q.y + kLeader + rc, 0.0), rc});
        }
        const int free = KxLabelRoom::FirstFree({{&hanging, kCircleGap, {}}}, circles);
        if (free > 0)
            p = places[free];
        markAt(p, 1.0, SlotWebSlopeBar, true);
    }
    for (int k = 0; k < m_PlanLongPoints3.GetSize(); ++k) {
        int ok = 0;
        const CKmPoint3d p =
            CKmCurrency::GetLinePointByCoordinate(m_PlanLongPoints3[k], m_PlanLongPoints4[k], xE + 2.0, 1, &ok);
        if (ok)
            markAt(p, -1.0, SlotWebSlopeBar, true);
    }
    return true;
}

GIRDERPLOT_END_NAMESPACE
