// Chain dimension drawn along offsets of an outline polyline.
#include "CKdContinueDim.h"

#include "CKdEntity.h"
#include "CKdTable.h"

#include "CKmPolyline.h"

#include "DimStyle.h"
#include "SymbolRecords.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using cadhost::ObjectId;
using cadhost::Point3;

namespace {

constexpr double kStationTolerance = 5e-7;
constexpr double kDotRadius = 0.175;
// Texts of end groups shorter than this move outward along the chord.
constexpr double kShortEndGroup = 6.0;
constexpr double kEndTextShift = 4.0;

CKmPoint3d km(Point3 p)
{
    return CKmPoint3d(p.x, p.y, p.z);
}

Point3 host(const CKmPoint3d& p)
{
    return {p.x, p.y, p.z};
}

} // namespace

CKdContinueDimExtend::CKdContinueDimExtend(const CKmPolyline& outline, const std::vector<Point3>& points, int mode,
                                           double gap, double distance, const CKdContinueDimInfo* info)
    : CKdContinueDim(points, mode, gap, distance, info), m_outline(outline)
{
}

int CKdContinueDimExtend::ReadExtendStyle(cadhost::Database* db)
{
    if (!ReadStyle(db))
        return 0;
    const auto* style = db->open<cadhost::DimStyleRecord>(CKdTable::GetCurrentDimStyleId(db));
    if (!style)
        return 0;
    const cadhost::DimVars& vars = style->vars();
    m_dExo = vars.get(cadhost::DimVar::DIMEXO);
    m_dExe = vars.get(cadhost::DimVar::DIMEXE);
    m_dTextHeight = vars.get(cadhost::DimVar::DIMTXT);
    m_dGapText = vars.get(cadhost::DimVar::DIMGAP);
    m_textStyle = vars.textStyle;
    m_dArrowSize = vars.get(cadhost::DimVar::DIMASZ);
    CKdTable::GetTextStyleParam(m_textStyle, nullptr, &m_dTextFactor, nullptr);
    m_arrowBlock = vars.arrowBlock.IsEmpty() ? CKdTable::GetBlockId(db, L"KW-DArrow")
                                             : CKdTable::GetBlockId(db, vars.arrowBlock);
    return 1;
}

int CKdContinueDimExtend::RemoveDuplicatePoints()
{
    if (m_points.size() < 2)
        return 0;
    for (size_t i = m_points.size() - 1; i >= 1; --i)
        if (m_points[i].isEqualTo(m_points[i - 1]))
            m_points.erase(m_points.begin() + static_cast<long>(i));
    return m_points.size() >= 2 ? 1 : 0;
}

