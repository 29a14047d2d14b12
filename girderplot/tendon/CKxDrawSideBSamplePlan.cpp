// The four plan details of the side-span bottom-slab closure tendon sheet.
#include "CKxDrawSideBSample.h"

#include "CKdContinueDimInfo.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The left anti-Z leads 8.2 plan leads before its shift.
constexpr double kLeftLead = 8.2;
// The far-end heights stand this far right of the far jacking end.
constexpr double kFarShift = 2.0;

CString LabelL(int n)
{
    CString text;
    text.Format(L"L%d", n);
    return text;
}
} // namespace

CString CKxDrawSideBSample::GetPRAntiZNum() const { return GetShapeTitle(true, 1); }
CString CKxDrawSideBSample::GetPLAntiZNum() const { return GetShapeTitle(true, 4); }
CString CKxDrawSideBSample::GetPStepBend() const { return GetShapeTitle(true, 3); }

void CKxDrawSideBSample::DrawPLine(const CKmPoint3d& position)
{
    double c = 0.0, a = 0.0;
    Reserves(c, a);
    const CKmPoint3d a0 = position + CKmVector3d(-m_p.m_dLength / 2.0 + m_p.m_dEndOffset, -20.0, 0.0);
    DrawTwoEndPlan(position, L"边跨底板合拢钢束B平弯大样", a0,
                   a0 + CKmVector3d(m_p.m_dLength - m_p.m_dEndOffset - a, 0.0, 0.0));
}

KxAntiZ CKxDrawSideBSample::AnalysePRAntiZPoint(const CKmPoint3d& base) const
{
    double c = 0.0, a = 0.0;
    Reserves(c, a);
    const CKmPoint3d p0 = base + CKmVector3d(-m_p.m_dLength / 2.0 + m_p.m_dEndOffset, 0.0, 0.0);
    return MakeAntiZ(p0, m_p.m_dPLead, m_p.m_dPAngle, m_p.m_dPRadius,
                     p0 + CKmVector3d(m_p.m_dLength - m_p.m_dEndOffset - a, m_p.m_dPOffset, 0.0));
}

KxAntiZ CKxDrawSideBSample::AnalysePLAntiZPoint(const CKmPoint3d& base) const
{
    double c = 0.0, a = 0.0;
    Reserves(c, a);
    const CKmPoint3d p0 = base + CKmVector3d(-m_p.m_dLength / 2.0 + m_p.m_dEndOffset, 0.0, 0.0);
    return MakeAntiZ(p0, kLeftLead * m_p.m_dPLead, m_p.m_dPAngle, m_p.m_dPRadius,
                     p0 + CKmVector3d(m_p.m_dLength - m_p.m_dEndOffset - a, m_p.m_dPOffset, 0.0));
}

void CKxDrawSideBSample::AnalyseStepBendPoint(const CKmPoint3d& base, CKmPoint3d& start, KxFillet bends[4],
                                              CKmPoint3d& end) const
{
    double c = 0.0, a = 0.0;
    Reserves(c, a);
    const KxAntiZ first = AnalysePRAntiZPoint(base);
    start = first.start;
    bends[0] = first.bend[0];
    bends[1] = first.bend[1];
    end = start + CKmVector3d(m_p.m_dLength - m_p.m_dEndOffset - a, m_p.m_dPOffset + m_p.m_dPOffset2, 0.0);
    // The second step is placed from the far end backwards.
    const CKmPoint3d x4 = end - CKmVector3d(m_p.m_dPLead, 0.0, 0.0);
    const CKmPoint3d x3 = x4 - CKmVector3d(m_p.m_dPOffset2 / std::tan(m_p.m_dPAngle), m_p.m_dPOffset2, 0.0);
    bends[2] = MakeFillet(x3, x3 - CKmVector3d(m_p.m_dLength, 0.0, 0.0), x4, m_p.m_dPRadius);
    bends[3] = MakeFillet(x4, x3, end, m_p.m_dPRadius);
}

