#include "CKxDrawMidBSample.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The bottom slab rising towards mid-span: (length, slope angle) steps in
// drawing units, not scaled.
constexpr double kSlabSteps[5][2] = {{109.16, 0.10471975511965977},
                                     {8.72, 0.06981317007977318},
                                     {25.22, 0.06981317007977318},
                                     {12.6, 0.04468042885105484},
                                     {12.6, 0.012042771838760872}};
// Height of the jacking end above the slab start beyond the rise.
constexpr double kJackLift = 9.56;
} // namespace

CKxDrawMidBSample::CKxDrawMidBSample()
    : CKxDrawMidSampleOf(Family{L"Z",
                                L"中跨底板合拢钢束大样",
                                L"中跨底板合拢钢束参数表",
                                L"中跨底板合拢钢束%s竖弯大样",
                                L"中跨底板合拢钢束%s平弯大样",
                                3,
                                RangeVUpward1Bend,
                                false,
                                5.0,
                                Param{.m_dLength = 8.715, .m_dJackHeight = 0.55},
                                {L"R2", L"h5", {L"h6", L"h7"}, L"中跨中心线", 5.0, {7, 8, 9}, 10, 14, L"c°"}},
                         &CKxPretensionBundle::m_MidBStrandSheet)
{
}

void CKxDrawMidBSample::AnalyseBoxBLine(const CKmPoint3d& base, CKmPoint3d slab[5]) const
{
    double c = 0.0, s = 0.0;
    Reserves(c, s);
    slab[0] = base + CKmVector3d(-m_p.m_dLength / 2.0 + s, -(m_p.m_dJackHeight + c), 0.0);
    // The second step leads on to the same vertex as the third.
    constexpr int kVertexAfterStep[5] = {1, 0, 2, 3, 4};
    CKmPoint3d cursor = slab[0];
    for (int i = 0; i < 5; ++i) {
        const double dx = kSlabSteps[i][0];
        cursor += CKmVector3d(dx, dx * std::tan(kSlabSteps[i][1]), 0.0);
        if (kVertexAfterStep[i] != 0)
            slab[kVertexAfterStep[i]] = cursor;
    }
}

void CKxDrawMidBSample::AnalyseUpward1BendPoint(const CKmPoint3d slab[5], CKmPoint3d& start,
                                               std::vector<KxFillet>& bends, CKmPoint3d& end) const
{
    double c = 0.0, s = 0.0;
    Reserves(c, s);
    bends.clear();
    start = CKmPoint3d(slab[0].x, slab[0].y + kJackLift + m_p.m_dJackHeight, 0.0);
    const CKmPoint3d x = start + CKmVector3d(m_p.m_dJackHeight / std::tan(m_p.m_dAngle), -m_p.m_dJackHeight, 0.0);
    const CKmVector3d lift(0.0, c, 0.0);
    bends.push_back(MakeFillet(x, start, slab[1] + lift, m_p.m_dRadius));
    for (int i = 1; i < 4; ++i)
        bends.push_back(MakeCorner(slab[i] + lift));
    end = slab[4] + lift;
}

