// CKdDraw: entity creation.
#include "CKdDraw.h"
#include "CKdDrawForms.h"

#include "CKdEntity.h"
#include "CKdParamConvert.h"
#include "CKdTable.h"

#include "CKmArc.h"
#include "CKmCircle.h"
#include "CKmCurrency.h"
#include "CKmLine3d.h"
#include "CKmPolyline.h"
#include "CKmRealOperator.h"

#include <cmath>
#include <vector>

using cadhost::ObjectId;
using cadhost::Point3;
using kddraw::arrayForm;
using kddraw::db;
using kddraw::host;
using kddraw::idForm;

namespace {

constexpr double kPi = 3.141592653589793;

Point3 hostVector(const CKmVector3d& v)
{
    return CKdParamConvert::ToAcGeVector3d(v);
}

// The polyline forms leave `out` untouched on failure.
template <class Make>
int keepOnFailure(CKdObjectId* out, Make make)
{
    ObjectId id;
    const int result = make(&id);
    if (out && result)
        *out = id;
    return result;
}

std::vector<Point3> hostPoints(const CKmPointArray& points)
{
    std::vector<Point3> out;
    CKdParamConvert::ToAcGePointArray(points, out);
    return out;
}

Point3 referenceScale(double scale, int mirror)
{
    return {scale, mirror ? -scale : scale, scale};
}

int makeArcByCenter(const CKmPoint3d& center, const CKmPoint3d& start, const CKmPoint3d& end, double radius,
                    ObjectId* id, const CKdEntAppend* append)
{
    if (CKmRealOperator::IsZero(radius, -1, -1))
        radius = center.DistanceTo(start);
    return CKdEntity::CreateArc(db(), host(center), radius, CKmCurrency::GetLineAngle(center, start),
                                CKmCurrency::GetLineAngle(center, end), id, append);
}

int makeArcByRadius(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int side, ObjectId* id,
                    const CKdEntAppend* append, std::vector<ObjectId>* made = nullptr)
{
    if (p1 == p2)
        return 0;
    CKmPoint3d centres[2];
    const int n = CKmCurrency::GetCircleIntersectCircle(p1, radius, p2, radius, centres);
    if (n <= 0)
        return 0;
    const CKmPoint3d& from = forward ? p1 : p2;
    const CKmPoint3d& to = forward ? p2 : p1;
    auto draw = [&](const CKmPoint3d& c) {
        const int ok = CKdEntity::CreateArc(db(), host(c), radius, CKmCurrency::GetLineAngle(c, from),
                                            CKmCurrency::GetLineAngle(c, to), id, append);
        if (ok && made)
            made->push_back(*id);
        return ok;
    };
    if (n == 1)
        return draw(centres[0]);
    int result = 1;
    for (const CKmPoint3d& c : centres) {
        if (CKmCurrency::PointOnLineRight(p1, p2, c) != side)
            result = draw(c) && result;
    }
    return result;
}

int makeArcByAngle(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft, ObjectId* id,
                   const CKdEntAppend* append)
{
    const double half = std::sin(angle / 2.0);
    if (CKmRealOperator::IsZero(half, -1, -1) || p1 == p2)
        return 0;  // no arc subtends a zero (or full-turn) angle
    const double radius = p1.DistanceTo(p2) / (2.0 * half);
    CKmPoint3d centre = CKmCurrency::GetLinePointByRoate(p2, p1, 0.0, radius, (kPi - angle) / 2.0);
    if (bulgeLeft)
        return CKdEntity::CreateArc(db(), host(centre), std::fabs(radius), CKmCurrency::GetLineAngle(centre, p2),
                                    CKmCurrency::GetLineAngle(centre, p1), id, append);
    centre = CKmCurrency::GetPerpendicularFoot(centre, p1, p2);
    const CKmPoint3d onLeft = CKmCurrency::GetLinePointByRoate(p2, p1, 0.0, radius, (kPi - angle) / 2.0);
    centre = CKmPoint3d(2 * centre.x - onLeft.x, 2 * centre.y - onLeft.y, 0.0);
    return CKdEntity::CreateArc(db(), host(centre), std::fabs(radius), CKmCurrency::GetLineAngle(centre, p1),
                                CKmCurrency::GetLineAngle(centre, p2), id, append);
}

int makePolygon(const std::vector<Point3>& points, ObjectId* id, const CKdEntAppend* append)
{
    return CKdEntity::CreatePolyline(db(), points, nullptr, true, id, append);
}

int makeText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor, double rotation,
             const CKdObjectId& style, int align, ObjectId* id, const CKdEntAppend* append)
{
    int h = 0;
    int v = 0;
    CKdParamConvert::ToTextMode(align, h, v);
    return CKdEntity::CreateText(db(), text, host(pt), height, widthFactor, rotation, style.ConvertTo(), h, v, id,
                                 append);
}

