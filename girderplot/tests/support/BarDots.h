#pragma once
// Bar dots against the bars a schedule bills. A longitudinal bar that a
// section cuts is a filled dot on the bars' layer; the only other filled dots
// a section view may hold are the junctions of its dimension chains (a dot
// where two short groups meet, on a line of a dimension), which bill nothing.
//
//   const drawcheck::SectionDots dots = drawcheck::CountSectionDots(db(), page);
//   EXPECT_EQ(dots.bars, billed);
//   EXPECT_EQ(dots.unbilled, std::vector<std::string>());
#include "DrawingCheck.h"

#include <string>
#include <vector>

namespace drawcheck
{

// The layer of the bars' dots.
inline constexpr const char* kBarLayer = "KW-预筋";

struct SectionDots
{
    int bars = 0; // filled dots on the bars' layer, one per position
    // One line per other filled dot that lies on no dimension's line:
    // "LWPOLYLINE on layer KW-标注 at (12.30, -4.50)".
    std::vector<std::string> unbilled;
};

// The filled dots (solid hatches of a circle, solid circles drawn as closed
// polylines of two vertices and a width) of the page `page` of the drawing,
// or of the whole model space for a page below 0.
SectionDots CountSectionDots(const cadhost::Database& db, int page = -1, const PageArea& area = {});

} // namespace drawcheck
