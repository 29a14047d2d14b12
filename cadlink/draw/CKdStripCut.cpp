#include "CKdStripCut.h"

#include "CKdTable.h"

#include "CurveEntities.h"
#include "Database.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using cadhost::Database;
using cadhost::Entity;
using cadhost::ObjectId;
using cadhost::ObjectType;
using cadhost::Point3;
using cadhost::PolylineEntity;

namespace {

constexpr double kTiny = 1e-6;
// An entity whose middle lies this near a cut stands on it.
constexpr double kOnCut = 0.05;
// Widest entity that, standing on a cut, is repeated on both sides rather
// than cut (a joint's number, a chain's dot).
constexpr double kSmall = 6.0;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Parts
{
    const std::vector<double>& cuts;

    int Count() const { return static_cast<int>(cuts.size()) + 1; }
    double Lo(int i) const { return i == 0 ? -kInf : cuts[i - 1]; }
    double Hi(int i) const { return i + 1 == Count() ? kInf : cuts[i]; }
    int Of(double x) const
    {
        return static_cast<int>(std::upper_bound(cuts.begin(), cuts.end(), x) - cuts.begin());
    }
    // The cut the stretch x0..x1 stands on (its middle near it, reaching
    // across it), or -1.
    int StandsOn(double x0, double x1) const
    {
        const double mid = (x0 + x1) / 2.0;
        for (int j = 0; j < static_cast<int>(cuts.size()); ++j)
            if (std::abs(mid - cuts[j]) <= kOnCut && x0 <= cuts[j] + kTiny && x1 >= cuts[j] - kTiny)
                return j;
        return -1;
    }
};

// The piece of a..b between lo and hi in x; false when none is left. A
// vertical segment on lo or hi belongs to the part.
bool Clip(Point3& a, Point3& b, double lo, double hi)
{
    const double dx = b.x - a.x;
    if (std::abs(dx) < kTiny)
        return a.x >= lo - kTiny && a.x <= hi + kTiny;
    const double ta = (lo - a.x) / dx, tb = (hi - a.x) / dx;
    const double t0 = std::max(0.0, std::min(ta, tb)), t1 = std::min(1.0, std::max(ta, tb));
    if ((t1 - t0) * std::abs(dx) < kTiny)
        return false;
    const Point3 d = b - a;
    const Point3 a0 = a;
    a = a0 + d * t0;
    b = a0 + d * t1;
    return true;
}

bool Near(Point3 a, Point3 b)
{
    return std::abs(a.x - b.x) < kTiny && std::abs(a.y - b.y) < kTiny;
}

std::unique_ptr<PolylineEntity> EmptyLike(const PolylineEntity& source)
{
    auto piece = std::make_unique<PolylineEntity>();
    piece->setLayerId(source.layerId());
    piece->setLinetypeId(source.linetypeId());
    piece->setColorIndex(source.colorIndex());
    piece->setConstantWidth(source.constantWidth());
    piece->setElevation(source.elevation());
    return piece;
}

// The runs of a polyline's segments that lie in part i: straight segments
// cut at its ends, bulged ones whole in the part holding their chord's middle.
std::vector<std::unique_ptr<Entity>> PolylinePieces(const PolylineEntity& line, const Parts& parts, int i)
{
    using Run = std::vector<PolylineEntity::Vertex>;
    std::vector<Run> runs;
    Run run;
    auto flush = [&] {
        if (run.size() >= 2)
            runs.push_back(run);
        run.clear();
    };
    const int verts = line.numVerts();
    for (int s = 0; s < line.numSegments(); ++s) {
        Point3 a = line.pointAt(s), b = line.pointAt((s + 1) % verts);
        const double bulge = line.vertices()[s].bulge;
        const bool keep = std::abs(bulge) > kTiny ? parts.Of((a.x + b.x) / 2.0) == i
                                                   : Clip(a, b, parts.Lo(i), parts.Hi(i));
        if (!keep) {
            flush();
            continue;
        }
        if (!run.empty() && !Near(Point3{run.back().x, run.back().y, 0.0}, a))
            flush();
        if (run.empty())
            run.push_back({a.x, a.y, bulge});
        else
            run.back().bulge = bulge;
        run.push_back({b.x, b.y, 0.0});
    }
    flush();
    // A closed outline's last run goes on into its first.
    if (line.isClosed() && runs.size() > 1) {
        Run& last = runs.back();
        const Run& first = runs.front();
        if (Near(Point3{last.back().x, last.back().y, 0.0}, Point3{first.front().x, first.front().y, 0.0})) {
            last.back().bulge = first.front().bulge;
            last.insert(last.end(), first.begin() + 1, first.end());
            runs.erase(runs.begin());
        }
    }
    std::vector<std::unique_ptr<Entity>> pieces;
    for (const Run& r : runs) {
        auto piece = EmptyLike(line);
        for (const PolylineEntity::Vertex& v : r)
            piece->addVertex(Point3{v.x, v.y, 0.0}, v.bulge);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<std::unique_ptr<Entity>> LinePieces(const cadhost::LineEntity& line, const Parts& parts, int i)
{
    std::vector<std::unique_ptr<Entity>> pieces;
    Point3 a = line.startPoint(), b = line.endPoint();
    if (Clip(a, b, parts.Lo(i), parts.Hi(i))) {
        auto piece = line.clone();
        auto* l = static_cast<cadhost::LineEntity*>(piece.get());
        l->setStartPoint(a);
        l->setEndPoint(b);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace

CKdStripCut::CKdStripCut()
{
    // Whatever is drawn from now on gets a handle from the seed on.
    if (const Database* db = CKdTable::GetWorkingDatabase())
        m_uMark = db->handseed() - 1;
}

void CKdStripCut::Drawn(CKdObjectIdArray& ids) const
{
    const Database* db = CKdTable::GetWorkingDatabase();
    if (!db)
        return;
    for (ObjectId id : db->entityIdsAfter(db->currentSpaceId(), m_uMark))
        ids.Add(CKdObjectId(id));
}

int CKdStripCut::Cut(const std::vector<double>& cuts, const std::vector<CKmVector3d>& offsets,
                     const CKdObjectIdArray& stay, const CKdObjectIdArray& drop) const
{
    Database* db = CKdTable::GetWorkingDatabase();
    if (!db || offsets.size() != cuts.size() + 1)
        return 0;
    const Parts parts{cuts};
    auto move = [&](int i) {
        return cadhost::Matrix3::translation(Point3{offsets[i].x, offsets[i].y, offsets[i].z});
    };
    const ObjectId space = db->currentSpaceId();
    std::vector<ObjectId> drawn;
    auto listed = [](const CKdObjectIdArray& ids, ObjectId id) {
        for (int i = 0; i < ids.GetSize(); ++i)
            if (ids[i].ConvertTo() == id)
                return true;
        return false;
    };
    for (ObjectId id : db->entityIdsAfter(space, m_uMark))
        if (!listed(stay, id))
            drawn.push_back(id);
    for (ObjectId id : drawn) {
        if (listed(drop, id)) {
            db->erase(id);
            continue;
        }
        auto* e = db->open<Entity>(id);
        if (!e)
            continue;
        const cadhost::Extents3 box = e->geomExtents(*db);
        if (!box.isValid())
            continue;
        const double x0 = box.minPoint().x, x1 = box.maxPoint().x;
        const int first = parts.Of(x0 - kTiny), last = parts.Of(x1 + kTiny);
        const bool cuttable = e->type() == ObjectType::Line || e->type() == ObjectType::Polyline;
        const int on = x1 - x0 <= kSmall ? parts.StandsOn(x0, x1) : -1;
        if (first == last || (!cuttable && on < 0)) {
            e->transformBy(move(first == last ? first : parts.Of((x0 + x1) / 2.0)));
            continue;
        }
        if (on >= 0) {
            // Repeated on both sides of the cut it stands on; dimensions and
            // references keep one place (their pictures and attributes are
            // not copied).
            std::unique_ptr<Entity> twin;
            if (e->type() != ObjectType::Dimension && e->type() != ObjectType::BlockReference &&
                e->type() != ObjectType::MInsertBlock) {
                twin = e->clone();
                twin->transformBy(move(on + 1));
            }
            e->transformBy(move(on));
            if (twin)
                db->appendEntity(space, std::move(twin));
            continue;
        }
        std::vector<std::unique_ptr<Entity>> pieces;
        for (int i = first; i <= last; ++i) {
            auto part = e->type() == ObjectType::Line
                            ? LinePieces(static_cast<const cadhost::LineEntity&>(*e), parts, i)
                            : PolylinePieces(static_cast<const PolylineEntity&>(*e), parts, i);
            for (auto& piece : part) {
                piece->transformBy(move(i));
                pieces.push_back(std::move(piece));
            }
        }
        db->erase(id);
        for (auto& piece : pieces)
            db->appendEntity(space, std::move(piece));
    }
    return 1;
}
