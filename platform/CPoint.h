#pragma once
// A position in window client pixels (x to the right, y downwards) or an
// offset between two such positions.
#include "WinTypes.h"

class CPoint
{
public:
    constexpr CPoint() = default;
    constexpr CPoint(int initX, int initY) : x(initX), y(initY) {}

    constexpr void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    constexpr void Offset(CPoint delta) { Offset(delta.x, delta.y); }

    friend constexpr bool operator==(CPoint a, CPoint b) = default;

    LONG x = 0;
    LONG y = 0;
};
