#pragma once
// The bars of a diaphragm's cross-section E—E, shared by the mid-span
// diaphragm and the zero-block diaphragm: one centre line and one manhole per
// cell, the vertical legs spread symmetrically over each cell and cut at the
// manholes, the transverse bars over the height, cut into pieces beside and
// between the manholes. The two sheets differ only in what `Rules` records.
// All lengths in the section's drawing units.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"

#include "CKrBoxSection.h"

#include "CArray.h"
#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDiaphragmSection
{
public:
    static constexpr int kMaxCells = 10;

    // Where the zero block's E—E differs from the mid-span diaphragm's.
    struct Rules
    {
        // Two legs more than the clear width holds, with vertical webs only
        // (the mid-span diaphragm adds them always).
        bool extraLegsVerticalWebsOnly = false;
        // A full leg outside the bottom corners (inclined webs) ends on the
        // outer web face moved inward by e, not at the bottom distance.
        bool legsEndOnWebFace = false;
        // Each kind of zone piece (left, right, each middle) stops at its
        // first row, from the top down, that misses its manhole side; the
        // mid-span diaphragm skips only that row, all pieces of it.
        bool piecesStopAtFirstMiss = false;

        static Rules MidSpan() { return {}; }
        static Rules ZeroBlock() { return {true, true, true}; }
    };

    struct Settings
    {
        int cells = 1;
        bool verticalWebs = true;
        bool channels = false;
        // Bottom edge of the manholes (y of every centre-line point).
        double holeBottom = 0.0;
        // Manhole width, height, corner chamfer across and up.
        double holeWidth = 0.0;
        double holeHeight = 0.0;
        double holeChopWidth = 0.0;
        double holeChopHeight = 0.0;
        // Cover at the manholes.
        double cover = 0.0;
        // Leg spacing across, level spacing up, bar end to the outer web face.
        double legSpace = 1.0;
        double levelSpace = 1.0;
        double edge = 0.0;
        // Leg ends below the top surface and above the bottom.
        double topDistance = 0.0;
        double bottomDistance = 0.0;
        // Underside of the top slab at the crown.
        double slabUnderside = 0.0;
        // Start of the shortest-leg statistics (the depth).
        double legMinStart = 0.0;
    };

    // Longest and shortest of a group; `max` 0 and `min` the start value.
    struct Range
    {
        double max = 0.0;
        double min = 0.0;
        void Measure(double length);
    };

    struct Legs
    {
        // Top end of every leg, cell by cell from the left.
        CKmPointArray tops;
        // Full legs, lower and upper pieces of split legs.
        Range full;
        Range lower;
        Range upper;
        int split = 0;
    };

    struct Levels
    {
        // Left end (start) and right end of every level; the caller's lists
        // are appended to, then sorted by rising y.
        int fullCount = 0;
        Range full;
        // Left and right pieces beside the manholes, middle pieces between two.
        int sideCount = 0;
        Range side;
        int middleCount = 0;
        Range middle;
    };

    CKxDiaphragmSection(const CKrBoxSection& box, const Settings& settings, const Rules& rules)
        : m_Box(box), m_Set(settings), m_Rules(rules)
    {
    }

    // One point per cell at the manholes' bottom, midway between the ends
    // of the cell's bottom chamfers.
    void CentreLine(CKmPointArray& centres) const;
    // Each cell's manhole: left side bottom to top, right side mirrored.
    void Channels(CKmPoint3d left[][4], CKmPoint3d right[][4]) const;
    // Clear width between the inner web faces and leg count of each cell.
    void InnerSteelNum(int counts[kMaxCells], double widths[kMaxCells]) const;
    // x of leg j of n about the centre c.
    double LegX(double centre, int n, int j) const;
    // True when x lies in the band of some cell's manhole (cover included).
    bool InHoleBand(double x, const CKmPoint3d left[][4], const CKmPoint3d right[][4]) const;

    // The legs on the current layer.
    void DrawLegs(const CKdDraw& draw, Legs& out) const;
    // The levels on the current layer; starts and ends appended and sorted.
    void DrawLevels(const CKdDraw& draw, CKmPointArray& starts, CKmPointArray& ends, Levels& out) const;

private:
    const CKrBoxSection& m_Box;
    Settings m_Set;
    Rules m_Rules;
};

GIRDERPLOT_END_NAMESPACE
