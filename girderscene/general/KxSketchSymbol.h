#pragma once
// The linear schematic dimension of the preview sketches: its text is the
// symbol under which the page asks for the parameter, and it goes to the
// document's sketch window as a sketch item (without a window, into the
// drawing as a plain dimension). Points in drawing units; mode 1 horizontal,
// 2 vertical, 3 aligned; shift and offset as the dimension entity takes them.
#include "KxPlotBuild.h"

#include "CKdDocument.h"

#include "CKmPoint3d.h"
#include "CKmVector3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxSketchSymbol
{
void Linear(const CKdDocument& document, const CKmPoint3d& p1, const CKmPoint3d& p2, int mode, double shift,
            double offset, const wchar_t* symbol);
// A pointer to a concrete face: a radius dimension from `centre` whose arrow
// stands at `arcPoint`, its text line `extend` long (negative: towards the
// centre's side), handed over as Linear hands its dimension.
void Radius(const CKdDocument& document, const CKmPoint3d& centre, const CKmPoint3d& arcPoint, double extend,
            const wchar_t* symbol);
// The unit normal of the edge p -> q, p - q turned counter-clockwise; zero
// for coinciding points.
CKmVector3d InwardNormal(const CKmPoint3d& p, const CKmPoint3d& q);
} // namespace KxSketchSymbol

GIRDERPLOT_END_NAMESPACE
