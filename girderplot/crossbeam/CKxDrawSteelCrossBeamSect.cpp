// Section I-I of the end cross beam along the bridge beside the web: the
// rabbet, the beam and the slabs broken off behind it, the skeleton bars
// end-on, the stirrups with their width groups, side, tie and erection bars,
// dimensions, labels and the skeleton-piece strips.
#include "CKxDrawSteelCrossBeam.h"

#include "CrossBeamGeometry.h"
#include "KxChainParts.h"
#include "KxDimRows.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxScaleText.h"

#include "CKrStirrupDispose.h"
#include "CKxTrigidContour.h"

#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace crossbeam;

namespace
{
const double kTan30 = std::tan(KxPlot::kPi / 6.0);
const double kTan35 = std::tan(35.0 * KxPlot::kPi / 180.0);
// Heights of the stirrup labels over the stirrup, in turn.
const double kLabelHeights[4] = {0.5, 0.25, 0.75, 0.375};
// A label's clearance from the bars and labels around it, and the step of
// its places along a bar.
const double kLabelGap = 0.02;
// Labels keep this much more from each other, to read apart.
const double kLabelsApart = 0.4;
const double kLabelStep = 0.05;
// Over any section's top: how far up a leader from a tie to a row is looked along.
const double kLeaderReach = 1000.0;
// The skeleton strip's foot over a section's top.
const double kStripFoot = 22.5;
} // namespace

CString CKxDrawSteelCrossBeam::Centimetres(double length) const
{
    // As the chains print their spans: the decimals that show the value
    // exactly, up to three, else whole centimetres.
    const double cm = length * Scale() / 10.0;
    for (int k = 0; k <= 3; ++k) {
        const double f = std::pow(10.0, k);
        if (std::fabs(std::round(cm * f) - cm * f) < 1e-6)
            return CKmStringOperator::GetRealString(cm, k);
    }
    return CKmStringOperator::GetRealString(cm, 0);
}

double CKxDrawSteelCrossBeam::DotRadius() const
{
    return m_pParamDocument->m_Rebar.m_dDotSize;
}

void CKxDrawSteelCrossBeam::Rect(double x1, double y1, double x2, double y2) const
{
    Line(*this, At(x1, y1), At(x2, y1));
    Line(*this, At(x2, y1), At(x2, y2));
    Line(*this, At(x2, y2), At(x1, y2));
    Line(*this, At(x1, y2), At(x1, y1));
}

void CKxDrawSteelCrossBeam::StirrupSpans(int legs, int bars, int offset, CArray<int, int>& from,
                                         CArray<int, int>& to) const
{
    int f[CKrStirrupDispose::MAX_STIRRUP_NUM] = {};
    int t[CKrStirrupDispose::MAX_STIRRUP_NUM] = {};
    const int n = std::clamp(legs, 0, static_cast<int>(CKrStirrupDispose::MAX_STIRRUP_NUM));
    CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(n, bars, f, t);
    from.RemoveAll();
    to.RemoveAll();
    for (int i = 0; i < n; ++i) {
        from.Add(f[i] + offset);
        to.Add(t[i] + offset);
    }
}

bool CKxDrawSteelCrossBeam::DrawWebSect(const CKmPoint3d& origin)
{
    DrawOuterFrameWebSect(origin);
    DrawSkeletonWebSect();
    DrawStirrupWeb();
    DrawSideWeb();
    DrawTensionWeb();
    DrawAuxiliaryWeb();
    DimWeb();
    SeatSectRows(m_arrWebSectOutline, 0.0, m_idsSectOver);
    DrawSkeletonDimWebSect();
    return true;
}

bool CKxDrawSteelCrossBeam::DrawOuterFrameWebSect(const CKmPoint3d& O)
{
    const CKxSideSpanCast& cast = m_projContour.m_SideSpanCast;
    const double W0 = cast.m_dCrossBeamWidth;
    const double h0 = cast.m_dTopThick;
    const double h1 = cast.m_dBotThick;
    const double W1 = cast.m_dTopTransLength;
    const double Rw = m_projContour.m_ExpaJointRabet.m_dStartWidth;
    const double Rd = m_projContour.m_ExpaJointRabet.m_dStartDepth;
    const double t = m_projContour.m_BoxGriderSection.m_dTopThick;
    const double b = m_projContour.m_TrigidContour[m_iContourIndex].m_BasePlateThick.m_dMidThick;
    SetCurLayer(CKdEnum::LayerOutline);
    DrawTitle(O, L"Ⅰ—Ⅰ", CString(L"（") + KxScaleText(Scale()) + L"）");
    CreateDimstyleByScale(Scale(), 1, CKdEnum::UnitCM);
    SetCurDimstyle(Scale());
    const CKrBoxSection& s = m_boxSection;
    const double T = O.y - 35.0;
    const double H = AtX(s.ptTopLeft, s.ptCrown, s.ptBotLeft.x).y - s.ptBotLeft.y;
    m_dWebSectHeight = H;
    CKmPointArray& w = m_arrWebSectOutline;
    w.RemoveAll();
    const double x0 = O.x - 0.75 * W0;
    const double x3 = O.x + 0.25 * W0 + W1 + 5.0;
    const double x6 = O.x + 0.25 * W0;
    for (CKmPoint3d p : {At(x0, T - Rd), At(x0 + Rw, T - Rd), At(x0 + Rw, T), At(x3, T), At(x3, T - t),
                         At(x3 - 5.0, T - t), At(x6, T - h0), At(x6, T - H + h1), At(x6 + W1, T - H + h1),
                         At(x6 + W1, T - H + b), At(x3, T - H + b), At(x3, T - H), At(x0, T - H)})
        w.Add(p);
    CreateEntPolyline(w, nullptr, true, static_cast<CKdObjectId*>(nullptr));
    CKmPoint3d p1 = At(x3, w[3].y + 2.5);
    CKmPoint3d p2 = At(x3, w[10].y - 2.5);
    DrawBreakLine(p1, p2, 1, static_cast<CKdObjectId*>(nullptr));
    return true;
}

