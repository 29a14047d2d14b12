#pragma once
// View titles and notes stand clear of the title block: the strip under each
// page's drawing area, from (25, 10) to (410, 22) from the title block's
// insertion point. A heading (a view's title or its scale, a table's title:
// text style "KW-标题") or a notes line (layer "KW-附注") is in the title
// block when its box, with the glyphs' descent below the baseline that the
// viewers draw (a quarter of the text height), reaches below the drawing
// area's foot over the strip: a line standing on the foot reads as written
// into the title block's border. A drawing's name (text style "KW-图名")
// belongs to the title block.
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
std::vector<Finding> CheckTitleBlocks(const cadhost::Database& db, const PageArea& area = {});
// The same for a DXF drawing file; false with the reason when it cannot be read.
bool CheckTitleBlocks(const std::filesystem::path& path, std::vector<Finding>& findings, std::string& error,
                      const PageArea& area = {});

} // namespace drawcheck
