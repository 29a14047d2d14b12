#include "CKxMidBBundle.h"

#include "CKxSectCurve.h"

#include "CArchive.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKxStrandTableRowItem.h"
#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Tolerance = 5e-9;
} // namespace

void CKxMidBBundle::ParamInit()
{
    *this = CKxMidBBundle();
    m_pContour = nullptr;
}

void CKxMidBBundle::ParamClear()
{
    CKxMidSpanBundle::ParamClear();
    m_dBReserved = 0.0;
}

void CKxMidBBundle::ParamScale(double factor)
{
    CKxMidSpanBundle::ParamScale(factor);
    m_dBReserved *= factor;
}

CString CKxMidBBundle::GetBundleCode()
{
    return CString(L"Z") + CKxStrandBundle::GetBundleCode();
}

int CKxMidBBundle::GetBasePlateContour(CKmPoint3dArray& bottom, CKmPoint3dArray* slabTop, double* thicknessStep)
{
    m_iContourIndex = 0;
    CKxTrigidContour* contour = GetTrigidContour();
    double joint = 0.0;
    if (contour == nullptr || !MidSpanJointStation(joint))
        return 0;
    contour->InitModulus();
    const CKxLongitudinalStag& stag = contour->m_LongitudinalStag;
    const double c = stag.m_dMidClosureLength;
    bottom.Add(CKmPoint3d(0, -contour->GetBeamDepth(0.0), 0));
    double s = c / 2.0;
    bottom.Add(CKmPoint3d(-s, -contour->GetBeamDepth(s), 0));
    for (int i = stag.UsedSegmentCount(); i >= std::max(m_iSectionNum, 1); --i)
    {
        s += stag.m_adSegmentLength[i - 1];
        bottom.Add(CKmPoint3d(-s, -contour->GetBeamDepth(s), 0));
    }
    const double anchor = joint - m_dReserved;
    if (thicknessStep)
        *thicknessStep = contour->GetPlateThick(joint) - contour->GetPlateThick(anchor);
    CKmCurrency::TrimPolyline(bottom, -anchor, 1, 1);
    if (slabTop)
        for (int i = 0; i < bottom.GetSize(); ++i)
            slabTop->Add(CKmPoint3d(bottom[i].x, bottom[i].y + contour->GetPlateThick(-bottom[i].x), 0));
    return 1;
}

int CKxMidBBundle::BendGeometry(CKmPoint3dArray& line, CKmPoint3d& jack, CKmPoint3d& vertex)
{
    const double* e = m_VertData.m_adValue;
    double l = 0.0, joint = 0.0;
    if (!BendAngleUsable(e[E3]) || !GetSampleHorizLen(l) || !MidSpanJointStation(joint))
        return 0;
    line.RemoveAll();
    if (!GetBasePlateContour(line, nullptr, nullptr) || line.GetSize() < 2)
        return 0;
    const double t = GetTrigidContour()->GetPlateThick(joint - m_dReserved);
    Raise(line, m_dBReserved);
    const CKmPoint3d last = line[line.GetSize() - 1];
    const double a = e[E3] * DegToRad;
    jack = CKmPoint3d(last.x, last.y + e[E1] + t, 0);
    const CKmPoint3d foot(last.x + (t + e[E1]) / std::tan(a), last.y, 0);
    return FirstCrossing(line, jack, foot, vertex) ? 1 : 0;
}

int CKxMidBBundle::GetUpward1BendVOtherParam(double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                             double& o7, double& o8, double& o9, double& o10, double& o11)
{
    CKmPoint3dArray line;
    CKmPoint3d jack, vertex;
    double l = 0.0;
    if (!BendGeometry(line, jack, vertex) || !GetSampleHorizLen(l))
        return 0;
    const double* e = m_VertData.m_adValue;
    const double a = e[E3] * DegToRad;
    const double r1 = vertex.x - jack.x;
    const double r2 = l / 2.0 - r1;
    const double r7 = r1 * std::tan(a);
    const double r4 = std::cos(a) * std::tan(a / 2.0) * e[E2];
    const double r8 = r4 * std::tan(a);
    // The slab-side leg: towards the line's point 10 m nearer mid-span, or
    // mid-span itself when the vertex lies closer to it.
    CKmPoint3d far;
    if (!PointAtX(line, std::min(vertex.x + 10.0, line[0].x), far) || far == vertex)
        return 0;
    CKmPoint3d t2;
    if (!CKmCurrency::GetAngleArcPoint(vertex, jack, far, e[E2], nullptr, nullptr, &t2))
        return 0;
    o1 = r1;
    o2 = r2;
    o3 = r1 - r4;
    o4 = r4;
    o5 = t2.x - vertex.x;
    o6 = r2 - o5;
    o7 = r7;
    o8 = r8;
    o9 = r7 - r8;
    // A level tendon line has the direction 2 pi: its slope is 0.
    o11 = CKmCurrency::GetLineAngle(vertex, far);
    if (o11 > 2.0 * 3.141592653589793 - 1e-12)
        o11 = 0.0;
    o10 = std::tan(o11) * o5;
    return 1;
}

