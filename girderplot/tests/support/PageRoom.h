#pragma once
// Room on a sheet's pages that the drawing check leaves to the sheet tests:
//
//   * the title strip: under each page's drawing area lies the strip of the
//     title block; no entity but the title block may reach down into it;
//   * the schedules: a bar shape (the rebar layers and the labels' dimension
//     layer) may not meet the box of a schedule or quantity table, whose grid
//     lines lie on the table layer.
//
//   EXPECT_TRUE(drawcheck::KeepsTitleStripsAndSchedulesClear(db()));
#include "DrawingCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drawcheck
{

struct Scene;

// One line per entity that reaches into the strip under its page's drawing
// area: "LWPOLYLINE 2A0 on layer KW-钢筋 down to y 18.2, 3.8 into the title
// strip of page 1".
std::vector<std::string> IntoTitleStrips(const Scene& scene, const PageArea& area = {});
// One line per bar-shape entity that meets a table's box: "TEXT 3F1 on layer
// KW-标注 "平均772" meets the table (x0, y0)-(x1, y1) of page 4".
std::vector<std::string> IntoSchedules(const Scene& scene, const PageArea& area = {});

// Success when neither list has a line; else both lists.
::testing::AssertionResult KeepsTitleStripsAndSchedulesClear(const cadhost::Database& db);

} // namespace drawcheck
