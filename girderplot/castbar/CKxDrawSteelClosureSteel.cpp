// Bar marks of the closure: creation and numbering, counts and raw lengths,
// cut lengths and texts, and the bar shapes of page 1.
#include "CKxDrawSteelClosure.h"

#include "CKxBoxSectionMarkSet.h"
#include "CastBarSteel.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"
#include "KxViewScale.h"
#include "SegmentBarSteel.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmRealOperator.h"

#include <algorithm>
#include <cmath>
#include <limits>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
using Set = CKxBoxSectionMarkSet;

CKxBoxSectionMarkSet::Options ClosureOptions()
{
    return {};
}
} // namespace

bool CKxDrawSteelClosure::InitSteelMark()
{
    m_SteelMark.Clear();
    Set::Create(m_SteelMark, m_Steel, CellCount(), m_BottomClosed != 0, ClosureOptions());
    return true;
}

bool CKxDrawSteelClosure::SetSteelNum()
{
    const bool mode3 = m_SectionData.GetArmChopMode() == CKrEnum::ChopTwoStep;
    Set::Number(m_SteelMark, m_BottomClosed != 0, mode3, ClosureOptions());
    return true;
}

bool CKxDrawSteelClosure::SetSteelLenCount()
{
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };
    for (int slot = Set::SlotTopTop; slot <= Set::SlotSideInner; ++slot)
        if (CKdSteelMark* m = mark(slot))
            m->m_dLength = m_CloseLength;

    const int q = std::max(0, static_cast<int>(m_FacadeBarPoints1.GetSize()) - 1);
    const int cells = m_SectionData.iRoomNum;
    for (int slot = Set::SlotTransTopTop; slot <= Set::SlotStirrupRight; ++slot)
        mark(slot)->SetSteelCount1(q);
    for (int j = 1; j <= Set::kMaxMidWebs; ++j)
        mark(Set::SlotStirrupMid + j)->SetSteelCount1(q);
    mark(Set::SlotArmChop)->SetSteelCount1(2 * q);
    mark(Set::SlotArmChopA)->SetSteelCount1(2 * q);
    mark(Set::SlotTopChop)->SetSteelCount1(2 * q * cells);
    mark(Set::SlotBottomChop)->SetSteelCount1(2 * q * cells);

    // Erection-bar stations from the first transverse position, one spacing
    // apart, before the segment's right end.
    int s = 0;
    if (m_FacadeBarPoints1.GetSize() > 0 && m_FacadeOuterPoints.GetSize() > 1) {
        const double step = m_Steel.m_AuxiliarySteel.m_dLongSpace;
        const double end = m_FacadeOuterPoints[1].x;
        for (double x = m_FacadeBarPoints1[0].x; step > 0.0 && CKmRealOperator::RealCompare(x, end, -1.0, -1.0) == -1;
             x += step)
            ++s;
    }
    const int w = m_SteelSection.m_arrAuxPoint.GetSize();
    const int a = m_SteelSection.m_arrTransAuxPoint1.GetSize();
    const int b = m_SteelSection.m_arrTransAuxPoint2.GetSize();
    // Web rows are staggered: alternate stations carry w and w - 1 bars per web.
    const int count = s * a + s * b + (s / 2 + 1) * w * (cells + 1) + (s / 2) * (w - 1) * (cells + 1);
    mark(Set::SlotAuxiliary)->SetSteelCount1(count);
    return true;
}

#if !KXPLOT_PREVIEW_BUILD

namespace
{
double WebAngle(const CKrBoxSectionData& data)
{
    return segmentbar::WebAngle(data.dWebSlope);
}

void Finish(CKdLineSteelMark* m, double a, double b, double sketch, int start, int end)
{
    segmentbar::FinishLine(*m, a, b, sketch, start, end);
}
} // namespace