int CKxMidBBundle::GetVUpward1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    CKmPoint3d jack, vertex;
    if (!BendGeometry(ends, jack, vertex))
    {
        ends.RemoveAll();
        return 0;
    }
    points.Add(jack);
    points.Add(vertex);
    points.Add(CKmPoint3d(ends[0]));
    Raise(ends, -m_dBReserved);
    return 1;
}

double CKxMidBBundle::CaculateVUpward1BendLen()
{
    double o[11];
    CKmPoint3dArray line;
    CKmPoint3d jack, vertex;
    if (!GetUpward1BendVOtherParam(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10]) ||
        !BendGeometry(line, jack, vertex))
        return 0.0;
    const double* e = m_VertData.m_adValue;
    const double a = e[E3] * DegToRad;
    // Per half: the arc, the straight leg and the tendon line from the end
    // of the bend to mid-span.
    CKmPoint3dArray run(line);
    if (!CKmCurrency::TrimPolyline(run, jack.x + o[2] + o[3] + o[4], 1, 1))
        return 0.0;
    double along = 0.0;
    for (int i = 1; i < run.GetSize(); ++i)
        along += CKmCurrency::GetDistance(run[i - 1], run[i]);
    return 2.0 * (CKmCurrency::ArcPerimeter(e[E2], a) + o[2] / std::cos(a) + along);
}

bool CKxMidBBundle::GetMidSpanElevationPt(double clearance, double h, double start, double angle, double radius,
                                          const CKmPoint3dArray& bottom, const CKmPoint3dArray& slabTop,
                                          CKmPoint3d& p)
{
    return GetMidSpanAxisPt(GetMidSpanElevationAxis(clearance, h, start, angle, radius, bottom, slabTop), radius, p);
}

CKxElevationAxis CKxMidBBundle::GetMidSpanElevationAxis(double clearance, double h, double start, double angle,
                                                        double radius, const CKmPoint3dArray& bottom,
                                                        const CKmPoint3dArray& slabTop)
{
    CKxElevationAxis axis;
    if (bottom.GetSize() < 2 || slabTop.GetSize() < 2)
        return axis;
    CKmPoint3d& u = axis.a;
    if (!PointAtX(slabTop, slabTop[0].x + start, u))
        return axis;
    u.y += h;
    const double rise = CKmRealOperator::RealCompare(h, 0.0, -1, 0) < 0 ? 5.0 * std::tan(angle)
                                                                         : -5.0 * std::tan(angle);
    const CKmPoint3d v(u.x + 5.0, u.y + rise, 0);
    CKmPoint3dArray& line = axis.run;
    line = bottom;
    Raise(line, clearance);
    axis.b = line[line.GetSize() - 1];
    if (!FirstCrossing(line, u, v, axis.p1))
        return axis;
    CKmCurrency::TrimPolyline(line, axis.p1.x, 1, 0);
    axis.bent1 = GetArcPt(u, axis.p1, radius, line, axis.c1, axis.w1, true);
    axis.part = 1;
    return axis;
}

bool CKxMidBBundle::GetMidSpanAxisPt(const CKxElevationAxis& axis, double radius, CKmPoint3d& p)
{
    if (axis.part < 1 || p.x < axis.a.x || p.x > axis.b.x)
        return false;
    const CKmPoint3d& u = axis.a;
    const CKmPoint3d& e = axis.p1;
    const CKmPoint3d& centre = axis.c1;
    const CKmPoint3d& t1 = axis.w1;
    const CKmPoint3dArray& line = axis.run;
    const double x = p.x;
    CKmPoint3d q;
    if (axis.bent1)
    {
        if (x < t1.x)
            q = CKmCurrency::GetLinePointByCoordinate(u, t1, x, 1);
        else if (x < line[0].x)
        {
            double s = CKmCurrency::AngleConversionInterval(CKmCurrency::GetLineAngle(centre, t1), 1);
            double f = CKmCurrency::AngleConversionInterval(CKmCurrency::GetLineAngle(centre, line[0]), 1);
            if (s > f)
                std::swap(s, f);
            CKmPoint3d hits[2];
            if (CKmCurrency::GetArcIntersectLine(centre, radius, s, f, CKmPoint3d(x, 0, 0), CKmPoint3d(x, 1, 0), hits,
                                                 0, 1, 1) < 1)
                return false;
            q = hits[0];
        }
        else if (!PointAtX(line, x, q))
            return false;
    }
    else if (x < e.x)
        q = CKmCurrency::GetLinePointByCoordinate(u, e, x, 1);
    else if (!PointAtX(line, x, q))
        return false;
    p = q;
    return true;
}

