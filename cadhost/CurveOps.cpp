#include "CurveOps.h"

#include "CurveEntities.h"

#include <cmath>
#include <optional>

namespace cadhost {

namespace {

constexpr double kTol = 1e-9;

// A straight or circular piece of a curve. Arcs run from `start` by `sweep`
// (counter-clockwise positive); a full circle has a sweep of 2 pi.
struct Piece
{
    bool arc = false;
    Point3 a, b;  // ends
    Point3 center;
    double radius = 0.0;
    double start = 0.0;
    double sweep = 0.0;
    bool extendable = false;  // a line or an arc of its own, not a polyline segment
};

std::vector<Piece> pieces(const Entity& e, bool& ok)
{
    std::vector<Piece> out;
    ok = true;
    if (const auto* l = dynamic_cast<const LineEntity*>(&e)) {
        out.push_back({false, l->startPoint(), l->endPoint(), {}, 0, 0, 0, true});
    } else if (const auto* c = dynamic_cast<const CircleEntity*>(&e)) {
        const Point3 p = polar(c->center(), 0.0, c->radius());
        out.push_back({true, p, p, c->center(), c->radius(), 0.0, 2 * kPi, true});
    } else if (const auto* arc = dynamic_cast<const ArcEntity*>(&e)) {
        out.push_back({true, arc->startPoint(), arc->endPoint(), arc->center(), arc->radius(), arc->startAngle(),
                       arc->sweep(), true});
    } else if (const auto* pl = dynamic_cast<const PolylineEntity*>(&e)) {
        const int n = pl->numVerts();
        for (int i = 0; i < pl->numSegments(); ++i) {
            const Point3 a = pl->pointAt(i), b = pl->pointAt((i + 1) % n);
            const double bulge = pl->vertices()[i].bulge;
            if (bulge == 0.0) {
                if (!a.isEqualTo(b))
                    out.push_back({false, a, b, {}, 0, 0, 0, false});
            } else {
                const BulgeArc ba = bulgeToArc(a, b, bulge);
                out.push_back({true, a, b, ba.center, ba.radius, ba.startAngle, ba.sweep, false});
            }
        }
    } else if (const auto* el = dynamic_cast<const EllipseEntity*>(&e)) {
        double span = el->endParam() - el->startParam();
        if (span <= 0.0)
            span += 2 * kPi;
        const int steps = 128;
        for (int i = 0; i < steps; ++i)
            out.push_back({false, el->pointAt(el->startParam() + span * i / steps),
                           el->pointAt(el->startParam() + span * (i + 1) / steps), {}, 0, 0, 0, false});
    } else {
        ok = false;
    }
    return out;
}

bool onArc(const Piece& p, Point3 q, bool extended)
{
    if (extended || std::fabs(p.sweep) >= 2 * kPi - 1e-12)
        return true;
    const double a = std::atan2(q.y - p.center.y, q.x - p.center.x);
    const double tolAngle = kTol / std::max(p.radius, kTol);
    if (p.sweep > 0)
        return normalizeAngle(a - p.start + tolAngle) <= p.sweep + 2 * tolAngle;
    return normalizeAngle(p.start - a + tolAngle) <= -p.sweep + 2 * tolAngle;
}

bool onSegment(double t, double len, bool extended)
{
    const double tol = kTol / std::max(len, kTol);
    return extended || (t >= -tol && t <= 1.0 + tol);
}

void add(std::vector<Point3>& pts, Point3 p)
{
    for (const Point3& q : pts)
        if (q.isEqualTo(p, 1e-8))
            return;
    pts.push_back(p);
}

void intersect(const Piece& p, bool extP, const Piece& q, bool extQ, std::vector<Point3>& out)
{
    extP = extP && p.extendable;
    extQ = extQ && q.extendable;
    if (!p.arc && !q.arc) {
        const Point3 r = p.b - p.a, s = q.b - q.a;
        const double den = r.x * s.y - r.y * s.x;
        if (std::fabs(den) < 1e-15)
            return;  // parallel: no single point
        const Point3 d = q.a - p.a;
        const double t = (d.x * s.y - d.y * s.x) / den;
        const double u = (d.x * r.y - d.y * r.x) / den;
        if (onSegment(t, r.length(), extP) && onSegment(u, s.length(), extQ))
            add(out, p.a + r * t);
        return;
    }
    if (p.arc && !q.arc) {
        intersect(q, extQ, p, extP, out);
        return;
    }
    if (!p.arc && q.arc) {
        const Point3 r = p.b - p.a, f = p.a - q.center;
        const double A = r.x * r.x + r.y * r.y;
        if (A < 1e-30)
            return;
        const double B = 2 * (f.x * r.x + f.y * r.y);
        const double C = f.x * f.x + f.y * f.y - q.radius * q.radius;
        double disc = B * B - 4 * A * C;
        if (disc < -1e-12 * A)
            return;
        disc = std::max(disc, 0.0);
        for (double sign : {-1.0, 1.0}) {
            const double t = (-B + sign * std::sqrt(disc)) / (2 * A);
            const Point3 x = p.a + r * t;
            if (onSegment(t, std::sqrt(A), extP) && onArc(q, x, extQ))
                add(out, x);
            if (disc == 0.0)
                break;
        }
        return;
    }
    // Two circles.
    const Point3 d = q.center - p.center;
    const double dist = std::hypot(d.x, d.y);
    if (dist < 1e-15 || dist > p.radius + q.radius + kTol || dist < std::fabs(p.radius - q.radius) - kTol)
        return;
    const double a = (p.radius * p.radius - q.radius * q.radius + dist * dist) / (2 * dist);
    const double h = std::sqrt(std::max(p.radius * p.radius - a * a, 0.0));
    const Point3 m = p.center + d * (a / dist);
    const Point3 n = perpLeft(d) * (1.0 / dist);
    for (double sign : {-1.0, 1.0}) {
        const Point3 x = m + n * (sign * h);
        if (onArc(p, x, extP) && onArc(q, x, extQ))
            add(out, x);
        if (h == 0.0)
            break;
    }
}

double pieceArea(const Piece& p, bool reversed)
{
    const Point3 a = reversed ? p.b : p.a, b = reversed ? p.a : p.b;
    double area = (a.x * b.y - b.x * a.y) / 2.0;
    if (p.arc) {
        const double theta = reversed ? -p.sweep : p.sweep;
        area += p.radius * p.radius / 2.0 * (theta - std::sin(theta));
        // A full circle's chord term is zero; its segment term is the whole disc.
    }
    return area;
}

} // namespace

bool intersectWith(const Entity& first, const Entity& second, ExtendMode mode, std::vector<Point3>& points)
{
    bool ok1 = false, ok2 = false;
    const auto p = pieces(first, ok1);
    const auto q = pieces(second, ok2);
    if (!ok1 || !ok2)
        return false;
    const bool extP = mode == ExtendMode::ExtendThis || mode == ExtendMode::ExtendBoth;
    const bool extQ = mode == ExtendMode::ExtendArgument || mode == ExtendMode::ExtendBoth;
    std::vector<Point3> found;
    for (const Piece& a : p)
        for (const Piece& b : q)
            intersect(a, extP, b, extQ, found);
    for (const Point3& x : found)
        add(points, x);
    return true;
}

std::vector<double> regionAreas(const std::vector<const Entity*>& curves)
{
    std::vector<double> areas;
    std::vector<std::vector<Piece>> open;
    for (const Entity* e : curves) {
        if (!e)
            continue;
        bool ok = false;
        auto ps = pieces(*e, ok);
        if (!ok || ps.empty())
            continue;
        const auto* pl = dynamic_cast<const PolylineEntity*>(e);
        const bool closed = dynamic_cast<const CircleEntity*>(e) || (pl && pl->isClosed());
        if (closed) {
            double a = 0.0;
            for (const Piece& p : ps)
                a += pieceArea(p, false);
            areas.push_back(std::fabs(a));
        } else {
            open.push_back(std::move(ps));
        }
    }
    // Chain the open curves end to end into loops.
    const double tol = 1e-6;
    std::vector<bool> used(open.size(), false);
    for (size_t s = 0; s < open.size(); ++s) {
        if (used[s])
            continue;
        used[s] = true;
        double area = 0.0;
        for (const Piece& p : open[s])
            area += pieceArea(p, false);
        const Point3 loopStart = open[s].front().a;
        Point3 end = open[s].back().b;
        bool closed = end.isEqualTo(loopStart, tol);
        std::vector<size_t> taken{s};
        while (!closed) {
            bool extended = false;
            for (size_t k = 0; k < open.size() && !extended; ++k) {
                if (used[k])
                    continue;
                const bool forward = open[k].front().a.isEqualTo(end, tol);
                const bool backward = !forward && open[k].back().b.isEqualTo(end, tol);
                if (!forward && !backward)
                    continue;
                used[k] = true;
                taken.push_back(k);
                for (const Piece& p : open[k])
                    area += pieceArea(p, backward);
                end = forward ? open[k].back().b : open[k].front().a;
                extended = true;
            }
            if (!extended)
                break;
            closed = end.isEqualTo(loopStart, tol);
        }
        if (closed) {
            areas.push_back(std::fabs(area));
        } else {
            // The curves of a chain that does not close stay free for other loops.
            for (size_t k : taken)
                used[k] = k == s;
        }
    }
    return areas;
}

} // namespace cadhost
