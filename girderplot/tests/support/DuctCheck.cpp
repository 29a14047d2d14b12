#include "DuctCheck.h"
#include "DrawingScene.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace drawcheck
{
namespace
{

using cadhost::Database;
using cadhost::Entity;
using cadhost::ObjectId;

// Lengths closer than this are equal (drawing units).
constexpr double kTolerance = 1e-6;
// The least clear distance between two ducts, a fraction of the smaller
// one's diameter: the bridge codes' 0.6 (the project's default spacing).
constexpr double kClearSpacing = 0.6;
// An anchored duct's symbol circle is drawn at this multiple of its duct's
// radius (the anchor, 100 mm, round a 50 mm duct).
constexpr double kAnchorSymbolToDuct = 2.0;

struct Segment
{
    Point a, b;
};

struct Ring
{
    std::vector<Point> points;
    Point min, max;
};

struct Duct
{
    std::string entity;
    Point centre;
    double radius = 0.0; // of the circle drawn
    bool anchored = false;
    // The duct's own radius, which its spacing from other ducts is judged
    // by: an anchored duct is a duct of the passing ducts' size, the
    // larger circle being its anchor's symbol.
    double DuctRadius() const { return anchored ? radius / kAnchorSymbolToDuct : radius; }
};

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

std::string layerName(const Database& db, const Entity& e)
{
    const auto* layer = db.open<cadhost::LayerRecord>(e.layerId(), true);
    return layer ? layer->name().ToUtf8() : std::string();
}

std::string describe(const Database& db, const Entity& e)
{
    return std::string(e.dxfType()) + " on layer " + layerName(db, e);
}

double distanceToSegment(Point p, const Segment& s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// Even-odd rule with a ray to the right.
bool encloses(const Ring& ring, Point p)
{
    if (p.x < ring.min.x || p.x > ring.max.x || p.y < ring.min.y || p.y > ring.max.y)
        return false;
    bool inside = false;
    const size_t n = ring.points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        const Point& a = ring.points[i];
        const Point& b = ring.points[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool withinExtents(const Ring& ring, Point p)
{
    return p.x >= ring.min.x - kTolerance && p.x <= ring.max.x + kTolerance && p.y >= ring.min.y - kTolerance &&
           p.y <= ring.max.y + kTolerance;
}

// A closed polyline of four corners, square, centred on c with its side
// more than the circle's diameter: the anchor's symbol.
bool squareAround(const cadhost::PolylineEntity& p, Point c, double radius)
{
    if (!p.isClosed() || p.numVerts() != 4)
        return false;
    double minX = std::numeric_limits<double>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (const auto& v : p.vertices())
    {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    const double side = maxX - minX;
    return std::fabs((minX + maxX) / 2.0 - c.x) < kTolerance && std::fabs((minY + maxY) / 2.0 - c.y) < kTolerance &&
           std::fabs(maxY - minY - side) < kTolerance && side > 2.0 * radius;
}

struct Sections
{
    std::vector<Ring> rings;
    std::vector<Segment> segments;
    std::vector<Duct> ducts;
};

Sections collect(const Database& db)
{
    Sections s;
    std::vector<Duct> circles;
    std::vector<const cadhost::PolylineEntity*> squares;
    for (ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* e = db.open<Entity>(id);
        if (e == nullptr)
            continue;
        const std::string layer = layerName(db, *e);
        if (const auto* circle = dynamic_cast<const cadhost::CircleEntity*>(e))
        {
            if (layer == "KW-预筋")
                circles.push_back({describe(db, *e), {circle->center().x, circle->center().y}, circle->radius()});
            continue;
        }
        if (const auto* line = dynamic_cast<const cadhost::LineEntity*>(e))
        {
            if (layer == "KW-轮廓")
                s.segments.push_back(
                    {{line->startPoint().x, line->startPoint().y}, {line->endPoint().x, line->endPoint().y}});
            continue;
        }
        const auto* poly = dynamic_cast<const cadhost::PolylineEntity*>(e);
        if (poly == nullptr)
            continue;
        if (poly->isClosed() && poly->numVerts() == 4)
            squares.push_back(poly);
        if (layer != "KW-轮廓" || poly->numVerts() < 2)
            continue;
        const auto& v = poly->vertices();
        const size_t n = v.size();
        for (size_t i = 0; i + 1 < n + (poly->isClosed() ? 1 : 0); ++i)
            s.segments.push_back({{v[i].x, v[i].y}, {v[(i + 1) % n].x, v[(i + 1) % n].y}});
        // An outline drawn open back to its first point encloses as well.
        const bool encloses = poly->isClosed() || (std::fabs(v.front().x - v.back().x) < kTolerance &&
                                               std::fabs(v.front().y - v.back().y) < kTolerance);
        if (!encloses || n < 3)
            continue;
        Ring ring;
        ring.min = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        ring.max = {-ring.min.x, -ring.min.y};
        for (const auto& p : v)
        {
            ring.points.push_back({p.x, p.y});
            ring.min = {std::min(ring.min.x, p.x), std::min(ring.min.y, p.y)};
            ring.max = {std::max(ring.max.x, p.x), std::max(ring.max.y, p.y)};
        }
        s.rings.push_back(std::move(ring));
    }
    for (Duct& d : circles)
    {
        if (std::none_of(s.rings.begin(), s.rings.end(), [&d](const Ring& r) { return withinExtents(r, d.centre); }))
            continue;
        d.anchored =
            std::any_of(squares.begin(), squares.end(),
                        [&d](const cadhost::PolylineEntity* p) { return squareAround(*p, d.centre, d.radius); });
        s.ducts.push_back(std::move(d));
    }
    return s;
}

std::string pageText(const Scene& pages, const PageArea& area, Point p)
{
    const int page = PageOf(pages, area, p);
    return page < 0 ? std::string() : " on page " + std::to_string(page + 1);
}

// A section's name: "12-12".
bool SectionName(const std::string& text)
{
    const size_t dash = text.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == text.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != dash && (text[i] < '0' || text[i] > '9'))
            return false;
    return text.substr(0, dash) == text.substr(dash + 1);
}

// The sections a page's title names: "12-12", or "13-13，15-15" for the
// two sides of the zero block's end; none for another text.
std::vector<std::string> SectionTitle(const std::string& text)
{
    const std::string comma = "，";
    std::vector<std::string> names;
    for (size_t at = 0; at <= text.size();)
    {
        const size_t end = std::min(text.find(comma, at), text.size());
        if (!SectionName(text.substr(at, end - at)))
            return {};
        names.push_back(text.substr(at, end - at));
        at = end + comma.size();
    }
    return names;
}

// The findings; `skip` tells the ducts at a point that are not to be
// reported.
template <class Skip>
std::vector<Finding> Check(const cadhost::Database& db, const PageArea& area, Skip skip)
{
    const Sections s = collect(db);
    Scene pages;
    for (ObjectId id : db.entityIds(db.modelSpaceId()))
        if (const auto* ref = dynamic_cast<const cadhost::BlockReference*>(db.open<Entity>(id)))
            if (const auto* block = db.open<cadhost::BlockRecord>(ref->blockId(), true);
                block != nullptr && block->name().ToUtf8() == "TK")
                pages.pages.push_back({ref->position().x, ref->position().y});

    std::vector<Finding> out;
    for (const Duct& d : s.ducts)
    {
        if (skip(pages, d.centre))
            continue;
        // An anchored duct sits in its blister, drawn as open lines against
        // the slab or web: no closed outline tells its concrete.
        if (d.anchored)
            continue;
        double nearest = std::numeric_limits<double>::max();
        for (const Segment& seg : s.segments)
            nearest = std::min(nearest, distanceToSegment(d.centre, seg));
        int around = 0;
        for (const Ring& ring : s.rings)
            around += encloses(ring, d.centre) ? 1 : 0;
        const bool inConcrete = around % 2 == 1;
        const double gap = nearest - d.radius;
        if (!inConcrete || gap < d.radius - kTolerance)
            out.push_back(
                {FindingKind::DuctOutOfConcrete, d.entity + " of radius " + fmt(d.radius) + " at " + where(d.centre) +
                                                     (inConcrete ? "" : " stands in no concrete and") + " keeps " +
                                                     fmt(gap) + " from the outline" + pageText(pages, area, d.centre)});
    }

    std::vector<size_t> order(s.ducts.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&s](size_t a, size_t b) { return s.ducts[a].centre.x < s.ducts[b].centre.x; });
    double largest = 0.0;
    for (const Duct& d : s.ducts)
        largest = std::max(largest, d.radius);
    for (size_t i = 0; i < order.size(); ++i)
    {
        const Duct& a = s.ducts[order[i]];
        for (size_t k = i + 1; k < order.size(); ++k)
        {
            const Duct& b = s.ducts[order[k]];
            if (b.centre.x - a.centre.x > a.radius + 4.0 * largest)
                break;
            if (skip(pages, a.centre))
                continue;
            const double gap =
                std::hypot(b.centre.x - a.centre.x, b.centre.y - a.centre.y) - a.DuctRadius() - b.DuctRadius();
            const double least = kClearSpacing * 2.0 * std::min(a.DuctRadius(), b.DuctRadius());
            if (gap < least - kTolerance)
                out.push_back({FindingKind::DuctsTooClose, a.entity + " at " + where(a.centre) + " and " + b.entity +
                                                               " at " + where(b.centre) + " keep " + fmt(gap) +
                                                               " apart, less than " + fmt(least) +
                                                               pageText(pages, area, a.centre)});
        }
    }
    return out;
}

} // namespace

std::vector<Finding> CheckDucts(const cadhost::Database& db, const PageArea& area)
{
    return Check(db, area, [](const Scene&, Point) { return false; });
}

std::vector<Finding> CheckDucts(const cadhost::Database& db, const std::vector<std::string>& named,
                                const PageArea& area)
{
    // The section title of each page.
    Scene pages;
    for (ObjectId id : db.entityIds(db.modelSpaceId()))
        if (const auto* ref = dynamic_cast<const cadhost::BlockReference*>(db.open<Entity>(id)))
            if (const auto* block = db.open<cadhost::BlockRecord>(ref->blockId(), true);
                block != nullptr && block->name().ToUtf8() == "TK")
                pages.pages.push_back({ref->position().x, ref->position().y});
    std::vector<std::vector<std::string>> titles(pages.pages.size());
    for (ObjectId id : db.entityIds(db.modelSpaceId()))
        if (const auto* text = dynamic_cast<const cadhost::TextEntity*>(db.open<Entity>(id)))
        {
            const std::vector<std::string> sections = SectionTitle(text->textString().ToUtf8());
            const int page = PageOf(pages, area, {text->position().x, text->position().y});
            if (page >= 0 && !sections.empty())
                titles[static_cast<size_t>(page)] = sections;
        }
    return Check(db, area, [&](const Scene& scene, Point p) {
        const int page = PageOf(scene, area, p);
        if (page < 0)
            return false;
        const std::vector<std::string>& sections = titles[static_cast<size_t>(page)];
        return std::any_of(sections.begin(), sections.end(), [&](const std::string& section) {
            return std::find(named.begin(), named.end(), section) != named.end();
        });
    });
}

bool CheckDucts(const std::filesystem::path& path, std::vector<Finding>& findings, std::string& error,
                const PageArea& area)
{
    cadhost::Database db;
    if (!ReadDxfFile(path, db, error))
        return false;
    findings = CheckDucts(db, area);
    return true;
}

} // namespace drawcheck
