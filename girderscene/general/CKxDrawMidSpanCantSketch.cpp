// The preview library's dimensions of the cantilever elevation: the girder
// depth at the pier as the sketch item "H2" beside the elevation on the side
// of the direction, the segment chains measured.
#include "CKxDrawMidSpanCant.h"
#include "KxSketchSymbol.h"

GIRDERPLOT_BEGIN_NAMESPACE

int CKxDrawMidSpanCant::DimFacade()
{
    SetCurLayer(CKdEnum::LayerDim);
    KxSketchSymbol::Linear(*this, m_ptPierAxis[1], m_ptPierAxis[0], 2, m_dDir, 4.0 * m_dDir, L"H2");
    DimFacadeChains();
    return 1;
}

GIRDERPLOT_END_NAMESPACE
