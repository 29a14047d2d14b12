#include "CKxPretensionCodeAutoDim.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmVector3d.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"

#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr double kTol = KM_REAL_TOLERANCE;
using KxPlot::kPi;
// A block moved off a placed box keeps this clearance from it.
constexpr double kBlockClearance = 1.0;
// A block seated in a room steps this many half text heights out at most.
constexpr int kSeatSteps = 40;
// Steps an aligned code takes along its line each way, and half text
// heights it moves round its place at most after those.
constexpr int kAlignedSteps = 3;
constexpr int kAlignedRound = 8;

bool SameX(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return CKmRealOperator::RealCompare(a.x, b.x, kTol, 0.0) == 0;
}

// "<" within the tolerance.
bool Less(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, kTol, 0.0) < 0;
}
} // namespace

CKxPretensionCodeAutoDim::~CKxPretensionCodeAutoDim() = default;

void CKxPretensionCodeAutoDim::SetCells(const CellArray& cells)
{
    m_arrCells.SetSize(cells.GetSize());
    for (int i = 0; i < cells.GetSize(); ++i)
        m_arrCells[i] = cells[i];
}

int CKxPretensionCodeAutoDim::DoAutoDim()
{
    ClearGroups();
    // A placer that took a document's settings draws on its layers and
    // styles; one used as constructed sets them up from its own configuration.
    if (m_objLayerId[CKdEnum::LayerDim].IsNull())
        CKdDocument::InitDocumentCondition(0, CKdEnum::UnitCM);

    switch (m_iMode)
    {
    case 0:
        MergeCells();
        SortCells(MajoritySide() == 1);
        if (GroupCells() == 0)
            return 0;
        return PlaceBlocks(true);
    case 1:
        MergeCells();
        SortCells(true);
        if (GroupCells() == 0)
            return 0;
        return PlaceAligned();
    case 2:
        MergeCells();
        SortCells(true);
        if (GroupCells() == 0)
            return 0;
        return PlaceBlocks(false);
    default:
        return 0;
    }
}

void CKxPretensionCodeAutoDim::MergeCells()
{
    const CString joiner = m_iJoinWithSpace != 0 ? CString(L" ") : CString(L"|");
    for (int j = m_arrCells.GetSize() - 1; j >= 1; --j)
    {
        const CKxPretensionCodeDimCell& cj = m_arrCells[j];
        for (int i = j - 1; i >= 0; --i)
        {
            CKxPretensionCodeDimCell& ci = m_arrCells[i];
            if (!ci.m_ptAnchor.Equal(cj.m_ptAnchor, kTol))
                continue;
            if (m_iMode == 1 && CKmCurrency::PointOnLine(cj.m_ptAnchor, cj.m_ptDirect, ci.m_ptDirect, 1, kTol) == 0)
                continue;
            ci.m_strCode = ci.m_strCode + joiner + cj.m_strCode;
            m_arrCells.RemoveAt(j);
            break;
        }
    }
}

void CKxPretensionCodeAutoDim::SortCells(bool ascending)
{
    const int n = m_arrCells.GetSize();
    for (int i = 0; i < n; ++i)
    {
        for (int j = i + 1; j < n; ++j)
        {
            const CKmPoint3d& a = m_arrCells[j].m_ptAnchor;
            const CKmPoint3d& b = m_arrCells[i].m_ptAnchor;
            bool first = false;
            if (SameX(a, b))
                first = a.y > b.y;
            else
                first = ascending ? a.x < b.x : a.x > b.x;
            if (first)
            {
                const CKxPretensionCodeDimCell swap = m_arrCells[i];
                m_arrCells[i] = m_arrCells[j];
                m_arrCells[j] = swap;
            }
        }
    }
}

int CKxPretensionCodeAutoDim::GroupCells()
{
    const int n = m_arrCells.GetSize();
    if (n == 0)
        return 0;
    m_arrGroups.SetSize(n);
    m_arrGroups[0] = 0;
    for (int i = 1; i < n; ++i)
        m_arrGroups[i] = m_arrGroups[i - 1] + (SameX(m_arrCells[i].m_ptAnchor, m_arrCells[i - 1].m_ptAnchor) ? 0 : 1);
    return 1;
}

int CKxPretensionCodeAutoDim::MajoritySide() const
{
    int left = 0;
    int right = 0;
    for (int i = 0; i < m_arrCells.GetSize(); ++i)
        (m_arrCells[i].m_iSide != 0 ? left : right) += 1;
    return left >= right ? 1 : 0;
}

