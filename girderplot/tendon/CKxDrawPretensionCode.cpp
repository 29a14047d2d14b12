#include "CKxDrawPretensionCode.h"

#if !KXPLOT_PREVIEW_BUILD

#include "KdDrawBackEnd.h"

#include "CKmCurrency.h"
#include "CKmMatrix3d.h"
#include "CKmRealOperator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
bool Same(double a, double b) { return CKmRealOperator::RealEqual(a, b, -1.0, -1.0); }

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::vector<double> Coordinates(const CKxPointArray& points)
{
    std::vector<double> out;
    out.reserve(3 * static_cast<size_t>(points.GetSize()));
    for (const CKmPoint3d& p : points)
        out.insert(out.end(), {p.x, p.y, p.z});
    return out;
}

bool SameBits(const std::vector<double>& kept, const CKxPointArray& points)
{
    if (kept.size() != 3 * static_cast<size_t>(points.GetSize()))
        return false;
    for (int i = 0; i < points.GetSize(); ++i) {
        const CKmPoint3d& p = points[i];
        if (!SameBits(kept[3 * i], p.x) || !SameBits(kept[3 * i + 1], p.y) || !SameBits(kept[3 * i + 2], p.z))
            return false;
    }
    return true;
}

// False only where the points' operator== is false too: their x or their y
// differ by more than both its absolute and its relative tolerance allow. A
// cheap first test.
bool MayEqual(double a, double b)
{
    return std::fabs(a - b) <= KM_REAL_TOLERANCE + KM_POINT_RELATIVE_TOLERANCE * (std::fabs(a) + std::fabs(b));
}

bool MayEqual(const CKmPoint3d& p, const CKmPoint3d& q) { return MayEqual(p.x, q.x) && MayEqual(p.y, q.y); }

// The y of the reference line at x; its nearer end's y when x misses it.
double LineHeightAt(const CKxPointArray& line, double x)
{
    if (line.GetSize() == 0)
        return 0.0;
    const CKmPoint3d& first = line[0];
    const CKmPoint3d& last = line[line.GetSize() - 1];
    const bool within = (x - first.x) * (x - last.x) <= 0.0;
    CKmPoint3d found;
    if (within && CKmCurrency::GetMultLinePointByCoordinate2(line, x, 1, &found, 1) > 0)
        return found.y;
    return std::fabs(x - first.x) <= std::fabs(x - last.x) ? first.y : last.y;
}
} // namespace

int CKxDrawPretensionCode::DrawCodeByColumn(const CKxPointArray& points, const CStringArray& codes,
                                            const CKxPointArray& line, const CKmPoint3d& base, int mode)
{
    return Draw(points, codes, line, base, mode, false);
}

int CKxDrawPretensionCode::DrawCodeByRow(const CKxPointArray& points, const CStringArray& codes,
                                         const CKxPointArray& line, const CKmPoint3d& base, int mode)
{
    return Draw(points, codes, line, base, mode, true);
}

int CKxDrawPretensionCode::Draw(const CKxPointArray& points, const CStringArray& codes, const CKxPointArray& line,
                                const CKmPoint3d& base, int mode, bool byRow)
{
    if (points.GetSize() == 0)
        return 0;
    const CKxCodeItems& items = Arranged(points, codes, line, byRow);
    int maxRow = 0, maxColumn = 0;
    GetMaxRowColumn(items, maxRow, maxColumn);
    DrawCodeTable(GetTableOrigin(base, mode, maxRow, maxColumn), items);
    return 1;
}

const CKxCodeItems& CKxDrawPretensionCode::Arranged(const CKxPointArray& points, const CStringArray& codes,
                                                    const CKxPointArray& line, bool byRow) const
{
    LastArranged& last = m_lastArranged;
    if (last.made && last.byRow == byRow && SameBits(last.tolerance, m_dTolerance) &&
        SameBits(last.points, points) && SameBits(last.line, line) &&
        last.codes.size() == static_cast<size_t>(codes.GetSize()) &&
        std::equal(last.codes.begin(), last.codes.end(), codes.begin()))
        return last.items;
    CKxCodeItems items = BuildItems(points, codes, line, byRow);
    ArrangeCode(items);
    if (byRow)
        for (CKxDrawPretensionCodeItem& item : items)
            std::swap(item.m_iRow, item.m_iColumn);
    last.made = true;
    last.byRow = byRow;
    last.tolerance = m_dTolerance;
    last.points = Coordinates(points);
    last.line = Coordinates(line);
    last.codes.assign(codes.begin(), codes.end());
    last.items = std::move(items);
    last.widths.clear();
    return last.items;
}

