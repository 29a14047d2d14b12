#include "BarDots.h"
#include "DrawingScene.h"

#include "CurveEntities.h"
#include "Database.h"
#include "HatchEntity.h"
#include "SymbolRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace drawcheck
{
namespace
{

using cadhost::Database;
using cadhost::Entity;
using cadhost::ObjectId;

// Lengths closer than this are equal (drawing units).
constexpr double kTolerance = 1e-6;

std::string layerName(const Database& db, const Entity& e)
{
    const auto* layer = db.open<cadhost::LayerRecord>(e.layerId(), true);
    return layer ? layer->name().ToUtf8() : std::string();
}

std::string where(Point p)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", p.x, p.y);
    return buf;
}

double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A filled dot: a solid hatch whose extents are square, or a closed
// polyline of two vertices with a width (two half circles).
bool filledDot(const Database& db, const Entity& e, Point& centre)
{
    const cadhost::Extents3 box = e.geomExtents(db);
    if (!box.isValid())
        return false;
    const double w = box.maxPoint().x - box.minPoint().x;
    const double h = box.maxPoint().y - box.minPoint().y;
    bool dot = false;
    if (const auto* hatch = dynamic_cast<const cadhost::HatchEntity*>(&e))
        dot = hatch->isSolidFill() && w > 0.0 && std::fabs(w - h) <= 1e-3 * w;
    else if (const auto* p = dynamic_cast<const cadhost::PolylineEntity*>(&e))
        dot = p->numVerts() == 2 && p->isClosed() && p->constantWidth() > 0.0;
    centre = {(box.minPoint().x + box.maxPoint().x) / 2.0, (box.minPoint().y + box.maxPoint().y) / 2.0};
    return dot;
}

bool onDimensionLine(const Scene& scene, Point p)
{
    for (const LinearDimension& d : scene.dimensions)
        for (const auto& line : d.lines)
            if (distanceToSegment(p, line[0], line[1]) <= kTolerance)
                return true;
    return false;
}

} // namespace

SectionDots CountSectionDots(const cadhost::Database& db, int page, const PageArea& area)
{
    const Scene scene = CollectScene(db);
    SectionDots result;
    std::set<std::pair<long long, long long>> bars, others;
    for (ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* e = db.open<Entity>(id);
        Point c;
        if (e == nullptr || e->isErased() || !filledDot(db, *e, c))
            continue;
        if (page >= 0 && PageOf(scene, area, c) != page)
            continue;
        // One dot per position, however many entities draw it.
        const std::pair<long long, long long> at(std::llround(c.x * 1e4), std::llround(c.y * 1e4));
        const std::string layer = layerName(db, *e);
        if (layer == kBarLayer)
        {
            bars.insert(at);
            continue;
        }
        if (others.insert(at).second && !onDimensionLine(scene, c))
            result.unbilled.push_back(std::string(e->dxfType()) + " on layer " + layer + " at " + where(c));
    }
    result.bars = static_cast<int>(bars.size());
    return result;
}

} // namespace drawcheck
