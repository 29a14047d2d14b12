// The facades of the zero-block diaphragm: A-A through the side wall's outer
// face and B-B through the manholes, with the void over the pier axis and the
// first cell beside the wall (F0 .. F16), the wall's vertical bars, the
// transverse bars end-on at the levels of E—E, the chamfer bars, the erection
// bars and the dimensions; the cut symbol of E—E. Facade drawing units.
#include "CKxDrawZeroDiaphragm1.h"

#include "KxDrawLines.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"

#include "CKxTrigidContour.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using KxDrawLines::At;
using KxDrawLines::Line;
using namespace KxZeroBlockLines;

namespace
{
// Between a row's code circle and the chamfer bars' codes.
constexpr double kCircleGap = 0.5;

// Number of end-on bars along a chamfer of length l at the spacing s.
int ChamferBars(double l, double s)
{
    const double q = l / s;
    return CKmRealOperator::RealEqual(q - std::trunc(q), 0.0, -1, -1) ? static_cast<int>(q)
                                                                      : static_cast<int>(std::trunc(q)) + 1;
}
} // namespace

int CKxDrawZeroDiaphragm1::DrawFacadeOuterFrame(const CKmPoint3d& O)
{
    SetCurLayer(CKdEnum::LayerOutline);
    CKxTrigidContour law = Rigid();
    law.InitModulus();
    const CKxLongitudinalStag& stag = law.m_LongitudinalStag;
    const double L0 = stag.m_dZeroBlockLength;
    const double L1 = stag.GetPrevCantiLength(1);
    const double x1 = law.GetCantileverSectX(1);
    const double H = law.m_BeamDepth.m_dPierHeigh;
    const double x0 = O.x - (L0 / 2.0 + L1) / 2.0;
    const double xe = x0 + L0 / 2.0 + L1;
    const double y0 = O.y;

    std::vector<CKmPoint3d> F = {At(x0, y0), At(xe, y0), At(xe, y0 - law.GetBeamDepth(x1)), At(x0 + L0 / 2.0, y0 - H),
                                 At(x0, y0 - H)};
    AddFacadeWalls(law, F);
    m_ptFacadeFrame.RemoveAll();
    for (CKmPoint3d& p : F)
        m_ptFacadeFrame.Add(p);

    Line(*this, F[0], F[1]);
    Line(*this, F[2], F[3]);
    Line(*this, F[3], F[4]);
    // Each wall a polyline of six points from F5 on.
    for (size_t first = 5; first + 6 <= F.size(); first += 6)
    {
        CKmPointArray poly;
        for (size_t i = first; i < first + 6; ++i)
            poly.Add(F[i]);
        KxDrawLines::Polyline(*this, poly);
    }

    if (HasChannels())
    {
        const double hm = m_Contour.m_GirderChannels[1].m_dHeigh;
        CKmPoint3d Pa;
        CKmPoint3d Pb;
        FacadeHoleBottom(Pa, Pb);
        Line(*this, Pa, Pb);
        Line(*this, At(Pa.x, Pa.y + hm), At(Pb.x, Pb.y + hm));
    }
    SetCurLayer(CKdEnum::LayerCenter);
    Line(*this, F[0], F[4]);
    SetCurLayer(CKdEnum::LayerDashed);
    Line(*this, F[1], F[2]);
    return 1;
}

