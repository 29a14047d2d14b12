// The solid diaphragm of zero-block type two: its marks and the facades A-A
// (through the side web) and B-B (through the manholes). The wall stands
// from the pier axis F0-F4 to its face F7-F8 at half the cross-beam width;
// its vertical bars stand side by side along the bridge, the transverse
// bars end-on beside each of them at the levels of E—E. Facade units.
#include "CKxDrawZeroDiaphragm2.h"

#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using KxDrawLines::At;
using KxDrawLines::Line;
using namespace KxZeroBlockLines;

CKxDrawZeroDiaphragm2::CKxDrawZeroDiaphragm2() : CKxDrawZeroDiaphragm1(true) {}

CKxDrawZeroDiaphragm2::~CKxDrawZeroDiaphragm2() = default;

std::unique_ptr<CKxDrawZeroDiaphragm2> CKxDrawZeroDiaphragm2::CreateObject()
{
    return std::make_unique<CKxDrawZeroDiaphragm2>();
}

// ---------- A-A ----------

std::vector<double> CKxDrawZeroDiaphragm2::FacadeColumns() const
{
    std::vector<double> xs;
    const CKmPointArray& F = m_ptFacadeFrame;
    const double sl = m_Steel.m_DiaphragmSteel.m_dVertLongSpace;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    if (!(sl > 0.0) || Greater(sl, Rigid().m_ZeroBlock.m_dCrossBeamWidth / 2.0))
        return xs;
    double x = F[0].x + sl / 2.0;
    xs.push_back(x);
    while (Less(x + sl, F[7].x - c))
    {
        x += sl;
        xs.push_back(x);
    }
    xs.push_back(F[7].x - c);
    return xs;
}

int CKxDrawZeroDiaphragm2::DrawOuterSectVertSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    m_ptFacadeVertBar.RemoveAll();
    const CKmPointArray& F = m_ptFacadeFrame;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const std::vector<double> xs = FacadeColumns();
    if (xs.empty())
        return 0;
    const double yTop = F[0].y - bars.m_dTopDistance;
    for (double x : xs)
    {
        Line(*this, At(x, yTop), At(x, F[3].y + bars.m_dBottomDistance));
        m_ptFacadeVertBar.Add(At(x, yTop));
    }
    const double yl = F[0].y - 2.0 * bars.m_dTopDistance;
    DrawSteelCode(At(xs.front(), yl), At(F[7].x + 10.0, yl), Code(SlotVert));
    for (size_t i = xs.size(); i-- > 0;)
        Arrow(At(xs[i], yl), kPi, 0);
    return 1;
}

int CKxDrawZeroDiaphragm2::DrawOuterSectTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& F = m_ptFacadeFrame;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double x0 = F[7].x - c + 0.4;
    CKmPointArray face;
    for (int i = 0; i < m_ptTransBarStart.GetSize(); ++i)
    {
        CKmPoint3d p = At(x0, FacadeY(m_ptTransBarStart[i]));
        DrawPointBar(p, 1.0);
        face.Add(p);
    }
    m_WallCodes.Clear();
    auto label = [this](const CKmPointArray& row, double a, double b, int slot)
    {
        LabelRow(row, a, b, slot);
        AddRowCode(m_WallCodes, row, a, b);
    };
    for (int k = 0; k + 1 < m_ptFacadeVertBar.GetSize(); ++k)
    {
        for (int i = 0; i < face.GetSize(); ++i)
            DrawPointBar(At(m_ptFacadeVertBar[k].x + 0.4, face[i].y), 1.0);
    }
    if (!HasChannels())
    {
        label(face, -4.0, -4.0, SlotTrans);
        return 1;
    }
    const double hm = m_Contour.m_GirderChannels[1].m_dHeigh;
    CKmPointArray below;
    CKmPointArray above;
    CKmPointArray zone;
    for (int i = 0; i < face.GetSize(); ++i)
    {
        const double y = face[i].y;
        if (Less(y, F[8].y))
            below.Add(face[i]);
        else if (Greater(y, F[8].y + hm))
            above.Add(face[i]);
        else
            zone.Add(face[i]);
    }
    label(below, 4.0, -7.0, SlotTrans);
    label(above, -4.0, -4.0, SlotTrans);
    label(zone, -4.0, -4.0, SlotTransSide);
    return 1;
}