bool CKxDrawSteelClosure::SetAllSteelPara()
{
    const double W = m_dFrameWidth;
    const double sD = m_dViewScale[kFacadeView] / 1000.0;
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    const auto unit = static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit);
    const int decimals = cfg.m_nParamPrec;
    auto text = [&](double metres) { return SteelLengthText(metres, unit, decimals); };
    auto line = [this](int slot) { return dynamic_cast<CKdLineSteelMark*>(m_SteelMark.Mark(slot)); };
    const double leftSlope = m_Contour.m_TransSlope.m_dLeftSlope;
    const double rightSlope = m_Contour.m_TransSlope.m_dRightSlope;

    for (int slot = Set::SlotTopTop; slot <= Set::SlotSideInner; ++slot) {
        CKdLineSteelMark* m = line(slot);
        if (m == nullptr || !m->IsExist())
            continue;
        const double a = m->m_dLength * sD;
        m->m_strLine1 = text(a);
        Finish(m, a, a, W / 4.0, CKdLineSteelMark::EndNone, CKdLineSteelMark::EndNone);
    }

    // Transverse slab bars: two halves meeting at the crown when the deck
    // falls both ways, else one part.
    const bool twoWays = m_SectionData.GetTransverseSlopeMode() == CKrEnum::SlopeCrown;
    auto split = [&](CKdLineSteelMark* m, int start, int end) {
        const double L = m->m_dLength;
        if (twoWays) {
            m->m_bSecondLine = true;
            m->m_strLine1 = text(L / 2.0);
            m->m_strLine2 = m->m_strLine1;
            m->m_dLine2From = L / 2.0;
            m->m_dLine2To = L / 2.0;
            m->m_dDrawLine2 = W / 4.0;
            Finish(m, L / 2.0, L / 2.0, W / 4.0, start, end);
        } else {
            Finish(m, L, L, 9.0 * W / 16.0, start, end);
        }
        m->m_dSlope1 = leftSlope;
        m->m_dSlope2 = -rightSlope;
        m->m_iShowSlope = 1;
        m->CalLineSteelLen();
    };
    CKdLineSteelMark* bar8 = line(Set::SlotTransTopTop);
    const double leg8 = bar8->m_dParam[0];
    bar8->m_dStartLeg = leg8;
    bar8->m_dEndLeg = leg8;
    bar8->m_dStartAngle = kHalfPi;
    bar8->m_dEndAngle = kHalfPi;
    bar8->m_strStartLeg = text(leg8);
    bar8->m_strEndLeg = text(leg8);
    split(bar8, CKdLineSteelMark::EndBentLeg, CKdLineSteelMark::EndBentLeg);
    split(line(Set::SlotTransTopBottom), CKdLineSteelMark::EndHook90, CKdLineSteelMark::EndHook90);

    CKdSteelMark* bar10 = m_SteelMark.Mark(Set::SlotTransBottomTop);
    CKdSteelMark* bar11 = m_SteelMark.Mark(Set::SlotTransBottomBottom);
    if (m_BottomClosed) {
        if (auto* loop = dynamic_cast<CKdHoopSteelMark*>(bar10)) {
            const double f = 1000.0 / m_dViewScale[kFacadeView];
            const CKxSteelProtection& cover = m_Steel.m_SteelProtection;
            double h = (Rigid().m_BasePlateThick.m_dMidThick - cover.m_dBotSlabTopCover - cover.m_dBotSlabBottomCover) / f -
                       (bar10->m_dOutDiam + bar11->m_dOutDiam) / 2000.0;
            if (!CKmRealOperator::RealEqual(m_SectionData.dWebSlope, 0.0, -1.0, -1.0))
                h /= std::sin(std::atan(m_SectionData.dWebSlope));
            loop->m_dParam[0] = h;
            loop->m_dParam[1] = h;
            loop->m_dParam[2] = bar10->m_dLength;
            loop->m_dParam[3] = bar11->m_dLength;
            loop->InitTrapeziaHoopSteel(h, h, 0.0, WebAngle(m_SectionData), bar10->m_dLength, bar11->m_dLength, 0.0,
                                        0.0);
            loop->CalHoopSteelLen();
        }
    } else if (CKdLineSteelMark* m = line(Set::SlotTransBottomTop)) {
        Finish(m, m->m_dLength, m->m_dLength, W / 4.0, CKdLineSteelMark::EndHook90, CKdLineSteelMark::EndHook90);
    }
    if (CKdLineSteelMark* m = line(Set::SlotTransBottomBottom))
        Finish(m, m->m_dLength, m->m_dLength, W / 4.0, CKdLineSteelMark::EndHook90, CKdLineSteelMark::EndHook90);

    if (CKdLineSteelMark* m = line(Set::SlotArmChop)) {
        m->m_dStartLeg = leg8;
        m->m_dStartAngle = kHalfPi;
        m->m_strStartLeg = text(leg8);
        Finish(m, m->m_dLength, m->m_dLength, W / 4.0, CKdLineSteelMark::EndBentLeg, CKdLineSteelMark::EndHook90);
    }
    for (int slot : {int(Set::SlotArmChopA), int(Set::SlotTopChop), int(Set::SlotBottomChop)}) {
        CKdLineSteelMark* m = line(slot);
        if (m != nullptr && m->IsExist())
            Finish(m, m->m_dLength, m->m_dLength, W / 4.0, CKdLineSteelMark::EndHook90, CKdLineSteelMark::EndHook90);
    }
    if (CKdLineSteelMark* m = line(Set::SlotAuxiliary)) {
        const double v0 = m->m_dParam[0];
        const double v1 = m->m_dParam[1];
        Finish(m, std::min(v0, v1), std::max(v0, v1), W / 4.0, CKdLineSteelMark::EndHook90,
               CKdLineSteelMark::EndHook90);
    }
    return true;
}