bool CKxDrawPretensionCode::TableBox(const CKxPointArray& points, const CStringArray& codes,
                                     const CKxPointArray& line, const CKmPoint3d& base, int mode, bool byRow,
                                     double box[4]) const
{
    if (points.GetSize() == 0)
        return false;
    const CKxCodeItems& items = Arranged(points, codes, line, byRow);
    int maxRow = 0, maxColumn = 0;
    GetMaxRowColumn(items, maxRow, maxColumn);
    const CKmPoint3d origin = GetTableOrigin(base, mode, maxRow, maxColumn);
    box[0] = origin.x + m_dCellWidth / 2.0;
    box[1] = origin.y - maxRow * m_dCellHeight / 10.0 - m_dCellHeight / 2.0;
    box[2] = origin.x + maxColumn * m_dCellWidth / 10.0 + m_dCellWidth / 2.0;
    box[3] = origin.y - m_dCellHeight / 2.0;
    return true;
}

std::vector<CKmExtents3d> CKxDrawPretensionCode::ItemBoxes(const CKxPointArray& points, const CStringArray& codes,
                                                            const CKxPointArray& line, const CKmPoint3d& base,
                                                            int mode, bool byRow, bool measured) const
{
    std::vector<CKmExtents3d> boxes;
    if (points.GetSize() == 0)
        return boxes;
    const CKxCodeItems& items = Arranged(points, codes, line, byRow);
    int maxRow = 0, maxColumn = 0;
    GetMaxRowColumn(items, maxRow, maxColumn);
    const CKmPoint3d origin = GetTableOrigin(base, mode, maxRow, maxColumn);
    const double height = m_pParamDocument->m_Text.m_dNormalHeight;
    const std::vector<double>* widths = measured ? &Widths(items) : nullptr;
    boxes.reserve(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        const CKxDrawPretensionCodeItem& item = items[k];
        const CKmVector3d half = measured ? CKmVector3d((*widths)[k] / 2.0, height / 2.0, 0.0)
                                          : CKmVector3d(m_dCellWidth / 2.0, m_dCellHeight / 2.0, 0.0);
        const CKmPoint3d c = CellCentre(origin, item);
        boxes.emplace_back(c - half, c + half);
    }
    return boxes;
}

std::vector<CKmExtents3d> CKxDrawPretensionCode::CellBoxes(const CKxPointArray& points, const CStringArray& codes,
                                                            const CKxPointArray& line, const CKmPoint3d& base,
                                                            int mode, bool byRow) const
{
    return ItemBoxes(points, codes, line, base, mode, byRow, false);
}

std::vector<CKmExtents3d> CKxDrawPretensionCode::CodeBoxes(const CKxPointArray& points, const CStringArray& codes,
                                                            const CKxPointArray& line, const CKmPoint3d& base,
                                                            int mode, bool byRow) const
{
    return ItemBoxes(points, codes, line, base, mode, byRow, true);
}

const std::vector<double>& CKxDrawPretensionCode::Widths(const CKxCodeItems& items) const
{
    LastArranged& last = m_lastArranged;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    const double height = m_pParamDocument->m_Text.m_dNormalHeight;
    const double factor = m_pParamDocument->m_Text.m_dWidthFactor;
    if (last.widths.size() == items.size() && last.widthStyle == style && SameBits(last.widthHeight, height) &&
        SameBits(last.widthFactor, factor))
        return last.widths;
    last.widths.clear();
    last.widths.reserve(items.size());
    for (const CKxDrawPretensionCodeItem& item : items)
        last.widths.push_back(CKdDraw::GetVirtualTextWidth(item.m_strCode, style, height, factor));
    last.widthStyle = style;
    last.widthHeight = height;
    last.widthFactor = factor;
    return last.widths;
}

