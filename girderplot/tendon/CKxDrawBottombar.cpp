#include "CKxDrawBottombar.h"

#if !KXPLOT_PREVIEW_BUILD
#include "KxPlotConstants.h"
#include "KxTendonBend.h"

#include "CKmArrayOperator.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmVector3d.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using PointList = CKxDrawBottombar::PointList;
constexpr double kTol = KM_REAL_TOLERANCE;
using KxPlot::kPi;
// Length along x of a leg direction step.
constexpr double kStep = 5.0;

bool PointAtX(const PointList& poly, double x, CKmPoint3d& out)
{
    return poly.GetSize() > 0 && CKmCurrency::GetMultLinePointByCoordinate2(poly, x, 1, &out, 1) > 0;
}

// The first crossing of the line a-b (unbounded) with the polyline.
bool FirstCrossing(const PointList& poly, const CKmPoint3d& a, const CKmPoint3d& b, CKmPoint3d& out)
{
    PointList found;
    if (poly.GetSize() < 2 || CKmCurrency::GetPolylineIntersectLine(poly, a, b, found, 1, 0) < 1 ||
        found.GetSize() == 0)
        return false;
    out = found[0];
    out.z = 0.0;
    return true;
}

PointList Shifted(const PointList& ref, double dy)
{
    PointList out;
    out.Copy(ref);
    CKmArrayOperator::TranslationPtArray(out, CKmVector3d(0.0, dy, 0.0));
    return out;
}

void TrimStart(PointList& poly, double x)
{
    CKmCurrency::TrimPolyline(poly, x, 1, 0);
}
void TrimEnd(PointList& poly, double x)
{
    CKmCurrency::TrimPolyline(poly, x, 1, 1);
}

void Reverse(PointList& poly)
{
    const int n = poly.GetSize();
    for (int i = 0; i < n / 2; ++i)
    {
        const CKmPoint3d t = poly[i];
        poly[i] = poly[n - 1 - i];
        poly[n - 1 - i] = t;
    }
}

// A leg step of kStep along x at the angle, or at pi - angle.
CKmVector3d LegStep(double sign, double angle)
{
    return CKmVector3d(sign * kStep, sign * kStep * std::tan(angle), 0.0);
}

} // namespace

CKxDrawBottombar::~CKxDrawBottombar() = default;

void CKxDrawBottombar::DrawPolyline(const PointList& points) const
{
    if (m_pPlanRuns != nullptr)
        for (int i = 1; i < points.GetSize(); ++i)
            m_pPlanRuns->Add(points[i - 1], points[i]);
    if (points.GetSize() >= 2)
        CKdDraw::CreateEntPolyline(points, nullptr, false);
}

void CKxDrawBottombar::DrawFacadePolyline(const PointList& points) const
{
    std::vector<CKmPoint3d> key;
    for (int i = 0; i < points.GetSize(); ++i)
        key.push_back(points[i]);
    if (!m_drawn.SeenPolyline(key))
        DrawPolyline(points);
}

void CKxDrawBottombar::DrawLine(const CKmPoint3d& a, const CKmPoint3d& b) const
{
    if (m_pPlanRuns != nullptr)
        m_pPlanRuns->Add(a, b);
    if (!a.Equal(b, kTol) && !m_drawn.SeenLine(a, b))
        CKdDraw::CreateEntLine(a, b);
}

void CKxDrawBottombar::DrawArc(const CKmPoint3d& centre, const CKmPoint3d& a, const CKmPoint3d& b) const
{
    if (m_drawn.SeenArc(centre, a, b))
        return;
    const CKmVector3d u = a - centre;
    const CKmVector3d w = b - centre;
    const bool ccw = u.x * w.y - u.y * w.x > 0.0;
    CKdDraw::CreateEntArc(centre, ccw ? a : b, ccw ? b : a, 0.0);
}

