#pragma once
// Detail sheet of the mid-span top-slab closure tendons (code "ZH"): the
// one-bend elevation and the straight and anti-Z plans, two blocks a row,
// one parameter table. Drawn from the eight detail parameters, the first
// tendon's top-slab distance t and joint reserve s, and the project's
// top-slab distance and joint reserve, which place the labels.
#include "CKxDrawMidSample.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawMidTSample : public CKxDrawMidSampleOf<CKxMidTStrandSheet, &CKxMidTBundle::GetTReserved>
{
public:
    CKxDrawMidTSample();

    void DrawVDown1Bend(const CKmPoint3d& position);
    // The elevation from the slab-top point over the block centre.
    KxOneBend AnalyseDown1BendPoint(const CKmPoint3d& base) const;

    CString GetVDown1BendNum() const { return GetVertNum(); }

protected:
    void DrawElevation(const CKmPoint3d& position) override { DrawVDown1Bend(position); }

private:
    // The sheet's dimensions of the one-bend elevation past "h1" (the
    // preview draws fewer, its own).
    void DimVDown1Bend(double xl, double xr, double y1, double a, double b, const CKmPoint3d& t0, const KxFillet& x,
                       const CKmPoint3d& t4);
};

GIRDERPLOT_END_NAMESPACE
