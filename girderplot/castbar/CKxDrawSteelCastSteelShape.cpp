// The cast segment's bar shapes on pages 1, 3 and 4. Bar 1 and the flange
// thickening's longitudinal bar are drawn here by hand; the others by the
// document from their marks at the cross-section scale.
#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "CKxTrapezoidSteelMark.h"
#include "KxLabelRoom.h"
#include "KxFreePlace.h"
#include "KxPlotConstants.h"

#include "CKrSteelTable.h"
#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdCircleSteelMark.h"
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

#if !KXPLOT_PREVIEW_BUILD

namespace
{
using Set = CKxBoxSectionMarkSet;

// A row of sketches whose neighbours come closer than `gap` (or run into one
// another) closed up from x = left, each `gap` after the one before.
void CloseUpRow(const std::vector<CKdObjectIdArray>& row, double left, double gap)
{
    std::vector<CKmExtents3d> boxes;
    for (const CKdObjectIdArray& ids : row) {
        CKmExtents3d box;
        if (ids.GetSize() == 0 || !CKdDraw::GetEntityGeomExtents(ids, box) || box.ExtentsNull())
            return;
        boxes.push_back(box);
    }
    bool clear = true;
    for (size_t i = 0; i + 1 < boxes.size(); ++i)
        clear = clear && boxes[i + 1].MinPoint().x - boxes[i].MaxPoint().x >= gap;
    if (clear)
        return;
    double at = left;
    for (size_t i = 0; i < boxes.size(); ++i) {
        CKdDraw::EditEntMove(row[i], CKmVector3d(at - boxes[i].MinPoint().x, 0.0, 0.0));
        at += boxes[i].MaxPoint().x - boxes[i].MinPoint().x + gap;
    }
}
// Sketches of page 4 stand this far apart, and from the schedule.
constexpr double kSketchGap = 3.0;
// The least pitch of the rows under the check-hole elevation.
constexpr double kHoleShapesPitch = 10.0;

std::vector<CKmExtents3d> Boxes(const CKdDocument& doc, const std::vector<CKdObjectIdArray>& shapes)
{
    std::vector<CKmExtents3d> boxes;
    for (const CKdObjectIdArray& ids : shapes) {
        CKmExtents3d box;
        if (ids.GetSize() == 0 || !doc.GetEntityGeomExtents(ids, box) || box.ExtentsNull())
            return {};
        boxes.push_back(box);
    }
    return boxes;
}

// A row (closed up from `left`) whose sketches run past `right`: those
// from the first that does form a second row from `left`, `gap` under the
// first row. The second row's extents into `second`; false when the row
// fits and stays.
bool WrapRow(const CKdDocument& doc, const std::vector<CKdObjectIdArray>& row, double left, double right, double gap,
             CKmExtents3d& second)
{
    const std::vector<CKmExtents3d> boxes = Boxes(doc, row);
    size_t first = 0;
    while (first < boxes.size() && boxes[first].MaxPoint().x <= right)
        ++first;
    if (first == 0 || first == boxes.size())
        return false;
    double bottom = boxes[0].MinPoint().y;
    double top = boxes[first].MaxPoint().y;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i < first)
            bottom = std::min(bottom, boxes[i].MinPoint().y);
        else
            top = std::max(top, boxes[i].MaxPoint().y);
    }
    const double dy = bottom - gap - top;
    double at = left;
    for (size_t i = first; i < boxes.size(); ++i) {
        const CKmVector3d move(at - boxes[i].MinPoint().x, dy, 0.0);
        doc.EditEntMove(row[i], move);
        const CKmExtents3d moved = boxes[i] + move;
        if (i == first)
            second = moved;
        else
            second.AddExtents(moved);
        at += boxes[i].MaxPoint().x - boxes[i].MinPoint().x + gap;
    }
    return true;
}

