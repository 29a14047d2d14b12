#include "CKxDrawSteelZero2.h"

#include "CKxBoxSectionMarkSet.h"
#include "CKxZeroBlockVolume.h"
#include "KxChainParts.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"
#include "SegmentBarDraw.h"
#include "SegmentBarText.h"

#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <initializer_list>
#include <vector>

using namespace KxZeroBlockLines;

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

namespace
{
using Set = CKxBoxSectionMarkSet;

// A face between two haunches this short (drawing units) is none.
constexpr double kNoFace = 1e-6;

// The printed value of each span of a chain drawn by KxChainDimension, for
// the chains that detail its spans; none when equal spans were joined.
std::vector<double> PrintedSpans(const CKdDraw& draw, const CKmPointArray& chain, int fineDecimals)
{
    KxChainStyle style = KxCurrentChainStyle(draw);
    style.fineDecimals = fineDecimals;
    CKmPointArray points;
    for (int k = 0; k < chain.GetSize(); ++k)
        points.Add(At(chain[0].x, chain[k].y));
    CStringArray texts;
    KxChainParts(points, texts, style);
    std::vector<double> printed;
    if (texts.GetSize() + 1 != chain.GetSize() || points.GetSize() != chain.GetSize())
        return printed;
    for (int k = 0; k < texts.GetSize(); ++k)
        printed.push_back(texts[k].IsEmpty() ? KxPrintedLength(std::fabs(points[k + 1].y - points[k].y), style)
                                             : std::wcstod(texts[k].GetString(), nullptr));
    return printed;
}
} // namespace

CKxDrawSteelZero2::CKxDrawSteelZero2()
{
    m_adOuterEndDepthDim[0] = 4.0;
    m_adOuterEndDepthDim[1] = 4.0;
}

CKxDrawSteelZero2::~CKxDrawSteelZero2() = default;

std::unique_ptr<CKxDrawSteelZero2> CKxDrawSteelZero2::CreateObject()
{
    return std::make_unique<CKxDrawSteelZero2>();
}

bool CKxDrawSteelZero2::InitSteelMark()
{
    CKxZeroBlockSheet::InitSteelMark();
    // The solid block has no check hole.
    for (int slot = SlotHoleRing; slot <= SlotHoleRadial; ++slot)
        if (CKdSteelMark* m = m_SteelMark.Mark(slot))
            m->SetExist(0);
    return true;
}

bool CKxDrawSteelZero2::DrawWorking(const CKmPoint3d& origin)
{
    if (!CheckDrawable())
        return false;
    const double b = m_dFrameMarginY;
    m_dPageBottom = origin.y + b;

    CloseBottomBars();
    // D—D's cells dashed: the solid block fills them.
    m_SteelSection.m_bRoomDashed = 1;
    CKmPoint3d P;
    if (!DrawSectionPages(origin, 10.0, P))
        return false;
    DrawPlan(P);

    SetSteelLenCount();
#if !KXPLOT_PREVIEW_BUILD
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double a = m_dFrameMarginX;
    SetAllSteelPara();
    const double y3 = m_ptPlanFrame.GetSize() >= 4 ? m_ptPlanFrame[3].y : P.y - 100.0;
    DrawAllSteel(At(P.x - W / 5.0 - 40.0, y3 - 40.0), 1.0, (y3 - 40.0 - origin.y + b) / 12.0);
    const double x1 = m_ptPlanFrame.GetSize() >= 4 ? m_ptPlanFrame[1].x : P.x;
    const CKmPoint3d T(x1 + 2.0 * m_Steel.m_LongitudinalSteel.m_dLapLength + W / 4.0 + 40.0, origin.y + b + H - 10.0,
                       0.0);
    DrawZeroDetailTable(T, 1.0);
    // The notes stay inside page 4's drawing area.
    DrawZeroTotalTableWithNotes(T - CKmVector3d(0.0, 7.0 * m_SteelMark.ExistingCount(), 0.0),
                                PageOrigin(origin, 3).x + a + W);
#endif
    return true;
}

