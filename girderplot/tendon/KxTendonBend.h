#pragma once
// Bend geometry shared by the tendon detail drawings: a fillet in a corner,
// the one-bend shape (an inclined leg bending into a level run) and the
// anti-Z shape (level lead, inclined leg, level run shifted sideways). All in
// drawing units in the XY plane, y up on the sheet. A corner whose fillet
// cannot be formed (coincident or collinear legs) stays sharp: its tangent
// points and centre are the vertex itself and `formed` is false, so no
// drawer ever uses an unset point.
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

#include <span>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

struct KxFillet
{
    CKmPoint3d vertex;
    CKmPoint3d first;  // tangent point on the leg towards the first point
    CKmPoint3d second; // tangent point on the leg towards the second point
    CKmPoint3d centre;
    bool formed = false;
};

// The fillet of radius r in the corner a-v-b; a sharp corner at v when it
// cannot be formed. A plain corner (no fillet wanted) is MakeCorner(v).
KxFillet MakeFillet(const CKmPoint3d& v, const CKmPoint3d& a, const CKmPoint3d& b, double r);
KxFillet MakeCorner(const CKmPoint3d& v);

// The path's points in tendon order: the start, each bend's first tangent
// point, vertex and second tangent point, the end.
std::vector<CKmPoint3d> PathPoints(const CKmPoint3d& start, std::span<const KxFillet> bends, const CKmPoint3d& end);

// The point of the line p1-p2 at that x; p1 for a vertical line.
CKmPoint3d LinePointAtX(const CKmPoint3d& p1, const CKmPoint3d& p2, double x);

// One bend: from the anchor the tendon rises at `angle` by `rise` to the
// vertex, bends with radius r and runs level to x = endX.
struct KxOneBend
{
    CKmPoint3d anchor;
    KxFillet bend;
    CKmPoint3d end;
};
KxOneBend MakeOneBend(const CKmPoint3d& anchor, double angle, double rise, double r, double endX);

// Anti-Z: from `start` a level lead of `lead`, then a leg rising at `angle`
// (radians) up to the level of `end`, and level again to `end`; both bends
// of radius r. When the rising leg cannot meet that level (end straight
// above start), the second corner is the first vertex and stays sharp.
struct KxAntiZ
{
    CKmPoint3d start;
    KxFillet bend[2];
    CKmPoint3d end;
};
KxAntiZ MakeAntiZ(const CKmPoint3d& start, double lead, double angle, double r, const CKmPoint3d& end);

GIRDERPLOT_END_NAMESPACE
