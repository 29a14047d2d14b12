#include "CKmLayoutAuto.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// Codes of the working lists: chart position * kCode + copy.
constexpr int kCode = 100;

bool HasUnplaced(const CKmLayoutChart& chart)
{
    for (int f : chart.frames)
        if (f < 0)
            return true;
    return false;
}
} // namespace

// ---- CKmLayoutChart ----

void CKmLayoutChart::SetPtSizeByCount()
{
    const int n = count > 0 ? count : 0;
    positions.SetSize(n);
    frames.SetSize(n);
}

void CKmLayoutChart::SetLayouted(int copy, int frame)
{
    frames[copy] = frame;
}

void CKmLayoutChart::SetLayouted(int copy, int frame, const CKmPoint3d& point, int fromCentre)
{
    frames[copy] = frame;
    positions[copy] = fromCentre ? CKmPoint3d(point.x, point.y + height / 2.0, point.z) : point;
}

void CKmLayoutChart::SetLayoutedAll(int frame)
{
    for (int i = count - 1; i >= 0; --i)
        frames[i] = frame;
}

int CKmLayoutChart::Layouted(int copy) const
{
    return frames[copy] >= 0 ? 1 : 0;
}

int CKmLayoutChart::LayoutedAll() const
{
    for (int i = 0; i < count; ++i)
        if (frames[i] < 0)
            return 0;
    return 1;
}

CKmPoint3d CKmLayoutChart::Position(int copy) const
{
    return positions[copy];
}

CKmPoint3d CKmLayoutChart::CenterPt(int copy) const
{
    const CKmPoint3d& p = positions[copy];
    return CKmPoint3d(p.x, p.y - height / 2.0, p.z);
}

CString CKmLayoutChart::TextString(int copy) const
{
    if (count == 1)
        return text;
    CString s;
    s.Format(L"%s%d", text, copy + 1);
    return s;
}

CKmPolyline CKmLayoutChart::GetOutPl(int copy) const
{
    const CKmPoint3d c = CenterPt(copy);
    const double w = width / 2.0;
    const double h = height / 2.0;
    CKmPolyline outline;
    outline.AddPoint(CKmPoint3d(c.x - w, c.y + h, c.z));
    outline.AddPoint(CKmPoint3d(c.x + w, c.y + h, c.z));
    outline.AddPoint(CKmPoint3d(c.x + w, c.y - h, c.z));
    outline.AddPoint(CKmPoint3d(c.x - w, c.y - h, c.z));
    outline.SetClosed(1);
    return outline;
}

int CKmLayoutChart::GetFrameIndexArray(CArray<int, int>& out) const
{
    out = frames;
    return out.GetSize();
}

int CKmLayoutChart::SortHight(const CKmLayoutChart& other) const
{
    if (group == -1)
        return other.group == -1 ? 0 : -1;
    if (other.group == -1)
        return 1;
    if (group != other.group)
        return group < other.group ? 1 : -1;
    if (subGroup == -1)
        return other.subGroup == -1 ? 0 : -1;
    if (other.subGroup == -1)
        return 1;
    return subGroup < other.subGroup ? 1 : -1;
}

// ---- CKmLayoutAuto ----

CKmLayoutAuto::~CKmLayoutAuto() = default;

int CKmLayoutAuto::GetLayout(CKmLayoutChartArray& charts, const CKmPoint3d& at, const CKmLayoutSide* geometry)
{
    if (!Preprocessing(charts))
        return 0;
    InitMember(at, geometry);
    return AnalysisLayout(charts);
}

int CKmLayoutAuto::Preprocessing(CKmLayoutChartArray& charts)
{
    chartCount = charts.GetSize();
    if (chartCount == 0)
        return 0;
    for (int i = 0; i < chartCount; ++i)
    {
        CKmLayoutChart& c = charts[i];
        c.index = i;
        // The working codes hold at most kCode copies of a chart.
        if (c.count < 1 || c.count > kCode || !(c.width > 0.0) || !(c.height > 0.0))
            c.count = 0;
        c.SetPtSizeByCount();
        for (int& f : c.frames)
            f = -1;
    }
    activeCount = chartCount;
    for (int i = chartCount - 1; i >= 0; --i)
    {
        if (charts[i].count != 0)
            continue;
        CKmLayoutChart moved = charts[i];
        charts.Add(moved);
        charts.RemoveAt(i);
        --activeCount;
    }
    for (int p = 0; p < activeCount; ++p)
        for (int q = p + 1; q < activeCount; ++q)
            if (charts[q].SortHight(charts[p]) == 1)
                std::swap(charts[p], charts[q]);
    return 1;
}

int CKmLayoutAuto::InitMember(const CKmPoint3d& at, const CKmLayoutSide* geometry)
{
    origin = at;
    if (geometry)
        side = *geometry;
    auxFlag = 0;
    return 1;
}

