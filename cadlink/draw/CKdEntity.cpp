// CKdEntity: appending, plain entity creation and entity queries.
#include "CKdEntity.h"

#include "CKdEntAppend.h"
#include "CKdParamConvert.h"
#include "CKdTable.h"

#include "CKmLine3d.h"
#include "CKmPolyline.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "CurveOps.h"
#include "HatchEntity.h"
#include "SymbolRecords.h"
#include "TextEntities.h"
#include "ViewportEntity.h"
#include "Database.h"

#include <cmath>
#include <utility>

using cadhost::ObjectId;
using cadhost::Point3;

namespace {

cadhost::Database* workingDb()
{
    return CKdTable::GetWorkingDatabase();
}

template <class T>
T* openEntity(ObjectId id)
{
    return id.isNull() ? nullptr : workingDb()->open<T>(id);
}

// The given text style when the database has it; otherwise `current` stays.
ObjectId textStyleOr(cadhost::Database* db, ObjectId style, ObjectId current)
{
    return db && std::as_const(*db).open<cadhost::TextStyleRecord>(style) ? style : current;
}

// An mtext with the given contents, height, rotation and (when the database has it) style.
std::unique_ptr<cadhost::MTextEntity> makeMText(cadhost::Database* db, const CString& contents, double height,
                                               double rotation, ObjectId style)
{
    auto t = std::make_unique<cadhost::MTextEntity>();
    t->setContents(contents);
    t->setTextHeight(height);
    t->setRotation(rotation);
    t->setTextStyleId(textStyleOr(db, style, t->textStyleId()));
    return t;
}

} // namespace

int CKdEntity::AddEntity(Database* db, std::unique_ptr<cadhost::Entity> entity, ObjectId* out,
                         const CKdEntAppend* append)
{
    if (!entity || !db)
        return 0;
    if (append) {
        if (append->m_iColorIndex >= 0)
            entity->setColorIndex(append->m_iColorIndex);
        const ObjectId layer = append->m_idLayer.ConvertTo();
        if (!layer.isNull() && db->open<cadhost::LayerRecord>(layer))
            entity->setLayerId(layer);
        const ObjectId block = append->m_idBlock.ConvertTo();
        if (!block.isNull())
            return CKdTable::AppendToBlockRecord(db, std::move(entity), block, out, false);
    }
    return CKdTable::AppendEntity(db, std::move(entity), CString(), out);
}

int CKdEntity::CreatePoint(Database* db, Point3 p, ObjectId* out, const CKdEntAppend* append)
{
    return AddEntity(db, std::make_unique<cadhost::PointEntity>(p), out, append);
}

int CKdEntity::CreateLine(Database* db, Point3 start, Point3 end, ObjectId* out, const CKdEntAppend* append)
{
    return AddEntity(db, std::make_unique<cadhost::LineEntity>(start, end), out, append);
}

int CKdEntity::CreateCircle(Database* db, Point3 center, double radius, ObjectId* out, const CKdEntAppend* append)
{
    return AddEntity(db, std::make_unique<cadhost::CircleEntity>(center, radius), out, append);
}

int CKdEntity::CreateArc(Database* db, Point3 center, double radius, double startAngle, double endAngle,
                         ObjectId* out, const CKdEntAppend* append)
{
    return AddEntity(db, std::make_unique<cadhost::ArcEntity>(center, radius, startAngle, endAngle), out, append);
}

int CKdEntity::CreateEllipse(Database* db, Point3 center, Point3 majorAxis, double ratio, ObjectId* out,
                             const CKdEntAppend* append)
{
    return CreateEllipseArc(db, center, majorAxis, ratio, 0.0, 6.283185307179586, out, append);
}

int CKdEntity::CreateEllipseArc(Database* db, Point3 center, Point3 majorAxis, double ratio, double startParam,
                                double endParam, ObjectId* out, const CKdEntAppend* append)
{
    return AddEntity(db, std::make_unique<cadhost::EllipseEntity>(center, majorAxis, ratio, startParam, endParam),
                     out, append);
}

