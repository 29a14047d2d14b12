// Offset of a straight point-array polyline, and tidying of horizontal and
// vertical lines: fixed direction, collinear overlapping lines merged.
#include "CKmCurrency.h"

#include "CKmLine3d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
constexpr double kTol = 5e-9;

struct Line
{
    CKmPoint3d start;
    CKmPoint3d end;
};

bool SameWithin(double a, double b)
{
    return a == b || std::fabs(a - b) < kTol;
}

bool IsHorizontal(const Line& l)
{
    return SameWithin(l.start.y, l.end.y);
}

bool IsVertical(const Line& l)
{
    return SameWithin(l.start.x, l.end.x);
}

std::vector<Line> ReadLines(const CKmPoint3dArray& starts, const CKmPoint3dArray& ends)
{
    std::vector<Line> lines;
    for (int i = 0; i < starts.GetSize(); ++i)
        lines.push_back(Line{starts[i], ends[i]});
    return lines;
}

void WriteLines(const std::vector<Line>& lines, CKmPoint3dArray& starts, CKmPoint3dArray& ends)
{
    starts.RemoveAll();
    ends.RemoveAll();
    for (const Line& l : lines)
    {
        starts.vector().push_back(l.start);
        ends.vector().push_back(l.end);
    }
}

// Exchange sort, ascending by key; equal keys are not exchanged directly.
template <typename Key>
void ExchangeSort(std::vector<Line>& lines, Key key)
{
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t k = i + 1; k < lines.size(); ++k)
            if (key(lines[i]) > key(lines[k]))
                std::swap(lines[i], lines[k]);
}

// Unit left normal of a -> b (zero for a zero-length segment).
CKmVector3d LeftNormal(const CKmPoint3d& a, const CKmPoint3d& b)
{
    const double w = a.DistanceTo(b);
    if (w == 0.0)
        return CKmVector3d();
    return CKmVector3d(-(b.y - a.y) / w, (b.x - a.x) / w, 0.0);
}
} // namespace

int CKmCurrency::OffsetPolyline(const CKmPoint3dArray& points, CKmPoint3dArray& out, double distance)
{
    const int n = points.GetSize();
    if (n < 2)
        return 0;
    // Moved segments; a zero-length segment borrows the normal of its nearest
    // neighbour of nonzero length, so that it moves with the outline.
    std::vector<CKmVector3d> normals(static_cast<size_t>(n - 1));
    for (int i = 0; i < n - 1; ++i)
        normals[static_cast<size_t>(i)] = LeftNormal(points[i], points[i + 1]);
    for (int i = 0; i < n - 1; ++i)
    {
        if (!normals[static_cast<size_t>(i)].IsZeroLength())
            continue;
        for (int k = 1; k < n; ++k)
        {
            if (i - k >= 0 && !normals[static_cast<size_t>(i - k)].IsZeroLength())
            {
                normals[static_cast<size_t>(i)] = normals[static_cast<size_t>(i - k)];
                break;
            }
            if (i + k < n - 1 && !normals[static_cast<size_t>(i + k)].IsZeroLength())
            {
                normals[static_cast<size_t>(i)] = normals[static_cast<size_t>(i + k)];
                break;
            }
        }
    }
    std::vector<Line> moved;
    for (int i = 0; i < n - 1; ++i)
    {
        const CKmPoint3d& a = points[i];
        const CKmPoint3d& b = points[i + 1];
        Line m;
        if (a.DistanceTo(b) > 0.0)
        {
            const CKmLine3d line(a, b);
            m.start = line.GetPointByRoate(0.0, distance, KM_PI / 2.0);
            m.end = line.GetPointByRoate(line.Length(), distance, KM_PI / 2.0);
        }
        else
        {
            const CKmVector3d shift = normals[static_cast<size_t>(i)] * distance;
            m.start = CKmPoint3d(a.x + shift.x, a.y + shift.y, 0.0);
            m.end = CKmPoint3d(b.x + shift.x, b.y + shift.y, 0.0);
        }
        moved.push_back(m);
    }
    out.vector().push_back(moved.front().start);
    for (int k = 1; k <= n - 2; ++k)
    {
        // The corner joins the nearest segments of nonzero length on either side.
        int before = k - 1;
        while (before >= 0 && points[before].DistanceTo(points[before + 1]) == 0.0)
            --before;
        int after = k;
        while (after <= n - 2 && points[after].DistanceTo(points[after + 1]) == 0.0)
            ++after;
        CKmPoint3d corner = moved[static_cast<size_t>(k - 1)].end;
        if (before < 0 && after <= n - 2)
            corner = moved[static_cast<size_t>(after)].start;
        else if (before >= 0 && after <= n - 2)
        {
            const Line& a = moved[static_cast<size_t>(before)];
            const Line& b = moved[static_cast<size_t>(after)];
            corner = a.end;
            // Parallel moved segments (collinear, or turning back) keep the
            // moved end of the first.
            CKmPoint3d q;
            if (!(a.start == a.end) && !(b.start == b.end) &&
                GetLineIntersectLine(a.start, a.end, b.start, b.end, q, 1, 1))
                corner = CKmPoint3d(q.x, q.y, 0.0);
        }
        out.vector().push_back(corner);
    }
    out.vector().push_back(moved.back().end);
    return 1;
}

