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

int CKxCantileverBundle::GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5,
                                                 double& l6, double& h2, double& h3)
{
    return Down1BendParams(l1, l2, l3, l4, l5, l6, h2, h3);
}

int CKxCantileverBundle::GetStrandRowItemVert(CKxStrandTableRowItem& row)
{
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    switch (GetVStrandStyle())
    {
    case CKxStrandVertData::VertLine:
        AddVertLineCells(row, s);
        return 1;
    case CKxStrandVertData::VertDown1Bend:
        return AddDown1BendVertCells(row);
    default:
        return AddKindVertCells(row, s);
    }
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
