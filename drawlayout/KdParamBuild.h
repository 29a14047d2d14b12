#pragma once
// Selects the deliverable the configuration sources are compiled into. The
// sources are shared by the CAD plug-in library (default), the configuration
// editor and the OpenGL preview library; the few values and texts that differ
// between them are chosen here, never by copies of the sources.
//
// Build with -DKDPARAM_BUILD=KDPARAM_BUILD_DRAWCONFIG (or _GLCANVAS) to get
// the other variants; cadlink/CMakeLists.txt offers kdparam_add_library().

#define KDPARAM_BUILD_CADLINK 1
#define KDPARAM_BUILD_DRAWCONFIG 2
#define KDPARAM_BUILD_GLCANVAS 3

#ifndef KDPARAM_BUILD
#define KDPARAM_BUILD KDPARAM_BUILD_CADLINK
#endif

// Each build's classes live in an inline namespace of their own, so that
// two builds loaded into one process (the GUI holds the preview library and
// the configuration editor) never share a symbol. Code names the classes
// as usual (CKdParamDocument ...).
#if KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG
#define KDPARAM_BEGIN_NAMESPACE inline namespace KdParamDrawConfig {
#elif KDPARAM_BUILD == KDPARAM_BUILD_GLCANVAS
#define KDPARAM_BEGIN_NAMESPACE inline namespace KdParamGlCanvas {
#else
#define KDPARAM_BEGIN_NAMESPACE inline namespace KdParamCadLink {
#endif
#define KDPARAM_END_NAMESPACE }

namespace KdParamBuild
{
inline constexpr bool kDrawConfig = KDPARAM_BUILD == KDPARAM_BUILD_DRAWCONFIG;
inline constexpr bool kGlCanvas = KDPARAM_BUILD == KDPARAM_BUILD_GLCANVAS;

// Highest layout version the versioned Store/Load dispatch reaches.
inline constexpr int kMaxDispatchVersion = kGlCanvas ? 3 : (kDrawConfig ? 4 : 5);

// The editor computes its defaults with pi rounded to 3.1415926.
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kEditorPi = 3.1415926;

// Leader arrow angle and rebar-mark leader angle, radians.
inline constexpr double kLeaderArrowAngle = kDrawConfig ? kEditorPi / 8.0 : kPi / 8.0;
inline constexpr double kSteelLeaderAngle = kDrawConfig ? kEditorPi / 4.0 : kPi / 4.0;

// Table header text height and unit text height, drawing units.
inline constexpr double kTableHeaderHeight = kDrawConfig ? 2.5 : 3.0;
inline constexpr double kTableUnitHeight = kGlCanvas ? 3.0 : 2.5;
}
