#pragma once
// What the drawing check looks at, gathered from a drawing's model space:
// the pages its title-block references mark, every text with its box by the
// host's text measure (dimension texts included), every drawn entity with its
// extents and a key that equal entities share, and the linear dimensions with
// the points they measure and the text they print. Coordinates are world
// coordinates of the drawing in its units.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace cadhost
{
class Database;
}

namespace drawcheck
{

struct Point
{
    double x = 0.0;
    double y = 0.0;
};

// A text's box: four corners counter-clockwise from the lower left of the
// text's own frame (baseline to height, no descent).
struct TextBox
{
    std::string text;   // as shown, UTF-8
    std::string entity; // "TEXT 2A0 on layer KW-标注"
    std::array<Point, 4> corners;
    bool ofDimension = false; // the text of a dimension
};

// An entity as drawn: extents and the key its coincident twins share.
struct DrawnEntity
{
    std::string entity;
    std::string key; // empty: never compared
    Point min, max;
};

// A dimension measured along a direction: the points its extension lines
// start from, the line it is drawn on and the text it prints.
struct LinearDimension
{
    std::string entity;
    std::string text;
    Point first, second, onLine;
    double angle = 0.0;  // of the measuring direction, radians
    double factor = 1.0; // printed units per drawing unit (DIMLFAC): the view's scale
    // Its picture: the boxes of its texts and the lines it is drawn with
    // (extension lines, dimension line), each line as its two ends.
    std::vector<std::array<Point, 4>> textBoxes;
    std::vector<std::array<Point, 2>> lines;
};

struct Scene
{
    std::vector<Point> pages; // insertion points of the title block "TK"
    std::vector<TextBox> texts;
    std::vector<DrawnEntity> entities;
    std::vector<LinearDimension> dimensions;
    // Break lines (a straight line with a zigzag in its middle), each as the
    // ends of its straight line: a view cut short between two of them.
    std::vector<std::array<Point, 2>> breaks;
};

// Gathers the model space of an in-memory drawing.
Scene CollectScene(const cadhost::Database& db);

// Gathers a drawing read from DXF text into `db` (an empty database). Dimensions
// come from the file's DIMENSION entities, their pictures from their blocks.
// False with the reason when the text is no drawing the host reads.
bool CollectSceneFromDxf(const std::string& dxfText, cadhost::Database& db, Scene& scene, std::string& error);

// The whole text of a drawing file; false with `error` naming the file where
// it cannot be opened.
bool ReadDxfText(const std::filesystem::path& path, std::string& text, std::string& error);
// A drawing file read into `db` (an empty database); false with `error`
// naming the file and why.
bool ReadDxfFile(const std::filesystem::path& path, cadhost::Database& db, std::string& error);

} // namespace drawcheck