CKxCodeItems CKxDrawPretensionCode::BuildItems(const CKxPointArray& points, const CStringArray& codes,
                                               const CKxPointArray& line, bool byRow)
{
    CKxCodeItems items;
    for (int i = 0; i < points.GetSize(); ++i) {
        CKxDrawPretensionCodeItem item;
        item.m_strCode = i < codes.GetSize() ? codes[i] : CString();
        item.m_ptPlace = points[i];
        const double depth = LineHeightAt(line, points[i].x) - points[i].y;
        item.m_dColumnKey = byRow ? depth : points[i].x;
        item.m_dRowKey = byRow ? points[i].x : depth;
        items.push_back(item);
    }
    return items;
}

int CKxDrawPretensionCode::ArrangeCode(CKxCodeItems& items) const
{
    AnalyseColumn(items);
    SortByRowKey(items);
    AnalyseRow(items);
    return 1;
}

void CKxDrawPretensionCode::AnalyseColumn(CKxCodeItems& items) const
{
    std::vector<double> keys;
    for (const CKxDrawPretensionCodeItem& item : items)
        if (std::none_of(keys.begin(), keys.end(), [&](double k) { return Same(k, item.m_dColumnKey); }))
            keys.push_back(item.m_dColumnKey);
    std::sort(keys.begin(), keys.end());
    for (CKxDrawPretensionCodeItem& item : items) {
        for (size_t j = 0; j < keys.size(); ++j) {
            if (CKmRealOperator::RealEqual(keys[j], item.m_dColumnKey, m_dTolerance, 0.0)) {
                item.m_iColumn = 10 * static_cast<int>(j + 1);
                break;
            }
        }
    }
}

void CKxDrawPretensionCode::SortByRowKey(CKxCodeItems& items)
{
    // Keys equal but for rounding are not swapped: the order must not depend
    // on where the section is drawn.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t k = i + 1; k < items.size(); ++k)
            if (items[i].m_dRowKey > items[k].m_dRowKey && !Same(items[i].m_dRowKey, items[k].m_dRowKey))
                std::swap(items[i], items[k]);
}

void CKxDrawPretensionCode::AnalyseRow(CKxCodeItems& items)
{
    std::vector<int> previous;
    std::vector<int> current;
    size_t groupStart = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 0) {
            items[i].m_iRow = 10;
            current.push_back(items[i].m_iColumn);
            continue;
        }
        // Two tendons at one place (one duct) do not share a cell: the
        // second starts a new group.
        const bool taken = std::find(current.begin(), current.end(), items[i].m_iColumn) != current.end();
        if (Same(items[i].m_dRowKey, items[groupStart].m_dRowKey) && !taken) {
            items[i].m_iRow = items[groupStart].m_iRow;
            current.push_back(items[i].m_iColumn);
            continue;
        }
        // A new group: half a cell lower, a whole one when it shares a
        // column with the group above.
        previous = current;
        current.clear();
        const int row = items[groupStart].m_iRow;
        size_t end = i;
        while (end < items.size() && Same(items[end].m_dRowKey, items[i].m_dRowKey))
            ++end;
        bool shares = false;
        for (size_t k = i; k < end; ++k)
            if (std::find(previous.begin(), previous.end(), items[k].m_iColumn) != previous.end())
                shares = true;
        items[i].m_iRow = row + (shares ? 10 : 5);
        current.push_back(items[i].m_iColumn);
        groupStart = i;
    }
}

void CKxDrawPretensionCode::GetMaxRowColumn(const CKxCodeItems& items, int& row, int& column)
{
    row = 0;
    column = 0;
    for (const CKxDrawPretensionCodeItem& item : items) {
        row = std::max(row, item.m_iRow);
        column = std::max(column, item.m_iColumn);
    }
}

CKmPoint3d CKxDrawPretensionCode::GetTableOrigin(const CKmPoint3d& base, int mode, int maxRow, int maxColumn) const
{
    const double w = maxColumn * m_dCellWidth / 10.0 + 0.5 * m_dCellWidth;
    const double h = maxRow * m_dCellHeight / 10.0 + 0.5 * m_dCellHeight;
    CKmPoint3d origin = base;
    if (mode == 1 || mode == 3)
        origin.x -= w;
    if (mode == 2 || mode == 3)
        origin.y += h;
    return origin;
}

CKmPoint3d CKxDrawPretensionCode::CellCentre(const CKmPoint3d& origin, const CKxDrawPretensionCodeItem& item) const
{
    CKmPoint3d c(origin.x + item.m_iColumn * m_dCellWidth / 10.0, origin.y - item.m_iRow * m_dCellHeight / 10.0,
                 origin.z);
    if (m_bMirror)
        c = c.GetTransform(Mirror());
    return c;
}