void CKxDrawSteelCrossBeam::SkeletonXs(double left, double right, CArray<double, double>& xs) const
{
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const double cE = m_projSteel.m_SteelCross.m_Protection.m_dBeamEndCover;
    const double Rw = m_projContour.m_ExpaJointRabet.m_dStartWidth;
    const int nR = std::max(0, sk.m_iRabbetPieceCount);
    const int nN = std::max(0, sk.m_iOtherPieceCount);
    xs.RemoveAll();
    const double x0 = left + cE;
    double last = x0;
    if (nR > 0) {
        const double s1 = PrintedSpacing((Rw + 2.0 * cE) / nR);
        for (int i = 0; i < nR; ++i)
            xs.Add(x0 + i * s1);
        last = xs[nR - 1];
    }
    // The outer group starts again at the last rabbet bar.
    const double end = right - cE;
    if (nN == 0) {
        xs.Add(last);
        return;
    }
    // On the printed spacing, the last space taking what is left.
    const double s2 = PrintedSpacing((end - last) / nN);
    for (int i = 0; i <= nN; ++i)
        xs.Add(i == nN ? end : last + i * s2);
}

void CKxDrawSteelCrossBeam::DrawSkeletonWebSect()
{
    const CKxCrossProtection& cover = m_projSteel.m_SteelCross.m_Protection;
    const CKmPointArray& w = m_arrWebSectOutline;
    DrawSkeletonRows(w[0].x, w[6].x, w[0].y - cover.m_dTopCover, w[12].y + cover.m_dBottomCover, 0.0);
    m_arrSkeletonPoint.RemoveAll();
    CArray<double, double> xs;
    SkeletonXs(w[0].x, w[6].x, xs);
    for (int i = 0; i < xs.GetSize(); ++i)
        m_arrSkeletonPoint.Add(At(xs[i], w[0].y - cover.m_dTopCover + TopRise(i)));
}

double CKxDrawSteelCrossBeam::RabbetTopRow() const
{
    return m_arrWebSectOutline[0].y - m_projSteel.m_SteelCross.m_Protection.m_dTopCover;
}

double CKxDrawSteelCrossBeam::OuterRise() const
{
    // The outer pieces stand under the full deck, the rabbet's depth higher
    // than the rabbet zone's, where their stirrups, from the bar the groups
    // share on, stand clear of the rabbet; else under its floor as well.
    const CKmPointArray& w = m_arrWebSectOutline;
    const int nR = std::max(0, m_projSteel.m_SteelCross.m_Skeleton.m_iRabbetPieceCount);
    CArray<double, double> xs;
    SkeletonXs(w[0].x, w[6].x, xs);
    const double leg = xs[std::min(nR, static_cast<int>(xs.GetSize()) - 1)] - DotRadius();
    const double Rw = m_projContour.m_ExpaJointRabet.m_dStartWidth;
    return Less(leg - w[0].x, Rw) ? 0.0 : m_projContour.m_ExpaJointRabet.m_dStartDepth;
}

double CKxDrawSteelCrossBeam::TopRise(int bar) const
{
    // The bar shared by the groups is the rabbet's.
    const int nR = std::max(0, m_projSteel.m_SteelCross.m_Skeleton.m_iRabbetPieceCount);
    return nR == 0 || bar > nR ? OuterRise() : 0.0;
}

double CKxDrawSteelCrossBeam::StirrupRise(int slot) const
{
    return slot >= SlotOtherStirrup ? OuterRise() : 0.0;
}

void CKxDrawSteelCrossBeam::DrawSkeletonRows(double left, double right, double top, double bottom,
                                             double shift) const
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPointArray dots = SkeletonRowDots(left, right, top, bottom, shift);
    for (int i = 0; i < dots.GetSize(); ++i)
        DrawPointBar(dots[i], 1.0);
}

CKmPointArray CKxDrawSteelCrossBeam::SkeletonRowDots(double left, double right, double top, double bottom,
                                                     double shift) const
{
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const int nR = std::max(0, sk.m_iRabbetPieceCount);
    const double r = DotRadius();
    CArray<double, double> xs;
    SkeletonXs(left, right, xs);
    CKmPointArray dots;
    const int n = xs.GetSize();
    for (int i = 0; i < n; ++i) {
        // The shared bar of the two groups once.
        if (nR > 0 && i == nR)
            continue;
        dots.Add(At(xs[i] + shift, top + TopRise(i)));
        dots.Add(At(xs[i] + shift, bottom));
    }
    // Entry nR repeats the last rabbet bar: drawn once, with the deeper
    // of the two zones' top layers; the outer bottom layers leave it out.
    for (int i = 0; i < n; ++i) {
        if (nR > 0 && i == nR)
            continue;
        const bool rabbet = i < nR;
        int topLayers = rabbet ? sk.m_iRabbetTopLayers : sk.m_iOtherTopLayers;
        if (nR > 0 && i == nR - 1)
            topLayers = std::max(sk.m_iRabbetTopLayers, sk.m_iOtherTopLayers);
        for (int k = 1; k <= topLayers; ++k)
            dots.Add(At(xs[i] + shift, top + TopRise(i) - k * 2.0 * r));
        const int bottomLayers = rabbet ? sk.m_iRabbetBottomLayers : (i == nR ? 0 : sk.m_iOtherBottomLayers);
        for (int k = 1; k <= bottomLayers; ++k)
            dots.Add(At(xs[i] + shift, bottom + k * 2.0 * r));
    }
    return dots;
}

void CKxDrawSteelCrossBeam::WebStirrups(CArray<double, double>& left, CArray<double, double>& right,
                                        CArray<int, int>& slots) const
{
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const CKxCrossStirrup& st = m_projSteel.m_SteelCross.m_Stirrup;
    const int nR = std::max(0, sk.m_iRabbetPieceCount);
    const double r = DotRadius();
    const CKmPointArray& top = m_arrSkeletonPoint;
    const int N = top.GetSize();
    left.RemoveAll();
    right.RemoveAll();
    slots.RemoveAll();
    struct Zone
    {
        int legs;
        int bars;
        int offset;
        int base;
    };
    const Zone zones[] = {{st.m_iRabbetLegs, nR, 0, SlotRabbetStirrup},
                          {st.m_iOtherLegs, N - nR, nR, SlotOtherStirrup}};
    for (const Zone& z : zones) {
        if (z.bars <= 0)
            continue;
        CArray<int, int> from;
        CArray<int, int> to;
        StirrupSpans(z.legs, z.bars, z.offset, from, to);
        const double pitch = z.bars > 1 ? top[z.offset + 1].x - top[z.offset].x : 0.0;
        const CArray<int, int> widths = HoopWidths(z.legs, z.bars);
        struct Piece
        {
            double l;
            double r;
            int width;
        };
        std::vector<Piece> pieces;
        for (int i = 0; i < from.GetSize(); ++i) {
            const int f = std::clamp(from[i], 0, N - 1);
            const int spaces = to[i] - from[i];
            pieces.push_back({top[f].x - r, top[f].x + spaces * pitch + r, spaces});
        }
        std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.width < b.width; });
        for (const Piece& p : pieces) {
            int k = 0;
            for (int j = 0; j < widths.GetSize(); ++j) {
                if (widths[j] == p.width)
                    k = j;
            }
            left.Add(p.l);
            right.Add(p.r);
            slots.Add(z.base + 4 * k);
        }
    }
}

