// Bar details of straight and bent bars: the bar with its hooks or bent legs,
// long legs shortened by a break mark, length and slope texts and the rebar
// leader. Marks hold metres; the detail is drawn at 1000 / scale units per
// metre. CAD build only.
#include "CKdDocument.h"

#include "CKdLineSteelMark.h"
#include "CKdSteelLabel.h"
#include "KdDocumentGeometry.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

using KdDocumentGeometry::kTransSlopeTextGap;
using KdDocumentGeometry::TextWidth;

namespace
{
constexpr double kPi = 3.14159265358979323846;
// Bulge of a 135-degree arc: tan(135 / 4 degrees).
const double kBulge135 = std::tan(3 * kPi / 16);

// One vertex of the bar outline with the bulge of the segment starting there.
struct BarVertex
{
    CKmPoint3d pt;
    double bulge = 0.0;
};
using BarOutline = std::vector<BarVertex>;

CKmVector3d Unit(const CKmVector3d& v)
{
    const double length = v.GetLength();
    return length > 0 ? v / length : v;
}

CKmVector3d Turn(const CKmVector3d& v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return CKmVector3d(v.x * c - v.y * s, v.x * s + v.y * c, 0);
}

// The end finish of one bar end, in the order it is walked from the end
// outwards. `end` is the bar end, `inward` the unit vector towards the bar,
// `side` the unit vector of the hook side, `turn` +1 for the end end (hooks
// walked counter-clockwise) and -1 for the start end. The vertex at `end`
// receives the bulge of its hook arc; the result lists the vertices after it.
BarOutline EndFinish(int type, const CKmPoint3d& end, const CKmVector3d& inward, const CKmVector3d& side,
                     double turn, double d, double leg, double legAngle, double& endBulge)
{
    endBulge = 0.0;
    switch (type)
    {
    case CKdLineSteelMark::EndHook90:
        return {{end + side * (10 * d)}};
    case CKdLineSteelMark::EndHook135:
    {
        const CKmPoint3d f = end + side * (2 * d);
        const CKmPoint3d e = f + Turn(Unit(end - f), turn * 3 * kPi / 4) * (2 * d);
        const CKmPoint3d t = e + Turn(Unit(f - e), -turn * kPi / 2) * (5 * d);
        endBulge = kBulge135;
        return {{e}, {t}};
    }
    case CKdLineSteelMark::EndHook180:
    {
        const CKmPoint3d e = end + side * (2.5 * d);
        endBulge = 1.0;
        return {{e}, {e + inward * (3 * d)}};
    }
    case CKdLineSteelMark::EndBentLeg:
        return {{end + Turn(inward * -1.0, turn * legAngle) * leg}};
    default:
        return {};
    }
}

CString SlopeText(double slope)
{
    CString text;
    text.Format(L"%s%%", CKmStringOperator::GetRealString(std::fabs(slope) * 100, -2));
    return text;
}

bool ShowsSlope(int show, double slope)
{
    return show != 0 && slope <= CKdLineSteelMark::kVertical && slope != 0.0;
}

// Room along one leg of the detail, in the leg's frame: `along` from the
// leg's start towards its end, `across` to the left of that direction. Texts,
// the leader, the break mark and the slope symbol take parts of it; a new
// item keeps its usual place unless it touches a part it faces across there.
class LegRoom
{
public:
    // An item this close (along) to a part it faces across touches it, and
    // moves; once moved it stands kClear off its neighbours.
    static constexpr double kTouch = 0.25;
    static constexpr double kClear = 1.0;

    LegRoom(const CKmPoint3d& from, const CKmPoint3d& to) : m_from(from), m_u(Unit(to - from))
    {
        m_length = (to - from).GetLength();
    }
    double Length() const { return m_length; }

