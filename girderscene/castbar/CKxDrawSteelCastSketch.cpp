// The preview library's symbols of the common-reinforcement pages, on the
// cast segment's cross-section that DrawWorking drew: the covers "p1" to
// "p9", the longitudinal spacings "s1" to "s5" and the transverse bars'
// projection "L1". T is the top slab's longitudinal bars from the left deck
// edge, V the left web's outer-face bars upwards. A row whose bars were not
// recorded is left out.
#include "CKxDrawSteelCast.h"
#include "KxDrawLines.h"
#include "KxSketchSymbol.h"

#include "CKmCurrency.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using KxDrawLines::At;
using KxSketchSymbol::InwardNormal;
using KxSketchSymbol::Linear;

// A cover pointer: its arrow at the face point, its centre inside.
void Pointer(const CKdDocument& document, const CKmPoint3d& arcPoint, const CKmPoint3d& centre, const wchar_t* symbol)
{
    KxSketchSymbol::Radius(document, centre, arcPoint, -5.0, symbol);
}

// The top slab's longitudinal bars by rising x: the left flange's top layer,
// then the top slab's; a dot both lists hold counts once.
CKmPointArray TopSlabBars(const CKxDrawSteelSection& section)
{
    std::vector<CKmPoint3d> bars;
    for (const CKmPointArray* list : {&section.m_arrArmLeftBar, &section.m_arrTopBar})
        for (int i = 0; i < list->GetSize(); ++i)
            bars.push_back((*list)[i]);
    std::sort(bars.begin(), bars.end(), [](const CKmPoint3d& a, const CKmPoint3d& b) { return a.x < b.x; });
    CKmPointArray out;
    for (const CKmPoint3d& p : bars)
        if (out.GetSize() == 0 || std::fabs(p.x - out[out.GetSize() - 1].x) > 5e-9 ||
            std::fabs(p.y - out[out.GetSize() - 1].y) > 5e-9)
            out.Add(CKmPoint3d(p));
    return out;
}

// The first index whose bar lies right of x by more than 5e-9; -1 when none.
int FirstRightOf(const CKmPointArray& T, double x)
{
    for (int i = 0; i < T.GetSize(); ++i)
        if (T[i].x - x > 5e-9)
            return i;
    return -1;
}
} // namespace

void CKxDrawSteelCast::DimCommonProtect()
{
    if (m_SteelSection.m_pBoxSection == nullptr)
        return;
    const CKrBoxSection& s = *m_SteelSection.m_pBoxSection;
    SetCurLayer(CKdEnum::LayerDim);
    const CKmVector3d nTop = InwardNormal(s.ptTopLeft, s.ptCrown);
    CKmPoint3d S = CKmCurrency::GetLinePointByCoordinate(s.ptTopLeft, s.ptCrown, s.ptTopLeft.x + 20.0, 1);
    Pointer(*this, S, S + nTop * 10.0, L"p1");
    S = CKmCurrency::GetLinePointByCoordinate(s.ptTopChopLeft, s.ptTopChopRight, s.ptTopChopLeft.x + 20.0, 1);
    Pointer(*this, S, S - nTop * 10.0, L"p2");
    S = s.ptArmEndLeft + (s.ptArmChopLeft - s.ptArmEndLeft) * 0.1;
    Pointer(*this, S, S + InwardNormal(s.ptArmChopLeft, s.ptArmEndLeft) * 10.0, L"p3");
    const CKmPoint3d p4 = s.ptBotChopLeft + CKmVector3d(20.0, 0.0, 0.0);
    Pointer(*this, p4, p4 + CKmVector3d(0.0, 10.0, 0.0), L"p4");
    S = At(p4.x, s.ptBotLeft.y);
    Pointer(*this, S, S - CKmVector3d(0.0, 10.0, 0.0), L"p5");
    const CKmVector3d nWeb = InwardNormal(s.ptBotLeft, s.ptArmRootLeft);
    S = CKmCurrency::GetLinePointByCoordinate(s.ptBotLeft, s.ptArmRootLeft, s.ptBotLeft.y + 20.0, 0);
    Pointer(*this, S, S + nWeb * 10.0, L"p6");
    const CKmPoint3d p7 =
        CKmCurrency::GetLinePointByCoordinate(s.ptWebBotLeft, s.ptWebTopLeft, s.ptWebBotLeft.y + 10.0, 0);
    Pointer(*this, p7, p7 - nWeb * 10.0, L"p7");
    if (SectionCellCount() > 1)
    {
        S = At(s.ptMidWebLeft[0][1].x, p7.y);
        Pointer(*this, S, S - CKmVector3d(10.0, 0.0, 0.0), L"p8");
    }
    const CKmPointArray T = TopSlabBars(m_SteelSection);
    if (T.GetSize() >= 2)
        Linear(*this, s.ptTopLeft, T[1], 1, 0.0, 4.0, L"p9");
}

void CKxDrawSteelCast::DimLongitudinalSpace()
{
    if (m_SteelSection.m_pBoxSection == nullptr)
        return;
    const CKrBoxSection& s = *m_SteelSection.m_pBoxSection;
    const CKmPointArray T = TopSlabBars(m_SteelSection);
    const CKmPointArray& V = m_SteelSection.m_arrLeftWebOuterBar;
    if (T.GetSize() < 3)
        return;
    const CKxSteelProtection& cover = m_SteelSection.m_objSteelDraw.m_SteelProtection;
    SetCurLayer(CKdEnum::LayerDim);
    Linear(*this, T[1], T[2], 1, 0.0, 4.0, L"s1");
    const int i = FirstRightOf(T, s.ptArmRootLeft.x);
    if (i >= 0 && i + 3 < T.GetSize())
        Linear(*this, T[i + 2], T[i + 3], 1, 0.0, 4.0, L"s2");
    const int j = FirstRightOf(T, s.ptBotChopLeft.x);
    if (j >= 0 && j + 6 < T.GetSize())
    {
        const double low = s.ptBotChopLeft.y - cover.m_dBotSlabTopCover;
        const double high = s.ptTopChopLeft.y + cover.m_dTopSlabBottomCover;
        Linear(*this, At(T[j + 5].x, low), At(T[j + 6].x, low), 1, 0.0, 4.0, L"s3");
        Linear(*this, At(T[j + 5].x, high), At(T[j + 6].x, high), 1, 0.0, -4.0, L"s4");
    }
    if (V.GetSize() > 6)
        Linear(*this, V[5], V[6], 2, 0.0, -4.0, L"s5");
}

void CKxDrawSteelCast::DimTransSpace()
{
    if (m_SteelSection.m_pBoxSection == nullptr)
        return;
    if (TopSlabBars(m_SteelSection).GetSize() < 3)
        return;
    const CKrBoxSection& s = *m_SteelSection.m_pBoxSection;
    const CKxProjectSteel& steel = m_SteelSection.m_objSteelDraw;
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPoint3d P = s.ptTopChopLeft + CKmVector3d(0.0, steel.m_SteelProtection.m_dTopSlabBottomCover, 0.0);
    Linear(*this, P, P - CKmVector3d(steel.m_TransverseSteel.m_dSlabBarExtend, 0.0, 0.0), 1, 0.0, 4.0, L"L1");
}

GIRDERPLOT_END_NAMESPACE
