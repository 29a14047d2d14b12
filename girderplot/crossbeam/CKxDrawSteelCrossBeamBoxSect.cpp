// Section II-II of the end cross beam through the first manhole's centre:
// section I-I moved right, its depth that of the girder at the cut, the
// manhole through the beam, the stirrups cut into upper and lower pieces,
// the side bars and ties outside the manhole band.
#include "CKxDrawSteelCrossBeam.h"

#include "CrossBeamGeometry.h"
#include "KxChainParts.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxRefusal.h"
#include "KxScaleText.h"

#include "CKxTrigidContour.h"

#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace crossbeam;

namespace
{
const double kTan30 = std::tan(KxPlot::kPi / 6.0);
} // namespace

bool CKxDrawSteelCrossBeam::DrawBoxCenterSect(const CKmPoint3d& origin)
{
    if (!DrawOuterFrameBoxSect(origin))
        return false;
    DrawSkeletonBoxSect();
    DrawStirrupBoxSect();
    DrawSideBoxSect();
    DrawTensionBoxSect();
    DrawAuxiliaryBoxSect();
    DimBoxSect();
    SeatSectRows(m_arrBoxSectOutline, m_dBoxSectShift, m_idsSectOver);
    DrawSkeletonStrips(m_dBoxSectShift, m_arrBoxSectOutline[0].y, m_arrBoxSectOutline[11].y);
    return true;
}

bool CKxDrawSteelCrossBeam::DrawOuterFrameBoxSect(const CKmPoint3d& O)
{
    m_arrBoxSectOutline.RemoveAll();
    SetCurLayer(CKdEnum::LayerOutline);
    DrawTitle(O, L"Ⅱ—Ⅱ", CString(L"（") + KxScaleText(Scale()) + L"）");
    CreateDimstyleByScale(Scale(), 1, CKdEnum::UnitCM);
    SetCurDimstyle(Scale());
    const CKrBoxSection& s = m_boxSection;
    const CKmPointArray& w = m_arrWebSectOutline;
    if (m_arrChannelPoint.GetSize() == 0 || w.GetSize() != 13)
        return false;
    const double xc = m_arrChannelPoint[0].x;
    // The deck top line at the cut: left of the crown on TL-crown, right of
    // it on crown-TR, nothing beyond the deck's corners.
    if (Less(xc, s.ptTopLeft.x) || Greater(xc, s.ptTopRight.x)) {
        KxRefusal::Refuse(L"端横梁钢筋：Ⅱ—Ⅱ剖切处无桥面点，未绘制该剖面！\n");
        return false;
    }
    const double deck = (xc <= s.ptCrown.x ? AtX(s.ptTopLeft, s.ptCrown, xc) : AtX(s.ptCrown, s.ptTopRight, xc)).y;
    // The depth at the cut to whole millimetres, so that its chain adds up.
    const double H2 = std::round((deck - AtX(s.ptBotLeft, s.ptBotRight, xc).y) * Scale()) / Scale();
    m_dBoxSectHeight = H2;
    m_dBoxSectShift = O.x - m_ptWebSect.x;
    const double D = m_dBoxSectShift;
    const CKxSideSpanCast& cast = m_projContour.m_SideSpanCast;
    const double h1 = cast.m_dBotThick;
    const double b = m_projContour.m_TrigidContour[m_iContourIndex].m_BasePlateThick.m_dMidThick;
    const double T = w[3].y;
    CKmPointArray& B = m_arrBoxSectOutline;
    for (int i = 0; i < 13; ++i)
        B.Add(At(w[i].x + D, w[i].y));
    B[7] = At(B[6].x, T - H2 + h1);
    B[8] = At(B[5].x, T - H2 + b);
    B[9] = At(B[3].x, T - H2 + b);
    B[10] = At(B[3].x, T - H2);
    B[11] = At(B[0].x, T - H2);
    CreateEntPolyline(B, nullptr, true, static_cast<CKdObjectId*>(nullptr));
    const double Mh = m_projContour.m_GirderChannels[0].m_dHeigh;
    Line(*this, At(B[0].x, B[7].y), At(B[7].x, B[7].y));
    Line(*this, At(B[0].x, B[7].y + Mh), At(B[7].x, B[7].y + Mh));
    CKmPoint3d p1 = At(B[3].x, B[3].y + 2.5);
    CKmPoint3d p2 = At(B[3].x, B[10].y - 2.5);
    DrawBreakLine(p1, p2, 1, static_cast<CKdObjectId*>(nullptr));
    return true;
}

