#include "CKxSideBBundle.h"

#include "CKxSectCurve.h"

#include "CArchive.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKxStrandTableRowItem.h"
#include "CKxTrigidContour.h"
#include "KxTableChain.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Tolerance = 5e-9;
constexpr double Pi = 3.141592653589793;

// The point of the arc (centre c, radius r, between the directions to p1
// and p2) on the vertical line x.
bool ArcPointAtX(const CKmPoint3d& c, double r, const CKmPoint3d& p1, const CKmPoint3d& p2, double x, CKmPoint3d& out)
{
    double s = CKmCurrency::AngleConversionInterval(CKmCurrency::GetLineAngle(c, p1), 1);
    double e = CKmCurrency::AngleConversionInterval(CKmCurrency::GetLineAngle(c, p2), 1);
    if (s > e)
        std::swap(s, e);
    CKmPoint3d hits[2];
    if (CKmCurrency::GetArcIntersectLine(c, r, s, e, CKmPoint3d(x, 0, 0), CKmPoint3d(x, 1, 0), hits, 0, 1, 1) < 1)
        return false;
    out = hits[0];
    return true;
}
} // namespace

void CKxSideBBundle::ParamInit()
{
    *this = CKxSideBBundle();
    m_pContour = nullptr;
}

void CKxSideBBundle::ParamClear()
{
    CKxStrandBundle::ParamClear();
    m_dBReserved = 0.0;
    m_dNoBeamReserved = 0.0;
}

void CKxSideBBundle::ParamScale(double factor)
{
    CKxStrandBundle::ParamScale(factor);
    m_dBReserved *= factor;
    m_dNoBeamReserved *= factor;
}

CString CKxSideBBundle::GetBundleCode()
{
    return CString(L"B") + CKxStrandBundle::GetBundleCode();
}

int CKxSideBBundle::GetSamplerOrigin(double& x1)
{
    const CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return 0;
    const CKxLongitudinalStag& stag = contour->m_LongitudinalStag;
    x1 = stag.m_dSideCastLength - stag.m_dExpansionJoint + stag.m_dSideClosureLength - stag.m_dMidClosureLength / 2.0;
    return 1;
}

int CKxSideBBundle::GetSampleHorizLen(double& length)
{
    m_iContourIndex = 0;
    const CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return 0;
    const CKxLongitudinalStag& stag = contour->m_LongitudinalStag;
    length = stag.m_dSideClosureLength + stag.m_dSideCastLength - stag.m_dExpansionJoint +
             CantileverLength(m_iSectionNum, stag.UsedSegmentCount()) - (m_VertData.m_adValue[E8] + m_dNoBeamReserved);
    return 1;
}

int CKxSideBBundle::GetBasePlateContour(CKmPoint3dArray& bottom, CKmPoint3dArray* slabTop, double* endThickening,
                                        double* setBackStep)
{
    bottom.RemoveAll();
    m_iContourIndex = 0;
    CKxTrigidContour* contour = GetTrigidContour();
    double x1 = 0.0, joint = 0.0;
    if (contour == nullptr || !GetSamplerOrigin(x1) || !MidSpanJointStation(joint))
        return 0;
    contour->InitModulus();
    const CKxLongitudinalStag& stag = contour->m_LongitudinalStag;
    const double c = stag.m_dMidClosureLength;
    const double midThick = contour->m_BasePlateThick.m_dMidThick;
    bottom.Add(CKmPoint3d(0, -contour->m_BeamDepth.m_dMidHeigh, 0));
    bottom.Add(CKmPoint3d(x1, -contour->GetBeamDepth(0.0), 0));
    double s = c / 2.0;
    bottom.Add(CKmPoint3d(x1 + s, -contour->GetBeamDepth(s), 0));
    for (int i = stag.UsedSegmentCount(); i >= std::max(m_iSectionNum, 1); --i)
    {
        s += stag.m_adSegmentLength[i - 1];
        bottom.Add(CKmPoint3d(x1 + s, -contour->GetBeamDepth(s), 0));
    }
    if (slabTop)
        for (int i = 0; i < bottom.GetSize(); ++i)
            slabTop->Add(CKmPoint3d(bottom[i].x,
                                    bottom[i].y + (i < 2 ? midThick : contour->GetPlateThick(bottom[i].x - x1)), 0));
    if (endThickening)
    {
        const double v = m_VertData.m_adValue[E8] - x1;
        *endThickening = v <= 0.0 ? 0.0 : contour->GetPlateThick(v) - midThick;
    }
    if (setBackStep)
        *setBackStep = contour->GetPlateThick(joint) - contour->GetPlateThick(joint - m_dNoBeamReserved);
    return 1;
}

