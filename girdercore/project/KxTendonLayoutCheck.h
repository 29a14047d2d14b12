#pragma once
// Checks of the tendon layout that need the project's contour: tendons whose
// sheets cannot draw them, bottom-slab tendons whose plan position crosses
// the box centre line or leaves the slab, bottom-slab ducts that clash at a
// section of the prestress cross-section sheet, and middle-web tendons of a
// girder with one cell. Lengths in metres.
class CKxDataOperator;
class CKxProject;
class CString;

// The duct's outer diameter the cross-section sheet draws, and the clear
// spacing taken where the configuration holds none (the duct's diameter).
constexpr double kDuctOuterDiameter = 0.1;
constexpr double kDuctClearSpacing = kDuctOuterDiameter;

// Runs the prestressing part's own checks on a copy bound to the project's
// contour, so that its geometric checks (a bend that runs past the tendon's
// middle) see the girder, then the layout checks below.
void ReportTendonChecks(const CKxProject& project, const CKxDataOperator& owner, CString* messages, int maxCount,
                        int& count);