double CKxDrawSteelCrossBeam::ManholeBandLow() const
{
    return m_arrBoxSectOutline[7].y - m_projSteel.m_SteelCross.m_Protection.m_dChannelCover;
}

double CKxDrawSteelCrossBeam::ManholeBandHigh() const
{
    return m_arrBoxSectOutline[7].y + m_projContour.m_GirderChannels[0].m_dHeigh +
           m_projSteel.m_SteelCross.m_Protection.m_dChannelCover;
}

bool CKxDrawSteelCrossBeam::BoxSectHasUpper(double rise) const
{
    return m_arrSkeletonPoint.GetSize() > 0 &&
           Greater(RabbetTopRow() + rise - ManholeBandHigh(), 0.0);
}

bool CKxDrawSteelCrossBeam::BoxSectHasLower() const
{
    const double bottom = m_arrBoxSectOutline[11].y + m_projSteel.m_SteelCross.m_Protection.m_dBottomCover;
    return Greater(ManholeBandLow() - bottom, 0.0);
}

void CKxDrawSteelCrossBeam::DrawSkeletonBoxSect()
{
    const CKmPointArray& B = m_arrBoxSectOutline;
    const CKxCrossProtection& cover = m_projSteel.m_SteelCross.m_Protection;
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    const double top = RabbetTopRow();
    DrawSkeletonRows(B[0].x, B[6].x, top, B[10].y + cover.m_dBottomCover, 0.0);
    SetCurLayer(CKdEnum::LayerBundle);
    for (const CKmPoint3d& p : BandDots())
        DrawPointBar(p, 1.0);
}

std::vector<CKmPoint3d> CKxDrawSteelCrossBeam::BandDots() const
{
    // Two rows above and two below the manhole, one bar under each skeleton.
    const double r = DotRadius();
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const int nR = std::max(0, sk.m_iRabbetPieceCount);
    std::vector<CKmPoint3d> dots;
    for (int i = 0; i < m_arrSkeletonPoint.GetSize(); ++i) {
        if (nR > 0 && i == nR)
            continue;
        const double x = m_arrSkeletonPoint[i].x + m_dBoxSectShift;
        if (BoxSectHasUpper(m_arrSkeletonPoint[i].y - RabbetTopRow()))
            for (double y : {ManholeBandHigh(), ManholeBandHigh() + 2.0 * r})
                dots.push_back(At(x, y));
        if (BoxSectHasLower())
            for (double y : {ManholeBandLow(), ManholeBandLow() - 2.0 * r})
                dots.push_back(At(x, y));
    }
    return dots;
}

