#pragma once
// A drawing that draws other drawings one after the other at shifted places
// (YYL stacks PLM, DYT and DMT) compared with those drawings: its model space
// must hold their entities in their order, each moved by its drawing's shift,
// and their named blocks unchanged. Handles, owners and the names of the
// dimensions' picture blocks differ between the files and are not compared;
// a dimension is compared with its picture. Reals agree to 1e-6; angles
// (degrees) to 1e-6 modulo 360, so 360 is 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plottest
{

struct ShiftedDrawing
{
    std::string dxf; // the text of a DXF drawing
    double dx = 0.0;
    double dy = 0.0;
};

::testing::AssertionResult IsComposedOf(const std::string& dxf, const std::vector<ShiftedDrawing>& parts);

} // namespace plottest