void CKxDrawSteelCrossBeam::DrawStirrupWeb()
{
    const CKxCrossProtection& cover = m_projSteel.m_SteelCross.m_Protection;
    const CKmPointArray& w = m_arrWebSectOutline;
    const double r = DotRadius();
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    const double yRabbetTop = RabbetTopRow() + r;
    const double yBot = w[11].y + cover.m_dBottomCover - r;
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    WebStirrups(left, right, slots);
    m_dRabbetStirrupWidth.RemoveAll();
    m_dNonRabbetStirrupWidth.RemoveAll();
    // The labels keep clear of the section's bars, drawn before or after them.
    m_SectRoom.Clear();
    m_SectLabels.Clear();
    CKmPointArray side;
    AnalyzeSideWeb(side);
    AddSectionBars(SkeletonRowDots(w[0].x, w[6].x, w[0].y - cover.m_dTopCover, w[12].y + cover.m_dBottomCover, 0.0),
                   side, w[7].y, w[6].y, TieStarts(), m_arrSkeletonPoint[m_arrSkeletonPoint.GetSize() - 1].x + r,
                   0.0);
    m_SectLegs.clear();
    m_SectSpans.clear();
    KeepLeadersOffTopLayers(0.0);
    m_SectRowLabels.clear();
    for (int i = 0; i < left.GetSize(); ++i) {
        const double yTop = yRabbetTop + StirrupRise(slots[i]);
        m_SectRoom.AddLine(At(left[i], yTop), At(left[i], yBot));
        m_SectRoom.AddLine(At(right[i], yTop), At(right[i], yBot));
        m_SectLegs.insert(m_SectLegs.end(), {left[i], right[i]});
        m_SectSpans.emplace_back(left[i], right[i]);
    }
    std::sort(m_SectLegs.begin(), m_SectLegs.end());
    for (int i = 0; i < left.GetSize(); ++i) {
        const double yTop = yRabbetTop + StirrupRise(slots[i]);
        SetCurLayer(CKdEnum::LayerBundle);
        Rect(left[i], yTop, right[i], yBot);
        (slots[i] < SlotOtherStirrup ? m_dRabbetStirrupWidth : m_dNonRabbetStirrupWidth).Add(right[i] - left[i]);
        // Neighbouring legs' labels at four heights.
        const double ym = yBot + (yTop - yBot) * kLabelHeights[i % 4];
        LabelLeg(L"N" + Code(slots[i]), At(left[i], ym), left[i], right[i], yBot, yTop, LabelRow::Top);
    }
    SetCurLayer(CKdEnum::LayerOutline);
    for (int i = 0; i < left.GetSize(); ++i) {
        const double y = w[11].y - (i % 2 == 0 ? 4.0 : 2.0);
        Line(*this, At(left[i], y), At(right[i], y));
        Line(*this, At(left[i], y), At(left[i], y + 1.0));
        Line(*this, At(right[i], y), At(right[i], y + 1.0));
    }
}

bool CKxDrawSteelCrossBeam::AnalyzeSideWeb(CKmPointArray& points)
{
    points.RemoveAll();
    if (m_arrSkeletonPoint.GetSize() == 0)
        return true;
    const CKmPointArray& w = m_arrWebSectOutline;
    const double x = m_arrSkeletonPoint[0].x - 2.0 * DotRadius();
    // The facade's rows at their heights above the girder's bottom.
    const double bottom = m_boxSection.ptBotLeft.y;
    for (int i = 0; i < m_arrSideBarPoint.GetSize(); ++i)
        points.Add(At(x, w[11].y + (m_arrSideBarPoint[i].y - bottom)));
    return true;
}

void CKxDrawSteelCrossBeam::DrawSideWeb()
{
    CKmPointArray rows;
    AnalyzeSideWeb(rows);
    const CKmPointArray& w = m_arrWebSectOutline;
    const double r = DotRadius();
    SetCurLayer(CKdEnum::LayerBundle);
    for (int i = 0; i < rows.GetSize(); ++i) {
        DrawPointBar(rows[i], 3.0 * r);
        if (Greater(rows[i].y, w[7].y) && Less(rows[i].y, w[6].y))
            DrawPointBar(At(m_arrSkeletonPoint[m_arrSkeletonPoint.GetSize() - 1].x + 2.0 * r, rows[i].y), 3.0 * r);
    }
}

void CKxDrawSteelCrossBeam::DrawTensionWeb()
{
    m_arrTensionPoint.RemoveAll();
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    const double x2 = m_arrSkeletonPoint[m_arrSkeletonPoint.GetSize() - 1].x + DotRadius();
    m_arrTensionPoint = TieStarts();
    SetCurLayer(CKdEnum::LayerBundle);
    for (int i = 0; i < m_arrTensionPoint.GetSize(); ++i)
        Line(*this, m_arrTensionPoint[i], At(x2, m_arrTensionPoint[i].y));
}

CKmPointArray CKxDrawSteelCrossBeam::TieStarts() const
{
    CKmPointArray starts;
    if (m_arrSkeletonPoint.GetSize() == 0)
        return starts;
    const CKmPointArray& w = m_arrWebSectOutline;
    const double sS = m_projSteel.m_SteelCross.m_Side.m_dSpace;
    const double sT = m_projSteel.m_SteelCross.m_Tension.m_dVertSpace;
    const double cB = m_projSteel.m_SteelCross.m_Protection.m_dBottomCover;
    const double x1 = m_arrSkeletonPoint[0].x - DotRadius();
    for (double y = w[11].y + cB + sS; Less(y, w[0].y - 2.0 * sS); y += sT)
        starts.Add(At(x1, y));
    return starts;
}