void CKxDrawSteelCrossBeam::DrawStirrupBoxSect()
{
    const CKmPointArray& B = m_arrBoxSectOutline;
    const CKxCrossProtection& cover = m_projSteel.m_SteelCross.m_Protection;
    const double r = DotRadius();
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    const double D = m_dBoxSectShift;
    const double yRabbetTop = RabbetTopRow() + r;
    const double yUpBot = ManholeBandHigh() - r;
    const double yLowTop = ManholeBandLow() + r;
    const double yBot = B[11].y + cover.m_dBottomCover - r;
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    WebStirrups(left, right, slots);
    // The labels keep clear of the section's bars, drawn before or after them.
    m_SectRoom.Clear();
    m_SectLabels.Clear();
    const CKmPointArray skeleton =
        SkeletonRowDots(B[0].x, B[6].x, RabbetTopRow(), B[10].y + cover.m_dBottomCover, 0.0);
    CKmPointArray dots;
    for (const CKmPoint3d& p : BandDots())
        dots.Add(p);
    dots.Append(skeleton);
    CKmPointArray side;
    AnalyzeSideBoxSect(side);
    CKmPointArray ties;
    CKmPointArray tieEnds;
    GetTensionArrayBoxSect(ties, tieEnds);
    AddSectionBars(dots, side, B[7].y, B[6].y, ties,
                   m_arrSkeletonPoint[m_arrSkeletonPoint.GetSize() - 1].x + r + D, D);
    // A group's piece is drawn where the cut leaves it a height.
    const auto upper = [&](int i) {
        return BoxSectHasUpper(StirrupRise(slots[i])) && m_SteelMark.Exists(slots[i] + 1);
    };
    const auto lower = [&](int i) { return BoxSectHasLower() && m_SteelMark.Exists(slots[i] + 2); };
    m_SectLegs.clear();
    m_SectSpans.clear();
    KeepLeadersOffTopLayers(D);
    m_SectRowLabels.clear();
    for (int i = 0; i < left.GetSize(); ++i) {
        const double yTop = yRabbetTop + StirrupRise(slots[i]);
        for (double x : {left[i] + D, right[i] + D}) {
            if (upper(i))
                m_SectRoom.AddLine(At(x, yTop), At(x, yUpBot));
            if (lower(i))
                m_SectRoom.AddLine(At(x, yLowTop), At(x, yBot));
            m_SectLegs.push_back(x);
        }
        m_SectSpans.emplace_back(left[i] + D, right[i] + D);
    }
    std::sort(m_SectLegs.begin(), m_SectLegs.end());
    // A piece's label beside its left leg at `at` of the piece (lo..hi);
    // with no room there, the upper pieces' above the section, the lower
    // ones' in the manhole.
    const auto label = [&](double l, double rr, double lo, double hi, double at, int slot, LabelRow row) {
        LabelLeg(L"N" + Code(slot), At(l, lo + at * (hi - lo)), l, rr, lo, hi, row);
    };
    for (int i = 0; i < left.GetSize(); ++i) {
        const double l = left[i] + D;
        const double rr = right[i] + D;
        const double yTop = yRabbetTop + StirrupRise(slots[i]);
        SetCurLayer(CKdEnum::LayerBundle);
        if (upper(i))
            Rect(l, yTop, rr, yUpBot);
        if (lower(i))
            Rect(l, yLowTop, rr, yBot);
    }
    // The group's upper and lower pieces.
    for (int i = 0; i < left.GetSize(); ++i) {
        if (upper(i))
            label(left[i] + D, right[i] + D, yUpBot, yRabbetTop + StirrupRise(slots[i]), 0.7, slots[i] + 1,
                  LabelRow::Top);
        if (lower(i))
            label(left[i] + D, right[i] + D, yBot, yLowTop, 0.7, slots[i] + 2, LabelRow::Manhole);
    }
    SetCurLayer(CKdEnum::LayerOutline);
    for (int i = 0; i < left.GetSize(); ++i) {
        const double y = B[11].y - (i % 2 == 0 ? 4.0 : 2.0);
        Line(*this, At(left[i] + D, y), At(right[i] + D, y));
        Line(*this, At(left[i] + D, y), At(left[i] + D, y + 1.0));
        Line(*this, At(right[i] + D, y), At(right[i] + D, y + 1.0));
    }
}

void CKxDrawSteelCrossBeam::AnalyzeSideBoxSect(CKmPointArray& points)
{
    points.RemoveAll();
    CKmPointArray rows;
    AnalyzeSideWeb(rows);
    const CKmPointArray& w = m_arrWebSectOutline;
    const CKmPointArray& B = m_arrBoxSectOutline;
    // The facade's rows above the bottom of the cut, outside the manhole
    // band, under the top slab's cover.
    const double top = B[0].y - m_projSteel.m_SteelCross.m_Protection.m_dTopCover;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const double y = B[11].y + (rows[i].y - w[11].y);
        if (!Less(y, ManholeBandLow()) && !Greater(y, ManholeBandHigh()))
            continue;
        if (!Less(y, top))
            continue;
        points.Add(At(rows[i].x + m_dBoxSectShift, y));
    }
}

void CKxDrawSteelCrossBeam::DrawSideBoxSect()
{
    CKmPointArray rows;
    AnalyzeSideBoxSect(rows);
    const CKmPointArray& B = m_arrBoxSectOutline;
    const double r = DotRadius();
    SetCurLayer(CKdEnum::LayerBundle);
    for (int i = 0; i < rows.GetSize(); ++i) {
        DrawPointBar(rows[i], 3.0 * r);
        if (Greater(rows[i].y, B[7].y) && Less(rows[i].y, B[6].y))
            DrawPointBar(At(m_arrSkeletonPoint[m_arrSkeletonPoint.GetSize() - 1].x + 2.0 * r + m_dBoxSectShift,
                            rows[i].y),
                         3.0 * r);
    }
}