bool CKxDrawBottombar::FilletLegToRun(CKmPoint3d p, CKmPoint3d q, double r, PointList& run, CKmPoint3d* out,
                                      bool bAtStart)
{
    const int n = run.GetSize();
    if (n < 2)
        return false;
    const double width = std::fabs(run[n - 1].x - run[0].x);
    if (!bAtStart)
        Reverse(run);
    double remembered = width;
    KxFillet best;
    for (int j = 1; j < run.GetSize(); ++j)
    {
        const CKmPoint3d& a = run[j - 1];
        const CKmPoint3d& b = run[j];
        const bool beyond = bAtStart ? b.x > q.x : b.x < q.x;
        if (!beyond || CKmCurrency::LineParallel(a, b, p, q) != 0)
            continue;
        CKmPoint3d g;
        if (CKmCurrency::GetLineIntersectLine(a, b, p, q, g, 1, 1) == 0)
            continue;
        g.z = 0.0;
        const KxFillet f = MakeFillet(g, p, b, r);
        if (!f.formed)
            continue;
        const bool onLeg = CKmCurrency::PointOnLine(p, q, f.first, 0, kTol) != 0;
        const bool onSegment = CKmCurrency::PointOnLine(a, b, f.second, 0, kTol) != 0;
        if (onLeg && onSegment)
        {
            DrawArc(f.centre, f.first, f.second);
            if (j > 1)
                run.RemoveAt(0, j - 1);
            run[0] = f.second;
            if (out != nullptr)
                *out = f.first;
            return true;
        }
        if (onLeg)
        {
            const double d = bAtStart ? a.x - f.second.x : f.second.x - a.x;
            const bool closer = d < 1.0 && remembered != 0.0 && d > 0.0;
            if (closer || d < 0.0)
            {
                remembered = d;
                best = f;
            }
        }
    }
    if (CKmRealOperator::RealEqual(remembered, width, kTol, 0.0) || !best.formed)
        return false;
    if (out != nullptr)
        *out = best.first;
    TrimStart(run, best.second.x);
    run[0] = best.second;
    DrawArc(best.centre, best.first, best.second);
    return true;
}

int CKxDrawBottombar::DrawFacadeOneEnd(double dRunOffset, double dAnchorHeight, double dAnchorDist, double dLegAngle,
                                       double dRadius, const PointList& runRef, const PointList& anchorRef,
                                       CKmPoint3d anchor[2])
{
    ResetFound();
    CKmPoint3d a;
    if (anchorRef.GetSize() == 0 || !PointAtX(anchorRef, anchorRef[0].x + dAnchorDist, a))
        return 0;
    a.y += dAnchorHeight;
    const CKmVector3d step = dAnchorHeight < 0.0 ? LegStep(1.0, dLegAngle) : LegStep(1.0, kPi - dLegAngle);
    PointList run = Shifted(runRef, dRunOffset);
    CKmPoint3d q;
    if (!FirstCrossing(run, a, a + step, q))
        return 0;
    TrimStart(run, q.x);
    CKmPoint3d t;
    const bool bent = FilletLegToRun(a, q, dRadius, run, &t, true);
    const CKmPoint3d legEnd = bent ? t : q;
    DrawLine(a, legEnd);
    DrawFacadePolyline(run);
    anchor[0] = a;
    anchor[1] = legEnd;
    m_bStartFound = true;
    if (m_bDrawTooth != 0)
        DrawAnchorTooth(anchorRef, a, legEnd);
    return bent ? 1 : 0;
}

int CKxDrawBottombar::DrawFacadeTwoEnds(double dRunOffset, double dStartHeight, double dEndHeight, double dStartDist,
                                        double dEndDist, double dStartAngle, double dEndAngle, double dStartRadius,
                                        double dEndRadius, const PointList& startRef, const PointList& endRef,
                                        CKmPoint3d anchor[4])
{
    ResetFound();
    CKmPoint3d s;
    if (startRef.GetSize() == 0 || !PointAtX(startRef, startRef[0].x + dStartDist, s))
        return 0;
    s.y += dStartHeight;
    const CKmVector3d startStep = dStartHeight < 0.0 ? LegStep(1.0, dStartAngle) : LegStep(1.0, kPi - dStartAngle);
    PointList run = Shifted(startRef, dRunOffset);
    CKmPoint3d qs;
    if (!FirstCrossing(run, s, s + startStep, qs))
        return 0;
    TrimStart(run, qs.x);
    PointList kept;
    kept.Copy(run);
    CKmPoint3d t;
    const bool startBent = FilletLegToRun(s, qs, dStartRadius, run, &t, true);
    if (!startBent)
        run.Copy(kept);
    const CKmPoint3d startLeg = startBent ? t : qs;
    DrawLine(s, startLeg);
    anchor[0] = s;
    anchor[1] = startLeg;
    m_bStartFound = true;

    CKmPoint3d e;
    if (endRef.GetSize() == 0 || !PointAtX(endRef, endRef[endRef.GetSize() - 1].x - dEndDist, e))
        return 0;
    e.y += dEndHeight;
    const CKmVector3d endStep = dEndHeight < 0.0 ? LegStep(-1.0, kPi - dEndAngle) : LegStep(-1.0, dEndAngle);
    CKmPoint3d qe;
    if (!FirstCrossing(run, e, e + endStep, qe))
        return 0;
    TrimEnd(run, qe.x);
    kept.Copy(run);
    const bool endBent = FilletLegToRun(e, qe, dEndRadius, run, &t, false);
    if (!endBent)
        run.Copy(kept);
    const CKmPoint3d endLeg = endBent ? t : qe;
    DrawLine(e, endLeg);
    anchor[2] = e;
    anchor[3] = endLeg;
    m_bEndFound = true;
    DrawFacadePolyline(run);
    if (m_bDrawTooth != 0)
        DrawAnchorTooth(endRef, anchor[2], anchor[3]);
    return startBent && endBent ? 1 : 0;
}

