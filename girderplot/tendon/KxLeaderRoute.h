#pragma once
// The way of a leader from a code table to one of its ducts through a crowd
// of texts: level and upright strokes between places beside the texts, then
// straight to the duct's circle. Drawing units in the XY plane, y up.
#include "KxPlotBuild.h"

#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using KxStroke = std::pair<CKmPoint3d, CKmPoint3d>;

// A duct a leader may end on: the centre and radius of its circle.
struct KxLeaderEnd
{
    CKmPoint3d centre;
    double radius = 0.0;
};

// What a leader from `table` finds on its way.
struct KxLeaderRoom
{
    CKmExtents3d table;
    double cell = 1.0;  // the table's cell height: a bend costs one
    bool over = false;  // the table stands over its ducts, not under them
    std::vector<CKmExtents3d> texts;  // never crossed
    std::vector<CKmExtents3d> others; // other tables: crossed at a price
    std::vector<KxStroke> leaders;    // drawn before: crossed at a price, never run along
    std::vector<double> xs;           // where an upright stroke may run, beside what stands there
};

// -1 where p-q runs along one of `strokes`, else how many of them it crosses.
int StrokesCrossed(const CKmPoint3d& p, const CKmPoint3d& q, const std::vector<KxStroke>& strokes);

// Whether a leader's points run both ways across, or both ways up and down,
// further than a jog onto a grid line: a leader that hooks back on itself.
bool RunsBack(const std::vector<CKmPoint3d>& path);

// The points of the cheapest leader that crosses no text: its length, a cell
// more per bend, twenty cells more per stroke that turns back against the
// way run so far (back across, or away from the ducts) and a hundred cells
// more per table or leader crossed. It
// starts on the table's edge facing the ducts or on a side and ends on a
// duct's circle; empty when every way runs through a text.
std::vector<CKmPoint3d> RouteLeader(const KxLeaderRoom& room, const std::vector<KxLeaderEnd>& ducts);

GIRDERPLOT_END_NAMESPACE
