#include "CKxDrawTopSample.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawTopSample::CKxDrawTopSample() : CKxPretensionSampleOf(&CKxPretensionBundle::m_TopStrandSheet)
{
    ParamInit();
}

CKxDrawTopSample::~CKxDrawTopSample() = default;

void CKxTopSampleParam::Scale(double factor)
{
    for (double* length :
         {&m_dLength, &m_dDepth, &m_dOffset, &m_dRadius, &m_dLead, &m_dPOffset, &m_dPRadius, &m_dPLead})
        *length *= factor;
}

CKxTopSampleParam CKxTopSampleParam::Cleared()
{
    return {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
}

std::vector<CKxPretensionSample::Shape> CKxDrawTopSample::GetShapes()
{
    return {MakeShape(VLine, false, 0, RangeVLine, &CKxDrawTopSample::DrawVLine),
            MakeShape(VAntiZ, false, 1, RangeVAntiZ, &CKxDrawTopSample::DrawVAntiZ),
            MakeShape(VDown1Bend, false, 2, RangeVDown1Bend, &CKxDrawTopSample::DrawVDown1Bend),
            MakeShape(PLine, true, 0, RangePLine, &CKxDrawTopSample::DrawPLine),
            MakeShape(PAntiZ, true, 1, RangePAntiZR, &CKxDrawTopSample::DrawPAntiZ)};
}

double CKxDrawTopSample::Setback() const
{
#if KXPLOT_PREVIEW_BUILD
    return 15.0;
#else
    return m_pSheet->GetSize() > 0 ? m_pSheet->m_aBundle[0].m_dReserved : 0.0;
#endif
}

CString CKxDrawTopSample::GetVLineNum() const
{
    return GetStyleCodes(false, 0);
}
CString CKxDrawTopSample::GetVAntiZNum() const
{
    return GetStyleTitle(false, 1, L"顶板钢束%s竖弯大样");
}
CString CKxDrawTopSample::GetVDown1BendNum() const
{
    return GetStyleTitle(false, 2, L"顶板钢束%s竖弯大样");
}
CString CKxDrawTopSample::GetPLineNum() const
{
    return GetStyleCodes(true, 0);
}
CString CKxDrawTopSample::GetPAntiZNum() const
{
    return GetStyleTitle(true, 1, L"顶板钢束%s平弯大样");
}

void CKxDrawTopSample::AddFamilyNotes(CStringArray& lines) const
{
    CString line;
    line.Format(L"[*]%s钢束无平弯，%s钢束无竖弯。", static_cast<const wchar_t*>(GetPLineNum()),
                static_cast<const wchar_t*>(GetVLineNum()));
    lines.Add(line);
}

void CKxDrawTopSample::DrawVLine(const CKmPoint3d& position)
{
    CString title;
    title.Format(L"顶板钢束%s竖弯大样", static_cast<const wchar_t*>(GetVLineNum()));
    BeginShape(position, title);
    const double xl = position.x - m_p.m_dLength / 2.0;
    const double xr = position.x + m_p.m_dLength / 2.0;
    const double y0 = position.y - 20.0;
    const double yt = y0 - m_p.m_dDepth;
    Layer(CKdEnum::LayerOutline);
    Line(CKmPoint3d(xl, y0, 0.0), CKmPoint3d(xr, y0, 0.0));
    Layer(CKdEnum::LayerAnchor);
    Line(CKmPoint3d(xl, yt, 0.0), CKmPoint3d(xr, yt, 0.0));
    Jack(CKmPoint3d(xl, yt, 0.0), M_PI / 2.0, 5.0, -5.0);
    Leader(CKmPoint3d(xl, y0, 0.0), 5.0, 5.0, L"梁段分界线");
    Leader(CKmPoint3d(xr, y0, 0.0), -5.0, 5.0, L"桥墩中心线");
    SlabText(CKmPoint3d(position.x, y0, 0.0), L"箱梁顶板顶层");
    Dim(CKmPoint3d(xl, y0, 0.0), CKmPoint3d(xl, yt, 0.0), 2, -4.0, L"h0");
    Dim(CKmPoint3d(xr, y0, 0.0), CKmPoint3d(xr, yt, 0.0), 2, 4.0, L"h0");
    Dim(CKmPoint3d(xl, yt - 5.0, 0.0), CKmPoint3d(xr, yt - 5.0, 0.0), 1, -4.0, L"L/2");
    Layer(CKdEnum::LayerDashed);
    Line(CKmPoint3d(xl, y0 + 5.0, 0.0), CKmPoint3d(xl, yt - 5.0, 0.0));
    Line(CKmPoint3d(xr, y0 + 5.0, 0.0), CKmPoint3d(xr, yt - 5.0, 0.0));
}

KxAntiZ CKxDrawTopSample::AnalyseVAntiZPoint(const CKmPoint3d& start) const
{
    const CKmPoint3d q0 = start + CKmVector3d(-m_p.m_dLength / 2.0, -(m_p.m_dDepth + m_p.m_dOffset), 0.0);
    return MakeAntiZ(q0, m_p.m_dLead, m_p.m_dAngle, m_p.m_dRadius, q0 + CKmVector3d(m_p.m_dLength, m_p.m_dOffset, 0.0));
}

void CKxDrawTopSample::DrawVAntiZ(const CKmPoint3d& position)
{
    BeginShape(position, GetVAntiZNum());
    const double xl = position.x - m_p.m_dLength / 2.0;
    const double xr = position.x + m_p.m_dLength / 2.0;
    const double y0 = position.y - 20.0;
    const double yt = y0 - m_p.m_dDepth;
    const double h0 = m_p.m_dDepth;
    const KxAntiZ z = AnalyseVAntiZPoint(CKmPoint3d(position.x, y0, 0.0));
    const CKmPoint3d& q0 = z.start;
    const KxFillet& b1 = z.bend[0];
    const KxFillet& b2 = z.bend[1];
    const double d = b2.vertex.y - b2.first.y;
    const double m = b2.first.y - b1.second.y;

    Layer(CKdEnum::LayerOutline);
    Line(CKmPoint3d(xl, y0, 0.0), CKmPoint3d(xr, y0, 0.0));
    DrawBendPath(q0, {b1, b2}, z.end, {L"R1", L"R1"});
    Jack(q0, M_PI / 2.0, 5.0, 5.0);
    Leader(CKmPoint3d(xl, y0 + 2.0 * h0, 0.0), 5.0, 5.0, L"梁段分界线");
    Leader(CKmPoint3d(xr, y0 + 2.0 * h0, 0.0), -5.0, 5.0, L"桥墩中心线");
    // Over the level run, clear of the upper bend's radius label.
    SlabText(CKmPoint3d((b2.second.x + xr) / 2.0, y0, 0.0), L"箱梁顶板顶层");

    Dim(CKmPoint3d(xl, yt, 0.0), CKmPoint3d(xl, yt - m_p.m_dOffset, 0.0), 2, -9.0, L"h1");
    if constexpr (!KxPlotBuild::kPreview)
    {
        CKdContinueDimInfo info;
        Chain({CKmPoint3d(xl, y0, 0.0), CKmPoint3d(xl, yt, 0.0), CKmPoint3d(xl, yt - d, 0.0),
               CKmPoint3d(xl, yt - d - m, 0.0), CKmPoint3d(xl, yt - m_p.m_dOffset, 0.0)},
              2, 0.0, -4.0, info, {L"h0", L"h2", L"h3", L"h2"});
    }
    Dim(CKmPoint3d(xr, y0, 0.0), CKmPoint3d(xr, yt, 0.0), 2, 4.0, L"h0");
    const double yb = q0.y - 5.0;
    Dim(CKmPoint3d(xl, yb, 0.0), CKmPoint3d(xr, yb, 0.0), 1, -9.0, L"L/2");
    const double yu = yt + 2.0 * h0;
    if constexpr (KxPlotBuild::kPreview)
    {
        // Of the rows of lengths only the first span, to the first vertex.
        Dim(CKmPoint3d(xl, yb, 0.0), CKmPoint3d(b1.vertex.x, yb, 0.0), 1, -4.0, L"L1");
    }
    else
    {
        DimRow({CKmPoint3d(xl, yb, 0.0), CKmPoint3d(b1.vertex.x, yb, 0.0), CKmPoint3d(b2.vertex.x, yb, 0.0),
                CKmPoint3d(z.end.x, yb, 0.0)},
               1, -4.0, {L"L1", L"L2", L"L3"});
        std::vector<CKmPoint3d> upper;
        for (const CKmPoint3d* p : {&q0, &b1.first, &b1.vertex, &b1.second, &b2.first, &b2.vertex, &b2.second, &z.end})
            upper.emplace_back(p->x, yu, 0.0);
        DimRow(upper, 1, 4.0, {L"L4", L"L5", L"L6", L"L7", L"L6", L"L5", L"L8"});
    }

    Layer(CKdEnum::LayerDashed);
    Line(CKmPoint3d(xl, yu + 5.5, 0.0), CKmPoint3d(xl, yb, 0.0));
    Line(CKmPoint3d(xr, yu + 5.5, 0.0), CKmPoint3d(xr, yb, 0.0));
    Line(b1.vertex, CKmPoint3d(b2.first.x, b1.vertex.y, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xm = (b1.second.x + b2.first.x) / 2.0;
    Angle(b1.vertex, CKmPoint3d(xm, b1.vertex.y, 0.0), LinePointAtX(b1.vertex, b2.vertex, xm), L"a°");
}

void CKxDrawTopSample::DrawVDown1Bend(const CKmPoint3d& position)
{
    DrawCantileverDown1Bend(position, GetVDown1BendNum(), m_p.m_dLength, m_p.m_dDepth, m_p.m_dOffset, m_p.m_dRadius,
                            m_p.m_dAngle, Setback(), false, true);
}

void CKxDrawTopSample::DrawPLine(const CKmPoint3d& position)
{
    CString title;
    title.Format(L"顶板钢束%s平弯大样", static_cast<const wchar_t*>(GetPLineNum()));
    DrawStraightPlan(position, title, m_p.m_dLength, Setback(), L"桥墩中心线");
}

KxAntiZ CKxDrawTopSample::AnalysePAntiZPoint(const CKmPoint3d& start) const
{
    const double k = DrawnReserve(Setback());
    const CKmPoint3d q0 = start + CKmVector3d(-m_p.m_dLength / 2.0 + k, 0.0, 0.0);
    return MakeAntiZ(q0, m_p.m_dPLead, m_p.m_dPAngle, m_p.m_dPRadius,
                     q0 + CKmVector3d(m_p.m_dLength - k, m_p.m_dPOffset, 0.0));
}

void CKxDrawTopSample::DrawPAntiZ(const CKmPoint3d& position)
{
    const AntiZLabels labels{L"R2", L"h4", {L"h5", L"h6"}, L"桥墩中心线", 10.5, {9, 10, 11}, 12, 16, L"b°"};
    DrawAntiZPlan(position, GetPAntiZNum(), AnalysePAntiZPoint(CKmPoint3d(position.x, position.y - 40.0, 0.0)), labels);
}

GIRDERPLOT_END_NAMESPACE
