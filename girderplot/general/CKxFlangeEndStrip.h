#pragma once
// A strip of the girder's elevation next to the end face, as the two flange
// details at the girder end draw it: deck with the expansion-joint slot, the
// end face down to the girder bottom, and the underside edges of the flange
// (at the tip, at the web root and, with a first chamfer, there) with the
// thickening at the end. All values in drawing units; the strip spans
// `width` to the left of the cut edge at `cut` (a point on the deck).
// Entities go to the current layer and dimension style of the drawing given.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"

#include "CKmPoint3d.h"

class CKxFlangeEndStrip
{
public:
    // Deck, slot side and bottom, end face, girder bottom: five lines.
    void DrawOutline(const CKdDraw& draw) const;
    // The three underside edges with their thickening (two without the first chamfer).
    void DrawFlangeEdges(const CKdDraw& draw) const;
    // Above the deck: slot width (dimension line 5 over it), constant
    // thickening and transition (9 over it).
    void DimAlongDeck(const CKdDraw& draw) const;
    // Left of the end face: slot depth and the rest of the thickened end
    // below it, dimension line 5 left of the face.
    void DimSlotDepth(const CKdDraw& draw) const;
    // Right of the thickening: tip, first-chamfer and web-root thicknesses,
    // 20, 28 and 36 beyond its end.
    void DimFlangeThickness(const CKdDraw& draw) const;

    // End face and the cut edge at the deck.
    double EndX() const { return cut.x - width; }
    CKmPoint3d DeckAtEnd() const { return CKmPoint3d(EndX(), cut.y, 0.0); }
    // Girder bottom at the cut.
    CKmPoint3d BottomAtCut() const { return CKmPoint3d(cut.x, cut.y - depth, 0.0); }

    CKmPoint3d cut;
    double width = 0.0;
    double slotWidth = 0.0;
    double slotDepth = 0.0;
    double depth = 0.0;        // girder depth at the end
    double tip = 0.0;          // flange thickness at the tip
    double chamfer1 = 0.0;     // at the first chamfer
    double chamfer2 = 0.0;     // at the web root
    double thicken = 0.0;      // added thickness at the end
    double constLength = 0.0;  // constant thickening from the end face
    double transLength = 0.0;  // transition beyond it
    bool firstChamfer = false; // the flange has a first chamfer edge of its own
};
