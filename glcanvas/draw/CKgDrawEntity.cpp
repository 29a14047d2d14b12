#include "CKgDraw.h"

#include "CKgArc.h"
#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgLine.h"
#include "CKgPoint3d.h"
#include "CKgPolyline.h"
#include "CKgShape.h"

#include "CKmArc.h"
#include "CKmCircle.h"
#include "CKmLine3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolyline.h"

#include <cmath>
#include <vector>

namespace
{

constexpr double kZero = 5e-9;
constexpr double kPi = 3.14159265358979323846;

CKmVector3d TurnLeft(const CKmVector3d& u)
{
    return CKmVector3d(-u.y, u.x, 0.0);
}

} // namespace

int CKgDraw::CreateEntPoint(const CKmPoint3d& pt, CKgObjectId* out, CKgEntAppend*) const
{
    return AppendToDatabase(std::make_unique<CKgPoint3d>(pt, static_cast<CKgPoint3d::Style>(0), 0.0), out);
}

int CKgDraw::CreateEntPoint(const CKmPoint3d& pt, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntPoint(pt, &id, append), id, ids);
}

// ---------- lines ----------

int CKgDraw::CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectId* out, CKgEntAppend*) const
{
    return AppendToDatabase(std::make_unique<CKgLine>(start, end), out);
}

int CKgDraw::CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectIdArray* ids,
                           CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntLine(start, end, &id, append), id, ids);
}

int CKgDraw::CreateEntLine(const CKmLine3d& line, CKgObjectId* out, CKgEntAppend* append) const
{
    return CreateEntLine(line.GetStart(), line.GetEnd(), out, append);
}

int CKgDraw::CreateEntLine(const CKmLine3d& line, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    return CreateEntLine(line.GetStart(), line.GetEnd(), ids, append);
}

int CKgDraw::CreateEntLine(const CKmLine3d* lines, int count, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    if (count < 1)
        return 1;
    if (!lines)
        return 0;
    for (int i = 0; i < count; ++i)
        if (!CreateEntLine(lines[i], ids, append))
            return 0;
    return 1;
}

int CKgDraw::CreateEntLineBreak(const CKmPoint3d& start, const CKmPoint3d& end, const CKmPoint3d* breaks, int count,
                                double halfGap, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    if (!m_database)
        return 0;
    // A break on an end point has no direction towards it: no step there.
    auto towards = [](const CKmPoint3d& to, const CKmPoint3d& from)
    { return (to - from).GetLength() > kZero ? (to - from).GetNormal() : CKmVector3d(); };
    int all = 1;
    CKmPoint3d from = start;
    for (int i = 0; breaks && i < count; ++i)
    {
        all = CreateEntLine(from, breaks[i] + towards(start, breaks[i]) * halfGap, ids, append) && all;
        from = breaks[i] + towards(end, breaks[i]) * halfGap;
    }
    return CreateEntLine(from, end, ids, append) && all;
}

// ---------- circles and arcs ----------

int CKgDraw::CreateEntCircle(const CKmPoint3d& center, double radius, CKgObjectId* out, CKgEntAppend*) const
{
    return AppendToDatabase(std::make_unique<CKgCircle>(center, radius), out);
}

int CKgDraw::CreateEntCircle(const CKmPoint3d& center, double radius, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntCircle(center, radius, &id, append), id, ids);
}

int CKgDraw::CreateEntCircle(const CKmCircle& circle, CKgObjectId* out, CKgEntAppend* append) const
{
    return CreateEntCircle(circle.center, circle.radius, out, append);
}

int CKgDraw::CreateEntCircle(const CKmCircle& circle, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    return CreateEntCircle(circle.center, circle.radius, ids, append);
}

int CKgDraw::CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle, CKgObjectId* out,
                          CKgEntAppend*) const
{
    return AppendToDatabase(std::make_unique<CKgArc>(center, radius, startAngle, endAngle), out);
}

int CKgDraw::CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                          CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntArc(center, radius, startAngle, endAngle, &id, append), id, ids);
}

int CKgDraw::CreateEntArc(const CKmArc& arc, CKgObjectId* out, CKgEntAppend* append) const
{
    return CreateEntArc(arc.GetArcCenter(), arc.GetRadius(), arc.GetStartVector().GetAngleXY(),
                        arc.GetEndVector().GetAngleXY(), out, append);
}

