#include "CKgEnum.h"

COLORREF CKgEnum::GetColorRef(int index)
{
    switch (index)
    {
    case 1: return 0x0000FF;
    case 2: return 0x00FFFF;
    case 3: return 0x00FF00;
    case 4:
    case 252: return 0xFFFF00;
    case 5: return 0xFF0000;
    case 6: return 0xFF00FF;
    case 8: return 0x000000;
    case 9: return RGB(231, 101, 26);
    default: return 0xFFFFFF;
    }
}

int CKgEnum::GetColorIndex(COLORREF colour)
{
    switch (colour)
    {
    case 0x000000: return 8;
    case 0x0000FF: return 1;
    case 0x00FFFF: return 2;
    case 0x00FF00: return 3;
    case 0xFFFF00: return 4;
    case 0xFF0000: return 5;
    case 0xFF00FF: return 6;
    case 0xFFFFFF: return 7;
    default: return -1;
    }
}

CKgEnum::AlignType CKgEnum::AlignMode2Type(AlignMode mode)
{
    if (mode < 1 || mode > 9)
        return AlignTypeCenterMiddle;
    const int m = static_cast<int>(mode) - 1;
    return static_cast<AlignType>(3 * (m % 3) + m / 3);
}
