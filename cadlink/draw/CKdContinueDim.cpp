#include "CKdContinueDim.h"

#include "CKdEntity.h"
#include "CKdParamConvert.h"
#include "CKdTable.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include "Database.h"
#include "Dimension.h"

#include <algorithm>
#include <cmath>
#include <optional>

using cadhost::ObjectId;
using cadhost::Point3;

namespace {

std::vector<CKmPoint3d> km(const std::vector<Point3>& points)
{
    std::vector<CKmPoint3d> out;
    for (const Point3& p : points)
        out.emplace_back(p.x, p.y, p.z);
    return out;
}

CKmPoint3d km(Point3 p)
{
    return CKmPoint3d(p.x, p.y, p.z);
}

Point3 host(const CKmPoint3d& p)
{
    return {p.x, p.y, p.z};
}

// How far out past its extension lines a chain's text may stand, in tiers.
constexpr int kFarTiers = 4;

double textGap(ObjectId id)
{
    return CKdEntity::kDimTextGap * CKdEntity::GetDimTextHeight(id);
}

// Whether the texts of two dimensions overlap.
bool textsOverlap(ObjectId id, ObjectId other)
{
    cadhost::Extents3 a, b;
    if (other.isNull() || !CKdEntity::GetDimTextBox(id, a) || !CKdEntity::GetDimTextBox(other, b))
        return false;
    constexpr double kTouch = 1e-6;
    return a.minPoint().x < b.maxPoint().x - kTouch && b.minPoint().x < a.maxPoint().x - kTouch &&
           a.minPoint().y < b.maxPoint().y - kTouch && b.minPoint().y < a.maxPoint().y - kTouch;
}

// Whether a text of the drawing, or of another dimension, stands in the box.
bool textsIn(const cadhost::Extents3& area, ObjectId self)
{
    cadhost::Database* db = CKdTable::GetWorkingDatabase();
    const auto* dim = db ? db->open<cadhost::Dimension>(self) : nullptr;
    if (!dim)
        return false;
    constexpr double kTouch = 1e-6;
    const auto meets = [&area](const cadhost::Extents3& e) {
        return e.isValid() && e.minPoint().x < area.maxPoint().x - kTouch && area.minPoint().x < e.maxPoint().x - kTouch &&
               e.minPoint().y < area.maxPoint().y - kTouch && area.minPoint().y < e.maxPoint().y - kTouch;
    };
    // A dimension's text lies near its text position: only those close by are drawn out.
    const double reach = 20.0 * CKdEntity::GetDimTextHeight(self);
    // Only texts whose box meets the area are asked about.
    const cadhost::Database& drawing = *db;
    for (const ObjectId id : drawing.textIdsIn(dim->ownerId(), area)) {
        if (id == self)
            continue;
        const auto* entity = drawing.open<cadhost::Entity>(id);
        if (!entity)
            continue;
        const cadhost::ObjectType type = entity->type();
        if (type == cadhost::ObjectType::Text || type == cadhost::ObjectType::MText) {
            if (meets(entity->geomExtents(*db)))
                return true;
        } else if (type == cadhost::ObjectType::Dimension) {
            const Point3 p = static_cast<const cadhost::Dimension*>(entity)->textPosition(*db);
            if (p.x < area.minPoint().x - reach || p.x > area.maxPoint().x + reach || p.y < area.minPoint().y - reach ||
                p.y > area.maxPoint().y + reach)
                continue;
            cadhost::Extents3 box;
            if (CKdEntity::GetDimTextBox(id, box) && meets(box))
                return true;
        }
    }
    return false;
}

// The boxes of the texts in the drawing, other than the chain's own, that
// meet the chain's picture grown by `reach`; with `strokes`, the strokes of
// the other dimensions there are added to them. `picture`, when given, is the
// extents of the chain's picture, which are then not measured again.
std::vector<cadhost::Extents3> textsNear(const std::vector<ObjectId>& chain, double reach,
                                         std::vector<CKdEntity::Segment>* strokes,
                                         const cadhost::Extents3* picture = nullptr)
{
    std::vector<cadhost::Extents3> out;
    cadhost::Database* db = CKdTable::GetWorkingDatabase();
    if (!db)
        return out;
    cadhost::Extents3 region;
    ObjectId owner;
    for (const ObjectId id : chain) {
        const auto* dim = id.isNull() ? nullptr : db->open<cadhost::Dimension>(id);
        if (!dim)
            continue;
        owner = dim->ownerId();
        if (picture)
            continue;
        const cadhost::Extents3 e = dim->geomExtents(*db);
        if (e.isValid())
            region.add(e);
    }
    if (picture)
        region = *picture;
    if (owner.isNull() || !region.isValid())
        return out;
    const cadhost::Extents3 near({region.minPoint().x - reach, region.minPoint().y - reach, 0.0},
                                 {region.maxPoint().x + reach, region.maxPoint().y + reach, 0.0});
    const auto meets = [&near](const cadhost::Extents3& e) {
        return e.isValid() && e.minPoint().x < near.maxPoint().x && near.minPoint().x < e.maxPoint().x &&
               e.minPoint().y < near.maxPoint().y && near.minPoint().y < e.maxPoint().y;
    };
    const cadhost::Database& drawing = *db;
    for (const ObjectId id : drawing.textIdsIn(owner, near)) {
        if (std::find(chain.begin(), chain.end(), id) != chain.end())
            continue;
        const auto* entity = drawing.open<cadhost::Entity>(id);
        if (!entity)
            continue;
        const cadhost::ObjectType type = entity->type();
        cadhost::Extents3 box;
        if (type == cadhost::ObjectType::Text || type == cadhost::ObjectType::MText)
            box = entity->geomExtents(*db);
        else if (type != cadhost::ObjectType::Dimension || !CKdEntity::GetDimTextBox(id, box))
            continue;
        if (!meets(box))
            continue;
        out.push_back(box);
        if (strokes && type == cadhost::ObjectType::Dimension)
            CKdEntity::GetDimStrokes(id, *strokes);
    }
    return out;
}

} // namespace