void CKxDrawSteelClosure::SetUpStirrup(int slot, double slope, double webAngle)
{
    if (auto* hoop = dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(slot)))
        castbar::SetUpStirrup(*hoop, slope, webAngle);
}

double CKxDrawSteelClosure::MidWebSlope(int k) const
{
    return castbar::MidWebSlope(*m_SteelSection.m_pBoxSection, k, m_Contour.m_TransSlope.m_dLeftSlope,
                                m_Contour.m_TransSlope.m_dRightSlope);
}

void CKxDrawSteelClosure::KeepRowLeftOfNotes(const std::vector<CKdObjectIdArray>& row, double foot, double right)
{
    // The gap between two shapes, between a shape and the notes, and between
    // the notes and the drawing area's foot.
    constexpr double kGap = 3.0;
    CKmExtents3d& notes = m_SectionNotesBox;
    if (row.empty() || notes.ExtentsNull())
        return;
    // Each shape whole, and the part of it beside the notes (its legs and
    // their texts; the label over the notes may overhang them); true where
    // none meets the notes with the gap to their left.
    std::vector<CKmExtents3d> whole(row.size()), beside(row.size());
    const auto clearOfNotes = [&]() {
        constexpr double kFar = 1e12;
        const CKmExtents3d level(CKmPoint3d(-kFar, notes.MinPoint().y, 0.0),
                                 CKmPoint3d(kFar, notes.MaxPoint().y, 0.0));
        const CKmExtents3d keepOff(CKmPoint3d(notes.MinPoint().x - kGap, notes.MinPoint().y, 0.0), notes.MaxPoint());
        bool clear = true;
        for (size_t i = 0; i < row.size(); ++i) {
            whole[i] = beside[i] = CKmExtents3d();
            for (int k = 0; k < row[i].GetSize(); ++k) {
                CKmExtents3d box;
                if (!CKdDraw::GetEntityGeomExtents(row[i][k], box) || box.ExtentsNull())
                    continue;
                whole[i].AddExtents(box);
                if (box.Overlaps(level))
                    beside[i].AddExtents(box);
            }
            clear = clear && !beside[i].Overlaps(keepOff);
        }
        return clear;
    };
    const bool clear = clearOfNotes();
    double rowRight = -std::numeric_limits<double>::infinity();
    for (const CKmExtents3d& shape : whole)
        if (!shape.ExtentsNull())
            rowRight = std::max(rowRight, shape.MaxPoint().x);
    if (clear && rowRight <= right - kGap)
        return;
    // The notes drop under the row as far as the foot allows.
    double bottom = notes.MaxPoint().y;
    for (const CKmExtents3d& shape : whole) {
        if (!shape.ExtentsNull())
            bottom = std::min(bottom, shape.MinPoint().y);
    }
    const double drop = std::min(notes.MaxPoint().y - (bottom - kGap), notes.MinPoint().y - (foot + kGap));
    if (!clear && drop > 0.0) {
        const CKmVector3d down(0.0, -drop, 0.0);
        CKdDraw::EditEntMove(m_SectionNotes, down);
        notes = CKmExtents3d(notes.MinPoint() + down, notes.MaxPoint() + down);
        clearOfNotes();
    }
    // Closed up from the right: the last shape a gap short of the notes (of
    // the right edge for a row clear of them), each other one a gap short of
    // the next; shapes drawn closer keep their place.
    double limit = clear ? right : std::min(notes.MaxPoint().x, right);
    for (size_t i = row.size(); i-- > 0;) {
        if (whole[i].ExtentsNull())
            continue;
        double dx = std::min(0.0, limit - kGap - whole[i].MaxPoint().x);
        if (!beside[i].ExtentsNull())
            dx = std::min(dx, notes.MinPoint().x - kGap - beside[i].MaxPoint().x);
        if (dx < 0.0)
            CKdDraw::EditEntMove(row[i], CKmVector3d(dx, 0.0, 0.0));
        limit = whole[i].MinPoint().x + dx;
    }
}

