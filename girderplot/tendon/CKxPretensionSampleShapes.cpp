// Details that several tendon sheets draw alike.
#include "CKxPretensionSample.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
CString LabelL(int n)
{
    CString text;
    text.Format(L"L%d", n);
    return text;
}
} // namespace

void CKxPretensionSample::DrawCantileverDown1Bend(const CKmPoint3d& position, const CString& title, double length,
                                                  double h0, double a, double r, double angle, double k,
                                                  bool keepLastText, bool previewSpans)
{
    // A reserve drawn shorter than it is prints its true length.
    const CString setbackText = DrawnReserve(k) < k ? LengthText(k) : CString();
    k = DrawnReserve(k);
    BeginShape(position, title);
    const double xl = position.x - length / 2.0;
    const double xr = position.x + length / 2.0;
    const double y0 = position.y - 20.0;
    const double yt = y0 - h0;
    Layer(CKdEnum::LayerOutline);
    Line(CKmPoint3d(xl, y0, 0.0), CKmPoint3d(xr, y0, 0.0));

    const KxOneBend shape = MakeOneBend(CKmPoint3d(xl + k, yt - a, 0.0), angle, a, r, xr);
    const CKmPoint3d& q0 = shape.anchor;
    const KxFillet& v = shape.bend;
    DrawBendPath(q0, {v}, shape.end, {L"R1"});
    Jack(q0, CKmCurrency::GetLineAngle(q0, v.vertex) + M_PI / 2.0, 5.0, 5.0);
    Leader(CKmPoint3d(xl, y0 + 2.0 * h0, 0.0), 5.0, 5.0, L"梁段分界线");
    Leader(CKmPoint3d(xr, y0 + 2.0 * h0, 0.0), -5.0, 5.0, L"桥墩中心线");
    SlabText(CKmPoint3d((xl + k + xr) / 2.0, y0, 0.0), L"箱梁顶板顶层");

    Dim(CKmPoint3d(xl + k, yt, 0.0), CKmPoint3d(xl, yt - a, 0.0), 2, -9.0, L"h1");
    if constexpr (!KxPlotBuild::kPreview)
    {
        CKdContinueDimInfo info;
        if (keepLastText)
            info.m_bMoveLastText = 0;
        Chain({CKmPoint3d(xl, y0, 0.0), CKmPoint3d(xl + k, yt, 0.0),
               CKmPoint3d(xl, yt - (v.vertex.y - v.first.y), 0.0), CKmPoint3d(xl, q0.y, 0.0)},
              2, 0.0, -4.0, info, {L"h0", L"h2", L"h3"});
    }
    Dim(CKmPoint3d(xr, y0, 0.0), CKmPoint3d(xr, yt, 0.0), 2, 4.0, L"h0");
    const double yb = yt - h0 - 5.0;
    if constexpr (KxPlotBuild::kPreview)
    {
        // The preview labels only what its input grid names.
        if (previewSpans)
        {
            Dim(CKmPoint3d(xl + k, yb, 0.0), CKmPoint3d(xr, yb, 0.0), 1, -9.0, L"L/2", -5.0);
            DimRow({CKmPoint3d(xl, yb, 0.0), CKmPoint3d(xl + k, yb, 0.0), CKmPoint3d(v.vertex.x, yb, 0.0),
                    CKmPoint3d(xr, yb, 0.0)},
                   1, -4.0, {CString(), L"L1", L"L/2-L1"}, -5.0);
        }
        else
        {
            DimRow({CKmPoint3d(xl, yb, 0.0), CKmPoint3d(xl + k, yb, 0.0), CKmPoint3d(xr, yb, 0.0)}, 1, -4.0,
                   {CString(), L"L/2"}, -5.0);
        }
    }
    else
    {
        Dim(CKmPoint3d(xl + k, yb, 0.0), CKmPoint3d(xr, yb, 0.0), 1, -9.0, L"L/2", -5.0);
        DimRow({CKmPoint3d(xl, yb, 0.0), CKmPoint3d(xl + k, yb, 0.0), CKmPoint3d(v.vertex.x, yb, 0.0),
                CKmPoint3d(xr, yb, 0.0)},
               1, -4.0, {setbackText, L"L1", L"L2"}, -5.0);
        const double yu = yt + 2.0 * h0;
        DimRow({CKmPoint3d(q0.x, yu, 0.0), CKmPoint3d(v.first.x, yu, 0.0), CKmPoint3d(v.vertex.x, yu, 0.0),
                CKmPoint3d(v.second.x, yu, 0.0), CKmPoint3d(shape.end.x, yu, 0.0)},
               1, 4.0, {L"L3", L"L4", L"L5", L"L6"});
    }

    Layer(CKdEnum::LayerDashed);
    Line(CKmPoint3d(xl, y0 + h0 + 5.0, 0.0), CKmPoint3d(xl, q0.y - 5.0, 0.0));
    Line(CKmPoint3d(xr, q0.y - 5.0, 0.0), CKmPoint3d(xr, y0 + h0 + 5.0, 0.0));
    Line(v.vertex, CKmPoint3d(q0.x + (v.first.x - q0.x) / 2.0, v.vertex.y, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xq = q0.x + 3.0 / 4.0 * (v.first.x - q0.x);
    Angle(v.vertex, CKmPoint3d(xq, v.vertex.y, 0.0), LinePointAtX(q0, v.vertex, xq), L"a°");
}

void CKxPretensionSample::DrawStraightPlan(const CKmPoint3d& position, const CString& title, double length,
                                           double k, const CString& centreText)
{
    BeginShape(position, title);
    const double xl = position.x - length / 2.0;
    const double xr = position.x + length / 2.0;
    const double y = position.y - 20.0;
    const CKmPoint3d a0(xl + DrawnReserve(k), y, 0.0);
    Layer(CKdEnum::LayerAnchor);
    Line(a0, CKmPoint3d(xr, y, 0.0));
    Jack(a0, M_PI / 2.0, 5.0, 5.0);
    Leader(CKmPoint3d(xr, y + 5.0, 0.0), -5.0, 5.0, centreText);
    Dim(CKmPoint3d(a0.x, y - 5.0, 0.0), CKmPoint3d(xr, y - 5.0, 0.0), 1, -4.0, L"L/2");
    Layer(CKdEnum::LayerDashed);
    Line(CKmPoint3d(xr, y + 5.0, 0.0), CKmPoint3d(xr, y - 5.0, 0.0));
}

void CKxPretensionSample::DrawTwoEndPlan(const CKmPoint3d& position, const CString& title, const CKmPoint3d& a,
                                         const CKmPoint3d& b)
{
    BeginShape(position, title);
    Layer(CKdEnum::LayerAnchor);
    Line(a, b);
    Jack(a, M_PI / 2.0, 5.0, 5.0);
    Jack(b, M_PI / 2.0, -5.0, 5.0);
    Dim(CKmPoint3d(a.x, a.y - 5.0, 0.0), CKmPoint3d(b.x, a.y - 5.0, 0.0), 1, -4.0, L"L");
}

void CKxPretensionSample::DrawAntiZPlan(const CKmPoint3d& position, const CString& title, const KxAntiZ& shape,
                                        const AntiZLabels& labels)
{
    BeginShape(position, title, L" ", !labels.reducedPreview);
    const CKmPoint3d& p0 = shape.start;
    const CKmPoint3d& end = shape.end;
    const KxFillet& b1 = shape.bend[0];
    const KxFillet& b2 = shape.bend[1];
    const CString radius = KxPlotBuild::kPreview && labels.reducedPreview ? CString(L"R1") : CString(labels.radius);
    DrawBendPath(p0, {b1, b2}, end, {radius, radius});
    Jack(p0, M_PI / 2.0, 5.0, 5.0);
    if (labels.centre)
        Leader(CKmPoint3d(end.x, end.y + 9.0, 0.0), -5.0, 5.0, labels.centre);
    else
        Jack(end, M_PI / 2.0, -5.0, -5.0);

    const double w = end.y - p0.y;
    const double top = p0.y + w;
    const double yb = p0.y - 5.0;
    if (KxPlotBuild::kPreview && labels.reducedPreview)
    {
        // The preview's labels restart as its input grid names them: the
        // shift, the whole length and the first span to the first vertex.
        Dim(p0, CKmPoint3d(p0.x, top, 0.0), 2, -4.0, L"h1");
        Dim(CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(end.x, yb, 0.0), 1, -9.0, labels.centre ? L"L/2" : L"L");
        Dim(CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(b1.vertex.x, yb, 0.0), 1, -4.0, L"L1");
    }
    else
    {
        DimAntiZPlan(shape, labels);
    }

    Layer(CKdEnum::LayerDashed);
    if (labels.centre)
        Line(CKmPoint3d(end.x, yb, 0.0), CKmPoint3d(end.x, end.y + labels.centreTop, 0.0));
    Line(b1.vertex, CKmPoint3d(b2.first.x, b1.vertex.y, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xm = (b1.second.x + b2.first.x) / 2.0;
    const bool reduced = KxPlotBuild::kPreview && labels.reducedPreview;
    Angle(b1.vertex, CKmPoint3d(xm, b1.vertex.y, 0.0), LinePointAtX(b1.vertex, b2.vertex, xm),
          reduced ? CString(L"a°") : CString(labels.angle));
}

void CKxPretensionSample::DimAntiZPlan(const KxAntiZ& shape, const AntiZLabels& labels)
{
    const CKmPoint3d& p0 = shape.start;
    const CKmPoint3d& end = shape.end;
    const KxFillet& b1 = shape.bend[0];
    const KxFillet& b2 = shape.bend[1];
    const double w = end.y - p0.y;
    const double top = p0.y + w;
    Dim(p0, CKmPoint3d(p0.x, top, 0.0), 2, -9.0, labels.shift);
    CKdContinueDimInfo info;
    const double bend = b2.vertex.y - b2.first.y;
    const double incline = b2.first.y - b1.second.y;
    Chain({CKmPoint3d(p0.x, top, 0.0), CKmPoint3d(p0.x, top - bend, 0.0), CKmPoint3d(p0.x, top - bend - incline, 0.0),
           p0},
          2, 0.0, -4.0, info, {labels.chain[0], labels.chain[1], labels.chain[0]});
    const double yb = p0.y - 5.0;
    Dim(CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(end.x, yb, 0.0), 1, -9.0, labels.centre ? L"L/2" : L"L");
    DimRow({CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(b1.vertex.x, yb, 0.0), CKmPoint3d(b2.vertex.x, yb, 0.0), end}, 1,
           -4.0, {LabelL(labels.lower[0]), LabelL(labels.lower[1]), LabelL(labels.lower[2])});
    const double yu = end.y + 5.0;
    std::vector<CKmPoint3d> upper;
    for (const CKmPoint3d* p : {&p0, &b1.first, &b1.vertex, &b1.second, &b2.first, &b2.vertex, &b2.second, &end})
        upper.emplace_back(p->x, yu, 0.0);
    const int u = labels.upperFirst;
    DimRow(upper, 1, 4.0,
           {LabelL(u), LabelL(u + 1), LabelL(u + 2), LabelL(u + 3), LabelL(u + 2), LabelL(u + 1),
            LabelL(labels.upperLast)});
}

GIRDERPLOT_END_NAMESPACE
