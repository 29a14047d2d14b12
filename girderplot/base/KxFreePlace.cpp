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

bool KxMoveToFreePlace(const CKdDraw& draw, const CKdObjectIdArray& block, const CKdObjectIdArray& drawn,
                       const std::vector<CKmExtents3d>& areas, double gap, double step)
{
    const CKmExtents3d box = KxBoxOf(draw, block);
    if (box.ExtentsNull())
        return false;
    auto own = [&block](const CKdObjectId& id) {
        for (int i = 0; i < block.GetSize(); ++i)
            if (block[i] == id)
                return true;
        return false;
    };
    for (const CKmExtents3d& area : areas)
    {
        KxPageSpot page(area, gap);
        for (int i = 0; i < drawn.GetSize(); ++i)
        {
            CKmExtents3d other;
            if (!own(drawn[i]) && draw.GetEntityGeomExtents(drawn[i], other) && other.Overlaps(area))
                page.Take(other);
        }
        if (const std::optional<CKmVector3d> offset = page.Scan(box, step))
        {
            draw.EditEntMove(block, *offset);
            return true;
        }
    }
    return false;
}

GIRDERPLOT_END_NAMESPACE
