#include "HatchEntity.h"

#include "CurveEntities.h"
#include "DxfOutput.h"

#include <cmath>
#include <cwctype>

namespace cadhost {

namespace {

// One line family of a hatch pattern, at pattern scale 1 (drawing units).
struct PatternLine
{
    double angle;  // degrees
    double baseX, baseY;
    double offsetX, offsetY;
    std::vector<double> dashes;
};

struct PatternDef
{
    const wchar_t* name;
    std::vector<PatternLine> lines;
};

// The predefined patterns that the host knows; others are written without line
// data (readers then show the boundary only).
const std::vector<PatternDef>& patterns()
{
    static const std::vector<PatternDef> table = {
        {L"ANSI31", {{45, 0, 0, 0, 3.175, {}}}},
        {L"ANSI37", {{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 0, 3.175, {}}}},
        {L"JIS_WOOD", {{45, 0, 0, 0.70710678, 0.70710678, {}}}},
        {L"LINE", {{0, 0, 0, 0, 3.175, {}}}},
        {L"NET", {{0, 0, 0, 0, 3.175, {}}, {90, 0, 0, 0, 3.175, {}}}},
        {L"DASH", {{0, 0, 0, 3.175, 3.175, {3.175, -3.175}}}},
        {L"AR-CONC", {{50, 0, 0, 4.12975, -5.89789, {0.75, -8.25}}, {355, 0, 0, -2.03781, 7.37211, {0.6, -7.26}}}},
    };
    return table;
}

const PatternDef* findPattern(const CString& name)
{
    std::wstring u = name.str();
    for (wchar_t& c : u)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    for (const PatternDef& p : patterns())
        if (u == p.name)
            return &p;
    return nullptr;
}

Point3 rotate(double x, double y, double deg)
{
    const double a = deg * kPi / 180.0;
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a), 0.0};
}

} // namespace

bool HatchEntity::isSolidFill() const
{
    return m_pattern.CompareNoCase(L"SOLID") == 0;
}

void HatchEntity::appendLoop(Loop loop)
{
    if (loop.size() > 1 && loop.front().x == loop.back().x && loop.front().y == loop.back().y)
        loop.pop_back();
    m_loops.push_back(std::move(loop));
}

bool HatchEntity::appendLoopFromEntity(const Entity& boundary)
{
    Loop loop;
    if (const auto* pl = dynamic_cast<const PolylineEntity*>(&boundary)) {
        for (const auto& v : pl->vertices())
            loop.push_back({v.x, v.y, v.bulge});
        if (!pl->isClosed() && !loop.empty())
            loop.back().bulge = 0.0;
    } else if (const auto* c = dynamic_cast<const CircleEntity*>(&boundary)) {
        const Point3 o = c->center();
        loop.push_back({o.x + c->radius(), o.y, 1.0});
        loop.push_back({o.x - c->radius(), o.y, 1.0});
    } else if (const auto* el = dynamic_cast<const EllipseEntity*>(&boundary)) {
        const int n = 64;
        for (int i = 0; i < n; ++i) {
            const Point3 p = el->pointAt(2.0 * kPi * i / n);
            loop.push_back({p.x, p.y, 0.0});
        }
    } else if (const auto* s = dynamic_cast<const SolidEntity*>(&boundary)) {
        for (int i : {0, 1, 3, 2}) {
            const Point3 p = s->corner(i);
            if (loop.empty() || loop.back().x != p.x || loop.back().y != p.y)
                loop.push_back({p.x, p.y, 0.0});
        }
    } else {
        return false;
    }
    if (loop.size() < 2)
        return false;
    appendLoop(std::move(loop));
    return true;
}

double loopArea(const HatchEntity::Loop& loop)
{
    const size_t n = loop.size();
    double area = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const auto& a = loop[i];
        const auto& b = loop[(i + 1) % n];
        area += (a.x * b.y - b.x * a.y) / 2.0;
        if (a.bulge != 0.0) {
            // Circular segment between the chord and the arc, signed with the bulge.
            const double chord = std::hypot(b.x - a.x, b.y - a.y);
            const double theta = 4.0 * std::atan(a.bulge);
            const double r = chord / (2.0 * std::sin(std::fabs(theta) / 2.0));
            const double seg = r * r / 2.0 * (std::fabs(theta) - std::sin(std::fabs(theta)));
            area += theta > 0 ? seg : -seg;
        }
    }
    return area;
}

