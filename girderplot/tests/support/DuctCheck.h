#pragma once
// The ducts of the prestress cross-sections against their concrete. A duct is
// a circle on the tendon layer "KW-预筋" whose centre lies within the extents
// of a closed outline on the outline layer "KW-轮廓" (the legend's circles
// beside the notes lie outside every section); an anchored duct is such a
// circle with a square around it (the anchor's symbol). The concrete is what
// an odd number of closed outlines enclose: the box, less its cells, plus the
// solid parts inside its openings.
//
//   * a duct out of its concrete: a passing (not anchored) duct whose centre
//     lies in no concrete (in a cell, an opening or off the section) or that
//     stands closer than its radius to a line of the outline layer; an
//     anchored duct sits in a blister drawn as open lines, which no closed
//     outline bounds;
//   * ducts too close: two ducts whose circles stand closer than 0.6 of the
//     smaller one's diameter, the clear spacing the bridge codes ask of ducts
//     side by side (a whole diameter would refuse the default project's web
//     ducts, 8 cm apart). An anchored duct is a duct of half its symbol
//     circle's radius (the circle is its anchor's, drawn at twice the duct),
//     as the project's own check takes it: a duct passing beside an anchor
//     at the ducts' regular spacing is no clash.
//
// Bulged outline segments are taken as their chords: the sections' outlines
// are straight.
#include "DrawingCheck.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cadhost
{
class Database;
}

namespace drawcheck
{

// The findings of an in-memory drawing's model space.
std::vector<Finding> CheckDucts(const cadhost::Database& db, const PageArea& area = {});
// The same without the ducts of the pages whose section title ("12-12") is
// among `named`: sections where the project check names the ducts that clash
// or leave the concrete, which the sheet draws where they stand.
std::vector<Finding> CheckDucts(const cadhost::Database& db, const std::vector<std::string>& named,
                                const PageArea& area = {});
// The same for a DXF drawing file; false with the reason when it cannot be read.
bool CheckDucts(const std::filesystem::path& path, std::vector<Finding>& findings, std::string& error,
                const PageArea& area = {});

} // namespace drawcheck
