#include "CKdCircleSteelMark.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

CString CKdCircleSteelMark::GetDiameterText(CKdEnum::Unit unit, int decimals) const
{
    return SteelRangeText(m_dDiamFrom, m_dDiamTo, m_strDiameter, unit, decimals);
}

CString CKdCircleSteelMark::GetLinkText(CKdEnum::Unit unit, int decimals) const
{
    return SteelLengthText(m_iDiameter * m_dLapFactor / 1000, unit, decimals);
}

void CKdCircleSteelMark::CalCircleSteelLen()
{
    double length = CKmCurrency::CirclePerimeter((m_dDiamFrom + m_dDiamTo) * 0.25);
    length += m_iDiameter * m_dLapFactor / 1000;
    m_dLength = CKmRealOperator::RealEqual(m_dDiamFrom, m_dDiamTo, -1, -1) ? length : -length;
}

KDDOCUMENT_END_NAMESPACE

#endif