    void Take(double a0, double a1, double c0, double c1) { m_taken.push_back({a0, a1, c0, c1}); }
    // Points of the world, with `reach` around each of them.
    void TakePoints(std::initializer_list<CKmPoint3d> points, double reach = 0.0)
    {
        Part part{1e300, -1e300, 1e300, -1e300};
        for (const CKmPoint3d& p : points)
        {
            const double a = Along(p), c = Across(p);
            part = {std::min(part.a0, a - reach), std::max(part.a1, a + reach), std::min(part.c0, c - reach),
                    std::max(part.c1, c + reach)};
        }
        m_taken.push_back(part);
    }
    void TakeLeader(const CKmPoint3d& q, const SteelLeaderShape& leader)
    {
        const CKmVector3d& b = leader.band;
        TakePoints({q, leader.knee});
        TakePoints({leader.knee + b, leader.knee - b, leader.shoulderEnd + b, leader.shoulderEnd - b});
        TakePoints({leader.centre}, leader.radius);
    }

    // The place of an item spanning [at + f0, at + f1] along and [c0, c1]
    // across, kept within [lo, hi]: `want` when it is clear there, else the
    // clear place nearest to it (`nearest`) or the middle of the widest clear
    // room; `want` when nowhere is clear.
    double Place(double want, double f0, double f1, double c0, double c1, double lo, double hi, bool nearest) const
    {
        // The places the taken parts forbid with a gap, as open intervals.
        const auto forbidden = [&](double gap) {
            std::vector<std::pair<double, double>> blocked;
            for (const Part& p : m_taken)
                if (std::max(p.c0, c0) < std::min(p.c1, c1))
                    blocked.push_back({p.a0 - gap - f1, p.a1 + gap - f0});
            return blocked;
        };
        const auto clear = [](const std::vector<std::pair<double, double>>& blocked, double at) {
            for (const auto& [b0, b1] : blocked)
                if (at > b0 && at < b1)
                    return false;
            return true;
        };
        if (clear(forbidden(kTouch), want) || lo > hi)
            return want;
        std::vector<std::pair<double, double>> blocked = forbidden(kClear);
        std::sort(blocked.begin(), blocked.end());
        std::vector<std::pair<double, double>> rooms;
        double from = lo;
        for (const auto& [b0, b1] : blocked)
        {
            if (b0 > from)
                rooms.push_back({from, std::min(b0, hi)});
            from = std::max(from, b1);
            if (from > hi)
                break;
        }
        if (from <= hi)
            rooms.push_back({from, hi});
        double best = want, score = 0;
        bool found = false;
        for (const auto& [r0, r1] : rooms)
        {
            if (r1 < r0)
                continue;
            const double at = nearest ? std::clamp(want, r0, r1) : (r0 + r1) / 2;
            const double s = nearest ? -std::fabs(at - want) : r1 - r0;
            if (!found || s > score)
            {
                best = at;
                score = s;
                found = true;
            }
        }
        return best;
    }

private:
    struct Part
    {
        double a0, a1, c0, c1;
    };
    double Along(const CKmPoint3d& p) const { return (p - m_from) | m_u; }
    double Across(const CKmPoint3d& p) const { return (p - m_from) | Turn(m_u, kPi / 2); }

    CKmPoint3d m_from;
    CKmVector3d m_u;
    double m_length = 0.0;
    std::vector<Part> m_taken;
};
} // namespace

