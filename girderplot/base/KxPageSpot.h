#pragma once
// Where a block of a sheet (notes, a detail with its title) goes once it is
// drawn: the first of the places offered at which it lies inside a page's
// drawing area, a gap clear of the blocks the page already holds. A place
// is the block's top-left corner. Drawing units.
#include "KxPlotBuild.h"

#include "KxBoxGrid.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

#include <cstdint>
#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class KxPageSpot
{
public:
    KxPageSpot(const CKmExtents3d& area, double gap) : m_Area(area), m_dGap(gap) {}

    // A block the page holds; a null box is left out.
    void Take(const CKmExtents3d& box);
    // The offset that moves `block` to the first of `topLefts` where it
    // fits; none where it fits at none (or the block is null).
    std::optional<CKmVector3d> Find(const CKmExtents3d& block, const std::vector<CKmPoint3d>& topLefts) const;
    // The offset that moves `block` to the first free place of the area,
    // its top-left corner tried from the area's top-left corner across and
    // down by `step`; none where it fits nowhere.
    std::optional<CKmVector3d> Scan(const CKmExtents3d& block, double step) const;
    // The block lies inside the area, a gap clear of the blocks taken.
    bool Fits(const CKmExtents3d& block) const;

    const CKmExtents3d& Area() const { return m_Area; }
    // How many blocks taken the questions so far have read: a page of many
    // reads those near the place asked about (KxBoxGrid).
    std::uint64_t Examined() const { return m_Examined; }

private:
    // The blocks taken that a block can come within the gap of.
    std::vector<int> Near(const CKmExtents3d& block) const;

    CKmExtents3d m_Area;
    double m_dGap = 0.0;
    std::vector<CKmExtents3d> m_Taken;
    // The grid of the first m_Indexed blocks taken, made at the first
    // question of a page that holds enough of them to gain by it.
    mutable std::optional<KxBoxGrid> m_Grid;
    mutable int m_Indexed = 0;
    mutable std::uint64_t m_Examined = 0;
};

GIRDERPLOT_END_NAMESPACE
