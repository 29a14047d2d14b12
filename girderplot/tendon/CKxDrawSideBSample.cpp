#include "CKxDrawSideBSample.h"

#include "CKxSideBBundle.h"

#include "CKdContinueDimInfo.h"

#include "CKmCurrency.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// The bottom slab from the girder-end jacking end: level for 63.4, then
// falling ever more steeply; (length, angle) steps in drawing units, not
// scaled. The angles are just below a full turn, so their tangents are
// negative.
constexpr double kLevelSteps[2] = {43.4, 20.0};
constexpr double kSlabSteps[5][2] = {{40.0, 6.270968002415626},
                                     {60.06, 6.270968002415626},
                                     {45.5, 6.263114020781652},
                                     {8.72, 6.214768400501408},
                                     {109.16, 6.20185296403665}};
} // namespace

CKxDrawSideBSample::CKxDrawSideBSample() : CKxDrawSideSampleOf(L"B", L"边跨底板合拢钢束", &CKxPretensionBundle::m_SideBStrandSheet)
{
    ParamInit();
}

CKxDrawSideBSample::~CKxDrawSideBSample() = default;

void CKxSideBSampleParam::Scale(double factor)
{
    for (double* length : {&m_dLength, &m_dRise1, &m_dRadius1, &m_dRise2, &m_dRadius2, &m_dEndOffset, &m_dPOffset, &m_dPRadius, &m_dPLead, &m_dPOffset2})
        *length *= factor;
}

