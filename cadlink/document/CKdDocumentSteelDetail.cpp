// Bar details of straight and bent bars: the bar with its hooks or bent legs,
// long legs shortened by a break mark, length and slope texts and the rebar
// leader. Marks hold metres; the detail is drawn at 1000 / scale units per
// metre. CAD build only.
#include "CKdDocument.h"

#include "CKdLineSteelMark.h"
#include "CKdSteelLabel.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"

#include <cmath>
#include <vector>

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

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
            BarOutline piece = cutWithBreak(rest, first, e1, e1 + (e2 - e1) * breakShare);
            drawPiece(rest.begin(), rest.end());
            rest = piece;
        }
    }
    else
    {
        if (mark->m_dDrawLine1 > 0)
        {
            BarOutline piece = cutWithBreak(rest, first, e1, pt);
            drawPiece(piece.begin(), piece.end());
        }
        if (mark->m_dDrawLine2 > 0)
        {
            // The corner is the vertex before e2 in what is left.
            const int corner = static_cast<int>(rest.size()) - static_cast<int>(outline.size() - last) - 1;
            BarOutline piece = cutWithBreak(rest, corner, pt, pt + (e2 - pt) * breakShare);
            drawPiece(piece.begin(), piece.end());
        }
    }
    drawPiece(rest.begin(), rest.end());

    SetCurLayer(CKdEnum::LayerDim);
    const auto unit = static_cast<CKdEnum::Unit>(steel.m_nLengthUnit);
    const int prec = steel.GetParamPrec();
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
        CKmPoint3d textAt = e1.MiddleTo(pt);
        if (s1 != 0 || mark->m_dDrawLine2 > 0)
            textAt = e1 + (pt - e1) * 0.75;
        if (s1 != 0)
            slopeSymbol(e1 + (pt - e1) * 0.25, pt, pt - e1, mark->m_dSlope1);
        lengthText(mark->GetLineText(unit, prec, true), textAt, pt);
    }
    const CKmPoint3d q0 = bent ? pt : e1;
    const CKmPoint3d leaderAt = q0 + (e2 - q0) * 0.75;
    CKmPoint3d textAt = q0 + (e2 - q0) * 0.25;
    if (sLast != 0)
    {
        textAt = q0 + (e2 - q0) * 0.2;
        slopeSymbol(q0.MiddleTo(e2), e2, e2 - pt, bent ? mark->m_dSlope2 : mark->m_dSlope1);
    }
    lengthText(mark->GetLineText(unit, prec, !bent), textAt, e2);

    DrawSteelLeader(leaderAt, mark->m_iLeaderRight, mark->m_iLeaderUp, mark->GetSteelDescrip(this),
                    SteelTotalText(*this, *mark), mark->GetSteelCode(),
                    mark->m_dSlope1 > CKdLineSteelMark::kVertical ? CKdEnum::DirectVertical
                                                                   : CKdEnum::DirectHorizontal,
                    &local);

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
