#include "CKxFlangeEndStrip.h"
#include "KxDrawLines.h"

#include "KdDrawBackEnd.h"

namespace
{
using KxDrawLines::At;
using KxDrawLines::Line;

void Dim(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, CKdEnum::DimMode mode, double first,
         double second)
{
    draw.CreateEntAlignDimension(a, b, mode, first, second, CString(), static_cast<CKdObjectId*>(nullptr));
}
} // namespace

void CKxFlangeEndStrip::DrawOutline(const CKdDraw& draw) const
{
    const double y = cut.y;
    const CKmPoint3d r1 = At(EndX() + slotWidth, y), r2 = At(r1.x, y - slotDepth);
    const CKmPoint3d r3 = At(EndX(), y - slotDepth), r4 = At(EndX(), y - depth);
    Line(draw, cut, r1);
    Line(draw, r1, r2);
    Line(draw, r2, r3);
    Line(draw, r3, r4);
    Line(draw, r4, BottomAtCut());
}

void CKxFlangeEndStrip::DrawFlangeEdges(const CKdDraw& draw) const
{
    auto edge = [&](double thickness) {
        const double y = cut.y - thickness;
        const CKmPoint3d b0 = At(cut.x, y), b1 = At(EndX() + constLength + transLength, y);
        const CKmPoint3d b2 = At(EndX() + constLength, y - thicken), b3 = At(EndX(), y - thicken);
        Line(draw, b0, b1);
        Line(draw, b1, b2);
        Line(draw, b2, b3);
    };
    edge(tip);
    edge(chamfer2);
    if (firstChamfer)
        edge(chamfer1);
}

void CKxFlangeEndStrip::DimAlongDeck(const CKdDraw& draw) const
{
    const CKmPoint3d end = DeckAtEnd();
    Dim(draw, end, At(EndX() + slotWidth, cut.y), CKdEnum::DimHorizontal, 1, 4);
    const CKmPoint3d constEnd = At(EndX() + constLength, cut.y);
    Dim(draw, end, constEnd, CKdEnum::DimHorizontal, 1, 8);
    Dim(draw, constEnd, At(constEnd.x + transLength, cut.y), CKdEnum::DimHorizontal, 1, 8);
}

void CKxFlangeEndStrip::DimSlotDepth(const CKdDraw& draw) const
{
    CKmPointArray points;
    CKmPoint3d end = DeckAtEnd(), slot = At(EndX(), cut.y - slotDepth), under = At(EndX(), cut.y - thicken - tip);
    points.Add(end);
    points.Add(slot);
    points.Add(under);
    draw.CreateEntContinueDimension(points, CKdEnum::DimVertical, -1, -4);
}

void CKxFlangeEndStrip::DimFlangeThickness(const CKdDraw& draw) const
{
    const double x = EndX() + constLength + transLength + 20.0;
    Dim(draw, At(x, cut.y), At(x, cut.y - tip), CKdEnum::DimVertical, 1, 0);
    if (firstChamfer)
        Dim(draw, At(x + 8.0, cut.y), At(x + 8.0, cut.y - chamfer1), CKdEnum::DimVertical, 1, 0);
    Dim(draw, At(x + 16.0, cut.y), At(x + 16.0, cut.y - chamfer2), CKdEnum::DimVertical, 1, 0);
}