int CKxDrawBottombar::DrawAnchorTooth(const PointList& slabLine, const CKmPoint3d& a, const CKmPoint3d& legPoint)
{
    if (a.Equal(legPoint, kTol))
        return 0;
    const bool sameSense = (a.y > legPoint.y) == (a.x > legPoint.x);
    const CKmPoint3d d =
        CKmCurrency::GetLinePointByRoate(a, legPoint, 0.0, m_dToothHeight, sameSense ? 1.5 * kPi : 0.5 * kPi);
    CKmPoint3d f1;
    if (!FirstCrossing(slabLine, a, d, f1))
        return 0;
    const bool turn = (a.x > legPoint.x) == (a.y < legPoint.y);
    const CKmPoint3d face =
        CKmCurrency::GetLinePointByRoate(d, f1, 0.0, 2.0, turn ? m_dToothAngle : 2.0 * kPi - m_dToothAngle);
    CKmPoint3d f2;
    if (!FirstCrossing(slabLine, d, face, f2))
        return 0;
    SetCurLayer(CKdEnum::LayerOutline);
    PointList tooth;
    tooth.Add(f1);
    tooth.Add(d);
    tooth.Add(f2);
    DrawFacadePolyline(tooth);
    return 1;
}

int CKxDrawBottombar::DrawPlaneLine(double dStartDist, double dEndDist, double dOffset, const PointList& ref,
                                    CKmPoint3d anchor[4])
{
    ResetFound();
    if (ref.GetSize() == 0)
        return 0;
    PointList line = Shifted(ref, dOffset);
    TrimStart(line, ref[0].x + dStartDist);
    TrimEnd(line, ref[ref.GetSize() - 1].x - dEndDist);
    DrawPolyline(line);
    const int n = line.GetSize();
    anchor[0] = line[0];
    anchor[1] = n > 1 ? line[1] : line[0];
    anchor[2] = n > 1 ? line[n - 2] : line[0];
    anchor[3] = line[n - 1];
    m_bStartFound = true;
    m_bEndFound = true;
    return 1;
}

int CKxDrawBottombar::DrawPlaneAntiZR(double dStartDist, double dEndDist, double dBendDist, double dOffset,
                                      double dStep, double dAngle, double dRadius, const PointList& ref,
                                      CKmPoint3d anchor[4])
{
    return DrawPlaneAntiZ(dStartDist, dEndDist, dBendDist, dOffset, dStep, dAngle, dRadius, ref, anchor, 1);
}

int CKxDrawBottombar::DrawPlaneAntiZL(double dStartDist, double dEndDist, double dBendDist, double dOffset,
                                      double dStep, double dAngle, double dRadius, const PointList& ref,
                                      CKmPoint3d anchor[4])
{
    return DrawPlaneAntiZ(dStartDist, dEndDist, dBendDist, dOffset, dStep, dAngle, dRadius, ref, anchor, 0);
}