// ---------- B-B ----------

int CKxDrawSteelZero2::DrawInnerSectFacade(const CKmPoint3d& pt)
{
    BeginView(pt, L"B-B", KxPlot::kFacadeView);
    DrawFacadeInnerFrame(pt - CKmVector3d(0.0, 30.0, 0.0));
    if (m_ptInnerFrame.GetSize() < 11)
        return 0;
    DrawInnerSectLongitudinal();
    DrawInnerSectTopPointBar();
    DrawInnerSectBotPointBar();
    DrawInnerSectAuxiliary();
    DimInnerSectFacade();
    return 0;
}

bool CKxDrawSteelZero2::ManholeFits() const
{
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    const CKmPointArray& I = m_ptInnerFrame;
    return hole.m_iExist && I.GetSize() >= 9 && !Greater(I[8].y + hole.m_dHeigh, I[7].y);
}

double CKxDrawSteelZero2::InnerSoffitY(double x) const
{
    const CKmPointArray& I = m_ptInnerFrame;
    return Less(x, I[3].x) ? I[4].y : LineY(I[2], I[3], x);
}

CKxDrawSteelZero2::Levels CKxDrawSteelZero2::InnerLevelsHere() const
{
    const CKmPointArray& I = m_ptInnerFrame;
    Levels v{InnerBarLevels(I[0].y), 0.0};
    v.yTb = I[5].y + m_Steel.m_SteelProtection.m_dTopSlabBottomCover +
            (OutDiam(10) + OutDiam(1) / 2.0) / m_dViewScale[KxPlot::kFacadeView];
    return v;
}

