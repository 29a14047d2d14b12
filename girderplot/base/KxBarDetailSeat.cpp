#include "KxBarDetailSeat.h"

#include "KxLabelRoom.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdDocument.h"
#include "CKdLineSteelMark.h"
#include "CKdSteelLabel.h"
#endif

#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

#if !KXPLOT_PREVIEW_BUILD
namespace
{
// The leader and the texts step this far at a time.
constexpr double kStep = 0.25;
// DrawSteel's leader stands at this share of the last leg.
constexpr double kLeaderShare = 0.75;
// A point of a polyline this near a leg lies on the bar's run.
constexpr double kOnBar = 1e-6;
// The leader keeps this much more from a break mark.
constexpr double kBreakClear = 1.0;

CKmVector3d Unit(const CKmVector3d& v)
{
    const double length = v.GetLength();
    return length > 0.0 ? v / length : v;
}

// The inner box lies in the outer one grown by the tolerance.
bool Within(const CKmExtents3d& inner, const CKmExtents3d& outer, double tolerance)
{
    CKmExtents3d grown = outer;
    grown.Offset(tolerance);
    return grown.ExtentsInExtents(inner, true);
}

CKmExtents3d BoundsOf(const KxTextRect& r)
{
    const double ex = r.halfLength * std::fabs(r.along.x) + r.halfHeight * std::fabs(r.along.y);
    const double ey = r.halfLength * std::fabs(r.along.y) + r.halfHeight * std::fabs(r.along.x);
    return CKmExtents3d(CKmPoint3d(r.centre.x - ex, r.centre.y - ey, 0.0),
                        CKmPoint3d(r.centre.x + ex, r.centre.y + ey, 0.0));
}

std::vector<KxTextRect> Moved(const std::vector<KxTextRect>& rects, const CKmVector3d& offset)
{
    std::vector<KxTextRect> out = rects;
    for (KxTextRect& r : out)
        r.centre = r.centre + offset;
    return out;
}

// A leg of the bar from `from` to `to`.
struct Leg
{
    CKmPoint3d from;
    CKmPoint3d to;
    double Along(const CKmPoint3d& p) const { return (p - from) | Unit(to - from); }
    double Length() const { return from.DistanceTo(to); }
};
} // namespace