int CKgDraw::CreateEntArc(const CKmArc& arc, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntArc(arc, &id, append), id, ids);
}

int CKgDraw::CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius, CKgObjectId* out,
                          CKgEntAppend* append) const
{
    if (std::fabs(radius) < kZero)
        radius = center.DistanceTo(start);
    return CreateEntArc(center, radius, (start - center).GetAngleXY(), (end - center).GetAngleXY(), out, append);
}

int CKgDraw::CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius,
                          CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntArc(center, start, end, radius, &id, append), id, ids);
}

int CKgDraw::CreateArcsThrough(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, CKgObjectId* out,
                               CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    const double half = p1.DistanceTo(p2) / 2.0;
    if (half < kZero || radius <= 0.0 || half > radius + kZero)
        return 0;
    // The centres lie on the chord's perpendicular bisector; one when the
    // points are two radii apart.
    const CKmPoint3d middle = p1.MiddleTo(p2);
    const double rise = half >= radius ? 0.0 : std::sqrt(radius * radius - half * half);
    const CKmVector3d n = TurnLeft((p2 - p1).GetNormal());
    std::vector<CKmPoint3d> centres{middle};
    if (rise >= kZero)
    {
        const CKmLine3d chord(p1, p2);
        centres.clear();
        for (const CKmPoint3d& c : {middle + n * rise, middle - n * rise})
            if (chord.PointOnLineRight(c) != forward)
                centres.push_back(c);
    }
    const CKmPoint3d& from = forward ? p1 : p2;
    const CKmPoint3d& to = forward ? p2 : p1;
    int made = 0;
    for (const CKmPoint3d& c : centres)
    {
        CKgObjectId id;
        if (!CreateEntArc(c, from, to, radius, &id, append))
            continue;
        made = 1;
        if (out)
            *out = id;
        ToArray(1, id, ids);
    }
    return made;
}

int CKgDraw::CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int, CKgObjectId* out,
                          CKgEntAppend* append) const
{
    return CreateArcsThrough(p1, p2, radius, forward, out, nullptr, append);
}

int CKgDraw::CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int,
                          CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    return CreateArcsThrough(p1, p2, radius, forward, nullptr, ids, append);
}

int CKgDraw::CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft, CKgObjectId* out,
                          CKgEntAppend* append) const
{
    const double chord = p1.DistanceTo(p2);
    const double half = std::sin(angle / 2.0);
    if (chord < kZero || std::fabs(half) < kZero)
        return 0;
    const double r = chord / (2.0 * half);
    const double beta = (kPi - angle) / 2.0;
    const CKmVector3d u = (p1 - p2).GetNormal();
    const CKmVector3d turned(u.x * std::cos(beta) - u.y * std::sin(beta), u.x * std::sin(beta) + u.y * std::cos(beta),
                             0.0);
    const CKmPoint3d m = p2 + turned * r;
    if (bulgeLeft)
        return CreateEntArc(m, p2, p1, std::fabs(r), out, append);
    const CKmPoint3d mirrored = m.GetTransform(CKmMatrix3d::Mirroring(p1, p2));
    return CreateEntArc(mirrored, p1, p2, std::fabs(r), out, append);
}

int CKgDraw::CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft,
                          CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntArc(p1, p2, angle, bulgeLeft, &id, append), id, ids);
}

int CKgDraw::CreateEntEllipse(const CKmPoint3d& center, CKmVector3d, double radiusRatio, CKgObjectId* out,
                              CKgEntAppend* append) const
{
    return CreateEntCircle(center, radiusRatio, out, append);
}

int CKgDraw::CreateEntEllipse(const CKmPoint3d& center, CKmVector3d, double radiusRatio, CKgObjectIdArray* ids,
                              CKgEntAppend* append) const
{
    return CreateEntCircle(center, radiusRatio, ids, append);
}

int CKgDraw::CreateEntEllipse(const CKmPoint3d& center, CKmVector3d, double radiusRatio, double startAngle,
                              double endAngle, CKgObjectId* out, CKgEntAppend* append) const
{
    return CreateEntArc(center, radiusRatio, startAngle, endAngle, out, append);
}

