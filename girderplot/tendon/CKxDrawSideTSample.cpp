#include "CKxDrawSideTSample.h"

#include "CKxSideTBundle.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The mirror image about the vertical x = axis / 2.
CKmPoint3d Mirror(const CKmPoint3d& p, double axis)
{
    return CKmPoint3d(axis - p.x, p.y, 0.0);
}

// A fillet of the first half seen from the other end of the mirrored shape.
KxFillet Mirror(const KxFillet& f, double axis)
{
    KxFillet m = f;
    m.vertex = Mirror(f.vertex, axis);
    m.first = Mirror(f.second, axis);
    m.second = Mirror(f.first, axis);
    m.centre = Mirror(f.centre, axis);
    return m;
}
} // namespace

CKxDrawSideTSample::CKxDrawSideTSample() : CKxDrawSideSampleOf(L"BH", L"边跨顶板合拢钢束", &CKxPretensionBundle::m_SideTStrandSheet)
{
    ParamInit();
}

CKxDrawSideTSample::~CKxDrawSideTSample() = default;

void CKxSideTSampleParam::Scale(double factor)
{
    for (double* length : {&m_dWidth, &m_dDrop1, &m_dRadius1, &m_dDrop2, &m_dRadius2, &m_dPOffset, &m_dPRadius, &m_dPLead})
        *length *= factor;
}