void KxSeatBarDetail(CKdDocument& doc, const CKdLineSteelMark& mark, const CKmPoint3d& at, double scale,
                     const CKdObjectIdArray& ids, const CKmExtents3d& area, const CString& name)
{
    if (scale == 0.0)
        return;
    const CKdParamSteel& steel = doc.m_objParamDocument.m_Steel;
    // The texts stand the configured offset off their bar: half of it keeps
    // them apart from what they step past.
    const double gap = steel.m_dOffset / 2.0;

    // The legs as DrawSteel draws them.
    const double f = 1000.0 / scale;
    const bool bent = mark.m_bSecondLine;
    CKmVector3d u1, u2;
    mark.GetLineDirect(u1, u2);
    double a = mark.m_dDrawLine1 > 0 ? mark.m_dDrawLine1 : (mark.m_dLine1From + mark.m_dLine1To) / 2 * f;
    double b = mark.m_dDrawLine2 > 0 ? mark.m_dDrawLine2 : (mark.m_dLine2From + mark.m_dLine2To) / 2 * f;
    if (!bent)
        b = a = a / 2;
    const CKmPoint3d e1 = at + u1 * a;
    const CKmPoint3d e2 = at + u2 * b;
    std::vector<Leg> legs;
    if (bent)
        legs.push_back({e1, at});
    const Leg last{bent ? at : e1, e2};
    legs.push_back(last);
    if (!(last.Length() > 0.0))
        return;
    const CKmVector3d dir = Unit(last.to - last.from);

    // The leader's parts: its line off the bar (its foot on the bar left
    // out), its shoulder with the texts on both sides, its code circle.
    const CKmPoint3d foot = last.from + (last.to - last.from) * kLeaderShare;
    const CKdEnum::Direct direct =
        mark.m_dSlope1 > CKdLineSteelMark::kVertical ? CKdEnum::DirectVertical : CKdEnum::DirectHorizontal;
    const SteelLeaderShape shape = SteelLeaderLayout(doc, foot, mark.m_iLeaderRight, mark.m_iLeaderUp,
                                                     mark.GetSteelDescrip(&doc), SteelTotalText(doc, mark), direct);
    const CKmVector3d slant = shape.knee - foot;
    const double rise = std::fabs(slant.x * dir.y - slant.y * dir.x);
    if (!(rise > 2.0 * gap))
        return;
    KxTextRect band = KxSegmentRect(shape.knee, shape.shoulderEnd);
    band.halfHeight = shape.band.GetLength();
    KxTextRect circle;
    circle.centre = shape.centre;
    circle.halfLength = circle.halfHeight = shape.radius;
    const std::vector<KxTextRect> leader{KxSegmentRect(foot + slant * (2.0 * gap / rise), shape.knee), band, circle};
    CKmExtents3d leaderBox = BoundsOf(KxSegmentRect(foot, shape.knee));
    leaderBox.AddExtents(BoundsOf(band));
    leaderBox.AddExtents(BoundsOf(circle));

    // The bar with its hooks and break marks, and apart from it its hooks
    // and break marks alone: the leader's foot stands on the bar and its
    // lower text keeps the offset from the bar only where the leader starts
    // (a sloped bar comes nearer under the shoulder's far end).
    KxLabelRoom bar;
    KxLabelRoom ends;
    CKdObjectIdArray leaderIds;
    std::vector<CKdObjectId> texts;
    const CKdObjectId& steelLayer = doc.m_objLayerId[CKdEnum::LayerSteel];
    const CKdObjectId& assistLayer = doc.m_objLayerId[CKdEnum::LayerAssist];
    const CKdObjectId& labelLayer = doc.m_objLayerId[CKdEnum::LayerDim];
    // Nothing leaves the detail's area.
    bar.SetPage(area);
    ends.SetPage(area);
    const auto onLeg = [&legs](const CKmPoint3d& p)
    {
        for (const Leg& l : legs)
        {
            const CKmVector3d u = Unit(l.to - l.from);
            const double s = l.Along(p);
            if (s > -kOnBar && s < l.Length() + kOnBar && p.DistanceTo(l.from + u * s) < kOnBar)
                return true;
        }
        return false;
    };
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        CKdEntAppend info;
        CKmExtents3d box;
        if (doc.GetEntityInfo(ids[i], info) == 0 || !doc.GetEntityGeomExtents(ids[i], box) || box.ExtentsNull())
            continue;
        if (info.m_idLayer == steelLayer || info.m_idLayer == assistLayer)
        {
            CKmPointArray points;
            doc.GetPolylinePoints(ids[i], points);
            bar.AddPolyline(points);
            if (info.m_idLayer == assistLayer)
            {
                // A leader reads as crossing a break mark it passes near.
                KxTextRect mark = KxUprightRect(box);
                mark.halfLength += kBreakClear;
                mark.halfHeight += kBreakClear;
                ends.AddFixed(mark);
                continue;
            }
            for (int k = 0; k + 1 < points.GetSize(); ++k)
                if (!onLeg(points[k]) || !onLeg(points[k + 1]))
                    ends.AddLine(points[k], points[k + 1]);
        }
        else if (info.m_idLayer == labelLayer)
        {
            if (Within(box, leaderBox, 0.1))
                leaderIds.Add(ids[i]);
            else
                texts.push_back(ids[i]);
        }
    }
    // The other texts (the legs' lengths), each turned with the leg it is
    // written along.
    const double height = steel.m_dTextHeight;
    const auto legOf = [&legs](const CKmPoint3d& p)
    {
        return *std::min_element(legs.begin(), legs.end(),
                                 [&p](const Leg& a, const Leg& b)
                                 {
                                     const auto off = [&p](const Leg& l)
                                     {
                                         const double s = std::clamp(l.Along(p), 0.0, l.Length());
                                         return p.DistanceTo(l.from + Unit(l.to - l.from) * s);
                                     };
                                     return off(a) < off(b);
                                 });
    };
    std::vector<std::pair<CKdObjectId, KxTextRect>> placed;
    for (const CKdObjectId& id : texts)
    {
        CKmExtents3d box;
        doc.GetEntityGeomExtents(id, box);
        const KxTextRect upright = KxUprightRect(box);
        const Leg leg = legOf(upright.centre);
        const CKmVector3d u = Unit(leg.to - leg.from);
        KxTextRect rect;
        if (!KxLabelRoom::Measure(doc, id, std::atan2(u.y, u.x), height, rect))
            rect = upright;
        placed.emplace_back(id, rect);
    }

    // The leader steps back along its leg, its foot staying on it; it keeps
    // clear of the length texts where it can, else they step after it.
    std::vector<std::vector<KxTextRect>> candidates;
    for (double t : KxStepsAlong(kStep, -(kLeaderShare * last.Length() - gap), 0.0))
        candidates.push_back(Moved(leader, dir * t));
    KxLabelRoom room = ends;
    for (const auto& [id, rect] : placed)
        room.AddFixed(rect, id);
    if (room.FirstFree(candidates, gap) < 0)
        room = ends;
    const KxSeat seat = room.Seat(name, candidates, gap);
    if (seat.free && !seat.offset.IsZeroLength())
        doc.EditEntMove(leaderIds, seat.offset);
    for (const KxTextRect& r : candidates[seat.index])
        bar.AddFixed(r);

    // Each length text that meets the bar, its hooks or the leader steps
    // along its leg, then to the leg's other side, where the hooks do not
    // reach.
    for (const auto& [id, rect] : placed)
    {
        const Leg leg = legOf(rect.centre);
        const double s = leg.Along(rect.centre);
        const CKmVector3d along = Unit(leg.to - leg.from);
        const CKmVector3d normal(-along.y, along.x, 0.0);
        const CKmVector3d across = normal * (-2.0 * ((rect.centre - leg.from) | normal));
        std::vector<KxTextRect> places;
        for (const CKmVector3d& side : {CKmVector3d(), across})
            for (double t : KxStepsAlong(kStep, -s, leg.Length() - s))
            {
                KxTextRect moved = rect;
                moved.centre = rect.centre + side + along * t;
                places.push_back(moved);
            }
        const KxSeat moved = bar.Seat(name, places, gap, id);
        if (moved.free && !moved.offset.IsZeroLength())
            doc.EditEntMove(id, moved.offset);
    }
}
#else
void KxSeatBarDetail(CKdDocument&, const CKdLineSteelMark&, const CKmPoint3d&, double, const CKdObjectIdArray&,
                     const CKmExtents3d&, const CString&)
{
}
#endif

GIRDERPLOT_END_NAMESPACE