int CKdContinueDimExtend::Create(cadhost::Database* db)
{
    if (!db || !ReadExtendStyle(db) || !RemoveDuplicatePoints())
        return 0;
    std::vector<std::pair<double, Point3>> byStation;
    for (const Point3& p : m_points) {
        double s = 0.0;
        m_outline.GetDistanceByPointPreci(km(p), s, kStationTolerance);
        byStation.push_back({s, p});
    }
    std::stable_sort(byStation.begin(), byStation.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_points.clear();
    m_stations.clear();
    for (const auto& [s, p] : byStation) {
        m_stations.push_back(s);
        m_points.push_back(p);
    }
    std::vector<double> lengths;
    for (size_t k = 0; k + 1 < m_stations.size(); ++k)
        lengths.push_back(m_stations[k + 1] - m_stations[k]);
    m_bUseReplace = 0;
    MergeSpans(lengths);
    MarkJunctions();
    return Draw(db);
}

int CKdContinueDimExtend::Draw(cadhost::Database* db)
{
    const double sign = m_dDistance < 0 ? -1.0 : 1.0;
    const double lineOffset = (std::fabs(m_dDistance) - m_dExe) * sign + m_dGap;
    CKmPolyline dimLine;
    CKmPolyline textLine;
    if (!m_outline.GetOffsetCurves(lineOffset, dimLine) ||
        !m_outline.GetOffsetCurves(lineOffset + sign * (m_dTextHeight * 0.5 + m_dGapText), textLine))
        return 0;
    ObjectId id;
    if (CKdEntity::CreatePolylineFromCurve(db, dimLine, false, &id, nullptr))
        m_ids.push_back(id);

    // Station of each group boundary: the group starts, then the end of the last group.
    std::vector<double> bounds;
    std::vector<Point3> boundPoints;
    double station = 0.0;
    for (size_t g = 0; g < m_groupStarts.size(); ++g) {
        m_outline.GetDistanceByPointPreci(km(m_groupStarts[g]), station, kStationTolerance);
        bounds.push_back(station);
        boundPoints.push_back(m_groupStarts[g]);
    }
    if (!m_groupEnds.empty()) {
        m_outline.GetDistanceByPointPreci(km(m_groupEnds.back()), station, kStationTolerance);
        bounds.push_back(station);
        boundPoints.push_back(m_groupEnds.back());
    }
    const CKmPolyline clean = m_outline.GetRemoveEqual(kStationTolerance);
    for (size_t b = 0; b < bounds.size(); ++b) {
        CKmVector3d before, after;
        if (!m_outline.GetNormalByPoint(km(boundPoints[b]), before, after))
            continue;
        if (before != after)
            clean.GetNormalByPoint(km(boundPoints[b]), before, after);
        CKmVector3d n = after;
        n.Normalize();
        n = n * sign;
        const Point3 nv{n.x, n.y, 0.0};
        const Point3 base = boundPoints[b] + nv * m_dGap;
        if (CKdEntity::CreatePoint(db, base, &id, nullptr))
            m_ids.push_back(id);
        const Point3 foot = base + nv * (std::fabs(m_dDistance) - m_dExe);
        if (CKdEntity::CreateLine(db, base + nv * m_dExo, base + nv * std::fabs(m_dDistance), &id, nullptr))
            m_ids.push_back(id);
        if (m_junctions[b] == 0) {
            if (CKdEntity::CreateSolidCircle(db, foot, kDotRadius, &id, nullptr))
                m_ids.push_back(id);
            continue;
        }
        const size_t group = b < m_groupStarts.size() ? b : m_groupStarts.size() - 1;
        const double groupLength = m_groupStarts[group].distanceTo(m_groupEnds[group]);
        const double along = std::atan2(n.x, -n.y);  // direction of the dimension line
        const bool end = b == 0 || b + 1 == bounds.size();
        const double scale = m_dArrowSize;
        if (m_arrowBlock.isNull())
            continue;
        if (groupLength > m_dArrowSize || !end) {
            if (b > 0 && CKdEntity::CreateReference(db, m_arrowBlock, foot, {scale, scale, scale}, along, &id, nullptr))
                m_ids.push_back(id);
            if (b + 1 < bounds.size() &&
                CKdEntity::CreateReference(db, m_arrowBlock, foot, {scale, scale, scale}, along + cadhost::kPi, &id,
                                           nullptr))
                m_ids.push_back(id);
        } else {
            // A short end group: the arrow turned outward with a tail along the line.
            const double outward = b == 0 ? along : along + cadhost::kPi;
            if (CKdEntity::CreateReference(db, m_arrowBlock, foot, {scale, scale, scale}, outward, &id, nullptr))
                m_ids.push_back(id);
            const Point3 tail = cadhost::polar(foot, outward + cadhost::kPi, m_dArrowSize + 2.5);
            if (CKdEntity::CreateLine(db, foot, tail, &id, nullptr))
                m_ids.push_back(id);
        }
    }
    for (size_t g = 0; g + 1 < bounds.size(); ++g) {
        CKmPoint3d at;
        const double mid = (bounds[g] + bounds[g + 1]) / 2.0;
        double textStation = 0.0;
        CKmPoint3d onOutline;
        m_outline.GetPointByDistance(mid, onOutline);
        textLine.GetDistanceByPointPreci(onOutline, textStation, kStationTolerance);
        if (!textLine.GetPointByDistance(mid, at))
            continue;
        CKmVector3d before, after;
        m_outline.GetNormalByPoint(onOutline, before, after);
        const double rotation = after.GetAngleXY() - cadhost::kPi / 2.0;
        Point3 p = host(at);
        const double chord = m_groupStarts[g].distanceTo(m_groupEnds[g]);
        const bool first = g == 0 && m_info.m_bMoveFirstText;
        const bool last = g + 2 == bounds.size() && m_info.m_bMoveLastText;
        if ((first || last) && chord < kShortEndGroup) {
            const Point3 dir = (m_groupEnds[g] - m_groupStarts[g]).normalized();
            p = p + dir * (first ? -kEndTextShift : kEndTextShift);
        }
        CString text = m_strGroupTexts[static_cast<int>(g)];
        if (text.IsEmpty())
            text = DisplayText(bounds[g + 1] - bounds[g]);
        if (CKdEntity::CreateText(db, text, p, m_dTextHeight, m_dTextFactor, rotation, m_textStyle, 1, 2, &id,
                                  nullptr))
            m_ids.push_back(id);
    }
    return 1;
}

int CKdEntity::CreateContinueDimensionExtend(Database* db, const CKmPolyline* outline,
                                             const std::vector<Point3>& points, int mode, double gap,
                                             double distance, const CKdContinueDimInfo* info,
                                             std::vector<ObjectId>* ids)
{
    if (!outline)
        return 0;
    CKdContinueDimExtend chain(*outline, points, mode, gap, distance, info);
    const int result = chain.Create(db);
    if (ids)
        chain.CopyIds(*ids);
    return result;
}