int CKxPretensionCodeAutoDim::PlaceBlocks(bool upward)
{
    m_arrPlaced.RemoveAll();
    const int majority = MajoritySide();
    const int n = m_arrCells.GetSize();
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int s = 0; s < n;)
        {
            int k = 1;
            while (s + k < n && m_arrGroups[s + k] == m_arrGroups[s])
                ++k;
            const bool takes = (m_arrCells[s].m_iSide != 0 ? 1 : 0) == majority;
            if (takes == (pass == 0))
            {
                double y = upward ? m_dGap : m_arrCells[s + k - 1].m_ptAnchor.y - m_dGap;
                y = AvoidPlacedBlocks(MeasureBlock(s, k, y, upward), y, upward);
                bool flipped = false;
                if (m_pRoom != nullptr)
                    SeatBlock(s, k, upward, y, flipped);
                RecordBlock(DrawBlock(s, k, y, upward, flipped), upward);
            }
            s += k;
        }
    }
    m_arrPlaced.RemoveAll();
    return 1;
}

int CKxPretensionCodeAutoDim::CountRows(const CString& code, double& width) const
{
    CStringArray rows;
    const int n = SplitRows(code, rows);
    for (int i = 0; i < n; ++i)
    {
        const double w = GetTextWidth(rows[i]);
        if (w > width)
            width = w;
    }
    return n;
}

double CKxPretensionCodeAutoDim::GetTextWidth(const CString& text) const
{
    const CKdParamLeader& leader = m_pParamDocument->m_Leader;
    CKmExtents3d box;
    CKdDraw::GetVirtualTextWidth(text, m_objTextstyleId[CKdEnum::TextstyleDim], leader.m_dTextHeight,
                                 leader.m_dWidthFactor, &box);
    return box.ExtentsNull() ? 0.0 : box.Width();
}

int CKxPretensionCodeAutoDim::SplitRows(const CString& code, CStringArray& rows)
{
    int count = 0;
    int start = 0;
    for (;;)
    {
        const int bar = code.Find(L'|', start);
        if (bar < 0)
        {
            rows.Add(code.Mid(start));
            return count + 1;
        }
        rows.Add(code.Mid(start, bar - start));
        ++count;
        start = bar + 1;
    }
}

CKxPretensionCodeAutoDim::BlockShape CKxPretensionCodeAutoDim::Shape(int s, int k, double y, bool upward,
                                                                     bool flipped) const
{
    const CKdParamLeader& leader = m_pParamDocument->m_Leader;
    int rows = 0;
    double w = 0.0;
    for (int i = s; i < s + k; ++i)
        rows += CountRows(m_arrCells[i].m_strCode, w);
    BlockShape shape;
    // One offset between any two rows: a separator between cells, a bare gap
    // between the codes merged into one cell.
    shape.h = leader.m_dTextHeight * rows + leader.m_dOffset * (rows - 1);
    shape.x0 = m_arrCells[upward ? s + k - 1 : s].m_ptAnchor.x;
    const double d = (m_arrCells[s].m_iSide != 0 ? -1.0 : 1.0) * (flipped ? -1.0 : 1.0);
    shape.x1 = shape.x0 + d * (w + 2.0 * leader.m_dOverWidth);
    return AtLevel(shape, y, upward);
}

CKxPretensionCodeAutoDim::BlockShape CKxPretensionCodeAutoDim::AtLevel(BlockShape shape, double y, bool upward)
{
    shape.y0 = upward ? y : y - shape.h;
    return shape;
}

CKmExtents3d CKxPretensionCodeAutoDim::BoxOf(const BlockShape& b)
{
    return CKmExtents3d(CKmPoint3d(std::fmin(b.x0, b.x1), b.y0, 0.0),
                        CKmPoint3d(std::fmax(b.x0, b.x1), b.y0 + b.h, 0.0));
}

CKmExtents3d CKxPretensionCodeAutoDim::MeasureBlock(int s, int k, double y, bool upward, bool flipped) const
{
    return BoxOf(Shape(s, k, y, upward, flipped));
}

double CKxPretensionCodeAutoDim::AvoidPlacedBlocks(const CKmExtents3d& box, double y, bool upward) const
{
    const double over = m_pParamDocument->m_Leader.m_dOverWidth;
    CKmExtents3d b = box;
    // Every move clears the box it met and goes one way only, so the walk
    // ends after at most one move per placed box.
    for (int moves = 0; moves <= m_arrPlaced.GetSize(); ++moves)
    {
        bool met = false;
        double to = y;
        for (int i = 0; i < m_arrPlaced.GetSize(); ++i)
        {
            const CKmExtents3d& p = m_arrPlaced[i];
            const CKmPoint3d cb = b.CenterPt();
            const CKmPoint3d cp = p.CenterPt();
            if (Less(std::fabs(cb.x - cp.x), (b.Width() + p.Width() + 4.0 * over) / 2.0) &&
                Less(std::fabs(cb.y - cp.y), (b.Heigh() + p.Heigh()) / 2.0))
            {
                met = true;
                to = upward ? p.MaxPoint().y + kBlockClearance : p.MinPoint().y - b.Heigh() - kBlockClearance;
            }
        }
        if (!met)
            break;
        // Upward blocks keep their bottom at y, downward ones their top.
        const double dy = to - y;
        b = b + CKmVector3d(0.0, dy, 0.0);
        y = to;
    }
    return y;
}