void CKxDrawSteelCrossBeam::AddSectionBars(const CKmPointArray& skeleton, const CKmPointArray& side, double low,
                                           double high, const CKmPointArray& ties, double tieEnd, double shift)
{
    const double r = DotRadius();
    // The side bars and erection bars are drawn at size 3r, a radius of 3r
    // dot sizes (DrawPointBar), not 3r.
    const double small = 3.0 * r * r;
    for (int i = 0; i < skeleton.GetSize(); ++i)
        m_SectRoom.AddCircle(KxCircle{skeleton[i], r});
    const double farX = m_arrSkeletonPoint[m_arrSkeletonPoint.GetSize() - 1].x + 2.0 * r + shift;
    for (int i = 0; i < side.GetSize(); ++i) {
        m_SectRoom.AddCircle(KxCircle{side[i], small});
        if (Greater(side[i].y, low) && Less(side[i].y, high))
            m_SectRoom.AddCircle(KxCircle{At(farX, side[i].y), small});
    }
    double xs[3];
    ErectionXs(shift, xs);
    // The erection bars' leaders run to their code right of the section.
    const double circleX = m_arrWebSectOutline[6].x + shift + 5.0 + m_pParamDocument->m_Steel.m_dCircleSize;
    for (int i = 0; i < ties.GetSize(); ++i) {
        m_SectRoom.AddLine(ties[i], At(tieEnd, ties[i].y));
        for (double x : xs)
            m_SectRoom.AddCircle(KxCircle{At(x, ties[i].y + r), small});
        for (const auto& [a, b] : ErectionLeaders(xs, ties[i].y, circleX))
            m_SectRoom.AddLine(a, b);
    }
}

void CKxDrawSteelCrossBeam::LabelLeg(const CString& name, const CKmPoint3d& at, double l, double rr, double lo,
                                     double hi, LabelRow row)
{
    const CKmPoint3d toward = At(at.x, hi);
    const double anchorX = PieceAnchorX(l, rr);
    RowPiece piece{At(anchorX, hi), at, toward, {}, At(anchorX, lo)};
    // A mark waiting for the row already: its text moved here shows this
    // piece's places, and where none is clear the piece takes a leader
    // from that label instead of a text of its own.
    for (RowLabel& waiting : m_SectRowLabels) {
        if (waiting.name != name || waiting.row != row)
            continue;
        KxTextRect place = waiting.box;
        place.centre = place.centre + (at - waiting.pieces.front().at);
        piece.candidates = LegLabelCandidates(place, l, rr, lo, hi);
        if (m_SectRoom.FirstFree(piece.candidates, kLabelGap) < 0) {
            waiting.pieces.push_back(piece);
            return;
        }
        break;
    }
    CKdObjectId id;
    DrawAlignSteelCode(at, toward, name, 0, &id);
    CKmExtents3d box;
    if (id.IsNull() || !GetEntityGeomExtents(id, box) || box.ExtentsNull())
        return;
    const KxTextRect place = KxUprightRect(box);
    piece.candidates = LegLabelCandidates(place, l, rr, lo, hi);
    if (m_SectRoom.FirstFree(piece.candidates, kLabelGap) < 0) {
        m_SectRowLabels.push_back({id, name, row, place, {piece}});
        return;
    }
    SeatSectLabel(id, name, piece.candidates);
}

std::vector<KxTextRect> CKxDrawSteelCrossBeam::LegLabelCandidates(const KxTextRect& place, double l, double rr,
                                                                  double lo, double hi) const
{
    // Mirrored to the right leg; either half way nearer its leg or at the
    // gap from it, where the neighbouring piece's label stands close.
    const double dx = rr - l - 2.0 * (place.centre.x - l);
    const double off = place.centre.x - place.halfLength - l;
    const double half = place.halfHeight;
    // Steps from where it was drawn, up before down, within the piece.
    const double below = place.centre.y - (lo + half + kLabelGap);
    const double above = hi - half - kLabelGap - place.centre.y;
    std::vector<double> dys;
    for (int k = 0; k * kLabelStep <= std::max(below, above) + 1e-9; ++k)
        for (const double dy : {k * kLabelStep, -k * kLabelStep})
            if (dy <= above + 1e-9 && -dy <= below + 1e-9 && (k > 0 || dy >= 0.0))
                dys.push_back(dy);
    std::vector<KxTextRect> candidates{place};
    std::vector<double> xs{0.0, dx, -off / 2.0, dx + off / 2.0, kLabelGap - off, dx + off - kLabelGap};
    // The other lanes between legs inside the piece, against their sides
    // (twice the gap off, clear of rounding), those nearer the left leg first.
    const double inset = 2.0 * kLabelGap;
    const double x0 = place.centre.x - place.halfLength;
    for (size_t k = 0; k + 1 < m_SectLegs.size(); ++k) {
        const double a = m_SectLegs[k], b = m_SectLegs[k + 1];
        if (a < l - 1e-9 || b > rr + 1e-9 || b - a < 2.0 * (place.halfLength + inset))
            continue;
        xs.push_back(a + inset - x0);
        xs.push_back(b - inset - 2.0 * place.halfLength - x0);
    }
    // Moved in place, as centre + (x, dy, 0) would, without a point made per place.
    candidates.reserve(1 + xs.size() * dys.size());
    for (double x : xs)
        for (double dy : dys) {
            KxTextRect& c = candidates.emplace_back(place);
            c.centre.x += x;
            c.centre.y += dy;
            c.centre.z += 0.0;
        }
    return candidates;
}

void CKxDrawSteelCrossBeam::SeatSectLabel(const CKdObjectId& id, const CString& name,
                                          const std::vector<KxTextRect>& candidates)
{
    // Where every place meets a bar, the first clear of the labels at least;
    // the rooms are asked, not copied, and the place taken stands in both.
    int k = m_SectRoom.FirstFree(candidates, kLabelGap);
    if (k < 0) {
        KxLabelRoom::ReportUnplaced(name);
        k = m_SectLabels.FirstFree(candidates, kLabelGap);
    }
    if (k < 0) {
        KxLabelRoom::ReportUnplaced(name);
        k = 0;
    }
    KxTextRect taken = candidates[k];
    taken.halfLength += kLabelsApart;
    taken.halfHeight += kLabelsApart;
    m_SectRoom.AddFixed(taken, id);
    m_SectLabels.AddFixed(taken, id);
    const CKmVector3d offset = candidates[k].centre - candidates.front().centre;
    if (!offset.IsZeroLength())
        EditEntMove(id, offset);
}

