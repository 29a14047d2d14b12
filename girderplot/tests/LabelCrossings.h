#pragma once
// Legibility of the rebar sheets: bar labels (the texts of the label layer:
// codes, lengths, counts) that a bar line of the bar layer runs through, an
// end-on bar (a wide dot) included. Each finding names the text, where it
// stands and the bar line.
#include <string>
#include <vector>

namespace cadhost
{
class Database;
}

namespace plottest
{

// Labels whose middle lies in the window (x0, y0) to (x1, y1).
std::vector<std::string> LabelsCrossedByBars(const cadhost::Database& db, double x0, double y0, double x1,
                                             double y1);

// Labels that a line of the bar-detail layer runs through: a detail's
// length text on its bar's hook.
std::vector<std::string> LabelsCrossedByDetailBars(const cadhost::Database& db, double x0, double y0, double x1,
                                                   double y1);

// The bar labels (texts beginning with "N") that a line of the label layer
// itself runs through: a leader drawn to another code.
std::vector<std::string> BarLabelsCrossedByLeaders(const cadhost::Database& db, double x0, double y0, double x1,
                                                   double y1);

// Pairs of bar labels (texts beginning with "N") whose boxes, turned with
// them, come nearer than `heights` of their height: nearer than half their
// height two labels read as touching. Labels whose place lies in the window.
std::vector<std::string> BarLabelsNearerThan(const cadhost::Database& db, double heights, double x0, double y0,
                                             double x1, double y1);

} // namespace plottest
