#include "CKxCantileverBundle.h"

#include "CArchive.h"
#include "CKxTrigidContour.h"

void CKxCantileverBundle::ParamClear()
{
    CKxStrandBundle::ParamClear();
    m_dReserved = 0.0;
}

void CKxCantileverBundle::ParamScale(double factor)
{
    CKxStrandBundle::ParamScale(factor);
    m_dReserved *= factor;
}

int CKxCantileverBundle::SetReserved(double reserved)
{
    m_dReserved = reserved;
    return 1;
}

int CKxCantileverBundle::GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5,
                                                 double& l6, double& h2, double& h3)
{
    const auto q = Down1BendQuantities();
    if (!q)
        return 0;
    l1 = q->l1, l2 = q->l2, l3 = q->l3, l4 = q->l4, l5 = q->l5, l6 = q->l6, h2 = q->h2, h3 = q->h3;
    return 1;
}

int CKxCantileverBundle::CantileverSampleLength(double shortening, double& length)
{
    m_iContourIndex = 0;
    const CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return 0;
    length = 2.0 * (contour->m_LongitudinalStag.m_dZeroBlockLength / 2.0 + CantileverLength(1, m_iSectionNum) -
                    shortening);
    return 1;
}

void CKxCantileverBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dReserved;
    CKxStrandBundle::StoringOnVer01(ar);
}

int CKxCantileverBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dReserved;
    return CKxStrandBundle::LoadingOnVer01(ar);
}
