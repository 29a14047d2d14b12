#include "CKxTopBundle.h"

#include "CArchive.h"
#include "CKxStrandTableRowItem.h"
#include "CKxTrigidContour.h"

#include <cmath>

void CKxTopBundle::ParamInit()
{
    *this = CKxTopBundle();
    m_pContour = nullptr;
}

void CKxTopBundle::ParamClear()
{
    CKxStrandBundle::ParamClear();
    m_dReserved = 0.0;
}

void CKxTopBundle::ParamScale(double factor)
{
    CKxStrandBundle::ParamScale(factor);
    m_dReserved *= factor;
}

int CKxTopBundle::SetReserved(double reserved)
{
    m_dReserved = reserved;
    return 1;
}

int CKxTopBundle::GetSampleHorizLen(double& length)
{
    m_iContourIndex = 0;
    const CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return 0;
    double half = contour->m_LongitudinalStag.m_dZeroBlockLength / 2.0 + CantileverLength(1, m_iSectionNum);
    if (m_iBundleNum == 100)
        half -= m_dReserved;
    length = 2.0 * half;
    return 1;
}

CString CKxTopBundle::GetBundleCode()
{
    return CString(L"T") + CKxStrandBundle::GetBundleCode();
}

int CKxTopBundle::GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    double s = 0.0;
    const double* e = m_VertData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(e[E3]))
        return 0;
    const double r = m_dReserved;
    ends.Add(CKmPoint3d(0, 0, 0));
    ends.Add(CKmPoint3d(s / 2.0 + r, 0, 0));
    points.Add(CKmPoint3d(r, -(e[E0] + e[E1]), 0));
    points.Add(CKmPoint3d(r + e[E1] / std::tan(e[E3] * DegToRad), -e[E0], 0));
    points.Add(CKmPoint3d(r + s / 2.0, -e[E0], 0));
    return 1;
}

int CKxTopBundle::GetAntiZVOtherParam(double& l2, double& l3, double& l4, double& l5, double& l6, double& l7,
                                      double& l8, double& h2, double& h3)
{
    const double* e = m_VertData.m_adValue;
    if (!BendAngleUsable(e[E3]))
        return 0;
    double s = 0.0;
    GetSampleHorizLen(s);
    const double a = e[E3] * DegToRad;
    const double t = e[E2] * std::tan(a / 2.0);
    l2 = e[E1] / std::tan(a);
    l3 = s / 2.0 - e[E4] - l2;
    l4 = e[E4] - t;
    l5 = t;
    l6 = t * std::cos(a);
    l7 = l2 - 2.0 * l6;
    l8 = l3 - t;
    h2 = std::tan(a) * l6;
    h3 = e[E1] - 2.0 * h2;
    return 1;
}

int CKxTopBundle::GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                          double& h2, double& h3)
{
    double q[8];
    if (!Down1BendQuantities(q))
        return 0;
    l1 = q[0], l2 = q[1], l3 = q[2], l4 = q[3], l5 = q[4], l6 = q[5], h2 = q[6], h3 = q[7];
    return 1;
}

int CKxTopBundle::GetAntiZPOtherParam(double& l10, double& l11, double& l12, double& l13, double& l14, double& l15,
                                      double& l16, double& h5, double& h6)
{
    double o[9];
    if (!AntiZPlanQuantities(o))
        return 0;
    l10 = o[0], l11 = o[1], l12 = o[2], l13 = o[3], l14 = o[4], l15 = o[5], l16 = o[6], h5 = o[7], h6 = o[8];
    return 1;
}

int CKxTopBundle::GetStrandRowItem(CKxStrandTableRowItem& row)
{
    if (!GetStrandRowItemVert(row) || !GetStrandRowItemPara(row) || !GetStrandRowItemCut(row))
        return 0;
    return 1;
}

