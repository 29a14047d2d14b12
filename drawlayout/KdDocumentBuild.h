#pragma once
// Selects the back-end the drawing-document sources are compiled against.
// The same sources build the CAD plug-in's document (CKdDocument over
// CKdDraw, default) and the OpenGL preview's (CKgDocument over CKgDraw).
// The few behaviours that differ are chosen next to the code they change,
// through the constants below, never by copies of the sources.
//
// Build with -DKDDOCUMENT_BUILD=KDDOCUMENT_BUILD_GLCANVAS for the OpenGL
// variant; cadlink/CMakeLists.txt offers kddocument_add_library(). That
// build's back-end header, "KgDocumentBackEnd.h" (glcanvas/document/), maps
// the back-end names the sources use (CKdDraw, CKdObjectId, CKdEnum,
// CKdEntAppend ...) to the CKg... classes and exports the CKg... names of
// the document's own classes as aliases. The CAD build never sees it.

#define KDDOCUMENT_BUILD_CADLINK 1
#define KDDOCUMENT_BUILD_GLCANVAS 2

#ifndef KDDOCUMENT_BUILD
#define KDDOCUMENT_BUILD KDDOCUMENT_BUILD_CADLINK
#endif

// Each build's classes live in an inline namespace of their own, so that both
// builds can be loaded into one process.
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
#define KDDOCUMENT_BEGIN_NAMESPACE inline namespace KdDocumentGlCanvas {
#else
#define KDDOCUMENT_BEGIN_NAMESPACE inline namespace KdDocumentCadLink {
#endif
#define KDDOCUMENT_END_NAMESPACE }

namespace KdDocumentBuild
{
inline constexpr bool kGlCanvas = KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS;

// Configured layers: the preview has no hidden and no thick-line layer.
inline constexpr int kLayerCount = kGlCanvas ? 18 : 20;
inline constexpr int kTextstyleCount = 5;
inline constexpr int kViewCount = 4;

// Width of the drawing area inside the frame, drawing units.
inline constexpr double kFrameWidth = kGlCanvas ? 380.0 : 385.0;

// Group-name prefix of the document's own groups; %d is the group counter.
inline constexpr const wchar_t* kGroupPrefix = kGlCanvas ? L"KWCOM_%d_" : L"BRKWCOM_%d_";
}
