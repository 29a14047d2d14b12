#pragma once
// A section cut's two ends kept off the dimensions of the view it crosses:
// an end whose letter meets one of their lines or texts moves on outwards.
// Drawing units of the view.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"
#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

// `cut`: the entities of the cut a-b as DrawSectionSymbol draws it with its
// stubs (the stubs, the strokes, the letters, the arrows, each pair the a
// end's first); `height` its letters' height. An end whose letter meets a
// line or text of `dims` moves on away from the other end, stub, stroke,
// arrow and letter together, until its letter, stub and stroke keep a gap
// from them all. The preview keeps its cuts.
void KxMoveCutEndsOffDims(const CKdDraw& draw, const CKdObjectIdArray& cut, const CKmPoint3d& a, const CKmPoint3d& b,
                          double height, const CKdObjectIdArray& dims);

GIRDERPLOT_END_NAMESPACE