int CKmLayoutAuto::GetCurLayoutSort(CKmLayoutChartArray& charts)
{
    if (activeCount <= 0)
        return -2;
    bool ungrouped = false;
    int best = -1;
    for (int i = 0; i < activeCount && i < charts.GetSize(); ++i)
    {
        const CKmLayoutChart& c = charts[i];
        if (!HasUnplaced(c))
            continue;
        if (c.group == -1)
            ungrouped = true;
        else if (best == -1 || c.group < best)
            best = c.group;
    }
    if (best != -1)
        return best;
    return ungrouped ? -1 : -2;
}

int CKmLayoutAuto::GetCurLayoutIndex(CKmLayoutChartArray&, int)
{
    return 1;
}

void CKmLayoutAuto::Draw(const CKmPoint3d&, double, double, int)
{
}

int CKmLayoutAuto::AnalysisLayout(CKmLayoutChartArray& charts)
{
    int frame = 0;
    while (AnalysisOneLayout(charts, frame))
        ++frame;
    return frame;
}

int CKmLayoutAuto::AnalysisOneLayout(CKmLayoutChartArray& charts, int frame)
{
    const int g = GetCurLayoutSort(charts);
    if (g == -2)
        return 0;
    const int reserve = (side.reserveGroupLimit == -1 || (g != -1 && side.reserveGroupLimit >= g)) ? 1 : 0;
    return AnalysisOneLayout_T1(g, charts, frame, reserve);
}

int CKmLayoutAuto::GetCurChartIndexs(CKmLayoutChartArray& charts, CArray<int, int>& list)
{
    if (activeCount <= 0)
        return 0;
    const int g = GetCurLayoutSort(charts);
    if (g == -2)
        return 0;
    const int active = std::min(activeCount, charts.GetSize());
    int sub = -1;
    for (int i = 0; i < active; ++i)
    {
        const CKmLayoutChart& c = charts[i];
        if (HasUnplaced(c) && c.group == g && c.subGroup != -1)
        {
            sub = c.subGroup;
            break;
        }
    }
    for (int i = 0; i < active; ++i)
    {
        const CKmLayoutChart& c = charts[i];
        if (!HasUnplaced(c) || c.group != g || c.subGroup != sub)
            continue;
        for (int copy = 0; copy < c.frames.GetSize(); ++copy)
            if (c.frames[copy] < 0)
                list.Add(i * kCode + copy);
    }
    return list.GetSize();
}

int CKmLayoutAuto::GetFullRowChartIndex(CKmLayoutChartArray& charts, const CArray<int, int>& list,
                                        double freeHeight)
{
    int chosen = -1;
    double tallest = 0.0;
    for (int k = 0; k < list.GetSize(); ++k)
    {
        const CKmLayoutChart& c = charts[list[k] / kCode];
        if (!c.fullRow || c.height > freeHeight)
            continue;
        if (chosen < 0 || c.height > tallest)
        {
            chosen = k;
            tallest = c.height;
        }
    }
    return chosen;
}

int CKmLayoutAuto::GetMaxWidthChartIndex(CKmLayoutChartArray& charts, const CArray<int, int>& list,
                                         double freeHeight, double freeWidth, double rowHeight)
{
    int chosen = -1;
    if (rowHeight < 0.0)
    {
        double widest = 0.0;
        for (int k = 0; k < list.GetSize(); ++k)
        {
            const CKmLayoutChart& c = charts[list[k] / kCode];
            if (c.height > freeHeight || (freeWidth > 0.0 && c.width > freeWidth))
                continue;
            if (chosen < 0 || c.width > widest)
            {
                chosen = k;
                widest = c.width;
            }
        }
        return chosen;
    }
    // Prefer the copy whose height is closest to the row's.
    double best = 0.5;
    for (int k = 0; k < list.GetSize(); ++k)
    {
        const CKmLayoutChart& c = charts[list[k] / kCode];
        if (c.fullRow || (freeWidth > 0.0 && c.width > freeWidth) || c.height > freeHeight)
            continue;
        const double q = c.height / rowHeight;
        const double d = std::fabs(q - 1.0);
        if (d < best || (chosen < 0 && q < 1.0))
        {
            chosen = k;
            best = d;
        }
    }
    return chosen;
}

void CKmLayoutAuto::LayoutChart(CKmLayoutChartArray& charts, CArray<int, int>& list, int listIndex,
                                CArray<int, int>& placed, CArray<int, int>& rows, double*, int* row, int* column,
                                int* frame)
{
    const int code = list[listIndex];
    list.RemoveAt(listIndex);
    placed.Add(code);
    rows.Add(*row * kCode + *column);
    charts[code / kCode].SetLayouted(code % kCode, *frame);
}

