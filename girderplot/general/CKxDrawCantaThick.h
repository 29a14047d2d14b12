#pragma once
// Detail "F-F": the deck flange at the girder end of the side span in
// elevation, thickened next to the end face, with the expansion-joint slot,
// a break line where the strip is cut and the dimensions of slot,
// thickening and flange thicknesses. Drawn at the scale of the call.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxFlangeParts.h"

#include "CKxProjectContour.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawCantaThick : public CKxDocument, public CKxFlangeParts
{
public:
    CKxDrawCantaThick();
    ~CKxDrawCantaThick() override;

    static std::unique_ptr<CKxDrawCantaThick> CreateObject();

    // The detail with its title at pt at 1:dScale. Always 1. The preview
    // library's own labels the thickening "W2", "W3" and "h2" with their
    // symbols for the side-span cast segment page.
    int DrawCantaThick(const CKmPoint3d& pt, double dScale);
    // The parts are working copies, taken from m_objContour (T-frame 0) by
    // every call. The project contour in metres, assigned by the caller.
    CKxProjectContour m_objContour;

private:
    // The title at pt, the working copies at the scale (a web root thinner
    // than the first chamfer at the first chamfer's thickness), the strip's
    // outline and flange edges and the break line at the cut; leaves the
    // view's dimension style and the dimension layer current. The strip drawn.
    CKxFlangeEndStrip DrawStrip(const CKmPoint3d& pt, double dScale);
};

GIRDERPLOT_END_NAMESPACE