void CKxDrawSideBSample::DrawPRAntiZ(const CKmPoint3d& position)
{
    const AntiZLabels labels{L"R3", L"h8", {L"h9", L"h10"}, nullptr, 0.0, {11, 12, 15}, 16, 24, L"d°"};
    DrawAntiZPlan(position, GetPRAntiZNum(), AnalysePRAntiZPoint(position + CKmVector3d(0.0, -40.0, 0.0)), labels);
}

void CKxDrawSideBSample::DrawPLAntiZ(const CKmPoint3d& position)
{
    BeginShape(position, GetPLAntiZNum());
    const KxAntiZ z = AnalysePLAntiZPoint(position + CKmVector3d(0.0, -40.0, 0.0));
    const CKmPoint3d& p0 = z.start;
    const CKmPoint3d& p7 = z.end;
    const KxFillet& b1 = z.bend[0];
    const KxFillet& b2 = z.bend[1];
    // The preview's labels continue as its dialog names the far shift.
    constexpr bool preview = KxPlotBuild::kPreview;
    DrawBendPath(p0, {b1, b2}, p7, {preview ? L"R2" : L"R4", preview ? L"R2" : L"R4"});
    Jack(p0, M_PI / 2.0, 5.0, 5.0);
    Jack(p7, M_PI / 2.0, -5.0, -5.0);

    const double w = p7.y - p0.y;
    const double yb = p0.y - 5.0;
    if constexpr (preview)
    {
        Dim(p7, CKmPoint3d(p7.x, p7.y - w, 0.0), 2, 4.0, L"h2", kFarShift);
        Dim(CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(p7.x, yb, 0.0), 1, -9.0, L"L");
        Dim(CKmPoint3d(b2.vertex.x, yb, 0.0), p7, 1, -4.0, L"L2");
    }
    else
    {
        Dim(p7, CKmPoint3d(p7.x, p7.y - w, 0.0), 2, 9.0, L"h11", kFarShift);
        CKdContinueDimInfo info;
        const double bend = b2.vertex.y - b2.first.y;
        const double incline = b2.first.y - b1.second.y;
        Chain({p7, CKmPoint3d(p7.x, p7.y - bend, 0.0), CKmPoint3d(p7.x, p7.y - bend - incline, 0.0), p0}, 2,
              kFarShift, 4.0, info, {L"h12", L"h13", L"h12"});
        Dim(CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(p7.x, yb, 0.0), 1, -9.0, L"L");
        DimRow({CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(b1.vertex.x, yb, 0.0), CKmPoint3d(b2.vertex.x, yb, 0.0), p7},
               1, -4.0, {L"L15", L"L14", L"L13"});
        const double yu = p7.y + 5.0;
        std::vector<CKmPoint3d> upper;
        for (const CKmPoint3d* p :
             {&p0, &b1.first, &b1.vertex, &b1.second, &b2.first, &b2.vertex, &b2.second, &p7})
            upper.emplace_back(p->x, yu, 0.0);
        DimRow(upper, 1, 4.0, {L"L24", L"L21", L"L22", L"L23", L"L22", L"L21", L"L20"});
    }
    Layer(CKdEnum::LayerDashed);
    Line(b2.vertex, CKmPoint3d(b1.second.x, b2.vertex.y, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xe = (b1.second.x + b2.first.x) / 2.0;
    Angle(b2.vertex, CKmPoint3d(xe, b2.vertex.y, 0.0), LinePointAtX(b1.vertex, b2.vertex, xe),
          preview ? L"b°" : L"e°");
}

void CKxDrawSideBSample::DrawStepBend(const CKmPoint3d& position)
{
    BeginShape(position, GetPStepBend());
    CKmPoint3d p0, p13;
    KxFillet f[4];
    AnalyseStepBendPoint(position + CKmVector3d(0.0, -50.0, 0.0), p0, f, p13);
    // The preview's labels restart as its dialog names the two shifts.
    constexpr bool preview = KxPlotBuild::kPreview;
    DrawBendPath(p0, {f[0], f[1], f[2], f[3]}, p13,
                 preview ? std::vector<CString>{L"R1", L"R1", L"R2", L"R2"}
                         : std::vector<CString>{L"R3", L"R3", L"R4", L"R4"});
    Jack(p0, M_PI / 2.0, 5.0, 5.0);
    Jack(p13, M_PI / 2.0, -5.0, -5.0);
    // P0 to P13 in tendon order.
    const std::vector<CKmPoint3d> p = PathPoints(p0, f, p13);

    const double top = p0.y + m_p.m_dPOffset;
    const double yb = p0.y - 5.0;
    if constexpr (preview)
    {
        Dim(p0, CKmPoint3d(p0.x, top, 0.0), 2, -4.0, L"h1");
        Dim(p13, CKmPoint3d(p13.x, p13.y - m_p.m_dPOffset2, 0.0), 2, 4.0, L"h2", kFarShift);
        Dim(CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(p13.x, yb, 0.0), 1, -9.0, L"L");
        Dim(CKmPoint3d(p0.x, yb, 0.0), CKmPoint3d(p[2].x, yb, 0.0), 1, -4.0, L"L1");
        Dim(CKmPoint3d(p[11].x, yb, 0.0), p13, 1, -4.0, L"L2");
    }
    else
    {
        DimStepBend(p);
    }
    Layer(CKdEnum::LayerDashed);
    Line(p[2], CKmPoint3d(p[4].x, p[2].y, 0.0));
    Line(p[11], CKmPoint3d(p[9].x, p[11].y, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xd = (p[3].x + p[4].x) / 2.0;
    Angle(p[2], CKmPoint3d(xd, p[2].y, 0.0), LinePointAtX(p[2], p[5], xd), preview ? L"a°" : L"d°");
    const double xe = (p[9].x + p[10].x) / 2.0;
    Angle(p[11], CKmPoint3d(xe, p[11].y, 0.0), LinePointAtX(p[8], p[11], xe), preview ? L"b°" : L"e°");
}

void CKxDrawSideBSample::DimStepBend(const std::vector<CKmPoint3d>& p)
{
    const CKmPoint3d& p0 = p.front();
    const CKmPoint3d& p13 = p.back();
    CKdContinueDimInfo info;
    const double top = p0.y + m_p.m_dPOffset;
    Dim(p0, CKmPoint3d(p0.x, top, 0.0), 2, -9.0, L"h8");
    Chain({CKmPoint3d(p0.x, top, 0.0), CKmPoint3d(p0.x, top - (p[5].y - p[4].y), 0.0),
           CKmPoint3d(p0.x, top - (p[5].y - p[3].y), 0.0), p0},
          2, 0.0, -4.0, info, {L"h9", L"h10", L"h9"});
    Dim(p13, CKmPoint3d(p13.x, p13.y - m_p.m_dPOffset2, 0.0), 2, 9.0, L"h11", kFarShift);
    CKdContinueDimInfo right = info;
    Chain({p13, CKmPoint3d(p13.x, p13.y - (p[11].y - p[10].y), 0.0),
           CKmPoint3d(p13.x, p13.y - (p[11].y - p[9].y), 0.0), p[8]},
          2, kFarShift, 4.0, right, {L"h12", L"h13", L"h12"});
    DimFourBendLengths(p, p0.y - 5.0);
    std::vector<CKmPoint3d> upper;
    for (const CKmPoint3d& q : p)
        upper.emplace_back(q.x, p13.y + 5.0, 0.0);
    std::vector<CString> labels;
    for (int n : {16, 17, 18, 19, 18, 17, 24, 21, 22, 23, 22, 21, 20})
        labels.push_back(LabelL(n));
    DimRow(upper, 1, 4.0, labels);
}

GIRDERPLOT_END_NAMESPACE
