#pragma once
// The host window's picture of a drawing: the model space of the host's
// database translated into glcanvas's drawing database, which the 2-D view
// draws through its camera and SHX fonts. Entities come out as DXF readers
// show them: block references (the title block too), dimensions and
// multi-line texts broken into their pieces, colours and line types resolved
// by layer and by block, entities on layers that are off or frozen left out.
#include <filesystem>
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

// Empties the scene's model space and fills it from the drawing's model
// space; the number of scene entities made.
int BuildScene(const Database& drawing, CKgDatabase& scene);

} // namespace cadhost