CKdContinueDim::CKdContinueDim(const std::vector<Point3>& points, int mode, double gap, double distance,
                               const CKdContinueDimInfo* info)
    : CKdContinueDimLayout(km(points), mode, info), m_dGap(gap), m_dDistance(distance)
{
}

int CKdContinueDim::ReadStyle(cadhost::Database* db)
{
    double factor = 1.0;
    int precision = 0;
    int zeroSuppressed = 1;
    if (!CKdTable::GetDimStyleParam(CKdTable::GetCurrentDimStyleId(db), factor, precision, zeroSuppressed))
        return 0;
    SetStyle(factor, precision, zeroSuppressed);
    return 1;
}

int CKdContinueDim::Create(cadhost::Database* db)
{
    if (!db || !ReadStyle(db))
        return 0;
    TakeReplaceTexts();
    if (!PreparePoints())
        return 0;
    MergeSpans(SpanLengths());
    MarkJunctions();
    CreateDimensions(db);
    MoveEndTexts();
    FitTexts();
    AvoidTextOverlap();
    StaggerTexts();
    CloseJunctions();
    return 1;
}

int CKdContinueDim::CopyIds(std::vector<ObjectId>& ids) const
{
    ids.insert(ids.end(), m_ids.begin(), m_ids.end());
    return static_cast<int>(m_ids.size());
}

int CKdContinueDim::CreatedCount() const
{
    int n = 0;
    for (ObjectId id : m_ids)
        n += id.isNull() ? 0 : 1;
    return n;
}

void CKdContinueDim::CreateDimensions(cadhost::Database* db)
{
    for (size_t g = 0; g < m_groupStarts.size(); ++g) {
        const CString text = LinkText(static_cast<int>(g));
        ObjectId id;
        CKdEntity::CreateAlignDimension(db, host(m_groupStarts[g]), host(m_groupEnds[g]), m_nMode, m_dGap, m_dDistance, text, &id,
                                        nullptr);
        m_ids.push_back(id);
        if (!id.isNull() && !CKmRealOperator::RealEqual(m_info.m_dOblique, 0.0, -1, -1))
            CKdEntity::SetDimOblique(id, m_info.m_dOblique);
    }
}

void CKdContinueDim::MoveEndTexts()
{
    if (m_ids.empty())
        return;
    const bool straight = CKmRealOperator::RealEqual(m_info.m_dOblique, 0.0, -1, -1);
    const int fit = straight ? 1 : 0;
    const double d = straight ? 3.0 : 3.0 + std::fabs(4.0 * std::cos(m_info.m_dOblique));
    const CKmPoint3d p0 = m_points[0];
    const CKmPoint3d p1 = m_points[1];
    if (m_info.m_bMoveFirstText) {
        const double dx = m_nMode == 1 ? (p1.x > p0.x ? -d : d) : 0.0;
        const double dy = m_nMode == 1 ? 0.0 : (p1.y > p0.y ? -3.0 : 3.0);
        CKdEntity::MoveDimText(m_ids.front(), dx, dy, fit, 0);
    }
    if (!m_info.m_bHalfLastSpan && m_info.m_bMoveLastText) {
        const double dx = m_nMode == 1 ? (p0.x > p1.x ? -d : d) : 0.0;
        const double dy = m_nMode == 1 ? 0.0 : (p0.y > p1.y ? -3.0 : 3.0);
        CKdEntity::MoveDimText(m_ids.back(), dx, dy, fit, 1);
    }
}

