#pragma once
// The one dialog-unit layout: points, sizes and rectangles given in the
// dialog units of a window (set by its font, as the dialog templates give
// them), in pixels. A window header: it includes wxWidgets.
#include <wx/gdicmn.h>
#include <wx/window.h>

class WxDialogUnits
{
public:
    explicit WxDialogUnits(const wxWindow* units) : m_units(units) {}

    wxPoint At(int x, int y) const { return m_units->ConvertDialogToPixels(wxPoint(x, y)); }
    wxSize Size(int width, int height) const { return m_units->ConvertDialogToPixels(wxSize(width, height)); }
    // A width with the toolkit's natural height.
    wxSize Width(int width) const { return wxSize(Size(width, 0).x, -1); }
    wxRect Rect(int x, int y, int width, int height) const { return wxRect(At(x, y), Size(width, height)); }

private:
    const wxWindow* m_units;
};

// The rectangle x, y, w, h in dialog units of `units`, in pixels.
inline wxRect DialogRect(const wxWindow* units, int x, int y, int w, int h)
{
    return WxDialogUnits(units).Rect(x, y, w, h);
}