const CKmMatrix3d& CKxDrawPretensionCode::Mirror() const
{
    if (!m_madeMirror.made || !SameBits(m_madeMirror.x, m_dMirrorX)) {
        m_madeMirror.matrix =
            CKmMatrix3d::Mirroring(CKmPoint3d(m_dMirrorX, -1.0, 0.0), CKmPoint3d(m_dMirrorX, 1.0, 0.0));
        m_madeMirror.x = m_dMirrorX;
        m_madeMirror.made = true;
    }
    return m_madeMirror.matrix;
}

void CKxDrawPretensionCode::DrawCodeTable(const CKmPoint3d& origin, const CKxCodeItems& items)
{
    // Codes in the dimension text style wherever the table falls in the
    // drawing order (the section's other codes and dimensions use it).
    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    CKdObjectIdArray ids;
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> edges;
    const double w = m_dCellWidth / 2.0;
    const double h = m_dCellHeight / 2.0;
    std::vector<CKmPoint3d> centres;
    centres.reserve(items.size());
    for (const CKxDrawPretensionCodeItem& item : items)
        centres.push_back(CellCentre(origin, item));
    // The page's drawn edges that may be one of these cells': their first
    // point within twice MayEqual's reach of the cells' x and y ranges.
    std::vector<const std::pair<CKmPoint3d, CKmPoint3d>*> nearEdges;
    if (m_pDrawnEdges != nullptr && !centres.empty()) {
        double lo = centres.front().x - w, hi = centres.front().x + w;
        double below = centres.front().y - h, above = centres.front().y + h;
        for (const CKmPoint3d& c : centres) {
            lo = std::min(lo, c.x - w);
            hi = std::max(hi, c.x + w);
            below = std::min(below, c.y - h);
            above = std::max(above, c.y + h);
        }
        const double far = std::max(std::fabs(lo), std::fabs(hi));
        const double farY = std::max(std::fabs(below), std::fabs(above));
        for (const auto& e : *m_pDrawnEdges) {
            const double reach =
                2.0 * (KM_REAL_TOLERANCE + KM_POINT_RELATIVE_TOLERANCE * (std::fabs(e.first.x) + far));
            const double reachY =
                2.0 * (KM_REAL_TOLERANCE + KM_POINT_RELATIVE_TOLERANCE * (std::fabs(e.first.y) + farY));
            if (e.first.x >= lo - reach && e.first.x <= hi + reach && e.first.y >= below - reachY &&
                e.first.y <= above + reachY)
                nearEdges.push_back(&e);
        }
    }
    for (size_t k = 0; k < items.size(); ++k) {
        const CKxDrawPretensionCodeItem& item = items[k];
        const CKmPoint3d& c = centres[k];
        CKdDraw::CreateEntText(item.m_strCode, c, m_pParamDocument->m_Text.m_dNormalHeight,
                               m_pParamDocument->m_Text.m_dWidthFactor, 0.0, CKdObjectId(),
                               CKdEnum::AlignMiddleCenter, &ids);
        const CKmPoint3d tl(c.x - w, c.y + h, c.z), bl(c.x - w, c.y - h, c.z);
        const CKmPoint3d br(c.x + w, c.y - h, c.z), tr(c.x + w, c.y + h, c.z);
        for (const auto& edge : {std::make_pair(tl, bl), std::make_pair(tr, br), std::make_pair(tl, tr),
                                 std::make_pair(bl, br)}) {
            const auto same = [&](const auto& e) {
                return MayEqual(e.first, edge.first) && MayEqual(e.second, edge.second) && e.first == edge.first &&
                       e.second == edge.second;
            };
            const bool listed = std::any_of(edges.begin(), edges.end(), same) ||
                                std::any_of(nearEdges.begin(), nearEdges.end(), [&](const auto* e) { return same(*e); });
            if (!listed)
                edges.push_back(edge);
        }
    }
    for (const auto& edge : edges)
        CKdDraw::CreateEntLine(edge.first, edge.second, &ids);
    if (m_pDrawnEdges != nullptr)
        m_pDrawnEdges->insert(m_pDrawnEdges->end(), edges.begin(), edges.end());
    if (GetMakeGroup())
        AutoCreateNewGroup(ids);
}

GIRDERPLOT_END_NAMESPACE

#endif