int CKxDrawSteelZero2::DrawFacadeInnerFrame(const CKmPoint3d& origin)
{
    CKxTrigidContour law = Rigid();
    law.InitModulus();
    const CKxZeroBlock& z = law.m_ZeroBlock;
    const auto [L0, S1, H0, x1, H1, B, tS, corner] = InnerSpanAt(origin);
    // Facing haunches of a cell lower than both (a shallow girder) shrink in
    // proportion, slopes kept, until they meet.
    const double f = CKxZeroBlockVolume::OneHaunchFit(law, tS);
    const double cth = z.m_adOneTopChop[0] * f, ctv = z.m_adOneTopChop[1] * f;
    const double cbh = z.m_adOneBotChop[0] * f, cbv = z.m_adOneBotChop[1] * f;
    CKmPoint3d I[11];
    std::copy(std::begin(corner), std::end(corner), I);
    I[5] = At(I[1].x, I[1].y - tS);
    I[6] = At(I[0].x + B / 2.0 + cth, I[5].y);
    I[7] = At(I[0].x + B / 2.0, I[5].y - ctv);
    // The haunch's foot on the bottom slab, its thickness at that section.
    const double x9 = I[7].x + cbh;
    const double soffit9 = Less(x9, I[3].x) ? I[4].y : LineY(I[2], I[3], x9);
    I[9] = At(x9, soffit9 + law.GetPlateThick(x1 + I[5].x - I[7].x - cbh));
    I[8] = I[9] + CKmVector3d(-cbh, cbv, 0.0);
    I[8].y = std::min(I[8].y, I[7].y);
    I[10] = At(I[2].x, I[2].y + law.GetPlateThick(x1));
    for (const CKmPoint3d& p : I)
        m_ptInnerFrame.Add(p);
    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntLine(I[0], I[1], static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(I[3], I[2], static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(I[4], I[3], static_cast<CKdObjectId*>(nullptr));
    // A face between haunches that meet is none.
    CreateEntPolyline(I[7].DistanceTo(I[8]) > kNoFace ? Polyline({I[5], I[6], I[7], I[8], I[9], I[10]})
                                                      : Polyline({I[5], I[6], I[7], I[9], I[10]}),
                      nullptr, false, static_cast<CKdObjectId*>(nullptr));
    // The manhole through the diaphragm, its bottom at the bottom haunch.
    if (ManholeFits())
    {
        const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
        const CKmVector3d up(0.0, hole.m_dHeigh, 0.0);
        CreateEntLine(I[8], At(I[0].x, I[8].y), static_cast<CKdObjectId*>(nullptr));
        CreateEntLine(I[8] + up, At(I[0].x, I[8].y) + up, static_cast<CKdObjectId*>(nullptr));
    }
    DrawInnerSectAxes(I[0], I[4], I[1], I[2]);
    return 1;
}

int CKxDrawSteelZero2::DrawInnerSectLongitudinal()
{
    const CKmPointArray& I = m_ptInnerFrame;
    const Levels v = InnerLevelsHere();
    const CKxTrigidContour& t = Rigid();
    const double S1 = t.m_LongitudinalStag.m_adSegmentLength[0];
    const double LL = m_Steel.m_LongitudinalSteel.m_dLapLength;
    SetCurLayer(CKdEnum::LayerBundle);
    CreateEntLine(At(I[0].x, v.yT), At(I[1].x + 2.0 * LL, v.yT), static_cast<CKdObjectId*>(nullptr));
    m_ptInnerTopLine.Add(At(I[1].x + LL, v.yTb));
    m_ptInnerTopLine.Add(At(I[0].x, v.yTb));
    CreateEntPolyline(m_ptInnerTopLine, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    // Along the bottom haunch when it runs the whole segment, else along the
    // slab's top face; level through the diaphragm.
    const bool haunch = Equal(t.m_ZeroBlock.m_adOneBotChop[0], S1);
    const CKmPoint3d& a = haunch ? I[8] : I[9];
    const CKmPoint3d& b = haunch ? I[9] : I[10];
    const double xFar = (haunch ? I[9].x : I[10].x) + LL;
    const CKmPoint3d far = At(xFar, LineY(a, b, xFar) - v.dBt);
    const CKmPoint3d face = At(I[8].x, LineY(a, b, I[8].x) - v.dBt);
    m_ptInnerBotLine.Add(far);
    m_ptInnerBotLine.Add(face);
    m_ptInnerBotLine.Add(At(I[0].x, face.y));
    CreateEntPolyline(m_ptInnerBotLine, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    const double xEnd = I[1].x + 2.0 * LL;
    CreateEntLine(At(I[0].x, I[4].y + v.h), At(I[3].x, I[4].y + v.h), static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(At(I[3].x, I[4].y + v.h), At(xEnd, LineY(I[2], I[3], xEnd) + v.h),
                  static_cast<CKdObjectId*>(nullptr));
    return 1;
}

int CKxDrawSteelZero2::DrawInnerSectTopPointBar()
{
    const CKmPointArray& I = m_ptInnerFrame;
    const Levels v = InnerLevelsHere();
    const double sT = m_Steel.m_TransverseSteel.m_dSpace;
    SetCurLayer(CKdEnum::LayerBundle);
    // The positions of A-A: every s_t from s_t/2 before the joint.
    for (double x = I[0].x + sT / 2.0; sT > 0.0 && Less(x, I[1].x); x += sT)
    {
        const CKmPoint3d p = At(x, v.yT + 0.4);
        DrawPointBar(p, 1.0);
        m_ptInnerTopBar.Add(p);
    }
    int n10 = 0;
    for (int k = 0; k < m_ptInnerTopBar.GetSize(); ++k)
    {
        CKmPoint3d p;
        if (Greater(m_ptInnerTopBar[k].x, I[7].x) && PolylineAt(m_ptInnerTopLine, m_ptInnerTopBar[k].x, p))
        {
            DrawPointBar(p - CKmVector3d(0.0, 0.4, 0.0), 1.0);
            ++n10;
        }
    }
    m_iInnerCount10 = 2 * n10;
    m_iInnerCount11 = m_BottomClosed ? 2 * m_OuterTopBarPts.GetSize() : m_iInnerCount10;
    return 1;
}

int CKxDrawSteelZero2::DrawInnerSectBotPointBar()
{
    const CKmPointArray& I = m_ptInnerFrame;
    const Levels v = InnerLevelsHere();
    SetCurLayer(CKdEnum::LayerBundle);
    for (int k = 0; k < m_ptInnerTopBar.GetSize(); ++k)
    {
        const double x = m_ptInnerTopBar[k].x;
        const CKmPoint3d p = At(x, InnerSoffitY(x) + v.h - 0.4);
        DrawPointBar(p, 1.0);
        m_ptInnerBotBarA.Add(p);
        CKmPoint3d q;
        if (Greater(x, I[8].x))
        {
            if (PolylineAt(m_ptInnerBotLine, x, q))
            {
                q.y += 0.4;
                DrawPointBar(q, 1.0);
                m_ptInnerBotBarB.Add(q);
            }
        }
        else if (m_BottomClosed && m_ptInnerBotLine.GetSize() >= 3)
        {
            // The closed loop runs on through the diaphragm.
            q = At(x, m_ptInnerBotLine[2].y + 0.4);
            DrawPointBar(q, 1.0);
            m_ptInnerBotBarB.Add(q);
        }
    }
    return 1;
}

int CKxDrawSteelZero2::DrawInnerSectAuxiliary()
{
    const CKmPointArray& I = m_ptInnerFrame;
    const Levels v = InnerLevelsHere();
    const double aL = m_Steel.m_AuxiliarySteel.m_dLongSpace;
    const CKxTrigidContour& t = Rigid();
    const double L0 = t.m_LongitudinalStag.m_dZeroBlockLength;
    const double S1 = t.m_LongitudinalStag.m_adSegmentLength[0];
    DrawInnerErectionBars(m_ptInnerTopLine, m_ptInnerBotLine, I[0].x, aL, PositionsBelow(aL, L0 / 2.0 + S1),
                          PositionsBelow(aL, L0 / 2.0), v, I[4].y, [this](double x) { return InnerSoffitY(x); });
    return 1;
}

int CKxDrawSteelZero2::DimInnerSectFacade()
{
    const CKmPointArray& I = m_ptInnerFrame;
    if (m_ptInnerTopLine.GetSize() < 2 || m_ptInnerBotLine.GetSize() < 3)
        return 1;
    const Levels v = InnerLevelsHere();
    const double LL = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    const CKmVector3d up(0.0, hole.m_dHeigh, 0.0);
    SetCurLayer(CKdEnum::LayerDim);
    // The vertical chains print parts that add up to the overall over them.
    // The outline's fitted parts print the bar levels' two decimals, which
    // detail them: 137.25 over 7.16 + 55.51 + 74.58 (137.2 forced the last
    // level to 74.53 over 74.58).
    constexpr int kLevelDecimals = 2;
    auto chain = [this](const CKmPointArray& points, double c, int fine)
    { KxChainDimension(*this, points, CKdEnum::DimVertical, 0.0, c, CKdContinueDimInfo(), -1.0, nullptr, fine); };
    auto whole = [this](const CKmPointArray& points, double c, int fine)
    {
        CreateEntAlignDimension(points[0], points[points.GetSize() - 1], CKdEnum::DimVertical, 0.0, c,
                                KxChainWholeText(*this, points, CKdEnum::DimVertical, nullptr, fine),
                                static_cast<CKdObjectId*>(nullptr));
    };
    DimInnerSectLengths(I, m_ptInnerTopBar);
    // Left: the depth at the pier, the diaphragm's faces and the manhole,
    // the bar levels of both slabs.
    const double xL = I[4].x - 10.0;
    CKmPointArray outline;
    outline.Add(At(xL, I[4].y));
    outline.Add(At(xL, I[8].y));
    const bool manhole = ManholeFits();
    if (manhole)
        outline.Add(At(xL, I[8].y + up.y));
    outline.Add(At(xL, I[0].y));
    whole(outline, -14.0, kLevelDecimals);
    chain(outline, -9.0, kLevelDecimals);
    // The bar levels detail the outline's first and last spans and add up
    // to what those print.
    const std::vector<double> spans = PrintedSpans(*this, outline, kLevelDecimals);
    const CKmPoint3d& Z2 = m_ptInnerBotLine[2];
    CKdObjectIdArray below, above;
    KxChainDimension(*this, Polyline({At(xL, I[4].y), At(xL, I[4].y + v.h), At(xL, Z2.y), At(xL, I[8].y)}),
                     CKdEnum::DimVertical, 0.0, -4.0, CKdContinueDimInfo(), spans.empty() ? -1.0 : spans.front(),
                     &below);
    CKmPointArray upper;
    upper.Add(At(xL, I[0].y));
    upper.Add(At(xL, v.yT));
    upper.Add(At(xL, v.yTb));
    if (manhole)
        upper.Add(At(xL, I[8].y + up.y));
    KxChainDimension(*this, upper, CKdEnum::DimVertical, 0.0, -4.0, CKdContinueDimInfo(),
                     spans.empty() || !manhole ? -1.0 : spans.back(), &above);
    // Both on one line: in a low cell their inner texts would meet.
    KxKeepChainsApart(below, above, CKdEnum::DimVertical);
    // Right: the depth at the joint, both slabs with their bar levels.
    const double xR = I[2].x + 2.0 * LL + 10.0;
    segmentbar::SingleDim(*this, At(xR, I[2].y), At(xR, I[1].y), CKdEnum::DimVertical, 0.0, 14.0);
    const CKmPointArray bottomSlab =
        Polyline({At(xR, I[2].y), At(xR, I[2].y + v.h), At(xR, I[10].y - v.dBt), At(xR, I[10].y)});
    const CKmPointArray topSlab = Polyline({At(xR, I[1].y), At(xR, v.yT), At(xR, v.yTb), At(xR, I[5].y)});
    whole(bottomSlab, 9.0, -1);
    whole(topSlab, 9.0, -1);
    // In a low cell the texts of the slabs' short inner parts, stepping out
    // of them, would meet: the top slab's move on.
    CKdObjectIdArray lower, higher;
    KxChainDimension(*this, bottomSlab, CKdEnum::DimVertical, 0.0, 4.0, CKdContinueDimInfo(), -1.0, &lower);
    KxChainDimension(*this, topSlab, CKdEnum::DimVertical, 0.0, 4.0, CKdContinueDimInfo(), -1.0, &higher);
    KxKeepChainsApart(lower, higher, CKdEnum::DimVertical);

    // Labels of the four longitudinal layers.
    const double xC = I[1].x + 0.5 * LL;
    DimInnerSectOuterLayers(I, v,
                            {At(xC, v.yTb), At(xC, LineY(m_ptInnerBotLine[0], m_ptInnerBotLine[1], xC)),
                             m_ptInnerTopLine[0], m_ptInnerBotLine[0]},
                            m_ptInnerTopBar, m_ptInnerBotBarA);
    DimInnerSectLayers();
    DimInnerSectAuxiliary();
    return 1;
}

void CKxDrawSteelZero2::DimInnerSectLayers()
{
    const CKmPointArray& I = m_ptInnerFrame;
    // Slot 10: the top slab's bottom layer right of the diaphragm face,
    // right to left.
    CKmPointArray u;
    for (int k = m_ptInnerTopBar.GetSize() - 1; k >= 0; --k)
    {
        CKmPoint3d p;
        if (Greater(m_ptInnerTopBar[k].x, I[8].x) && PolylineAt(m_ptInnerTopLine, m_ptInnerTopBar[k].x, p))
            u.Add(p - CKmVector3d(0.0, 0.4, 0.0));
    }
    SetCurLayer(CKdEnum::LayerDim);
    DrawParallelSteelCode(u, 4.0, KxPlot::kPi / 3.0, -10.0, Code(Set::SlotTransTopBottom));
    const int j = u.GetSize();
    if (!m_BottomClosed)
    {
        u.RemoveAll();
        for (int k = m_ptInnerTopBar.GetSize() - 1; k >= 0; --k)
        {
            CKmPoint3d p;
            if (Greater(m_ptInnerTopBar[k].x, I[8].x) && PolylineAt(m_ptInnerBotLine, m_ptInnerTopBar[k].x, p))
                u.Add(p + CKmVector3d(0.0, 0.4, 0.0));
        }
        DrawParallelSteelCode(u, -4.0, 2.0 * KxPlot::kPi / 3.0, -10.0, Code(Set::SlotTransBottomTop));
        return;
    }
    // Closed: a collector parallel to the sloped row, ticks to its dots,
    // the level dots through the diaphragm reaching up to its level.
    const CKmPointArray& Bb = m_ptInnerBotBarB;
    const int nB = Bb.GetSize();
    if (nB == 0 || j == 0)
        return;
    const CKmVector3d g(-2.0, 4.0, 0.0);
    const CKmPoint3d e1 = Bb[nB - 1] + g;
    const CKmPoint3d e2 = Bb[std::max(nB - j, 0)] + g;
    CreateEntLine(e1, e2, static_cast<CKdObjectId*>(nullptr));
    const int walk = std::min(m_ptInnerBotBarA.GetSize(), nB);
    for (int a = 0; a < std::min(j, nB); ++a)
        CreateEntLine(Bb[nB - 1 - a] + g, Bb[nB - 1 - a], static_cast<CKdObjectId*>(nullptr));
    for (int a = j; a < walk; ++a)
    {
        const CKmPoint3d& z = Bb[nB - 1 - a];
        const double f = (e2.y - z.y) / g.y;
        CreateEntLine(z, z + g * f, static_cast<CKdObjectId*>(nullptr));
    }
    DrawSteelCode(e2, At(I[0].x - 5.0, e2.y), Code(Set::SlotTransBottomTop));
}

void CKxDrawSteelZero2::DimInnerSectAuxiliary()
{
    const CKmPointArray& I = m_ptInnerFrame;
    const Levels v = InnerLevelsHere();
    const double aL = m_Steel.m_AuxiliarySteel.m_dLongSpace;
    const CKxTrigidContour& t = Rigid();
    const double L0 = t.m_LongitudinalStag.m_dZeroBlockLength;
    const double S1 = t.m_LongitudinalStag.m_adSegmentLength[0];
    const int na = PositionsBelow(aL, L0 / 2.0 + S1);
    if (na < 1)
        return;
    const double xLast = I[0].x + aL / 4.0 + (na - 1) * aL;
    const CString code = Code(Set::SlotAuxiliary);
    SetCurLayer(CKdEnum::LayerDim);
    const double ym = v.yTb + (v.yT - v.yTb) / 2.0;
    DrawSteelCode(At(xLast, ym), At(I[0].x - 5.0, ym), code);
    for (int k = 0; k < na; ++k)
        Arrow(At(xLast - k * aL, ym), 0.0, true);
    // Bottom slab: halfway between the soffit and the bar at the diaphragm
    // face, along the chord into the segment, level into the diaphragm.
    const CKmPoint3d& face = m_ptInnerBotLine[1];
    const double y0 = InnerSoffitY(face.x);
    const double m = (face.y - y0) / 2.0;
    const CKmPoint3d pm = At(face.x, y0 + m);
    DrawSteelCode(pm, At(I[0].x - 5.0, pm.y), code);
    const CKmPoint3d ps = At(xLast, InnerSoffitY(xLast) + m);
    SetCurLayer(CKdEnum::LayerDim);
    CreateEntLine(ps, pm, static_cast<CKdObjectId*>(nullptr));
    int j = 0;
    while (j < na && Greater(xLast - j * aL, face.x))
        ++j;
    const double angle = std::atan2(ps.y - pm.y, ps.x - pm.x);
    for (int k = 0; k < j; ++k)
    {
        const double x = xLast - k * aL;
        Arrow(At(x, LineY(pm, ps, x)), angle, true);
    }
    for (int k = 0; k < na - j; ++k)
        Arrow(At(xLast - (j + k) * aL, pm.y), 0.0, true);
}

GIRDERPLOT_END_NAMESPACE
