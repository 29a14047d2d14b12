#include "CKxMidTBundle.h"

#include "CArchive.h"
#include "CKmStringOperator.h"
#include "CKxStrandTableRowItem.h"

#include <cmath>

void CKxMidTBundle::ParamInit()
{
    *this = CKxMidTBundle();
    m_pContour = nullptr;
}

void CKxMidTBundle::ParamClear()
{
    CKxStrandBundle::ParamClear();
    m_dTReserved = 0.0;
    m_dReserved = 0.0;
}

void CKxMidTBundle::ParamScale(double factor)
{
    CKxStrandBundle::ParamScale(factor);
    m_dTReserved *= factor;
    m_dReserved *= factor;
}

int CKxMidTBundle::SetTReserved(double value)
{
    m_dTReserved = value;
    return 1;
}

int CKxMidTBundle::SetReserved(double value)
{
    m_dReserved = value;
    return 1;
}

int CKxMidTBundle::GetSampleHorizLen(double& length)
{
    m_iContourIndex = 0;
    double joint = 0.0;
    if (!MidSpanJointStation(joint))
        return 0;
    length = 2.0 * (joint - m_dReserved);
    return 1;
}

CString CKxMidTBundle::GetBundleCode()
{
    return CString(L"ZH") + CKxStrandBundle::GetBundleCode();
}

int CKxMidTBundle::GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    double l = 0.0;
    const double* e = m_VertData.m_adValue;
    if (!GetSampleHorizLen(l) || !BendAngleUsable(e[E3]))
        return 0;
    const double sb = m_dReserved;
    ends.Add(CKmPoint3d(0, 0, 0));
    ends.Add(CKmPoint3d(l / 2.0 + sb, 0, 0));
    points.Add(CKmPoint3d(sb, -(e[E0] + e[E1]), 0));
    points.Add(CKmPoint3d(sb + e[E1] / std::tan(e[E3] * DegToRad), -e[E0], 0));
    points.Add(CKmPoint3d(sb + l / 2.0, -e[E0], 0));
    return 1;
}

int CKxMidTBundle::GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                          double& h2, double& h3)
{
    double q[8];
    if (!Down1BendQuantities(q))
        return 0;
    l1 = q[0], l2 = q[1], l3 = q[2], l4 = q[3], l5 = q[4], l6 = q[5], h2 = q[6], h3 = q[7];
    return 1;
}

int CKxMidTBundle::GetAntiZPOtherParam(double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                       double& o7, double& o8, double& o9)
{
    double o[9];
    if (!AntiZPlanQuantities(o))
        return 0;
    o1 = o[0], o2 = o[1], o3 = o[2], o4 = o[3], o5 = o[4], o6 = o[5], o7 = o[6], o8 = o[7], o9 = o[8];
    return 1;
}

int CKxMidTBundle::GetStrandRowItem(CKxStrandTableRowItem& row)
{
    if (!GetStrandRowItemVert(row) || !GetStrandRowItemPara(row) || !GetStrandRowItemCut(row))
        return 0;
    return 1;
}

int CKxMidTBundle::GetStrandRowItemVert(CKxStrandTableRowItem& row)
{
    double l = 0.0;
    double l1, l2, l3, l4, l5, l6, h2, h3;
    if (GetVStrandStyle() != CKxStrandVertData::VertDown1Bend || !GetSampleHorizLen(l) ||
        !GetDown1BendVOtherParam(l1, l2, l3, l4, l5, l6, h2, h3))
        return 0;
    const double* e = m_VertData.m_adValue;
    const wchar_t* g = L"竖弯参数";
    AddCodeCell(row);
    AddCell(row, g, L"L/2", l / 2.0 * 100.0, 0);
    AddCell(row, g, L"h1", e[E1] * 100.0, 0);
    AddCell(row, g, L"R1", e[E2] * 100.0, 0);
    AddCell(row, g, L"a%%d", e[E3], 0);
    AddCell(row, g, L"L1", l1 * 100.0, -1);
    AddCell(row, g, L"L2", l2 * 100.0, -1);
    AddCell(row, g, L"L3", l3 * 100.0, -1);
    AddCell(row, g, L"L4", l4 * 100.0, -1);
    AddCell(row, g, L"L5", l5 * 100.0, -1);
    AddCell(row, g, L"L6", l6 * 100.0, -1);
    AddCell(row, g, L"h2", h2 * 100.0, -1);
    AddCell(row, g, L"h3", h3 * 100.0, -1);
    return 1;
}

int CKxMidTBundle::GetStrandRowItemPara(CKxStrandTableRowItem& row)
{
    const int style = GetPStrandStyle();
    if (style == CKxStrandParallelData::ParallelLine)
        return 1;
    double l = 0.0;
    double o[9];
    if (style != CKxStrandParallelData::ParallelAntiZR || !GetSampleHorizLen(l) || !AntiZPlanQuantities(o))
        return 0;
    const double* p = m_ParallelData.m_adValue;
    const wchar_t* g = L"平弯参数";
    AddCodeCell(row);
    AddCell(row, g, L"h4", p[P1] * 100.0, 0);
    AddCell(row, g, L"R2", p[P2] * 100.0, 0);
    AddCell(row, g, L"b%%d", p[P3], 0);
    AddCell(row, g, L"L7", p[P4] * 100.0, -1);
    const wchar_t* columns[] = {L"L8", L"L9", L"L10", L"L11", L"L12", L"L13", L"L14", L"h5", L"h6"};
    for (int i = 0; i < 9; ++i)
        AddCell(row, g, columns[i], o[i] * 100.0, -1);
    return 1;
}

int CKxMidTBundle::GetStrandRowItemCut(CKxStrandTableRowItem& row)
{
    double l = 0.0;
    if (!GetSampleHorizLen(l))
        return 0;
    const auto v = VertDevelopedLength(l, {CKxStrandVertData::VertDown1Bend});
    const auto p = PlanDevelopedLength(l, {CKxStrandParallelData::ParallelLine, CKxStrandParallelData::ParallelAntiZR});
    if (!v || !p)
        return 0;
    return AddCutCells(row, *p + *v - l, CString(L"T") + CKmStringOperator::GetRealString(m_iBundleNum, 0));
}

void CKxMidTBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dTReserved << m_dReserved;
    CKxStrandBundle::StoringOnVer01(ar);
}

int CKxMidTBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dTReserved >> m_dReserved;
    return CKxStrandBundle::LoadingOnVer01(ar);
}
