#include "CKgBitmapFont.h"

#include "CKgGl.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct Glyph
{
    int width = 0;
    int height = 0;
    double left = 0.0;
    double descent = 0.0;
    double advance = 0.0;
    std::vector<unsigned char> bits;  // rows bottom-up, MSB first
};

class FontCache
{
public:
    static FontCache& Instance()
    {
        static FontCache cache;
        return cache;
    }

    const std::string& Path() const { return m_path; }

    const Glyph* Get(wchar_t c, int height)
    {
        if (!m_face || height <= 0)
            return nullptr;
        const auto key = std::make_pair(static_cast<unsigned long>(c), height);
        auto it = m_glyphs.find(key);
        if (it != m_glyphs.end())
            return &it->second;
        Glyph g;
        if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(height)) != 0 ||
            FT_Load_Char(m_face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            return nullptr;
        const FT_GlyphSlot slot = m_face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = -slot->bitmap_left;
        g.descent = g.height - slot->bitmap_top;
        g.advance = slot->advance.x / 64.0;
        const int rowBytes = (g.width + 7) / 8;
        g.bits.assign(static_cast<size_t>(rowBytes) * static_cast<size_t>(g.height), 0);
        for (int r = 0; r < g.height; ++r)
        {
            const unsigned char* src = bm.buffer + r * bm.pitch;
            // glBitmap rows run bottom-up.
            unsigned char* dst = g.bits.data() + static_cast<size_t>(g.height - 1 - r) * rowBytes;
            for (int b = 0; b < rowBytes; ++b)
                dst[b] = src[b];
        }
        return &m_glyphs.emplace(key, std::move(g)).first->second;
    }

private:
    FontCache()
    {
        std::vector<std::string> candidates;
        if (const char* env = std::getenv("BOXGIRDER_CJK_FONT"))
            candidates.emplace_back(env);
        candidates.emplace_back("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        candidates.emplace_back("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
        std::error_code ec;
        for (const std::string& p : candidates)
            if (!p.empty() && std::filesystem::exists(p, ec))
            {
                m_path = p;
                break;
            }
        if (m_path.empty() || FT_Init_FreeType(&m_library) != 0)
            return;
        if (FT_New_Face(m_library, m_path.c_str(), 0, &m_face) != 0)
            m_face = nullptr;
    }
    ~FontCache()
    {
        if (m_face)
            FT_Done_Face(m_face);
        if (m_library)
            FT_Done_FreeType(m_library);
    }

    std::string m_path;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    std::map<std::pair<unsigned long, int>, Glyph> m_glyphs;
};
}  // namespace

int CKgBitmapFont::DrawText(const wchar_t* text, int pixelHeight)
{
    if (!text)
        return 0;
    FontCache& cache = FontCache::Instance();
    CKgGlBackend& gl = KgGlCurrent();
    int drawn = 0;
    for (const wchar_t* p = text; *p; ++p)
    {
        const Glyph* g = cache.Get(*p, pixelHeight);
        if (!g)
            continue;
        gl.Bitmap(g->width, g->height, g->left, g->descent, g->advance, 0.0,
                  g->bits.empty() ? nullptr : g->bits.data());
        ++drawn;
    }
    return drawn;
}

const char* CKgBitmapFont::FontPath()
{
    return FontCache::Instance().Path().c_str();
}
