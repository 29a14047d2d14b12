#pragma once
// The host window's picture of a drawing: the model space of the host's
// database translated into glcanvas's drawing database, which the 2-D view
// draws through its camera and SHX fonts. Entities come out as DXF readers
// show them: block references (the title block too), dimensions and
// multi-line texts broken into their pieces, colours and line types resolved
// by layer and by block, entities on layers that are off or frozen left out.
#include <filesystem>
#include <stdexcept>
#include <vector>

class CKgDatabase;

namespace cadhost
{

class Database;

// The RGB value (0x00BBGGRR) of an AutoCAD colour index 1..255; white outside.
unsigned long AciColour(int aci);

// A line type's dash pattern (dashes positive, gaps negative, dots 0) as a
// 16-bit OpenGL stipple, lowest bit first, each piece its share of the bits
// (at least one); 0xFFFF for a solid line.
unsigned short StipplePattern(const std::vector<double>& dashes);

// The installation's font folder for a host program at that path: the
// staged "Font" beside it, else the build's staged installation.
std::filesystem::path HostFontFolder(const std::filesystem::path& program);

// How much of a drawing the picture shows as drawn. Beyond it an entity shows
// as the box of its extents (a block reference, a text, a polyline, a hatch),
// a dashed hatch line as a solid line, and entities past the whole budget not
// at all; the host's command line says what was simplified.
struct SceneBudget
{
    long points = 6'000'000;          // vertices of the whole scene
    long expandedPieces = 1'000'000;  // entities from block references, texts and dimensions
    int polylineVertices = 200'000;   // vertices of one polyline or of one hatch's loops
    int hatchLoops = 5'000;           // loops of one hatch
    double hatchWork = 5e7;           // pattern lines times loop edges of one hatch
    int dashesPerLine = 2'000;        // pattern repeats along one hatch line
    int textLength = 10'000;          // characters of one text
};

// The picture of a drawing could not be made at all (memory ran out); the
// scene or picture is left empty and the drawing is untouched.
class PictureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Says on the host's command line that count entities (or lines) of the
// picture show otherwise than drawn: "图形显示已简化：<count><what>。".
void TellSimplified(long count, const wchar_t* what);

// Empties the scene's model space and fills it from the drawing's model
// space within the budget; the number of scene entities made. Throws only
// PictureError.
int BuildScene(const Database& drawing, CKgDatabase& scene, const SceneBudget& budget = {});

} // namespace cadhost