int CKdDocument::DrawSteel(const CKdLineSteelMark* mark, const CKmPoint3d& pt, double scale, CKdObjectIdArray* ids)
{
    if (!mark || scale == 0)
        return 0;
    const CKdParamSteel& steel = m_objParamDocument.m_Steel;
    const double f = 1000 / scale;
    const double d = mark->m_iDiameter / 1000.0 * f;
    const bool bent = mark->m_bSecondLine;

    CKmVector3d u1, u2;
    mark->GetLineDirect(u1, u2);
    double a = mark->m_dDrawLine1 > 0 ? mark->m_dDrawLine1 : (mark->m_dLine1From + mark->m_dLine1To) / 2 * f;
    double b = mark->m_dDrawLine2 > 0 ? mark->m_dDrawLine2 : (mark->m_dLine2From + mark->m_dLine2To) / 2 * f;
    if (!bent)
        b = a = a / 2;
    const CKmPoint3d e1 = pt + u1 * a;
    const CKmPoint3d e2 = pt + u2 * b;

    // The outline from the start finish to the end finish; the bar ends keep
    // their indices in `first` and `last`.
    BarOutline outline;
    {
        const CKmPoint3d corner = bent ? pt : e2;
        const CKmVector3d inward = Unit(corner - e1);
        double bulge = 0.0;
        BarOutline start = EndFinish(mark->m_iStartType, e1, inward, Turn(inward, kPi / 2), -1, d,
                                     mark->m_dStartLeg * f, mark->m_dStartAngle, bulge);
        // Walked from the bar end outwards; the polyline runs the other way,
        // so each arc's bulge moves to the vertex that now starts it.
        for (auto it = start.rbegin(); it != start.rend(); ++it)
        {
            const auto next = std::next(it);
            outline.push_back({it->pt, next != start.rend() ? 0.0 : bulge});
        }
    }
    const int first = static_cast<int>(outline.size());
    outline.push_back({e1});
    if (bent)
        outline.push_back({pt});
    const int last = static_cast<int>(outline.size());
    outline.push_back({e2});
    {
        const CKmPoint3d corner = bent ? pt : e1;
        const CKmVector3d inward = Unit(corner - e2);
        BarOutline end = EndFinish(mark->m_iEndType, e2, inward, Turn(inward, -kPi / 2), 1, d,
                                   mark->m_dEndLeg * f, mark->m_dEndAngle, outline.back().bulge);
        outline.insert(outline.end(), end.begin(), end.end());
    }
    const CKmPoint3d k0 = outline[0].pt, k1 = outline[1].pt;
    const CKmPoint3d k2 = outline[outline.size() - 2].pt, k3 = outline.back().pt;

    const int s1 = ShowsSlope(mark->m_iShowSlope, mark->m_dSlope1) ? 1 : 0;
    const int sLast = bent ? (ShowsSlope(mark->m_iShowSlope, mark->m_dSlope2) ? 1 : 0) : s1;
    // With a slope symbol on the last leg its break moves off the middle.
    const double breakShare = sLast != 0 ? 0.75 : 1.0;

    const auto unit = static_cast<CKdEnum::Unit>(steel.m_nLengthUnit);
    const int prec = steel.GetParamPrec();
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    const CKdParamBreak& zigzag = m_objParamDocument.m_Break;
    const CKdParamText& slopeFont = m_objParamDocument.m_Text;

    const CKmPoint3d q0 = bent ? pt : e1;
    const CKmPoint3d leaderAt = q0 + (e2 - q0) * 0.75;
    const CString leaderUpper = mark->GetSteelDescrip(this);
    const CString leaderLower = SteelTotalText(*this, *mark);
    const CKdEnum::Direct leaderDirect =
        mark->m_dSlope1 > CKdLineSteelMark::kVertical ? CKdEnum::DirectVertical : CKdEnum::DirectHorizontal;
    const double mainTextShare = s1 != 0 || mark->m_dDrawLine2 > 0 ? 0.75 : 0.5;
    const double lastTextShare = sLast != 0 ? 0.2 : 0.25;
    const CString mainText = bent ? mark->GetLineText(unit, prec, true) : CString();
    const CString lastText = mark->GetLineText(unit, prec, !bent);

    // The length texts and the leader keep their places. A break mark or a
    // slope symbol whose usual place they (or the break) take steps along its
    // leg: the break to the middle of the widest clear room, the symbol to the
    // nearest clear place. Places are shares of the leg.
    const auto takeText = [&](LegRoom& room, double share, const CString& text) {
        const double at = room.Length() * share;
        const double w = TextWidth(*this, text, style, steel.m_dTextHeight, steel.m_dWidthFactor);
        room.Take(at - w / 2, at + w / 2, steel.m_dOffset, steel.m_dOffset + steel.m_dTextHeight);
    };
    const auto placeBreak = [&](LegRoom& room, double share) {
        const double l = room.Length(), half = zigzag.m_dHalfLength, high = zigzag.m_dHalfHeight;
        const double at = room.Place(l * share, -half, half, -high, high, half + LegRoom::kClear,
                                     l - half - LegRoom::kClear, false);
        room.Take(at - half, at + half, -high, high);
        return at == l * share ? share : at / l;
    };
    const auto placeSlope = [&](LegRoom& room, double share, const CKmVector3d& along, double slope) {
        // The symbol's line runs uphill from its arrow; its text stands above it.
        const double l = room.Length(), uphill = along.y < 0 ? -1.0 : 1.0;
        const double line = uphill * m_objParamDocument.m_Slope.m_dLength;
        const double w = TextWidth(*this, SlopeText(slope), style, slopeFont.m_dNormalHeight, slopeFont.m_dWidthFactor);
        const double f0 = std::min({0.0, line, 0.6 * line - w / 2});
        const double f1 = std::max({0.0, line, 0.6 * line + w / 2});
        const double top = steel.m_dOffset + kTransSlopeTextGap + slopeFont.m_dNormalHeight;
        const double at = room.Place(l * share, f0, f1, 0.0, top, -f0, l - f1, true);
        return at == l * share ? share : at / l;
    };
    const SteelLeaderShape leader = SteelLeaderLayout(*this, leaderAt, mark->m_iLeaderRight, mark->m_iLeaderUp,
                                                      leaderUpper, leaderLower, leaderDirect);
    double mainBreak = 0.5, mainSlope = 0.25;
    if (bent)
    {
        LegRoom main(e1, pt);
        takeText(main, mainTextShare, mainText);
        main.TakeLeader(leaderAt, leader);
        if (mark->m_dDrawLine1 > 0)
            mainBreak = placeBreak(main, mainBreak);
        if (s1 != 0)
            mainSlope = placeSlope(main, mainSlope, pt - e1, mark->m_dSlope1);
    }
    double lastBreak = breakShare / 2, lastSlope = 0.5;
    {
        LegRoom last(q0, e2);
        takeText(last, lastTextShare, lastText);
        last.TakeLeader(leaderAt, leader);
        if ((bent ? mark->m_dDrawLine2 : mark->m_dDrawLine1) > 0)
            lastBreak = placeBreak(last, lastBreak);
        if (sLast != 0)
            lastSlope = placeSlope(last, lastSlope, e2 - pt, bent ? mark->m_dSlope2 : mark->m_dSlope1);
    }

    CKdObjectIdArray local;
    const auto drawPiece = [&](BarOutline::const_iterator from, BarOutline::const_iterator to) {
        CKmPointArray points;
        CArray<double, double> bulges;
        for (auto it = from; it != to; ++it)
        {
            points.Add(it->pt);
            bulges.Add(it->bulge);
        }
        SetCurLayer(CKdEnum::LayerSteel);
        CreateEntPolyline(points, &bulges, false, &local);
    };
    // Cuts the outline at vertex `at` (a bar end or the corner) with a break
    // mark between z0 and z3: returns the part up to `at` closed by the
    // zigzag's first end, and leaves in `rest` the zigzag's other end and
    // the vertices after `at`.
    const auto cutWithBreak = [&](BarOutline& rest, int at, CKmPoint3d z0, CKmPoint3d z3) {
        SetCurLayer(CKdEnum::LayerAssist);
        CKdObjectId zigzag;
        DrawBreakLine(z0, z3, 0, &zigzag);
        if (!zigzag.IsNull())
            local.Add(zigzag);
        BarOutline piece(rest.begin(), rest.begin() + at + 1);
        piece.back().bulge = 0.0;
        piece.push_back({z0});
        BarOutline after{{z3}};
        after.insert(after.end(), rest.begin() + at + 1, rest.end());
        rest = after;
        return piece;
    };

    BarOutline rest = outline;
    if (!bent)
    {
        if (mark->m_dDrawLine1 > 0)
        {
            BarOutline piece = cutWithBreak(rest, first, e1, e1 + (e2 - e1) * (2 * lastBreak));
            drawPiece(rest.begin(), rest.end());
            rest = piece;
        }
    }
    else
    {
        if (mark->m_dDrawLine1 > 0)
        {
            BarOutline piece =
                cutWithBreak(rest, first, e1, mainBreak == 0.5 ? pt : e1 + (pt - e1) * (2 * mainBreak));
            drawPiece(piece.begin(), piece.end());
        }
        if (mark->m_dDrawLine2 > 0)
        {
            // The corner is the vertex before e2 in what is left.
            const int corner = static_cast<int>(rest.size()) - static_cast<int>(outline.size() - last) - 1;
            BarOutline piece = cutWithBreak(rest, corner, pt, pt + (e2 - pt) * (2 * lastBreak));
            drawPiece(piece.begin(), piece.end());
        }
    }
    drawPiece(rest.begin(), rest.end());

    SetCurLayer(CKdEnum::LayerDim);
    const auto lengthText = [&](const CString& text, const CKmPoint3d& at, const CKmPoint3d& towards) {
        SteelLabelText(*this, text, SteelLabelOffset(*this, at, towards, true), CKmCurrency::GetLineAngle(at, towards),
                       CKdEnum::AlignBottomCenter, &local);
    };
    const auto slopeSymbol = [&](const CKmPoint3d& at, const CKmPoint3d& towards, const CKmVector3d& along,
                                 double slope) {
        const CKmPoint3d s = SteelLabelOffset(*this, at, towards, true);
        DrawTransSlope(s, s + along, SlopeText(slope), &local);
    };

    if (bent)
    {
        const CKmPoint3d textAt = mainTextShare == 0.5 ? e1.MiddleTo(pt) : e1 + (pt - e1) * mainTextShare;
        if (s1 != 0)
            slopeSymbol(e1 + (pt - e1) * mainSlope, pt, pt - e1, mark->m_dSlope1);
        lengthText(mainText, textAt, pt);
    }
    if (sLast != 0)
        slopeSymbol(lastSlope == 0.5 ? q0.MiddleTo(e2) : q0 + (e2 - q0) * lastSlope, e2, e2 - pt,
                    bent ? mark->m_dSlope2 : mark->m_dSlope1);
    lengthText(lastText, q0 + (e2 - q0) * lastTextShare, e2);

    DrawSteelLeader(leaderAt, mark->m_iLeaderRight, mark->m_iLeaderUp, leaderUpper, leaderLower,
                    mark->GetSteelCode(), leaderDirect, &local);

    if (mark->m_iStartType == CKdLineSteelMark::EndBentLeg)
    {
        const CKmPoint3d m = k0.MiddleTo(k1);
        SteelLabelText(*this, mark->GetBendText(unit, prec, 1), SteelLabelOffset(*this, m, k0, true),
                       CKmCurrency::GetLineAngle(m, k0), CKdEnum::AlignBottomCenter, &local);
    }
    if (mark->m_iEndType == CKdLineSteelMark::EndBentLeg)
    {
        const CKmPoint3d m = k3.MiddleTo(k2);
        SteelLabelText(*this, mark->GetBendText(unit, prec, 0), SteelLabelOffset(*this, m, k3, false),
                       CKmCurrency::GetLineAngle(m, k3), CKdEnum::AlignTopCenter, &local);
    }
    if (ids)
        ids->Append(local);
    if (GetMakeGroupSteel())
        AutoCreateNewGroup(local);
    return 1;
}

KDDOCUMENT_END_NAMESPACE

#endif