int makeAlignedMText(const CString& text, const CKmPoint3d& pt, double height, double rotation,
                     const CKdObjectId& style, int align, ObjectId* id, const CKdEntAppend* append)
{
    int attachment = 1;
    CKdParamConvert::ToAttachment(align, attachment);
    return CKdEntity::CreateMText(db(), text, host(pt), height, rotation, style.ConvertTo(), attachment, id, append);
}

} // namespace

// ---------- points and lines ----------

int CKdDraw::CreateEntPoint(const CKmPoint3d& pt, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) { return CKdEntity::CreatePoint(db(), host(pt), id, append); });
}

int CKdDraw::CreateEntPoint(const CKmPoint3d& pt, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) { return CKdEntity::CreatePoint(db(), host(pt), id, append); });
}

int CKdDraw::CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) { return CKdEntity::CreateLine(db(), host(start), host(end), id, append); });
}

int CKdDraw::CreateEntLine(const CKmPoint3d& start, const CKmPoint3d& end, CKdObjectIdArrayOut ids,
                           CKdEntAppend* append)
{
    return arrayForm(ids,
                     [&](ObjectId* id) { return CKdEntity::CreateLine(db(), host(start), host(end), id, append); });
}

int CKdDraw::CreateEntLine(const CKmLine3d& line, CKdObjectId* out, CKdEntAppend* append)
{
    return CreateEntLine(line.GetStart(), line.GetEnd(), out, append);
}

int CKdDraw::CreateEntLine(const CKmLine3d& line, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return CreateEntLine(line.GetStart(), line.GetEnd(), ids, append);
}

int CKdDraw::CreateEntLine(const CKmLine3d* lines, int count, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    if (!lines)
        return 0;
    for (int i = 0; i < count; ++i) {
        if (!CreateEntLine(lines[i], ids, append))
            return 0;
    }
    return 1;
}

// ---------- circles, arcs, ellipses ----------

int CKdDraw::CreateEntCircle(const CKmPoint3d& center, double radius, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) { return CKdEntity::CreateCircle(db(), host(center), radius, id, append); });
}

int CKdDraw::CreateEntCircle(const CKmPoint3d& center, double radius, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids,
                     [&](ObjectId* id) { return CKdEntity::CreateCircle(db(), host(center), radius, id, append); });
}

int CKdDraw::CreateEntCircle(const CKmCircle& circle, CKdObjectId* out, CKdEntAppend* append)
{
    return CreateEntCircle(circle.center, circle.radius, out, append);
}

int CKdDraw::CreateEntCircle(const CKmCircle& circle, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return CreateEntCircle(circle.center, circle.radius, ids, append);
}

int CKdDraw::CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                          CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateArc(db(), host(center), radius, startAngle, endAngle, id, append);
    });
}

int CKdDraw::CreateEntArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                          CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateArc(db(), host(center), radius, startAngle, endAngle, id, append);
    });
}

int CKdDraw::CreateEntArc(const CKmArc& arc, CKdObjectId* out, CKdEntAppend* append)
{
    return CreateEntArc(arc.GetArcCenter(), arc.GetRadius(), arc.GetStartAngle2(), arc.GetEndAngle2(), out, append);
}

int CKdDraw::CreateEntArc(const CKmArc& arc, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return CreateEntArc(arc.GetArcCenter(), arc.GetRadius(), arc.GetStartAngle2(), arc.GetEndAngle2(), ids, append);
}

int CKdDraw::CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius,
                          CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) { return makeArcByCenter(center, start, end, radius, id, append); });
}

int CKdDraw::CreateEntArc(const CKmPoint3d& center, CKmPoint3d start, CKmPoint3d end, double radius,
                          CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) { return makeArcByCenter(center, start, end, radius, id, append); });
}

int CKdDraw::CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int side,
                          CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) { return makeArcByRadius(p1, p2, radius, forward, side, id, append); });
}

