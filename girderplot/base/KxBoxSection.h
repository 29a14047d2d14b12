#pragma once
// The standard box-section record of a contour: its cross-section record
// with the deck's crown position and cross slopes, the start of every
// section a generator draws or measures.
#include "KxPlotBuild.h"

class CKrBoxSectionData;
class CKxProjectContour;
class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxBoxSection
{
// Fills data from the contour's section and transverse slope; the depth,
// slab and web widths stay as the section gives them.
void Fill(const CKxProjectContour& contour, CKrBoxSectionData& data);
// Fill, and the cell widths of two or more cells: the side cell's at both
// ends, the middle cell's between.
void Standard(const CKxProjectContour& contour, CKrBoxSectionData& data);
// The zero block's overlay on a section record: pier depth, slab
// thicknesses, web widths (the side web's in CKxZeroBlock::SideThick's
// form `webForm`), cell chamfers and top-chamfer mode.
void ZeroBlock(const CKxTrigidContour& frame, int webForm, CKrBoxSectionData& data);
} // namespace KxBoxSection

GIRDERPLOT_END_NAMESPACE
