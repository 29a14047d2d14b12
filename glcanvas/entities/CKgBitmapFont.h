#pragma once
// Screen-aligned text drawn as glBitmap glyphs rendered with FreeType from a
// CJK font of the system, in place of the Windows bitmap-font call. Sizes are
// pixels. The font file is $BOXGIRDER_CJK_FONT, else the first of the known
// Debian CJK fonts that exists; without one, texts draw nothing.
class CKgBitmapFont
{
public:
    // Draws the text from the current raster position, one glyph after the
    // other; returns the number of glyphs drawn.
    static int DrawText(const wchar_t* text, int pixelHeight);
    // The font file in use; empty when none was found.
    static const char* FontPath();
};