void CKxMidBBundle::GetSectCurve(CKxSectCurve& curve)
{
    CKxStrandBundle::GetSectCurve(curve);
    if (GetVStrandStyle() != CKxStrandVertData::VertUpward1Bend)
        return;
    CKmPoint3dArray& bottom = curve.m_Bottom;
    CKmPoint3dArray& slabTop = curve.m_SlabTop;
    if (!GetBasePlateContour(bottom, &slabTop, &curve.m_dStep) || bottom.GetSize() < 2)
        return;
    std::reverse(bottom.GetData(), bottom.GetData() + bottom.GetSize());
    std::reverse(slabTop.GetData(), slabTop.GetData() + slabTop.GetSize());
    curve.m_bSlab = true;
    const double* e = m_VertData.m_adValue;
    curve.m_SlabAxis = GetMidSpanElevationAxis(m_dBReserved, e[E1], 0.0, e[E3] * DegToRad, e[E2], bottom, slabTop);
}

void CKxMidBBundle::GetSectCurvePlace(const CKxSectCurve& curve, double x, double& vertical, double& lateral) const
{
    CKxStrandBundle::GetSectCurvePlace(curve, x, vertical, lateral);
    if (GetVStrandStyle() != CKxStrandVertData::VertUpward1Bend || !curve.m_bSlab)
        return;
    const CKmPoint3dArray& bottom = curve.m_Bottom;
    const double* e = m_VertData.m_adValue;
    CKmPoint3d p(std::max(x, 0.0) + bottom[0].x, 0, 0);
    if (!GetMidSpanAxisPt(curve.m_SlabAxis, e[E2], p))
        return;
    CKmPoint3d q;
    if (!PointAtX(bottom, p.x, q))
        return;
    vertical = std::fabs(p.y - q.y) + (x < 0.0 ? curve.m_dStep : 0.0);
}

int CKxMidBBundle::GetStrandRowItemVert(CKxStrandTableRowItem& row)
{
    double o[11];
    double l = 0.0;
    if (GetVStrandStyle() != ElevationStyle() || !GetSampleHorizLen(l) ||
        !GetUpward1BendVOtherParam(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10]))
        return 0;
    const double* e = m_VertData.m_adValue;
    const wchar_t* g = L"竖弯参数";
    AddCodeCell(row);
    AddCell(row, g, L"L/2", l / 2.0 * 100.0, 0);
    AddBendCells(row, g, {L"h1", L"R1", L"a%%d"}, o[6], 0, e[E2], e[E3]);
    AddCell(row, g, L"b%%d", CKmCurrency::Degrees(o[10]), 0);
    AddLengthCells(row, g, {{L"L1", o[0]}, {L"L2", o[1]}, {L"L3", o[2]}, {L"L4", o[3]}, {L"L5", o[4]},
                            {L"L6", o[5]}, {L"h2", o[7]}, {L"h3", o[8]}, {L"h4", o[9]}});
    CloseDown1BendChains(row);
    return 1;
}

int CKxMidBBundle::GetStrandRowItemPara(CKxStrandTableRowItem& row)
{
    double l = 0.0;
    if (!GetSampleHorizLen(l))
        return 0;
    const int style = GetPStrandStyle();
    if (style == CKxStrandParallelData::ParallelLine)
    {
        AddCodeCell(row);
        AddCell(row, L"竖弯参数", L"L/2", l / 2.0 * 100.0, 0);
        return 1;
    }
    if (style != CKxStrandParallelData::ParallelAntiZR)
        return 0;
    return AddAntiZPlanCells(row, {L"h5", L"c%%d", L"h6", L"h7"});
}

void CKxMidBBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dBReserved;
    CKxMidSpanBundle::StoringOnVer01(ar);
}

int CKxMidBBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dBReserved;
    return CKxMidSpanBundle::LoadingOnVer01(ar);
}
