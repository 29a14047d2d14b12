#pragma once
// The elevation axis of a bottom-slab tendon, built once per tendon so that
// its places along it are look-ups: each bend an arc fitted between its
// incline and the run line as the layout sheet draws it: the first incline
// A-W1 (A-P1 unbent), the arc about C1 to the run's first point, the run,
// the arc about C2 and the incline W2-B (P2-B). part 0 when the first
// incline misses the run line, 1 when the second end could not be built
// (or has no bend), 2 when whole. Metres, in the elevation's frame.
#include "CArray.h"
#include "CKmPoint3d.h"

struct CKxElevationAxis
{
    int part = 0;
    CKmPoint3d a, p1, c1, w1;
    bool bent1 = false;
    CArray<CKmPoint3d, CKmPoint3d&> run;
    CKmPoint3d b, p2, c2, w2;
    bool bent2 = false;
};