void CKxDrawSteelCrossBeam::SeatTieLabel(const CKdObjectId& id, const CString& name, const CKmPointArray& ties,
                                         double end, double fraction, LabelRow row)
{
    CKmExtents3d box;
    if (id.IsNull() || ties.GetSize() == 0 || !GetEntityGeomExtents(id, box) || box.ExtentsNull())
        return;
    const KxTextRect place = KxUprightRect(box);
    const CKmPoint3d t = ties[ties.GetSize() - 1];
    const double a = t.x + fraction * (end - t.x);
    std::vector<double> fractions;
    // Fine enough steps to find a lane between legs little wider than the label.
    for (int k = 1; k < 200; ++k)
        fractions.push_back(k / 200.0);
    std::stable_sort(fractions.begin(), fractions.end(),
                     [fraction](double u, double v) { return std::fabs(u - fraction) < std::fabs(v - fraction); });
    std::vector<KxTextRect> candidates;
    for (int i = ties.GetSize() - 1; i >= 0; --i)
        for (double f : fractions) {
            KxTextRect c = place;
            c.centre = place.centre + CKmVector3d(ties[i].x + f * (end - ties[i].x) - a, ties[i].y - t.y, 0.0);
            candidates.push_back(c);
        }
    if (m_SectRoom.FirstFree(candidates, kLabelGap) >= 0) {
        SeatSectLabel(id, name, candidates);
        return;
    }
    // Else above the section on a leader to the top tie, between two
    // skeleton bars and as far from the legs and the erection bars as
    // they leave it, the nearer its place the sooner.
    const CKmPointArray& top = m_arrSkeletonPoint;
    // The ties start a bar's radius left of the first skeleton bar.
    const double shift = t.x - (top[0].x - DotRadius());
    double xs[3];
    ErectionXs(shift, xs);
    // Its code in the row then stands over the tie, where the row's other
    // labels do not want the place, its leader running straight down.
    const auto rowLength = [](const KxTextRect& box) { return 2.0 * std::max(box.halfLength, box.halfHeight); };
    const double rowGap = 2.0 * std::min(place.halfLength, place.halfHeight);
    double best = a;
    double bestRoom = -1.0;
    int bestRank = -1;
    for (int i = 0; i + 1 < top.GetSize(); ++i) {
        const double x = (top[i].x + top[i + 1].x) / 2.0 + shift;
        if (x <= t.x || x >= end)
            continue;
        double room = 1e300;
        for (double leg : m_SectLegs)
            room = std::min(room, std::fabs(leg - x));
        for (double e : xs)
            room = std::min(room, std::fabs(e - x));
        // Leaders up from the tie pass the labels standing over it first,
        // and those waiting for the row where they were drawn.
        const KxTextRect leader = KxSegmentRect(At(x, t.y), At(x, t.y + kLeaderReach));
        bool clear = m_SectLabels.IsClear(leader, kLabelGap);
        bool apart = true;
        for (const RowLabel& waiting : m_SectRowLabels) {
            KxLabelRoom drawn;
            drawn.AddFixed(waiting.box);
            clear = clear && drawn.IsClear(leader, kLabelGap);
            if (waiting.row != row || waiting.pieces.empty())
                continue;
            double wanted = 0.0;
            for (const RowPiece& piece : waiting.pieces)
                wanted += piece.anchor.x / static_cast<double>(waiting.pieces.size());
            apart = apart && std::fabs(x - wanted) >= (rowLength(waiting.box) + rowLength(place)) / 2.0 + rowGap;
        }
        const int rank = (clear ? 2 : 0) + (apart ? 1 : 0);
        if (rank > bestRank || (rank == bestRank && room > bestRoom + 1e-9) ||
            (rank == bestRank && std::fabs(room - bestRoom) <= 1e-9 && std::fabs(x - a) < std::fabs(best - a))) {
            best = x;
            bestRoom = room;
            bestRank = rank;
        }
    }
    const CKmPoint3d at = place.centre;
    m_SectRowLabels.push_back({id, name, row, place, {{At(best, t.y), at, at, candidates, At(best, t.y)}}});
}

void CKxDrawSteelCrossBeam::ErectionXs(double shift, double xs[3]) const
{
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const CKmPointArray& top = m_arrSkeletonPoint;
    const int N = top.GetSize();
    const int nR = std::clamp(sk.m_iRabbetPieceCount, 0, N - 1);
    xs[0] = (top[0].x + top[nR].x) / 2.0 + shift;
    xs[1] = top[nR].x + shift;
    xs[2] = (top[nR].x + top[N - 1].x) / 2.0 + shift;
}

void CKxDrawSteelCrossBeam::DrawAuxiliaryWeb()
{
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    const CKmPointArray& w = m_arrWebSectOutline;
    const double R = m_pParamDocument->m_Steel.m_dCircleSize;
    const double Mh = m_projContour.m_GirderChannels[0].m_dHeigh;
    double xs[3];
    ErectionXs(0.0, xs);
    for (int i = 0; i < m_arrTensionPoint.GetSize(); ++i) {
        const double ty = m_arrTensionPoint[i].y;
        const bool cut = HasChannels() && !Less(ty, w[7].y) && !Greater(ty, w[7].y + Mh);
        ErectionRow(xs, ty, w[6].x + 5.0 + R, cut ? SlotErectionCut : SlotErection);
    }
}

std::vector<std::pair<CKmPoint3d, CKmPoint3d>> CKxDrawSteelCrossBeam::ErectionLeaders(const double xs[3], double ty,
                                                                                     double circleX) const
{
    const double r = DotRadius();
    const double run = 2.0 * kTan35;
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> leaders{{At(xs[0] + run, ty - 2.0), At(circleX, ty - 2.0)}};
    for (int k = 0; k < 3; ++k)
        leaders.emplace_back(At(xs[k], ty + r), At(xs[k] + run, ty - 2.0));
    return leaders;
}

