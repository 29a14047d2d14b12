#pragma once
// A tendon's lines as its places at the sections read them, built once
// (CKxStrandBundle::GetSectCurve) so that each place is only a look-up along
// them: the elevation and plan polygons with their bend radii and reference
// lines, and for the bottom-slab tendons the girder's bottom face their bends
// follow. Lengths in metres, in the frames of the control points.
#include "CArray.h"
#include "CKmPoint3d.h"
#include "CKxElevationAxis.h"

using CKmPoint3dArray = CArray<CKmPoint3d, CKmPoint3d&>;

struct CKxSectCurve
{
    // Elevation: reference line, polygon and bend radii; false when the
    // style has no polygon or its shape cannot be built.
    bool m_bVert = false;
    CKmPoint3dArray m_VertEnds, m_VertPoints;
    CArray<double, double> m_VertRadii;
    // Plan: first line (the plan bottom line of the anti-Z right), polygon
    // and bend radii; false as above.
    bool m_bPlan = false;
    CKmPoint3dArray m_PlanFirst, m_PlanPoints;
    CArray<double, double> m_PlanRadii;
    // Bottom-slab tendons: the bottom face and slab top of their bends, the
    // slab thickening at the girder end, the thickness step over the
    // set-back and the horizontal length; false without a contour.
    bool m_bSlab = false;
    CKmPoint3dArray m_Bottom, m_SlabTop;
    double m_dThickening = 0.0, m_dStep = 0.0, m_dLength = 0.0;
    // Bottom-slab tendons: their axis over that bottom face.
    CKxElevationAxis m_SlabAxis;
};
