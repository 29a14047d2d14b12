#pragma once
// The drawing check's rule on dimension texts: what a dimension prints is
// what it measures. Its printed value equals the distance between its
// extension-line origins along its direction times its style's factor,
// within the rounding of the printed text: less than one unit of its last
// decimal, rounded either way (a part of a chain is the difference of its
// ends' rounded positions, so that the parts add up to the overall); a
// group text "nXs=t" holds t = n × s within the rounding of both numbers,
// and "nXs" is read as n × s. A dimension across a break line of a view cut
// short prints the whole length: it may print more than it measures. Texts
// that print no number ("边跨合拢段", "150*28梁") are not read.
#include "DrawingCheck.h"

#include <string>
#include <vector>

namespace drawcheck
{

struct Scene;

// A dimension text read as numbers: `value` what it prints (the total of a
// group text), `unit` one unit of the last printed decimal of `value`, and
// for a group text "nXs" or "nXs=t" the count and the spacing with the unit
// of its last decimal (count 0 for a plain number).
struct PrintedNumber
{
    double value = 0.0;
    double unit = 1.0;
    double count = 0.0;
    double spacing = 0.0;
    double spacingUnit = 1.0;
    bool total = false; // "…=t": the group prints its total
};

// False for a text that prints no number.
bool ReadPrintedNumber(const std::string& text, PrintedNumber& number);

// The dimensions whose printed value is not what they measure and the group
// texts whose total is not their count times their spacing.
std::vector<Finding> CheckPrintedValues(const Scene& scene, const PageArea& area = {});

} // namespace drawcheck
