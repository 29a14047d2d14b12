#include "KxLeaderRoute.h"

#include "KxBoxColumns.h"

#include "CKmSegmentBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <queue>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Places closer than this are one.
constexpr double kSame = 1e-9;
// A level stroke keeps this far above or below the boxes it passes.
constexpr double kGap = 0.5;
// A table or a leader crossed costs this many cells of length.
constexpr double kCrossingCells = 100.0;
// A stroke turning back against the way run so far costs this many: less
// than a crossing, which reads as a line of what it crosses.
constexpr double kBackCells = 20.0;
constexpr double kNone = std::numeric_limits<double>::infinity();

std::vector<double> Sorted(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return std::fabs(a - b) < kSame; }), v.end());
    return v;
}

double Cross(const CKmPoint3d& o, const CKmPoint3d& a, const CKmPoint3d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// What a search keeps per node, kept from one route to the next: a node's
// entries are reset when a route first reaches it, not all at every route.
struct RouteScratch
{
    // Per node: direction arrived in (5) by bends so far (3) by way across (3).
    static constexpr size_t kStates = 5 * 3 * 3;
    // Left unset until a route first reaches its node: the grid may run to
    // tens of thousands of nodes, of which a route reaches few.
    struct State
    {
        double cost;
        size_t from; // read only once cost is set
    };
    // All but `seen` left unset too: a node's entries are read only once
    // Touch has set them in the route at hand.
    std::unique_ptr<State[]> states;   // kStates per node
    std::unique_ptr<double[]> stepCost; // per node and direction: -1 until priced
    std::unique_ptr<char[]> tried;      // per node and way across: its ducts tried
    std::unique_ptr<double[]> reach;    // per node: to the nearest duct's circle, -1 until known
    std::unique_ptr<double[]> endCost;  // per node and duct: -1 until priced
    size_t ends = 0;
    size_t endRoom = 0;                 // endCost's length
    std::vector<unsigned> seen;         // per node: the route that last reset it
    unsigned route = 0;

    void Start(size_t nodes, size_t ducts)
    {
        if (seen.size() < nodes) {
            states = std::make_unique_for_overwrite<State[]>(nodes * kStates);
            stepCost = std::make_unique_for_overwrite<double[]>(nodes * 4);
            tried = std::make_unique_for_overwrite<char[]>(nodes * 3);
            reach = std::make_unique_for_overwrite<double[]>(nodes);
            seen.assign(nodes, 0);
        }
        // Laid out by the route's number of ducts: a route resets each
        // node's entries before it reads them.
        ends = ducts;
        if (endRoom < seen.size() * ends) {
            endRoom = seen.size() * ends;
            endCost = std::make_unique_for_overwrite<double[]>(endRoom);
        }
        if (++route == 0) {
            std::fill(seen.begin(), seen.end(), 0u);
            route = 1;
        }
    }
    void Touch(size_t n)
    {
        if (seen[n] == route)
            return;
        seen[n] = route;
        for (size_t k = n * kStates; k < (n + 1) * kStates; ++k)
            states[k].cost = kNone;
        std::fill_n(stepCost.get() + n * 4, 4, -1.0);
        std::fill_n(tried.get() + n * 3, 3, 0);
        reach[n] = -1.0;
        std::fill_n(endCost.get() + n * ends, ends, -1.0);
    }
};

RouteScratch& Scratch(size_t nodes, size_t ducts)
{
    thread_local RouteScratch scratch;
    scratch.Start(nodes, ducts);
    return scratch;
}
} // namespace

int StrokesCrossed(const CKmPoint3d& p, const CKmPoint3d& q, const std::vector<KxStroke>& strokes)
{
    int n = 0;
    for (const auto& [a, c] : strokes) {
        const double d1 = Cross(p, q, a), d2 = Cross(p, q, c), d3 = Cross(a, c, p), d4 = Cross(a, c, q);
        const double scale = p.DistanceTo(q) * a.DistanceTo(c);
        if (std::fabs(d1) <= 1e-9 * scale && std::fabs(d2) <= 1e-9 * scale) {
            // On one line: along it where their spans overlap.
            const CKmVector3d u = q - p;
            const double s0 = (a - p) | u, s1 = (c - p) | u, len = u | u;
            if (std::max(s0, s1) > 1e-6 * len && std::min(s0, s1) < len - 1e-6 * len)
                return -1;
            continue;
        }
        if (((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0)))
            ++n;
    }
    return n;
}

