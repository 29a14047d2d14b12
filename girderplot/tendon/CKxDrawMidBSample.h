#pragma once
// Detail sheet of the mid-span bottom-slab closure tendons (code "Z"): the
// one-bend upward elevation over the bottom slab, the straight and the
// anti-Z plans, one block a row, one parameter table. Drawn from the eight
// detail parameters, fixed slab steps in drawing units and the first
// tendon's bottom-slab distance c and joint reserve s.
#include "CKxDrawMidSample.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawMidBSample : public CKxDrawMidSampleOf<CKxMidBStrandSheet, &CKxMidBBundle::GetBReserved>
{
public:
    CKxDrawMidBSample();

    void DrawVUpward1Bend(const CKmPoint3d& position);
    // The bottom-slab line's five points from the base (no drawing).
    void AnalyseBoxBLine(const CKmPoint3d& base, CKmPoint3d slab[5]) const;
    // The tendon over the slab: jacking end, the bend, then the slab points
    // raised by c (eight points T0 to T7 as path start, bends and end).
    void AnalyseUpward1BendPoint(const CKmPoint3d slab[5], CKmPoint3d& start, std::vector<KxFillet>& bends,
                                 CKmPoint3d& end) const;

    CString GetVUpward1BendNum() const { return GetVertNum(); }

protected:
    void DrawElevation(const CKmPoint3d& position) override { DrawVUpward1Bend(position); }

private:
    // The sheet's dimensions of the one-bend elevation (the preview draws
    // fewer, its own): J the segment boundary, T0/T7 the tendon's ends, T6
    // its last corner, X its bend, c the bottom-slab distance, yb the row.
    void DimVUpward1Bend(const CKmPoint3d& j, const CKmPoint3d& t0, const CKmPoint3d& t7, const CKmPoint3d& t6,
                         const KxFillet& x, double c, double yb);
};

GIRDERPLOT_END_NAMESPACE
