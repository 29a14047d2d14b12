#pragma once
// Samples the height law y = a + b * s^p at a fixed step over a length and
// returns it as a polyline of straight segments placed about an origin.
#include "CKmPoint3d.h"
#include "CKmPolyline.h"

class CKmGraph
{
public:
    CKmGraph() = default;
    CKmGraph& operator=(const CKmGraph&) = default;
    virtual ~CKmGraph();

    // orientation: 1 x grows to the right, y = origin.y + law; 2 x to the
    // left; 3 x to the left, y = -law - |origin.y|; 4 x to the right, mirrored
    // as 3. Samples at s = 0, step, 2 step ... below length, then at length.
    // An unknown orientation, a step that is not positive or more than a
    // million samples give an empty polyline. The result is open, reversed when reverse is set.
    CKmPolyline GetHeightEquationPolyline(double a, double b, double p, double length, double step,
                                          int orientation, CKmPoint3d origin, bool reverse);
};