void CKxPretensionCodeAutoDim::SeatBlock(int s, int k, bool upward, double& y, bool& flipped) const
{
    const double step = m_pParamDocument->m_Leader.m_dTextHeight / 2.0;
    // Further out from its anchors on its own side of the leader, then on
    // the other side; last back towards them, and past them.
    struct Pass
    {
        bool other;
        double way;
        int from;
    };
    const double out = upward ? 1.0 : -1.0;
    // The block's rows and width are measured once for each side; its
    // level alone changes from place to place.
    const BlockShape sides[2] = {Shape(s, k, y, upward, false), Shape(s, k, y, upward, true)};
    // The texts stand an offset above the block's underline; blocks side by
    // side keep a quarter text height more each, so that their codes do not
    // read as one.
    const auto blockAt = [&](double at, bool other) {
        CKmExtents3d box = BoxOf(AtLevel(sides[other ? 1 : 0], at, upward));
        box.AddPoint(box.MaxPoint() + CKmVector3d(0.0, m_pParamDocument->m_Leader.m_dOffset, 0.0));
        return KxUprightRect(box);
    };
    const auto rectAt = [&](double at, bool other) {
        KxTextRect rect = blockAt(at, other);
        rect.halfLength += step / 2.0;
        return rect;
    };
    // Places are made and tried one at a time, up to the first free one.
    bool first = true;
    double placeAt = y;
    KxTextRect place;
    for (const Pass& pass : {Pass{false, out, 0}, Pass{true, out, 0}, Pass{false, -out, 1}})
    {
        for (int i = pass.from; i <= kSeatSteps; ++i)
        {
            const double at = y + pass.way * i * step;
            const KxTextRect rect = rectAt(at, pass.other);
            // Where the block stands it moves only off what it meets.
            const double gap = first ? 0.0 : kBlockClearance;
            if (first)
            {
                placeAt = at;
                place = rect;
                first = false;
            }
            if (m_pRoom->IsFree(rect, gap) && (m_pLines == nullptr || m_pLines->IsFree(blockAt(at, pass.other), gap)))
            {
                m_pRoom->AddFixed(rect);
                y = at;
                flipped = pass.other;
                return;
            }
        }
    }
    // None is free: the block stands at its place, reported.
    m_pRoom->Seat(m_arrCells[s].m_strCode, {place}, kBlockClearance, CKdObjectId(), 0.0);
    y = placeAt;
    flipped = false;
}

CKmExtents3d CKxPretensionCodeAutoDim::DrawBlock(int s, int k, double y, bool upward, bool flipped)
{
    const CKdParamLeader& leader = m_pParamDocument->m_Leader;
    const BlockShape shape = Shape(s, k, y, upward, flipped);
    const double x0 = shape.x0;
    const double x1 = shape.x1;
    const double y0 = shape.y0;
    const CKmPoint3d a = m_arrCells[upward ? s + k - 1 : s].m_ptAnchor;
    CKmPoint3d e(x0, y0, 0.0);

    SetCurLayer(CKdEnum::LayerDim);
    CKdDraw::CreateEntLine(CKmPoint3d(x0, y0, 0.0), CKmPoint3d(x1, y0, 0.0));
    CKmExtents3d drawn;
    double r = y0 + leader.m_dOffset;
    const double mid = (x0 + x1) / 2.0;
    for (int i = 0; i < k; ++i)
    {
        const CKxPretensionCodeDimCell& cell = m_arrCells[s + k - 1 - i];
        if (i > 0)
        {
            CKdDraw::CreateEntLine(CKmPoint3d(x0, r, 0.0), CKmPoint3d(x1, r, 0.0));
            if (upward)
                e.y = r;
            r += leader.m_dOffset;
        }
        CStringArray rows;
        const int n = SplitRows(cell.m_strCode, rows);
        for (int j = 0; j < n; ++j)
        {
            if (j > 0)
                r += leader.m_dOffset;
            CKdObjectId id;
            CKdDraw::CreateEntText(rows[j], CKmPoint3d(), leader.m_dTextHeight, leader.m_dWidthFactor, 0.0,
                                   m_objTextstyleId[CKdEnum::TextstyleDim], CKdEnum::AlignMiddleCenter, &id);
            CKmExtents3d box;
            if (CKdDraw::GetEntityGeomExtents(id, box) != 0 && !box.ExtentsNull())
            {
                const CKmVector3d move(mid - box.CenterPt().x, r - box.MinPoint().y, 0.0);
                CKdDraw::EditEntMove(id, move);
                drawn.AddExtents(box + move);
            }
            r += leader.m_dTextHeight;
        }
    }
    if (!a.Equal(e, kTol))
        CKdDraw::CreateEntLine(a, e);
    for (int i = s; i < s + k; ++i)
    {
        const CKmPoint3d& p = m_arrCells[i].m_ptAnchor;
        if (p.Equal(e, kTol))
            continue;
        const CKmPoint3d tip =
            CKmCurrency::GetLinePointByRoate(p, e, leader.m_dArrowLength * std::cos(leader.m_dArrowAngle),
                                             leader.m_dArrowLength * std::sin(leader.m_dArrowAngle), -KxPlot::kHalfPi);
        CKdDraw::CreateEntLine(p, tip);
    }
    return drawn;
}

