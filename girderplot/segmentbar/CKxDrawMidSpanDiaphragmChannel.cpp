// Manholes of the mid-span diaphragm: the half plan through them ("半D-D")
// and the manhole detail "人洞加强钢筋构造" (CKxManholeDetail) with its
// elevation and plan.
// Elevation drawing units.
#include "CKxDrawMidSpanDiaphragm.h"
#include "CKxManholeDetail.h"
#include "KxChainParts.h"
#include "KxScaleText.h"

#include "DiaphragmGeometry.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace diaphragm;

namespace
{
constexpr double kPi = 3.14159265358979323846;

int HalfCells(int n)
{
    return (n + 1) / 2;
}

} // namespace

bool CKxDrawMidSpanDiaphragm::DrawChannelPlanStirrupSteel()
{
    const int n = CellCount();
    const int N = m_SectStirrupPoints.GetSize();
    const double W = m_Contour.m_GirderChannels[2].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double k = SectionToFacade();
    const double xL = m_PlanPoints[2].x + cv - 0.4;
    const double xR = m_PlanPoints[3].x - cv + 0.4;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    // Section abscissas compared in plan units.
    auto u = [&](int i) { return m_SectStirrupPoints[i].x * k; };
    auto uc = [&](int j) { return centres[j].x * k; };
    CKmPointArray dl;
    CKmPointArray dr;
    CKmPointArray rowsL[kMaxCells + 1];
    CKmPointArray rowsR[kMaxCells + 1];
    auto dot = [&](int i, int group)
    {
        const double y = PlanY(m_SectStirrupPoints[i].x);
        CKmPoint3d l = At(xL, y);
        CKmPoint3d r = At(xR, y);
        SetCurLayer(CKdEnum::LayerBundle);
        DrawPointBar(l, 1.0);
        DrawPointBar(r, 1.0);
        dl.Add(l);
        dr.Add(r);
        rowsL[group].Add(l);
        rowsR[group].Add(r);
    };
    const int m = N / 2;
    for (int i = N - 1; i >= N - m; --i)
    {
        if (Greater(u(i), uc(n - 1) + W / 2.0 + cm))
            dot(i, 0);
    }
    if (n > 1)
    {
        for (int c = 0; c < HalfCells(n) && n - c - 2 >= 0; ++c)
        {
            for (int i = N - 1; i >= N - m; --i)
            {
                if (Greater(u(i), uc(n - c - 2) + W / 2.0 + cm) && Less(u(i), uc(n - c - 1) - W / 2.0 - cm))
                    dot(i, c + 1);
            }
        }
    }
    for (int g = 0; g <= kMaxCells; ++g)
    {
        LabelRow(rowsL[g], -4.0, 7.4, SlotLeg, true);
        LabelRow(rowsR[g], 4.0, -7.4, SlotLeg, true);
    }
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double xd = P[3].x - 250.0 / m_dViewScale[2];
    CKmPointArray chain;
    chain.Add(At(xd, P[3].y));
    for (int i = 0; i < dl.GetSize(); ++i)
        chain.Add(At(xd, dl[i].y));
    chain.Add(At(xd, P[0].y));
    KxChainDimension(*this, chain, CKdEnum::DimVertical, 0.0, -4.0, CKdContinueDimInfo(), PlanHalfWidthPrinted());
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawChannelPlanTransSteel()
{
    const int n = CellCount();
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double W = m_Contour.m_GirderChannels[2].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double eh = m_Steel.m_DiaphragmSteel.m_dWebEdgeDistance;
    const double xl = m_PlanPoints[2].x + cv;
    const double xr = m_PlanPoints[3].x - cv;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    auto Y = [&](int j) { return PlanY(centres[j].x); };
    auto bar = [&](double y1, double y2)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        Line(*this, At(xl, y1), At(xl, y2));
        Line(*this, At(xr, y1), At(xr, y2));
    };
    auto label = [&](double y, int slot)
    {
        const CKmPoint3d centre = At(P[2].x + 250.0 / m_dViewScale[2], y);
        DrawSteelCode(At(xl, y), centre, Code(slot));
        m_PlanCodes.AddCircle(KxCircle{centre, m_pParamDocument->m_Steel.m_dCircleSize});
        DrawArrow(At(xl, y), kPi, 0);
        DrawArrow(At(xr, y), kPi, 0);
    };
    bar(Y(n - 1) - W / 2.0 - cm, P[3].y + eh);
    const int N = m_SectStirrupPoints.GetSize();
    if (N > 0)
        label(P[3].y + (m_BoxSection.ptBotRight.x - m_SectStirrupPoints[N - 1].x) * SectionToFacade() / 2.0,
              SlotSideBar);
    if (n > 1)
    {
        for (int i = 0; i <= n / 2 - 2; ++i)
            bar(Y(n - i - 2) - W / 2.0 - cm, Y(n - i - 1) + W / 2.0 + cm);
        if (n % 2 == 0)
            bar(P[0].y, Y(n / 2) + W / 2.0 + cm);
        else
            bar(Y(n / 2) - W / 2.0 - cm, Y(n / 2 + 1) + W / 2.0 + cm);
        label(P[3].y + m_BoxSection.dRoomWid[0] * SectionToFacade() - m_Steel.m_AuxiliarySteel.m_dTransSpace / 4.0,
              SlotMidBar);
    }
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawChannelPlanAuxiliary()
{
    const int n = CellCount();
    const CKmPointArray& P = m_ChannelPlanPoints;
    const double W = m_Contour.m_GirderChannels[2].m_dWidth;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double t = m_Steel.m_AuxiliarySteel.m_dTransSpace;
    const double xL = m_PlanPoints[2].x + cv - 0.4;
    const double xR = m_PlanPoints[3].x - cv + 0.4;
    const double xm = (m_PlanPoints[2].x + m_PlanPoints[3].x) / 2.0;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    auto Y = [&](int j) { return PlanY(centres[j].x); };
    std::vector<double> candidates;
    for (double y = P[0].y - t; Greater(y, m_PlanPoints[1].y); y -= 2.0 * t)
        candidates.push_back(y);
    std::vector<double> kept;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
    {
        if (Less(*it, Y(n - 1) - W / 2.0))
            kept.push_back(*it);
    }
    if (n > 1)
    {
        for (int k = 0; k < HalfCells(n) && n - k - 2 >= 0; ++k)
        {
            for (double y : candidates)
            {
                if (Greater(y, Y(n - k - 1) + W / 2.0) && Less(y, Y(n - k - 2) - W / 2.0))
                    kept.push_back(y);
            }
        }
    }
    for (double& y : kept)
    {
        for (int k = 0; k < HalfCells(n); ++k)
        {
            const double yc = Y(n - 1 - k);
            if (std::fabs(y - (yc - W / 2.0)) < cm)
                y -= cm;
            else if (std::fabs(y - (yc + W / 2.0)) < cm)
                y += cm;
        }
        SetCurLayer(CKdEnum::LayerBundle);
        Line(*this, At(xL, y), At(xR, y));
    }
    if (kept.empty())
        return true;
    DrawSteelCode(At(xm, kept.front()), At(xm, P[0].y + 300.0 / m_dViewScale[1]), Code(SlotAux));
    for (double y : kept)
        DrawArrow(At(xm, y), -kPi / 2.0, 0);
    return true;
}

bool CKxDrawMidSpanDiaphragm::DimChannelPlan()
{
    const CKmPointArray& P = m_ChannelPlanPoints;
    SetCurLayer(CKdEnum::LayerDim);
    const double e = 500.0 / m_dViewScale[2];
    const double cv = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double xL = m_PlanPoints[2].x;
    const double xR = m_PlanPoints[3].x;
    const double y1 = P[2].y - e / 2.0;
    CreateEntAlignDimension(At(xL, y1), At(xR, y1), CKdEnum::DimHorizontal, 0.0, -9.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
    CKmPointArray chain;
    for (double x : {xL, xL + cv, xR - cv, xR})
    {
        CKmPoint3d p = At(x, y1);
        chain.Add(p);
    }
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0);
    CString text;
    text.Format(L"%s/2", CKmStringOperator::GetRealString(2.0 * (P[0].y - P[3].y) * m_dViewScale[0] / 10.0, 1));
    CreateEntAlignDimension(At(P[3].x - e / 2.0, P[3].y), At(P[3].x - e / 2.0, P[0].y), CKdEnum::DimVertical, 0.0, -9.0,
                            text, static_cast<CKdObjectId*>(nullptr));
    return true;
}

bool CKxDrawMidSpanDiaphragm::DrawGirderChannels(const CKmPoint3d& pt)
{
    const double wf = m_dFrameWidth;
    DrawTitle(pt, L"人洞加强钢筋构造", KxScaleText(m_dViewScale[0]));
    CKxManholeDetail detail(*this, ManholeRecord(), m_SteelMark);
    CKmPoint3d below;
    const bool facade = detail.DrawFacade(At(pt.x - wf / 9.0, pt.y - 12.0), below) == 1;
    const bool section = detail.DrawSection(At(pt.x + wf / 9.0, pt.y - 12.0)) == 1;
    return facade && section;
}

CKxManholeDetail::Record CKxDrawMidSpanDiaphragm::ManholeRecord() const
{
    return CKxManholeDetail::MidSpanRecord(m_Contour, m_Steel, m_dViewScale[0], m_dViewScale[1]);
}

GIRDERPLOT_END_NAMESPACE
