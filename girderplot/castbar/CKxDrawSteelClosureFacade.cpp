// The closure's elevations A-A (outer face of the side web) and B-B (through
// a cell) on page 2, in elevation drawing units: x along the segment, y up.
#include "CKxDrawSteelClosure.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxPlotConstants.h"
#include "SegmentBarDraw.h"
#include "SegmentBarGeometry.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CKmArrayOperator.h"
#include "CKmCurrency.h"
#include "CKmRealOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Transverse-bar dots stand this far outside the longitudinal line of their layer.
constexpr double kDotOffset = 0.4;
using Set = CKxBoxSectionMarkSet;
} // namespace

double CKxDrawSteelClosure::OuterDiam(int slot) const
{
    return m_SteelSection.m_dSteelOutDiam[Set::DiamEntry(slot)];
}

double CKxDrawSteelClosure::LayerTopTop(const CKmPointArray& p) const
{
    return p[0].y - (m_Steel.m_SteelProtection.m_dTopSlabTopCover + OuterDiam(9) + OuterDiam(0) / 2.0);
}

double CKxDrawSteelClosure::LayerTopBottom(const CKmPointArray& p) const
{
    return p[0].y - m_SectionData.dTopThick +
           (m_Steel.m_SteelProtection.m_dTopSlabBottomCover + OuterDiam(10) + OuterDiam(1) / 2.0);
}

double CKxDrawSteelClosure::LayerBottomBottom(const CKmPointArray& p) const
{
    return p[3].y + m_Steel.m_SteelProtection.m_dBotSlabBottomCover + OuterDiam(12) + OuterDiam(3) / 2.0;
}

double CKxDrawSteelClosure::LayerBottomTop(const CKmPointArray& p, double x) const
{
    const double inset = m_Steel.m_SteelProtection.m_dBotSlabTopCover + OuterDiam(11) + OuterDiam(2) / 2.0;
    const double left = p[3].y + m_SectionData.dBotThick - inset;
    const double right = p[2].y + Rigid().m_BasePlateThick.m_dMidThick - inset;
    const double span = p[2].x - p[3].x;
    if (CKmRealOperator::RealEqual(span, 0.0, -1.0, -1.0))
        return left;
    return left + (right - left) * (x - p[3].x) / span;
}

void CKxDrawSteelClosure::DrawArrow(const CKmPoint3d& pt, double rotation, int mirror) const
{
    segmentbar::Arrow(*this, pt, m_pParamDocument->m_Steel.m_dArrowSize, rotation, mirror);
}

const CKmPointArray* CKxDrawSteelClosure::FacadeOutline(const CKmPoint3d& titlePoint, bool outer)
{
    if (!outer) {
        const double drop = m_FacadeOuterOrigin.y - m_FacadeInnerOrigin.y;
        m_FacadeInnerPoints.RemoveAll();
        for (int i = 0; i < m_FacadeOuterPoints.GetSize(); ++i)
            m_FacadeInnerPoints.Add(m_FacadeOuterPoints[i] - CKmVector3d(0.0, drop, 0.0));
        return &m_FacadeInnerPoints;
    }
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    const double y0 = web.GetSize() > 0 ? web[0].y : titlePoint.y;
    const double depth = Rigid().m_BeamDepth.m_dMidHeigh;
    const double xl = titlePoint.x - m_CloseLength / 2.0;
    const double xr = xl + m_CloseLength;
    m_FacadeOuterPoints.RemoveAll();
    m_FacadeOuterPoints.Add(CKmPoint3d(xl, y0 + depth, 0.0));
    m_FacadeOuterPoints.Add(CKmPoint3d(xr, y0 + depth, 0.0));
    m_FacadeOuterPoints.Add(CKmPoint3d(xr, y0, 0.0));
    m_FacadeOuterPoints.Add(CKmPoint3d(xl, y0, 0.0));
    return &m_FacadeOuterPoints;
}

