#pragma once
// Detail "F-F" of the girder end: an 86-unit strip of the elevation next to
// the end face with the expansion-joint slot, the girder depth, the flange
// underside edges with the thickening at the end, a break line at the cut,
// and the dimensions of slot, thickening and flange thicknesses in
// millimetres. The owner assigns the five parts in metres.
#include "KxPlotBuild.h"

#include "CKdDocument.h"

#include "CKxFlangeParts.h"

// The detail has no preview.
#if GIRDERPLOT_BUILD != GIRDERPLOT_BUILD_GIRDERSCENE
GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawBeamDetail : public CKdDocument, public CKxFlangeParts
{
public:
    CKxDrawBeamDetail();
    ~CKxDrawBeamDetail() override;

    // The detail with its title ("1:" and the scale) centred at pt, at
    // 1:dScale. Always 1; the parts stay in metres, so every call draws the
    // same detail.
    int DrawDetail(const CKmPoint3d& pt, double dScale);
};

GIRDERPLOT_END_NAMESPACE
#endif
