#pragma once
// Names every generator shares: the indices of the document's view scales
// (m_dViewScale), the angle π and the tolerance of counts taken from scaled
// lengths, the glyphs' descent. Both builds share them.
#include "CKmRealOperator.h"

namespace KxPlot
{
// View scale of the elevations and of a sheet's main drawing.
inline constexpr int kFacadeView = 0;
// View scale of the plans.
inline constexpr int kPlanView = 1;
// View scale of the cross-sections.
inline constexpr int kSectionView = 2;

inline constexpr double kPi = KM_PI;
inline constexpr double kHalfPi = KM_PI / 2.0;

// Integer parts and floors of scaled lengths are taken within this
// tolerance, so that a count never changes with the drawing scale.
inline constexpr double kCountTolerance = KM_REAL_TOLERANCE;

// The viewers draw a text's glyphs this fraction of its height below the
// box the text's alignment gives: a text standing on a line crosses it.
inline constexpr double kGlyphDescent = 0.25;
} // namespace KxPlot