void CKxDrawZeroDiaphragm1::AddFacadeWalls(const CKxTrigidContour& law, std::vector<CKmPoint3d>& F) const
{
    const CKxZeroBlock& z = law.m_ZeroBlock;
    const double L1 = law.m_LongitudinalStag.GetPrevCantiLength(1);
    const double x1 = law.GetCantileverSectX(1);
    const double B = z.m_dCrossBeamWidth;
    const double tt = m_Contour.m_BoxGriderSection.m_dTopThick;
    const double x0 = F[0].x;
    const double xe = F[1].x;
    const double y0 = F[0].y;

    if (!m_bSolid)
    {
        // The zero-block-side wall with the void over the pier axis.
        const double w = z.m_dSideDiaphragmWidth;
        F.resize(11);
        F[5] = At(x0, y0 - z.m_dTopThick);
        F[6] = At(x0 + B / 2.0 - z.m_adZeroTopChop[0] - w, F[5].y);
        F[7] = At(x0 + B / 2.0 - w, F[5].y - z.m_adZeroTopChop[1]);
        F[8] = At(F[7].x, F[4].y + z.m_dBotThick + z.m_adZeroBotChop[1]);
        F[9] = At(F[8].x - z.m_adZeroBotChop[0], F[4].y + z.m_dBotThick);
        F[10] = At(x0, F[9].y);
    }
    // The block-1 side's face with its chamfers (the hollow block's bottom
    // chamfer starts at the segment's end when it is as long as block 1).
    const size_t k = F.size();
    const double a1b = z.m_adOneBotChop[0];
    F.resize(k + 6);
    F[k] = At(xe, y0 - tt);
    F[k + 1] = At(x0 + B / 2.0 + z.m_adOneTopChop[0], F[k].y);
    F[k + 2] = At(x0 + B / 2.0, F[k].y - z.m_adOneTopChop[1]);
    F[k + 5] = At(xe, F[2].y + law.GetPlateThick(x1));
    F[k + 4] = OnX(F[2], F[3], x0 + B / 2.0 + a1b);
    F[k + 4].y += law.GetPlateThick(x1 + xe - F[k + 4].x);
    const CKmPoint3d& base = !m_bSolid && CKmRealOperator::RealEqual(a1b, L1, -1, -1) ? F[k + 5] : F[k + 4];
    F[k + 3] = At(base.x - a1b, base.y + z.m_adOneBotChop[1]);
}

void CKxDrawZeroDiaphragm1::FacadeHoleBottom(CKmPoint3d& a, CKmPoint3d& b) const
{
    const CKmPointArray& F = m_ptFacadeFrame;
    if (m_bSolid)
    {
        // From the wall's face to the pier axis, its bottom at F8.
        a = F[8];
        b = OnY(F[0], F[4], F[8].y);
        return;
    }
    const double z0 = CKmRealOperator::Max(F[8].y, F[14].y) + m_dManholeBottomOffset;
    a = OnY(F[7], F[8], z0);
    b = OnY(F[13], F[14], z0);
}

int CKxDrawZeroDiaphragm1::DrawOuterSectVertSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& F = m_ptFacadeFrame;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double xIn = F[7].x + c;
    const double xOut = F[13].x - c;
    const double yTop = F[0].y - bars.m_dTopDistance;
    const double yBot = F[3].y + bars.m_dBottomDistance;
    Line(*this, At(xIn, yTop), At(xIn, yBot));
    Line(*this, At(xOut, yTop), At(xOut, yBot));
    const double yl = F[0].y - 2.0 * bars.m_dTopDistance;
    DrawSteelCode(At(xOut, yl), At(F[6].x + (F[7].x - F[6].x) / 2.0, yl), Code(SlotVert));
    Arrow(At(xOut, yl), 0.0, 1);
    Arrow(At(xIn, yl), 0.0, 1);
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawOuterSectTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& F = m_ptFacadeFrame;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double xL = F[7].x + c - 0.4;
    const double xR = F[13].x - c + 0.4;
    CKmPointArray left;
    CKmPointArray right;
    for (int i = 0; i < m_ptTransBarStart.GetSize(); ++i)
    {
        const double y = FacadeY(m_ptTransBarStart[i]);
        CKmPoint3d a = At(xL, y);
        CKmPoint3d b = At(xR, y);
        DrawPointBar(a, 1.0);
        DrawPointBar(b, 1.0);
        left.Add(a);
        right.Add(b);
    }
    const KxLabelRoom chamfers = ChamferRoom();
    if (!HasChannels())
    {
        LabelRowClearOfChamfers(left, 4.0, 4.0, SlotTrans, chamfers);
        LabelRowClearOfChamfers(right, -4.0, -4.0, SlotTrans, chamfers);
        return 1;
    }
    const double hm = m_Contour.m_GirderChannels[1].m_dHeigh;
    CKmPointArray below[2];
    CKmPointArray above[2];
    CKmPointArray zone[2];
    for (int i = 0; i < left.GetSize(); ++i)
    {
        const double y = left[i].y;
        for (int side = 0; side < 2; ++side)
        {
            CKmPoint3d p = side == 0 ? left[i] : right[i];
            if (Less(y, F[8].y))
                below[side].Add(p);
            else if (Greater(y, F[8].y + hm))
                above[side].Add(p);
            else
                zone[side].Add(p);
        }
    }
    LabelRowClearOfChamfers(below[0], -4.0, 7.0, SlotTrans, chamfers);
    LabelRowClearOfChamfers(above[0], 4.0, 4.0, SlotTrans, chamfers);
    LabelRowClearOfChamfers(zone[0], 4.0, 4.0, SlotTransSide, chamfers);
    SetCurLayer(CKdEnum::LayerBundle);
    LabelRowClearOfChamfers(below[1], 4.0, -7.0, SlotTrans, chamfers);
    LabelRowClearOfChamfers(zone[1], -4.0, -4.0, SlotTransSide, chamfers);
    LabelRowClearOfChamfers(above[1], -4.0, -4.0, SlotTrans, chamfers);
    return 1;
}

