#pragma once
// Checks of the tendon layout that need the project's contour: tendons whose
// sheets cannot draw them, bottom-slab tendons whose plan position crosses
// the box centre line or leaves the slab, ducts that clash, leave the
// concrete or keep less than their radius of it at a joint section of the
// prestress cross-section sheet, anchors that clash at its girder end, and
// middle-web tendons of a girder with one cell. Lengths in metres.
#include <utility>
#include <vector>

class CKxDataOperator;
class CKxPretensionBundle;
class CKxProject;
class CKxStrandBundle;
class CKxStrandKeySheet;
class CString;

// The duct's outer diameter the cross-section sheet draws; two ducts closer
// than it plus the clear spacing of the system settings clash.
constexpr double kDuctOuterDiameter = 0.1;

// Runs the prestressing part's own checks on a copy bound to the project's
// contour, so that its geometric checks (a bend that runs past the tendon's
// middle) see the girder, then the layout checks below.
void ReportTendonChecks(const CKxProject& project, const CKxDataOperator& owner, CString* messages, int maxCount,
                        int& count);

// The pairs of tendons whose ducts clash at a joint section, as the check
// above reports them: keys, the smaller first, in key order. (The anchors
// at the girder end are not among them: the tendon layout's runs do not
// reach the end face.)
std::vector<std::pair<int, int>> TendonDuctClashes(const CKxProject& project);

// True for a key that only the middle-web list holds: a girder of one cell
// has no web for its tendon.
bool OnlyAtMiddleWebs(const CKxStrandKeySheet& sheet, int key);
// Removes from the tendon sheets of a girder of fewer than two cells every
// tendon it has no web for, so that no sheet tables what none draws.
// Returns how many were removed.
int DropTendonsWithoutWeb(CKxPretensionBundle& tendons, int cells);

// Lateral offset of a side-span top-slab closure tendon as its plan runs,
// from the lateral offset dh of its own place (GetSectBundlePlace): the
// plan offset at the girder end, the offset less the step past a right
// anti-Z bend. The place holds the anti-Z the other way round (step first),
// so it is mirrored.
double SideTopLateral(const CKxStrandBundle& bundle, double dh);
