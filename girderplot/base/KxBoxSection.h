#pragma once
// The standard box-section record of a contour: its cross-section record
// with the deck's crown position and cross slopes, the start of every
// section a generator draws or measures.
#include "KxPlotBuild.h"

class CKrBoxSectionData;
class CKxProjectContour;

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxBoxSection
{
// Fills data from the contour's section and transverse slope; the depth,
// slab and web widths stay as the section gives them.
void Fill(const CKxProjectContour& contour, CKrBoxSectionData& data);
} // namespace KxBoxSection

GIRDERPLOT_END_NAMESPACE