int CKgDraw::CreateEntEllipse(const CKmPoint3d& center, CKmVector3d, double radiusRatio, double startAngle,
                              double endAngle, CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    return CreateEntArc(center, radiusRatio, startAngle, endAngle, ids, append);
}

// ---------- polylines ----------

int CKgDraw::CreateEntPolyline(const CKmPoint3d& start, const CKmPoint3d& end, double width, CKgObjectId* out,
                               CKgEntAppend*) const
{
    const CKmPoint3d points[] = {start, end};
    auto polyline = std::make_unique<CKgPolyline>(points, 2, false, false);
    polyline->SetConstWidth(width);
    return AppendToDatabase(std::move(polyline), out);
}

int CKgDraw::CreateEntPolyline(const CKmPoint3d& start, const CKmPoint3d& end, double width, CKgObjectIdArray* ids,
                               CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntPolyline(start, end, width, &id, append), id, ids);
}

int CKgDraw::CreateEntPolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed,
                               CKgObjectId* out, CKgEntAppend*) const
{
    const int count = points.GetSize();
    if (count < 2 || (bulges && bulges->GetSize() != count))
        return 0;
    std::vector<CKmPoint3d> vertices(count);
    std::vector<double> arcs(count, 0.0);
    for (int i = 0; i < count; ++i)
    {
        vertices[i] = points[i];
        if (bulges)
            arcs[i] = (*bulges)[i];
    }
    return AppendToDatabase(std::make_unique<CKgPolyline>(vertices.data(), arcs.data(), count, closed, false), out);
}

int CKgDraw::CreateEntPolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed,
                               CKgObjectIdArray* ids, CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntPolyline(points, bulges, closed, &id, append), id, ids);
}

int CKgDraw::CreateEntPolyline(const CKmPolyline& polyline, bool closed, CKgObjectId* out, CKgEntAppend* append) const
{
    if (polyline.vertices.GetSize() < 2 || polyline.bulges.GetSize() != polyline.vertices.GetSize())
        return 0;
    return CreateEntPolyline(polyline.vertices, &polyline.bulges, closed, out, append);
}

int CKgDraw::CreateEntPolyline(const CKmPolyline& polyline, bool closed, CKgObjectIdArray* ids,
                               CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntPolyline(polyline, closed, &id, append), id, ids);
}

int CKgDraw::CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKgObjectId* out, CKgEntAppend*) const
{
    if (!points || count < 2)
        return 0;
    return AppendToDatabase(std::make_unique<CKgPolyline>(points, count, closed, false), out);
}

int CKgDraw::CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKgObjectIdArray* ids,
                               CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntPolyline(points, count, closed, &id, append), id, ids);
}

int CKgDraw::CreateEntSolid(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3, CKgObjectId* out,
                            CKgEntAppend*) const
{
    const CKmPoint3d points[] = {p1, p2, p3};
    return AppendToDatabase(std::make_unique<CKgPolyline>(points, 3, true, true), out);
}

int CKgDraw::CreateEntSolid(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3, CKgObjectIdArray* ids,
                            CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntSolid(p1, p2, p3, &id, append), id, ids);
}

// ---------- texts ----------

int CKgDraw::CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor,
                           double rotation, const CKgObjectId& style, CKgEnum::AlignMode align, CKgObjectId* out,
                           CKgEntAppend*) const
{
    if (!m_database)
        return 0;
    auto shape = std::make_unique<CKgShape>(text.GetString(), height, pt, rotation);
    shape->SetTextFactor(widthFactor);
    if (auto* font = dynamic_cast<CKgFontRecord*>(m_database->FontTable()->GetRecord(style)))
        shape->SetTextFont(font);
    if (align >= 1 && align <= 9)
        shape->SetTextAlign(CKgEnum::AlignMode2Type(align));
    return AppendToDatabase(std::move(shape), out);
}

int CKgDraw::CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor,
                           double rotation, const CKgObjectId& style, CKgEnum::AlignMode align, CKgObjectIdArray* ids,
                           CKgEntAppend* append) const
{
    CKgObjectId id;
    return ToArray(CreateEntText(text, pt, height, widthFactor, rotation, style, align, &id, append), id, ids);
}

