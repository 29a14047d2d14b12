#include "KxSketchSymbol.h"

#include "CKgAlignDimension.h"

GIRDERPLOT_BEGIN_NAMESPACE

void KxSketchSymbol::Linear(const CKdDocument& document, const CKmPoint3d& p1, const CKmPoint3d& p2, int mode,
                            double shift, double offset, const wchar_t* symbol)
{
    document.AppendSketchDimension(
        new CKgLinearDimension(p1, p2, static_cast<CKgEnum::DimMode>(mode), shift, offset, symbol));
}

GIRDERPLOT_END_NAMESPACE