int CKdEntity::CreateWidthLine(Database* db, Point3 start, Point3 end, double width, ObjectId* out,
                               const CKdEntAppend* append)
{
    auto pl = std::make_unique<cadhost::PolylineEntity>();
    pl->reserve(2);
    pl->addVertex(start);
    pl->addVertex(end);
    pl->setConstantWidth(width);
    return AddEntity(db, std::move(pl), out, append);
}

int CKdEntity::CreatePolyline(Database* db, const std::vector<Point3>& points, const std::vector<double>* bulges,
                              bool closed, ObjectId* out, const CKdEntAppend* append)
{
    if (points.size() < 2 || (bulges && bulges->size() != points.size()))
        return 0;
    auto pl = std::make_unique<cadhost::PolylineEntity>();
    pl->reserve(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        pl->addVertex({points[i].x, points[i].y, 0.0}, bulges ? (*bulges)[i] : 0.0);
    pl->setClosed(closed);
    return AddEntity(db, std::move(pl), out, append);
}

int CKdEntity::CreatePolylineFromCurve(Database* db, const CKmPolyline& polyline, bool closed, ObjectId* out,
                                       const CKdEntAppend* append)
{
    std::vector<Point3> points;
    std::vector<double> bulges;
    CKdParamConvert::ToAcGePointArray(polyline.vertices, points);
    CKdParamConvert::ToAcGeDoubleArray(polyline.bulges, bulges);
    return CreatePolyline(db, points, &bulges, closed, out, append);
}

int CKdEntity::CreateSolidCircle(Database* db, Point3 center, double radius, ObjectId* out,
                                 const CKdEntAppend* append)
{
    auto pl = std::make_unique<cadhost::PolylineEntity>();
    pl->reserve(2);
    pl->addVertex({center.x - radius / 2.0, center.y, 0.0}, 1.0);
    pl->addVertex({center.x + radius / 2.0, center.y, 0.0}, 1.0);
    pl->setConstantWidth(radius);
    pl->setClosed(true);
    return AddEntity(db, std::move(pl), out, append);
}

int CKdEntity::CreateText(Database* db, const CString& text, Point3 alignPoint, double height, double widthFactor,
                          double rotation, ObjectId style, int horzMode, int vertMode, ObjectId* out,
                          const CKdEntAppend* append)
{
    auto t = std::make_unique<cadhost::TextEntity>();
    t->setTextString(text);
    t->setHeight(height);
    t->setWidthFactor(widthFactor);
    t->setTextStyleId(textStyleOr(db, style, t->textStyleId()));
    t->setHorizontalMode(horzMode);
    t->setVerticalMode(vertMode);
    t->setRotation(rotation);
    t->setAlignmentPoint(alignPoint);
    t->setPosition(alignPoint);
    return AddEntity(db, std::move(t), out, append);
}

int CKdEntity::CreateMText(Database* db, const CString& contents, Point3 location, double height, double rotation,
                           ObjectId style, int attachment, ObjectId* out, const CKdEntAppend* append)
{
    if (!db)
        return 0;
    auto t = makeMText(db, contents, height, rotation, style);
    t->setLocation(location);
    t->setAttachment(attachment);
    return AddEntity(db, std::move(t), out, append);
}

int CKdEntity::CreateCenterMText(Database* db, const CString& contents, Point3 point, double height,
                                 double rotation, ObjectId style, ObjectId* out, const CKdEntAppend* append)
{
    if (!db)
        return 0;
    auto t = makeMText(db, contents, height, rotation, style);
    t->setLocation(point);
    const cadhost::Extents3 e = t->geomExtents(*db);
    const double width = e.isValid() ? e.maxPoint().x - e.minPoint().x : 0.0;
    t->setLocation({point.x - width / 2.0, point.y, point.z});
    return AddEntity(db, std::move(t), out, append);
}

int CKdEntity::CreateSolid(Database* db, Point3 p1, Point3 p2, Point3 p3, ObjectId* out, const CKdEntAppend* append)
{
    if (!db)
        return 0;
    return AddEntity(db, std::make_unique<cadhost::SolidEntity>(p1, p2, p3), out, append);
}

int CKdEntity::CreateReference(Database* db, ObjectId block, Point3 position, Point3 scale, double rotation,
                               ObjectId* out, const CKdEntAppend* append)
{
    if (!db)
        return 0;
    auto ref = std::make_unique<cadhost::BlockReference>(block, position);
    ref->setRotation(rotation);
    ref->setScaleFactors(scale);
    return AddEntity(db, std::move(ref), out, append);
}

int CKdEntity::CreateMReference(Database* db, ObjectId block, Point3 position, Point3 scale, double rotation,
                                int columns, int rows, double columnSpacing, double rowSpacing, ObjectId* out,
                                const CKdEntAppend* append)
{
    if (!db)
        return 0;
    auto ref = std::make_unique<cadhost::MInsertBlock>(block, position);
    ref->setRotation(rotation);
    ref->setScaleFactors(scale);
    ref->setArray(static_cast<std::uint16_t>(columns), static_cast<std::uint16_t>(rows), columnSpacing, rowSpacing);
    return AddEntity(db, std::move(ref), out, append);
}

int CKdEntity::CreateHatch(Database* db, ObjectId boundary, double scale, const CString& pattern, ObjectId* out,
                           const CKdEntAppend* append)
{
    if (!db)
        return 0;
    const auto* source = db->open<cadhost::Entity>(boundary);
    if (!source)
        return 0;
    auto hatch = std::make_unique<cadhost::HatchEntity>();
    hatch->setElevation(0.0);
    hatch->setPatternScale(scale);
    hatch->setPattern(pattern);
    hatch->setAssociative(true);
    if (!hatch->appendLoopFromEntity(*source))
        return 0;
    hatch->addSourceId(boundary);
    return AddEntity(db, std::move(hatch), out, append);
}

int CKdEntity::CreateHatchByPoints(Database* db, const std::vector<Point3>& points, double scale,
                                   const CString& pattern, ObjectId* out, const CKdEntAppend* append)
{
    if (!db || points.empty())
        return 0;
    auto hatch = std::make_unique<cadhost::HatchEntity>();
    hatch->setElevation(0.0);
    hatch->setPatternScale(scale);
    hatch->setPattern(pattern);
    hatch->setAssociative(true);
    cadhost::HatchEntity::Loop loop;
    for (const Point3& p : points)
        loop.push_back({p.x, p.y, p.z});
    loop.push_back(loop.front());
    hatch->appendLoop(std::move(loop));
    return AddEntity(db, std::move(hatch), out, append);
}

int CKdEntity::CreateLayoutViewport(ObjectId block, Point3 sheetCenter, const cadhost::Extents3& window, double scale,
                                    double twist)
{
    Database* db = workingDb();
    if (!window.isValid() || scale <= 0.0)
        return 0;
    const Point3 lo = window.minPoint();
    const Point3 hi = window.maxPoint();
    const Point3 view{(lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, 0.0};
    const double w = std::fabs(hi.x - lo.x) / scale;
    const double h = std::fabs(hi.y - lo.y) / scale;
    auto vp = std::make_unique<cadhost::ViewportEntity>();
    vp->setCenterPoint(sheetCenter);
    vp->setWidth(w);
    vp->setHeight(h);
    // The window shows the whole model window: sheet size = window / scale, so the
    // view height alone fixes the sheet-per-model scale at 1 / scale.
    vp->setViewHeight(std::fabs(hi.y - lo.y));
    vp->setTwistAngle(-twist);
    vp->setViewTarget(view);
    vp->setViewCenter(view);
    vp->setOn(true);
    ObjectId vpId;
    if (!CKdTable::AppendToBlockRecord(db, std::move(vp), block, &vpId, false))
        return 0;
    auto clip = std::make_unique<cadhost::PolylineEntity>();
    clip->addVertex({sheetCenter.x - w / 2, sheetCenter.y - h / 2, 0});
    clip->addVertex({sheetCenter.x + w / 2, sheetCenter.y - h / 2, 0});
    clip->addVertex({sheetCenter.x + w / 2, sheetCenter.y + h / 2, 0});
    clip->addVertex({sheetCenter.x - w / 2, sheetCenter.y + h / 2, 0});
    clip->setClosed(true);
    ObjectId clipId;
    CKdTable::AppendToBlockRecord(db, std::move(clip), block, &clipId, false);
    if (auto* viewport = db->open<cadhost::ViewportEntity>(vpId)) {
        viewport->setNonRectClipEntityId(clipId);
        viewport->setNonRectClipOn(!clipId.isNull());
        viewport->setLocked(true);
    }
    return 1;
}

// --- queries and edits ---

int CKdEntity::GetEntityInfo(ObjectId id, CKdEntAppend& info)
{
    const auto* e = openEntity<cadhost::Entity>(id);
    if (!e)
        return 0;
    info.m_iColorIndex = e->colorIndex();
    info.m_idLayer = e->layerId();
    info.m_idBlock = e->ownerId();
    return 1;
}

int CKdEntity::GetGeomExtents(ObjectId id, cadhost::Extents3& extents)
{
    const auto* e = openEntity<cadhost::Entity>(id);
    if (!e)
        return 0;
    extents = e->geomExtents(*workingDb());
    return 1;
}

bool CKdEntity::IsText(ObjectId id)
{
    const auto* e = openEntity<cadhost::Entity>(id);
    return e != nullptr && (e->type() == cadhost::ObjectType::Text || e->type() == cadhost::ObjectType::MText);
}

int CKdEntity::Move(ObjectId id, Point3 offset)
{
    return Transform(id, cadhost::Matrix3::translation(offset));
}

int CKdEntity::Transform(ObjectId id, const cadhost::Matrix3& transform)
{
    auto* e = openEntity<cadhost::Entity>(id);
    if (!e)
        return 0;
    e->transformBy(transform);
    return 1;
}

int CKdEntity::SetPolylineWidth(ObjectId id, double width)
{
    auto* pl = openEntity<cadhost::PolylineEntity>(id);
    if (!pl)
        return 0;
    pl->setConstantWidth(width);
    return 1;
}

int CKdEntity::SetTextString(ObjectId id, const CString& text)
{
    auto* t = openEntity<cadhost::TextEntity>(id);
    if (!t || t->type() != cadhost::ObjectType::Text)
        return 0;
    t->setTextString(text);
    return 1;
}

int CKdEntity::GetPolylinePoints(ObjectId id, Point3* points, int capacity)
{
    if (!points || capacity <= 0)
        return 0;
    const auto* pl = openEntity<cadhost::PolylineEntity>(id);
    if (!pl)
        return 0;
    const int n = std::min(capacity, pl->numVerts());
    for (int i = 0; i < n; ++i)
        points[i] = pl->pointAt(i);
    return n;
}

int CKdEntity::GetPolylinePoints(ObjectId id, std::vector<Point3>& points)
{
    const auto* pl = openEntity<cadhost::PolylineEntity>(id);
    if (!pl)
        return 0;
    for (int i = 0; i < pl->numVerts(); ++i)
        points.push_back(pl->pointAt(i));
    return static_cast<int>(points.size());
}

int CKdEntity::Intersect(ObjectId first, ObjectId second, int mode, std::vector<Point3>& points)
{
    const auto* a = openEntity<cadhost::Entity>(first);
    const auto* b = openEntity<cadhost::Entity>(second);
    if (!a || !b)
        return 0;
    const auto extend = mode >= 0 && mode <= 3 ? static_cast<cadhost::ExtendMode>(mode) : cadhost::ExtendMode::None;
    return cadhost::intersectWith(*a, *b, extend, points) ? 1 : 0;
}

int CKdEntity::Explode(ObjectId id)
{
    Database* db = workingDb();
    const auto* e = openEntity<cadhost::Entity>(id);
    if (!e)
        return 0;
    std::vector<std::unique_ptr<cadhost::Entity>> pieces;
    if (!e->explode(*db, pieces))
        return 0;
    const ObjectId owner = e->ownerId();
    const bool currentSpace = owner == db->currentSpaceId();
    db->erase(id);
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (*it)
            CKdTable::AppendToBlockRecord(db, std::move(*it), owner, nullptr, currentSpace);
    }
    return 1;
}

double CKdEntity::GetRegionArea(const CKmPolyline* pl1, const CKmPolyline* pl2, const CKmLine3d* l1,
                                const CKmLine3d* l2)
{
    if (!pl1 || !pl2 || !l1 || !l2)
        return 0.0;
    auto makePolyline = [](const CKmPolyline& source) {
        auto pl = std::make_unique<cadhost::PolylineEntity>();
        for (int i = 0; i < source.vertices.GetSize(); ++i)
            pl->addVertex({source.vertices[i].x, source.vertices[i].y, 0.0},
                          i < source.bulges.GetSize() ? source.bulges[i] : 0.0);
        return pl;
    };
    auto makeLine = [](const CKmLine3d& source) {
        const CKmPoint3d a = source.GetStart();
        const CKmPoint3d b = source.GetEnd();
        return std::make_unique<cadhost::LineEntity>(Point3{a.x, a.y, a.z}, Point3{b.x, b.y, b.z});
    };
    const auto c1 = makePolyline(*pl1);
    const auto c2 = makePolyline(*pl2);
    const auto c3 = makeLine(*l1);
    const auto c4 = makeLine(*l2);
    const std::vector<double> areas = cadhost::regionAreas({c1.get(), c2.get(), c3.get(), c4.get()});
    return areas.empty() ? 0.0 : std::fabs(areas.front());
}

int CKdEntity::GetStyleFaceLength(ObjectId style)
{
    const auto* record = openEntity<cadhost::TextStyleRecord>(style);
    return record ? record->typeface().GetLength() : 0;
}

int CKdEntity::GetTextTrueExtents(ObjectId text, cadhost::Extents3& extents)
{
    Database* db = workingDb();
    const auto* t = openEntity<cadhost::TextEntity>(text);
    if (!t)
        return 0;
    extents = t->geomExtents(*db);
    const auto* style = db->open<cadhost::TextStyleRecord>(t->textStyleId());
    const double f = t->widthFactor();
    if (!style || style->typeface().IsEmpty() || f == 0.0 || !extents.isValid())
        return 1;
    auto flat = t->clone();
    auto* copy = static_cast<cadhost::TextEntity*>(flat.get());
    copy->setRotation(0.0);
    const cadhost::Extents3 e0 = copy->geomExtents(*db);
    const double c = e0.isValid() ? e0.maxPoint().x - e0.minPoint().x : 0.0;
    const double h = e0.isValid() ? e0.maxPoint().y - e0.minPoint().y : 0.0;
    if (c == 0.0 || h == 0.0)
        return 1;
    Point3 lo = extents.minPoint();
    Point3 hi = extents.maxPoint();
    const double a = std::fmod(std::fmod(t->rotation(), 2 * cadhost::kPi) + 2 * cadhost::kPi, 2 * cadhost::kPi);
    const double co = std::cos(a);
    const double si = std::sin(a);
    constexpr double kTol = 1e-9;
    if (std::fabs(a) < kTol) {
        hi.x = lo.x + (hi.x - lo.x) / f;
    } else if (std::fabs(a - cadhost::kPi) < kTol) {
        lo.x = hi.x - (hi.x - lo.x) / f;
    } else if (std::fabs(a - cadhost::kPi / 2) < kTol) {
        hi.y = lo.y + (hi.y - lo.y) / f;
    } else if (std::fabs(a - 3 * cadhost::kPi / 2) < kTol) {
        lo.y = hi.y - (hi.y - lo.y) / f;
    } else {
        const double ac = std::fabs(co);
        const double as = std::fabs(si);
        const double spanX = (hi.x - lo.x) * (ac * c / (ac * c + as * h) / f + as * h / (ac * c + as * h));
        const double spanY = (hi.y - lo.y) * (as * c / (as * c + ac * h) / f + ac * h / (as * c + ac * h));
        if (co > 0)
            hi.x = lo.x + spanX;
        else
            lo.x = hi.x - spanX;
        if (si >= 0)
            hi.y = lo.y + spanY;
        else
            lo.y = hi.y - spanY;
    }
    extents = cadhost::Extents3(lo, hi);
    return 1;
}

void CKdEntity::GetExtentsCorners(const cadhost::Extents3& extents, Point3 corners[4])
{
    const Point3 lo = extents.minPoint();
    const Point3 hi = extents.maxPoint();
    corners[0] = {lo.x, lo.y, lo.z};
    corners[1] = {hi.x, lo.y, lo.z};
    corners[2] = {hi.x, hi.y, hi.z};
    corners[3] = {lo.x, hi.y, hi.z};
}