void CKxDrawZeroDiaphragm1::AnalyseChopLine(CKmPointArray& pts) const
{
    pts.RemoveAll();
    const CKmPointArray& F = m_ptFacadeFrame;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double at = ChopAnchor(SlotTopChop);
    const double ab = ChopAnchor(SlotBotChop);
    // The block-1 side's wall from F[k]: its top and bottom chamfer bars.
    const int k = m_bSolid ? 5 : 11;
    CKmPoint3d top[2];
    top[0] = OnX(F[k + 2], F[k + 1], F[k + 2].x - at);
    top[0].y += c;
    top[1] = OnX(F[k + 2], F[k + 1], F[k + 1].x + at);
    top[1].y += c;
    CKmPoint3d bottom[2];
    bottom[0] = OnX(F[k + 3], F[k + 4], F[k + 3].x - ab);
    bottom[0].y -= c;
    bottom[1] = OnX(F[k + 3], F[k + 4], F[k + 4].x + ab);
    bottom[1].y -= c;
    bottom[0] = OnY(bottom[0], bottom[1], F[k + 3].y - c);
    auto add = [&pts](CKmPoint3d* bar)
    {
        pts.Add(bar[0]);
        pts.Add(bar[1]);
    };
    if (m_bSolid)
    {
        add(top);
        add(bottom);
        return;
    }
    CKmPoint3d p[4];
    p[0] = OnX(F[6], F[7], F[6].x - at);
    p[0].y += c + 0.4;
    p[1] = OnX(F[6], F[7], F[7].x + at);
    p[1].y += c + 0.4;
    p[2] = OnX(F[9], F[8], F[9].x - ab);
    p[2].y -= c + 0.4;
    p[3] = OnX(F[9], F[8], F[8].x + ab);
    p[3].y -= c + 0.4;
    p[3] = OnY(p[3], p[2], F[8].y - c);
    add(p);
    add(top);
    add(p + 2);
    add(bottom);
}

std::array<bool, 4> CKxDrawZeroDiaphragm1::ChopBarsGiven() const
{
    const CKxZeroBlock& z = Rigid().m_ZeroBlock;
    return {Given(z.m_adZeroTopChop[0], z.m_adZeroTopChop[1]), Given(z.m_adOneTopChop[0], z.m_adOneTopChop[1]),
            Given(z.m_adZeroBotChop[0], z.m_adZeroBotChop[1]), Given(z.m_adOneBotChop[0], z.m_adOneBotChop[1])};
}

