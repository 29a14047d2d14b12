// CKdDraw: dimensions, dimension edits, and entity edits and queries.
#include "CKdDraw.h"
#include "CKdDrawForms.h"

#include "CKdEntity.h"
#include "CKdParamConvert.h"
#include "CKdTable.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"
#include "CKmPolyline.h"

#include <vector>

using cadhost::ObjectId;
using cadhost::Point3;
using kddraw::arrayForm;
using kddraw::db;
using kddraw::host;
using kddraw::idForm;

namespace {

// The arc point at |center p1| from the centre towards the middle of p1 and p2.
CKmPoint3d angleArcPoint(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2)
{
    return center.ExtendTo(p1.MiddleTo(p2), center.DistanceTo(p1));
}

} // namespace

// ---------- dimension creation ----------

int CKdDraw::CreateEntAlignDimension(const CKmPoint3d& p1, const CKmPoint3d& p2, CKdEnum::DimMode mode, double gap,
                                     double distance, const CString& text, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateAlignDimension(db(), host(p1), host(p2), mode, gap, distance, text, id, append);
    });
}

int CKdDraw::CreateEntAlignDimension(const CKmPoint3d& p1, const CKmPoint3d& p2, CKdEnum::DimMode mode, double gap,
                                     double distance, const CString& text, CKdObjectIdArrayOut ids,
                                     CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateAlignDimension(db(), host(p1), host(p2), mode, gap, distance, text, id, append);
    });
}

int CKdDraw::CreateEntRadialDimension(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                      const CString& text, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateRadialDimension(db(), host(center), host(chordPoint), leaderLength, text, id, append);
    });
}

int CKdDraw::CreateEntRadialDimension(const CKmPoint3d& center, const CKmPoint3d& chordPoint, double leaderLength,
                                      const CString& text, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateRadialDimension(db(), host(center), host(chordPoint), leaderLength, text, id, append);
    });
}

int CKdDraw::CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle, const CString& text,
                                        CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateDiameterDimension(db(), host(center), diameter, angle, text, id, append);
    });
}

int CKdDraw::CreateEntDiameterDimension(const CKmPoint3d& center, double diameter, double angle, const CString& text,
                                        CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateDiameterDimension(db(), host(center), diameter, angle, text, id, append);
    });
}

int CKdDraw::CreateEntArcDimension(const CKmPoint3d& center, double startAngle, double endAngle, double radius,
                                   double offset, const CString& text, CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateArcDimension(db(), host(center), startAngle, endAngle, radius, offset, text, id,
                                             append);
    });
}

int CKdDraw::CreateEntArcDimension(const CKmPoint3d& center, double startAngle, double endAngle, double radius,
                                   double offset, const CString& text, CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateArcDimension(db(), host(center), startAngle, endAngle, radius, offset, text, id,
                                             append);
    });
}

int CKdDraw::CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                     const CKmPoint3d& arcPoint, bool suppress1, bool suppress2, const CString& text,
                                     CKdObjectId* out, CKdEntAppend* append)
{
    return idForm(out, [&](ObjectId* id) {
        return CKdEntity::CreateAngleDimension(db(), host(center), host(p1), host(p2), host(arcPoint), suppress1,
                                               suppress2, text, id, append);
    });
}

int CKdDraw::CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                     const CKmPoint3d& arcPoint, bool suppress1, bool suppress2, const CString& text,
                                     CKdObjectIdArrayOut ids, CKdEntAppend* append)
{
    return arrayForm(ids, [&](ObjectId* id) {
        return CKdEntity::CreateAngleDimension(db(), host(center), host(p1), host(p2), host(arcPoint), suppress1,
                                               suppress2, text, id, append);
    });
}

int CKdDraw::CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                     bool suppress1, bool suppress2, const CString& text, CKdObjectId* out,
                                     CKdEntAppend* append)
{
    return CreateEntAngleDimension(center, p1, p2, angleArcPoint(center, p1, p2), suppress1, suppress2, text, out,
                                   append);
}