void CKxDrawSteelCrossBeam::GetTensionArrayBoxSect(CKmPointArray& left, CKmPointArray& right)
{
    left.RemoveAll();
    right.RemoveAll();
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    const CKmPointArray& B = m_arrBoxSectOutline;
    const double r = DotRadius();
    const double x2 = m_arrSkeletonPoint[m_arrSkeletonPoint.GetSize() - 1].x + r + m_dBoxSectShift;
    for (int i = 0; i < m_arrTensionPoint.GetSize(); ++i) {
        const CKmPoint3d p = At(m_arrTensionPoint[i].x + m_dBoxSectShift, m_arrTensionPoint[i].y);
        if (Greater(p.y, ManholeBandLow()) && Less(p.y, ManholeBandHigh()))
            continue;
        if (!Greater(p.y, B[11].y))
            continue;
        left.Add(p);
        right.Add(At(x2, p.y));
    }
}

void CKxDrawSteelCrossBeam::DrawTensionBoxSect()
{
    CKmPointArray left;
    CKmPointArray right;
    GetTensionArrayBoxSect(left, right);
    SetCurLayer(CKdEnum::LayerBundle);
    for (int i = 0; i < left.GetSize(); ++i)
        Line(*this, left[i], right[i]);
}

void CKxDrawSteelCrossBeam::DrawAuxiliaryBoxSect()
{
    CKmPointArray left;
    CKmPointArray right;
    GetTensionArrayBoxSect(left, right);
    if (left.GetSize() == 0)
        return;
    const CKmPointArray& B = m_arrBoxSectOutline;
    const double R = m_pParamDocument->m_Steel.m_dCircleSize;
    double xs[3];
    ErectionXs(m_dBoxSectShift, xs);
    for (int i = 0; i < left.GetSize(); ++i) {
        const double ty = left[i].y;
        const bool beside = !Less(ty, B[7].y) && !Greater(ty, B[6].y);
        ErectionRow(xs, ty, B[6].x + 5.0 + R, beside ? SlotErectionCut : SlotErection);
    }
}