int CKdDraw::CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double radius, int forward, int side,
                          CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    // Every arc drawn (two for a side other than 0 and 1) goes into the array.
    std::vector<ObjectId> made;
    ObjectId id;
    const int result = makeArcByRadius(p1, p2, radius, forward, side, &id, append, &made);
    if (ids)
        for (ObjectId m : made)
            ids->Add(CKdObjectId(m));
    return result;
}

int CKdDraw::CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft, CKdObjectId* out,
                          CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) { return makeArcByAngle(p1, p2, angle, bulgeLeft, id, append); });
}

int CKdDraw::CreateEntArc(const CKmPoint3d& p1, const CKmPoint3d& p2, double angle, int bulgeLeft,
                          CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) { return makeArcByAngle(p1, p2, angle, bulgeLeft, id, append); });
}

int CKdDraw::CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio, CKdObjectId* out,
                              CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateEllipse(db(), host(center), hostVector(majorAxis), radiusRatio, id, append);
    });
}

int CKdDraw::CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio,
                              CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateEllipse(db(), host(center), hostVector(majorAxis), radiusRatio, id, append);
    });
}

int CKdDraw::CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio, double startAngle,
                              double endAngle, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateEllipseArc(db(), host(center), hostVector(majorAxis), radiusRatio, startAngle,
                                           endAngle, id, append);
    });
}

int CKdDraw::CreateEntEllipse(const CKmPoint3d& center, CKmVector3d majorAxis, double radiusRatio, double startAngle,
                              double endAngle, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateEllipseArc(db(), host(center), hostVector(majorAxis), radiusRatio, startAngle,
                                           endAngle, id, append);
    });
}

// ---------- polylines and solids ----------

int CKdDraw::CreateEntPolyline(const CKmPoint3d& start, const CKmPoint3d& end, double width, CKdObjectId* out,
                               CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateWidthLine(db(), host(start), host(end), width, id, append);
    });
}

int CKdDraw::CreateEntPolyline(const CKmPoint3d& start, const CKmPoint3d& end, double width, CKdObjectIdArrayOut ids,
                               CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateWidthLine(db(), host(start), host(end), width, id, append);
    });
}

namespace {

int makePolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed, ObjectId* id,
                 const CKdEntAppend* append)
{
    std::vector<double> hostBulges;
    if (bulges)
        CKdParamConvert::ToAcGeDoubleArray(*bulges, hostBulges);
    return CKdEntity::CreatePolyline(db(), hostPoints(points), bulges ? &hostBulges : nullptr, closed, id, append);
}

int makePolyline(const CKmPoint3d* points, int count, bool closed, ObjectId* id, const CKdEntAppend* append)
{
    if (!points || count < 2)
        return 0;
    std::vector<Point3> hostPts;
    hostPts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        hostPts.push_back(host(points[i]));
    return CKdEntity::CreatePolyline(db(), hostPts, nullptr, closed, id, append);
}

} // namespace

int CKdDraw::CreateEntPolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed,
                               CKdObjectId* out, CKdEntAppend* append)
{
    return keepOnFailure(out, [&](ObjectId* id) { return makePolyline(points, bulges, closed, id, append); });
}

int CKdDraw::CreateEntPolyline(const CKmPointArray& points, const CArray<double, double>* bulges, bool closed,
                               CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) { return makePolyline(points, bulges, closed, id, append); });
}

int CKdDraw::CreateEntPolyline(const CKmPolyline& polyline, bool closed, CKdObjectId* out, CKdEntAppend* append)
{
    return keepOnFailure(out, [&](ObjectId* id) {
        return CKdEntity::CreatePolylineFromCurve(db(), polyline, closed, id, append);
    });
}

int CKdDraw::CreateEntPolyline(const CKmPolyline& polyline, bool closed, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreatePolylineFromCurve(db(), polyline, closed, id, append);
    });
}

int CKdDraw::CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKdObjectId* out,
                               CKdEntAppend* append)
{
    if (count < 2)
        return 0;
    return idForm(out, [&](ObjectId* id) { return makePolyline(points, count, closed, id, append); });
}

int CKdDraw::CreateEntPolyline(const CKmPoint3d* points, int count, bool closed, CKdObjectIdArrayOut ids,
                               CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) { return makePolyline(points, count, closed, id, append); });
}

int CKdDraw::CreateEntSolidCircle(const CKmPoint3d& center, double radius, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateSolidCircle(db(), host(center), radius, id, append);
    });
}

