#pragma once
// An image rendered into memory: 8-bit RGBA pixels, rows from the top.
#include <vector>

class CKgBitmap
{
public:
    friend bool operator==(const CKgBitmap&, const CKgBitmap&) = default;

    int m_width = 0;
    int m_height = 0;
    // m_width × m_height × 4 bytes.
    std::vector<unsigned char> m_pixels;
};
