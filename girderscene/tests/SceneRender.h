#pragma once
// Renders a drawing database's model space off-screen, fitted to the view on
// the dark background, to <test output>/png/<name>.png.
#include <cstdint>

class CKgDatabase;
class CKmExtents3d;

// The number of bytes of the PNG written; 0 when no context could be made.
std::uintmax_t RenderToPng(CKgDatabase& database, const char* name);
// The same, fitted to `window` instead of the whole model space.
std::uintmax_t RenderToPng(CKgDatabase& database, const char* name, const CKmExtents3d& window);
