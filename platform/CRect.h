#pragma once
// Window client rectangles and sizes in pixels (x to the right, y downwards).
// A CRect excludes its right and bottom edges where it is filled or
// invalidated; code that keeps inclusive cell rectangles says so.
#include "CPoint.h"
#include "WinTypes.h"

#include <algorithm>

struct RECT
{
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

class CSize
{
public:
    constexpr CSize() = default;
    constexpr CSize(int initCx, int initCy) : cx(initCx), cy(initCy) {}
    friend constexpr bool operator==(CSize a, CSize b) = default;

    LONG cx = 0;
    LONG cy = 0;
};

class CRect : public RECT
{
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void InflateRect(int dx, int dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    constexpr void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // The overlap of a and b; false (and an empty rectangle) when none.
    constexpr bool IntersectRect(const RECT& a, const RECT& b)
    {
        *this = CRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom));
        if (IsRectEmpty())
        {
            *this = CRect();
            return false;
        }
        return true;
    }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
