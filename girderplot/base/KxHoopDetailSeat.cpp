#include "KxHoopDetailSeat.h"

#include "KxLabelRoom.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdDocument.h"
#include "CKdHoopSteelMark.h"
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
// The texts step this far at a time.
constexpr double kStep = 0.25;
// DrawSteel's leader stands at this share of its side.
constexpr double kLeaderShare = 0.75;

CKmVector3d Direction(double angle)
{
    return CKmVector3d(std::cos(angle), std::sin(angle), 0.0);
}

CKmVector3d Unit(const CKmVector3d& v)
{
    const double length = v.GetLength();
    return length > 0.0 ? v / length : v;
}

double MeanSide(const CKdHoopSteelMark& mark, int side)
{
    return (mark.m_dSide[side][0] + mark.m_dSide[side][1]) / 2.0;
}

// The inner box lies in the outer one grown by the tolerance.
bool Within(const CKmExtents3d& inner, const CKmExtents3d& outer, double tolerance)
{
    CKmExtents3d grown = outer;
    grown.Offset(tolerance);
    return grown.ExtentsInExtents(inner, true);
}

// A side of the hoop from `from` to `to`.
struct Side
{
    CKmPoint3d from;
    CKmPoint3d to;
    double Along(const CKmPoint3d& p) const { return (p - from) | Unit(to - from); }
    double Length() const { return from.DistanceTo(to); }
    double Off(const CKmPoint3d& p) const
    {
        const double s = std::clamp(Along(p), 0.0, Length());
        return p.DistanceTo(from + Unit(to - from) * s);
    }
};
} // namespace

void KxSeatHoopDetail(CKdDocument& doc, const CKdHoopSteelMark& mark, const CKmPoint3d& at, double scale,
                      const CKdObjectIdArray& ids, const CString& name)
{
    if (scale == 0.0 || mark.m_iLeaderSide < 0 || mark.m_iLeaderSide > 3)
        return;
    const CKdParamSteel& steel = doc.m_objParamDocument.m_Steel;
    const double gap = steel.m_dOffset / 2.0;
    const double height = steel.m_dTextHeight;

    // The corners as DrawSteel draws them: the top side a-b centred on `at`,
    // the legs a-c and b-d hanging from its ends, the bottom c-d.
    const double f = 1000.0 / scale;
    const double h = MeanSide(mark, 1) * f / 2.0;
    const CKmPoint3d a = at - Direction(mark.m_dSideAngle[1]) * h;
    const CKmPoint3d b = at + Direction(mark.m_dSideAngle[1]) * h;
    const CKmPoint3d c = a - Direction(mark.m_dSideAngle[2]) * (MeanSide(mark, 2) * f);
    const CKmPoint3d d = b - Direction(mark.m_dSideAngle[3]) * (MeanSide(mark, 3) * f);
    const std::vector<Side> sides{{c, d}, {a, b}, {a, c}, {b, d}};

    // The leader's box: the texts inside it are the leader's.
    const Side& leaderSide = sides[mark.m_iLeaderSide];
    const CKmPoint3d foot = leaderSide.from + (leaderSide.to - leaderSide.from) * kLeaderShare;
    const SteelLeaderShape shape = SteelLeaderLayout(doc, foot, mark.m_iLeaderRight, mark.m_iLeaderUp,
                                                     mark.GetSteelDescrip(&doc), SteelTotalText(doc, mark),
                                                     CKdEnum::DirectHorizontal);
    KxTextRect band = KxSegmentRect(shape.knee, shape.shoulderEnd);
    band.halfHeight = shape.band.GetLength();
    CKmExtents3d leaderBox(foot, foot);
    leaderBox.AddPoint(shape.knee);
    leaderBox.AddPoint(shape.shoulderEnd + shape.band);
    leaderBox.AddPoint(shape.knee - shape.band);
    leaderBox.AddPoint(shape.centre + CKmVector3d(shape.radius, shape.radius, 0.0));
    leaderBox.AddPoint(shape.centre - CKmVector3d(shape.radius, shape.radius, 0.0));

    // The hoop with its hooks and the leader stay; the side texts move.
    KxLabelRoom fixed;
    fixed.AddLine(foot, shape.knee);
    fixed.AddFixed(band);
    fixed.AddCircle(KxCircle{shape.centre, shape.radius});
    const CKdObjectId& steelLayer = doc.m_objLayerId[CKdEnum::LayerSteel];
    const CKdObjectId& labelLayer = doc.m_objLayerId[CKdEnum::LayerDim];
    struct Text
    {
        CKdObjectId id;
        KxTextRect rect;
        int side = 0;
    };
    std::vector<Text> texts;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        CKdEntAppend info;
        CKmExtents3d box;
        if (doc.GetEntityInfo(ids[i], info) == 0 || !doc.GetEntityGeomExtents(ids[i], box) || box.ExtentsNull())
            continue;
        if (info.m_idLayer == steelLayer)
        {
            CKmPointArray points;
            doc.GetPolylinePoints(ids[i], points);
            fixed.AddPolyline(points);
        }
        else if (info.m_idLayer == labelLayer && !Within(box, leaderBox, 0.1))
        {
            // A side text, written along the side it stands by.
            const CKmPoint3d centre = box.CenterPt();
            int side = 0;
            for (int k = 1; k < 4; ++k)
                if (sides[k].Off(centre) < sides[side].Off(centre))
                    side = k;
            const CKmVector3d u = Unit(sides[side].to - sides[side].from);
            Text text{ids[i], KxUprightRect(box), side};
            if (!KxLabelRoom::Measure(doc, ids[i], std::atan2(u.y, u.x), height, text.rect))
                text.rect = KxUprightRect(box);
            texts.push_back(text);
        }
    }

    // Each text that meets the hoop, its hooks, the leader or another text
    // steps along its side, at most to where its end stands over the side's
    // end, then so half a text height and a text height further out, then
    // on the side's other side.
    for (Text& text : texts)
    {
        KxLabelRoom room = fixed;
        for (const Text& other : texts)
            if (&other != &text)
                room.AddFixed(other.rect);
        const Side& side = sides[text.side];
        const CKmVector3d along = Unit(side.to - side.from);
        const CKmVector3d normal(-along.y, along.x, 0.0);
        const double s = side.Along(text.rect.centre);
        const double off = (text.rect.centre - side.from) | normal;
        const CKmVector3d out = normal * (off < 0.0 ? -1.0 : 1.0);
        const CKmVector3d across = normal * (-2.0 * off);
        std::vector<KxTextRect> places;
        for (const CKmVector3d& over : {CKmVector3d(), out * (height / 2.0), out * height, across})
            for (double t : KxStepsAlong(kStep, -s - text.rect.halfLength, side.Length() - s + text.rect.halfLength))
            {
                KxTextRect moved = text.rect;
                moved.centre = text.rect.centre + over + along * t;
                places.push_back(moved);
            }
        // Where it stands it moves only when it meets something.
        const KxSeat seat = room.Seat(name, places, gap, text.id, 0.0);
        if (seat.free && !seat.offset.IsZeroLength())
        {
            doc.EditEntMove(text.id, seat.offset);
            text.rect.centre = text.rect.centre + seat.offset;
        }
    }
}
#else
void KxSeatHoopDetail(CKdDocument&, const CKdHoopSteelMark&, const CKmPoint3d&, double, const CKdObjectIdArray&,
                      const CString&)
{
}
#endif

GIRDERPLOT_END_NAMESPACE