CKxSideBSampleParam CKxSideBSampleParam::Cleared()
{
    return {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
}

std::vector<CKxPretensionSample::Shape> CKxDrawSideBSample::GetShapes()
{
    return {MakeShape(VUpward2Bend, false, 6, RangeVUpward2Bend, &CKxDrawSideBSample::DrawVUpward2Bend),
            MakeShape(PLine, true, 0, RangePLine, &CKxDrawSideBSample::DrawPLine),
            MakeShape(PRAntiZ, true, 1, RangePAntiZR, &CKxDrawSideBSample::DrawPRAntiZ),
            MakeShape(PLAntiZ, true, 4, RangePAntiZL, &CKxDrawSideBSample::DrawPLAntiZ),
            MakeShape(PStepBend, true, 3, RangePStepBend, &CKxDrawSideBSample::DrawStepBend)};
}

void CKxDrawSideBSample::Reserves(double& bottom, double& joint) const
{
#if KXPLOT_PREVIEW_BUILD
    bottom = 10.0, joint = 15.0;
#else
    bottom = joint = 0.0;
    if (m_pSheet->GetSize() > 0) {
        bottom = m_pSheet->m_aBundle[0].GetBReserved();
        joint = DrawnReserve(m_pSheet->m_aBundle[0].GetNoBeamReserved());
    }
#endif
}

CString CKxDrawSideBSample::GetVUpward2BendNum() const
{
    return GetShapeTitle(false, 6);
}

void CKxDrawSideBSample::AddFamilyNotes(CStringArray& lines) const
{
    CString line;
    line.Format(L"[*]%s钢束为两端张拉。", static_cast<const wchar_t*>(GetStyleCodes(false, 6)));
    lines.Add(line);
    // The tendons jacked near the girder end, by their numbers: every
    // tendon that is not a reserved duct.
    CKxIntArray numbers;
    for (int i = 0; i < GetBundleCount(); ++i) {
        if (!CKxStrandBundle::BundleIsReserved(GetBundleAt(i).GetBundleNum()))
            numbers.Add(GetBundleAt(i).GetBundleNum());
    }
    const CString codes = numbers.GetSize() > 0 ? GetCodeTitle(numbers, GetCode()) : CString(L" ");
    line.Format(L"[*]%s引桥侧张拉端靠近梁端处，By引桥侧张拉端靠近5号截面处。", static_cast<const wchar_t*>(codes));
    lines.Add(line);
}

void CKxDrawSideBSample::AnalyseBoxBLine(const CKmPoint3d& base, CKmPoint3d slab[8]) const
{
    double c = 0.0, a = 0.0;
    Reserves(c, a);
    // The preview lowers the slab line by 15, the tendon stays 10 above it.
    const double below = KxPlotBuild::kPreview ? 15.0 : c;
    slab[0] = base + CKmVector3d(-m_p.m_dLength / 2.0 + m_p.m_dEndOffset, -(m_p.m_dRise1 + below), 0.0);
    slab[1] = slab[0] + CKmVector3d(kLevelSteps[0], 0.0, 0.0);
    slab[2] = slab[1] + CKmVector3d(kLevelSteps[1], 0.0, 0.0);
    for (int i = 0; i < 5; ++i) {
        const double dx = kSlabSteps[i][0];
        slab[3 + i] = slab[2 + i] + CKmVector3d(dx, dx * std::tan(kSlabSteps[i][1]), 0.0);
    }
}

void CKxDrawSideBSample::AnalyseVUpward2Bend(const CKmPoint3d slab[8], CKmPoint3d& start,
                                             std::vector<KxFillet>& bends, CKmPoint3d& end) const
{
    double c = 0.0, a = 0.0;
    Reserves(c, a);
    const CKmVector3d lift(0.0, c, 0.0);
    bends.clear();
    start = slab[0] + CKmVector3d(0.0, c + m_p.m_dRise1, 0.0);
    const CKmPoint3d x1 = start + CKmVector3d(m_p.m_dRise1 / std::tan(m_p.m_dAngle1), -m_p.m_dRise1, 0.0);
    bends.push_back(MakeFillet(x1, start, slab[2] + lift, m_p.m_dRadius1));
    for (int i = 4; i <= 6; ++i)
        bends.push_back(MakeCorner(slab[i] + lift));
    const double run = m_p.m_dRise2 / std::tan(m_p.m_dAngle2);
    const CKmPoint3d x2 = LinePointAtX(slab[7], slab[6], slab[7].x - run) + lift;
    end = x2 + CKmVector3d(run, m_p.m_dRise2, 0.0);
    bends.push_back(MakeFillet(x2, slab[6] + lift, end, m_p.m_dRadius2));
}

void CKxDrawSideBSample::DrawVUpward2Bend(const CKmPoint3d& position)
{
    BeginShape(position, GetVUpward2BendNum());
    constexpr bool preview = KxPlotBuild::kPreview;
    double c = 0.0, a = 0.0;
    Reserves(c, a);
    CKmPoint3d q[8];
    AnalyseBoxBLine(position + CKmVector3d(0.0, -20.0, 0.0), q);
    // The preview shows the slab's thickness as a second line 4 above.
    BottomSlab(q, 8, 4.0, 4);

    CKmPoint3d p0, p10;
    std::vector<KxFillet> bends;
    AnalyseVUpward2Bend(q, p0, bends, p10);
    const KxFillet& f1 = bends[0];
    const KxFillet& f2 = bends[4];
    const CKmPoint3d& p1 = f1.first;
    const CKmPoint3d& p2 = f1.vertex;
    const CKmPoint3d& p5 = bends[2].vertex;
    const CKmPoint3d& p7 = f2.first;
    const CKmPoint3d& p8 = f2.vertex;
    const CKmPoint3d& p9 = f2.second;
    DrawBendPath(p0, bends, p10, {L"R1", CString(), CString(), CString(), L"R2"});
    Jack(p0, M_PI / 2.0, 5.0, -5.0);
    Jack(p10, M_PI / 2.0, -5.0, 5.0);

    // The preview's lines and lower lengths end below the slab's lowest point.
    const double bottom = (preview ? q[2].y : q[7].y) - 5.0;
    const CKmPoint3d g(p0.x - m_p.m_dEndOffset, p0.y, 0.0);
    Leader(g, 5.0, 5.0, L"边跨梁端线", L"或梁段分界线");
    Layer(CKdEnum::LayerDashed);
    Line(g, CKmPoint3d(g.x, bottom, 0.0));
    const CKmPoint3d j(p10.x + a, p0.y, 0.0);
    Leader(j, 5.0, 5.0, L"梁段分界线");
    Layer(CKdEnum::LayerDashed);
    Line(j, CKmPoint3d(j.x, bottom, 0.0));

    Layer(CKdEnum::LayerDim);
    const CKxStrandReserve& reserve = m_Bundle.m_StrandSpecifications.m_StrandReserve;
    Dim(CKmPoint3d(g.x, p0.y, 0.0), CKmPoint3d(g.x, p2.y - c, 0.0), 2, -9.0, L"h1");
    if constexpr (preview)
    {
        // The dialog's labels and the reserves it specifies in metres.
        Dim(CKmPoint3d(j.x, p10.y, 0.0), CKmPoint3d(j.x, q[2].y + 4.0, 0.0), 2, 9.0, L"h2");
        Dim(CKmPoint3d(p0.x, bottom, 0.0), CKmPoint3d(p10.x, bottom, 0.0), 1, -4.0, L"L");
        Dim(CKmPoint3d(g.x, p8.y, 0.0), CKmPoint3d(p0.x, bottom, 0.0), 1, -4.0, L"L0");
        Dim(CKmPoint3d(j.x, bottom, 0.0), p10, 1, -4.0, CentimetreText(reserve.m_dSideBotNoBeamEnd));
        const CString slabText = CentimetreText(reserve.m_dSideBotSlab);
        Dim(p2, CKmPoint3d(p2.x, p2.y - c, 0.0), 2, -4.0, slabText);
        Dim(p8, CKmPoint3d(p8.x, p8.y - c, 0.0), 2, -4.0, slabText);
        Dim(p5, CKmPoint3d(p5.x, p5.y - c, 0.0), 2, 4.0, slabText);
    }
    else
    {
        DimVUpward2Bend(g, j, p0, bends, p10, c, bottom);
    }

    const CKmPoint3d h1(p0.x + (p1.x - p0.x) / 2.0, p2.y, 0.0);
    Layer(CKdEnum::LayerDashed);
    Line(p2, h1);
    if constexpr (!preview)
        AlignText(CKmCurrency::GetMiddlePoint(p2, h1), p2, L"水平线");
    const CKmPoint3d h2(p9.x + (p10.x - p9.x) / 2.0, p8.y, 0.0);
    Layer(CKdEnum::LayerDashed);
    Line(p8, h2);
    if constexpr (!preview)
        AlignText(CKmCurrency::GetMiddlePoint(p8, h2), CKmPoint3d(p10.x, p8.y, 0.0), L"水平线");
    Layer(CKdEnum::LayerDashed);
    Line(CKmPoint3d(p7.x - (p8.x - p7.x), p8.y, 0.0), p8);

    Layer(CKdEnum::LayerDim);
    const double xa = p0.x + 3.0 * (p1.x - p0.x) / 4.0;
    Angle(p2, CKmPoint3d(xa, p2.y, 0.0), LinePointAtX(p0, p2, xa), L"a°");
    const double xb = p9.x + (p10.x - p9.x) / 4.0;
    Angle(p8, CKmPoint3d(xb, p8.y, 0.0), LinePointAtX(p10, p8, xb), L"b°");
    if constexpr (!preview)
    {
        const double xc = p7.x - 3.0 * (p8.x - p7.x) / 4.0;
        Angle(p8, CKmPoint3d(xc, p8.y, 0.0), LinePointAtX(p8, bends[3].vertex, xc), L"c°", 1.0);
    }
}

void CKxDrawSideBSample::DimVUpward2Bend(const CKmPoint3d& g, const CKmPoint3d& j, const CKmPoint3d& p0,
                                         const std::vector<KxFillet>& bends, const CKmPoint3d& p10, double c,
                                         double bottom)
{
    const KxFillet& f1 = bends[0];
    const KxFillet& f2 = bends[4];
    const CKmPoint3d& p1 = f1.first;
    const CKmPoint3d& p2 = f1.vertex;
    const CKmPoint3d& p3 = f1.second;
    const CKmPoint3d& p5 = bends[2].vertex;
    const CKmPoint3d& p7 = f2.first;
    const CKmPoint3d& p8 = f2.vertex;
    const CKmPoint3d& p9 = f2.second;
    CKdContinueDimInfo info;
    info.m_bMoveFirstText = 0;
    info.m_bMoveLastText = 0;
    Chain({CKmPoint3d(g.x, p0.y, 0.0), CKmPoint3d(g.x, p1.y, 0.0), CKmPoint3d(g.x, p2.y, 0.0)}, 2, 0.0, -4.0, info,
          {L"h2", L"h3"});
    Dim(p7, CKmPoint3d(p7.x, p8.y, 0.0), 2, -4.0, L"h7");
    Dim(CKmPoint3d(j.x, p10.y, 0.0), CKmPoint3d(j.x, p8.y, 0.0), 2, 9.0, L"h4");
    CKdContinueDimInfo right = info;
    Chain({CKmPoint3d(j.x, p10.y, 0.0), CKmPoint3d(j.x, p9.y, 0.0), CKmPoint3d(j.x, p8.y, 0.0)}, 2, 0.0, 4.0, right,
          {L"h5", L"h6"});

    const CKxStrandReserve& reserve = m_Bundle.m_StrandSpecifications.m_StrandReserve;
    Dim(CKmPoint3d(p0.x, bottom, 0.0), CKmPoint3d(p10.x, bottom, 0.0), 1, -9.0, L"L");
    Dim(CKmPoint3d(g.x, p8.y, 0.0), CKmPoint3d(p0.x, bottom, 0.0), 1, -4.0, L"L0");
    Dim(CKmPoint3d(j.x, bottom, 0.0), p10, 1, -4.0, LengthText(reserve.m_dSideBotNoBeamEnd));
    DimRow({CKmPoint3d(p0.x, bottom, 0.0), CKmPoint3d(p2.x, bottom, 0.0), CKmPoint3d(p8.x, bottom, 0.0), p10}, 1,
           -4.0, {L"L1", L"L3", L"L2"});
    // The upper row's line (4 over its points) keeps half a text height over
    // the end line's label: its leader rises 5, its upper line stands half a
    // unit over the leader's line.
    const double h = m_pParamDocument->m_Text.m_dNormalHeight;
    const double top = std::max(p0.y + 5.0, p0.y + 5.0 + 0.5 + h + h / 2.0 - 4.0);
    DimRow({CKmPoint3d(p0.x, top, 0.0), CKmPoint3d(p1.x, top, 0.0), CKmPoint3d(p2.x, top, 0.0),
            CKmPoint3d(p3.x, top, 0.0)},
           1, 4.0, {L"L4", L"L5", L"L6"});
    DimRow({CKmPoint3d(p10.x, top, 0.0), CKmPoint3d(p9.x, top, 0.0), CKmPoint3d(p8.x, top, 0.0),
            CKmPoint3d(p7.x, top, 0.0), CKmPoint3d(p3.x, top, 0.0)},
           1, 4.0, {L"L7", L"L8", L"L9", L"L10"});
    const CString slabText = LengthText(reserve.m_dSideBotSlab);
    Dim(p2, CKmPoint3d(p2.x, p2.y - c, 0.0), 2, -4.0, slabText);
    // Left of the second vertex: its radius label stands right of it.
    Dim(p8, CKmPoint3d(p8.x, p8.y - c, 0.0), 2, -4.0, slabText);
    Dim(p5, CKmPoint3d(p5.x, p5.y - c, 0.0), 2, 4.0, slabText);
}

GIRDERPLOT_END_NAMESPACE
