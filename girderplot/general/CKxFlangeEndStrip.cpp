#include "CKxFlangeEndStrip.h"
#include "KxDrawLines.h"

#include "CKdDraw.h"

namespace
{
using KxDrawLines::At;
using KxDrawLines::Line;

void Dim(const CKmPoint3d& a, const CKmPoint3d& b, CKdEnum::DimMode mode, double first, double second)
{
    CKdDraw::CreateEntAlignDimension(a, b, mode, first, second, CString(), static_cast<CKdObjectId*>(nullptr));
}
} // namespace

void CKxFlangeEndStrip::DrawOutline() const
{
    const double y = cut.y;
    const CKmPoint3d r1 = At(EndX() + slotWidth, y), r2 = At(r1.x, y - slotDepth);
    const CKmPoint3d r3 = At(EndX(), y - slotDepth), r4 = At(EndX(), y - depth);
    Line(cut, r1);
    Line(r1, r2);
    Line(r2, r3);
    Line(r3, r4);
    Line(r4, BottomAtCut());
}

void CKxFlangeEndStrip::DrawFlangeEdges() const
{
    auto edge = [&](double thickness) {
        const double y = cut.y - thickness;
        const CKmPoint3d b0 = At(cut.x, y), b1 = At(EndX() + constLength + transLength, y);
        const CKmPoint3d b2 = At(EndX() + constLength, y - thicken), b3 = At(EndX(), y - thicken);
        Line(b0, b1);
        Line(b1, b2);
        Line(b2, b3);
    };
    edge(tip);
    edge(chamfer2);
    if (firstChamfer)
        edge(chamfer1);
}

void CKxFlangeEndStrip::DimAlongDeck() const
{
    const CKmPoint3d end = DeckAtEnd();
    Dim(end, At(EndX() + slotWidth, cut.y), CKdEnum::DimHorizontal, 1, 4);
    const CKmPoint3d constEnd = At(EndX() + constLength, cut.y);
    Dim(end, constEnd, CKdEnum::DimHorizontal, 1, 8);
    Dim(constEnd, At(constEnd.x + transLength, cut.y), CKdEnum::DimHorizontal, 1, 8);
}

void CKxFlangeEndStrip::DimSlotDepth() const
{
    CKmPointArray points;
    CKmPoint3d end = DeckAtEnd(), slot = At(EndX(), cut.y - slotDepth), under = At(EndX(), cut.y - thicken - tip);
    points.Add(end);
    points.Add(slot);
    points.Add(under);
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimVertical, -1, -4);
}

void CKxFlangeEndStrip::DimFlangeThickness() const
{
    const double x = EndX() + constLength + transLength + 20.0;
    Dim(At(x, cut.y), At(x, cut.y - tip), CKdEnum::DimVertical, 1, 0);
    if (firstChamfer)
        Dim(At(x + 8.0, cut.y), At(x + 8.0, cut.y - chamfer1), CKdEnum::DimVertical, 1, 0);
    Dim(At(x + 16.0, cut.y), At(x + 16.0, cut.y - chamfer2), CKdEnum::DimVertical, 1, 0);
}
