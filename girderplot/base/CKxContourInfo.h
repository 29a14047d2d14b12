#pragma once
// Queries on the girder contour of a project for the material quantities of
// the rebar sheets: segment count and stations, depth, bottom-slab and web
// thickness, section area, and the concrete volumes of the cantilever
// segments and closures. Stations x are metres from the mid-span end of the
// arm towards the pier; areas m², volumes m³. Every query takes the index of
// the rigid-frame contour; only 0 exists, any other index answers 0.
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxContourInfo : public CKxProjectContour
{
public:
    CKxContourInfo() = default;

    // Copies the contour and derives the laws' coefficients of contour 0.
    void SetContour(const CKxProjectContour& contour);

    int GetCantileverCount(int t) const;
    // Station of the joint after cantilever segment n.
    double GetCantileverSectX(int n, int t) const;
    double GetBeamHeigh(double x, int t) const;
    double GetPlateThick(double x, int t) const;
    // Side web (a != 0) or middle web, horizontal width.
    double GetWebWidth(double x, int a, int t) const;
    // Girder cross-section at x less its cells; 0 when it cannot be analysed.
    double GetCantileverSectArea(double x, int t) const;
    // Segment n (1 .. count) as the prism of its end areas, segment 1 with
    // half the zero block's segment-side chamfers when they reach into it;
    // n = 0 the zero block.
    double GetCantileverVolume(int n, int t) const;
    // Side closure (side != 0) or mid-span closure: the mid-span section
    // times the closure length.
    double GetCantileverCloseVolume(int side) const;
};

GIRDERPLOT_END_NAMESPACE
