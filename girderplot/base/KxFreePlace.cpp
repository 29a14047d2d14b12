#include "KxFreePlace.h"

#include "KxPageSpot.h"

#include <optional>

GIRDERPLOT_BEGIN_NAMESPACE

CKmExtents3d KxBoxOf(const CKdDraw& draw, const CKdObjectIdArray& ids)
{
    CKmExtents3d box;
    if (ids.GetSize() == 0 || !draw.GetEntityGeomExtents(ids, box))
        box.InitExtentsNull();
    return box;
}

namespace
{

// The page `area` holding every entity of `drawn` not in `block`.
KxPageSpot SpotOf(const CKdDraw& draw, const CKdObjectIdArray& block, const CKdObjectIdArray& drawn,
                  const CKmExtents3d& area, double gap)
{
    auto own = [&block](const CKdObjectId& id) {
        for (int i = 0; i < block.GetSize(); ++i)
            if (block[i] == id)
                return true;
        return false;
    };
    KxPageSpot page(area, gap);
    for (int i = 0; i < drawn.GetSize(); ++i)
    {
        CKmExtents3d other;
        if (!own(drawn[i]) && draw.GetEntityGeomExtents(drawn[i], other) && other.Overlaps(area))
            page.Take(other);
    }
    return page;
}

} // namespace

bool KxMoveToFreePlace(const CKdDraw& draw, const CKdObjectIdArray& block, const CKdObjectIdArray& drawn,
                       const std::vector<CKmExtents3d>& areas, double gap, double step)
{
    const CKmExtents3d box = KxBoxOf(draw, block);
    if (box.ExtentsNull())
        return false;
    for (const CKmExtents3d& area : areas)
    {
        if (const std::optional<CKmVector3d> offset = SpotOf(draw, block, drawn, area, gap).Scan(box, step))
        {
            draw.EditEntMove(block, *offset);
            return true;
        }
    }
    return false;
}

bool KxMoveToPlaces(const CKdDraw& draw, const CKdObjectIdArray& block, const CKdObjectIdArray& drawn,
                    const CKmExtents3d& area, const std::vector<CKmPoint3d>& topLefts, double gap)
{
    const std::optional<CKmVector3d> offset =
        SpotOf(draw, block, drawn, area, gap).Find(KxBoxOf(draw, block), topLefts);
    if (!offset)
        return false;
    draw.EditEntMove(block, *offset);
    return true;
}

bool KxKeepAboveFoot(const CKdDraw& draw, const CKdObjectIdArray& block, const CKdObjectIdArray& drawn,
                     const CKmExtents3d& area, double gap)
{
    const CKmExtents3d box = KxBoxOf(draw, block);
    if (box.ExtentsNull() || box.MinPoint().y >= area.MinPoint().y)
        return true;
    const KxPageSpot page = SpotOf(draw, block, drawn, area, gap);
    const CKmVector3d lift(0.0, area.MinPoint().y - box.MinPoint().y, 0.0);
    if (page.Fits(box + lift))
    {
        draw.EditEntMove(block, lift);
        return true;
    }
    if (const std::optional<CKmVector3d> offset = page.Scan(box, gap))
    {
        draw.EditEntMove(block, *offset);
        return true;
    }
    return false;
}

GIRDERPLOT_END_NAMESPACE
