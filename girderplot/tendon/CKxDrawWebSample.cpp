#include "CKxDrawWebSample.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawWebSample::CKxDrawWebSample() : CKxPretensionSampleOf(&CKxPretensionBundle::m_WebStrandSheet)
{
    ParamInit();
}

CKxDrawWebSample::~CKxDrawWebSample() = default;

void CKxWebSampleParam::Scale(double factor)
{
    for (double* length : {&m_dWidth, &m_dDepth, &m_dDrop, &m_dRadius})
        *length *= factor;
}

CKxWebSampleParam CKxWebSampleParam::Cleared()
{
    return {0.0, 0.0, 0.0, 0.0, 0.0};
}

std::vector<CKxPretensionSample::Shape> CKxDrawWebSample::GetShapes()
{
    return {MakeShape(VDown1Bend, false, 2, RangeVDown1Bend, &CKxDrawWebSample::DrawVDown1Bend),
            MakeShape(VSideDown1Bend, false, 4, RangeVSideDown1Bend, &CKxDrawWebSample::DrawVSideDown1Bend),
            MakeShape(PLine, true, 0, RangePLine, &CKxDrawWebSample::DrawPLine)};
}

double CKxDrawWebSample::Reserved() const
{
#if KXPLOT_PREVIEW_BUILD
    return 15.0;
#else
    return m_pSheet->GetSize() > 0 ? m_pSheet->m_aBundle[0].GetReserved() : 0.0;
#endif
}

CString CKxDrawWebSample::GetVDown1BendNum() const
{
    return GetStyleTitle(false, 2, L"腹板钢束%s竖弯大样");
}
CString CKxDrawWebSample::GetVSideDown1BendNum() const
{
    return GetStyleTitle(false, 4, L"腹板钢束%s竖弯大样");
}
CString CKxDrawWebSample::GetPLineNum() const
{
    return GetStyleCodes(true, 0);
}

void CKxDrawWebSample::AddFamilyNotes(CStringArray& lines) const
{
    CString line;
    line.Format(L"[*]腹板束%s钢束沿着腹板纵向平面内竖弯，没有平弯。", static_cast<const wchar_t*>(GetPLineNum()));
    lines.Add(line);
}

void CKxDrawWebSample::AddLaterNotes(CStringArray& lines) const
{
    lines.Add(L"[*]腹板束大样中竖向距离为沿腹板中心线距离。");
}

void CKxDrawWebSample::DrawVDown1Bend(const CKmPoint3d& position)
{
    DrawCantileverDown1Bend(position, GetVDown1BendNum(), m_p.m_dWidth, m_p.m_dDepth, m_p.m_dDrop, m_p.m_dRadius,
                            m_p.m_dAngle, Reserved(), true, false);
}

void CKxDrawWebSample::DrawVSideDown1Bend(const CKmPoint3d& position)
{
    BeginShape(position, GetVSideDown1BendNum());
    const double e = DrawnReserve(Reserved());
    const double r = m_p.m_dRadius;
    const double a = m_p.m_dAngle;
    const double yt = position.y - 30.0;
    const double xp = position.x + m_p.m_dWidth / 2.0;
    const double xa = position.x - m_p.m_dWidth / 2.0 + e;
    const double v = m_p.m_dDepth - (r / std::cos(a) - r);
    const CKmPoint3d x(xp, yt - v, 0.0);
    const CKmPoint3d s0(xa, x.y - (m_p.m_dWidth - e) * std::tan(a), 0.0);
    const CKmPoint3d m(xp, yt - m_p.m_dDepth, 0.0);
    const CKmPoint3d c(xp, yt - m_p.m_dDepth - r, 0.0);
    const CKmPoint3d s1(xp - r * std::sin(a), yt - m_p.m_dDepth - r + r * std::cos(a), 0.0);

    Layer(CKdEnum::LayerOutline);
    Line(CKmPoint3d(xa, yt, 0.0), CKmPoint3d(xp, yt, 0.0));
    Layer(CKdEnum::LayerDim);
    SlabText(CKmPoint3d((xa + xp) / 2.0, yt, 0.0), L"箱梁顶板顶层");
    Layer(CKdEnum::LayerAnchor);
    Line(s0, s1);
    if (r > 0.0)
        CKdDraw::CreateEntArc(c, m, s1, r);
    Layer(CKdEnum::LayerDim);
    if (r > 0.0)
        Radial(c, c + CKmVector3d(-r * std::sin(a / 2.0), r * std::cos(a / 2.0), 0.0), L"R1");
    Layer(CKdEnum::LayerDashed);
    Line(s1, x);
    Layer(CKdEnum::LayerChamfer);
    CKdDraw::CreateEntCircle(s1, kMarkRadius);
    CKdDraw::CreateEntCircle(x, kMarkRadius);
    Jack(s0, CKmCurrency::GetLineAngle(s0, x) + M_PI / 2.0, 5.0, 5.0);

    if constexpr (!KxPlotBuild::kPreview)
    {
        Dim(s0, CKmPoint3d(s0.x, yt - m_p.m_dDepth, 0.0), 2, -9.0, L"h1");
        CKdContinueDimInfo info;
        Chain({CKmPoint3d(xa, yt, 0.0), m, s1, s0}, 2, 0.0, -4.0, info, {L"h0", L"h2", L"h3"});
    }
    Dim(CKmPoint3d(xp, yt, 0.0), m, 2, 4.0, L"h0");
    Dim(CKmPoint3d(xp, yt, 0.0), CKmPoint3d(xa, yt, 0.0), 1, 9.0, L"L/2", 4.0);
    Leader(CKmPoint3d(xp, yt + 13.0, 0.0), 5.0, 5.0, L"桥墩中心线");
    if constexpr (!KxPlotBuild::kPreview)
    {
        Dim(CKmPoint3d(xa, yt, 0.0), s1, 1, 4.0, L"L1", 4.0);
        Dim(CKmPoint3d(s1.x, yt, 0.0), x, 1, 4.0, L"L2/2", 4.0);
    }
    Layer(CKdEnum::LayerDashed);
    Line(CKmPoint3d(xp, yt + 13.0, 0.0), CKmPoint3d(xp, s0.y, 0.0));
    Line(x, CKmPoint3d(s1.x, x.y, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xq = s1.x + (xp - s1.x) / 4.0;
    Angle(x, CKmPoint3d(xq, x.y, 0.0), LinePointAtX(s0, s1, xq), L"a°");
}

void CKxDrawWebSample::DrawPLine(const CKmPoint3d& position)
{
    CString title;
    title.Format(L"腹板钢束%s平弯大样", static_cast<const wchar_t*>(GetPLineNum()));
    DrawStraightPlan(position, title, m_p.m_dWidth, Reserved(), L"桥墩中心线");
}

GIRDERPLOT_END_NAMESPACE