int CKmLayoutAuto::AnalysisOneLayout_T1(int, CKmLayoutChartArray& charts, int frame, int reserveFlag)
{
    const double reserve = reserveFlag ? side.bottomReserve : 0.0;
    double freeHeight = side.frameHeight - reserve - side.topMargin - side.bottomMargin;
    int row = 0;
    CArray<int, int> list;
    CArray<int, int> placed;
    CArray<int, int> rows;
    if (GetCurChartIndexs(charts, list) == 0)
        return 0;
    bool complete = false;
    while (!complete)
    {
        int column = 0;
        if (list.IsEmpty() && GetCurChartIndexs(charts, list) == 0)
            break;
        const int full = GetFullRowChartIndex(charts, list, freeHeight);
        if (full >= 0)
        {
            const double h = charts[list[full] / kCode].height;
            LayoutChart(charts, list, full, placed, rows, nullptr, &row, &column, &frame);
            freeHeight -= h + side.rowGap;
            ++row;
            continue;
        }
        double freeWidth = side.frameWidth - side.leftMargin - side.rightMargin;
        double rowHeight = 0.0;
        while (true)
        {
            const int k = column == 0 ? GetMaxWidthChartIndex(charts, list, freeHeight, -1.0, -1.0)
                                      : GetMaxWidthChartIndex(charts, list, freeHeight, freeWidth, rowHeight);
            if (k < 0)
            {
                freeHeight -= rowHeight + side.rowGap;
                ++row;
                break;
            }
            const CKmLayoutChart& c = charts[list[k] / kCode];
            const double w = c.width;
            const double h = c.height;
            if (w > freeWidth)
            {
                if (column == 0)
                {
                    // Too wide for the frame: alone in its row, and the frame ends.
                    LayoutChart(charts, list, k, placed, rows, nullptr, &row, &column, &frame);
                    complete = true;
                    break;
                }
                freeHeight -= rowHeight + side.rowGap;
                ++row;
                break;
            }
            LayoutChart(charts, list, k, placed, rows, nullptr, &row, &column, &frame);
            rowHeight = std::max(rowHeight, h);
            freeWidth -= w + side.columnGap;
            ++column;
            if (list.IsEmpty() && GetCurChartIndexs(charts, list) == 0)
                break;
        }
        if (column == 0)
            complete = true;
    }
    if (placed.IsEmpty())
        return 0;
    AnalysisOnePoint_T1(charts, frame, placed, rows, reserveFlag);
    return 1;
}

int CKmLayoutAuto::AnalysisOnePoint_T1(CKmLayoutChartArray& charts, int frame, const CArray<int, int>& placed,
                                       const CArray<int, int>& rows, int reserveFlag)
{
    const double reserve = reserveFlag ? side.bottomReserve : 0.0;
    int rowCount = 1;
    for (int code : rows)
        rowCount = std::max(rowCount, code / kCode + 1);
    std::vector<double> rowHeight(static_cast<size_t>(rowCount), 0.0);
    for (int i = 0; i < placed.GetSize(); ++i)
    {
        const size_t r = static_cast<size_t>(rows[i] / kCode);
        rowHeight[r] = std::max(rowHeight[r], charts[placed[i] / kCode].height);
    }
    double sum = 0.0;
    for (double h : rowHeight)
        sum += h;
    const double v = (side.frameHeight - reserve - sum - side.topMargin - side.bottomMargin -
                      (rowCount - 1) * side.rowGap) /
                     (rowCount + 1);
    std::vector<double> centre(static_cast<size_t>(rowCount), 0.0);
    double y = origin.y + side.frameHeight - side.topMargin - v;
    for (size_t j = 0; j < rowHeight.size(); ++j)
    {
        centre[j] = y - rowHeight[j] / 2.0;
        y -= v + side.rowGap + rowHeight[j];
    }
    for (int j = 0; j < rowCount; ++j)
    {
        int k = 0;
        double widths = 0.0;
        for (int i = 0; i < placed.GetSize(); ++i)
        {
            if (rows[i] / kCode != j)
                continue;
            ++k;
            widths += charts[placed[i] / kCode].width;
        }
        if (k == 0)
            continue;
        const double u =
            (side.frameWidth - widths - side.leftMargin - side.rightMargin - (k - 1) * side.columnGap) / (k + 1);
        double x = frame * side.framePitch + origin.x + side.leftMargin + u;
        for (int i = 0; i < placed.GetSize(); ++i)
        {
            if (rows[i] / kCode != j)
                continue;
            CKmLayoutChart& c = charts[placed[i] / kCode];
            const int copy = placed[i] % kCode;
            x += c.width / 2.0;
            c.positions[copy] = CKmPoint3d(x, centre[static_cast<size_t>(j)] + c.height / 2.0, 0.0);
            c.frames[copy] = frame;
            x += c.width / 2.0 + side.columnGap + u;
        }
    }
    return 1;
}