// Sketches stacked top to bottom from `top`, their left ends at `left`, the
// gaps even and no wider than `foot` leaves room for (at least one unit).
void StackColumn(const CKdDocument& doc, const std::vector<CKdObjectIdArray>& column, double left, double top,
                 double foot)
{
    const std::vector<CKmExtents3d> boxes = Boxes(doc, column);
    if (boxes.empty())
        return;
    double heights = 0.0;
    for (const CKmExtents3d& box : boxes)
        heights += box.MaxPoint().y - box.MinPoint().y;
    const double n = static_cast<double>(boxes.size());
    const double gap = n > 1.0 ? std::clamp((top - foot - heights) / (n - 1.0), 1.0, 2.0 * kSketchGap) : 0.0;
    double at = top;
    for (size_t i = 0; i < boxes.size(); ++i) {
        doc.EditEntMove(column[i], CKmVector3d(left - boxes[i].MinPoint().x, at - boxes[i].MaxPoint().y, 0.0));
        at -= boxes[i].MaxPoint().y - boxes[i].MinPoint().y + gap;
    }
}
} // namespace

CString CKxDrawSteelCast::CountGradeDiam(const CKdSteelMark& mark) const
{
    CString text;
    text.Format(L"%d%s%d", mark.m_iCount1, GetSteelGradeString(mark.m_iGrade), mark.m_iDiameter);
    return text;
}

bool CKxDrawSteelCast::DrawMarkShape(int slot, const CKmPoint3d& at, CKdObjectIdArray* ids)
{
    if (!m_SteelMark.Exists(slot))
        return false;
    CKdSteelMark* mark = m_SteelMark.Mark(slot);
    const double scale = m_dViewScale[kSectionView];
    if (auto* loop = dynamic_cast<CKxTrapezoidSteelMark*>(mark))
        return DrawTrapezoidSteel(loop, at, scale, ids) != 0;
    if (auto* hoop = dynamic_cast<CKdHoopSteelMark*>(mark))
        return DrawSteel(hoop, at, scale, ids) != 0;
    if (auto* ring = dynamic_cast<CKdCircleSteelMark*>(mark))
        return DrawSteel(ring, at, scale, ids) != 0;
    if (auto* line = dynamic_cast<CKdLineSteelMark*>(mark))
        return DrawSteel(line, at, scale, ids) != 0;
    return false;
}

void CKxDrawSteelCast::DrawBarOne(const CKmPoint3d& D)
{
    CKdSteelMark* mark = m_SteelMark.Mark(Set::SlotTopTop);
    if (mark == nullptr || !mark->IsExist())
        return;
    const double W = m_dFrameWidth;
    const double sD = m_dViewScale[kFacadeView] / 1000.0;
    const double Rw = m_Contour.m_ExpaJointRabet.m_dStartWidth;
    const double Rd = m_Contour.m_ExpaJointRabet.m_dStartDepth;
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const double x1 = D.x;
    const double y1 = D.y;

    // Under the rabbet, up its inner wall, on along the deck; a leg of no
    // length (no rabbet) is neither drawn nor bent.
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPoint3d a(x1, y1 - Rd, 0.0);
    const CKmPoint3d b(x1 + Rw, y1 - Rd, 0.0);
    const CKmPoint3d c(x1 + Rw, y1, 0.0);
    const CKmPoint3d e(x1 + W / 4.0, y1, 0.0);
    const bool under = !CKmRealOperator::IsZero(Rw, -1.0, -1.0);
    const bool up = !CKmRealOperator::IsZero(Rd, -1.0, -1.0);
    const CKmPoint3d& deck = up ? c : a;
    if (under && up)
        CreateEntLine(a, b);
    if (up)
        CreateEntLine(c, b);
    CreateEntLine(deck, e);
    const CKmVector3d right4(4.0, 0.0, 0.0);
    if (under && up)
        DrawAlignSteelCode(a.MiddleTo(b), b, PartText(Rw * sD), 1);
    if (up)
        DrawAlignSteelCode(b.MiddleTo(c) + right4, c + right4, PartText(Rd * sD), 1);
    const double L = mark->m_dLength;
    const double r = L - (under && up ? Rw : 0.0) - (up ? Rd : 0.0);
    CString along;
    along.Format(L"%s或%s", PartText(r * sD), PartText((r + lap) * sD));
    DrawAlignSteelCode(CKmCurrency::GetLinePointByFactor(deck, e, 0.25), e, along, 1);

    // Cut length: the mean of both lengths less its 90° bends.
    CKrSteelTable table;
    const double bend = table.GetDecrea(mark->m_iDiameter, 90, static_cast<CKrEnum::SteelGrade>(mark->m_iGrade), 1);
    const int bends = up ? (under ? 2 : 1) : 0;
    mark->m_dLength = (L + lap / 2.0) * sD - bends * bend / 1000.0;
    // A mean of two lengths: the schedule's row says so as the shape does.
    mark->m_strLength = L"平均" + PartText(mark->m_dLength, 0);
    DrawSteelLeader(CKmPoint3d(x1 + W / 4.0 - W / 16.0, y1, 0.0), 1, 1, CountGradeDiam(*mark), mark->m_strLength,
                    mark->GetSteelCode(), CKdEnum::DirectHorizontal);
}