void CKxSideBBundle::GetVUpward2BendTempPoint(CKmPoint3dArray& run, CKmPoint3dArray& temp)
{
    run.RemoveAll();
    temp.RemoveAll();
    double l = 0.0, joint = 0.0;
    const double* e = m_VertData.m_adValue;
    if (!GetBasePlateContour(run, nullptr, nullptr, nullptr) || !GetSampleHorizLen(l) || !MidSpanJointStation(joint) ||
        run.GetSize() < 2 || !BendAngleUsable(e[E3]) || !BendAngleUsable(e[E7]))
        return;
    const double clearance = m_dBReserved;
    Raise(run, clearance);
    const double tj = GetTrigidContour()->GetPlateThick(joint);
    const CKmPoint3d first = run[0];
    const CKmPoint3d last = run[run.GetSize() - 1];
    const CKmPoint3d a(first.x + e[E8], first.y + e[E1] - clearance, 0);
    temp.Add(CKmPoint3d(a));
    CKmPoint3d p1;
    if (!FirstCrossing(run, a, CKmPoint3d(a.x + (e[E1] - clearance) / std::tan(e[E3] * DegToRad), first.y, 0), p1))
        return;
    temp.Add(p1);
    CKmPoint3d b;
    if (!PointAtX(run, last.x - m_dNoBeamReserved, b))
        return;
    b.y += tj + e[E5] - clearance;
    CKmPoint3d p2;
    if (!FirstCrossing(run, b, CKmPoint3d(b.x - (tj + e[E5] - clearance) / std::tan(e[E7] * DegToRad), last.y, 0), p2))
        return;
    for (int k = 1; k < run.GetSize() - 1; ++k)
        if (CKmRealOperator::RealCompare(run[k].x, p1.x, Tolerance, 0) > 0 &&
            CKmRealOperator::RealCompare(run[k].x, p2.x, Tolerance, 0) < 0)
            temp.Add(CKmPoint3d(run[k]));
    temp.Add(p2);
    temp.Add(b);
}

int CKxSideBBundle::FitBends(CKmPoint3dArray& run, Bends& bends)
{
    GetVUpward2BendTempPoint(run, bends.temp);
    const CKmPoint3dArray& t = bends.temp;
    const int n = t.GetSize();
    if (n < 4)
        return 0;
    const double* e = m_VertData.m_adValue;
    // The beam-end arc meets the straight towards the last run point before
    // P2 (P2 itself when there is none).
    const int k1 = n - 3 >= 2 ? n - 3 : 2;
    if (!CKmCurrency::GetAngleArcPoint(t[1], t[0], t[k1], e[E2], nullptr, &bends.u1, &bends.v1))
        return 0;
    if (!CKmCurrency::GetAngleArcPoint(t[n - 2], t[n - 1], t[1], e[E6], nullptr, &bends.u2, &bends.v2))
        return 0;
    bends.phi1 = 2.0 * Pi - CKmCurrency::GetLineAngle(t[1], t[k1]);
    bends.phi2 = Pi - CKmCurrency::GetLineAngle(t[n - 2], t[1]);
    bends.t1 = CKmCurrency::GetDistance(t[1], bends.u1);
    bends.t2 = CKmCurrency::GetDistance(t[n - 2], bends.u2);
    return 1;
}

