#pragma once
// Test utility: an OSMesa drawing surface (RGBA, y up) and PNG comparison
// with a reference image in golden/.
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

    // PNG bytes of the image, rows top-down.
    std::vector<unsigned char> Png() const;

private:
    int m_width;
    int m_height;
    std::vector<unsigned char> m_pixels;
    void* m_context = nullptr;
};

// Compares the PNG with golden/<name>; on a mismatch writes golden/<name>.out
// and returns a message naming both paths. BOXGIRDER_UPDATE_GOLDEN=1 rewrites
// the reference. Empty when equal.
std::string CompareGolden(const std::string& name, const std::vector<unsigned char>& png);