void CKxDrawSteelCast::DrawThickenLongBar(const CKmPoint3d& Q0)
{
    CKdSteelMark* mark = m_SteelMark.Mark(SlotThickenLong);
    if (mark == nullptr || !mark->IsExist() || m_FlangeFacadePoints.GetSize() < 7)
        return;
    const double sD = m_dViewScale[kFacadeView] / 1000.0;
    const double sectionScale = m_dViewScale[kSectionView];
    const CKmPoint3d& F4 = m_FlangeFacadePoints[4];
    const CKmPoint3d& F5 = m_FlangeFacadePoints[5];
    const CKmPoint3d& F6 = m_FlangeFacadePoints[6];
    // A flange of constant thickness has no bend to sketch.
    const double rise = F6.y - F5.y;
    if (CKmRealOperator::IsZero(rise, -1.0, -1.0))
        return;
    // Without a transition the bar turns up at the step, square.
    const bool step = CKmRealOperator::IsZero(F6.x - F5.x, -1.0, -1.0);
    const double flat =
        F5.x - F4.x - m_Steel.m_SteelProtection.m_dBeamEndMainCover - (step ? FlangeLongBarLift() : 0.0);
    const double L33 = mark->m_dLength;

    // Both legs before their texts: a text leaves the dimension layer current.
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPoint3d Q1 = Q0 + CKmVector3d(flat, 0.0, 0.0);
    const double u = F6.x - F5.x + AnchorLength(SlotThickenLong, 4);
    const double k = step ? 0.0 : (F6.x - F5.x) / rise;
    const CKmPoint3d Q2 = step ? Q1 + CKmVector3d(0.0, L33 - flat, 0.0) : Q1 + CKmVector3d(u, u / k, 0.0);
    CreateEntLine(Q0, Q1);
    CreateEntLine(Q2, Q1);
    CKdObjectId flatText, slopeText;
    DrawAlignSteelCode(Q0.MiddleTo(Q1), Q1, PartText(flat * sD), 1, &flatText);
    const CKmPoint3d mid =
        step ? Q1.MiddleTo(Q2) : CKmCurrency::GetLinePointByCoordinate(Q1, Q2, (Q1.x + Q2.x) / 2.0, 1);
    DrawAlignSteelCode(mid, Q2, PartText((L33 - flat) * sD), 1, &slopeText);
    CString code;
    code.Format(L"%d", mark->m_iCode);
    CKdObjectIdArray leader;
    DrawSteelLeader(mid, 1, 0, CountGradeDiam(*mark), PartText(L33 * sD, 0), code, CKdEnum::DirectHorizontal,
                    &leader);
    if (step)
        return;

    SetCurLayer(CKdEnum::LayerDim);
    const double reach = 200.0 / sectionScale;
    const CKmPoint3d p1 = CKmCurrency::GetLinePointByCoordinate(Q0, Q1, Q1.x - reach, 1);
    const CKmPoint3d p2 = CKmCurrency::GetLinePointByDistance(Q1, Q2, reach);
    const CString degrees =
        CKmStringOperator::GetRealString(CKmCurrency::Degrees(CKmCurrency::GetAngleBy3Pt(Q0, Q1, Q2)), 2) + L"%%d";
    CKdObjectId dim;
    CreateEntAngleDimension(Q1, p1, p2, true, true, degrees, &dim);
    EditDimArrowSize(dim, 1.5);
    CKdObjectIdArray slope;
    DrawTriangleSlope(Q1 + CKmVector3d(0.0, -4.0, 0.0), (Q2.y - Q1.y) / (Q2.x - Q1.x), -3.0, &slope);
    // A short sloped leg brings its label down onto the slope symbol: the
    // symbol steps down below the label.
    CKmExtents3d slopeBox, leaderBox;
    GetEntityGeomExtents(slope, slopeBox);
    GetEntityGeomExtents(leader, leaderBox);
    constexpr double kFar = 1e12;
    if (!leaderBox.ExtentsNull() &&
        slopeBox.Overlaps(CKmExtents3d(leaderBox.MinPoint(), CKmPoint3d(leaderBox.MaxPoint().x, kFar, 0.0)))) {
        EditEntMove(slope, CKmVector3d(0.0, leaderBox.MinPoint().y - 1.0 - slopeBox.MaxPoint().y, 0.0));
        GetEntityGeomExtents(slope, slopeBox);
    }

    // Short legs bring their texts onto the angle's: each leg's text slides
    // along its leg away from the bend until clear, its middle half its
    // length short of the leg's end; a flat leg too short for that has its
    // text below it.
    CKmExtents3d angleBox;
    if (dim.IsNull() || !GetDimTextBox(dim, angleBox) || angleBox.ExtentsNull()) {
        UseViewDimstyle(sectionScale);
        return;
    }
    // Half a unit clear of the angle's text; where the text stands it may touch it.
    constexpr double kClear = 0.5;
    KxLabelRoom angle;
    angle.AddFixed(KxUprightRect(angleBox));
    // False when the text still lies on the angle's.
    const auto slide = [&](const CKdObjectId& text, const CKmPoint3d& from, const CKmPoint3d& to) {
        CKmExtents3d box;
        if (text.IsNull() || !GetEntityGeomExtents(text, box) || box.ExtentsNull() || !box.Overlaps(angleBox))
            return true;
        const double length = from.DistanceTo(to);
        const CKmVector3d dir = (to - from).GetNormal();
        const double half = (box.MaxPoint().x - box.MinPoint().x) / 2.0 / std::max(std::fabs(dir.x), 0.5);
        // Along the leg away from the bend, at most so far that the text's
        // middle stays half its length short of the leg's end.
        const double reach = std::min(200.0, length - half - ((box.CenterPt() - from) | dir));
        const std::vector<double> steps = KxStepsAlong(0.5, 0.0, reach);
        std::vector<KxTextRect> places;
        for (const double t : steps) {
            places.push_back(KxUprightRect(box));
            places.back().centre = places.back().centre + dir * t;
        }
        const int k = angle.FirstFree(places, kClear);
        if (k <= 0)
            return false;
        EditEntMove(text, dir * steps[k]);
        return true;
    };
    slide(slopeText, Q1, Q2);
    CKmExtents3d flatBox;
    if (!slide(flatText, Q1, Q0) && GetEntityGeomExtents(flatText, flatBox)) {
        const CKmVector3d across(0.0, 2.0 * Q1.y - flatBox.MaxPoint().y - flatBox.MinPoint().y, 0.0);
        KxLabelRoom beside;
        for (const CKmExtents3d* b : {&slopeBox, &leaderBox})
            if (!b->ExtentsNull())
                beside.AddFixed(KxUprightRect(*b));
        KxTextRect below = KxUprightRect(flatBox);
        below.centre = below.centre + across;
        if (beside.IsFree(below, kClear))
            EditEntMove(flatText, across);
    }
    UseViewDimstyle(sectionScale);
}