void CKxDrawSteelCrossBeam::ErectionRow(const double xs[3], double ty, double circleX, int slot) const
{
    const double r = DotRadius();
    SetCurLayer(CKdEnum::LayerBundle);
    for (int k = 0; k < 3; ++k)
        DrawPointBar(At(xs[k], ty + r), 3.0 * r);
    const auto leaders = ErectionLeaders(xs, ty, circleX);
    SetCurLayer(CKdEnum::LayerDim);
    DrawSteelCode(leaders[0].first, leaders[0].second, Code(slot));
    SetCurLayer(CKdEnum::LayerDim);
    for (size_t k = 1; k < leaders.size(); ++k)
        Line(*this, leaders[k].first, leaders[k].second);
}

void CKxDrawSteelCrossBeam::DimWeb()
{
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    const CKmPointArray& w = m_arrWebSectOutline;
    const CKmPointArray& top = m_arrSkeletonPoint;
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const CKxCrossProtection& cover = m_projSteel.m_SteelCross.m_Protection;
    const int N = top.GetSize();
    const int nR = std::clamp(sk.m_iRabbetPieceCount, 0, N - 1);
    const double r = DotRadius();
    const double R = m_pParamDocument->m_Steel.m_dCircleSize;
    SetCurLayer(CKdEnum::LayerDim);
    const double yd = w[0].y + 8.0;
    CKdObjectIdArray overall;
    overall.SetSize(1);
    CreateEntAlignDimension(At(w[0].x, yd), At(w[6].x, yd), CKdEnum::DimHorizontal, 0.0, 9.0,
                            Centimetres(w[6].x - w[0].x), &overall[0]);
    CKmPointArray chain;
    chain.Add(At(w[0].x, yd));
    for (int i = 0; i < N; ++i) {
        if (nR > 0 && i == nR && Equal(top[i].x, top[i - 1].x))
            continue;
        chain.Add(At(top[i].x, yd));
    }
    chain.Add(At(w[6].x, yd));
    CStringArray texts;
    JoinRuns(chain, texts);
    CKdContinueDimInfo info;
    info.SetUnit(false, false, false);
    info.SetRelaceString(&texts);
    CKdObjectIdArray chainIds;
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, 4.0, &info, &chainIds);
    m_idsSectOver.Copy(chainIds);
    // The end texts a text height from the next ones, so that they read apart.
    KxLabelRoom().SeatChainEnds(*this, L"DimWeb", chainIds, CKdEnum::DimHorizontal, 1.0);
    // A text wider than its span steps off the lines it meets; the overall
    // keeps under the skeleton strip.
    KxDimRows topRows(*this, CKdEnum::DimHorizontal, yd, 1.0);
    topRows.KeepWithin(w[0].y + kStripFoot);
    topRows.Add(chainIds);
    topRows.Add(overall);
    CKmPointArray rows;
    AnalyzeSideWeb(rows);
    // The chain's texts (left of its dimension line, 6 off its points) keep
    // right of the erection bars' codes, which stand 5 beyond the beam's face.
    const double text = m_pParamDocument->m_Steel.m_dTextHeight;
    const double xv = std::max(w[11].x - 8.0, w[6].x + 5.0 + 2.0 * R + 6.0 + 1.5 * text + 1.0);
    CKmPointArray vchain;
    vchain.Add(At(xv, w[11].y));
    vchain.Add(At(xv, w[11].y + cover.m_dBottomCover));
    // Rows closer than the bar or half a label's height join the next span.
    const double gap = std::max(OuterDiam(SlotSide), 0.5 * text);
    for (int i = 0; i + 1 < rows.GetSize(); ++i) {
        if (Greater(rows[i + 1].y - rows[i].y, gap) && Greater(rows[i].y, w[11].y + cover.m_dBottomCover))
            vchain.Add(At(xv, rows[i].y));
    }
    double last = w[11].y;
    if (rows.GetSize() > 0) {
        last = rows[rows.GetSize() - 1].y;
        vchain.Add(At(xv, last));
    }
    // The rabbet's bottom only where both its spans hold their texts.
    if (!Less(w[0].y - last, 2.0 * text) && !Less(w[2].y - w[0].y, 2.0 * text))
        vchain.Add(At(xv, w[0].y));
    vchain.Add(At(xv, w[2].y));
    // Its parts print what they measure, the overall what they add up to.
    const CKmPointArray thin = ThinChain(vchain);
    CreateEntAlignDimension(At(w[11].x - 8.0, w[11].y), At(w[2].x - 8.0, w[2].y), CKdEnum::DimVertical, -2.0, -9.0,
                            KxChainWholeText(*this, thin, CKdEnum::DimVertical), static_cast<CKdObjectId*>(nullptr));
    KxChainDimension(*this, thin, CKdEnum::DimVertical, -2.0, -4.0);

    // Labels: the outer top strengthening layers, the side bars both sides.
    LabelTopLayers(w, 0.0);
    if (rows.GetSize() == 0)
        return;
    const double sx = rows[0].x;
    const double lean = 4.0 * kTan30;
    const double yCircle = w[11].y - 16.0;
    const CKmPoint3d high = rows[rows.GetSize() - 1];
    DrawSteelCode(At(sx - 4.0, high.y - lean), At(sx - 4.0, yCircle), Code(SlotSide));
    double yc = yCircle;
    auto circle = [&](double x, double y, int slot) { DrawSteelCode(At(x, y), At(x, y), Code(slot)); };
    if (HasChannels()) {
        yc -= 2.0 * R;
        circle(sx - 4.0, yc, SlotSideCut);
    }
    const bool sloped = !Equal(m_projContour.m_TransSlope.m_dLeftSlope, 0.0) ||
                        !Equal(m_projContour.m_TransSlope.m_dRightSlope, 0.0);
    if (sloped && m_SteelMark.Exists(SlotFill)) {
        yc -= 2.0 * R;
        circle(sx - 4.0, yc, SlotFill);
    }
    if (sloped && m_SteelMark.Exists(SlotFillExtra) && m_arrSideFill[0].GetSize() != m_iSideFillCount) {
        yc -= 2.0 * R;
        circle(sx - 4.0, yc, SlotFillExtra);
    }
    SetCurLayer(CKdEnum::LayerDim);
    for (int i = 0; i < rows.GetSize(); ++i)
        Line(*this, At(sx - 4.0, rows[i].y - lean), rows[i]);
    // The rows on the beam's inner face.
    const double farX = top[N - 1].x + 2.0 * r;
    CKmPoint3d start = At(sx - 4.0, yCircle);
    bool mirrored = false;
    bool inFace = false;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const double y = rows[i].y;
        if (Greater(y, w[7].y) && Less(y, w[6].y)) {
            start = At(farX + 4.0, y - lean);
            Line(*this, At(farX, y), start);
            mirrored = true;
        }
        if (!Less(y, w[7].y) && !Greater(y, w[6].y - cover.m_dChannelCover))
            inFace = true;
    }
    if (!mirrored)
        return;
    const double endY = w[11].y - 16.0;
    if (inFace) {
        DrawSteelCode(start, At(start.x, endY), Code(SlotSide));
        if (HasChannels())
            circle(start.x, endY - 2.0 * R, SlotSideCut);
    } else if (HasChannels()) {
        SetCurLayer(CKdEnum::LayerDim);
        Line(*this, start, At(start.x, endY));
        circle(start.x, endY - R, SlotSideCut);
    }
    // The tie bars along the top one.
    if (m_arrTensionPoint.GetSize() > 0) {
        const CKmPoint3d t = m_arrTensionPoint[m_arrTensionPoint.GetSize() - 1];
        const CKmPoint3d a = At(t.x + 0.75 * (w[6].x - t.x), t.y);
        CKdObjectId id;
        DrawAlignSteelCode(a, At(w[6].x, t.y), L"N" + Code(SlotTension), 1, &id);
        SeatTieLabel(id, L"N" + Code(SlotTension), m_arrTensionPoint, w[6].x, 0.75, LabelRow::Top);
    }
}

