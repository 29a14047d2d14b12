#pragma once
// Selects the back-end the plug-in's generator and sheet-driver sources are
// compiled against: the CAD host (default; the plug-in) or the OpenGL
// back-end (the preview library). The few behaviours that differ are chosen
// next to the code they change through the constants below, never by copies
// of the sources.
//
// The OpenGL build defines GIRDERPLOT_BUILD=GIRDERPLOT_BUILD_GIRDERSCENE
// together with KDDOCUMENT_BUILD=KDDOCUMENT_BUILD_GLCANVAS; the drawing
// document's back-end header KdDrawBackEnd.h then maps CKdDraw, CKdObjectId,
// CKdEnum ... to their CKg... classes, so these sources keep the CAD names.
#define GIRDERPLOT_BUILD_CADLINK 1
#define GIRDERPLOT_BUILD_GIRDERSCENE 2

#ifndef GIRDERPLOT_BUILD
#define GIRDERPLOT_BUILD GIRDERPLOT_BUILD_CADLINK
#endif

// Each build's classes live in an inline namespace of their own, so that both
// builds can be loaded into one process.
#if GIRDERPLOT_BUILD == GIRDERPLOT_BUILD_GIRDERSCENE
#define GIRDERPLOT_BEGIN_NAMESPACE inline namespace GirderPlotScene {
#else
#define GIRDERPLOT_BEGIN_NAMESPACE inline namespace GirderPlotCad {
#endif
#define GIRDERPLOT_END_NAMESPACE }

// For code that only one build can compile (the command line exists only in
// the CAD host).
#define KXPLOT_PREVIEW_BUILD (GIRDERPLOT_BUILD == GIRDERPLOT_BUILD_GIRDERSCENE)

namespace KxPlotBuild
{
// The preview build: no title blocks, no groups, no command-line dialogue.
inline constexpr bool kPreview = GIRDERPLOT_BUILD == GIRDERPLOT_BUILD_GIRDERSCENE;

// Group-name prefix of the generators; %d is the document's group counter.
inline constexpr const wchar_t* kGroupPrefix = L"KWBOX_%d_";
// Every generator construction restarts the group counter here.
inline constexpr int kFirstGroupIndex = 1000;
}