int CKxDrawZeroDiaphragm1::DrawOuterSectChopLine()
{
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray P;
    AnalyseChopLine(P);
    const std::array<bool, 4> bar = ChopBarsGiven();
    for (int k = 0; k < 4; ++k)
    {
        if (bar[k])
            Line(*this, P[2 * k], P[2 * k + 1]);
    }
    const CString top = L"N" + Code(SlotTopChop);
    const CString bottom = L"N" + Code(SlotBotChop);
    const double gt = ChopAnchor(SlotTopChop) / 2.0;
    const double gb = ChopAnchor(SlotBotChop) / 2.0;
    // The zero-block side's top label below its bar, clear of the top row's code.
    if (bar[0])
        DrawAlignSteelCode(OnX(P[0], P[1], P[0].x + gt), P[1], top, 0);
    if (bar[1])
        DrawAlignSteelCode(OnX(P[2], P[3], P[3].x - gt), P[3], top, 1);
    if (bar[2])
        DrawAlignSteelCode(OnX(P[4], P[5], P[4].x + gb), P[5], bottom, 0);
    if (bar[3])
        DrawAlignSteelCode(OnX(P[6], P[7], P[7].x - gb), P[7], bottom, 0);
    return 1;
}

std::vector<CKxDrawZeroDiaphragm1::ChamferRow> CKxDrawZeroDiaphragm1::ChamferRows() const
{
    const CKmPointArray& F = m_ptFacadeFrame;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double s = m_Steel.m_DiaphragmSteel.m_dHorizVertSpace;
    const double d = (c - 0.4) * std::cos(CKmCurrency::GetLineAngle(F[6], F[7]));
    // One chamfer from a to b: bars moved d to the left (side 1) or the
    // right (-1) of the direction, labelled with (u, u).
    auto chamfer = [&](const CKmPoint3d& a, const CKmPoint3d& b, int side, double u, int slot)
    {
        const double l = CKmCurrency::GetDistance(a, b);
        const int m = ChamferBars(l, s);
        const double step = l / m;
        const double angle = CKmCurrency::GetLineAngle(a, b);
        ChamferRow row{CKmPointArray(), u, slot};
        for (int k = 0; k < m; ++k)
        {
            CKmPoint3d p = CKmCurrency::GetLinePointByDistance(a, b, (k + 0.5) * step);
            p.x -= side * d * std::sin(angle);
            p.y += side * d * std::cos(angle);
            row.bars.Add(p);
        }
        return row;
    };
    const std::array<bool, 4> given = ChopBarsGiven();
    std::vector<ChamferRow> rows;
    if (given[0])
        rows.push_back(chamfer(F[6], F[7], 1, -4.0, SlotTopChopDot));
    if (given[1])
        rows.push_back(chamfer(F[12], F[13], -1, 4.0, SlotTopChopDot));
    if (given[2])
        rows.push_back(chamfer(F[8], F[9], 1, -4.0, SlotBotChopDot));
    if (given[3])
        rows.push_back(chamfer(F[14], F[15], -1, 4.0, SlotBotChopDot));
    return rows;
}

int CKxDrawZeroDiaphragm1::DrawOuterSectChopPoint()
{
    for (const ChamferRow& row : ChamferRows())
    {
        SetCurLayer(CKdEnum::LayerBundle);
        for (int k = 0; k < row.bars.GetSize(); ++k)
            DrawPointBar(row.bars[k], 1.0);
        LabelRow(row.bars, row.offset, row.offset, row.slot);
        (row.slot == SlotTopChopDot ? m_iFacadeChopCount1 : m_iFacadeChopCount2) += row.bars.GetSize();
    }
    return 1;
}

KxLabelRoom CKxDrawZeroDiaphragm1::ChamferRoom() const
{
    KxLabelRoom room;
    if (m_bSolid)
        return room;
    CKmPointArray P;
    AnalyseChopLine(P);
    const std::array<bool, 4> bar = ChopBarsGiven();
    for (int k = 0; k < 4 && 2 * k + 1 < P.GetSize(); ++k)
        if (bar[k])
            room.AddLine(P[2 * k], P[2 * k + 1]);
    for (const ChamferRow& row : ChamferRows())
        AddRowCode(room, row.bars, row.offset, row.offset);
    return room;
}