bool CKmCurrency::CorrectLineDrict(CKmPoint3dArray& starts, CKmPoint3dArray& ends, int xAscending,
                                   int yAscending)
{
    if (starts.GetSize() != ends.GetSize())
        return false;
    for (int i = starts.GetSize() - 1; i >= 0; --i)
    {
        CKmPoint3d& s = starts[i];
        CKmPoint3d& e = ends[i];
        if (SameWithin(s.y, e.y) && ((xAscending && e.x < s.x) || (!xAscending && s.x < e.x)))
            std::swap(s, e);
        if (SameWithin(s.x, e.x) && ((yAscending && s.y > e.y) || (!yAscending && e.y > s.y)))
            std::swap(s, e);
    }
    return true;
}

bool CKmCurrency::UnitLines(CKmPoint3dArray& starts, CKmPoint3dArray& ends, int horizontal)
{
    if (starts.GetSize() != ends.GetSize())
        return false;
    CorrectLineDrict(starts, ends, 1, 1);
    auto key = [horizontal](const Line& l) { return horizontal ? l.start.y : l.start.x; };
    auto run = [horizontal](const CKmPoint3d& p) { return horizontal ? p.x : p.y; };
    std::vector<Line> lines = ReadLines(starts, ends);
    ExchangeSort(lines, key);

    std::vector<Line> merged;
    auto writeGroup = [&](std::vector<Line> group) {
        ExchangeSort(group, [&](const Line& l) { return run(l.start); });
        Line current = group.front();
        for (size_t i = 1; i < group.size(); ++i)
        {
            const Line& l = group[i];
            if (run(l.start) - run(current.end) >= kTol)
            {
                merged.push_back(current);
                current = l;
                continue;
            }
            const double reach = std::max(run(current.end), run(l.end));
            (horizontal ? current.end.x : current.end.y) = reach;
        }
        merged.push_back(current);
    };
    // Groups of one key, from the largest key down.
    std::vector<Line> group;
    for (size_t i = lines.size(); i-- > 0;)
    {
        if (!group.empty() && !SameWithin(key(lines[i]), key(group.front())))
        {
            writeGroup(group);
            group.clear();
        }
        group.push_back(lines[i]);
    }
    if (!group.empty())
        writeGroup(group);
    WriteLines(merged, starts, ends);
    return true;
}

bool CKmCurrency::UnitLines(CKmPoint3dArray& starts, CKmPoint3dArray& ends)
{
    if (starts.GetSize() != ends.GetSize())
        return false;
    CKmPoint3dArray hs, he, vs, ve;
    std::vector<Line> oblique;
    for (int i = starts.GetSize() - 1; i >= 0; --i)
    {
        const Line l{starts[i], ends[i]};
        if (IsHorizontal(l))
        {
            hs.vector().push_back(l.start);
            he.vector().push_back(l.end);
        }
        else if (IsVertical(l))
        {
            vs.vector().push_back(l.start);
            ve.vector().push_back(l.end);
        }
        else
        {
            oblique.push_back(l);
        }
    }
    if (hs.GetSize() > 1)
        UnitLines(hs, he, 1);
    if (vs.GetSize() > 1)
        UnitLines(vs, ve, 0);
    std::vector<Line> all = ReadLines(hs, he);
    const std::vector<Line> vertical = ReadLines(vs, ve);
    all.insert(all.end(), vertical.begin(), vertical.end());
    all.insert(all.end(), oblique.begin(), oblique.end());
    WriteLines(all, starts, ends);
    return true;
}

int CKmCurrency::MergeLine(const CKmLine3d& line1, const CKmLine3d& line2, int horizontal, CKmLine3d& out)
{
    auto along = [horizontal](const CKmPoint3d& p) { return horizontal ? p.x : p.y; };
    auto ends = [&](const CKmLine3d& l, CKmPoint3d& low, CKmPoint3d& high) {
        const bool startLow = !(along(l.m_ptStart) > along(l.m_ptEnd));
        low = startLow ? l.m_ptStart : l.m_ptEnd;
        high = startLow ? l.m_ptEnd : l.m_ptStart;
    };
    CKmPoint3d low1, high1, low2, high2;
    ends(line1, low1, high1);
    ends(line2, low2, high2);
    const bool oneFirst = !(along(low1) > along(low2));
    const CKmPoint3d& firstLow = oneFirst ? low1 : low2;
    const CKmPoint3d& firstHigh = oneFirst ? high1 : high2;
    const CKmPoint3d& secondLow = oneFirst ? low2 : low1;
    CKmPoint3d secondHigh = oneFirst ? high2 : high1;
    if (along(firstHigh) < along(secondLow))
        return 0;
    (horizontal ? secondHigh.x : secondHigh.y) = std::max(along(high1), along(high2));
    out.Set(firstLow, secondHigh);
    return 1;
}