int CKxSideBBundle::GetUpward2BendVOtherParam(double o[17])
{
    CKmPoint3dArray run;
    Bends bends;
    double l = 0.0;
    if (!FitBends(run, bends) || !GetSampleHorizLen(l))
        return 0;
    const CKmPoint3dArray& t = bends.temp;
    const int n = t.GetSize();
    const double a = m_VertData.m_adValue[E3] * DegToRad;
    const double b = m_VertData.m_adValue[E7] * DegToRad;
    o[0] = t[1].x - t[0].x;
    o[1] = t[n - 1].x - t[n - 2].x;
    o[2] = l - o[0] - o[1];
    o[4] = std::cos(a) * bends.t1;
    o[3] = o[0] - o[4];
    o[5] = std::cos(bends.phi1) * bends.t1;
    o[7] = std::cos(b) * bends.t2;
    o[6] = o[1] - o[7];
    o[8] = std::cos(bends.phi2) * bends.t2;
    o[9] = o[2] - o[5] - o[8];
    o[10] = std::tan(a) * o[4];
    o[11] = std::tan(a) * o[0] - o[10];
    o[12] = std::tan(b) * o[1];
    o[13] = std::tan(b) * o[7];
    o[14] = o[12] - o[13];
    o[16] = Pi - CKmCurrency::GetLineAngle(t[n - 2], bends.v2);
    o[15] = std::tan(o[16]) * o[8];
    return 1;
}

int CKxSideBBundle::GetVUpward2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    Bends bends;
    if (!FitBends(ends, bends))
    {
        ends.RemoveAll();
        return 0;
    }
    const CKmPoint3dArray& t = bends.temp;
    const int n = t.GetSize();
    points.Add(CKmPoint3d(t[0]));
    points.Add(bends.u1);
    points.Add(CKmPoint3d(t[1]));
    points.Add(bends.v1);
    for (int k = 2; k <= n - 3; ++k)
        if (CKmRealOperator::RealCompare(t[k].x, bends.v1.x, Tolerance, 0) > 0 &&
            CKmRealOperator::RealCompare(t[k].x, bends.v2.x, Tolerance, 0) < 0)
            points.Add(CKmPoint3d(t[k]));
    points.Add(bends.v2);
    points.Add(CKmPoint3d(t[n - 2]));
    points.Add(bends.u2);
    points.Add(CKmPoint3d(t[n - 1]));
    Raise(ends, -m_dBReserved);
    return 1;
}

double CKxSideBBundle::CaculateVUpward2BendLen()
{
    // The developed length of the axis that places the ducts and that the
    // layout sheet draws: each bend turns from its incline onto the run's
    // segment it meets, by more or less than its nominal angle where the
    // run slopes.
    CKmPoint3dArray bottom, slabTop;
    double l = 0.0;
    if (!GetBasePlateContour(bottom, &slabTop, nullptr, nullptr) || !GetSampleHorizLen(l))
        return 0.0;
    const double* e = m_VertData.m_adValue;
    const ElevationAxis axis = GetSidSpanElevationAxis(m_dBReserved, e[E1], e[E5], e[E8], m_dNoBeamReserved,
                                                       e[E3] * DegToRad, e[E7] * DegToRad, e[E2], e[E6], bottom, slabTop);
    if (axis.part < 2)
        return 0.0;
    const CKmPoint3dArray& run = axis.run;
    const auto arc = [](const CKmPoint3d& c, double r, const CKmPoint3d& from, const CKmPoint3d& to) {
        const CKmVector3d u = from - c;
        const CKmVector3d w = to - c;
        return r * std::fabs(std::atan2(u.x * w.y - u.y * w.x, u.x * w.x + u.y * w.y));
    };
    double length = CKmCurrency::GetPolylineLength(run, nullptr);
    length += axis.bent1 ? CKmCurrency::GetDistance(axis.a, axis.w1) + arc(axis.c1, e[E2], axis.w1, run[0])
                         : CKmCurrency::GetDistance(axis.a, axis.p1);
    length += axis.bent2 ? CKmCurrency::GetDistance(axis.b, axis.w2) +
                               arc(axis.c2, e[E6], axis.w2, run[run.GetSize() - 1])
                         : CKmCurrency::GetDistance(axis.b, axis.p2);
    return length;
}