int CKdDraw::CreateEntAngleDimension(const CKmPoint3d& center, const CKmPoint3d& p1, const CKmPoint3d& p2,
                                     bool suppress1, bool suppress2, const CString& text, CKdObjectIdArrayOut ids,
                                     CKdEntAppend* append)
{
    return CreateEntAngleDimension(center, p1, p2, angleArcPoint(center, p1, p2), suppress1, suppress2, text, ids,
                                   append);
}

int CKdDraw::CreateEntContinueDimension(const CKmPointArray& points, CKdEnum::DimMode mode, double gap,
                                        double distance, CKdContinueDimInfo* info, CKdObjectIdArrayOut ids,
                                        CKdEntAppend*)
{
    std::vector<Point3> hostPts;
    CKdParamConvert::ToAcGePointArray(points, hostPts);
    std::vector<ObjectId> made;
    const int result = CKdEntity::CreateContinueDimension(db(), hostPts, mode, gap, distance, info, &made);
    if (ids)
        for (ObjectId id : made)
            ids->Add(CKdObjectId(id));
    return result;
}

int CKdDraw::CreateEntContinueDimensionExtend(CKmPolyline* const& outline, const CKmPointArray& points,
                                              CKdEnum::DimMode mode, double gap, double distance,
                                              CKdContinueDimInfo* info, CKdObjectIdArrayOut ids, CKdEntAppend*)
{
    std::vector<Point3> hostPts;
    CKdParamConvert::ToAcGePointArray(points, hostPts);
    std::vector<ObjectId> made;
    const int result =
        CKdEntity::CreateContinueDimensionExtend(db(), outline, hostPts, mode, gap, distance, info, &made);
    if (ids)
        for (ObjectId id : made)
            ids->Add(CKdObjectId(id));
    return result;
}

// ---------- dimension edits and queries ----------

int CKdDraw::EditDimText(const CKdObjectId& dim, const CString& text)
{
    return CKdEntity::SetDimText(dim.ConvertTo(), text);
}

int CKdDraw::EditDimArrowSize(const CKdObjectId& dim, double size)
{
    return CKdEntity::SetDimArrowSize(dim.ConvertTo(), size);
}

int CKdDraw::EditDimOblique(const CKdObjectId& dim, double angle)
{
    return CKdEntity::SetDimOblique(dim.ConvertTo(), angle);
}

int CKdDraw::EditDimRoate(const CKdObjectId& dim, double angle)
{
    return CKdEntity::SetDimTextRotation(dim.ConvertTo(), angle);
}

int CKdDraw::EditDimTextFactor(const CKdObjectId& dim, double factor)
{
    return CKdEntity::SetDimTextFactor(dim.ConvertTo(), factor);
}

int CKdDraw::EditDimDeleteExtend(const CKdObjectId& dim)
{
    return CKdEntity::DeleteDimExtend(dim.ConvertTo());
}

int CKdDraw::EditDimMoveText(const CKdObjectId& dim, double dx, double dy, int fit, int towardSecond)
{
    return CKdEntity::MoveDimText(dim.ConvertTo(), dx, dy, fit, towardSecond);
}

int CKdDraw::EditDimRadialChord(const CKdObjectId& dim, const CKmPoint3d& chordPoint, double leaderLength)
{
    return CKdEntity::SetRadialChord(dim.ConvertTo(), chordPoint, leaderLength);
}

int CKdDraw::EditDimCloseArrow(const CKdObjectId& dim, int first, int second, int dot)
{
    CKdEntity::CloseDimArrow(dim.ConvertTo(), first, second, dot);
    return 1;
}

int CKdDraw::SetDimEntTextStyle(const CKdObjectId& dim, const CKdObjectId& style)
{
    return CKdEntity::SetDimTextStyle(dim.ConvertTo(), style.ConvertTo());
}

int CKdDraw::SetDimEntTextHeight(const CKdObjectId& dim, double height)
{
    return CKdEntity::SetDimTextHeight(dim.ConvertTo(), height);
}

