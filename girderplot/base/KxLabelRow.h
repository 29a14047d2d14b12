#pragma once
// Labels written side by side in a row outside what they name, each on
// leaders to its points (stirrup pieces too narrow for their labels): where
// along the row each one stands.
#include "KxPlotBuild.h"

#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

// The centres along a row, in the order given, of labels `lengths` long
// that are wanted at `wanted` (over their leaders' points): each as near
// its wanted centre as the labels before and after it leave it, `gap`
// apart, all within [lo, hi]. None where they do not fit, or the two lists
// differ in size.
std::optional<std::vector<double>> KxRowCentres(const std::vector<double>& wanted, const std::vector<double>& lengths,
                                                double lo, double hi, double gap);

GIRDERPLOT_END_NAMESPACE