bool CKxDrawSteelCast::DrawAllSteel(const CKmPoint3d& origin, double)
{
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double FX = m_dFrameMarginX;
    const double FY = m_dFrameMarginY;
    auto at = [](double x, double y) { return CKmPoint3d(x, y, 0.0); };

    // Block 1, under the cross section of page 1.
    const double yc = m_SectionCornerPoints[0].y;
    const double p1 = (yc - 45.0 - origin.y + FY) / 6.0;
    const double y1 = yc - 0.15 * H;
    const double x1 = origin.x - 0.4375 * W;
    DrawBarOne(at(x1, y1));
    for (int i = 1; i <= 3; ++i)
        DrawMarkShape(Set::SlotTopTop + i, at(x1 + W / 8.0, y1 - i * p1));
    double y = y1;
    for (int slot = Set::SlotArmBottom; slot <= Set::SlotSideInner; ++slot)
        if (DrawMarkShape(slot, at(origin.x, y)))
            y -= p1;
    y = y1;
    for (int slot = Set::SlotArmChop; slot <= Set::SlotBottomChop; ++slot)
        if (DrawMarkShape(slot, at(origin.x + 0.3125 * W, y)))
            y -= p1;

    // Block 2, right of the half plan on page 3; its extents, which block 3
    // keeps clear of.
    CKmExtents3d block2;
    CKdObjectIdArray block2Ids;
    auto keep = [&](const CKdObjectIdArray& ids) {
        CKmExtents3d box;
        if (ids.GetSize() > 0 && GetEntityGeomExtents(ids, box) && !box.ExtentsNull())
            block2.AddExtents(box);
        block2Ids.Append(ids);
    };
    if (m_PlanRightPoints.GetSize() > 0) {
        const CKmPoint3d& R0 = m_PlanRightPoints[0];
        const double p2 = (R0.y - (origin.y + 3.0 * FY)) / 9.0;
        // Past the two laps, at least the room their labels take: without a
        // lap the block would reach back onto the ring beside the hole's plan.
        const double laps = 2.0 * GetFacadeValues().ll;
        CKmPoint3d pt = R0 + CKmVector3d(laps + 20.0 + W / 4.0, 0.0, 0.0);
        auto next = [&](int slot, double pitch) {
            CKdObjectIdArray ids;
            if (DrawMarkShape(slot, pt, &ids))
                pt.y -= pitch * p2;
            keep(ids);
        };
        next(Set::SlotTransTopTop, 1.5);
        next(SlotTransTopTopA, 1.5);
        next(SlotTransTopTopB, 1.0);
        next(SlotTransTopTopC, 1.0);
        next(Set::SlotTransTopBottom, 1.0);
        // The closed loop is drawn to scale: its left end kept in line with
        // the sketches above, clear of the ring beside the hole's plan. A
        // loop too wide for the rest of the page is drawn smaller, to fit.
        const double left = pt.x;
        auto* loop = m_SteelMark.Exists(Set::SlotTransBottomTop)
                         ? dynamic_cast<CKxTrapezoidSteelMark*>(m_SteelMark.Mark(Set::SlotTransBottomTop))
                         : nullptr;
        if (loop != nullptr) {
            const double scale = m_dViewScale[kSectionView];
            const double width = (loop->m_dSide[1][0] + loop->m_dSide[1][1]) / 2.0 * 1000.0 / scale;
            const double from = left - std::min(width / 2.0, W / 8.0);
            const double areaRight = PageOrigin(origin - CKmVector3d(FX + W / 2.0, 0.0, 0.0), 2).x + FX + W;
            // The side texts stand a text height and a half outside the loop.
            const double room = areaRight - 1.5 * m_pParamDocument->m_Steel.m_dTextHeight - 1.0 - from;
            const double drawn = room > 0.0 ? std::min(width, room) : width;
            pt.x = from + drawn / 2.0;
            CKdObjectIdArray ids;
            if (DrawTrapezoidSteel(loop, pt, scale * width / drawn, &ids) != 0)
                pt.y -= p2;
            keep(ids);
        } else {
            next(Set::SlotTransBottomTop, 1.0);
        }
        pt.x = left;
        if (!m_BottomClosed)
            next(Set::SlotTransBottomBottom, 1.0);
        next(Set::SlotAuxiliary, 1.0);
        // A plan that reaches far right pushes the block past the page's
        // right edge: it moves back left, never onto the laps' labels.
        const double areaRight = PageOrigin(origin - CKmVector3d(FX + W / 2.0, 0.0, 0.0), 2).x + FX + W;
        if (!block2.ExtentsNull() && block2.MaxPoint().x > areaRight) {
            const double back = std::min(block2.MaxPoint().x - areaRight,
                                         block2.MinPoint().x - (R0.x + laps + kSketchGap));
            if (back > 0.0) {
                EditEntMove(block2Ids, CKmVector3d(-back, 0.0, 0.0));
                block2 = block2 + CKmVector3d(-back, 0.0, 0.0);
            }
        }
    }

    // Block 3 below the check-hole elevation, with bar c+8 drawn by hand;
    // without the check hole in the place of its elevation.
    const bool hole = m_SteelMark.Exists(SlotHoleRing);
    const CKmPoint3d K2 = hole ? m_CheckHoleKeyPoints[2]
                               : m_CheckHoleOrigin + CKmVector3d(-W / 9.0 - 0.1 * W, 0.15 * H - 12.0, 0.0);
    // Rows a sketch's texts apart at least; KeepHoleShapesOnPages moves a
    // block that then passes the page's foot.
    const double p3 = std::max((K2.y - 45.0 - origin.y + FY) / 6.0, kHoleShapesPitch);
    const CKmPoint3d P = K2 + CKmVector3d(0.1 * W, -0.15 * H, 0.0);
    const KxDrawnMark holeShapes;
    DrawMarkShape(SlotHaunchDots, P);
    DrawMarkShape(SlotHaunchBar, P - CKmVector3d(0.0, p3, 0.0));
    DrawMarkShape(SlotThickenTrans, P - CKmVector3d(0.0, 2.0 * p3, 0.0));
    CKdObjectIdArray secondIds;
    const bool second = DrawMarkShape(SlotThickenTransA, P + CKmVector3d(W / 4.0, 0.0, 0.0), &secondIds);
    // At small scales the plan's column comes nearer: the second sketch,
    // whose label ends at its right, steps left clear of that column (bar
    // 18a's "70&16" stood on the closed loop's side text at 1:100).
    CKmExtents3d box;
    if (second && !block2.ExtentsNull() && GetEntityGeomExtents(secondIds, box) &&
        box.Overlaps(CKmExtents3d(block2.MinPoint() - CKmVector3d(kSketchGap, 0.0, 0.0), block2.MaxPoint())))
        EditEntMove(secondIds, CKmVector3d(block2.MinPoint().x - kSketchGap - box.MaxPoint().x, 0.0, 0.0));
    DrawThickenLongBar(P + CKmVector3d(0.15 * W, second ? -2.0 * p3 : 0.0, 0.0));
    m_HoleShapes.RemoveAll();
    holeShapes.Drawn(m_HoleShapes);

    // The check-hole ring beside its plan.
    SetHoleRing();
    DrawMarkShape(SlotHoleRing, m_CheckHolePlanPoint + CKmVector3d(0.15 * W, 0.0, 0.0), &m_HoleDetail);

    // Page 4: the stirrups in a row, then a last column below its start.
    const int cells = m_Contour.BoxCount();
    const double xs = origin.x + (cells == 1 ? 32.0 : 31.5) * FX + 2.5 * W;
    const double step = (W - 20.0) / (2.0 * cells + 4.0);
    CKmPoint3d s = at(xs, origin.y + H - FY);
    SetUpStirrup(Set::SlotStirrupLeft, m_Contour.m_TransSlope.m_dLeftSlope, WebAngle());
    std::vector<CKdObjectIdArray> shapes;
    auto row = [&](int slot) {
        CKdObjectIdArray ids;
        auto* hoop = m_SteelMark.Exists(slot) ? dynamic_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(slot)) : nullptr;
        if (hoop != nullptr && DrawSteel(hoop, s, m_dViewScale[kSectionView], &ids) != 0)
            shapes.push_back(ids);
        s.x += step;
    };
    row(Set::SlotStirrupLeft);
    row(Set::SlotStirrupRight);
    for (int j = 1; j <= cells - 1 && j <= Set::kMaxMidWebs; ++j)
        row(Set::SlotStirrupMid + j);
    row(SlotTransitStirrupLeft);
    row(SlotTransitStirrupRight);
    for (int j = 1; j <= cells - 1 && j <= Set::kMaxMidWebs; ++j)
        row(SlotTransitStraight + j);
    // With three cells and more the even step sets the sketches on one
    // another and the last into the schedule: the row is closed up from the
    // left edge of the page's drawing area. A row still too long for the
    // room left of the schedule (four cells and more) wraps: the sketches
    // past it form a second row under the first.
    const CKmPoint3d page4 = PageOrigin(origin - CKmVector3d(FX + W / 2.0, 0.0, 0.0), 3);
    const double rowLeft = page4.x + FX + 2.0;
    const double scheduleWidth =
        m_SteelMark.DetailTableSize(*this, [this](int slot) { return LeftOutOfTables(slot); }).x;
    const double schedule = ScheduleAnchor(page4).x - scheduleWidth / 2.0 - kSketchGap;
    CloseUpRow(shapes, rowLeft, kSketchGap);
    CKmExtents3d secondRow;
    const bool wrapped = WrapRow(*this, shapes, rowLeft, schedule, kSketchGap, secondRow);

    const double depth = m_Contour.m_TrigidContour[m_TrigidIndex].m_BeamDepth.m_dMidHeigh;
    const double p4 = 1.5 * depth / 3.0;
    const CKmPoint3d E = at(origin.x + 32.0 * FX + 2.6 * W, origin.y + H - FY - 1.5 * depth - 10.0);
    // Two columns of two; a bar not in use leaves its place to the next.
    const CKmPoint3d places[] = {E, E - CKmVector3d(0.0, p4, 0.0), E + CKmVector3d(0.3 * W, 0.0, 0.0),
                                 E + CKmVector3d(0.3 * W, -p4, 0.0)};
    std::vector<CKdObjectIdArray> last;
    int k = 0;
    for (int slot : {int(SlotTransitStraight), int(SlotHoleVertical), int(SlotHoleRadial), int(SlotWebSlopeBar)}) {
        CKdObjectIdArray ids;
        if (DrawMarkShape(slot, places[k], &ids)) {
            last.push_back(ids);
            ++k;
        }
    }
    // Beside a second row of sketches the last column stands in one column
    // right of it, from its top down to the quantity table.
    if (wrapped) {
        const double foot = ScheduleAnchor(page4).y - 0.7 * H + kSketchGap;
        StackColumn(*this, last, secondRow.MaxPoint().x + 2.0 * kSketchGap, secondRow.MaxPoint().y, foot);
    }
    return true;
}

