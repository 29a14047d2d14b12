#pragma once
// The cross-section steps under their castbar names, for callers not yet
// moved to segmentbar's.
#include "SegmentBarSection.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace castbar
{
using segmentbar::BoxCenterLine;
using segmentbar::FillSegmentSection;
using segmentbar::RunSectionEngine;
} // namespace castbar

GIRDERPLOT_END_NAMESPACE
