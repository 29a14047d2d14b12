// The preview library's detail "F-F" for the side-span cast segment page: the
// strip at the girder end as the plug-in draws it, with the thickening's
// lengths "W2" and "W3" and its height "h2" as sketch items and the flange
// tip depth measured.
#include "CKxDrawCantaThick.h"
#include "KxViewScale.h"

#include "CKxFlangeEndStrip.h"

#include "CKgAlignDimension.h"

GIRDERPLOT_BEGIN_NAMESPACE

int CKxDrawCantaThick::DrawCantaThick(const CKmPoint3d& pt, double dScale)
{
    if (!KxViewScale::Usable(dScale, L"F-F"))
        return 1;
    const CKxFlangeEndStrip strip = DrawStrip(pt, dScale);
    auto linear = [this](const CKmPoint3d& p1, const CKmPoint3d& p2, CKgEnum::DimMode mode, double shift, double offset,
                         const wchar_t* symbol)
    { AppendSketchDimension(new CKgLinearDimension(p1, p2, mode, shift, offset, symbol)); };
    const double top = strip.cut.y;
    const CKmPoint3d d1(strip.EndX(), top, 0.0);
    const CKmPoint3d d2(d1.x + strip.constLength, top, 0.0);
    const CKmPoint3d d3(d2.x + strip.transLength, top, 0.0);
    linear(d1, d2, CKgEnum::DimHorizontal, 1.0, 4.0, L"W2");
    linear(d2, d3, CKgEnum::DimHorizontal, 1.0, 4.0, L"W3");
    // The tip depth is the standard section's, not a parameter of the page.
    const CKmPoint3d e1(d3.x + 20.0, top, 0.0);
    const CKmPoint3d e2(e1.x, top - strip.tip, 0.0);
    CKdDraw::CreateEntAlignDimension(e1, e2, CKdEnum::DimVertical, 1.0, 0.0, CString(),
                                     static_cast<CKdObjectIdArray*>(nullptr));
    linear(CKmPoint3d(d2.x, e2.y - strip.thicken, 0.0), e2, CKgEnum::DimVertical, 0.0, -4.0, L"h2");
    return 1;
}

GIRDERPLOT_END_NAMESPACE
