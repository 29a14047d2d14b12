// The preview library's frames of the zero-block sketch on the GUI's zero-block
// page: the outlines of both views as the plug-in draws them, with the page's
// symbols as sketch items. Hollow block (type 0): "W0/2", "W1", "a0", "a1",
// "h0", "h1", "b0", "b1", "j0", "j1" in the elevation, "i0", "i1", "k0",
// "k1" in the plan; solid block (type 1): "W0/2", "a1", "b1", "j1" and "i1", "k1".
#include "CKxDrawZeroView.h"
#include "KxDrawLines.h"
#include "KxSketchSymbol.h"

#include "CKmCurrency.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using KxDrawLines::At;
using KxSketchSymbol::Linear;
} // namespace

int CKxDrawZeroView::DrawFacadeInnerFrame1(const CKmPoint3d& pt)
{
    DrawFacadeFrame(pt, true, m_arrFacadePoint);
    const CKmPointArray& F = m_arrFacadePoint;
    SetCurLayer(CKdEnum::LayerDim);
    Linear(*this, F[0], F[13], 1, 1.0, 4.0, L"W0/2");
    Linear(*this, CKmCurrency::GetMiddlePoint(F[7], F[8]), CKmCurrency::GetMiddlePoint(F[13], F[14]), 1, 0.0, 0.0,
           L"W1");
    Linear(*this, F[7], F[6], 1, 0.0, -4.0, L"a0");
    Linear(*this, F[13], F[12], 1, 0.0, -4.0, L"a1");
    Linear(*this, F[0], F[5], 2, 5.0, 0.0, L"h0");
    Linear(*this, F[10], F[4], 2, 5.0, 0.0, L"h1");
    Linear(*this, F[6], F[7], 2, 0.0, -4.0, L"b0");
    Linear(*this, F[12], F[13], 2, 0.0, 4.0, L"b1");
    Linear(*this, F[9], F[8], 2, 0.0, -4.0, L"j0");
    Linear(*this, F[15], F[14], 2, 0.0, 4.0, L"j1");
    return 1;
}

int CKxDrawZeroView::DrawFacadeOuterFrame2(const CKmPoint3d& pt)
{
    CKmPointArray G;
    DrawFacadeFrame(pt, false, G);
    SetCurLayer(CKdEnum::LayerDim);
    Linear(*this, At(G[0].x, pt.y + 5.0), At(G[13].x, pt.y + 5.0), 1, 1.0, 4.0, L"W0/2");
    Linear(*this, G[13], G[12], 1, 0.0, -4.0, L"a1");
    Linear(*this, G[12], G[13], 2, 0.0, 4.0, L"b1");
    Linear(*this, G[15], G[14], 2, 0.0, 4.0, L"j1");
    return 1;
}

void CKxDrawZeroView::DimPlanHaunches(const CKdDocument& document, const PlanPoints& points, bool zeroSide)
{
    const CKmPoint3d* G = points.G;
    if (zeroSide)
        Linear(document, G[2], G[1], 1, 0.0, -4.0, L"i0");
    Linear(document, G[3], G[4], 1, 0.0, -4.0, L"i1");
    if (zeroSide)
        Linear(document, G[1], G[2], 2, 0.0, -4.0, L"k0");
    Linear(document, G[4], G[3], 2, 0.0, 4.0, L"k1");
}

int CKxDrawZeroView::DrawPlanOuterFrame1(const CKmPoint3d& pt)
{
    DrawPlanFrame(pt, true, SideWeb0());
    PlanPoints q;
    std::copy(m_ptWork[1][0], m_ptWork[1][0] + 6, q.G);
    SetCurLayer(CKdEnum::LayerDim);
    DimPlanHaunches(*this, q, true);
    return 1;
}

int CKxDrawZeroView::DrawPlanOuterFrame2(const CKmPoint3d& pt)
{
    DrawPlanFrame(pt, false, SideWeb0());
    PlanPoints q;
    std::copy(m_ptWork[1][0], m_ptWork[1][0] + 6, q.G);
    SetCurLayer(CKdEnum::LayerDim);
    DimPlanHaunches(*this, q, false);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