void CKxDrawZeroDiaphragm1::AddRowCode(KxLabelRoom& room, const CKmPointArray& row, double a, double b) const
{
    if (row.GetSize() < 2 || row[0] == row[row.GetSize() - 1])
        return;
    const RowCode code = RowCodeAt(row, a, b);
    room.AddLine(code.lineStart, code.lineEnd);
    room.AddLine(code.foot, code.centre);
    room.AddCircle(KxCircle{code.centre, m_pParamDocument->m_Steel.m_dCircleSize});
    for (int k = 0; k < row.GetSize(); ++k)
        room.AddLine(row[k], code.lineStart + (row[k] - row[0]));
}

CKxDrawZeroDiaphragm1::RowCode CKxDrawZeroDiaphragm1::RowCodeAt(const CKmPointArray& row, double a, double b)
{
    // As DrawMirrorSteelCode draws it: the common line `a` to the left of
    // the row, the circle `b` beyond the line from the row's middle.
    const CKmPoint3d& p0 = row[0];
    const CKmPoint3d& pn = row[row.GetSize() - 1];
    const double len = p0.DistanceTo(pn);
    const CKmVector3d left(-(pn.y - p0.y) / len, (pn.x - p0.x) / len, 0.0);
    RowCode code;
    code.lineStart = p0 + left * a;
    code.lineEnd = pn + left * a;
    const int n = row.GetSize();
    code.foot = (n % 2 == 1 ? row[n / 2] : CKmCurrency::GetMiddlePoint(row[n / 2 - 1], row[n / 2])) + left * a;
    code.centre = code.foot + left * b;
    return code;
}

void CKxDrawZeroDiaphragm1::LabelRowClearOfChamfers(const CKmPointArray& row, double a, double b, int slot,
                                                    const KxLabelRoom& chamfers) const
{
    if (row.GetSize() < 2 || row[0] == row[row.GetSize() - 1])
        return;
    // The code's place first, then its circle further out a diameter at a
    // time, then these slid along the row a radius at a time, nearer first:
    // the first whose circle keeps off the chamfer bars and their codes and
    // whose leader keeps off their circles, else the code's place.
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double out = b < 0.0 ? -1.0 : 1.0;
    const CKmVector3d along = (row[row.GetSize() - 1] - row[0]).GetNormal();
    for (int slide = 0; slide <= 3; ++slide)
    {
        for (int side : {1, -1})
        {
            if (slide == 0 && side < 0)
                continue;
            for (int k = 0; k <= 3; ++k)
            {
                const RowCode code = RowCodeAt(row, a, b + out * k * 2.0 * r);
                const CKmPoint3d centre = code.centre + along * (side * slide * r);
                const bool leader = code.foot.DistanceTo(centre) > r;
                const KxTextRect stem = KxSegmentRect(
                    code.foot, leader ? CKmCurrency::GetLinePointByDistance(centre, code.foot, r) : code.foot);
                if (!chamfers.IsFree(KxCircle{centre, r}, kCircleGap) ||
                    (leader && !chamfers.IsClearOfCircles(stem, kCircleGap)))
                    continue;
                if (slide == 0)
                    LabelRow(row, a, b + out * k * 2.0 * r, slot);
                else
                    DrawMirrorSteelCodeAt(row, a, centre, Code(slot));
                return;
            }
        }
    }
    LabelRow(row, a, b, slot);
}

CArray<double, double> CKxDrawZeroDiaphragm1::FacadeAuxHeights(bool hole, double z0, double z1) const
{
    CArray<double, double> h;
    const CKmPointArray& F = m_ptFacadeFrame;
    const int n = m_ptTransBarStart.GetSize();
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    const double step = aux.m_iQuincunx ? 2.0 * aux.m_dVertSpace : aux.m_dVertSpace;
    if (n < 2 || F.GetSize() < (m_bSolid ? 11 : 17) || !(step > 0.0))
        return h;
    const double floor2 = m_bSolid ? F[9].y : F[15].y;
    for (double y = FacadeY(m_ptTransBarStart[n - 2]) - 0.4; Greater(y, F[9].y) && Greater(y, floor2); y -= step)
    {
        if (hole && Greater(y, z0) && Less(y, z1))
            continue;
        h.Add(y);
    }
    return h;
}

