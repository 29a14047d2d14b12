#pragma once
// Bar counts and spacings for a length less its end reserves, and bar
// coordinates laid out with a closer spacing inside given zones. Lengths in
// the caller's unit; the reserve strategy works in whole units.
#include <CArray.h>
#include <CKmInterzone.h>

class CKrAnalyzeSpace
{
public:
    // fullCount spaces of `space` and residueCount spaces of `residue` (never
    // below 0.7 space) fill the net length. Returns 1 when such a layout was
    // found, else 0 with residue = what full spaces leave over. A space <= 0 or
    // more spaces than an int holds is refused: 0, outputs unchanged.
    static int ResidueSpaceByAdjustSpace(double length, double startReserve, double endReserve,
                                         double space, double& residue, int& fullCount,
                                         int& residueCount);
    // countA spaces of spaceA and countB of spaceB, one unit apart. Returns 1;
    // 0 for space <= 0 or more spaces than an int holds (outputs unchanged).
    static int ApproxSpaceByAdjustSpace(double length, double startReserve, double endReserve,
                                        double space, double& spaceA, double& spaceB,
                                        int& countA, int& countB);
    // Rounds reserves and spacing to whole units, then puts the leftover into
    // the reserves. Returns 1; 0 when the rounded spacing is <= 0 or the
    // count exceeds an int (nothing written).
    static int UniformSpaceByAdjustReserve(double length, double& startReserve,
                                           double& endReserve, double& space, int& count);

    // Appends (mode 2), prepends (mode 1) or both (mode 3) bar coordinates
    // from start towards lower and upper, stepping |denseSpace| inside a zone
    // and |space| elsewhere. Returns the new size of coords; 0 and nothing
    // added for a spacing <= 0.
    int GetLayoutCoordOnDenseness(const CArray<CKmInterzone, CKmInterzone>& zones, double space,
                                  double denseSpace, double lower, double upper, double start,
                                  int mode, CArray<double, double>& coords) const;
};