void CKdContinueDim::FitTexts()
{
    if (!m_info.m_bFitTexts || m_ids.size() < 3)
        return;
    for (size_t i = 1; i + 1 < m_ids.size(); ++i) {
        const ObjectId id = m_ids[i];
        Point3 x1, x2;
        if (!CKdEntity::GetAlignDimPoint(id, &x1, &x2, nullptr, nullptr))
            continue;
        // A text leaves its neighbours a gap: half of it on either side.
        const double span = x1.distanceTo(x2);
        const double limit = std::min(0.9 * span, span - textGap(id));
        if (CKdEntity::GetDimTextWidth(id, -1.0) <= limit)
            continue;
        double chosen = 0.5;
        for (int k = 0; k < 5; ++k) {
            const double f = 0.7 - 0.05 * k;
            if (CKdEntity::GetDimTextWidth(id, f) < limit) {
                chosen = f;
                break;
            }
        }
        CKdEntity::SetDimTextFactor(id, chosen);
    }
}

void CKdContinueDim::AvoidTextOverlap()
{
    // Staggered texts find their own places.
    if (!m_info.m_bAvoidOverlap || m_info.m_bStaggerTexts || m_ids.size() < 3)
        return;
    bool free = true;
    for (size_t i = 1; i + 1 < m_ids.size(); ++i) {
        const ObjectId id = m_ids[i];
        Point3 x1, x2, d;
        if (!CKdEntity::GetAlignDimPoint(id, &x1, &x2, &d, nullptr))
            continue;
        const double w = CKdEntity::GetDimTextWidth(id, -1.0);
        const double span = x1.distanceTo(x2);
        // A text too wide for its span moves only where it runs into a
        // neighbour's text; elsewhere it keeps its place on the line.
        const bool runsInto = textsOverlap(id, m_ids[i - 1]) || textsOverlap(id, m_ids[i + 1]);
        if (w <= std::min(0.95 * span, span - textGap(id)) || !runsInto || !free) {
            free = true;
            continue;
        }
        const CKmPoint3d m((x1.x + x2.x) / 2.0, (x1.y + x2.y) / 2.0, 0.0);
        const CKmPoint3d t = km(CKdEntity::GetDimTextPosition(id));
        const double lineToDim = CKmCurrency::PointDistanceToLine(km(d), km(x1), km(x2), 1, 1);
        const double lineToText = CKmCurrency::PointDistanceToLine(t, km(x1), km(x2), 1, 1);
        // Away from the measured points first: a text beyond the dimension
        // line one row further out, a text between the points and the line
        // across it; else one row towards the points. Only to a place no other
        // text takes; where none is free the text stays.
        const double row = CKdEntity::GetDimTextHeight(id) + textGap(id);
        std::vector<CKmPoint3d> targets;
        if (lineToText > lineToDim) {
            targets.push_back(CKmCurrency::GetLinePointByDistance(t, m, -row));
            targets.push_back(CKmCurrency::GetLinePointByDistance(m, t, 2.0 * lineToDim - lineToText));
        } else {
            targets.push_back(CKmCurrency::GetLinePointByDistance(m, t, 2.0 * lineToDim - lineToText));
            targets.push_back(CKmCurrency::GetLinePointByDistance(t, m, row));
        }
        cadhost::Extents3 box;
        if (!CKdEntity::GetDimTextBox(id, box))
            continue;
        // The gap along the line only.
        const double gx = textGap(id) * std::fabs(x2.x - x1.x) / span;
        const double gy = textGap(id) * std::fabs(x2.y - x1.y) / span;
        for (const CKmPoint3d& target : targets) {
            const double dx = target.x - t.x, dy = target.y - t.y;
            const cadhost::Extents3 moved({box.minPoint().x + dx - gx, box.minPoint().y + dy - gy, 0.0},
                                          {box.maxPoint().x + dx + gx, box.maxPoint().y + dy + gy, 0.0});
            if (textsIn(moved, id))
                continue;
            CKdEntity::MoveDimText(id, dx, dy, 0, 0);
            free = false;
            break;
        }
    }
}

