#include "CKdContinueDimLayout.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"
#include "CKmVector3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace drawlayout
{
namespace
{

// Groups shorter than this on both sides of a junction share a dot, not arrows.
constexpr double kJunctionDotLength = 6.5;
constexpr double kStationTolerance = 5e-7;
// Texts of end groups shorter than this move outward along the chord.
constexpr double kShortEndGroup = 6.0;
constexpr double kEndTextShift = 4.0;
constexpr double kPi = 3.14159265358979323846;

bool samePoint(const CKmPoint3d& a, const CKmPoint3d& b)
{
    return a.DistanceTo(b) <= CKdContinueDimLayout::kPointTolerance;
}

} // namespace

CKdContinueDimLayout::CKdContinueDimLayout(const std::vector<CKmPoint3d>& points, int mode,
                                           const CKdContinueDimInfo* info)
    : m_points(points), m_nMode(mode)
{
    if (info)
        m_info = *info;
}

void CKdContinueDimLayout::SetStyle(double factor, int precision, int zeroSuppressed)
{
    m_dLinearFactor = factor;
    m_nPrecision = precision;
    m_nZeroSuppressed = zeroSuppressed;
}

void CKdContinueDimLayout::TakeReplaceTexts()
{
    const CStringArray* texts = m_info.m_pRelaceString;
    m_bUseReplace = texts && texts->GetSize() >= static_cast<int>(m_points.size()) - 1 ? 1 : 0;
    if (m_bUseReplace)
        m_strReplace.Copy(*texts);
}

int CKdContinueDimLayout::PreparePoints()
{
    if (m_points.size() < 2)
        return 0;
    const CKmPoint3d p0 = m_points[0];
    const CKmPoint3d p1 = m_points[1];
    if (m_nMode == 1) {
        for (auto& p : m_points)
            p.y = p0.y;
    } else if (m_nMode == 2) {
        for (auto& p : m_points)
            p.x = p0.x;
    } else if (!samePoint(p0, p1)) {
        for (size_t i = 2; i < m_points.size(); ++i)
            m_points[i] = CKmCurrency::GetPerpendicularFoot(m_points[i], p0, p1);
    }
    for (size_t i = m_points.size() - 1; i >= 1; --i) {
        if (samePoint(m_points[i], m_points[i - 1])) {
            m_points.erase(m_points.begin() + static_cast<long>(i));
            if (m_bUseReplace && static_cast<int>(i) - 1 < m_strReplace.GetSize())
                m_strReplace.RemoveAt(static_cast<int>(i) - 1);
        }
    }
    return m_points.size() >= 2 ? 1 : 0;
}

int CKdContinueDimLayout::RemoveDuplicatePoints()
{
    if (m_points.size() < 2)
        return 0;
    for (size_t i = m_points.size() - 1; i >= 1; --i)
        if (samePoint(m_points[i], m_points[i - 1]))
            m_points.erase(m_points.begin() + static_cast<long>(i));
    return m_points.size() >= 2 ? 1 : 0;
}

void CKdContinueDimLayout::SortByStations(const CKmPolyline& outline)
{
    std::vector<std::pair<double, CKmPoint3d>> byStation;
    for (const CKmPoint3d& p : m_points) {
        double s = 0.0;
        outline.GetDistanceByPointPreci(p, s, kStationTolerance);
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
}

std::vector<double> CKdContinueDimLayout::SpanLengths() const
{
    std::vector<double> lengths;
    for (size_t k = 0; k + 1 < m_points.size(); ++k)
        lengths.push_back(m_points[k].DistanceTo(m_points[k + 1]));
    return lengths;
}

std::vector<double> CKdContinueDimLayout::StationSpans() const
{
    std::vector<double> lengths;
    for (size_t k = 0; k + 1 < m_stations.size(); ++k)
        lengths.push_back(m_stations[k + 1] - m_stations[k]);
    return lengths;
}

int CKdContinueDimLayout::NeededDecimals(double value) const
{
    const int style = std::max(m_nPrecision, 0);
    double unit = std::pow(10.0, style);
    for (int decimals = style; decimals <= style + kMaxExtraDecimals; ++decimals, unit *= 10.0)
        if (std::fabs(value * unit - std::round(value * unit)) <= kWholeTolerance * unit)
            return decimals;
    return style; // no short exact form (a spacing of 9.8467...): the style's rounding
}

CString CKdContinueDimLayout::DisplayText(double length) const
{
    const double value = length * m_dLinearFactor;
    const int decimals = NeededDecimals(value);
    return CKmStringOperator::GetRealString(value, m_nZeroSuppressed ? -decimals : decimals);
}

CString CKdContinueDimLayout::CompareText(double length) const
{
    // A half of the style's unit prints its decimal: it does not merge with the
    // whole it would round to (19 + 18.5 is no "2X19").
    const double halves = 2.0 * length * m_dLinearFactor * std::pow(10.0, std::max(m_nPrecision, 0));
    const double odd = std::round(halves);
    if (std::fabs(halves - odd) <= kWholeTolerance * 2.0 && std::fmod(std::fabs(odd), 2.0) == 1.0)
        return DisplayText(length);
    const int p = m_nZeroSuppressed ? -m_nPrecision : m_nPrecision;
    return CKmStringOperator::GetRealString(length * m_dLinearFactor, -p);
}

CString CKdContinueDimLayout::LinkText(int group) const
{
    CString text = m_strGroupTexts[group];
    if (text.Left(3) == CString(L"###"))
        text = text.Mid(3);
    return text;
}

void CKdContinueDimLayout::MergeSpans(const std::vector<double>& lengths)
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
    // A measured span joins the group only where the two print alike, at
    // the finer one's decimals (30 is no "30.05", nor 30.05 a "30").
    auto printsAs = [&](double length, int k) {
        if (!replacement(k).IsEmpty())
            return true;
        const int decimals =
            std::max(NeededDecimals(lengths[k] * m_dLinearFactor), NeededDecimals(length * m_dLinearFactor));
        const double unit = std::pow(10.0, decimals);
        return std::fabs(length - lengths[k]) * m_dLinearFactor * unit < 0.5 - kWholeTolerance * unit;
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
            if (spanText(i) == head && (!replacement(i).IsEmpty() || printsAs(lengths[i], h))) {
                ++c;
                continue;
            }
            if (m_info.m_bHalfLastSpan && i == last && CompareText(2.0 * lengths[i]) == head &&
                printsAs(2.0 * lengths[i], h)) {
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
        else if (NeededDecimals(lengths[h] * m_dLinearFactor) > std::max(m_nPrecision, 0))
            text = DisplayText(lengths[h]); // the style's decimals would round it: the chain would not add up
        m_groupStarts.push_back(m_points[h]);
        m_groupEnds.push_back(m_points[h + c + 1]);
        m_strGroupTexts.Add(text);
        h += c + 1;
    }
}

void CKdContinueDimLayout::MarkJunctions()
{
    const size_t groups = m_groupStarts.size();
    m_junctions.assign(groups + 1, 1);
    for (size_t g = 0; g + 1 < groups; ++g) {
        const double a = m_groupStarts[g].DistanceTo(m_groupEnds[g]);
        const double b = m_groupStarts[g + 1].DistanceTo(m_groupEnds[g + 1]);
        if (a < kJunctionDotLength && b < kJunctionDotLength)
            m_junctions[g + 1] = 0;
    }
}

int CKdContinueDimExtendLayout::Build(const CKdContinueDimLayout& chain, const CKmPolyline& outline, double gap,
                                      double distance, const Sizes& sizes, const CKdContinueDimInfo& info)
{
    const std::vector<CKmPoint3d>& starts = chain.GroupStarts();
    const std::vector<CKmPoint3d>& ends = chain.GroupEnds();
    const double sign = distance < 0 ? -1.0 : 1.0;
    const double lineOffset = (std::fabs(distance) - sizes.extensionBeyond) * sign + gap;
    CKmPolyline textLine;
    if (!outline.GetOffsetCurves(lineOffset, dimLine) ||
        !outline.GetOffsetCurves(lineOffset + sign * (sizes.textHeight * 0.5 + sizes.textGap), textLine))
        return 0;

    // Station of each group boundary: the group starts, then the end of the last group.
    std::vector<double> bounds;
    std::vector<CKmPoint3d> boundPoints;
    double station = 0.0;
    for (const CKmPoint3d& s : starts) {
        outline.GetDistanceByPointPreci(s, station, kStationTolerance);
        bounds.push_back(station);
        boundPoints.push_back(s);
    }
    if (!ends.empty()) {
        outline.GetDistanceByPointPreci(ends.back(), station, kStationTolerance);
        bounds.push_back(station);
        boundPoints.push_back(ends.back());
    }
    const CKmPolyline clean = outline.GetRemoveEqual(kStationTolerance);
    for (size_t b = 0; b < bounds.size(); ++b) {
        CKmVector3d before, after;
        if (!outline.GetNormalByPoint(boundPoints[b], before, after))
            continue;
        if (before != after)
            clean.GetNormalByPoint(boundPoints[b], before, after);
        CKmVector3d n = after;
        n.Normalize();
        n = n * sign;
        n.z = 0.0;
        Boundary mark;
        mark.base = boundPoints[b] + n * gap;
        mark.foot = mark.base + n * (std::fabs(distance) - sizes.extensionBeyond);
        mark.lineStart = mark.base + n * sizes.extensionOffset;
        mark.lineEnd = mark.base + n * std::fabs(distance);
        if (chain.Junctions()[b] == 0) {
            mark.dot = true;
            boundaries.push_back(mark);
            continue;
        }
        const size_t group = b < starts.size() ? b : starts.size() - 1;
        const double groupLength = starts[group].DistanceTo(ends[group]);
        const double along = std::atan2(n.x, -n.y);  // direction of the dimension line
        const bool end = b == 0 || b + 1 == bounds.size();
        if (groupLength > sizes.arrowSize || !end) {
            if (b > 0)
                mark.arrows.push_back({mark.foot, along});
            if (b + 1 < bounds.size())
                mark.arrows.push_back({mark.foot, along + kPi});
        } else {
            // A short end group: the arrow turned outward with a tail along the line.
            const double outward = b == 0 ? along : along + kPi;
            mark.arrows.push_back({mark.foot, outward});
            mark.tail = true;
            const double len = sizes.arrowSize + 2.5;
            mark.tailEnd = mark.foot + CKmVector3d(std::cos(outward + kPi) * len, std::sin(outward + kPi) * len, 0.0);
        }
        boundaries.push_back(mark);
    }
    for (size_t g = 0; g + 1 < bounds.size(); ++g) {
        CKmPoint3d at;
        const double mid = (bounds[g] + bounds[g + 1]) / 2.0;
        double textStation = 0.0;
        CKmPoint3d onOutline;
        outline.GetPointByDistance(mid, onOutline);
        textLine.GetDistanceByPointPreci(onOutline, textStation, kStationTolerance);
        if (!textLine.GetPointByDistance(mid, at))
            continue;
        CKmVector3d before, after;
        outline.GetNormalByPoint(onOutline, before, after);
        Text text;
        text.rotation = after.GetAngleXY() - kPi / 2.0;
        const double chord = starts[g].DistanceTo(ends[g]);
        const bool first = g == 0 && info.m_bMoveFirstText;
        const bool last = g + 2 == bounds.size() && info.m_bMoveLastText;
        if ((first || last) && chord < kShortEndGroup) {
            const CKmVector3d dir = (ends[g] - starts[g]).GetNormal();
            at = at + dir * (first ? -kEndTextShift : kEndTextShift);
        }
        text.at = at;
        text.text = chain.GroupTexts()[static_cast<int>(g)];
        if (text.text.IsEmpty())
            text.text = chain.DisplayText(bounds[g + 1] - bounds[g]);
        texts.push_back(text);
    }
    return 1;
}

} // namespace drawlayout
