#include "OffscreenSurface.h"

#include <GL/osmesa.h>
#include <png.h>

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
    if (m_context)
        OSMesaDestroyContext(static_cast<OSMesaContext>(m_context));
    m_context = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
    return m_context && MakeCurrent();
}

bool OffscreenSurface::MakeCurrent()
{
    return m_context && OSMesaMakeCurrent(static_cast<OSMesaContext>(m_context), m_pixels.data(),
                                          GL_UNSIGNED_BYTE, m_width, m_height);
}

CKgBitmap OffscreenSurface::Image() const
{
    CKgBitmap image;
    image.m_width = m_width;
    image.m_height = m_height;
    image.m_pixels.reserve(m_pixels.size());
    const size_t row = static_cast<size_t>(m_width) * 4;
    for (int y = m_height - 1; y >= 0; --y)
        image.m_pixels.insert(image.m_pixels.end(), m_pixels.begin() + y * row, m_pixels.begin() + (y + 1) * row);
    return image;
}

std::string EncodePng(const CKgBitmap& image)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
        },
        nullptr);
    png_set_IHDR(png, info, image.m_width, image.m_height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(static_cast<size_t>(image.m_width) * 3);
    for (int y = 0; y < image.m_height; ++y)
    {
        const unsigned char* src = image.m_pixels.data() + static_cast<size_t>(y) * image.m_width * 4;
        for (int x = 0; x < image.m_width; ++x)
            for (int c = 0; c < 3; ++c)
                row[static_cast<size_t>(x) * 3 + c] = src[x * 4 + c];
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