// Moves a shape (its ids) across to keep a gap inside the frame's left and
// right edges.
static void KeepInsideFrame(const CKdObjectIdArray& shape, double left, double right)
{
    // The gap a shape keeps from the frame.
    constexpr double kGap = 3.0;
    CKmExtents3d whole;
    CKdDraw::GetEntityGeomExtents(shape, whole);
    if (whole.ExtentsNull())
        return;
    // Where it stands, else moved right off the left edge or left off the right one.
    std::vector<double> moves{0.0};
    if (const double dx = left + kGap - whole.MinPoint().x; dx > 0.0)
        moves.push_back(dx);
    if (const double dx = right - kGap - whole.MaxPoint().x; dx < 0.0)
        moves.push_back(dx);
    std::vector<KxTextRect> candidates;
    for (const double dx : moves) {
        candidates.push_back(KxUprightRect(whole));
        candidates.back().centre.x += dx;
    }
    KxLabelRoom room;
    const double y0 = whole.MinPoint().y, y1 = whole.MaxPoint().y;
    room.SetPage(CKmExtents3d(CKmPoint3d(left + kGap, y0, 0.0), CKmPoint3d(right - kGap, y1, 0.0)));
    const KxSeat seat = room.Seat(L"Stirrup", candidates, 0.0);
    if (seat.index != 0)
        CKdDraw::EditEntMove(shape, CKmVector3d(moves[seat.index], 0.0, 0.0));
}

namespace
{
// The lowest row of shapes under page 1's section keeps its anchor this far
// above the foot of the drawing area (its bars hang 2 below it).
constexpr double kRowsAboveFoot = 3.0;
// Rows closer than this meet.
constexpr double kLeastRowPitch = 9.0;
} // namespace