double CKxDrawSteelCrossBeam::PrintedSpacing(double spacing) const
{
    const double scale = Scale() > 0.0 ? Scale() : 1.0;
    const double cm = spacing * scale / 10.0;
    for (int k = 0; k <= 3; ++k) {
        const double f = std::pow(10.0, k);
        if (std::fabs(std::round(cm * f) - cm * f) < 1e-6)
            return spacing;
    }
    return std::round(cm * 100.0) / 100.0 * 10.0 / scale;
}

void CKxDrawSteelCrossBeam::JoinRuns(CKmPointArray& chain, CStringArray& texts) const
{
    CKmPointArray joined;
    texts.RemoveAll();
    const int spans = chain.GetSize() - 1;
    if (spans < 1)
        return;
    const double scale = Scale() > 0.0 ? Scale() : 1.0;
    const auto length = [&](int k) { return chain[k].DistanceTo(chain[k + 1]); };
    // Equal within a thousandth of a millimetre.
    const double same = 1e-4 * 10.0 / scale;
    // A run set on a spacing printed to a hundredth ends in a space that
    // takes what is left, within half a hundredth per space of the others;
    // it joins the run where the run's length prints exactly, so that the
    // chain adds up.
    const double fitted = (0.005 + 1e-6) * 10.0 / scale;
    const auto printsExactly = [scale](double v) {
        const double cm = v * scale / 10.0;
        return std::fabs(std::round(cm * 1000.0) - cm * 1000.0) < 1e-6;
    };
    joined.Add(chain[0]);
    for (int k = 0; k < spans;) {
        int n = 1;
        while (k + n < spans && std::fabs(length(k + n) - length(k)) < same)
            ++n;
        bool remainder = false;
        if (n > 1 && k + n < spans && std::fabs(length(k + n) - length(k)) < (n + 1) * fitted &&
            printsExactly(chain[k].DistanceTo(chain[k + n + 1]))) {
            ++n;
            remainder = true;
        }
        CString text = Centimetres(length(k));
        if (remainder)
            text.Format(L"%dX%s=%s", n, Centimetres(length(k)).GetString(),
                        Centimetres(chain[k].DistanceTo(chain[k + n])).GetString());
        else if (n > 1)
            text.Format(L"%dX%s", n, Centimetres(length(k)).GetString());
        texts.Add(text);
        joined.Add(chain[k + n]);
        k += n;
    }
    chain.Copy(joined);
}

CStringArray CKxDrawSteelCrossBeam::ChainTexts(const CKmPointArray& chain) const
{
    // Spans with no short exact value print one decimal, rounded so that the
    // printed spans add up to the printed overall (largest remainders first).
    const auto exact = [](double cm) {
        for (int k = 0; k <= 3; ++k) {
            const double f = std::pow(10.0, k);
            if (std::fabs(std::round(cm * f) - cm * f) < 1e-6)
                return true;
        }
        return false;
    };
    CStringArray texts;
    const int spans = chain.GetSize() - 1;
    if (spans < 1)
        return texts;
    const double overall = std::fabs(chain[spans].x - chain[0].x) * Scale() / 10.0;
    double tenths = std::round(overall * 10.0);
    std::vector<int> inexact;
    std::vector<double> printed(static_cast<size_t>(spans));
    for (int k = 0; k < spans; ++k) {
        const double cm = std::fabs(chain[k + 1].x - chain[k].x) * Scale() / 10.0;
        printed[static_cast<size_t>(k)] = std::floor(cm * 10.0 + 1e-6);
        if (exact(cm))
            printed[static_cast<size_t>(k)] = std::round(cm * 10.0 * 1000.0) / 1000.0;
        else
            inexact.push_back(k);
        tenths -= printed[static_cast<size_t>(k)];
    }
    std::stable_sort(inexact.begin(), inexact.end(), [&](int i, int j) {
        const auto rest = [&](int k) {
            const double cm = std::fabs(chain[k + 1].x - chain[k].x) * Scale() / 10.0;
            return cm * 10.0 - printed[static_cast<size_t>(k)];
        };
        return rest(i) > rest(j);
    });
    for (size_t i = 0; i < inexact.size() && tenths >= 0.5; ++i, tenths -= 1.0)
        printed[static_cast<size_t>(inexact[i])] += 1.0;
    for (int k = 0; k < spans; ++k) {
        const bool own = std::find(inexact.begin(), inexact.end(), k) != inexact.end();
        texts.Add(own ? CKmStringOperator::GetRealString(printed[static_cast<size_t>(k)] / 10.0, 1) : CString());
    }
    return texts;
}

