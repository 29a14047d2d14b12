#include "CKgViewCursors.h"

#include <wx/image.h>

#include <cmath>

namespace
{
// A 32 × 32 image, white everywhere but black where draw(x, y) is true and a
// transparent mask outside outline(x, y).
template <class Draw, class Outline>
wxCursor MakeCursor(int hotX, int hotY, Draw draw, Outline outline)
{
    wxImage image(32, 32);
    image.SetMaskColour(255, 0, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            if (draw(x, y))
                image.SetRGB(x, y, 0, 0, 0);
            else if (outline(x, y))
                image.SetRGB(x, y, 255, 255, 255);
            else
                image.SetRGB(x, y, 255, 0, 255);
        }
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotX);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotY);
    return wxCursor(image);
}

bool Near(double d, double r, double w)
{
    return std::fabs(d - r) <= w;
}

wxCursor Hand()
{
    // Palm below, four fingers above, the thumb on the left.
    const auto inside = [](int x, int y)
    {
        const bool palm = x >= 4 && x <= 19 && y >= 14 && y <= 26;
        const bool finger = y >= 3 && y <= 14 &&
                            ((x >= 5 && x <= 7) || (x >= 9 && x <= 11) || (x >= 13 && x <= 15) || (x >= 17 && x <= 19));
        const bool thumb = x >= 0 && x <= 4 && y >= 12 && y <= 18;
        return palm || finger || thumb;
    };
    const auto edge = [inside](int x, int y)
    { return inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)); };
    return MakeCursor(8, 7, edge, inside);
}

wxCursor Magnifier()
{
    // A lens about (10, 10) with a plus in its upper half and a minus in its
    // lower half, and a handle down to the right.
    const auto lens = [](int x, int y) { return std::hypot(x - 10.0, y - 10.0); };
    const auto draw = [lens](int x, int y)
    {
        const double d = lens(x, y);
        const bool ring = Near(d, 8.5, 1.0);
        const bool plus = (y == 7 && x >= 7 && x <= 13) || (x == 10 && y >= 4 && y <= 10 && y != 7 && y < 11 && y > 3);
        const bool minus = y == 13 && x >= 7 && x <= 13;
        const bool handle = x >= 16 && x <= 28 && std::abs((x - y)) <= 1;
        return ring || (d < 8 && (plus || minus)) || handle;
    };
    const auto outline = [lens, draw](int x, int y) { return lens(x, y) <= 10.0 || draw(x, y); };
    return MakeCursor(6, 6, draw, outline);
}

wxCursor Turning()
{
    // Three quarters of a circle about (15, 15) with an arrow head at its end.
    const auto draw = [](int x, int y)
    {
        const double d = std::hypot(x - 15.0, y - 15.0);
        const bool arc = Near(d, 10.0, 1.0) && !(x > 15 && y < 15);
        const bool head = y >= 2 && y <= 8 && x >= 12 && x <= 18 && std::abs(x - 15) <= y - 2;
        const bool corner = x <= 2 && y <= 2;
        return arc || head || corner;
    };
    const auto outline = [draw](int x, int y)
    { return draw(x, y) || draw(x - 1, y) || draw(x + 1, y) || draw(x, y - 1) || draw(x, y + 1); };
    return MakeCursor(0, 0, draw, outline);
}
} // namespace

const wxCursor& KgViewCursor(CKgViewCursor cursor)
{
    static const wxCursor arrow(wxCURSOR_ARROW);
    static const wxCursor cross(wxCURSOR_CROSS);
    static const wxCursor pan = Hand();
    static const wxCursor zoom = Magnifier();
    static const wxCursor rotate = Turning();
    switch (cursor)
    {
    case CKgViewCursor::Cross:
        return cross;
    case CKgViewCursor::Pan:
        return pan;
    case CKgViewCursor::Zoom:
        return zoom;
    case CKgViewCursor::Rotate:
        return rotate;
    default:
        return arrow;
    }
}