int CKxDrawZeroDiaphragm1::DrawOuterSectAuxiliary()
{
    return DrawFacadeAuxiliary(false);
}

int CKxDrawZeroDiaphragm1::DrawFacadeAuxiliary(bool hole)
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& F = m_ptFacadeFrame;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    // The hollow block's bars span its wall, the solid wall's from the pier axis.
    const double xIn = m_bSolid ? F[0].x : F[7].x + c;
    const double xOut = m_bSolid ? F[7].x - c : F[13].x - c;
    const double z0 = !hole ? 0.0 : m_bSolid ? F[8].y : CKmRealOperator::Max(F[8].y, F[14].y);
    const double z1 = hole ? z0 + m_Contour.m_GirderChannels[1].m_dHeigh : 0.0;
    CArray<double, double> h = FacadeAuxHeights(hole, z0, z1);
    for (int i = 0; i < h.GetSize(); ++i)
    {
        // Bars keep the manhole's cover.
        if (hole && std::fabs(h[i] - z0) < cm)
            h[i] -= cm;
        else if (hole && std::fabs(h[i] - z1) < cm)
            h[i] += cm;
        Line(*this, At(xIn, h[i]), At(xOut, h[i]));
    }
    if (h.GetSize() == 0)
        return 1;
    const double xm = xIn + (xOut - xIn) / 2.0;
    // The leader stops at the manhole's opening: its part over the bars
    // above it ends at the lowest of them, the code's leader starts again
    // at the highest bar under it (at the opening's edge without one).
    double start = h[0];
    if (hole && Greater(h[0], z1))
    {
        // The heights run downwards.
        int below = 0;
        while (below < h.GetSize() && !Less(h[below], z0))
            ++below;
        const double above = h[below - 1];
        start = below < h.GetSize() ? h[below] : z0;
        if (Greater(h[0], above))
        {
            SetCurLayer(CKdEnum::LayerDim);
            Line(*this, At(xm, h[0]), At(xm, above));
        }
    }
    // In B-B the lower legs' code leader runs across the wall: the circle
    // steps down its leader's line, half a radius at a time, clear of it
    // while it keeps the gap over the wall's foot, else up it while it
    // stays under the leader's start; else it stays.
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    double yc = F[4].y + (F[9].y - F[4].y) / 2.0;
    if (hole)
    {
        const double legs = LowerLegLabelY();
        bool clear = std::fabs(yc - legs) >= r + kCircleGap;
        for (double y = yc - r / 2.0; !clear && y - r - kCircleGap >= F[4].y; y -= r / 2.0)
        {
            clear = std::fabs(y - legs) >= r + kCircleGap;
            if (clear)
                yc = y;
        }
        for (double y = yc + r / 2.0; !clear && y + r + kCircleGap <= start; y += r / 2.0)
        {
            clear = std::fabs(y - legs) >= r + kCircleGap;
            if (clear)
                yc = y;
        }
    }
    DrawSteelCode(At(xm, start), At(xm, yc), Code(SlotAux));
    for (int i = 0; i < h.GetSize(); ++i)
        Arrow(At(xm, h[i]), kPi / 2.0, 0);
    return 1;
}

double CKxDrawZeroDiaphragm1::LowerLegLabelY() const
{
    return m_ptFacadeFrame[4].y + 2.5 * m_Steel.m_DiaphragmSteel.m_dBottomDistance;
}