bool CKxDrawSteelClosure::DrawAllSteel(const CKmPoint3d& origin, double)
{
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double FX = m_dFrameMarginX;
    const double scale = m_dViewScale[kSectionView];
    const double x0 = origin.x + FX + 3.0 * W / 16.0;
    const double x1 = x0 + 0.3125 * W;
    const double x2 = x1 + 0.3125 * W;
    const double xa = origin.x + FX + 11.0 * W / 32.0;
    const double y0 = m_SectionCornerPoints[0].y - 0.2 * H;
    // Rows of shapes 7.5 pitches deep under the section; a deep section
    // closes them up to end above the foot of the drawing area, but never
    // so tight that they meet.
    const double room = (y0 - (origin.y + m_dFrameMarginY + kRowsAboveFoot)) / 7.5;
    const double p = std::max(std::min(H / 21.0, room), kLeastRowPitch);
    SetCurLayer(CKdEnum::LayerBundle);

    auto draw = [&](int slot, double x, double y, CKdObjectIdArray* ids = nullptr, double drawScale = 0.0) {
        CKdSteelMark* mark = m_SteelMark.Mark(slot);
        if (mark == nullptr || !mark->IsExist())
            return;
        const CKmPoint3d at(x, y, 0.0);
        const double s = drawScale > 0.0 ? drawScale : scale;
        if (auto* hoop = dynamic_cast<CKdHoopSteelMark*>(mark))
            DrawSteel(hoop, at, s, ids);
        else if (auto* l = dynamic_cast<CKdLineSteelMark*>(mark))
            DrawSteel(l, at, s, ids);
    };
    for (int i = 0; i < 3; ++i) {
        draw(Set::SlotTopTop + i, x0, y0 - i * p);
        draw(Set::SlotBottomBottom + i, x1, y0 - i * p);
    }
    double y = y0;
    for (int slot : {int(Set::SlotSideOuterA), int(Set::SlotSideOuterB), int(Set::SlotSideInner)}) {
        if (!m_SteelMark.Exists(slot))
            continue;
        draw(slot, x2, y);
        y -= p;
    }
    draw(Set::SlotTransTopTop, xa, y0 - 3.0 * p);
    // The bottom loop, centred on the third column, keeps between the second
    // column's shapes (W/8 either side of its middle) and the page's right
    // edge, its leg texts and a gap to spare: a longer one is drawn smaller.
    double loopScale = scale;
    if (m_BottomClosed) {
        constexpr double kLegTextRoom = 8.0;
        const CKdSteelMark* m = m_SteelMark.Mark(Set::SlotTransBottomTop);
        const double length = m ? std::max(std::fabs(m->m_dParam[2]), std::fabs(m->m_dParam[3])) : 0.0;
        const double half = std::min(x2 - (x1 + W / 8.0), origin.x + FX + W - x2) - kLegTextRoom;
        loopScale = KxViewScale::Fitting(length, scale, 2.0 * half);
    }
    draw(Set::SlotTransBottomTop, x2, y0 - 2.0 * p, nullptr, loopScale);
    draw(Set::SlotTransTopBottom, xa, y0 - 4.5 * p);
    if (!m_BottomClosed)
        draw(Set::SlotTransBottomBottom, x0, y0 - 5.5 * p);
    draw(Set::SlotArmChop, x0, y0 - 6.5 * p);
    if (m_SteelMark.Exists(Set::SlotArmChopA)) {
        draw(Set::SlotArmChopA, x0, y0 - 7.5 * p);
        draw(Set::SlotTopChop, x1, y0 - 5.5 * p);
        draw(Set::SlotBottomChop, x1, y0 - 6.5 * p);
        draw(Set::SlotAuxiliary, x1, y0 - 7.5 * p);
    } else {
        draw(Set::SlotTopChop, x0, y0 - 7.5 * p);
        draw(Set::SlotBottomChop, x1, y0 - 5.5 * p);
        draw(Set::SlotAuxiliary, x1, y0 - 6.5 * p);
    }

    // Edge-web stirrups either side of the section, middle-web ones in a row.
    const double a = WebAngle(m_SectionData);
    SetUpStirrup(Set::SlotStirrupLeft, m_Contour.m_TransSlope.m_dLeftSlope, a);
    SetUpStirrup(Set::SlotStirrupRight, -m_Contour.m_TransSlope.m_dRightSlope, a);
    if (const CKrBoxSection* s = m_SteelSection.m_pBoxSection) {
        const double g = scale * m_SectionData.dTopWid / 200.0 + 100.0;
        CKdObjectIdArray left, right;
        draw(Set::SlotStirrupLeft, s->ptCrown.x - g, s->ptCrown.y, &left);
        draw(Set::SlotStirrupRight, s->ptCrown.x + g, s->ptCrown.y, &right);
        KeepInsideFrame(left, origin.x + FX, origin.x + FX + W);
        KeepInsideFrame(right, origin.x + FX, origin.x + FX + W);
        const int n = std::min(m_SteelSection.m_SectionData.iRoomNum, Set::kMaxMidWebs + 1);
        std::vector<CKdObjectIdArray> row;
        for (int j = 1; j <= n - 1; ++j) {
            SetUpStirrup(Set::SlotStirrupMid + j, MidWebSlope(j - 1), kHalfPi);
            CKdObjectIdArray ids;
            draw(Set::SlotStirrupMid + j, x0 + 0.625 * W - W / 12.0 + (j - 1) * 0.1 * W, y0 - 4.5 * p + 15.0, &ids);
            if (ids.GetSize() > 0)
                row.push_back(ids);
        }
        KeepRowLeftOfNotes(row, origin.y + m_dFrameMarginY, origin.x + FX + W);
    }
    return true;
}

#else

bool CKxDrawSteelClosure::SetAllSteelPara()
{
    return true;
}

bool CKxDrawSteelClosure::DrawAllSteel(const CKmPoint3d&, double)
{
    return true;
}

#endif

GIRDERPLOT_END_NAMESPACE
