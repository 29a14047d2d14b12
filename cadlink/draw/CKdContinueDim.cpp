#include "CKdContinueDim.h"

#include "CKdEntity.h"
#include "CKdTable.h"

#include "CKmCurrency.h"
#include "CKmPoint3d.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <cmath>

using cadhost::ObjectId;
using cadhost::Point3;

namespace {

// Groups shorter than this on both sides of a junction share a dot, not arrows.
constexpr double kJunctionDotLength = 6.5;

CKmPoint3d km(Point3 p)
{
    return CKmPoint3d(p.x, p.y, p.z);
}

} // namespace

CKdContinueDim::CKdContinueDim(const std::vector<Point3>& points, int mode, double gap, double distance,
                               const CKdContinueDimInfo* info)
    : m_points(points), m_nMode(mode), m_dGap(gap), m_dDistance(distance)
{
    if (info)
        m_info = *info;
}

int CKdContinueDim::ReadStyle(cadhost::Database* db)
{
    return CKdTable::GetDimStyleParam(CKdTable::GetCurrentDimStyleId(db), m_dLinearFactor, m_nPrecision,
                                      m_nZeroSuppressed);
}

int CKdContinueDim::Create(cadhost::Database* db)
{
    if (!db || !ReadStyle(db))
        return 0;
    const CStringArray* texts = m_info.m_pRelaceString;
    m_bUseReplace = texts && texts->GetSize() >= static_cast<int>(m_points.size()) - 1 ? 1 : 0;
    if (m_bUseReplace)
        m_strReplace.Copy(*texts);
    if (!PreparePoints())
        return 0;
    std::vector<double> lengths;
    for (size_t k = 0; k + 1 < m_points.size(); ++k)
        lengths.push_back(m_points[k].distanceTo(m_points[k + 1]));
    MergeSpans(lengths);
    MarkJunctions();
    CreateDimensions(db);
    MoveEndTexts();
    FitTexts();
    AvoidTextOverlap();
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

int CKdContinueDim::PreparePoints()
{
    if (m_points.size() < 2)
        return 0;
    const Point3 p0 = m_points[0];
    const Point3 p1 = m_points[1];
    if (m_nMode == 1) {
        for (auto& p : m_points)
            p.y = p0.y;
    } else if (m_nMode == 2) {
        for (auto& p : m_points)
            p.x = p0.x;
    } else if (!p0.isEqualTo(p1)) {
        for (size_t i = 2; i < m_points.size(); ++i) {
            const CKmPoint3d foot = CKmCurrency::GetPerpendicularFoot(km(m_points[i]), km(p0), km(p1));
            m_points[i] = {foot.x, foot.y, foot.z};
        }
    }
    for (size_t i = m_points.size() - 1; i >= 1; --i) {
        if (m_points[i].isEqualTo(m_points[i - 1])) {
            m_points.erase(m_points.begin() + static_cast<long>(i));
            if (m_bUseReplace && static_cast<int>(i) - 1 < m_strReplace.GetSize())
                m_strReplace.RemoveAt(static_cast<int>(i) - 1);
        }
    }
    return m_points.size() >= 2 ? 1 : 0;
}

CString CKdContinueDim::DisplayText(double length) const
{
    const int p = m_nZeroSuppressed ? -m_nPrecision : m_nPrecision;
    return CKmStringOperator::GetRealString(length * m_dLinearFactor, p);
}

CString CKdContinueDim::CompareText(double length) const
{
    const int p = m_nZeroSuppressed ? -m_nPrecision : m_nPrecision;
    return CKmStringOperator::GetRealString(length * m_dLinearFactor, -p);
}

void CKdContinueDim::MergeSpans(const std::vector<double>& lengths)
{
    const int spans = static_cast<int>(lengths.size());
    const int last = spans - 1;
    auto replacement = [&](int k) -> CString {
        if (m_bUseReplace && k < m_strReplace.GetSize() && m_strReplace[k].GetLength() > 1)
            return m_strReplace[k];
        return CString();
    };
    auto spanText = [&](int k) {
        const CString r = replacement(k);
        return r.IsEmpty() ? CompareText(lengths[k]) : r;
    };
    int h = 0;
    while (h < spans) {
        const CString head = spanText(h);
        int c = 0;
        bool halfSpan = false;
        for (int i = h + 1; i <= last; ++i) {
            if (!m_info.UnitDim())
                break;
            if (h == 0 && !m_info.UnitFirstDim())
                break;
            if (i == last && !m_info.UnitLastDim())
                break;
            if (spanText(i) == head) {
                ++c;
                continue;
            }
            if (m_info.m_bHalfLastSpan && i == last && CompareText(2.0 * lengths[i]) == head) {
                ++c;
                halfSpan = true;
            }
            break;
        }
        CString text;
        if (c >= 1 && m_info.m_bHalfLastSpan && h + c == last)
            text.Format(L"%d/2X%s", halfSpan ? 2 * c + 1 : 2 * c + 2, DisplayText(lengths[h]));
        else if (c >= 1)
            text.Format(L"%dX%s", c + 1, DisplayText(lengths[h]));
        else if (m_info.m_bHalfLastSpan && h == last)
            text.Format(L"%s/2", DisplayText(2.0 * lengths[h]));
        else if (!replacement(h).IsEmpty())
            text = CString(L"###") + replacement(h);
        m_groupStarts.push_back(m_points[h]);
        m_groupEnds.push_back(m_points[h + c + 1]);
        m_strGroupTexts.Add(text);
        h += c + 1;
    }
}

void CKdContinueDim::MarkJunctions()
{
    const size_t groups = m_groupStarts.size();
    m_junctions.assign(groups + 1, 1);
    for (size_t g = 0; g + 1 < groups; ++g) {
        const double a = m_groupStarts[g].distanceTo(m_groupEnds[g]);
        const double b = m_groupStarts[g + 1].distanceTo(m_groupEnds[g + 1]);
        if (a < kJunctionDotLength && b < kJunctionDotLength)
            m_junctions[g + 1] = 0;
    }
}

void CKdContinueDim::CreateDimensions(cadhost::Database* db)
{
    for (size_t g = 0; g < m_groupStarts.size(); ++g) {
        CString text = m_strGroupTexts[static_cast<int>(g)];
        if (text.Left(3) == CString(L"###"))
            text = text.Mid(3);
        ObjectId id;
        CKdEntity::CreateAlignDimension(db, m_groupStarts[g], m_groupEnds[g], m_nMode, m_dGap, m_dDistance, text, &id,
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
    const Point3 p0 = m_points[0];
    const Point3 p1 = m_points[1];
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
    if (m_ids.size() < 3)
        return;
    for (size_t i = 1; i + 1 < m_ids.size(); ++i) {
        const ObjectId id = m_ids[i];
        Point3 x1, x2;
        if (!CKdEntity::GetAlignDimPoint(id, &x1, &x2, nullptr, nullptr))
            continue;
        const double limit = 0.9 * x1.distanceTo(x2);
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
    if (!m_info.m_bAvoidOverlap || m_ids.size() < 3)
        return;
    bool free = true;
    for (size_t i = 1; i + 1 < m_ids.size(); ++i) {
        const ObjectId id = m_ids[i];
        Point3 x1, x2, d;
        if (!CKdEntity::GetAlignDimPoint(id, &x1, &x2, &d, nullptr))
            continue;
        const double w = CKdEntity::GetDimTextWidth(id, -1.0);
        if (w <= 0.95 * x1.distanceTo(x2) || !free) {
            free = true;
            continue;
        }
        const CKmPoint3d m((x1.x + x2.x) / 2.0, (x1.y + x2.y) / 2.0, 0.0);
        const CKmPoint3d t = km(CKdEntity::GetDimTextPosition(id));
        const double lineToDim = CKmCurrency::PointDistanceToLine(km(d), km(x1), km(x2), 1, 1);
        const double lineToText = CKmCurrency::PointDistanceToLine(t, km(x1), km(x2), 1, 1);
        const CKmPoint3d target = lineToText > lineToDim ? CKmCurrency::GetLinePointByDistance(t, m, -1.25)
                                                         : CKmCurrency::GetLinePointByDistance(m, t, -1.4);
        CKdEntity::MoveDimText(id, target.x - t.x, target.y - t.y, 0, 0);
        free = false;
    }
}

void CKdContinueDim::CloseJunctions()
{
    for (size_t i = 0; i < m_ids.size(); ++i) {
        const int first = m_junctions[i] == 0 ? 1 : 0;
        const int second = m_junctions[i + 1] == 0 ? 1 : 0;
        if (first || second)
            CKdEntity::CloseDimArrow(m_ids[i], first, second, 1);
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
