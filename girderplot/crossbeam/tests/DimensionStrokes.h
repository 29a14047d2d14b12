#pragma once
// The strokes of the dimensions of a drawing (extension lines, dimension
// lines, ticks and dots, as the dimensions' pictures draw them) that run
// through a dimension's text: each such crossing as one line naming the text
// and where the stroke runs, for a test's failure message.
#include <string>
#include <vector>

namespace cadhost
{
class Database;
}

namespace plottest
{

// Crossings of texts whose box centre lies in [x0, x1] x [y0, y1] of the model space.
std::vector<std::string> DimensionStrokesThroughTexts(const cadhost::Database& db, double x0, double y0, double x1,
                                                      double y1);

// Crossings of the lines and polylines of a layer (the outline) with the
// texts of dimensions whose box centre lies in [x0, x1] x [y0, y1].
// `margin` grows each text's box first: lines coming closer than that count.
std::vector<std::string> LayerLinesThroughDimensionTexts(const cadhost::Database& db, const wchar_t* layer, double x0,
                                                         double y0, double x1, double y1, double margin = 0.0);

// Texts of vertical dimensions (box centre in the window) that name no part:
// a text must stand beside its own part (across its middle, no other
// dimension text between it and the dimension line there) or at the end of a
// line of `leaderLayer` from the part's middle on the dimension line; and two
// such texts in one column standing end to end.
std::vector<std::string> VerticalDimensionTextsAwayFromTheirParts(const cadhost::Database& db,
                                                                  const wchar_t* leaderLayer, double x0, double y0,
                                                                  double x1, double y1);

} // namespace plottest