double HatchEntity::area() const
{
    double total = 0.0;
    for (const Loop& loop : m_loops)
        total += std::fabs(loopArea(loop));
    return total;
}

Extents3 HatchEntity::geomExtents(const Database&) const
{
    Extents3 ext;
    for (const Loop& loop : m_loops) {
        for (size_t i = 0; i < loop.size(); ++i) {
            const Point3 a{loop[i].x, loop[i].y, m_elevation};
            ext.add(a);
            if (loop[i].bulge != 0.0) {
                const auto& nb = loop[(i + 1) % loop.size()];
                const BulgeArc arc = bulgeToArc(a, {nb.x, nb.y, m_elevation}, loop[i].bulge);
                ext.add(arcExtents(arc.center, arc.radius, arc.startAngle, arc.sweep));
            }
        }
    }
    return ext;
}

void HatchEntity::transformBy(const Matrix3& m)
{
    const bool flip = m.mirrors();
    for (Loop& loop : m_loops)
        for (Vertex& v : loop) {
            const Point3 p = m.apply({v.x, v.y, m_elevation});
            v.x = p.x;
            v.y = p.y;
            if (flip)
                v.bulge = -v.bulge;
        }
    m_scale *= m.scaleXY();
    m_angle = normalizeAngle(m_angle + m.applyVector({1, 0, 0}).angleXY());
}

std::unique_ptr<Entity> HatchEntity::clone() const
{
    return std::make_unique<HatchEntity>(*this);
}

void HatchEntity::writeDxf(DxfOutput& out, const DxfWriteContext&) const
{
    const bool solid = isSolidFill();
    out.text(100, "AcDbHatch");
    out.point(10, {0.0, 0.0, m_elevation});
    out.point(210, {0.0, 0.0, 1.0});
    out.text(2, solid ? CString(L"SOLID") : m_pattern);
    out.integer(70, solid ? 1 : 0);
    // The association with the boundary object is kept in memory only.
    out.integer(71, 0);
    out.integer(91, static_cast<long long>(m_loops.size()));
    for (const Loop& loop : m_loops) {
        bool bulged = false;
        for (const Vertex& v : loop)
            bulged = bulged || v.bulge != 0.0;
        out.integer(92, 3);  // external polyline loop
        out.integer(72, bulged ? 1 : 0);
        out.integer(73, 1);
        out.integer(93, static_cast<long long>(loop.size()));
        for (const Vertex& v : loop) {
            out.real(10, v.x);
            out.real(20, v.y);
            if (bulged)
                out.real(42, v.bulge);
        }
        out.integer(97, 0);
    }
    out.integer(75, 0);
    out.integer(76, 1);
    if (!solid) {
        const double deg = m_angle * 180.0 / kPi;
        out.real(52, deg);
        out.real(41, m_scale);
        out.integer(77, 0);
        const std::vector<PatternFamily> families = patternFamilies();
        out.integer(78, static_cast<long long>(families.size()));
        for (const PatternFamily& line : families) {
            out.real(53, line.angle);
            out.real(43, line.base.x);
            out.real(44, line.base.y);
            out.real(45, line.offset.x);
            out.real(46, line.offset.y);
            out.integer(79, static_cast<long long>(line.dashes.size()));
            for (double d : line.dashes)
                out.real(49, d);
        }
    }
    out.integer(98, 0);
}

std::vector<HatchEntity::PatternFamily> HatchEntity::patternFamilies() const
{
    std::vector<PatternFamily> families;
    const PatternDef* def = isSolidFill() ? nullptr : findPattern(m_pattern);
    if (!def)
        return families;
    const double deg = m_angle * 180.0 / kPi;
    for (const PatternLine& line : def->lines) {
        PatternFamily family;
        family.angle = line.angle + deg;
        family.base = rotate(line.baseX * m_scale, line.baseY * m_scale, deg);
        // The offset is given in the line's own frame.
        family.offset = rotate(line.offsetX * m_scale, line.offsetY * m_scale, line.angle + deg);
        for (double d : line.dashes)
            family.dashes.push_back(d * m_scale);
        families.push_back(std::move(family));
    }
    return families;
}

} // namespace cadhost