void CKxDrawSteelCrossBeam::DimBoxSect()
{
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    const CKmPointArray& B = m_arrBoxSectOutline;
    const CKmPointArray& top = m_arrSkeletonPoint;
    const CKxCrossProtection& cover = m_projSteel.m_SteelCross.m_Protection;
    const double D = m_dBoxSectShift;
    const int N = top.GetSize();
    const int nR = std::clamp(m_projSteel.m_SteelCross.m_Skeleton.m_iRabbetPieceCount, 0, N - 1);
    const double r = DotRadius();
    SetCurLayer(CKdEnum::LayerDim);
    const double yd = B[0].y + 8.0;
    CKdObjectId overall;
    CreateEntAlignDimension(At(B[0].x, yd), At(B[6].x, yd), CKdEnum::DimHorizontal, 0.0, 9.0,
                            Centimetres(B[6].x - B[0].x), &overall);
    m_idsSectOver.RemoveAll();
    m_idsSectOver.Add(overall);
    // The bars' chain is I-I's, not repeated here.
    CKmPointArray rows;
    AnalyzeSideBoxSect(rows);
    const double xv = B[11].x - 8.0;
    const double Mh = m_projContour.m_GirderChannels[0].m_dHeigh;
    CKmPointArray vchain;
    vchain.Add(At(xv, B[11].y));
    vchain.Add(At(xv, B[11].y + cover.m_dBottomCover));
    for (int i = 0; i < rows.GetSize(); ++i) {
        if (Less(rows[i].y, B[7].y) && Greater(rows[i].y, B[11].y + cover.m_dBottomCover))
            vchain.Add(At(xv, rows[i].y));
    }
    vchain.Add(At(xv, B[7].y));
    vchain.Add(At(xv, B[7].y + Mh));
    for (int i = 0; i < rows.GetSize(); ++i) {
        if (Greater(rows[i].y, B[7].y + Mh))
            vchain.Add(At(xv, rows[i].y));
    }
    vchain.Add(At(xv, B[0].y));
    vchain.Add(At(xv, B[2].y));
    // Its parts print what they measure, the overall what they add up to.
    const CKmPointArray thin = ThinChain(vchain, false);
    CreateEntAlignDimension(At(B[11].x - 8.0, B[11].y), At(B[2].x - 8.0, B[2].y), CKdEnum::DimVertical, -2.0, -9.0,
                            KxChainWholeText(*this, thin, CKdEnum::DimVertical), static_cast<CKdObjectId*>(nullptr));
    KxChainDimension(*this, thin, CKdEnum::DimVertical, -2.0, -4.0);

    // Labels: outer top layers, side bars on both faces, ties, manhole rows.
    LabelTopLayers(B, D);
    if (rows.GetSize() > 0) {
        const double sx = rows[0].x;
        const double lean = 4.0 * kTan30;
        const double yCircle = B[11].y - 16.0;
        DrawSteelCode(At(sx - 4.0, rows[rows.GetSize() - 1].y - lean), At(sx - 4.0, yCircle), Code(SlotSide));
        SetCurLayer(CKdEnum::LayerDim);
        for (int i = 0; i < rows.GetSize(); ++i)
            Line(*this, At(sx - 4.0, rows[i].y - lean), rows[i]);
        const double farX = top[N - 1].x + 2.0 * r + D;
        CKmPoint3d start = At(sx - 4.0, yCircle);
        bool mirrored = false;
        for (int i = 0; i < rows.GetSize(); ++i) {
            if (Greater(rows[i].y, B[7].y) && Less(rows[i].y, B[6].y)) {
                start = At(farX + 4.0, rows[i].y - lean);
                Line(*this, At(farX, rows[i].y), start);
                mirrored = true;
            }
        }
        if (mirrored)
            DrawSteelCode(start, At(start.x, yCircle), Code(SlotSide));
    }
    CKmPointArray left;
    CKmPointArray right;
    GetTensionArrayBoxSect(left, right);
    if (left.GetSize() > 0) {
        // Along the top tie as in I-I, else along the first tie downwards
        // where it keeps clear of the stirrups' labels.
        const int n = left.GetSize();
        const CKmPoint3d t = left[n - 1];
        const CKmPoint3d a = At(t.x + 0.75 * (B[6].x - t.x), t.y);
        CKdObjectId id;
        DrawAlignSteelCode(a, At(B[6].x, t.y), L"N" + Code(SlotTension), 1, &id);
        SeatTieLabel(id, L"N" + Code(SlotTension), left, B[6].x, 0.75,
                     Greater(t.y, ManholeBandHigh()) ? LabelRow::Top : LabelRow::Manhole);
    }
    CKmPointArray above;
    CKmPointArray below;
    for (int i = 0; i < N; ++i) {
        if (nR > 0 && i == nR)
            continue;
        if (BoxSectHasUpper(m_arrSkeletonPoint[i].y - RabbetTopRow()))
            above.Add(At(top[i].x + D, ManholeBandHigh()));
        below.Add(At(top[i].x + D, ManholeBandLow()));
    }
    if (below.GetSize() >= 2) {
        // Each row's code in the band, its common line 4 off the row and its
        // circle 4 further; where the band is too low for the two circles
        // apart, the lower row's circle stands beside the section instead.
        // A row the section does not hold (the band reaching over the deck)
        // has no code.
        const double R = m_pParamDocument->m_Steel.m_dCircleSize;
        if (above.GetSize() >= 2)
            DrawMirrorSteelCode(above, -4.0, -4.0, Code(SlotChannelWidth));
        if (BoxSectHasLower() && ManholeBandHigh() - ManholeBandLow() - 16.0 >= 2.0 * R + 1.0) {
            DrawMirrorSteelCode(below, 4.0, 4.0, Code(SlotChannelWidth));
        } else if (BoxSectHasLower()) {
            const double angle = kPi / 3.0;
            const double lastFoot = below[below.GetSize() - 1].x + 4.0 / std::tan(angle);
            DrawParallelSteelCode(below, 4.0, angle, B[6].x + 5.0 - lastFoot, Code(SlotChannelWidth));
        }
    }
}

GIRDERPLOT_END_NAMESPACE