int CKxTopBundle::GetStrandRowItemVert(CKxStrandTableRowItem& row)
{
    const int style = GetVStrandStyle();
    const double* e = m_VertData.m_adValue;
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const wchar_t* g = L"竖弯参数";
    if (style == CKxStrandVertData::VertLine)
    {
        AddCodeCell(row);
        AddCell(row, g, L"L/2", s / 2.0 * 100.0, 0);
        AddCell(row, g, L"h0", e[E0] * 100.0, 0);
        return 1;
    }
    if (style == CKxStrandVertData::VertAntiZ)
    {
        double l2, l3, l4, l5, l6, l7, l8, h2, h3;
        if (!GetAntiZVOtherParam(l2, l3, l4, l5, l6, l7, l8, h2, h3))
            return 0;
        AddCodeCell(row);
        AddCell(row, g, L"L/2", s / 2.0 * 100.0, 0);
        AddCell(row, g, L"h0", e[E0] * 100.0, 0);
        AddCell(row, g, L"h1", e[E1] * 100.0, 0);
        AddCell(row, g, L"R1", e[E2] * 100.0, 0);
        AddCell(row, g, L"a%%d", e[E3], 0);
        AddCell(row, g, L"L1", e[E4] * 100.0, -1);
        AddCell(row, g, L"L2", l2 * 100.0, -1);
        AddCell(row, g, L"L3", l3 * 100.0, -1);
        AddCell(row, g, L"L4", l4 * 100.0, -1);
        AddCell(row, g, L"L5", l5 * 100.0, -1);
        AddCell(row, g, L"L6", l6 * 100.0, -1);
        AddCell(row, g, L"L7", l7 * 100.0, -1);
        AddCell(row, g, L"L8", l8 * 100.0, -1);
        AddCell(row, g, L"h2", h2 * 100.0, -1);
        AddCell(row, g, L"h3", h3 * 100.0, -1);
        return 1;
    }
    if (style == CKxStrandVertData::VertDown1Bend)
        return AddDown1BendVertCells(row);
    return 0;
}

int CKxTopBundle::GetStrandRowItemPara(CKxStrandTableRowItem& row)
{
    const int style = GetPStrandStyle();
    if (style == CKxStrandParallelData::ParallelLine)
        return 1;
    if (style != CKxStrandParallelData::ParallelAntiZR)
        return 0;
    double l10, l11, l12, l13, l14, l15, l16, h5, h6;
    double s = 0.0;
    if (!GetSampleHorizLen(s) || !GetAntiZPOtherParam(l10, l11, l12, l13, l14, l15, l16, h5, h6))
        return 0;
    const double* p = m_ParallelData.m_adValue;
    const wchar_t* g = L"平弯参数";
    AddCodeCell(row);
    AddCell(row, g, L"h4", p[P1] * 100.0, 0);
    AddCell(row, g, L"R2", p[P2] * 100.0, 0);
    AddCell(row, g, L"b%%d", p[P3], 0);
    AddCell(row, g, L"L9", p[P4] * 100.0, -1);
    AddCell(row, g, L"L10", l10 * 100.0, -1);
    AddCell(row, g, L"L11", l11 * 100.0, -1);
    AddCell(row, g, L"L12", l12 * 100.0, -1);
    AddCell(row, g, L"L13", l13 * 100.0, -1);
    AddCell(row, g, L"L14", l14 * 100.0, -1);
    AddCell(row, g, L"L15", l15 * 100.0, -1);
    AddCell(row, g, L"L16", l16 * 100.0, -1);
    AddCell(row, g, L"h5", h5 * 100.0, -1);
    AddCell(row, g, L"h6", h6 * 100.0, -1);
    return 1;
}

int CKxTopBundle::GetStrandRowItemCut(CKxStrandTableRowItem& row)
{
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const auto v = VertDevelopedLength(s, {CKxStrandVertData::VertLine, CKxStrandVertData::VertAntiZ, CKxStrandVertData::VertDown1Bend});
    const auto p = PlanDevelopedLength(s, {CKxStrandParallelData::ParallelLine, CKxStrandParallelData::ParallelAntiZR});
    if (!v || !p)
        return 0;
    return AddCutCells(row, *p + *v - s);
}

void CKxTopBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dReserved;
    CKxStrandBundle::StoringOnVer01(ar);
}

int CKxTopBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dReserved;
    return CKxStrandBundle::LoadingOnVer01(ar);
}