CKxSideBBundle::ElevationAxis CKxSideBBundle::GetSidSpanElevationAxis(double clearance, double h1, double hB,
                                                                      double l0, double setBack, double a, double b,
                                                                      double r1, double r2,
                                                                      const CKmPoint3dArray& bottom,
                                                                      const CKmPoint3dArray& slabTop)
{
    ElevationAxis axis;
    if (bottom.GetSize() < 2 || slabTop.GetSize() < 2 || !PointAtX(bottom, bottom[0].x + l0, axis.a))
        return axis;
    axis.a.y += h1;
    const double rise1 = CKmRealOperator::RealCompare(h1, 0.0, Tolerance, 0) < 0 ? 5.0 * std::tan(a) : -5.0 * std::tan(a);
    axis.run = bottom;
    Raise(axis.run, clearance);
    if (!FirstCrossing(axis.run, axis.a, CKmPoint3d(axis.a.x + 5.0, axis.a.y + rise1, 0), axis.p1))
        return axis;
    CKmCurrency::TrimPolyline(axis.run, axis.p1.x, 1, 0);
    axis.bent1 = GetArcPt(axis.a, axis.p1, r1, axis.run, axis.c1, axis.w1, true) && axis.run.GetSize() > 0;
    axis.part = 1;
    if (!PointAtX(slabTop, slabTop[slabTop.GetSize() - 1].x - setBack, axis.b))
        return axis;
    axis.b.y += hB;
    const double rise2 = CKmRealOperator::RealCompare(hB, 0.0, Tolerance, 0) < 0 ? 5.0 * std::tan(b) : -5.0 * std::tan(b);
    if (!FirstCrossing(axis.run, axis.b, CKmPoint3d(axis.b.x - 5.0, axis.b.y + rise2, 0), axis.p2))
        return axis;
    CKmCurrency::TrimPolyline(axis.run, axis.p2.x, 1, 1);
    // The search from the pier end reverses the run (its first point is
    // then the arc's end on it): turned back to run from the beam end.
    axis.bent2 = GetArcPt(axis.b, axis.p2, r2, axis.run, axis.c2, axis.w2, false) && axis.run.GetSize() > 0;
    std::reverse(axis.run.GetData(), axis.run.GetData() + axis.run.GetSize());
    axis.part = 2;
    return axis;
}

bool CKxSideBBundle::GetSidSpanElevationPt(double clearance, double h1, double hB, double l0, double setBack,
                                           double a, double b, double r1, double r2, const CKmPoint3dArray& bottom,
                                           const CKmPoint3dArray& slabTop, CKmPoint3d& p)
{
    return GetSidSpanAxisPt(GetSidSpanElevationAxis(clearance, h1, hB, l0, setBack, a, b, r1, r2, bottom, slabTop),
                              r1, r2, p);
}

bool CKxSideBBundle::GetSidSpanAxisPt(const ElevationAxis& axis, double r1, double r2, CKmPoint3d& p)
{
    if (axis.part < 1 || axis.a.x > p.x)
        return false;
    const CKmPoint3dArray& run = axis.run;
    if (axis.bent1)
    {
        if (p.x < axis.w1.x)
        {
            p = CKmCurrency::GetLinePointByCoordinate(axis.a, axis.w1, p.x, 1);
            return true;
        }
        if (p.x < run[0].x)
        {
            CKmPoint3d q;
            if (!ArcPointAtX(axis.c1, r1, axis.w1, run[0], p.x, q))
                return false;
            p = q;
            return true;
        }
    }
    else if (p.x < axis.p1.x)
    {
        p = CKmCurrency::GetLinePointByCoordinate(axis.a, axis.p1, p.x, 1);
        return true;
    }
    if (axis.part < 2 || p.x > axis.b.x)
        return false;
    CKmPoint3d q;
    if (axis.bent2)
    {
        const CKmPoint3d e2 = run[run.GetSize() - 1];
        if (p.x > axis.w2.x)
            q = CKmCurrency::GetLinePointByCoordinate(axis.b, axis.w2, p.x, 1);
        else if (p.x > e2.x)
        {
            if (!ArcPointAtX(axis.c2, r2, axis.w2, e2, p.x, q))
                return false;
        }
        else if (!PointAtX(run, p.x, q))
            return false;
    }
    else if (p.x > axis.p2.x)
        q = CKmCurrency::GetLinePointByCoordinate(axis.b, axis.p2, p.x, 1);
    else if (!PointAtX(run, p.x, q))
        return false;
    p = q;
    return true;
}