void CKxPretensionCodeAutoDim::RecordBlock(const CKmExtents3d& box, bool upward)
{
    if (box.ExtentsNull())
        return;
    for (int i = 0; i < m_arrPlaced.GetSize(); ++i)
    {
        const CKmExtents3d& p = m_arrPlaced[i];
        const bool before = upward ? Less(box.MinPoint().y, p.MinPoint().y) : Less(p.MaxPoint().y, box.MaxPoint().y);
        if (before)
        {
            m_arrPlaced.InsertAt(i, box);
            return;
        }
    }
    m_arrPlaced.Add(box);
}

int CKxPretensionCodeAutoDim::PlaceAligned()
{
    const double over = m_pParamDocument->m_Leader.m_dOverWidth;
    for (int i = 0; i < m_arrCells.GetSize(); ++i)
    {
        const CKxPretensionCodeDimCell& cell = m_arrCells[i];
        // A label without a direction has no line to lie on.
        if (cell.m_ptAnchor.Equal(cell.m_ptDirect, kTol))
            continue;
        CString text = cell.m_strCode;
        text.Replace(L"|", L"、");
        const double w = GetTextWidth(text);
        const CKmPoint3d p =
            CKmCurrency::GetLinePointByDistance(cell.m_ptAnchor, cell.m_ptDirect, w / 2.0 + 2.0 * over);
        CKmPoint3d q = CKmCurrency::GetLinePointByDistance(cell.m_ptAnchor, cell.m_ptDirect, w + 4.0 * over);
        // Directions of the left half-plane are written back towards the
        // anchor, so that every label reads from left to right.
        const double angle = CKmCurrency::GetLineAngle(cell.m_ptAnchor, cell.m_ptDirect);
        if (angle > KxPlot::kHalfPi + kTol && angle <= 1.5 * kPi + kTol)
            q = cell.m_ptAnchor;
        CKdObjectId id;
        DrawAlignSteelCode(p, q, text, 1, &id);
        if (m_pRoom == nullptr || id.IsNull())
            continue;
        // Along its line away from the anchor first, then off the line.
        KxMoves moves;
        moves.onLine = cell.m_ptAnchor;
        moves.alongSteps = kAlignedSteps;
        const CKmVector3d out = cell.m_ptDirect - cell.m_ptAnchor;
        const double rotation = CKmCurrency::GetLineAngle(p, q);
        const bool forward = out.x * std::cos(rotation) + out.y * std::sin(rotation) > 0.0;
        (forward ? moves.alongLo : moves.alongHi) = 0.0;
        KxTextRect place;
        if (!KxLabelRoom::Measure(*this, id, rotation, m_pParamDocument->m_Steel.m_dTextHeight, place))
            continue;
        // Then round its place, nearer places first, off its line to its own
        // side before the other.
        std::vector<KxTextRect> candidates = KxDrafterCandidates(place, moves, kBlockClearance);
        for (const CKmVector3d& by : KxStepsOff(place.halfHeight, kAlignedRound, place.along, 1.0))
        {
            KxTextRect moved = place;
            moved.centre = moved.centre + by;
            candidates.push_back(moved);
        }
        // Where the code stands it moves only off what it meets.
        const KxSeat seat = m_pRoom->Seat(text, candidates, kBlockClearance, id, 0.0);
        if (seat.index != 0)
            EditEntMove(id, seat.offset);
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE
#endif