int CKdDraw::SetDimEntArrow(const CKdObjectId& dim, int arrowMode, const CString* arrowName)
{
    return CKdEntity::SetDimArrow(dim.ConvertTo(), arrowMode, arrowName);
}

CKdObjectId CKdDraw::GetDimStyleByDimEnt(const CKdObjectId& dim)
{
    return CKdEntity::GetDimStyle(dim.ConvertTo());
}

CKdObjectId CKdDraw::GetTextStyleByDimEnt(const CKdObjectId& dim)
{
    return CKdEntity::GetDimTextStyle(dim.ConvertTo());
}

CString CKdDraw::GetAlignDimText(const CKdObjectId& dim, int measure)
{
    return CKdEntity::GetAlignDimText(dim.ConvertTo(), measure, 1);
}

double CKdDraw::GetDimTextFactorByDimEnt(const CKdObjectId& dim)
{
    return CKdEntity::GetDimTextFactor(dim.ConvertTo());
}

int CKdDraw::GetAlignDimEntPoint(const CKdObjectId& dim, CKmPoint3d* xLine1, CKmPoint3d* xLine2, CKmPoint3d* dimLine,
                                 double* oblique)
{
    Point3 a, b, d;
    if (!CKdEntity::GetAlignDimPoint(dim.ConvertTo(), &a, &b, &d, oblique))
        return 0;
    if (xLine1)
        *xLine1 = CKdParamConvert::ToCKmPoint3d(a);
    if (xLine2)
        *xLine2 = CKdParamConvert::ToCKmPoint3d(b);
    if (dimLine)
        *dimLine = CKdParamConvert::ToCKmPoint3d(d);
    return 1;
}

int CKdDraw::GetDimLineEnds(const CKdObjectId& dim, CKmPoint3d& a, CKmPoint3d& b)
{
    Point3 p, q;
    if (!CKdEntity::GetDimLineEnds(dim.ConvertTo(), p, q))
        return 0;
    a = CKdParamConvert::ToCKmPoint3d(p);
    b = CKdParamConvert::ToCKmPoint3d(q);
    return 1;
}

// ---------- entity edits and queries ----------

int CKdDraw::EditEntMove(const CKdObjectId& id, CKmVector3d offset)
{
    return CKdEntity::Move(id.ConvertTo(), CKdParamConvert::ToAcGeVector3d(offset));
}

int CKdDraw::EditEntMove(const CKdObjectIdArray& ids, CKmVector3d offset)
{
    int all = 1;
    for (int i = 0; i < ids.GetSize(); ++i)
        all = EditEntMove(ids[i], offset) && all;
    return all;
}

int CKdDraw::EditEntTransform(const CKdObjectId& id, const CKmMatrix3d& transform)
{
    return CKdEntity::Transform(id.ConvertTo(), CKdParamConvert::ToAcGeMatrix3d(transform));
}

int CKdDraw::EditEntTransform(const CKdObjectIdArray& ids, const CKmMatrix3d& transform)
{
    int all = 1;
    for (int i = 0; i < ids.GetSize(); ++i)
        all = EditEntTransform(ids[i], transform) && all;
    return all;
}

int CKdDraw::EditPolylineWidth(const CKdObjectId& polyline, double width)
{
    return CKdEntity::SetPolylineWidth(polyline.ConvertTo(), width);
}

int CKdDraw::EditTextString(const CKdObjectId& text, const CString& string)
{
    return CKdEntity::SetTextString(text.ConvertTo(), string);
}

int CKdDraw::ExplodeEnt(const CKdObjectId& id)
{
    return CKdEntity::Explode(id.ConvertTo());
}

int CKdDraw::GetEntityInfo(const CKdObjectId& id, CKdEntAppend& info)
{
    return CKdEntity::GetEntityInfo(id.ConvertTo(), info);
}

bool CKdDraw::IsTextEnt(const CKdObjectId& id)
{
    return CKdEntity::IsText(id.ConvertTo());
}

int CKdDraw::GetDimTextBox(const CKdObjectId& dim, CKmExtents3d& box)
{
    cadhost::Extents3 e;
    if (!CKdEntity::GetDimTextBox(dim.ConvertTo(), e))
        return 0;
    box = CKdParamConvert::ToCKmExtents3d(e);
    return 1;
}

