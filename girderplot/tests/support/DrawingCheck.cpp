#include "DrawingCheck.h"
#include "DrawingScene.h"
#include "PrintedValues.h"

#include "Database.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace drawcheck
{
namespace
{

// Boxes that share less than this (drawing units) merely touch.
constexpr double kOverlapTolerance = 1e-3;
// Points closer than this are one point; a stretch past an edge by less is inside.
constexpr double kPointTolerance = 1e-3;
// Directions whose sines differ by less are parallel.
constexpr double kParallelTolerance = 1e-6;
// Printed sums that differ by less than this fraction agree.
constexpr double kSumTolerance = 1e-9;
// A chain is followed through at most this many parts.
constexpr int kMaxChainParts = 200;

std::string fmt(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    return buf;
}

std::string where(Point p)
{
    return "(" + fmt(p.x) + ", " + fmt(p.y) + ")";
}

std::string printed(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

struct Box
{
    Point min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Point max{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    void add(Point p)
    {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
};

Box boxOf(const std::array<Point, 4>& corners)
{
    Box b;
    for (const Point& p : corners)
        b.add(p);
    return b;
}

// Separating axes of two rectangles: overlapping unless some edge normal
// separates their projections by more than the tolerance.
bool rectanglesOverlap(const std::array<Point, 4>& a, const std::array<Point, 4>& b)
{
    for (const std::array<Point, 4>* r : {&a, &b})
    {
        for (int i = 0; i < 2; ++i)
        {
            const Point e{(*r)[i + 1].x - (*r)[i].x, (*r)[i + 1].y - (*r)[i].y};
            const double len = std::hypot(e.x, e.y);
            if (len <= 0.0)
                continue;
            const Point n{-e.y / len, e.x / len};
            auto project = [&n](const std::array<Point, 4>& q, double& lo, double& hi)
            {
                lo = std::numeric_limits<double>::max();
                hi = -lo;
                for (const Point& p : q)
                {
                    const double t = p.x * n.x + p.y * n.y;
                    lo = std::min(lo, t);
                    hi = std::max(hi, t);
                }
            };
            double a0, a1, b0, b1;
            project(a, a0, a1);
            project(b, b0, b1);
            if (std::min(a1, b1) - std::max(a0, b0) <= kOverlapTolerance)
                return false;
        }
    }
    return true;
}

std::string pageText(int page)
{
    return page < 0 ? std::string() : " on page " + std::to_string(page + 1);
}

double heightOf(const TextBox& t)
{
    return std::hypot(t.corners[3].x - t.corners[0].x, t.corners[3].y - t.corners[0].y);
}

// The gap along the line between two parallel dimension texts on one row;
// false for texts turned apart or on different rows.
bool gapAlongTheLine(const TextBox& a, const TextBox& b, double& gap)
{
    const Point e{a.corners[1].x - a.corners[0].x, a.corners[1].y - a.corners[0].y};
    const Point f{b.corners[1].x - b.corners[0].x, b.corners[1].y - b.corners[0].y};
    const double le = std::hypot(e.x, e.y), lf = std::hypot(f.x, f.y);
    if (le <= 0.0 || lf <= 0.0 || std::fabs(e.x * f.y - e.y * f.x) / (le * lf) > kParallelTolerance)
        return false;
    const Point u{e.x / le, e.y / le}, n{-u.y, u.x};
    auto range = [](const TextBox& t, Point axis, double& lo, double& hi)
    {
        lo = std::numeric_limits<double>::max();
        hi = -lo;
        for (const Point& p : t.corners)
        {
            lo = std::min(lo, p.x * axis.x + p.y * axis.y);
            hi = std::max(hi, p.x * axis.x + p.y * axis.y);
        }
    };
    double a0, a1, b0, b1;
    range(a, n, a0, a1);
    range(b, n, b0, b1);
    if (std::min(a1, b1) - std::max(a0, b0) <= kOverlapTolerance)
        return false;
    range(a, u, a0, a1);
    range(b, u, b0, b1);
    gap = std::max(b0 - a1, a0 - b1);
    return true;
}

void checkTexts(const Scene& scene, const PageArea& area, double textGap, std::vector<Finding>& out)
{
    std::vector<Box> boxes;
    std::vector<size_t> order(scene.texts.size());
    double reach = 0.0; // the widest gap a dimension text asks for
    for (size_t i = 0; i < scene.texts.size(); ++i)
    {
        boxes.push_back(boxOf(scene.texts[i].corners));
        order[i] = i;
        if (scene.texts[i].ofDimension)
            reach = std::max(reach, textGap * heightOf(scene.texts[i]));
    }
    std::stable_sort(order.begin(), order.end(),
                     [&boxes](size_t a, size_t b) { return boxes[a].min.x < boxes[b].min.x; });
    std::vector<std::pair<size_t, size_t>> pairs;
    std::vector<std::tuple<size_t, size_t, double>> crowded;
    for (size_t k = 0; k < order.size(); ++k)
    {
        const Box& a = boxes[order[k]];
        for (size_t m = k + 1; m < order.size() && boxes[order[m]].min.x < a.max.x + reach - kOverlapTolerance; ++m)
        {
            const Box& b = boxes[order[m]];
            const size_t i = std::min(order[k], order[m]), j = std::max(order[k], order[m]);
            const TextBox& ta = scene.texts[i];
            const TextBox& tb = scene.texts[j];
            if (std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kOverlapTolerance &&
                b.min.x < a.max.x - kOverlapTolerance && rectanglesOverlap(ta.corners, tb.corners))
            {
                pairs.emplace_back(i, j);
                continue;
            }
            double gap = 0.0;
            if (ta.ofDimension && tb.ofDimension && gapAlongTheLine(ta, tb, gap) &&
                gap < textGap * std::max(heightOf(ta), heightOf(tb)) - kOverlapTolerance)
                crowded.emplace_back(i, j, gap);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    std::sort(crowded.begin(), crowded.end());
    auto middle = [&boxes](size_t i, size_t j)
    {
        const Box& ba = boxes[i];
        const Box& bb = boxes[j];
        return Point{(std::max(ba.min.x, bb.min.x) + std::min(ba.max.x, bb.max.x)) / 2.0,
                     (std::max(ba.min.y, bb.min.y) + std::min(ba.max.y, bb.max.y)) / 2.0};
    };
    for (const auto& [i, j] : pairs)
    {
        const TextBox& a = scene.texts[i];
        const TextBox& b = scene.texts[j];
        const Point at = middle(i, j);
        out.push_back({FindingKind::OverlappingTexts, "\"" + a.text + "\" (" + a.entity + ") and \"" + b.text + "\" (" +
                                                          b.entity + ") overlap at " + where(at) +
                                                          pageText(PageOf(scene, area, at))});
    }
    for (const auto& [i, j, gap] : crowded)
    {
        const TextBox& a = scene.texts[i];
        const TextBox& b = scene.texts[j];
        const Point at = middle(i, j);
        const double least = textGap * std::max(heightOf(a), heightOf(b));
        out.push_back({FindingKind::CrowdedDimensionTexts,
                       "\"" + a.text + "\" (" + a.entity + ") and \"" + b.text + "\" (" + b.entity + ") are " +
                           fmt(gap) + " apart along their line, less than " + fmt(least) + ", at " + where(at) +
                           pageText(PageOf(scene, area, at))});
    }
}

// Where a segment runs through the inside of a text's box (its edges drawn
// in by the tolerance): the middle of the stretch inside; false where it
// stays out or only grazes an edge.
bool throughBox(const std::array<Point, 4>& corners, Point a, Point b, Point& at)
{
    const Point o = corners[0];
    const Point e{corners[1].x - o.x, corners[1].y - o.y};
    const Point f{corners[3].x - o.x, corners[3].y - o.y};
    const double w = std::hypot(e.x, e.y), h = std::hypot(f.x, f.y);
    if (w <= 2.0 * kOverlapTolerance || h <= 2.0 * kOverlapTolerance)
        return false;
    const Point u{e.x / w, e.y / w}, n{f.x / h, f.y / h};
    auto local = [&](Point p) { return Point{(p.x - o.x) * u.x + (p.y - o.y) * u.y, (p.x - o.x) * n.x + (p.y - o.y) * n.y}; };
    const Point p = local(a), q = local(b);
    double t0 = 0.0, t1 = 1.0;
    // Clips p + t (q - p) to lo < coordinate < hi.
    auto clip = [&t0, &t1](double from, double to, double lo, double hi)
    {
        const double d = to - from;
        if (std::fabs(d) <= 1e-12)
            return from > lo && from < hi;
        double s0 = (lo - from) / d, s1 = (hi - from) / d;
        if (s0 > s1)
            std::swap(s0, s1);
        t0 = std::max(t0, s0);
        t1 = std::min(t1, s1);
        return t0 < t1;
    };
    if (!clip(p.x, q.x, kOverlapTolerance, w - kOverlapTolerance) ||
        !clip(p.y, q.y, kOverlapTolerance, h - kOverlapTolerance))
        return false;
    const double t = (t0 + t1) / 2.0;
    at = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    return true;
}

// Extension and dimension lines of a dimension that run through the text of
// another dimension parallel to it (its neighbours in a chain, the overall
// over it): the text reads as struck through.
void checkLinesThroughTexts(const Scene& scene, const PageArea& area, std::vector<Finding>& out)
{
    const auto& dims = scene.dimensions;
    // The lines by the cells of a grid their boxes cover.
    constexpr double kCell = 10.0;
    constexpr long long kMaxCells = 4096; // a longer line is looked up by its ends' rows only
    std::map<std::pair<long long, long long>, std::vector<std::pair<size_t, size_t>>> grid;
    auto cell = [](double v) { return static_cast<long long>(std::floor(v / kCell)); };
    for (size_t d = 0; d < dims.size(); ++d)
        for (size_t k = 0; k < dims[d].lines.size(); ++k)
        {
            const auto& l = dims[d].lines[k];
            const long long x0 = cell(std::min(l[0].x, l[1].x)), x1 = cell(std::max(l[0].x, l[1].x));
            const long long y0 = cell(std::min(l[0].y, l[1].y)), y1 = cell(std::max(l[0].y, l[1].y));
            if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells)
                continue;
            for (long long i = x0; i <= x1; ++i)
                for (long long j = y0; j <= y1; ++j)
                    grid[{i, j}].emplace_back(d, k);
        }
    for (size_t d = 0; d < dims.size(); ++d)
        for (const auto& corners : dims[d].textBoxes)
        {
            const Box b = boxOf(corners);
            std::map<size_t, Point> crossing; // the other dimension, where its line first runs through
            for (long long i = cell(b.min.x); i <= cell(b.max.x); ++i)
                for (long long j = cell(b.min.y); j <= cell(b.max.y); ++j)
                {
                    const auto found = grid.find({i, j});
                    if (found == grid.end())
                        continue;
                    for (const auto& [o, k] : found->second)
                    {
                        Point at;
                        if (o == d || crossing.count(o) ||
                            std::fabs(std::sin(dims[o].angle - dims[d].angle)) > kParallelTolerance ||
                            !throughBox(corners, dims[o].lines[k][0], dims[o].lines[k][1], at))
                            continue;
                        crossing.emplace(o, at);
                    }
                }
            for (const auto& [o, at] : crossing)
                out.push_back({FindingKind::LineThroughDimensionText,
                               "a line of \"" + dims[o].text + "\" (" + dims[o].entity + ") runs through \"" +
                                   dims[d].text + "\" (" + dims[d].entity + ") at " + where(at) +
                                   pageText(PageOf(scene, area, at))});
        }
}

// Extension and dimension lines of a dimension that run through a plain
// text (a slope mark, a caption, a code, a note), whatever their direction.
void checkLinesThroughPlainTexts(const Scene& scene, const PageArea& area, std::vector<Finding>& out)
{
    const auto& dims = scene.dimensions;
    for (const TextBox& text : scene.texts)
    {
        if (text.ofDimension)
            continue;
        const Box b = boxOf(text.corners);
        for (const LinearDimension& d : dims)
            for (const auto& l : d.lines)
            {
                Point at;
                if (std::max(l[0].x, l[1].x) < b.min.x || std::min(l[0].x, l[1].x) > b.max.x ||
                    std::max(l[0].y, l[1].y) < b.min.y || std::min(l[0].y, l[1].y) > b.max.y ||
                    !throughBox(text.corners, l[0], l[1], at))
                    continue;
                out.push_back({FindingKind::LineThroughText, "a line of \"" + d.text + "\" (" + d.entity +
                                                                 ") runs through \"" + text.text + "\" (" +
                                                                 text.entity + ") at " + where(at) +
                                                                 pageText(PageOf(scene, area, at))});
                break;
            }
    }
}

void checkArea(const Scene& scene, const PageArea& area, std::vector<Finding>& out)
{
    if (scene.pages.empty())
        return;
    for (const DrawnEntity& e : scene.entities)
    {
        const Point middle{(e.min.x + e.max.x) / 2.0, (e.min.y + e.max.y) / 2.0};
        const int page = PageOf(scene, area, middle);
        const Point frame = scene.pages[page];
        const double x0 = frame.x + area.left, y0 = frame.y + area.bottom;
        const double x1 = x0 + area.width, y1 = y0 + area.height;
        std::string sides;
        auto side = [&sides](double excess, const char* name)
        {
            if (excess > kPointTolerance)
                sides += (sides.empty() ? "" : ", ") + fmt(excess) + " " + name;
        };
        side(x0 - e.min.x, "left");
        side(e.max.x - x1, "right");
        side(y0 - e.min.y, "below");
        side(e.max.y - y1, "above");
        if (!sides.empty())
            out.push_back({FindingKind::OutsideDrawingArea,
                           e.entity + " from " + where(e.min) + " to " + where(e.max) + " leaves the drawing area " +
                               where({x0, y0}) + "-" + where({x1, y1}) + " of page " + std::to_string(page + 1) +
                               " (frame at " + where(frame) + ") by " + sides});
    }
}

void checkDuplicates(const Scene& scene, const PageArea& area, std::vector<Finding>& out)
{
    std::map<std::string, std::vector<size_t>> byKey;
    for (size_t i = 0; i < scene.entities.size(); ++i)
        if (!scene.entities[i].key.empty())
            byKey[scene.entities[i].key].push_back(i);
    std::vector<std::vector<size_t>> groups;
    for (auto& [key, members] : byKey)
        if (members.size() > 1)
            groups.push_back(members);
    std::sort(groups.begin(), groups.end());
    for (const auto& members : groups)
    {
        const DrawnEntity& first = scene.entities[members.front()];
        std::string names;
        for (size_t i : members)
            names += (names.empty() ? "" : ", ") + scene.entities[i].entity;
        const Point middle{(first.min.x + first.max.x) / 2.0, (first.min.y + first.max.y) / 2.0};
        out.push_back({FindingKind::DuplicateEntities, std::to_string(members.size()) + " coincident entities (" +
                                                           names + ") from " + where(first.min) + " to " +
                                                           where(first.max) + pageText(PageOf(scene, area, middle))});
    }
}

// A linear dimension along its direction: where it starts and ends, and the
// offset of its line.
struct Span
{
    double lo, hi, offset;
};

Span spanOf(const LinearDimension& d, double angle)
{
    const double ux = std::cos(angle), uy = std::sin(angle);
    const double s1 = d.first.x * ux + d.first.y * uy, s2 = d.second.x * ux + d.second.y * uy;
    return {std::min(s1, s2), std::max(s1, s2), -d.onLine.x * uy + d.onLine.y * ux};
}

void checkChains(const Scene& scene, const PageArea& area, std::vector<Finding>& out)
{
    std::set<std::string> reported; // a chain found again on a twin line is one finding
    const auto& dims = scene.dimensions;
    std::vector<double> values(dims.size());
    std::vector<bool> parsed(dims.size());
    // A chain's parts are dimensions of the overall's view: on its page, at
    // its scale (another view's chain may line up with it by chance).
    std::vector<int> page(dims.size());
    for (size_t i = 0; i < dims.size(); ++i)
    {
        parsed[i] = PrintedValue(dims[i].text, values[i]);
        const Point middle{(dims[i].first.x + dims[i].second.x) / 2.0, (dims[i].first.y + dims[i].second.y) / 2.0};
        page[i] = PageOf(scene, area, middle);
    }
    const auto sameView = [&](size_t a, size_t b)
    {
        return page[a] == page[b] &&
               std::fabs(dims[a].factor - dims[b].factor) <= kSumTolerance * std::max(1.0, std::fabs(dims[a].factor));
    };
    for (size_t o = 0; o < dims.size(); ++o)
    {
        if (!parsed[o])
            continue;
        const double angle = dims[o].angle;
        const Span whole = spanOf(dims[o], angle);
        if (whole.hi - whole.lo <= kPointTolerance)
            continue;
        // Parts on each other line, by offset, that lie within the overall stretch.
        std::map<long long, std::vector<std::pair<Span, size_t>>> lines;
        for (size_t i = 0; i < dims.size(); ++i)
        {
            if (i == o || std::fabs(std::sin(dims[i].angle - angle)) > kParallelTolerance || !sameView(i, o))
                continue;
            const Span s = spanOf(dims[i], angle);
            if (s.hi - s.lo <= kPointTolerance || s.lo < whole.lo - kPointTolerance ||
                s.hi > whole.hi + kPointTolerance || std::fabs(s.offset - whole.offset) <= kPointTolerance)
                continue;
            if (s.hi - s.lo >= whole.hi - whole.lo - kPointTolerance)
                continue; // a twin of the overall, not a part
            lines[std::llround(s.offset / kPointTolerance)].emplace_back(s, i);
        }
        // The lines whose parts run end to end from the overall's start to its
        // end, with their parts; the overall sums the one next to it (a chain
        // farther out may pass its ends by chance).
        std::vector<std::pair<double, std::vector<size_t>>> chains;
        for (auto& line : lines)
        {
            // A name of its own: the lambda below may not capture a structured binding.
            auto& parts = line.second;
            std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first.lo < b.first.lo; });
            // Depth-first: parts laid end to end from the overall's start to its end.
            std::vector<size_t> path;
            std::function<bool(double)> follow = [&](double at)
            {
                if (std::fabs(at - whole.hi) <= kPointTolerance)
                    return path.size() >= 2;
                if (static_cast<int>(path.size()) >= kMaxChainParts)
                    return false;
                for (const auto& [s, i] : parts)
                {
                    if (std::fabs(s.lo - at) > kPointTolerance)
                        continue;
                    path.push_back(i);
                    if (follow(s.hi))
                        return true;
                    path.pop_back();
                }
                return false;
            };
            if (follow(whole.lo))
                chains.emplace_back(std::fabs(parts.front().first.offset - whole.offset), path);
        }
        double nearest = std::numeric_limits<double>::infinity();
        for (const auto& chain : chains)
            nearest = std::min(nearest, chain.first);
        for (const auto& [distance, path] : chains)
        {
            if (distance > nearest + kPointTolerance)
                continue;
            double sum = 0.0;
            bool all = true;
            std::string terms;
            for (size_t i : path)
            {
                all = all && parsed[i];
                sum += values[i];
                terms += (terms.empty() ? "" : " + ") + dims[i].text;
            }
            if (!all || std::fabs(sum - values[o]) <= kSumTolerance * std::max(1.0, std::fabs(values[o])))
                continue;
            const Point middle{(dims[o].first.x + dims[o].second.x) / 2.0, (dims[o].first.y + dims[o].second.y) / 2.0};
            const std::string text = "chain " + terms + " = " + printed(sum) + " under \"" + dims[o].text + "\" (" +
                                     dims[o].entity + ") from " + where(dims[o].first) + " to " +
                                     where(dims[o].second) + pageText(PageOf(scene, area, middle));
            if (reported.insert(text).second)
                out.push_back({FindingKind::ChainDoesNotAddUp, text});
        }
    }
}

bool plainNumber(std::string_view s, double& v)
{
    if (s.empty())
        return false;
    if (s.front() == '+')
        s.remove_prefix(1);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// A number or a fraction of two ("7/2" of a chain's half span).
bool number(std::string_view s, double& v)
{
    const size_t slash = s.find('/');
    if (slash == std::string_view::npos)
        return plainNumber(s, v);
    double a = 0.0, b = 0.0;
    if (!plainNumber(s.substr(0, slash), a) || !plainNumber(s.substr(slash + 1), b) || b == 0.0)
        return false;
    v = a / b;
    return true;
}

} // namespace

int PageOf(const Scene& scene, const PageArea& area, Point p)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (size_t i = 0; i < scene.pages.size(); ++i)
    {
        const double x0 = scene.pages[i].x + area.left, y0 = scene.pages[i].y + area.bottom;
        const double dx = std::max({x0 - p.x, 0.0, p.x - (x0 + area.width)});
        const double dy = std::max({y0 - p.y, 0.0, p.y - (y0 + area.height)});
        const double d = std::hypot(dx, dy);
        if (d < bestDistance)
        {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

const char* KindName(FindingKind kind)
{
    switch (kind)
    {
    case FindingKind::OverlappingTexts:
        return "overlapping texts";
    case FindingKind::OutsideDrawingArea:
        return "outside the drawing area";
    case FindingKind::DuplicateEntities:
        return "coincident duplicates";
    case FindingKind::ChainDoesNotAddUp:
        return "chain does not add up";
    case FindingKind::CrowdedDimensionTexts:
        return "crowded dimension texts";
    case FindingKind::LineThroughDimensionText:
        return "line through a dimension text";
    case FindingKind::LineThroughText:
        return "dimension line through a text";
    case FindingKind::DuctOutOfConcrete:
        return "duct out of its concrete";
    case FindingKind::DuctsTooClose:
        return "ducts too close";
    case FindingKind::TextInTitleBlock:
        return "title or note in the title block";
    case FindingKind::PrintedValueNotMeasured:
        return "printed value not measured";
    }
    return "?";
}

bool PrintedValue(const std::string& text, double& value)
{
    std::string s;
    for (char c : text)
        if (c != ' ')
            s += c;
    // A text narrowed to its span: "{\W0.5;5.535}" prints 5.535.
    if (s.rfind("{\\W", 0) == 0 && s.size() > 1 && s.back() == '}' && s.find(';') != std::string::npos)
        s = s.substr(s.find(';') + 1, s.size() - s.find(';') - 2);
    const size_t eq = s.rfind('=');
    if (eq != std::string::npos)
        return number(std::string_view(s).substr(eq + 1), value);
    for (const std::string_view times : {"×", "*", "x", "X"})
    {
        const size_t at = s.find(times);
        if (at == std::string::npos)
            continue;
        double a = 0.0, b = 0.0;
        if (!number(std::string_view(s).substr(0, at), a) || !number(std::string_view(s).substr(at + times.size()), b))
            return false;
        value = a * b;
        return true;
    }
    return number(s, value);
}

std::vector<Finding> CheckScene(const Scene& scene, const PageArea& area, double textGap)
{
    std::vector<Finding> out;
    checkTexts(scene, area, textGap, out);
    checkArea(scene, area, out);
    checkDuplicates(scene, area, out);
    checkChains(scene, area, out);
    const std::vector<Finding> printed = CheckPrintedValues(scene, area);
    out.insert(out.end(), printed.begin(), printed.end());
    return out;
}

std::vector<Finding> CheckDrawing(const cadhost::Database& db, const PageArea& area, double textGap)
{
    return CheckScene(CollectScene(db), area, textGap);
}

std::vector<Finding> CheckLinesThroughTexts(const Scene& scene, const PageArea& area)
{
    std::vector<Finding> out;
    checkLinesThroughTexts(scene, area, out);
    return out;
}

std::vector<Finding> CheckLinesThroughTexts(const cadhost::Database& db, const PageArea& area)
{
    return CheckLinesThroughTexts(CollectScene(db), area);
}

std::vector<Finding> CheckLinesThroughPlainTexts(const Scene& scene, const PageArea& area)
{
    std::vector<Finding> out;
    checkLinesThroughPlainTexts(scene, area, out);
    return out;
}

std::vector<Finding> CheckLinesThroughPlainTexts(const cadhost::Database& db, const PageArea& area)
{
    return CheckLinesThroughPlainTexts(CollectScene(db), area);
}

namespace
{

bool readScene(const std::filesystem::path& path, cadhost::Database& db, Scene& scene, std::string& error)
{
    std::string text;
    if (!ReadDxfText(path, text, error))
        return false;
    if (!CollectSceneFromDxf(text, db, scene, error))
    {
        error = path.string() + ": " + error;
        return false;
    }
    return true;
}

} // namespace

bool CheckLinesThroughTexts(const std::filesystem::path& path, std::vector<Finding>& findings, std::string& error,
                            const PageArea& area)
{
    cadhost::Database db;
    Scene scene;
    if (!readScene(path, db, scene, error))
        return false;
    findings = CheckLinesThroughTexts(scene, area);
    return true;
}

bool CheckDxfFile(const std::filesystem::path& path, std::vector<Finding>& findings, std::string& error,
                  const PageArea& area, double textGap)
{
    cadhost::Database db;
    Scene scene;
    if (!readScene(path, db, scene, error))
        return false;
    findings = CheckScene(scene, area, textGap);
    return true;
}

int CountOf(const std::vector<Finding>& findings, FindingKind kind)
{
    return static_cast<int>(
        std::count_if(findings.begin(), findings.end(), [kind](const Finding& f) { return f.kind == kind; }));
}

std::string FindingsText(const std::vector<Finding>& findings)
{
    std::string out;
    for (const Finding& f : findings)
        out += std::string(KindName(f.kind)) + ": " + f.text + "\n";
    return out;
}

} // namespace drawcheck
