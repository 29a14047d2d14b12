#include "OffscreenSurface.h"

#include <GL/osmesa.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

OffscreenSurface::OffscreenSurface(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * 4, 0)
{
}

OffscreenSurface::~OffscreenSurface()
{
    if (m_context)
        OSMesaDestroyContext(static_cast<OSMesaContext>(m_context));
}

bool OffscreenSurface::CreateContext()
{
    m_context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    return m_context && MakeCurrent();
}

bool OffscreenSurface::MakeCurrent()
{
    return m_context && OSMesaMakeCurrent(static_cast<OSMesaContext>(m_context), m_pixels.data(),
                                          GL_UNSIGNED_BYTE, m_width, m_height);
}

std::vector<unsigned char> OffscreenSurface::Png() const
{
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, m_width, m_height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(static_cast<size_t>(m_width) * 3);
    for (int y = m_height - 1; y >= 0; --y)
    {
        const unsigned char* src = m_pixels.data() + static_cast<size_t>(y) * m_width * 4;
        for (int x = 0; x < m_width; ++x)
            for (int c = 0; c < 3; ++c)
                row[static_cast<size_t>(x) * 3 + c] = src[x * 4 + c];
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string CompareGolden(const std::string& name, const std::vector<unsigned char>& png)
{
    const std::filesystem::path ref = std::filesystem::path("golden") / name;
    const char* update = std::getenv("BOXGIRDER_UPDATE_GOLDEN");
    if (update && std::string(update) == "1")
    {
        std::ofstream(ref, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                   static_cast<std::streamsize>(png.size()));
        return {};
    }
    std::ifstream in(ref, std::ios::binary);
    const std::vector<unsigned char> expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (expected == png)
        return {};
    const std::filesystem::path out = ref.string() + ".out";
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                               static_cast<std::streamsize>(png.size()));
    return "image differs from " + std::filesystem::absolute(ref).string() + "; written to " +
           std::filesystem::absolute(out).string();
}
