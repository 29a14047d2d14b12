#pragma once
// The shape of a tip window in its client pixels: a plain or rounded box,
// optionally joined by the anchor triangle, the whole moved by an offset
// (the shadow is the tip shape moved by the shadow size).
#include "CPoint.h"
#include "CRect.h"

struct KuTipRegion
{
    CRect box;     // the rounded rectangle spans left..right, top..bottom inclusive
    CSize ellipse; // corner ellipse; (0, 0) for square corners
    bool hasAnchor = false;
    CPoint anchor[3]; // tip, then the two base points
    CPoint offset;

    bool IsEmpty() const { return box.IsRectEmpty() && !hasAnchor; }
    // Whether the pixel (x, y) belongs to the shape.
    bool Contains(int x, int y) const;
    // The smallest rectangle holding every pixel of the shape.
    CRect Bounds() const;
    KuTipRegion Moved(int dx, int dy) const
    {
        KuTipRegion moved = *this;
        moved.offset.Offset(dx, dy);
        return moved;
    }
};