int CKdDraw::CreateEntSolidCircle(const CKmPoint3d& center, double radius, CKdObjectIdArrayOut ids,
                                  CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateSolidCircle(db(), host(center), radius, id, append);
    });
}

int CKdDraw::CreateEntSolid(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3, CKdObjectId* out,
                            CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateSolid(db(), host(p1), host(p2), host(p3), id, append);
    });
}

int CKdDraw::CreateEntSolid(const CKmPoint3d& p1, const CKmPoint3d& p2, const CKmPoint3d& p3, CKdObjectIdArrayOut ids,
                            CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateSolid(db(), host(p1), host(p2), host(p3), id, append);
    });
}

// ---------- hatches ----------

int CKdDraw::CreateEntHatch(const CKdObjectId& boundary, double scale, const CString& pattern, CKdObjectId* out,
                            CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateHatch(db(), boundary.ConvertTo(), scale, pattern, id, append);
    });
}

int CKdDraw::CreateEntHatch(const CKdObjectId& boundary, double scale, const CString& pattern, CKdObjectIdArrayOut ids,
                            CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateHatch(db(), boundary.ConvertTo(), scale, pattern, id, append);
    });
}

int CKdDraw::CreateEntHatch(const CKmPointArray& points, double scale, const CString& pattern, CKdObjectId* out,
                            CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateHatchByPoints(db(), hostPoints(points), scale, pattern, id, append);
    });
}

int CKdDraw::CreateEntHatch(const CKmPointArray& points, double scale, const CString& pattern, CKdObjectIdArrayOut ids,
                            CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateHatchByPoints(db(), hostPoints(points), scale, pattern, id, append);
    });
}

// ---------- texts ----------

int CKdDraw::CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor,
                           double rotation, const CKdObjectId& style, CKdEnum::AlignMode align, CKdObjectId* out,
                           CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return makeText(text, pt, height, widthFactor, rotation, style, align, id, append);
    });
}

int CKdDraw::CreateEntText(const CString& text, const CKmPoint3d& pt, double height, double widthFactor,
                           double rotation, const CKdObjectId& style, CKdEnum::AlignMode align, CKdObjectIdArrayOut ids,
                           CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return makeText(text, pt, height, widthFactor, rotation, style, align, id, append);
    });
}

int CKdDraw::CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double, double rotation,
                            const CKdObjectId& style, CKdEnum::AlignMode align, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return makeAlignedMText(text, pt, height, rotation, style, align, id, append);
    });
}

int CKdDraw::CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double, double rotation,
                            const CKdObjectId& style, CKdEnum::AlignMode align, CKdObjectIdArrayOut ids,
                            CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return makeAlignedMText(text, pt, height, rotation, style, align, id, append);
    });
}

int CKdDraw::CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double, double rotation,
                            const CKdObjectId& style, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateCenterMText(db(), text, host(pt), height, rotation, style.ConvertTo(), id, append);
    });
}

int CKdDraw::CreateEntMText(const CString& text, const CKmPoint3d& pt, double height, double, double rotation,
                            const CKdObjectId& style, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateCenterMText(db(), text, host(pt), height, rotation, style.ConvertTo(), id, append);
    });
}

// ---------- block references ----------

int CKdDraw::CreateEntReference(const CKdObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                                int mirror, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateReference(db(), block.ConvertTo(), host(pt), referenceScale(scale, mirror), rotation,
                                          id, append);
    });
}

int CKdDraw::CreateEntReference(const CKdObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                                int mirror, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateReference(db(), block.ConvertTo(), host(pt), referenceScale(scale, mirror), rotation,
                                          id, append);
    });
}

int CKdDraw::CreateEntMReference(const CKdObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                                 int mirror, int columns, int rows, double columnSpacing, double rowSpacing,
                                 CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateMReference(db(), block.ConvertTo(), host(pt), referenceScale(scale, mirror), rotation,
                                           columns, rows, columnSpacing, rowSpacing, id, append);
    });
}

int CKdDraw::CreateEntMReference(const CKdObjectId& block, const CKmPoint3d& pt, double scale, double rotation,
                                 int mirror, int columns, int rows, double columnSpacing, double rowSpacing,
                                 CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateMReference(db(), block.ConvertTo(), host(pt), referenceScale(scale, mirror), rotation,
                                           columns, rows, columnSpacing, rowSpacing, id, append);
    });
}