bool CKxDrawSteelClosure::DrawFacadeFrame(const CKmPointArray& p, bool outer)
{
    if (p.GetSize() < 4)
        return true;
    SetCurLayer(CKdEnum::LayerDashed);
    CreateEntLine(p[0], p[3], static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(p[1], p[2], static_cast<CKdObjectId*>(nullptr));
    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntLine(p[0], p[1], static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(p[3], p[2], static_cast<CKdObjectId*>(nullptr));
    if (!outer) {
        const CKmVector3d top(0.0, m_SectionData.dTopThick, 0.0);
        CreateEntLine(p[0] - top, p[1] - top, static_cast<CKdObjectId*>(nullptr));
        CreateEntLine(p[3] + CKmVector3d(0.0, m_SectionData.dBotThick, 0.0),
                      p[2] + CKmVector3d(0.0, Rigid().m_BasePlateThick.m_dMidThick, 0.0),
                      static_cast<CKdObjectId*>(nullptr));
    }
    return true;
}

int CKxDrawSteelClosure::DrawFacadeLongitudinal(bool outer)
{
    const CKmPointArray& p = outer ? m_FacadeOuterPoints : m_FacadeInnerPoints;
    if (p.GetSize() < 4)
        return 0;
    SetCurLayer(CKdEnum::LayerBundle);
    const double xl = p[0].x;
    const double xr = p[1].x;
    auto bar = [&](double yl, double yr) {
        CreateEntLine(CKmPoint3d(xl, yl, 0.0), CKmPoint3d(xr, yr, 0.0), static_cast<CKdObjectId*>(nullptr));
    };
    m_FacadeBarPoints3.RemoveAll();
    m_FacadeBarPoints4.RemoveAll();
    const CKmPointArray& op = m_FacadeOuterPoints;
    m_FacadeBarPoints3.Add(op[3]);
    m_FacadeBarPoints4.Add(op[2]);
    if (outer) {
        const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
        const int k1 = m_SteelSection.m_iWebFootCount;
        const int k2 = m_SteelSection.m_iLeftWebMidCount;
        for (int i = 1; i < web.GetSize(); ++i) {
            const double y = web[i].y;
            bar(y, y);
            m_FacadeBarPoints3.Add(CKmPoint3d(xl, y, 0.0));
            const bool secondRun = i >= k1 + 2 && i <= k1 + k2 + 1;
            if (!secondRun)
                m_FacadeBarPoints4.Add(CKmPoint3d(xr, y, 0.0));
        }
        if (const CKrBoxSection* s = m_SteelSection.m_pBoxSection) {
            const double y = s->ptCrown.y -
                             (m_Steel.m_SteelProtection.m_dTopSlabTopCover + OuterDiam(9) + OuterDiam(0) / 2.0);
            bar(y, y);
        }
    } else {
        bar(LayerBottomBottom(p), LayerBottomBottom(p));
        bar(LayerBottomTop(p, xl), LayerBottomTop(p, xr));
        bar(LayerTopTop(p), LayerTopTop(p));
        bar(LayerTopBottom(p), LayerTopBottom(p));
    }
    m_FacadeBarPoints3.Add(op[0]);
    m_FacadeBarPoints4.Add(op[1]);
    CKmArrayOperator::RemoveEqual(m_FacadeBarPoints3);
    CKmArrayOperator::RemoveEqual(m_FacadeBarPoints4);
    return 0;
}

std::vector<double> CKxDrawSteelClosure::TransversePositions(double xLeft) const
{
    return segmentbar::Stations(xLeft, m_CloseLength, m_Steel.m_SteelProtection.m_dNonBeamEndMainCover,
                                m_Steel.m_TransverseSteel.m_dSpace, m_dViewScale[kFacadeView]);
}

int CKxDrawSteelClosure::DrawFacadeTransverse(bool outer)
{
    const CKmPointArray& p = outer ? m_FacadeOuterPoints : m_FacadeInnerPoints;
    if (p.GetSize() < 4)
        return 0;
    SetCurLayer(CKdEnum::LayerBundle);
    const double scale = m_dViewScale[kFacadeView];
    const double ytt = LayerTopTop(p);
    const double ytb = LayerTopBottom(p);
    const double ybb = LayerBottomBottom(p);
    const std::vector<double> xs = TransversePositions(p[0].x);
    if (outer) {
        m_FacadeBarPoints1.RemoveAll();
        m_FacadeBarPoints1.Add(p[0]);
    }
    CKmPointArray top;
    CKmPointArray bottom;
    CKmPointArray topBottom;
    CKmPointArray bottomTop;
    for (double x : xs) {
        const CKmPoint3d t(x, ytt + kDotOffset, 0.0);
        const CKmPoint3d b(x, ybb - kDotOffset, 0.0);
        DrawPointBar(t, 1.0);
        DrawPointBar(b, 1.0);
        top.Add(t);
        bottom.Add(b);
        if (outer) {
            CreateEntLine(CKmPoint3d(x, ytt, 0.0), CKmPoint3d(x, ybb, 0.0), static_cast<CKdObjectId*>(nullptr));
            m_FacadeBarPoints1.Add(t);
        } else {
            const CKmPoint3d u(x, ytb - kDotOffset, 0.0);
            const CKmPoint3d v(x, LayerBottomTop(p, x) + kDotOffset, 0.0);
            DrawPointBar(u, 1.0);
            DrawPointBar(v, 1.0);
            topBottom.Add(u);
            bottomTop.Add(v);
        }
    }
    if (xs.empty())
        return 0;

    // Bottom row: one label line under the view, a leader from each dot.
    const double xl = p[0].x;
    const double yLabel = p[3].y - (200.0 / scale + kDotOffset);
    const CKmPoint3d P(xl - 5.0, yLabel, 0.0);
    const CKmPoint3d Q(bottom[bottom.GetSize() - 1].x - 100.0 / scale, yLabel, 0.0);
    DrawSteelCode(Q, P, Code(Set::SlotTransBottomBottom));
    for (int i = 0; i < bottom.GetSize(); ++i)
        CreateEntLine(bottom[i], CKmPoint3d(bottom[i].x - 100.0 / scale, yLabel, 0.0),
                      static_cast<CKdObjectId*>(nullptr));
    if (!outer) {
        DrawMirrorSteelCode(top, 4.0, 5.0, Code(Set::SlotTransTopTop));
        DrawMirrorSteelCode(topBottom, -4.0, -5.0, Code(Set::SlotTransTopBottom));
        DrawMirrorSteelCode(bottomTop, 4.0, 5.0, Code(Set::SlotTransBottomTop));
        return 0;
    }
    const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
    const double yw = web.GetSize() > 0 ? web[web.GetSize() - 1].y : ytt;
    const double ym = yw + (p[0].y - yw) / 2.0;
    DrawSteelCode(CKmPoint3d(xs.back(), ym, 0.0), CKmPoint3d(xl - 5.0, ym, 0.0), Code(Set::SlotStirrupLeft));
    for (double x : xs)
        DrawArrow(CKmPoint3d(x, ym, 0.0), 0.0);
    DrawMirrorSteelCode(top, 4.0, 5.0, Code(Set::SlotTransTopTop));
    return 0;
}

int CKxDrawSteelClosure::DrawFacadeAuxiliary(bool outer)
{
    const CKmPointArray& p = outer ? m_FacadeOuterPoints : m_FacadeInnerPoints;
    if (p.GetSize() < 4 || m_FacadeBarPoints1.GetSize() < 2)
        return 0;
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const double al = aux.m_dLongSpace;
    if (!(al > 0.0))
        return 0;
    SetCurLayer(CKdEnum::LayerBundle);
    const double xl = p[0].x;
    const double xa = m_FacadeBarPoints1[1].x + kDotOffset;
    const double xEnd = p[1].x - m_Steel.m_SteelProtection.m_dNonBeamEndMainCover;
    const CString code = Code(Set::SlotAuxiliary);
    int drawn = 0;
    if (outer) {
        const CKmPointArray& rows = m_SteelSection.m_arrAuxPoint;
        const double d = aux.m_iQuincunx ? 2.0 * al : al;
        CKmPointArray last;
        for (int i = 0; i < rows.GetSize(); ++i) {
            const double y = rows[i].y;
            for (double x = xa; x < xEnd; x += d) {
                DrawPointBar(CKmPoint3d(x, y, 0.0), 1.0);
                ++drawn;
                if (i == rows.GetSize() - 1)
                    last.Add(CKmPoint3d(x, y, 0.0));
            }
            if (i == rows.GetSize() - 1)
                continue;
            for (double x = xa + al; x < xEnd; x += 2.0 * al) {
                DrawPointBar(CKmPoint3d(x, y + aux.m_dVertSpace, 0.0), 1.0);
                ++drawn;
            }
        }
        if (last.GetSize() == 0)
            return drawn;
        const CKmPointArray& web = m_SteelSection.m_arrLeftWebOuterBar;
        double yL = web.GetSize() > 0 ? web[web.GetSize() - 1].y : last[0].y;
        for (int i = 0; i < web.GetSize(); ++i) {
            if (web[i].y >= last[0].y) {
                yL = web[i].y + 1.5 * m_Steel.m_LongitudinalSteel.m_dSideSpace;
                break;
            }
        }
        const double xk = last[last.GetSize() - 1].x;
        DrawSteelCode(CKmPoint3d(xk - 2.5, yL, 0.0), CKmPoint3d(xl - 5.0, yL, 0.0), code);
        for (int i = 0; i < last.GetSize(); ++i)
            CreateEntLine(CKmPoint3d(last[i].x - 2.5, yL, 0.0), last[i], static_cast<CKdObjectId*>(nullptr));
        return drawn;
    }

    const double ytt = LayerTopTop(p);
    const double ytb = LayerTopBottom(p);
    const double ybb = LayerBottomBottom(p);
    CKmPointArray topMid;
    CKmPointArray botMid;
    for (double x = xa; x < xEnd; x += al) {
        const CKmPoint3d a(x, ytt, 0.0);
        const CKmPoint3d b(x, ytb, 0.0);
        const CKmPoint3d c(x, LayerBottomTop(p, x), 0.0);
        const CKmPoint3d e(x, ybb, 0.0);
        CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr));
        CreateEntLine(c, e, static_cast<CKdObjectId*>(nullptr));
        topMid.Add(CKmCurrency::GetMiddlePoint(a, b));
        botMid.Add(CKmCurrency::GetMiddlePoint(c, e));
        drawn += 2;
    }
    if (topMid.GetSize() > 0) {
        const double y = topMid[0].y;
        DrawSteelCode(CKmPoint3d(topMid[topMid.GetSize() - 1].x, y, 0.0), CKmPoint3d(xl - 5.0, y, 0.0), code);
        for (int i = 0; i < topMid.GetSize(); ++i)
            DrawArrow(topMid[i], 0.0);
    }
    // The bottom label follows the line of the first two midpoints.
    if (botMid.GetSize() >= 2) {
        const CKmPoint3d centre = CKmCurrency::GetLinePointByCoordinate(botMid[0], botMid[1], xl - 5.0, 1, nullptr);
        const CKmPoint3d start =
            CKmCurrency::GetLinePointByCoordinate(botMid[0], botMid[1], botMid[botMid.GetSize() - 1].x, 1, nullptr);
        DrawSteelCode(start, centre, code);
        const double angle = CKmCurrency::GetLineAngle(botMid[0], botMid[1]);
        for (int i = 0; i < botMid.GetSize(); ++i)
            DrawArrow(botMid[i], angle);
    }
    return drawn;
}

GIRDERPLOT_END_NAMESPACE