void CKxDrawZeroDiaphragm1::DimFacadeFrame(double o)
{
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPointArray& F = m_ptFacadeFrame;
    // Across the top: the hollow wall with its covers, the solid wall over
    // its bars from the pier axis.
    std::vector<double> xs;
    if (m_bSolid)
    {
        xs.push_back(F[0].x);
        for (int i = 0; i < m_ptFacadeVertBar.GetSize(); ++i)
            xs.push_back(m_ptFacadeVertBar[i].x);
        xs.push_back(F[7].x);
    }
    else
    {
        const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
        xs = {F[7].x, F[7].x + c, F[13].x - c, F[13].x};
    }
    const double yt = F[0].y + o;
    CreateEntAlignDimension(At(xs.front(), yt), At(xs.back(), yt), CKdEnum::DimHorizontal, 0.0, 9.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
    CKmPointArray chain;
    for (double x : xs)
        chain.Add(At(x, yt));
    ChainDim(chain, CKdEnum::DimHorizontal, 0.0, 4.0);
    const double yb = F[4].y - o;
    CreateEntAlignDimension(At(F[4].x, yb), At(F[2].x, yb), CKdEnum::DimHorizontal, 0.0, -9.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
    chain.RemoveAll();
    chain.Add(At(F[4].x, yb));
    chain.Add(const_cast<CKmPoint3d&>(F[3]));
    chain.Add(const_cast<CKmPoint3d&>(F[2]));
    ChainDim(chain, CKdEnum::DimHorizontal, 0.0, -4.0);
    const double xl = F[4].x - o;
    CreateEntAlignDimension(At(xl, F[4].y), At(xl, F[0].y), CKdEnum::DimVertical, 0.0, -9.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
}

int CKxDrawZeroDiaphragm1::DimOuterSect()
{
    const double o = m_bSolid ? 5.0 : 250.0 / m_dViewScale[kSectionView];
    DimFacadeFrame(o);
    const CKmPointArray& F = m_ptFacadeFrame;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const double H = Rigid().m_BeamDepth.m_dPierHeigh;
    const double xl = F[4].x - o;
    CKmPointArray chain;
    chain.Add(At(xl, F[4].y));
    chain.Add(At(xl, F[4].y + bars.m_dBottomDistance));
    for (int i = 0; i < m_ptTransBarStart.GetSize(); ++i)
        chain.Add(At(xl, FacadeY(m_ptTransBarStart[i])));
    chain.Add(At(xl, F[4].y + H - bars.m_dTopDistance));
    chain.Add(At(xl, F[4].y + H));
    ChainDim(chain, CKdEnum::DimVertical, 0.0, -4.0);
    return 1;
}

void CKxDrawZeroDiaphragm1::DrawSymbol()
{
    const CKmPointArray& F = m_ptFacadeFrame;
    const CKmPoint3d P = At(F[4].x, F[4].y - 20.0);
    const CKmPoint3d Q = At(F[4].x, F[0].y + (m_bSolid ? 20.0 : 10.0));
    DrawSectionSymbol(P, Q, L"E", 1, Q);
}

// ---------- B-B ----------

int CKxDrawZeroDiaphragm1::DrawInnerSectVertSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& F = m_ptFacadeFrame;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double cm = m_Steel.m_SteelCross.m_Protection.m_dChannelCover;
    const double hm = m_Contour.m_GirderChannels[1].m_dHeigh;
    const double xIn = F[7].x + c;
    const double xOut = F[13].x - c;
    const double z0 = CKmRealOperator::Max(F[8].y, F[14].y);
    const double xc = F[6].x + (F[7].x - F[6].x) / 2.0;
    auto pair = [&](double yTop, double yBot, double yLabel, int slot)
    {
        SetCurLayer(CKdEnum::LayerBundle);
        Line(*this, At(xIn, yTop), At(xIn, yBot));
        Line(*this, At(xOut, yTop), At(xOut, yBot));
        DrawSteelCode(At(xOut, yLabel), At(xc, yLabel), Code(slot));
        Arrow(At(xOut, yLabel), 0.0, 1);
        Arrow(At(xIn, yLabel), 0.0, 1);
    };
    pair(F[0].y - bars.m_dTopDistance, z0 + hm + cm, F[0].y - 2.0 * bars.m_dTopDistance, SlotVertUpper);
    pair(z0 - cm, F[4].y + bars.m_dBottomDistance, LowerLegLabelY(), SlotVertLower);
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawInnerSectTransSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray& F = m_ptFacadeFrame;
    const double c = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double hm = m_Contour.m_GirderChannels[1].m_dHeigh;
    const double x1 = F[7].x + c - 0.4;
    const double x2 = F[13].x - c + 0.4;
    const double z0 = CKmRealOperator::Max(F[8].y, F[14].y);
    const double z1 = z0 + hm;
    CKmPointArray groupA[2];
    CKmPointArray groupB[2];
    for (int i = 0; i < m_ptTransBarStart.GetSize(); ++i)
    {
        const double y = FacadeY(m_ptTransBarStart[i]);
        if (Greater(y, z0) && Less(y, z1))
            continue;
        CKmPoint3d a = At(x1, y);
        CKmPoint3d b = At(x2, y);
        DrawPointBar(a, 1.0);
        DrawPointBar(b, 1.0);
        if (Less(y, F[8].y))
        {
            groupA[0].Add(a);
            groupA[1].Add(b);
        }
        else if (Less(y, z0) || Greater(y, z1))
        {
            groupB[0].Add(a);
            groupB[1].Add(b);
        }
    }
    const KxLabelRoom chamfers = ChamferRoom();
    LabelRowClearOfChamfers(groupA[0], -4.0, 7.0, SlotTrans, chamfers);
    LabelRowClearOfChamfers(groupB[0], 4.0, 4.0, SlotTrans, chamfers);
    LabelRowClearOfChamfers(groupA[1], 4.0, -7.0, SlotTrans, chamfers);
    LabelRowClearOfChamfers(groupB[1], -4.0, -4.0, SlotTrans, chamfers);
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawInnerSectAuxiliary()
{
    return DrawFacadeAuxiliary(true);
}

int CKxDrawZeroDiaphragm1::DimInnerSect()
{
    DimFacadeFrame(5.0);
    const CKmPointArray& F = m_ptFacadeFrame;
    const double bottom = m_bSolid ? F[8].y : F[14].y;
    DimLevelsAroundHole(F[4].x - 5.0, bottom, bottom + m_Contour.m_GirderChannels[1].m_dHeigh);
    return 1;
}

void CKxDrawZeroDiaphragm1::DimLevelsAroundHole(double xl, double bottom, double top)
{
    const CKmPointArray& F = m_ptFacadeFrame;
    const CKxDiaphragmSteel& bars = m_Steel.m_DiaphragmSteel;
    const double H = Rigid().m_BeamDepth.m_dPierHeigh;
    // The bar ends and levels below and above the manhole, its bottom and top.
    CArray<double, double> cand;
    cand.Add(F[4].y);
    cand.Add(F[4].y + bars.m_dBottomDistance);
    for (int i = 0; i < m_ptTransBarStart.GetSize(); ++i)
        cand.Add(FacadeY(m_ptTransBarStart[i]));
    cand.Add(F[4].y + H - bars.m_dTopDistance);
    cand.Add(F[4].y + H);
    // p1: the candidate before the first above the manhole's bottom (none
    // when the first is); p2: the first above its top.
    int p1 = cand.GetSize() - 1;
    int p2 = -1;
    for (int i = cand.GetSize() - 1; i >= 0; --i)
    {
        if (Greater(cand[i], bottom))
            p1 = i - 1;
        if (Greater(cand[i], top))
            p2 = i;
    }
    const double y2 = p2 >= 0 ? cand[p2] : F[0].y;
    CArray<double, double> ys;
    for (int i = 0; i < cand.GetSize(); ++i)
    {
        const bool below = p1 >= 0 ? Less(cand[i], cand[p1]) : false;
        if (below || Greater(cand[i], y2))
            ys.Add(cand[i]);
    }
    if (p1 >= 0)
        ys.Add(cand[p1]);
    ys.Add(y2);
    ys.Add(bottom);
    ys.Add(top);
    for (int i = 0; i < ys.GetSize(); ++i)
    {
        for (int j = 0; j + 1 < ys.GetSize() - i; ++j)
        {
            if (Greater(ys[j], ys[j + 1]))
            {
                const double t = ys[j];
                ys[j] = ys[j + 1];
                ys[j + 1] = t;
            }
        }
    }
    CKmPointArray chain;
    for (int i = 0; i < ys.GetSize(); ++i)
        chain.Add(At(xl, ys[i]));
    ChainDim(chain, CKdEnum::DimVertical, 0.0, -4.0);
}

GIRDERPLOT_END_NAMESPACE
