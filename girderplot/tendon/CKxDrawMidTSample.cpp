#include "CKxDrawMidTSample.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

CKxDrawMidTSample::CKxDrawMidTSample()
    : CKxDrawMidSampleOf(Family{L"ZH",
                                L"中跨顶板合拢钢束大样",
                                L"中跨顶板钢束参数表",
                                L"中跨顶板合拢钢束%s竖弯大样",
                                L"中跨顶板合拢钢束%s平弯大样",
                                2,
                                RangeVDown1Bend,
                                true,
                                10.0,
                                Param{.m_dLength = 7.0, .m_dJackHeight = 0.4},
                                // Its anti-Z preview keeps the sheet's title and labels.
                                {L"R2", L"h4", {L"h5", L"h6"}, L"中跨中心线", 5.0, {7, 8, 9}, 10, 14, L"b°", false}},
                         &CKxPretensionBundle::m_MidTStrandSheet)
{
}

KxOneBend CKxDrawMidTSample::AnalyseDown1BendPoint(const CKmPoint3d& base) const
{
    double t = 0.0, s = 0.0;
    Reserves(t, s);
    const CKmPoint3d t0 = base + CKmVector3d(-m_p.m_dLength / 2.0 + s, -(t + m_p.m_dJackHeight), 0.0);
    return MakeOneBend(t0, m_p.m_dAngle, m_p.m_dJackHeight, m_p.m_dRadius, base.x + m_p.m_dLength / 2.0);
}

void CKxDrawMidTSample::DrawVDown1Bend(const CKmPoint3d& position)
{
    BeginShape(position, GetVertNum());
    constexpr bool preview = KxPlotBuild::kPreview;
    const CKxStrandReserve& reserve = m_Bundle.m_StrandSpecifications.m_StrandReserve;
    double t = 0.0, s = 0.0;
    Reserves(t, s);
    // The sheet places the jacking end, leaders and text by the project's
    // joint reserve A and top-slab distance B; the preview by its fixed 15 and 10.
    const double a = preview ? s : DrawnReserve(reserve.m_dMidTopNoBeamEnd);
    const double b = preview ? t : reserve.m_dMidTopSlab;
    const double xl = position.x - m_p.m_dLength / 2.0;
    const double xr = position.x + m_p.m_dLength / 2.0;
    const CKmPoint3d l0(xl, position.y - 20.0, 0.0);
    Layer(CKdEnum::LayerOutline);
    Line(l0, CKmPoint3d(xr, position.y - 20.0, 0.0));
    const KxOneBend shape = AnalyseDown1BendPoint(CKmPoint3d(position.x, position.y - 20.0, 0.0));
    const CKmPoint3d& t0 = shape.anchor;
    const KxFillet& x = shape.bend;
    const CKmPoint3d& t4 = shape.end;
    DrawBendPath(t0, {x}, t4, {L"R1"});
    const double y1 = t4.y;

    const CKmPoint3d j0 = l0 + CKmVector3d(a, -(b + m_p.m_dJackHeight), 0.0);
    Jack(j0, CKmCurrency::GetLineAngle(t0, x.vertex) + M_PI / 2.0, 5.0, 5.0);
    const CKmPoint3d j(xl, y1 + 2.0 * b + 5.0, 0.0);
    Leader(j, 5.0, 5.0, L"梁段分界线");
    Leader(CKmPoint3d(xr, j.y, 0.0), 5.0, 5.0, L"中跨中心线");
    SlabText(CKmPoint3d((xl + a + xr) / 2.0, y1 + 5.0 + b + 4.0, 0.0), L"箱梁顶板顶层");

    const double yl = y1 + 5.0;
    Dim(CKmPoint3d(xl, yl, 0.0), CKmPoint3d(xl, yl - m_p.m_dJackHeight, 0.0), 2, -9.0, L"h1");
    if constexpr (preview)
    {
        // The dialog's labels and the two values it specifies in metres.
        Dim(CKmPoint3d(xr, yl, 0.0), CKmPoint3d(xr, yl + b, 0.0), 2, 4.0, CentimetreText(reserve.m_dMidTopSlab));
        const double yb = y1 - 5.0;
        Dim(CKmPoint3d(xl + a, yb, 0.0), CKmPoint3d(xr, yb, 0.0), 1, -4.0, L"L/2");
        Dim(CKmPoint3d(xl, yb, 0.0), CKmPoint3d(xl + a, yb, 0.0), 1, -4.0, CentimetreText(reserve.m_dMidTopNoBeamEnd));
    }
    else
    {
        DimVDown1Bend(xl, xr, y1, a, b, t0, x, t4);
    }

    const double y2 = y1 + 2.0 * b;
    Layer(CKdEnum::LayerDashed);
    Line(CKmPoint3d(t0.x - a, y2 + 5.0, 0.0), CKmPoint3d(t0.x - a, t0.y - 5.0, 0.0));
    Line(CKmPoint3d(xr, t0.y - 5.0, 0.0), CKmPoint3d(xr, y2 + 5.0, 0.0));
    Line(x.vertex, CKmPoint3d(t0.x + (x.first.x - t0.x) / 2.0, x.vertex.y, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xq = t0.x + 3.0 * (x.first.x - t0.x) / 4.0;
    Angle(x.vertex, CKmPoint3d(xq, x.vertex.y, 0.0), LinePointAtX(t0, x.vertex, xq), L"a°");
}

void CKxDrawMidTSample::DimVDown1Bend(double xl, double xr, double y1, double a, double b, const CKmPoint3d& t0,
                                      const KxFillet& x, const CKmPoint3d& t4)
{
    const double yl = y1 + 5.0;
    // The slab's depth above h2 and h3: one chain, its text moving up out of
    // its short span, off h2.
    CKdContinueDimInfo info;
    info.m_bMoveLastText = 0;
    const double upper = x.vertex.y - x.first.y;
    Chain({CKmPoint3d(xl, yl + b, 0.0), CKmPoint3d(xl, yl, 0.0), CKmPoint3d(xl, yl - upper, 0.0),
           CKmPoint3d(xl, yl - upper - (x.first.y - t0.y), 0.0)},
          2, 0.0, -4.0, info, {CString(), L"h2", L"h3"});
    Dim(CKmPoint3d(xr, yl, 0.0), CKmPoint3d(xr, yl + b, 0.0), 2, 4.0, LengthText(b));
    const double yb = y1 - b;
    Dim(CKmPoint3d(xl + a, yb, 0.0), CKmPoint3d(xr, yb, 0.0), 1, -9.0, L"L/2", -5.0);
    const double xv = xl + a + (x.vertex.x - t0.x);
    DimRow({CKmPoint3d(xl, yb, 0.0), CKmPoint3d(xl + a, yb, 0.0), CKmPoint3d(xv, yb, 0.0),
            CKmPoint3d(xv + (t4.x - x.vertex.x), yb, 0.0)},
           1, -4.0, {LengthText(m_Bundle.m_StrandSpecifications.m_StrandReserve.m_dMidTopNoBeamEnd), L"L1", L"L2"},
           -5.0);
    const double y2 = y1 + 2.0 * b;
    DimRow({CKmPoint3d(t0.x, y2, 0.0), CKmPoint3d(x.first.x, y2, 0.0), CKmPoint3d(x.vertex.x, y2, 0.0),
            CKmPoint3d(x.second.x, y2, 0.0), CKmPoint3d(t4.x, y2, 0.0)},
           1, 4.0, {L"L3", L"L4", L"L5", L"L6"});
}

GIRDERPLOT_END_NAMESPACE