double CKdDraw::GetDimTextHeight(const CKdObjectId& dim)
{
    return CKdEntity::GetDimTextHeight(dim.ConvertTo());
}

double CKdDraw::GetDimExtensionBeyond(const CKdObjectId& dim)
{
    return CKdEntity::GetDimExtensionBeyond(dim.ConvertTo());
}

int CKdDraw::EditDimStaggerText(const CKdObjectId& dim, CKdEnum::DimMode mode, int tiers, int slides,
                                std::vector<CKmExtents3d>& placed)
{
    std::vector<cadhost::Extents3> boxes;
    boxes.reserve(placed.size() + 1);
    for (const CKmExtents3d& box : placed)
        boxes.push_back(CKdParamConvert::ToAcDbExtents(box));
    const int free = CKdEntity::StaggerDimText(dim.ConvertTo(), mode, tiers, slides, boxes);
    if (boxes.size() > placed.size())
        placed.push_back(CKdParamConvert::ToCKmExtents3d(boxes.back()));
    return free;
}

int CKdDraw::GetEntityGeomExtents(const CKdObjectId& id, CKmExtents3d& extents)
{
    cadhost::Extents3 e;
    const int result = CKdEntity::GetGeomExtents(id.ConvertTo(), e);
    extents = result && e.isValid() ? CKdParamConvert::ToCKmExtents3d(e) : CKmExtents3d();
    return result;
}

int CKdDraw::GetEntityGeomExtents(const CKdObjectIdArray& ids, CKmExtents3d& extents)
{
    for (int i = 0; i < ids.GetSize(); ++i) {
        cadhost::Extents3 e;
        if (CKdEntity::GetGeomExtents(ids[i].ConvertTo(), e) && e.isValid())
            extents.AddExtents(CKdParamConvert::ToCKmExtents3d(e));
    }
    return 1;
}

int CKdDraw::GetPolylinePoints(const CKdObjectId& polyline, CKmPoint3d* points, int capacity)
{
    if (!points || capacity <= 0)
        return 0;
    std::vector<Point3> buffer(static_cast<size_t>(capacity));
    const int n = CKdEntity::GetPolylinePoints(polyline.ConvertTo(), buffer.data(), capacity);
    for (int i = 0; i < n; ++i)
        points[i] = CKdParamConvert::ToCKmPoint3d(buffer[static_cast<size_t>(i)]);
    return n;
}

int CKdDraw::GetPolylinePoints(const CKdObjectId& polyline, CKmPointArray& points)
{
    std::vector<Point3> found;
    const int n = CKdEntity::GetPolylinePoints(polyline.ConvertTo(), found);
    for (const Point3& p : found) {
        CKmPoint3d q = CKdParamConvert::ToCKmPoint3d(p);
        points.Add(q);
    }
    return n;
}

int CKdDraw::GetEntityIntersect(const CKdObjectId& first, const CKdObjectId& second, CKdEnum::Intersect mode,
                                CKmPointArray& points)
{
    std::vector<Point3> found;
    if (!CKdEntity::Intersect(first.ConvertTo(), second.ConvertTo(), mode, found))
        return 0;
    CKdParamConvert::ToCKmPointArray(found, points);
    return 1;
}

double CKdDraw::GetVirtualTextWidth(const CString& text, const CKdObjectId& style, double height, double widthFactor,
                                    CKmExtents3d* box)
{
    cadhost::Extents3 e;
    const double width = CKdEntity::GetVirtualTextWidth(db(), text, style.ConvertTo(), height, widthFactor, &e);
    if (box && e.isValid())
        *box = CKdParamConvert::ToCKmExtents3d(e);
    return width;
}

double CKdDraw::GetTwoPolylineAndTwoLineArea(const CKmPolyline* pl1, const CKmPolyline* pl2, const CKmLine3d* l1,
                                             const CKmLine3d* l2)
{
    return CKdEntity::GetRegionArea(pl1, pl2, l1, l2);
}