void CKdContinueDim::StaggerTexts()
{
    if (!m_info.m_bStaggerTexts)
        return;
    // The chain's own extension lines and heads cross a text that spills
    // past its span as surely as a neighbour's text does.
    std::vector<CKdEntity::Segment> strokes;
    if (m_info.m_bStaggerClearOfStrokes || m_info.m_bStaggerPastExtensions)
        for (const ObjectId id : m_ids)
            if (!id.isNull())
                CKdEntity::GetDimStrokes(id, strokes);
    // The chain's picture is its strokes and its texts: measured from them
    // where they were read, not drawn out again.
    std::optional<cadhost::Extents3> picture;
    if (m_info.m_bStaggerClearOfStrokes || m_info.m_bStaggerPastExtensions)
    {
        picture.emplace();
        for (const CKdEntity::Segment& stroke : strokes)
        {
            picture->add(stroke.a);
            picture->add(stroke.b);
        }
        for (const ObjectId id : m_ids)
        {
            cadhost::Extents3 box;
            if (!id.isNull() && CKdEntity::GetDimTextBox(id, box))
                picture->add(box);
        }
    }
    std::vector<cadhost::Extents3> placed;
    if (m_info.m_bStaggerClearOfDrawing)
    {
        double height = 0.0;
        for (const ObjectId id : m_ids)
            if (!id.isNull())
                height = std::max(height, CKdEntity::GetDimTextHeight(id));
        // As far as a text may move: two tiers out across the line, with room.
        placed = textsNear(m_ids, 4.0 * (height + 0.5), m_info.m_bStaggerClearOfStrokes ? &strokes : nullptr,
                           picture ? &*picture : nullptr);
    }
    if (m_info.m_pStaggerKeepOut)
        for (const CKmExtents3d& box : *m_info.m_pStaggerKeepOut)
            placed.push_back(CKdParamConvert::ToAcDbExtents(box));
    // The lines of the dimensions near the chain, which a text keeps off and
    // does not pass.
    std::vector<CKdEntity::Segment> others;
    if (m_info.m_bStaggerPastExtensions)
    {
        double height = 0.0;
        for (const ObjectId id : m_ids)
            if (!id.isNull())
                height = std::max(height, CKdEntity::GetDimTextHeight(id));
        textsNear(m_ids, (kFarTiers + 2.0) * (height + 0.5), &others, picture ? &*picture : nullptr);
    }
    // Past the extension lines: two tiers out, slid along where need be; then
    // a dense chain's text further out over its own run, not back in among
    // the extension lines.
    const auto pastExtensions = [&](ObjectId id)
    {
        return CKdEntity::StaggerDimTextPastExtensions(id, m_nMode, 2, placed, strokes, others) != 0 ||
               CKdEntity::StaggerDimTextPastExtensions(id, m_nMode, kFarTiers, placed, strokes, others, false) != 0;
    };
    for (const ObjectId id : m_ids)
        if (!id.isNull() && (!m_info.m_bStaggerPastExtensions || !pastExtensions(id)))
            CKdEntity::StaggerDimText(id, m_nMode, 2, m_info.m_nStaggerSlides, placed,
                                      m_info.m_bStaggerClearOfStrokes ? &strokes : nullptr,
                                      m_info.m_bStaggerClearOfDrawing != 0, m_info.m_bStaggerOutFromPoints != 0);
}

void CKdContinueDim::CloseJunctions()
{
    // Both neighbours lose their arrows at a junction; the dot is drawn once,
    // by the group before it, not a second time on top by the group after it.
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_junctions[i] == 0)
            CKdEntity::CloseDimArrow(m_ids[i], 1, 0, 0);
        if (m_junctions[i + 1] == 0)
            CKdEntity::CloseDimArrow(m_ids[i], 0, 1, 1);
    }
}

// --- factory entry points ---

int CKdEntity::CreateContinueDimension(Database* db, const std::vector<Point3>& points, int mode, double gap,
                                       double distance, const CKdContinueDimInfo* info, std::vector<ObjectId>* ids)
{
    CKdContinueDim chain(points, mode, gap, distance, info);
    const int made = chain.Create(db);
    if (ids)
        chain.CopyIds(*ids);
    return made && chain.CreatedCount() > 0 ? 1 : 0;
}
