#pragma once
// The half plan of a diaphragm wall at the bottom slab, shared by the
// mid-span diaphragm and the zero-block diaphragm: the widths between the
// webs across the bottom, the web faces that the wall meets through a plan
// chamfer on each side, the wall's faces across every cell, the manhole
// edges, and the end-on bars along a chamfer. Plan drawing units: x along the
// bridge, y across it, from the outer face of the side web (P3.y) up to the
// box centre line (P0.y).
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"

#include "CKrBoxSection.h"

#include "CArray.h"
#include "CKmPoint3d.h"

#include <array>
#include <vector>



GIRDERPLOT_BEGIN_NAMESPACE

class CKxDiaphragmPlan
{
public:
    // Six points of one web face: from the plan's start, the start of the
    // chamfer before the wall, its end on the wall's first face, the start
    // of the chamfer on the wall's second face, its end on the web, the web
    // at the plan's end.
    using Face = std::array<CKmPoint3d, 6>;

    // A plan chamfer: along the bridge and across it.
    struct Chamfer
    {
        double along = 0.0;
        double across = 0.0;
        // Both values non-zero.
        bool Given() const;
    };

    // A web's thickness before the wall, after it and at the plan's end.
    struct Web
    {
        double before = 0.0;
        double after = 0.0;
        double end = 0.0;
    };

    struct Settings
    {
        int cells = 1;
        // The plan's outline P0 .. P3 (P0-P1 the centre line, P3-P2 the side
        // web's outer face).
        CKmPoint3d P[4];
        // The wall's two faces along the bridge and their chamfers.
        double wallIn = 0.0;
        double wallOut = 0.0;
        // A solid wall from the plan's start (wallIn on the pier axis): no
        // web before it and no first face.
        bool solid = false;
        Chamfer inChop;
        Chamfer outChop;
        Web side;
        Web middle;
        // Widths between the webs from the left outer face (WebSpace).
        std::vector<double> webSpace;
        // Manholes: the centre of each shown cell from the side web inwards
        // (plan y), their width and the rise of the second edge.
        bool channels = false;
        std::vector<double> holeCentres;
        double holeWidth = 0.0;
        double holeRise = 0.0;
    };

    // Faces that look towards the centre line (side web first) and towards
    // the side web (the middle webs').
    struct Rows
    {
        std::vector<Face> outer;
        std::vector<Face> inner;
    };

    // Cells the half plan shows: the middle one of an odd count included.
    static int HalfCells(int cells);

    // Widths between the webs across the bottom of the section, from the
    // left outer face: cells + 2 entries in plan units (section lengths
    // times `toPlan`), the side webs `side` thick; empty for no cell.
    static std::vector<double> WebSpace(const CKrBoxSection& box, int cells, double toPlan, double side,
                                        bool verticalWebs);

    explicit CKxDiaphragmPlan(const Settings& settings) : m_Set(settings) {}

    // The web faces, the wall's faces across the cells and the manhole edges
    // on the current layer; no row beyond the side web without a cell.
    Rows DrawFrame(const CKdDraw& draw) const;

    // End-on bars along the chamfer a-b, one in the middle of each of
    // ceil(|ab| / spacing) equal steps (none on a chamfer of no length),
    // moved `offset` off it turned by `turn` from a->b.
    static CKmPointArray ChamferDots(const CKmPoint3d& a, const CKmPoint3d& b, double spacing, double offset,
                                     double turn);

private:
    Settings m_Set;
};

GIRDERPLOT_END_NAMESPACE
