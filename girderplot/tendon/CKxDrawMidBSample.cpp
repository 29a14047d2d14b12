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

CKxDrawMidBSample::CKxDrawMidBSample() : m_pSheet(&m_Bundle.m_MidBStrandSheet)
{
    ParamInit();
}

CKxDrawMidBSample::~CKxDrawMidBSample()
{
    ParamClear();
}

void CKxDrawMidBSample::ParamInit()
{
    m_dLength = 8.715;
    m_dRise = 0.55;
    m_dRadius = 8.0;
    m_dAngle = 0.17453292519943295;
    m_dPOffset = 0.4;
    m_dPRadius = 8.0;
    m_dPAngle = 0.17453292519943295;
    m_dPLead = 1.5;
}

void CKxDrawMidBSample::ParamCopy(const CKxDrawMidBSample& src)
{
    m_dLength = src.m_dLength;
    m_dRise = src.m_dRise;
    m_dRadius = src.m_dRadius;
    m_dAngle = src.m_dAngle;
    m_dPOffset = src.m_dPOffset;
    m_dPRadius = src.m_dPRadius;
    m_dPAngle = src.m_dPAngle;
    m_dPLead = src.m_dPLead;
}

void CKxDrawMidBSample::ParamClear()
{
    m_dLength = m_dRise = m_dRadius = m_dAngle = 0.0;
    m_dPOffset = m_dPRadius = m_dPAngle = m_dPLead = 0.0;
}

void CKxDrawMidBSample::ParamScale(double factor)
{
    for (double* length : {&m_dLength, &m_dRise, &m_dRadius, &m_dPOffset, &m_dPRadius, &m_dPLead})
        *length *= factor;
}

void CKxDrawMidBSample::ResetParam(double factor)
{
    ParamInit();
    ParamScale(factor);
}

int CKxDrawMidBSample::GetBundleCount() const
{
    return m_pSheet->GetSize();
}

CKxStrandBundle& CKxDrawMidBSample::GetBundle(int index)
{
    return m_pSheet->m_aBundle[index];
}

std::vector<CKxPretensionSample::Shape> CKxDrawMidBSample::GetShapes() const
{
    return {MakeShape(VUpward1Bend, false, 3, RangeVUpward1Bend),
            MakeShape(PLine, true, 0, RangePLine),
            MakeShape(PAntiZ, true, 1, RangePAntiZR)};
}

void CKxDrawMidBSample::DrawShape(int id, const CKmPoint3d& position)
{
    switch (id) {
    case VUpward1Bend: DrawVUpward1Bend(position); break;
    case PLine: DrawPLine(position); break;
    case PAntiZ: DrawPAntiZ(position); break;
    default: break;
    }
}

void CKxDrawMidBSample::Reserves(double& bottom, double& joint) const
{
#if KXPLOT_PREVIEW_BUILD
    bottom = 5.0, joint = 15.0;
#else
    bottom = joint = 0.0;
    if (m_pSheet->GetSize() > 0) {
        bottom = m_pSheet->m_aBundle[0].GetBReserved();
        joint = DrawnReserve(m_pSheet->m_aBundle[0].GetReserved());
    }
#endif
}

CString CKxDrawMidBSample::GetVUpward1BendNum() const { return GetStyleTitle(false, 3, L"中跨底板合拢钢束%s竖弯大样"); }
CString CKxDrawMidBSample::GetPLineNum() const { return GetStyleTitle(true, 0, L"中跨底板合拢钢束%s平弯大样"); }
CString CKxDrawMidBSample::GetPAntiZNum() const { return GetStyleTitle(true, 1, L"中跨底板合拢钢束%s平弯大样"); }

void CKxDrawMidBSample::AddFamilyNotes(CStringArray& lines) const
{
    CString line;
    line.Format(L"[*]%s钢束无平弯。", static_cast<const wchar_t*>(GetStyleCodes(true, 0)));
    lines.Add(line);
}

void CKxDrawMidBSample::AnalyseBoxBLine(const CKmPoint3d& base, CKmPoint3d slab[5]) const
{
    double c = 0.0, s = 0.0;
    Reserves(c, s);
    slab[0] = base + CKmVector3d(-m_dLength / 2.0 + s, -(m_dRise + c), 0.0);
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
    start = CKmPoint3d(slab[0].x, slab[0].y + kJackLift + m_dRise, 0.0);
    const CKmPoint3d x = start + CKmVector3d(m_dRise / std::tan(m_dAngle), -m_dRise, 0.0);
    const CKmVector3d lift(0.0, c, 0.0);
    bends.push_back(MakeFillet(x, start, slab[1] + lift, m_dRadius));
    for (int i = 1; i < 4; ++i)
        bends.push_back(MakeCorner(slab[i] + lift));
    end = slab[4] + lift;
}

void CKxDrawMidBSample::DrawVUpward1Bend(const CKmPoint3d& position)
{
    BeginShape(position, GetVUpward1BendNum(), CString());
    double c = 0.0, s = 0.0;
    Reserves(c, s);
    CKmPoint3d v[5];
    AnalyseBoxBLine(position + CKmVector3d(0.0, -30.0, 0.0), v);
    constexpr bool preview = KxPlotBuild::kPreview;
    Layer(CKdEnum::LayerOutline);
    for (int i = 0; i < 4; ++i)
        Line(v[i], v[i + 1]);
    if constexpr (preview)
    {
        // The preview shows the slab's thickness as a second line 1.5 above.
        const CKmVector3d up(0.0, 1.5, 0.0);
        for (int i = 0; i < 4; ++i)
            Line(v[i] + up, v[i + 1] + up);
    }
    AlignText(v[2], v[3], L"箱梁底板底层");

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

void CKxDrawMidBSample::DrawPLine(const CKmPoint3d& position)
{
    double c = 0.0, s = 0.0;
    Reserves(c, s);
    DrawStraightPlan(position, GetPLineNum(), m_dLength, s, L"中跨中心线");
}

KxAntiZ CKxDrawMidBSample::AnalysePAntiZPoint(const CKmPoint3d& base) const
{
    double c = 0.0, s = 0.0;
    Reserves(c, s);
    const CKmPoint3d t0 = base + CKmVector3d(-m_dLength / 2.0 + s, 0.0, 0.0);
    return MakeAntiZ(t0, m_dPLead, m_dPAngle, m_dPRadius, t0 + CKmVector3d(m_dLength - s, m_dPOffset, 0.0));
}

void CKxDrawMidBSample::DrawPAntiZ(const CKmPoint3d& position)
{
    const AntiZLabels labels{L"R2", L"h5", {L"h6", L"h7"}, L"中跨中心线", 5.0, {7, 8, 9}, 10, 14, L"c°"};
    DrawAntiZPlan(position, GetPAntiZNum(), AnalysePAntiZPoint(CKmPoint3d(position.x, position.y - 40.0, 0.0)),
                  labels);
}

GIRDERPLOT_END_NAMESPACE