CString CKxDrawSteelCrossBeam::OverallText(double length) const
{
    // The dimension prints whole centimetres: a value with decimals prints
    // them itself.
    const double cm = length * Scale() / 10.0;
    if (std::fabs(std::round(cm) - cm) < 1e-6)
        return CString();
    for (int k = 1; k <= 3; ++k) {
        const double f = std::pow(10.0, k);
        if (std::fabs(std::round(cm * f) - cm * f) < 1e-6)
            return CKmStringOperator::GetRealString(cm, k);
    }
    return CKmStringOperator::GetRealString(std::round(cm * 10.0) / 10.0, 1);
}

CKmPointArray CKxDrawSteelCrossBeam::ThinChain(const CKmPointArray& chain, bool loneSpacing) const
{
    // A span shorter than two text heights that is not the side bars'
    // spacing (without `loneSpacing`: not one of several in a row) joins
    // the next one, so that no two texts overlap.
    const double text = m_pParamDocument->m_Steel.m_dTextHeight;
    const double sS = m_projSteel.m_SteelCross.m_Side.m_dSpace;
    CKmPointArray thin;
    if (chain.GetSize() == 0)
        return thin;
    thin.Add(chain[0]);
    for (int i = 1; i < chain.GetSize(); ++i) {
        const int n = thin.GetSize();
        const double span = chain[i].y - thin[n - 1].y;
        const bool lastPoint = i == chain.GetSize() - 1;
        if (!Greater(span, 0.0) && !lastPoint)
            continue;
        const bool inRow = loneSpacing || (n > 1 && Equal(thin[n - 1].y - thin[n - 2].y, sS)) ||
                           (!lastPoint && Equal(chain[i + 1].y - chain[i].y, sS));
        if (!lastPoint && i > 1 && Less(span, 2.0 * text) && !(Equal(span, sS) && inRow))
            continue;
        if (lastPoint && thin.GetSize() > 2 && Less(span, 2.0 * text))
            thin.RemoveAt(thin.GetSize() - 1);
        thin.Add(chain[i]);
    }
    return thin;
}

void CKxDrawSteelCrossBeam::LabelTopLayers(const CKmPointArray& outline, double shift) const
{
    const CKmPointArray& top = m_arrSkeletonPoint;
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const int nR = std::clamp(sk.m_iRabbetPieceCount, 0, top.GetSize() - 1);
    const double r = DotRadius();
    const double R = m_pParamDocument->m_Steel.m_dCircleSize;
    const double Rw = m_projContour.m_ExpaJointRabet.m_dStartWidth;
    // One circle for the layers, a leader from each.
    const CKmPoint3d centre = At(outline[0].x + Rw / 2.0, outline[0].y + 1.5 * R);
    for (int k = 1; k <= sk.m_iOtherTopLayers; ++k) {
        const CKmPoint3d bar = At(top[nR].x + shift, top[nR].y - k * 2.0 * r);
        if (k == 1) {
            DrawSteelCode(bar, centre, Code(SlotTopExtra));
            continue;
        }
        const double d = bar.DistanceTo(centre);
        if (Greater(d, R)) {
            SetCurLayer(CKdEnum::LayerDim);
            Line(*this, bar, At(centre.x + (bar.x - centre.x) * R / d, centre.y + (bar.y - centre.y) * R / d));
        }
    }
}

void CKxDrawSteelCrossBeam::DrawSkeletonDimWebSect()
{
    if (m_arrSkeletonPoint.GetSize() == 0)
        return;
    DrawSkeletonStrips(0.0, m_arrWebSectOutline[0].y, m_arrWebSectOutline[11].y);
}

void CKxDrawSteelCrossBeam::DrawSkeletonStrips(double shift, double topY, double bottomY) const
{
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const CKmPointArray& top = m_arrSkeletonPoint;
    const int nR = std::clamp(sk.m_iRabbetPieceCount, 0, top.GetSize() - 1);
    const int nN = std::max(0, sk.m_iOtherPieceCount);
    const double cw = 2.3;
    const double ch = 3.0;
    const double jx = top[nR].x + shift;
    const double yl = topY + kStripFoot + ch / 2.0;
    SetCurLayer(CKdEnum::LayerOutline);
    auto text = [this](const CString& s, double x, double y) {
        CreateEntText(s, At(x, y), 2.0, 0.7, 0.0, CKdObjectId(), CKdEnum::AlignMode(5),
                      static_cast<CKdObjectId*>(nullptr));
    };
    // Upper strip: the "A" cells end in the junction column, "1" over it,
    // the "B" cells to its right.
    const int aCells = std::max(nR, 1);
    const double xa = jx - (aCells - 0.5) * cw;
    const double xj0 = jx - 0.5 * cw;
    const double xj1 = jx + 0.5 * cw;
    const double xb = xj1 + nN * cw;
    const double y0 = yl - ch / 2.0;
    const double y1 = yl + ch / 2.0;
    const double y2 = y1 + ch;
    Line(*this, At(xa, y0), At(xj1, y0));
    Line(*this, At(xa, y1), At(xb, y1));
    Line(*this, At(xj1, y2), At(xb, y2));
    Line(*this, At(xj0, y2), At(xj1, y2));
    for (int i = 0; i <= aCells; ++i)
        Line(*this, At(xa + i * cw, y0), At(xa + i * cw, y1));
    Line(*this, At(xj0, y1), At(xj0, y2));
    Line(*this, At(xj1, y1), At(xj1, y2));
    for (int i = 1; i <= nN; ++i)
        Line(*this, At(xj1 + i * cw, y1), At(xj1 + i * cw, y2));
    for (int i = 0; i < nR; ++i)
        text(L"A", xa + (i + 0.5) * cw, yl);
    text(L"1", jx, yl + ch);
    for (int i = 0; i < nN; ++i)
        text(L"B", xj1 + (i + 0.5) * cw, yl + ch);
    // Lower strip: A from the left, then B, over the same width.
    const int cells = aCells + nN;
    const double ly1 = bottomY - 8.0;
    const double ly0 = bottomY - 11.0;
    Line(*this, At(xa, ly0), At(xa + cells * cw, ly0));
    Line(*this, At(xa, ly1), At(xa + cells * cw, ly1));
    for (int i = 0; i <= cells; ++i)
        Line(*this, At(xa + i * cw, ly0), At(xa + i * cw, ly1));
    for (int i = 0; i < cells; ++i)
        text(i < nR ? L"A" : L"B", xa + (i + 0.5) * cw, (ly0 + ly1) / 2.0);
}

GIRDERPLOT_END_NAMESPACE