int CKxDrawZeroDiaphragm2::DrawOuterSectChopLine()
{
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray P;
    AnalyseChopLine(P);
    const CKxZeroBlock& z = Rigid().m_ZeroBlock;
    const bool top = Given(z.m_adOneTopChop[0], z.m_adOneTopChop[1]);
    const bool bottom = Given(z.m_adOneBotChop[0], z.m_adOneBotChop[1]);
    if (top)
    {
        Line(*this, P[0], P[1]);
        // Below the bar, clear of the top row's code at the corner.
        DrawAlignSteelCode(OnX(P[0], P[1], P[1].x - ChopAnchor(SlotTopChop) / 2.0), P[1], L"N" + Code(SlotTopChop), 0);
    }
    SetCurLayer(CKdEnum::LayerBundle);
    if (bottom)
    {
        Line(*this, P[2], P[3]);
        DrawAlignSteelCode(OnX(P[2], P[3], P[3].x - ChopAnchor(SlotBotChop) / 2.0), P[3], L"N" + Code(SlotBotChop), 1);
    }
    return 1;
}

int CKxDrawZeroDiaphragm2::DrawOuterSectChopPoint()
{
    const CKmPointArray& F = m_ptFacadeFrame;
    const CKxZeroBlock& z = Rigid().m_ZeroBlock;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double s = m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
    // One offset off both chamfers, from the top one's direction.
    const double d = c * std::cos(CKmCurrency::GetLineAngle(F[7], F[6])) - 0.4;
    auto chamfer = [&](const CKmPoint3d& a, const CKmPoint3d& b, int slot)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        const CKmPointArray row = CKxDiaphragmPlan::ChamferDots(a, b, s, d, -kHalfPi);
        for (int k = 0; k < row.GetSize(); ++k)
            DrawPointBar(row[k], 1.0);
        LabelRowClearOfChamfers(row, 4.0, 4.0, slot, m_WallCodes);
        return static_cast<int>(row.GetSize());
    };
    if (Given(z.m_adOneTopChop[0], z.m_adOneTopChop[1]))
        m_iFacadeChopCount1 += chamfer(F[6], F[7], SlotTopChopDot);
    if (Given(z.m_adOneBotChop[0], z.m_adOneBotChop[1]))
        m_iFacadeChopCount2 += chamfer(F[8], F[9], SlotBotChopDot);
    m_iFacadeChopCount1 *= 2;
    m_iFacadeChopCount2 *= 2;
    return 1;
}

// ---------- B-B ----------

int CKxDrawZeroDiaphragm2::DrawInnerSectVertSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    m_ptFacadeVertBar.RemoveAll();
    const CKmPointArray& F = m_ptFacadeFrame;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double hm = m_Contour.m_GirderChannels[1].m_dHeigh;
    const std::vector<double> xs = FacadeColumns();
    if (xs.empty())
        return 0;
    const double dT = bars.m_dTopDistance;
    const double dB = bars.m_dBottomDistance;
    for (double x : xs)
    {
        Line(*this, At(x, F[0].y - dT), At(x, F[8].y + hm + cm));
        m_ptFacadeVertBar.Add(At(x, F[0].y - dT));
    }
    for (double x : xs)
        Line(*this, At(x, F[8].y - cm), At(x, F[3].y + dB));
    auto label = [&](double y, int slot)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        DrawSteelCode(At(xs.front(), y), At(F[7].x + 10.0, y), Code(slot));
        for (size_t i = xs.size(); i-- > 0;)
            Arrow(At(xs[i], y), kPi, 0);
    };
    label(F[0].y - 2.0 * dT, SlotVertUpper);
    label(LowerLegLabelY(), SlotVertLower);
    return 1;
}

int CKxDrawZeroDiaphragm2::DrawInnerSectTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& F = m_ptFacadeFrame;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double hm = m_Contour.m_GirderChannels[1].m_dHeigh;
    const double x0 = F[7].x - c + 0.4;
    const double z0 = F[8].y;
    const double z1 = z0 + hm;
    CKmPointArray face;
    for (int i = 0; i < m_ptTransBarStart.GetSize(); ++i)
    {
        const double y = FacadeY(m_ptTransBarStart[i]);
        // A level in the opening has no bar; one on its edge has.
        if (Greater(y, z0) && Less(y, z1))
            continue;
        CKmPoint3d p = At(x0, y);
        DrawPointBar(p, 1.0);
        face.Add(p);
    }
    for (int k = 0; k + 1 < m_ptFacadeVertBar.GetSize(); ++k)
    {
        for (int i = 0; i < face.GetSize(); ++i)
            DrawPointBar(At(m_ptFacadeVertBar[k].x + 0.4, face[i].y), 1.0);
    }
    CKmPointArray below;
    CKmPointArray above;
    for (int i = 0; i < face.GetSize(); ++i)
    {
        if (Less(face[i].y, z0))
            below.Add(face[i]);
        else if (Greater(face[i].y, z1))
            above.Add(face[i]);
    }
    LabelRow(below, 4.0, -7.0, SlotTrans);
    LabelRow(above, -4.0, -4.0, SlotTrans);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
