// The preview library's DimSection: the section's parameters labelled with the
// symbols of the standard cross-section page ("W", "a", "c1" ... "i1%"), each
// handed to the sketch window as a sketch item; the girder depth, the centre
// line with its caption and the web slope marks as plain drawing.
#include "CKxDrawBoxSection.h"

#include "CKgAlignDimension.h"
#include "CKgHeightDimension.h"

#include "CKmCurrency.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
CKdObjectIdArray* const kNoIds = nullptr;

// The deck's top line at x, on the left half (left edge to crown) or on the right one.
CKmPoint3d TopOf(const CKrBoxSection& s, double x, bool left)
{
    return CKmCurrency::GetLinePointByCoordinate(left ? s.ptTopLeft : s.ptTopRight, s.ptCrown, x, 1);
}
} // namespace

void CKxDrawBoxSection::DimSection()
{
    const CKrBoxSection& s = *m_pBoxSection;
    const bool twoChamfers = s.GetArmChopMode() == CKrEnum::ChopTwoStep;
    const double topY = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y});
    auto linear = [this](const CKmPoint3d& p1, const CKmPoint3d& p2, int mode, double shift, double offset,
                         const wchar_t* symbol) {
        AppendSketchDimension(
            new CKgLinearDimension(p1, p2, static_cast<CKgEnum::DimMode>(mode), shift, offset, symbol));
    };

    SetCurLayer(CKdEnum::LayerDim);
    linear(CKmPoint3d(s.ptTopLeft.x, topY, 0), CKmPoint3d(s.ptTopRight.x, topY, 0), 1, 0, 4.0, L"W");
    linear(s.ptArmEndLeft, s.ptTopLeft, 2, 0, -3.0, L"a");
    linear(s.ptArmRootLeft, TopOf(s, s.ptArmRootLeft.x, true), 2, 0, 0, twoChamfers ? L"c2" : L"c1");
    if (twoChamfers)
        linear(s.ptArmChopLeft, TopOf(s, s.ptArmChopLeft.x, true), 2, 0, 0, L"c1");
    const CKmPoint3d t = TopOf(s, (s.ptTopChopLeft.x + s.ptCrown.x) / 2.0, true);
    linear(CKmPoint3d(t.x, t.y - s.dTopThick, t.z), t, 2, 0, 0, L"t");
    if (twoChamfers)
        linear(CKmPoint3d(s.ptArmChopLeft.x, s.ptBotLeft.y, 0), s.ptArmRootLeft, 1, -2.0, -4.0, L"a2");
    linear(CKmPoint3d(s.ptTopLeft.x, s.ptBotLeft.y, 0), twoChamfers ? s.ptArmChopLeft : s.ptArmRootLeft, 1, -2.0,
           -4.0, L"a1");
    linear(s.ptWebTopRight, s.iChopHeiMode == 0 ? s.ptTopChopRight : TopOf(s, s.ptWebTopRight.x, false), 2, 0, -3.0,
           L"j2");
    linear(s.ptWebTopLeft, s.ptTopChopLeft, 1, 0, -3.0, L"k2");
    linear(s.ptWebBotLeft, s.ptBotChopLeft, 1, 0, 3.0, L"k1");
    linear(s.ptWebBotRight, s.ptBotChopRight, 2, 0, -3.0, L"j1");

    // The depth is measured, not a parameter of the page: no sketch item.
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(s.ptCrown.x, s.ptBotLeft.y, 0), s.ptCrown, CKdEnum::DimVertical, 0,
                                     -2.0, m_bDimVar ? CString(L"h") : CString(), kNoIds);
    DrawCentreLine(s, topY);

    SetCurLayer(CKdEnum::LayerDim);
    auto slope = [&](const CKmPoint3d& webHead, bool left) {
        const CKmPoint3d r = TopOf(s, webHead.x, left);
        const CKmPoint3d m = CKmCurrency::GetLinePointByFactor(s.ptCrown, r, 0.5);
        AppendSketchDimension(new CKgCrossSlopeDimension(CKmPoint3d(m.x + 0.5, m.y, m.z),
                                                         CKmPoint3d(r.x + 0.5, r.y, r.z), L"i1%"));
    };
    slope(s.ptArmRootRight, false);
    if (s.GetTransverseSlopeMode() == CKrEnum::SlopeCrown)
        slope(s.ptArmRootLeft, true);
    if (s.GetWebDirectMode() == CKrEnum::WebInclined) {
        const double size = m_bReducedMark ? 0.25 : 1.0;
        DrawTriangleSlope(CKmPoint3d((s.ptBotLeft.x + s.ptTopLeft.x) / 2.0, s.ptBotChopLeft.y, 0), s.dWebSlope, size);
        DrawTriangleSlope(CKmPoint3d((s.ptBotRight.x + s.ptTopRight.x) / 2.0, s.ptBotChopRight.y, 0), s.dWebSlope,
                          -size);
    }
}

GIRDERPLOT_END_NAMESPACE
