#include "CKxDrawSectionSymbols.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

GIRDERPLOT_BEGIN_NAMESPACE

int CKxDrawSectionSymbols::DrawSymbols(const CKmPoint3d& p1, const CKmPoint3d& p2, const CString& text,
                                       int perpendicular, const CKmPoint3d& p3, CKdObjectIdArray* ids)
{
    InitDocumentCondition(1, CKdEnum::UnitMM);
    const CKdParamSection& config = m_objParamDocument.m_Section;
    const double pi = CKmRealOperator::GetPI();

    const CKmPoint3d a = CKmCurrency::GetLinePointByDistance(p1, p2, -config.m_dLeaderLength);
    const CKmPoint3d b = CKmCurrency::GetLinePointByDistance(p2, p1, -config.m_dLeaderLength);
    SetCurLayer(CKdEnum::LayerText);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    CKdDraw::CreateEntLine(p1, a, ids);
    CKdDraw::CreateEntLine(p2, b, ids);

    CKmPoint3d c, d;
    if (perpendicular) {
        c = CKmCurrency::GetLinePointByRoate(a, p1, 0.0, config.m_dSymbolLength, 3.0 * pi / 2.0);
        d = CKmCurrency::GetLinePointByRoate(b, p2, 0.0, config.m_dSymbolLength, pi / 2.0);
    } else {
        c = CKmCurrency::GetLinePointByRoate(a, a + (p3 - p1), config.m_dSymbolLength, 0.0, 0.0);
        d = CKmCurrency::GetLinePointByRoate(b, b + (p3 - p1), config.m_dSymbolLength, 0.0, 0.0);
    }
    CKdDraw::CreateEntLine(c, a, ids);
    CKdDraw::CreateEntLine(d, b, ids);

    for (const CKmPoint3d& leg : {CKmCurrency::GetLinePointByDistance(c, a, -config.m_dTextOffset),
                                  CKmCurrency::GetLinePointByDistance(d, b, -config.m_dTextOffset)})
        CKdDraw::CreateEntText(text, leg, config.m_dTextHeight, config.m_dWidthFactor, 0.0, CKdObjectId(),
                               CKdEnum::AlignMiddleCenter, ids);

    const CKdObjectId arrow = CKdDraw::GetBlockId(L"KW-ARROW");
    const double angle = CKmCurrency::GetLineAngle(a, c);
    CKdDraw::CreateEntReference(arrow, c, config.m_dArrowSize / 1.0, angle, 0, ids);
    CKdDraw::CreateEntReference(arrow, d, config.m_dArrowSize / 1.0, angle, 1, ids);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
