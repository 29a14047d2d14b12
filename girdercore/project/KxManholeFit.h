#pragma once
// Manholes against the cells they pass through: the girder-end manhole
// stands on the end cross beam's bottom slab and must stay under its top
// slab, the zero-block manhole stands at the height the zero block's bottom
// haunches leave and must stay under the zero block's top slab. A taller
// one runs through the deck in the sheets that cut it. Lengths in metres.
class CKxDataOperator;
class CKxProject;
class CString;

namespace KxManholeFit
{
// The clear height of the cell at the girder end, on the centre line: the
// girder's depth there less the end cross beam's top and bottom slabs.
double EndCellHeight(const CKxProject& project);
// The project's check: an error for an existing girder-end manhole taller
// than that cell.
void ReportEndManhole(const CKxProject& project, const CKxDataOperator& owner, CString* messages, int maxCount,
                      int& count);

// The room over the zero-block manhole's sill: the depth at the zero
// block's face less its top slab and the sill's height above the soffit.
// Only a girder whose spans and contour hold no error can be measured.
double ZeroBlockManholeRoom(const CKxProject& project);
// The project's check: an error for an existing zero-block manhole taller
// than that room.
void ReportZeroBlockManhole(const CKxProject& project, const CKxDataOperator& owner, CString* messages, int maxCount,
                            int& count);
} // namespace KxManholeFit
