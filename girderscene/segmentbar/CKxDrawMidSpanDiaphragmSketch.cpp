// The preview library's symbols of the mid-span diaphragm's rebar page, on
// the cross-section that DrawWorking drew: "s1" the spacing of the vertical
// legs, "s2" of the horizontal bars, "s3" the bars' ends from the web's outer
// face, "s4" and "s5" the legs' ends from the top and from the bottom. A row
// whose recorded bars are missing is left out.
#include "CKxDrawMidSpanDiaphragm.h"
#include "KxDrawLines.h"
#include "KxSketchSymbol.h"

#include "CKmCurrency.h"

GIRDERPLOT_BEGIN_NAMESPACE

void CKxDrawMidSpanDiaphragm::DimMidSpanDiaphragm()
{
    using KxDrawLines::At;
    using KxSketchSymbol::Linear;
    const CKmPointArray& V = m_SectStirrupPoints;
    const CKmPointArray& T = m_SectTransPoints;
    const CKrBoxSection& s = m_BoxSection;
    SetCurLayer(CKdEnum::LayerDim);
    if (V.GetSize() >= 7)
        Linear(*this, V[5], V[6], 1, 0.0, 4.0, L"s1");
    if (T.GetSize() >= 5)
        Linear(*this, T[3], T[4], 2, 0.0, -4.0, L"s2");
    if (T.GetSize() >= 1)
        Linear(*this, T[0], CKmCurrency::GetLinePointByCoordinate(s.ptBotLeft, s.ptArmRootLeft, T[0].y, 0), 1, 0.0,
               -4.0, L"s3");
    if (V.GetSize() >= 1)
        Linear(*this, V[0], CKmCurrency::GetLinePointByCoordinate(s.ptTopLeft, s.ptCrown, V[0].x, 1), 2, 0.0, -4.0,
               L"s4");
    if (V.GetSize() >= 1 && T.GetSize() >= 1)
        Linear(*this, At(V[0].x, s.ptBotLeft.y), At(V[0].x, T[0].y - m_Steel.m_DiaphragmSteel.m_dBottomDistance), 2,
               0.0, 4.0, L"s5");
}

GIRDERPLOT_END_NAMESPACE
