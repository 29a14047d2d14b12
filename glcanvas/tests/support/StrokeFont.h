#pragma once
// The installation's own shape font: ASCII and the symbols the drawings use
// (the bar grade symbols on "^" and "&" as the drawings' texts write them),
// drawn as strokes on a 6 x 10 grid (baseline at 0, cap height 8).
#include "ShxWriter.h"

#include <vector>

std::vector<ShxShape> StrokeFontShapes();