CKxSideTSampleParam CKxSideTSampleParam::Cleared()
{
    return {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
}

void CKxDrawSideTSample::GetPParamLineRange(double& w, double& h) const
{
    w = 260.0;
    h = 32.0;
}

void CKxDrawSideTSample::GetPParamAntiZRRange(double& w, double& h) const
{
    w = 300.0;
    h = 56.0;
}

std::vector<CKxPretensionSample::Shape> CKxDrawSideTSample::GetShapes()
{
    return {MakeShape(VDown2Bend, false, 5, RangeVDown2Bend, &CKxDrawSideTSample::DrawVDown2Bend),
            MakeShape(PLine, true, 0, RangePLine, &CKxDrawSideTSample::DrawPLine),
            MakeShape(PAntiZ, true, 1, RangePAntiZR, &CKxDrawSideTSample::DrawPAntiZ),
            MakeShape(PTwoBend, true, 2, RangePTwoBend, &CKxDrawSideTSample::DrawPTwoBend)};
}

void CKxDrawSideTSample::Reserves(double& top, double& beamEnd, double& noBeamEnd) const
{
#if KXPLOT_PREVIEW_BUILD
    top = 5.0, beamEnd = 15.0, noBeamEnd = 15.0;
#else
    top = beamEnd = noBeamEnd = 0.0;
    if (m_pSheet->GetSize() > 0) {
        const CKxSideTBundle& first = m_pSheet->m_aBundle[0];
        top = first.GetTopReserved();
        beamEnd = DrawnReserve(first.GetBeamReserved());
        noBeamEnd = DrawnReserve(first.GetNoBeamReserved());
    }
#endif
}

CString CKxDrawSideTSample::GetVDown2BendNum() const { return GetShapeTitle(false, 5); }
CString CKxDrawSideTSample::GetPLineNum() const { return GetShapeTitle(true, 0); }
CString CKxDrawSideTSample::GetPAntiZNum() const { return GetShapeTitle(true, 1); }
CString CKxDrawSideTSample::GetPTwoBendNum() const { return GetShapeTitle(true, 2); }

void CKxDrawSideTSample::AddFamilyNotes(CStringArray& lines) const
{
    CString line;
    line.Format(L"[*]%s钢束无平弯。", static_cast<const wchar_t*>(GetStyleCodes(true, 0)));
    lines.Add(line);
}

void CKxDrawSideTSample::DrawVDown2Bend(const CKmPoint3d& position)
{
    BeginShape(position, GetVDown2BendNum());
    double t = 0.0, e1 = 0.0, e2 = 0.0;
    Reserves(t, e1, e2);
    const double xl = position.x - m_p.m_dWidth / 2.0;
    const double xr = position.x + m_p.m_dWidth / 2.0;
    const double y0 = position.y - 20.0;
    const double y1 = y0 - t;
    const double d1 = m_p.m_dDrop1;
    const double d2 = m_p.m_dDrop2;
    const CKmPoint3d q0(xl + e1, y1 - d1, 0.0);
    const CKmPoint3d v1 = q0 + CKmVector3d(d1 / std::tan(m_p.m_dAngle1), d1, 0.0);
    const KxFillet f1 = MakeFillet(v1, q0, CKmPoint3d(xr, y1, 0.0), m_p.m_dRadius1);
    const CKmPoint3d q7(xr - e2, y1 - d2, 0.0);
    const CKmPoint3d v2 = q7 + CKmVector3d(-d2 / std::tan(m_p.m_dAngle2), d2, 0.0);
    const KxFillet f2 = MakeFillet(v2, v1, q7, m_p.m_dRadius2);

    Layer(CKdEnum::LayerOutline);
    Line(CKmPoint3d(xl, y0, 0.0), CKmPoint3d(xr, y0, 0.0));
    Layer(CKdEnum::LayerDim);
    SlabText(CKmPoint3d((xl + xr) / 2.0, y0 + (KxPlotBuild::kPreview ? 5.0 : 0.0), 0.0), L"箱梁顶板顶层");
    DrawBendPath(q0, {f1, f2}, q7, {L"R1", L"R2"});
    Jack(q0, M_PI / 2.0, 5.0, 5.0);
    Jack(q7, M_PI / 2.0, -5.0, 5.0);
    Leader(CKmPoint3d(xl, y0 + 5.0, 0.0), -5.0, 5.0, L"边跨梁端线");
    Leader(CKmPoint3d(xr, y0 + 5.0, 0.0), 5.0, 5.0, L"梁段分界线");

    const CKxStrandReserve& reserve = m_Bundle.m_StrandSpecifications.m_StrandReserve;
    const double yb = q0.y - 5.0;
    const double yt = y0 + 5.0;
    if constexpr (KxPlotBuild::kPreview)
    {
        // The drops, the top distance, the length and the two end reserves
        // as the dialog names them; the reserves' texts from its metres.
        Dim(CKmPoint3d(xl, y1, 0.0), CKmPoint3d(xl, y1 - d1, 0.0), 2, -4.0, L"h1");
        Dim(CKmPoint3d(xl, y1, 0.0), CKmPoint3d(xl, y0, 0.0), 2, -4.0, CentimetreText(reserve.m_dSideTopSlab));
        Dim(CKmPoint3d(xr, y1, 0.0), CKmPoint3d(xr, y1 - d2, 0.0), 2, 4.0, L"h2");
        Dim(CKmPoint3d(q0.x, yb, 0.0), CKmPoint3d(q7.x, yb, 0.0), 1, -4.0, L"L");
        Dim(CKmPoint3d(xl, yb, 0.0), CKmPoint3d(q0.x, yb, 0.0), 1, -4.0, CentimetreText(reserve.m_dSideTopBeamEnd));
        Dim(CKmPoint3d(xr, yb, 0.0), q7, 1, -4.0, CentimetreText(reserve.m_dSideTopNoBeamEnd));
    }
    else
    {
        DimVDown2Bend(xl, xr, y0, y1, q0, q7, v1, v2, f1, f2);
    }

    Layer(CKdEnum::LayerDashed);
    Line(CKmPoint3d(xl, yt, 0.0), CKmPoint3d(xl, yb, 0.0));
    Line(CKmPoint3d(xr, yb, 0.0), CKmPoint3d(xr, yt, 0.0));
    Line(v1, CKmPoint3d((q0.x + f1.first.x) / 2.0, y1, 0.0));
    Line(v2, CKmPoint3d((f2.second.x + q7.x) / 2.0, y1, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xa = q0.x + 3.0 * (f1.first.x - q0.x) / 4.0;
    Angle(v1, CKmPoint3d(xa, y1, 0.0), LinePointAtX(q0, v1, xa), L"a°");
    const double xb = f2.second.x + (q7.x - f2.second.x) / 4.0;
    Angle(v2, CKmPoint3d(xb, y1, 0.0), LinePointAtX(v2, q7, xb), L"b°");
}

void CKxDrawSideTSample::DimVDown2Bend(double xl, double xr, double y0, double y1, const CKmPoint3d& q0,
                                       const CKmPoint3d& q7, const CKmPoint3d& v1, const CKmPoint3d& v2,
                                       const KxFillet& f1, const KxFillet& f2)
{
    const CKxStrandReserve& reserve = m_Bundle.m_StrandSpecifications.m_StrandReserve;
    const double d1 = m_p.m_dDrop1;
    const double d2 = m_p.m_dDrop2;
    const double yb = q0.y - 5.0;
    const double yt = y0 + 5.0;
    CKdContinueDimInfo info;
    info.m_bMoveFirstText = 0;
    Dim(CKmPoint3d(xl, y1, 0.0), CKmPoint3d(xl, y1 - d1, 0.0), 2, -9.0, L"h1");
    Dim(CKmPoint3d(xl, y1, 0.0), CKmPoint3d(xl, y0, 0.0), 2, -4.0, LengthText(reserve.m_dSideTopSlab));
    Chain({CKmPoint3d(xl, y1, 0.0), CKmPoint3d(xl, y1 - (f1.vertex.y - f1.first.y), 0.0),
           CKmPoint3d(xl, y1 - d1, 0.0)},
          2, 0.0, -4.0, info, {L"h2", L"h3"});
    Dim(CKmPoint3d(xr, y1, 0.0), CKmPoint3d(xr, y1 - d2, 0.0), 2, 9.0, L"h4");
    Dim(CKmPoint3d(xr, y1, 0.0), CKmPoint3d(xr, y0, 0.0), 2, 4.0, CString());
    CKdContinueDimInfo right = info;
    Chain({CKmPoint3d(xr, y1, 0.0), CKmPoint3d(xr, y1 - (f2.vertex.y - f2.second.y), 0.0),
           CKmPoint3d(xr, y1 - d2, 0.0)},
          2, 0.0, 4.0, right, {L"h5", L"h6"});
    Dim(CKmPoint3d(q0.x, yb, 0.0), CKmPoint3d(q7.x, yb, 0.0), 1, -9.0, L"L");
    Dim(CKmPoint3d(xl, yb, 0.0), CKmPoint3d(q0.x, yb, 0.0), 1, -4.0, LengthText(reserve.m_dSideTopBeamEnd));
    Dim(CKmPoint3d(xr, yb, 0.0), q7, 1, -4.0, LengthText(reserve.m_dSideTopNoBeamEnd));
    DimRow({CKmPoint3d(q0.x, yb, 0.0), CKmPoint3d(v1.x, yb, 0.0), CKmPoint3d(v2.x, yb, 0.0), q7}, 1, -4.0,
           {L"L1", L"L3", L"L2"});
    DimRow({CKmPoint3d(q0.x, yt, 0.0), CKmPoint3d(f1.first.x, yt, 0.0), CKmPoint3d(v1.x, yt, 0.0),
            CKmPoint3d(f1.second.x, yt, 0.0)},
           1, 4.0, {L"L4", L"L5", L"L6"});
    DimRow({CKmPoint3d(q7.x, yt, 0.0), CKmPoint3d(f2.second.x, yt, 0.0), CKmPoint3d(v2.x, yt, 0.0),
            CKmPoint3d(f2.first.x, yt, 0.0), CKmPoint3d(f1.second.x, yt, 0.0)},
           1, 4.0, {L"L7", L"L8", L"L9", L"L10"});
}

void CKxDrawSideTSample::DrawPLine(const CKmPoint3d& position)
{
    double t = 0.0, e1 = 0.0, e2 = 0.0;
    Reserves(t, e1, e2);
    const double y0 = position.y - 20.0;
    DrawTwoEndPlan(position, GetPLineNum(), CKmPoint3d(position.x - m_p.m_dWidth / 2.0 + e1, y0, 0.0),
                   CKmPoint3d(position.x + m_p.m_dWidth / 2.0 - e2, y0, 0.0));
}

KxAntiZ CKxDrawSideTSample::AnalysePAntiZPoint(const CKmPoint3d& origin) const
{
    double t = 0.0, e1 = 0.0, e2 = 0.0;
    Reserves(t, e1, e2);
    const CKmPoint3d q0(origin.x - m_p.m_dWidth / 2.0 + e1, origin.y, 0.0);
    return MakeAntiZ(q0, m_p.m_dPLead, m_p.m_dPAngle, m_p.m_dPRadius, q0 + CKmVector3d(m_p.m_dWidth - e1 - e2, m_p.m_dPOffset, 0.0));
}

void CKxDrawSideTSample::DrawPAntiZ(const CKmPoint3d& position)
{
    const AntiZLabels labels{L"R3", L"h7", {L"h8", L"h9"}, nullptr, 0.0, {11, 12, 15}, 16, 24, L"c°"};
    DrawAntiZPlan(position, GetPAntiZNum(), AnalysePAntiZPoint(CKmPoint3d(position.x, position.y - 40.0, 0.0)),
                  labels);
}

void CKxDrawSideTSample::DrawPTwoBend(const CKmPoint3d& position)
{
    BeginShape(position, GetPTwoBendNum());
    const double y0 = position.y - 40.0;
    const double o = m_p.m_dPOffset;
    const KxAntiZ z = AnalysePAntiZPoint(CKmPoint3d(position.x, y0, 0.0));
    const CKmPoint3d& q0 = z.start;
    const double axis = q0.x + z.end.x;
    const KxFillet f[4] = {z.bend[0], z.bend[1], Mirror(z.bend[1], axis), Mirror(z.bend[0], axis)};
    const CKmPoint3d q13 = Mirror(q0, axis);
    // The preview's labels restart as its dialog names them.
    constexpr bool preview = KxPlotBuild::kPreview;
    DrawBendPath(q0, {f[0], f[1], f[2], f[3]}, q13,
                 preview ? std::vector<CString>{L"R1", L"R1", L"R2", L"R2"}
                         : std::vector<CString>{L"R3", L"R3", L"R4", L"R4"});
    Jack(q0, M_PI / 2.0, 5.0, 5.0);
    Jack(q13, M_PI / 2.0, -5.0, 5.0);

    // The points Q0 to Q13 in tendon order.
    const std::vector<CKmPoint3d> q = PathPoints(q0, f, q13);
    const double yb = y0 - 5.0;
    if constexpr (preview)
    {
        Dim(q0, CKmPoint3d(q0.x, y0 + o, 0.0), 2, -4.0, L"h1");
        Dim(q13, CKmPoint3d(q13.x, y0 + o, 0.0), 2, 4.0, L"h2", 2.0);
        Dim(CKmPoint3d(q0.x, yb, 0.0), CKmPoint3d(q13.x, yb, 0.0), 1, -9.0, L"L");
        Dim(CKmPoint3d(q0.x, yb, 0.0), CKmPoint3d(q[2].x, yb, 0.0), 1, -4.0, L"L1");
        Dim(CKmPoint3d(q[11].x, yb, 0.0), q13, 1, -4.0, L"L2");
    }
    else
    {
        DimPTwoBend(q, y0);
    }
    Layer(CKdEnum::LayerDashed);
    Line(q[2], CKmPoint3d(q[4].x, y0, 0.0));
    Line(q[11], CKmPoint3d(q[9].x, y0, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xc = (q[3].x + q[4].x) / 2.0;
    Angle(q[2], CKmPoint3d(xc, y0, 0.0), LinePointAtX(q[2], q[5], xc), preview ? L"a°" : L"c°");
    const double xd = (q[9].x + q[10].x) / 2.0;
    Angle(q[11], CKmPoint3d(xd, y0, 0.0), LinePointAtX(q[8], q[11], xd), preview ? L"b°" : L"d°");
}

void CKxDrawSideTSample::DimPTwoBend(const std::vector<CKmPoint3d>& q, double y0)
{
    const double o = m_p.m_dPOffset;
    const CKmPoint3d& q0 = q.front();
    const CKmPoint3d& q13 = q.back();
    const double bend = q[5].y - q[4].y;
    const double rise = q[5].y - q[3].y;
    // Each chain's first text moves up out of the short spans, off the second.
    CKdContinueDimInfo info;
    Dim(q0, CKmPoint3d(q0.x, y0 + o, 0.0), 2, -9.0, L"h7");
    Chain({CKmPoint3d(q0.x, y0 + o, 0.0), CKmPoint3d(q0.x, y0 + o - bend, 0.0), CKmPoint3d(q0.x, y0 + o - rise, 0.0),
           q0},
          2, 0.0, -4.0, info, {L"h8", L"h9", L"h8"});
    Dim(q13, CKmPoint3d(q13.x, y0 + o, 0.0), 2, 9.0, L"h10", 2.0);
    CKdContinueDimInfo right;
    Chain({CKmPoint3d(q13.x, y0 + o, 0.0), CKmPoint3d(q13.x, y0 + o - bend, 0.0),
           CKmPoint3d(q13.x, y0 + o - rise, 0.0), CKmPoint3d(q13.x, y0, 0.0)},
          2, 2.0, 4.0, right, {L"h11", L"h12", L"h11"});
    DimFourBendLengths(q, y0 - 5.0);
    std::vector<CKmPoint3d> upper;
    for (const CKmPoint3d& p : q)
        upper.emplace_back(p.x, y0 + 15.0, 0.0);
    DimRow(upper, 1, 4.0,
           {L"L16", L"L17", L"L18", L"L19", L"L18", L"L17", L"L24", L"L21", L"L22", L"L23", L"L22", L"L21",
            L"L20"});
}

GIRDERPLOT_END_NAMESPACE