bool RunsBack(const std::vector<CKmPoint3d>& path)
{
    double right = 0.0, left = 0.0, up = 0.0, down = 0.0;
    for (size_t k = 1; k < path.size(); ++k) {
        const double dx = path[k].x - path[k - 1].x, dy = path[k].y - path[k - 1].y;
        (dx > 0.0 ? right : left) += std::fabs(dx);
        (dy > 0.0 ? up : down) += std::fabs(dy);
    }
    return std::min(right, left) > kGap || std::min(up, down) > kGap;
}

std::vector<CKmPoint3d> RouteLeader(const KxLeaderRoom& room, const std::vector<KxLeaderEnd>& ducts)
{
    if (ducts.empty() || room.cell <= 0.0)
        return {};
    const CKmExtents3d& table = room.table;
    const double b0 = table.MinPoint().x, b1 = table.MinPoint().y;
    const double b2 = table.MaxPoint().x, b3 = table.MaxPoint().y;
    const double way = room.over ? -1.0 : 1.0; // towards the ducts
    const double edge = room.over ? b1 : b3;
    const double half = room.cell / 2.0;

    // The grid: upright lines beside what stands there, at the table's half
    // cells and at the ducts; level lines clear of the boxes, at the table's
    // half-cell rows and at the ducts.
    double low = b1, high = b3;
    std::vector<double> xs = room.xs, ys{edge};
    for (double x = b0; x <= b2 + kSame; x += half)
        xs.push_back(std::min(x, b2));
    xs.push_back(b2);
    for (double y = edge - way * half; y > b1 + kSame && y < b3 - kSame; y -= way * half)
        ys.push_back(y);
    for (const KxLeaderEnd& d : ducts) {
        xs.push_back(d.centre.x);
        ys.push_back(d.centre.y);
        low = std::min(low, d.centre.y);
        high = std::max(high, d.centre.y);
    }
    // Level strokes run only past other tables, never along the rows of
    // dimensions: the texts are passed upright or aslant.
    for (const CKmExtents3d& e : room.others)
        for (const double y : {e.MinPoint().y - kGap, e.MaxPoint().y + kGap})
            if (y >= low && y <= high)
                ys.push_back(y);
    const std::vector<double> X = Sorted(xs), Y = Sorted(ys);
    const size_t nx = X.size(), ny = Y.size(), nodes = nx * ny;
    const auto point = [&](size_t n) { return CKmPoint3d(X[n / ny], Y[n % ny], 0.0); };
    const auto within = [&](const CKmPoint3d& p) {
        return p.x > b0 + kSame && p.x < b2 - kSame && p.y > b1 + kSame && p.y < b3 - kSame;
    };

    // The texts a level line at Y[j] or an upright one at X[i] may run into.
    std::vector<std::vector<size_t>> rowTexts(ny), columnTexts(nx);
    // The lines strictly between lo and hi, of lines sorted ascending.
    const auto between = [](const std::vector<double>& lines, double lo, double hi) {
        const auto first = std::upper_bound(lines.begin(), lines.end(), lo);
        const auto last = std::lower_bound(first, lines.end(), hi);
        return std::make_pair(static_cast<size_t>(first - lines.begin()), static_cast<size_t>(last - lines.begin()));
    };
    for (size_t k = 0; k < room.texts.size(); ++k) {
        const CKmExtents3d& e = room.texts[k];
        const auto [j0, j1] = between(Y, e.MinPoint().y, e.MaxPoint().y);
        for (size_t j = j0; j < j1; ++j)
            rowTexts[j].push_back(k);
        const auto [i0, i1] = between(X, e.MinPoint().x, e.MaxPoint().x);
        for (size_t i = i0; i < i1; ++i)
            columnTexts[i].push_back(k);
    }
    // The texts' bounds, read once: a text wholly beside a stroke is passed
    // without clipping.
    std::vector<std::array<double, 4>> textBounds;
    textBounds.reserve(room.texts.size());
    for (const CKmExtents3d& e : room.texts) {
        const CKmPoint3d lo = e.MinPoint(), hi = e.MaxPoint();
        textBounds.push_back({lo.x, lo.y, hi.x, hi.y});
    }
    const auto crossesText = [&](const CKmPoint3d& p, const CKmPoint3d& q, size_t k) {
        const std::array<double, 4>& e = textBounds[k];
        if (std::max(p.x, q.x) < e[0] || std::min(p.x, q.x) > e[2] || std::max(p.y, q.y) < e[1] ||
            std::min(p.y, q.y) > e[3])
            return false;
        return CKmSegmentBox::Crosses(p, q, room.texts[k]);
    };
    // Strokes to the ducts and past other tables read only the boxes in the columns they meet.
    const KxBoxColumns textColumns(room.texts), otherColumns(room.others);
    // The price of p-q beyond its length; kNone where it may not be drawn.
    const auto price = [&](const CKmPoint3d& p, const CKmPoint3d& q, const std::vector<size_t>* candidates) {
        if (CKmSegmentBox::Crosses(p, q, table))
            return kNone;
        if (candidates != nullptr) {
            for (size_t k : *candidates)
                if (crossesText(p, q, k))
                    return kNone;
        } else if (textColumns.AnyCrossed(p, q)) {
            return kNone;
        }
        const int leaders = StrokesCrossed(p, q, room.leaders);
        if (leaders < 0)
            return kNone;
        const int crossed = leaders + otherColumns.Crossed(p, q);
        return crossed * kCrossingCells * room.cell;
    };

    // Dijkstra over (node, direction arrived in, bends so far, way across so
    // far); direction 4: a start; way across 0: none yet, 1: right, 2: left.
    // At most two bends: a leader of four strokes at most.
    constexpr int kStart = 4;
    constexpr size_t kBends = 3;
    const double back = kBackCells * room.cell;
    const std::array<std::pair<int, int>, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    RouteScratch& scratch = Scratch(nodes, ducts.size());
    const auto state = [&scratch](size_t s) -> RouteScratch::State& {
        scratch.Touch(s / RouteScratch::kStates);
        return scratch.states[s];
    };
    // No way on from a node is shorter than straight to the nearest duct's
    // circle, with a turn back where one is sure (bound): a state whose cost
    // and this reach the best known leads nowhere better, and is not taken
    // further.
    const auto nearest = [&](size_t n) {
        double& least = scratch.reach[n];
        if (least < 0.0) {
            least = kNone;
            const CKmPoint3d p = point(n);
            for (const KxLeaderEnd& d : ducts)
                least = std::min(least, p.DistanceTo(d.centre) - d.radius);
            least = std::max(least, 0.0);
        }
        return least;
    };
    // A way run right that has every duct further left must turn back: by a
    // stroke to the left, or by its last stroke to the duct. So too leftwards.
    double leftmost = kNone, rightmost = -kNone;
    for (const KxLeaderEnd& d : ducts) {
        leftmost = std::min(leftmost, d.centre.x - d.radius);
        rightmost = std::max(rightmost, d.centre.x + d.radius);
    }
    const auto bound = [&](size_t n, size_t across) {
        const double x = X[n / ny];
        const bool turnsBack = (across == 1 && rightmost < x - kGap) || (across == 2 && leftmost > x + kGap);
        return nearest(n) + (turnsBack ? back : 0.0);
    };
    using Entry = std::pair<double, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    // The starts: on the edge facing the ducts, or on a side. The queue
    // orders entries wholly, so the order they are put in does not matter.
    std::vector<size_t> edgeRows, sideRows;
    for (size_t j = 0; j < ny; ++j) {
        if (std::fabs(Y[j] - edge) < kSame)
            edgeRows.push_back(j);
        if (Y[j] > b1 && Y[j] < b3)
            sideRows.push_back(j);
    }
    const auto start = [&](size_t i, size_t j) {
        const size_t s = (i * ny + j) * RouteScratch::kStates + kStart;
        state(s) = {0.0, s};
        queue.push({0.0, s});
    };
    for (size_t i = 0; i < nx; ++i) {
        const bool onSide = std::fabs(X[i] - b0) < kSame || std::fabs(X[i] - b2) < kSame;
        if (X[i] > b0 - kSame && X[i] < b2 + kSame)
            for (const size_t j : edgeRows)
                if (!onSide || !(Y[j] > b1 && Y[j] < b3))
                    start(i, j);
        if (onSide)
            for (const size_t j : sideRows)
                start(i, j);
    }
    double best = kNone;
    size_t bestState = 0;
    CKmPoint3d bestEnd;
    while (!queue.empty()) {
        const auto [c, s] = queue.top();
        queue.pop();
        if (c > scratch.states[s].cost || c >= best)
            continue;
        const size_t n = s / RouteScratch::kStates;
        const CKmPoint3d p = point(n);
        const int arrived = static_cast<int>(s % 5);
        const size_t bends = (s / 5) % kBends;
        const size_t across = (s % RouteScratch::kStates) / (5 * kBends);
        if (best != kNone && !(c + bound(n, across) < best))
            continue;
        char& tried = scratch.tried[n * 3 + across];
        if (!tried) {
            tried = 1;
            for (size_t k = 0; k < ducts.size(); ++k) {
                const KxLeaderEnd& d = ducts[k];
                const double span = p.DistanceTo(d.centre);
                if (span <= d.radius || way * (p.y - d.centre.y) > 0.0)
                    continue;
                const CKmPoint3d end = d.centre + (p - d.centre) * (d.radius / span);
                const double turnBack =
                    (across == 1 && end.x < p.x - kGap) || (across == 2 && end.x > p.x + kGap) ? back : 0.0;
                // Its price only adds: a way no shorter than the best is not
                // priced; the stroke's own price is the same whatever the way
                // run so far.
                if (!(c + turnBack + span - d.radius < best))
                    continue;
                double& known = scratch.endCost[n * scratch.ends + k];
                if (known < 0.0)
                    known = price(p, end, nullptr);
                const double extra = known + turnBack;
                const double total = c + extra + span - d.radius;
                if (extra != kNone && total < best) {
                    best = total;
                    bestState = s;
                    bestEnd = end;
                }
            }
        }
        const size_t i = n / ny, j = n % ny;
        for (int dir = 0; dir < 4; ++dir) {
            const long ni = static_cast<long>(i) + steps[dir].first, nj = static_cast<long>(j) + steps[dir].second;
            if (ni < 0 || nj < 0 || ni >= static_cast<long>(nx) || nj >= static_cast<long>(ny))
                continue;
            const size_t m = static_cast<size_t>(ni) * ny + static_cast<size_t>(nj);
            const CKmPoint3d q = point(m);
            if (within(q))
                continue;
            const bool turns = arrived != kStart && arrived != dir;
            if (turns && bends + 1 >= kBends)
                continue;
            // A new stroke back across the way run so far, or away from the ducts.
            const size_t onward = dir == 0 ? 1 : dir == 1 ? 2 : across;
            const bool backAcross = across != 0 && onward != across;
            const bool away = dir >= 2 && way * steps[dir].second < 0;
            const double turnBack = arrived != dir && (backAcross || away) ? back : 0.0;
            const size_t t = m * RouteScratch::kStates + (onward * kBends + bends + (turns ? 1 : 0)) * 5 +
                             static_cast<size_t>(dir);
            // The step's price only adds: a step that cannot lower the cost
            // known there, or reach a duct before the best known, is not priced.
            const double step = p.DistanceTo(q);
            const double turn = (turns ? room.cell : 0.0) + turnBack;
            RouteScratch::State& there = state(t);
            if (!(c + step + turn < there.cost) || !(c + step + turn + bound(m, onward) < best))
                continue;
            double& known = scratch.stepCost[n * 4 + dir];
            if (known < 0.0)
                known = price(p, q, dir < 2 ? &rowTexts[j] : &columnTexts[i]);
            if (known == kNone)
                continue;
            const double next = c + known + step + turn;
            if (next < there.cost) {
                there = {next, s};
                queue.push({next, t});
            }
        }
    }
    if (best == kNone)
        return {};
    // Back from the end to the start, then the corners only: a node where
    // the direction it was reached in differs from the one it is left in.
    std::vector<size_t> states{bestState};
    while (scratch.states[states.back()].from != states.back())
        states.push_back(scratch.states[states.back()].from);
    std::reverse(states.begin(), states.end());
    std::vector<CKmPoint3d> path;
    for (size_t k = 0; k < states.size(); ++k)
        if (k == 0 || k + 1 == states.size() || states[k] % 5 != states[k + 1] % 5)
            path.push_back(point(states[k] / RouteScratch::kStates));
    path.push_back(bestEnd);
    return path;
}

GIRDERPLOT_END_NAMESPACE
