#pragma once
// Where the labels about a box section's centre stand, in drawing units at the
// section as analysed: the depth dimension's line, the centre line's caption,
// the top and bottom slab thickness dimensions, and the cells that hold them.
// The centre line runs through a cell (one cell or an odd count) or through a
// middle web (an even count); these labels stand where no middle web does.
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

#include <CArray.h>

class CKrBoxSection;

GIRDERPLOT_BEGIN_NAMESPACE

struct KxSectionPlaces
{
    // The vertical caption: its characters' box and the pitch between them.
    struct Caption
    {
        double width = 0.0;
        double height = 0.0;
        double pitch = 4.0;
        int count = 5;
        // From the top of the first character to the foot of the last.
        double Extent() const { return pitch * (count - 1) + height; }
    };
    // Where a line across a cell meets its outline; empty (lo > hi) when it misses.
    struct Span
    {
        double lo = 1e300;
        double hi = -1e300;
        bool Empty() const { return lo > hi; }
    };

    int centreWeb = -1;      // the middle web on the centre line; -1 without one
    int slabCell = 0;        // cell of the depth and slab thickness dimensions
    int captionCell = 0;     // cell of the caption
    double depthOffset = -2; // the depth dimension's line from the crown; its text lies left of it
    double topSlabX = 0.0;   // abscissa of the top slab thickness
    CKmPoint3d bottomSlab;   // point of the bottom slab's top where its thickness is measured
    double captionX = 0.0;   // middle of the caption's column
    double captionY = 0.0;   // middle of its first character

    // yTop: the highest deck point. One cell or an odd count keeps the single
    // box's places: the depth line 2 left of the crown, the caption 2 right of
    // the centre line, the top slab half-way from the crown to the left top
    // haunch and the bottom slab a quarter across. With a middle web on the
    // centre line the depth line stands 2 left of that web and the slab
    // dimensions in the cell left of it; the caption goes into the cell right
    // of it, as near the web as its haunches leave the caption room. The
    // caption starts 10 above the middle of the centre line and is moved down
    // or up, where needed, to stay clear of its cell's outline.
    static KxSectionPlaces Of(const CKrBoxSection& s, double yTop, const Caption& caption);

    // Cell `room`'s outline met by the vertical line x = at (vertical) or the
    // horizontal line y = at; the cells are convex, so one span.
    static Span CellSpan(const CKrBoxSection& s, int room, double at, bool vertical);
    // The cell's free height over the column [x0, x1]: between its top and its
    // bottom at both edges.
    static Span CellHeight(const CKrBoxSection& s, int room, double x0, double x1);
    // The cell's free width over the band [y0, y1].
    static Span CellWidth(const CKrBoxSection& s, int room, double y0, double y1);
};

GIRDERPLOT_END_NAMESPACE