void CKxSideBBundle::GetSectCurve(CKxSectCurve& curve)
{
    CKxStrandBundle::GetSectCurve(curve);
    if (GetVStrandStyle() != CKxStrandVertData::VertUpward2Bend)
        return;
    curve.m_bSlab = GetBasePlateContour(curve.m_Bottom, &curve.m_SlabTop, &curve.m_dThickening, &curve.m_dStep) &&
                    GetSampleHorizLen(curve.m_dLength);
    if (!curve.m_bSlab)
        return;
    const double* e = m_VertData.m_adValue;
    curve.m_SlabAxis = GetSidSpanElevationAxis(m_dBReserved, e[E1], e[E5], e[E8], m_dNoBeamReserved, e[E3] * DegToRad,
                                               e[E7] * DegToRad, e[E2], e[E6], curve.m_Bottom, curve.m_SlabTop);
}

void CKxSideBBundle::GetSectCurvePlace(const CKxSectCurve& curve, double x, double& vertical, double& lateral) const
{
    CKxStrandBundle::GetSectCurvePlace(curve, x, vertical, lateral);
    if (GetVStrandStyle() != CKxStrandVertData::VertUpward2Bend || !curve.m_bSlab)
        return;
    const double* e = m_VertData.m_adValue;
    CKmPoint3d p(e[E8] + x, 0, 0);
    if (!GetSidSpanAxisPt(curve.m_SlabAxis, e[E2], e[E6], p))
        return;
    CKmPoint3d q;
    if (!PointAtX(curve.m_Bottom, p.x, q))
        return;
    vertical = std::fabs(p.y - q.y);
    if (CKmRealOperator::RealEqual(x, 0.0, Tolerance, 0))
        vertical += curve.m_dThickening;
    else if (CKmRealOperator::RealEqual(x, curve.m_dLength, Tolerance, 0))
        vertical += curve.m_dStep;
}

int CKxSideBBundle::GetPAntiZRControlPoint(CKmPoint3dArray& line, CKmPoint3dArray& points)
{
    const double* p = m_ParallelData.m_adValue;
    const auto length = StartPoints(line, points, {p[P3]});
    if (!length)
        return 0;
    const double l = *length;
    AddReferenceLine(line, l);
    points.Add(CKmPoint3d(0, p[P0], 0));
    points.Add(CKmPoint3d(p[P4], p[P0], 0));
    points.Add(CKmPoint3d(p[P4] + p[P1] / std::tan(p[P3] * DegToRad), p[P0] + p[P1], 0));
    points.Add(CKmPoint3d(l, p[P0] + p[P1], 0));
    return 1;
}

int CKxSideBBundle::GetStepBendPOtherParam(double o[16])
{
    const double* p = m_ParallelData.m_adValue;
    if (!BendAngleUsable(p[P3]) || !BendAngleUsable(p[P7]))
        return 0;
    double l = 0.0;
    GetSampleHorizLen(l);
    const PlanShift beam = PlanShiftQuantities(p[P1], p[P2], p[P4], p[P3] * DegToRad);
    const PlanShift noBeam = PlanShiftQuantities(p[P5], p[P6], p[P8], p[P7] * DegToRad);
    o[0] = beam.run;                      // L12
    o[1] = beam.straight;                 // L16
    o[2] = beam.tangent;                  // L17
    o[3] = beam.chord;                    // L18
    o[4] = beam.slope;                    // L19
    o[5] = beam.rise;                     // h9
    o[6] = beam.slopeRise;                // h10
    o[7] = noBeam.run;                    // L14
    o[9] = noBeam.straight;               // L20
    o[10] = noBeam.tangent;               // L21
    o[11] = noBeam.chord;                 // L22
    o[12] = noBeam.slope;                 // L23
    o[14] = noBeam.rise;                  // h12
    o[15] = noBeam.slopeRise;             // h13
    o[8] = l - p[P4] - o[0] - p[P8] - o[7]; // L15
    o[13] = o[8] - o[2] - o[10];          // L24
    return 1;
}

std::optional<CKxSideBBundle::OneShift> CKxSideBBundle::OneShiftPlan(double shift, double radius, double straight,
                                                                      double degrees)
{
    if (!BendAngleUsable(degrees))
        return std::nullopt;
    double l = 0.0;
    GetSampleHorizLen(l);
    OneShift o;
    // A shift to the far side runs forward like one to the near side.
    o.q = PlanShiftQuantities(std::fabs(shift), radius, straight, degrees * DegToRad);
    o.rest = l - straight - o.q.run;
    o.restLessTangent = o.rest - o.q.tangent;
    return o;
}