// ---------- closed outlines ----------

int CKgDraw::CreateEntRectangle(const CKmPoint3d& corner, CKmVector3d direction, double length, double width,
                                CKgObjectId* out, CKgEntAppend* append) const
{
    if (direction.GetLengthXY() < kZero)
        return 0;
    const CKmVector3d u = direction.GetNormal();
    return CreateEntParallelogram(corner, u * length, TurnLeft(u) * width, out, append);
}

int CKgDraw::CreateEntParallelogram(const CKmPoint3d& corner, CKmVector3d side1, CKmVector3d side2, CKgObjectId* out,
                                    CKgEntAppend*) const
{
    const CKmPoint3d points[] = {corner, corner + side1, corner + side1 + side2, corner + side2};
    return AppendToDatabase(std::make_unique<CKgPolyline>(points, 4, true, false), out);
}

int CKgDraw::CreateEntParallelogram(const CKmPoint3d& corner, CKmVector3d dir1, CKmVector3d dir2, double length,
                                    double height, CKgObjectId* out, CKgEntAppend* append) const
{
    if (dir1.GetLength() < kZero || dir2.GetLength() < kZero)
        return 0;
    const CKmVector3d u1 = dir1.GetNormal();
    const CKmVector3d u2 = dir2.GetNormal();
    // sin of the angle between the two directions, from their cross product.
    const double sine = std::fabs(u1.x * u2.y - u1.y * u2.x);
    if (sine < kZero)
        return 0;
    return CreateEntParallelogram(corner, u1 * length, u2 * (height / sine), out, append);
}

int CKgDraw::CreateEntPolygon(const CKmPoint3d& center, int count, double radius, CKmVector3d direction,
                              CKgObjectId* out, CKgEntAppend*) const
{
    if (count < 2)
        return 0;
    const double first = direction.GetLengthXY() < kZero ? 0.0 : direction.GetAngleXY();
    std::vector<CKmPoint3d> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        const double a = 2.0 * kPi * i / count + first;
        points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a), 0.0);
    }
    return AppendToDatabase(std::make_unique<CKgPolyline>(points.data(), count, true, false), out);
}

// ---------- accepted and not carried out ----------

int CKgDraw::CreateEntSolidCircle(const CKmPoint3d&, double, CKgObjectId*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntSolidCircle(const CKmPoint3d&, double, CKgObjectIdArray*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntMText(const CString&, const CKmPoint3d&, double, double, double, const CKgObjectId&,
                            CKgEnum::AlignMode, CKgObjectId*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntMText(const CString&, const CKmPoint3d&, double, double, double, const CKgObjectId&,
                            CKgEnum::AlignMode, CKgObjectIdArray*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntMText(const CString&, const CKmPoint3d&, double, double, double, const CKgObjectId&, CKgObjectId*,
                            CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntMText(const CString&, const CKmPoint3d&, double, double, double, const CKgObjectId&,
                            CKgObjectIdArray*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntHatch(const CKgObjectId&, double, const CString&, CKgObjectId*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntHatch(const CKgObjectId&, double, const CString&, CKgObjectIdArray*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntHatch(const CKmPointArray&, double, const CString&, CKgObjectId*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntHatch(const CKmPointArray&, double, const CString&, CKgObjectIdArray*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntReference(const CKgObjectId&, const CKmPoint3d&, double, double, int, CKgObjectId*,
                                CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntReference(const CKgObjectId&, const CKmPoint3d&, double, double, int, CKgObjectIdArray*,
                                CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntMReference(const CKgObjectId&, const CKmPoint3d&, double, double, int, int, int, double, double,
                                 CKgObjectId*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntMReference(const CKgObjectId&, const CKmPoint3d&, double, double, int, int, int, double, double,
                                 CKgObjectIdArray*, CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntArcDimension(const CKmPoint3d&, double, double, double, double, const CString&, CKgObjectId*,
                                   CKgEntAppend*) const
{
    return 0;
}
int CKgDraw::CreateEntArcDimension(const CKmPoint3d&, double, double, double, double, const CString&, CKgObjectIdArray*,
                                   CKgEntAppend*) const
{
    return 0;
}
