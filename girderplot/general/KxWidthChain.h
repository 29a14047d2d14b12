#pragma once
// The width chain of a girder plan across its webs. With middle webs off the
// centre line (three cells and more) the webs stand at fitted places: the
// parts print the decimals that add up to the half widths, and the chain is
// drawn as two halves that meet at the centre line, so that each half adds up
// to its half width and the centre line keeps its tick.
#include "KxPlotBuild.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

GIRDERPLOT_BEGIN_NAMESPACE

// `points`: the chain sorted along the plan's width (DimMode 2), `axis` the
// centre line's ordinate, `websOffAxis` true when a middle web stands off it;
// `ids`, when given, gets the dimensions drawn.
void KxWidthChain(const CKdDraw& draw, const CKmPointArray& points, double axis, bool websOffAxis, double gap,
                  double distance, const CKdContinueDimInfo& info, CKdObjectIdArray* ids = nullptr);

// What the half of such a chain from the centre line at `axis` to `edge`
// adds up to: the half width where twice it prints exactly, else its parts'
// sum; -1 where the chain has no point on the centre line. KxPrintHalfWidth
// gives the half-width dimension over that half ("1300.2/2") this value
// where its own measure is no exact width.
double KxWidthChainHalf(const CKdDraw& draw, const CKmPointArray& points, double axis, const CKmPoint3d& edge);
void KxPrintHalfWidth(const CKdDraw& draw, const CKdObjectId& dim, double half);

// The half-width dimensions of a plan's end, the deck's half over the
// bottom slab's on one line (`dims` in that order): where a small plan
// brings their texts together, the one that meets the other slides along
// the line past its extension line.
void KxSeatHalfWidths(const CKdDraw& draw, const CKdObjectIdArray& dims);

GIRDERPLOT_END_NAMESPACE