int CKxSideBBundle::GetAntiZRPOtherParam(double& l12, double& l15, double& l16, double& l17, double& l18,
                                         double& l19, double& l24, double& h9, double& h10)
{
    const double* p = m_ParallelData.m_adValue;
    const auto o = OneShiftPlan(p[P1], p[P2], p[P4], p[P3]);
    if (!o)
        return 0;
    l12 = o->q.run, l15 = o->rest, l16 = o->q.straight, l17 = o->q.tangent, l18 = o->q.chord, l19 = o->q.slope,
    l24 = o->restLessTangent, h9 = o->q.rise, h10 = o->q.slopeRise;
    return 1;
}

int CKxSideBBundle::GetAntiZLPOtherParam(double& l14, double& l15, double& l20, double& l21, double& l22,
                                         double& l23, double& l24, double& h12, double& h13)
{
    const double* p = m_ParallelData.m_adValue;
    const auto o = OneShiftPlan(p[P5], p[P6], p[P8], p[P7]);
    if (!o)
        return 0;
    l14 = o->q.run, l15 = o->rest, l20 = o->q.straight, l21 = o->q.tangent, l22 = o->q.chord, l23 = o->q.slope,
    l24 = o->restLessTangent, h12 = o->q.rise, h13 = o->q.slopeRise;
    return 1;
}

int CKxSideBBundle::GetStrandRowItem(CKxStrandTableRowItem& row)
{
    if (!GetStrandRowItemVert(row))
        return 0;
    return GetStrandRowItemCut(row) ? 1 : 0;
}

int CKxSideBBundle::GetStrandRowItemVert(CKxStrandTableRowItem& row)
{
    double o[17];
    double l = 0.0;
    if (GetVStrandStyle() != CKxStrandVertData::VertUpward2Bend || !GetSampleHorizLen(l) ||
        !GetUpward2BendVOtherParam(o))
        return 0;
    const double* e = m_VertData.m_adValue;
    AddCodeCell(row);
    const wchar_t* common = L"公用参数";
    AddCell(row, common, L"L", l * 100.0, 0);
    AddLengthCells(row, common, {{L"L3", o[2]}, {L"L10", o[9]}});
    const wchar_t* beam = L"梁端竖弯参数";
    AddCell(row, beam, L"L0", e[E8] * 100.0, 0);
    AddBendCells(row, beam, {L"h1", L"R1", L"a%%d"}, e[E1], 1, e[E2], e[E3]);
    AddLengthCells(row, beam, {{L"L1", o[0]}, {L"L4", o[3]}, {L"L5", o[4]}, {L"L6", o[5]}, {L"h2", o[10]},
                               {L"h3", o[11]}});
    const wchar_t* other = L"非梁端竖弯参数";
    AddBendCells(row, other, {L"h4", L"R2", L"b%%d"}, o[12], -1, e[E6], e[E7]);
    AddCell(row, other, L"c%%d", o[16] * 180.0 / Pi, 0);
    AddLengthCells(row, other, {{L"L2", o[1]}, {L"L7", o[6]}, {L"L8", o[7]}, {L"L9", o[8]}, {L"h5", o[13]},
                                {L"h6", o[14]}, {L"h7", o[15]}});
    CloseTableChain(row, L"L", {{L"L1", 1.0}, {L"L2", 1.0}}, L"L3");
    CloseTableChain(row, L"L3", {{L"L6", 1.0}, {L"L9", 1.0}}, L"L10");
    CloseTableChain(row, L"L1", {{L"L5", 1.0}}, L"L4");
    CloseTableChain(row, L"L2", {{L"L8", 1.0}}, L"L7");
    CloseTableChain(row, L"h4", {{L"h5", 1.0}}, L"h6");
    return 1;
}