int CKxDrawBottombar::DrawPlaneAntiZ(double dStartDist, double dEndDist, double dBendDist, double dOffset, double dStep,
                                     double dAngle, double dRadius, const PointList& ref, CKmPoint3d anchor[4],
                                     int bFromStart)
{
    ResetFound();
    if (ref.GetSize() == 0)
        return 0;
    PointList f = Shifted(ref, dOffset);
    TrimStart(f, ref[0].x + dStartDist);
    PointList s = Shifted(ref, dOffset + dStep);
    TrimEnd(s, ref[ref.GetSize() - 1].x - dEndDist);
    const double slope = dStep < 0.0 ? std::tan(kPi - dAngle) : std::tan(dAngle);
    CKmPoint3d p, q;
    if (bFromStart != 0)
    {
        if (!PointAtX(f, f[0].x + dBendDist, p) || !FirstCrossing(s, p, p + CKmVector3d(kStep, kStep * slope, 0.0), q))
            return 0;
    }
    else
    {
        if (s.GetSize() == 0 || !PointAtX(s, s[s.GetSize() - 1].x - dBendDist, q) ||
            !FirstCrossing(f, q, q + CKmVector3d(-kStep, -kStep * slope, 0.0), p))
            return 0;
    }
    TrimStart(s, q.x);
    TrimEnd(f, p.x);
    CKmPoint3d t;
    if (FilletLegToRun(q, p, dRadius, f, &t, false))
        p = t;
    if (FilletLegToRun(p, q, dRadius, s, &t, true))
        q = t;
    DrawPolyline(f);
    DrawPolyline(s);
    DrawLine(p, q);
    if (f.GetSize() <= 1 || s.GetSize() <= 1)
        return 0;
    // The first fillet left f reversed: its last point is the tendon's start.
    anchor[0] = f[f.GetSize() - 1];
    anchor[1] = f[f.GetSize() - 2];
    anchor[2] = s[s.GetSize() - 1];
    anchor[3] = s[s.GetSize() - 2];
    m_bStartFound = true;
    m_bEndFound = true;
    return 1;
}

int CKxDrawBottombar::DrawPlaneStepBend(double dStartDist, double dEndDist, double dBendDist1, double dBendDist2,
                                        double dOffset, double dStep1, double dStep2, double dAngle1, double dAngle2,
                                        double dRadius1, double dRadius2, const PointList& ref, CKmPoint3d anchor[4])
{
    ResetFound();
    if (ref.GetSize() == 0)
        return 0;
    PointList e = Shifted(ref, dOffset);
    TrimStart(e, ref[0].x + dStartDist);
    PointList c = Shifted(ref, dOffset + dStep1);
    PointList d = Shifted(ref, dOffset + dStep1 + dStep2);
    TrimEnd(d, ref[ref.GetSize() - 1].x - dEndDist);
    const double slope1 = dStep1 < 0.0 ? std::tan(kPi - dAngle1) : std::tan(dAngle1);
    const double slope2 = dStep2 < 0.0 ? std::tan(kPi - dAngle2) : std::tan(dAngle2);
    CKmPoint3d f, q, b;
    if (e.GetSize() == 0 || !PointAtX(e, e[0].x + dBendDist1, f) ||
        !FirstCrossing(c, f, f + CKmVector3d(kStep, kStep * slope1, 0.0), q))
        return 0;
    if (d.GetSize() == 0 || !PointAtX(d, d[d.GetSize() - 1].x - dBendDist2, b))
        return 0;
    CKmPoint3d p = b + CKmVector3d(0.0, dStep2, 0.0);
    FirstCrossing(c, b, b + CKmVector3d(kStep, kStep * slope2, 0.0), p);
    TrimStart(d, p.x);
    TrimEnd(e, f.x);
    TrimStart(c, q.x);
    TrimEnd(c, b.x);
    CKmPoint3d t;
    if (FilletLegToRun(q, f, dRadius1, e, &t, false))
        f = t;
    if (FilletLegToRun(f, q, dRadius1, c, &t, true))
        q = t;
    if (FilletLegToRun(b, p, dRadius2, c, &t, false))
        p = t;
    if (FilletLegToRun(p, b, dRadius2, d, &t, true))
        b = t;
    DrawPolyline(e);
    DrawPolyline(c);
    DrawPolyline(d);
    DrawLine(f, q);
    DrawLine(b, p);
    if (e.GetSize() <= 1 || d.GetSize() <= 1)
        return 0;
    anchor[0] = e[e.GetSize() - 1];
    anchor[1] = e[e.GetSize() - 2];
    anchor[2] = d[d.GetSize() - 1];
    anchor[3] = d[d.GetSize() - 2];
    m_bStartFound = true;
    m_bEndFound = true;
    return 1;
}

GIRDERPLOT_END_NAMESPACE
#endif
