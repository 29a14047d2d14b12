#include "CKmCurve.h"

CKmCurve::Class CKmCurve::GetCurveClass() const
{
    return m_eClass;
}

void CKmCurve::SetParam(LONG param)
{
    m_lParam = param;
}

LONG CKmCurve::GetParam() const
{
    return m_lParam;
}