int CKxSideBBundle::GetStrandRowItemPara(CKxStrandTableRowItem& row)
{
    const int style = GetPStrandStyle();
    if (style == CKxStrandParallelData::ParallelLine)
        return 1;
    if (style != CKxStrandParallelData::ParallelAntiZR && style != CKxStrandParallelData::ParallelAntiZL &&
        style != CKxStrandParallelData::ParallelStepBend)
        return 0;
    const bool beamEnd = style != CKxStrandParallelData::ParallelAntiZL;
    const bool otherEnd = style != CKxStrandParallelData::ParallelAntiZR;
    // Beam end: L12, L15, L16, L17, L18, L19, L24, h9, h10; other end: L14,
    // L15, L20, L21, L22, L23, L24, h12, h13.
    double r[9] = {}, q[9] = {};
    if (beamEnd && !GetAntiZRPOtherParam(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]))
        return 0;
    if (otherEnd && !GetAntiZLPOtherParam(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8]))
        return 0;
    double l15 = beamEnd ? r[1] : q[1];
    double l24 = beamEnd ? r[6] : q[6];
    if (beamEnd && otherEnd)
    {
        double o[16];
        if (!GetStepBendPOtherParam(o))
            return 0;
        l15 = o[8];
        l24 = o[13];
    }
    const double* p = m_ParallelData.m_adValue;
    AddCodeCell(row);
    AddCell(row, L"公用参数", L"L15", l15 * 100.0, -1);
    AddCell(row, L"公用参数", L"L24", l24 * 100.0, -1);
    // One shift's cells: its bend, its straight, then the quantities of the
    // table (all but L15 and L24, which are shared) from its outputs.
    const auto addShift = [&](const wchar_t* g, const wchar_t* const (&bend)[3], double rise, int riseDecimals,
                              double radius, double degrees, const wchar_t* straightName, double straight,
                              const wchar_t* const (&columns)[7], const double (&values)[9])
    {
        AddBendCells(row, g, bend, rise, riseDecimals, radius, degrees);
        AddCell(row, g, straightName, straight * 100.0, -1);
        const int index[] = {0, 2, 3, 4, 5, 7, 8};
        for (int i = 0; i < 7; ++i)
            AddCell(row, g, columns[i], values[index[i]] * 100.0, -1);
    };
    if (beamEnd)
        addShift(L"梁端平弯参数", {L"h8", L"R3", L"d%%d"}, p[P1], 0, p[P2], p[P3], L"L11", p[P4],
                 {L"L12", L"L16", L"L17", L"L18", L"L19", L"h9", L"h10"}, r);
    if (otherEnd)
        addShift(L"非梁端平弯参数", {L"h11", L"R4", L"e%%d"}, p[P5], beamEnd ? -1 : 0, p[P6], p[P7], L"L13", p[P8],
                 {L"L14", L"L20", L"L21", L"L22", L"L23", L"h12", L"h13"}, q);
    // L15 runs from the beam end's slanted leg to the other end's: the
    // tangent of each bend that the tendon has, then L24.
    if (beamEnd && otherEnd)
        CloseTableChain(row, L"L15", {{L"L17", 1.0}, {L"L21", 1.0}}, L"L24");
    else
        CloseTableChain(row, L"L15", {{beamEnd ? L"L17" : L"L21", 1.0}}, L"L24");
    ClosePlanShiftChains(row, {L"h8", L"L11", L"L12", L"L16", L"L17", L"L18", L"L19", L"h9", L"h10"});
    ClosePlanShiftChains(row, {L"h11", L"L13", L"L14", L"L20", L"L21", L"L22", L"L23", L"h12", L"h13"});
    return 1;
}

int CKxSideBBundle::GetStrandRowItemCut(CKxStrandTableRowItem& row)
{
    // The anti-Z right plan has one shift over the whole length: the tendon
    // is not symmetric.
    const auto length =
        DevelopedLength({CKxStrandVertData::VertUpward2Bend},
                        {CKxStrandParallelData::ParallelLine, CKxStrandParallelData::ParallelAntiZR,
                         CKxStrandParallelData::ParallelAntiZL, CKxStrandParallelData::ParallelStepBend},
                        true);
    return length ? AddCutCells(row, *length) : 0;
}

void CKxSideBBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dBReserved << m_dNoBeamReserved;
    CKxStrandBundle::StoringOnVer01(ar);
}

int CKxSideBBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dBReserved >> m_dNoBeamReserved;
    return CKxStrandBundle::LoadingOnVer01(ar);
}
