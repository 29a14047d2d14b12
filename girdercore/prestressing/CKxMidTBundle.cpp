#include "CKxMidTBundle.h"

#include "CArchive.h"
#include "CKxStrandTableRowItem.h"

#include <cmath>

void CKxMidTBundle::ParamInit()
{
    *this = CKxMidTBundle();
    m_pContour = nullptr;
}

void CKxMidTBundle::ParamClear()
{
    CKxMidSpanBundle::ParamClear();
    m_dTReserved = 0.0;
}

void CKxMidTBundle::ParamScale(double factor)
{
    CKxMidSpanBundle::ParamScale(factor);
    m_dTReserved *= factor;
}

CString CKxMidTBundle::GetBundleCode()
{
    return CString(L"ZH") + CKxStrandBundle::GetBundleCode();
}

int CKxMidTBundle::GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    return Down1BendControlPoints(m_dReserved, m_dReserved, ends, points);
}

int CKxMidTBundle::GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                          double& h2, double& h3)
{
    return Down1BendParams(l1, l2, l3, l4, l5, l6, h2, h3);
}

int CKxMidTBundle::GetStrandRowItemVert(CKxStrandTableRowItem& row)
{
    double l = 0.0;
    if (GetVStrandStyle() != ElevationStyle() || !GetSampleHorizLen(l))
        return 0;
    const auto q = Down1BendQuantities();
    if (!q)
        return 0;
    const double* e = m_VertData.m_adValue;
    const wchar_t* g = L"竖弯参数";
    AddCodeCell(row);
    AddCell(row, g, L"L/2", l / 2.0 * 100.0, 0);
    AddBendCells(row, g, {L"h1", L"R1", L"a%%d"}, e[E1], 0, e[E2], e[E3]);
    AddLengthCells(row, g, {{L"L1", q->l1}, {L"L2", q->l2}, {L"L3", q->l3}, {L"L4", q->l4}, {L"L5", q->l5},
                            {L"L6", q->l6}, {L"h2", q->h2}, {L"h3", q->h3}});
    CloseDown1BendChains(row);
    return 1;
}

int CKxMidTBundle::GetStrandRowItemPara(CKxStrandTableRowItem& row)
{
    const int style = GetPStrandStyle();
    if (style == CKxStrandParallelData::ParallelLine)
        return 1;
    double l = 0.0;
    if (style != CKxStrandParallelData::ParallelAntiZR || !GetSampleHorizLen(l))
        return 0;
    return AddAntiZPlanCells(row, {L"h4", L"b%%d", L"h5", L"h6"});
}

void CKxMidTBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dTReserved;
    CKxMidSpanBundle::StoringOnVer01(ar);
}

int CKxMidTBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dTReserved;
    return CKxMidSpanBundle::LoadingOnVer01(ar);
}