void CKxDrawSteelCast::KeepHoleShapesOnPages(const KxDrawnMark& sheet, const CKmPoint3d& origin)
{
    auto area = [&](int page) {
        const CKmPoint3d low = PageOrigin(origin, page) + CKmVector3d(m_dFrameMarginX, m_dFrameMarginY, 0.0);
        return CKmExtents3d(low, low + CKmVector3d(m_dFrameWidth, m_dFrameHeight, 0.0));
    };
    // The detail with its shapes where the detail passes the page, else (or
    // where they find no place) the shapes alone.
    CKdObjectIdArray together = m_HoleShapes;
    together.Append(m_HoleDetail);
    const CKmExtents3d detail = KxBoxOf(*this, m_HoleDetail);
    std::vector<const CKdObjectIdArray*> tries;
    if (!detail.ExtentsNull() && !area(2).ExtentsInExtents(detail, true))
        tries.push_back(&together);
    tries.push_back(&m_HoleShapes);
    CKdObjectIdArray drawn;
    sheet.Drawn(drawn);
    for (const CKdObjectIdArray* moving : tries)
    {
        const CKmExtents3d block = KxBoxOf(*this, *moving);
        if (block.ExtentsNull() || area(2).ExtentsInExtents(block, true) ||
            KxMoveToFreePlace(*this, *moving, drawn, {area(2), area(3)}, 2.0 * kSketchGap, kSketchGap))
            return;
    }
}

#else

bool CKxDrawSteelCast::DrawAllSteel(const CKmPoint3d&, double)
{
    return true;
}

void CKxDrawSteelCast::KeepHoleShapesOnPages(const KxDrawnMark&, const CKmPoint3d&) {}

#endif

GIRDERPLOT_END_NAMESPACE
