#pragma once
// Test utility: an OSMesa drawing surface (RGBA, y up) and the PNG encoding
// of rendered images for comparison with references in golden/.
#include "CKgBitmap.h"
#include "CKgContext.h"

#include <string>
#include <vector>

class OffscreenSurface : public CKgGlSurface
{
public:
    OffscreenSurface(int width, int height);
    ~OffscreenSurface() override;
    bool CreateContext() override;
    bool MakeCurrent() override;
    void ReleaseCurrent() override {}
    void SwapBuffers() override {}

    // The surface's pixels, rows top-down.
    CKgBitmap Image() const;

private:
    int m_width;
    int m_height;
    std::vector<unsigned char> m_pixels;
    void* m_context = nullptr;
};

// PNG bytes (8-bit RGB, alpha dropped) of the image.
std::string EncodePng(const CKgBitmap& image);