void CKxDrawMidBSample::DrawVUpward1Bend(const CKmPoint3d& position)
{
    BeginShape(position, GetVertNum(), CString());
    double c = 0.0, s = 0.0;
    Reserves(c, s);
    CKmPoint3d v[5];
    AnalyseBoxBLine(position + CKmVector3d(0.0, -30.0, 0.0), v);
    constexpr bool preview = KxPlotBuild::kPreview;
    // The preview shows the slab's thickness as a second line 1.5 above.
    BottomSlab(v, 5, 1.5, 2);

    CKmPoint3d t0, t7;
    std::vector<KxFillet> bends;
    AnalyseUpward1BendPoint(v, t0, bends, t7);
    const KxFillet& x = bends[0];
    const CKmPoint3d& t6 = bends[3].vertex;
    DrawBendPath(t0, bends, t7, {L"R1"});
    // A small circle marks the arc's middle; the centre lies a radius away,
    // off the detail, and gets none.
    if (x.formed) {
        Layer(CKdEnum::LayerDim);
        CKmPoint3d middle;
        if (CKmCurrency::GetAngleEqualPoint(x.centre, x.first, x.second, middle) != 0)
            CKdDraw::CreateEntCircle(middle, 2.0);
    }
    Jack(t0, M_PI / 2.0, 5.0, preview ? 5.0 : -5.0);
    const CKmPoint3d j(t0.x - s, t0.y, 0.0);
    Leader(j, -5.0, 5.0, L"梁段分界线");
    Layer(CKdEnum::LayerDashed);
    Line(j, CKmPoint3d(j.x, v[0].y - 5.0, 0.0));
    const CKmPoint3d k(t7.x, t0.y + 4.0, 0.0);
    Leader(k, 5.0, 5.0, L"中跨中心线");
    Layer(CKdEnum::LayerDashed);
    Line(k, CKmPoint3d(t7.x, v[0].y - 5.0, 0.0));

    const CKxStrandReserve& reserve = m_Bundle.m_StrandSpecifications.m_StrandReserve;
    Layer(CKdEnum::LayerDim);
    const double yb = v[0].y - 5.0;
    if constexpr (preview)
    {
        // What the dialog names, and the two reserves it specifies in metres.
        Dim(CKmPoint3d(j.x, t0.y, 0.0), CKmPoint3d(j.x, v[0].y + 1.5, 0.0), 2, -4.0, L"h1");
        Dim(CKmPoint3d(t0.x, yb, 0.0), CKmPoint3d(t7.x, yb, 0.0), 1, -4.0, L"L/2");
        Dim(CKmPoint3d(j.x, t7.y - c, 0.0), CKmPoint3d(t0.x, yb, 0.0), 1, -4.0,
            CentimetreText(reserve.m_dMidBotNoBeamEnd));
        Dim(t6, CKmPoint3d(t6.x, t6.y - c, 0.0), 2, 4.0, CentimetreText(reserve.m_dMidBotSlab));
    }
    else
    {
        DimVUpward1Bend(j, t0, t7, t6, x, c, yb);
    }

    const CKmPoint3d h(t0.x + (x.first.x - t0.x) / 2.0, x.vertex.y, 0.0);
    Layer(CKdEnum::LayerDashed);
    Line(x.vertex, h);
    if constexpr (!preview)
        AlignText(CKmCurrency::GetMiddlePoint(x.vertex, h), x.vertex, L"水平线");
    Layer(CKdEnum::LayerDashed);
    Line(x.vertex, CKmPoint3d(x.vertex.x + 2.0 * (x.second.x - x.vertex.x), x.vertex.y, 0.0));
    Layer(CKdEnum::LayerDim);
    const double xa = t0.x + 3.0 * (x.first.x - t0.x) / 4.0;
    Angle(x.vertex, CKmPoint3d(xa, x.vertex.y, 0.0), LinePointAtX(t0, x.vertex, xa), L"a°");
    if constexpr (!preview)
    {
        const double xb = x.second.x + (x.second.x - x.vertex.x) / 2.0;
        Angle(x.vertex, CKmPoint3d(xb, x.vertex.y, 0.0), LinePointAtX(x.vertex, bends[1].vertex, xb), L"b°");
    }
}

void CKxDrawMidBSample::DimVUpward1Bend(const CKmPoint3d& j, const CKmPoint3d& t0, const CKmPoint3d& t7,
                                        const CKmPoint3d& t6, const KxFillet& x, double c, double yb)
{
    const CKxStrandReserve& reserve = m_Bundle.m_StrandSpecifications.m_StrandReserve;
    Dim(CKmPoint3d(j.x, t0.y, 0.0), CKmPoint3d(j.x, x.vertex.y, 0.0), 2, -9.0, L"h1");
    CKdContinueDimInfo info;
    info.m_bMoveLastText = 0;
    Chain({CKmPoint3d(j.x, t0.y, 0.0), CKmPoint3d(j.x, x.first.y, 0.0), CKmPoint3d(j.x, x.vertex.y, 0.0)}, 2, 0.0,
          -4.0, info, {L"h2", L"h3"});
    Dim(CKmPoint3d(t7.x, t7.y - c, 0.0), t7, 2, 4.0, L"h4");
    Dim(CKmPoint3d(t0.x, yb, 0.0), CKmPoint3d(t7.x, yb, 0.0), 1, -9.0, L"L/2");
    Dim(CKmPoint3d(j.x, t7.y - c, 0.0), CKmPoint3d(t0.x, yb, 0.0), 1, -4.0, LengthText(reserve.m_dMidBotNoBeamEnd));
    Dim(x.vertex, CKmPoint3d(t0.x, yb, 0.0), 1, -4.0, L"L1");
    Dim(CKmPoint3d(x.vertex.x, yb, 0.0), t7, 1, -4.0, L"L2");
    DimRow({t0, CKmPoint3d(x.first.x, t0.y, 0.0), CKmPoint3d(x.vertex.x, t0.y, 0.0),
            CKmPoint3d(x.second.x, t0.y, 0.0), CKmPoint3d(t7.x, t0.y, 0.0)},
           1, 4.0, {L"L3", L"L4", L"L5", L"L6"});
    const CString slabText = LengthText(reserve.m_dMidBotSlab);
    Dim(x.vertex, CKmPoint3d(x.vertex.x, x.vertex.y - c, 0.0), 2, -4.0, slabText);
    Dim(t6, CKmPoint3d(t6.x, t6.y - c, 0.0), 2, 4.0, slabText);
}

GIRDERPLOT_END_NAMESPACE