// ---------- composite shapes ----------

int CKdDraw::CreateEntPolygon(const CKmPoint3d& center, int count, double radius, CKmVector3d direction,
                              CKdObjectId* out, CKdEntAppend* append)
{
    if (count < 2)
        return 0;
    const double a = direction.GetAngleXY();
    std::vector<Point3> points;
    for (int i = 0; i < count; ++i) {
        const double t = 2.0 * kPi * i / count + a;
        points.push_back({center.x + radius * std::cos(t), center.y + radius * std::sin(t), 0.0});
    }
    return keepOnFailure(out, [&](ObjectId* id) { return makePolygon(points, id, append); });
}

int CKdDraw::CreateEntRectangle(const CKmPoint3d& corner, CKmVector3d direction, double length, double width,
                                CKdObjectId* out, CKdEntAppend* append)
{
    const double a = direction.GetAngleXY();
    const Point3 c0 = host(corner);
    const Point3 c1 = {c0.x + length * std::cos(a), c0.y + length * std::sin(a), 0.0};
    const Point3 c2 = {c1.x - width * std::sin(a), c1.y + width * std::cos(a), 0.0};
    const Point3 c3 = c2 + (c0 - c1);
    return idForm(out, [&](ObjectId* id) { return makePolygon({c0, c1, c2, c3}, id, append); });
}

int CKdDraw::CreateEntParallelogram(const CKmPoint3d& corner, CKmVector3d side1, CKmVector3d side2, CKdObjectId* out,
                                    CKdEntAppend* append)
{
    const Point3 c0 = host(corner);
    const Point3 s1 = hostVector(side1);
    const Point3 s2 = hostVector(side2);
    return idForm(out, [&](ObjectId* id) { return makePolygon({c0, c0 + s1, c0 + s1 + s2, c0 + s2}, id, append); });
}

int CKdDraw::CreateEntParallelogram(const CKmPoint3d& corner, CKmVector3d dir1, CKmVector3d dir2, double length,
                                    double height, CKdObjectId* out, CKdEntAppend* append)
{
    const double a1 = dir1.GetAngleXY();
    const double a2 = dir2.GetAngleXY();
    const double theta = std::fabs(std::sin(a2 - a1));
    if (theta == 0.0)
        return 0;
    const double side = height / theta;
    const Point3 c0 = host(corner);
    const Point3 c1 = {c0.x + length * std::cos(a1), c0.y + length * std::sin(a1), 0.0};
    const Point3 c3 = {c0.x + side * std::cos(a2), c0.y + side * std::sin(a2), 0.0};
    const Point3 c2 = c3 + (c1 - c0);
    return idForm(out, [&](ObjectId* id) { return makePolygon({c0, c1, c2, c3}, id, append); });
}

int CKdDraw::CreateEntLineBreak(const CKmPoint3d& start, const CKmPoint3d& end, const CKmPoint3d* breaks, int count,
                                double halfGap, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    CKmPoint3d s = start;
    for (int i = 0; breaks && i < count; ++i) {
        CreateEntLine(s, CKmCurrency::GetLinePointByDistance(breaks[i], start, halfGap), ids, append);
        s = CKmCurrency::GetLinePointByDistance(breaks[i], end, halfGap);
    }
    CreateEntLine(s, end, ids, append);
    return 1;
}

int CKdDraw::CreateSubText(const CStringArray& texts, const CKmPoint3d& start, const CKmPoint3d& end, double height,
                           double widthFactor, double rotation, const CKdObjectId& style, CKdObjectIdArrayOut ids,
                           CKdEntAppend* append)
{
    return CreateSubText(texts.GetData(), texts.GetSize(), start, end, height, widthFactor, rotation, style, ids,
                         append);
}

int CKdDraw::CreateSubText(const CString* texts, int count, const CKmPoint3d& start, const CKmPoint3d& end,
                           double height, double widthFactor, double rotation, const CKdObjectId& style,
                           CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    if (!texts || count <= 0)
        return 1;
    const double d = start.DistanceTo(end);
    for (int i = count - 1; i >= 0; --i) {
        const CKmPoint3d pt =
            count == 1 || d == 0.0 ? start : CKmCurrency::GetLinePointByDistance(start, end, i * d / (count - 1));
        CreateEntText(texts[i], pt, height, widthFactor, rotation, style, CKdEnum::AlignMiddleCenter, ids, append);
    }
    return 1;
}
