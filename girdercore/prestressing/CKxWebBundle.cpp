#include "CKxWebBundle.h"

#include "CArchive.h"
#include "CKxStrandTableRowItem.h"
#include "CKxTrigidContour.h"

#include <cmath>

void CKxWebBundle::ParamInit()
{
    *this = CKxWebBundle();
    m_pContour = nullptr;
}

void CKxWebBundle::ParamClear()
{
    CKxStrandBundle::ParamClear();
    m_dReserved = 0.0;
}

void CKxWebBundle::ParamScale(double factor)
{
    CKxStrandBundle::ParamScale(factor);
    m_dReserved *= factor;
}

int CKxWebBundle::SetReserved(double reserved)
{
    m_dReserved = reserved;
    return 1;
}

int CKxWebBundle::GetSampleHorizLen(double& length)
{
    m_iContourIndex = 0;
    const CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return 0;
    length = 2.0 * (contour->m_LongitudinalStag.m_dZeroBlockLength / 2.0 + CantileverLength(1, m_iSectionNum) -
                    m_dReserved);
    return 1;
}

CString CKxWebBundle::GetBundleCode()
{
    return CString(L"F") + CKxStrandBundle::GetBundleCode();
}

int CKxWebBundle::GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    ends.RemoveAll();
    points.RemoveAll();
    double s = 0.0;
    const double* e = m_VertData.m_adValue;
    if (!GetSampleHorizLen(s) || !BendAngleUsable(e[E3]))
        return 0;
    const double r = m_dReserved;
    // Unlike a top tendon the reference line is not shifted by r.
    ends.Add(CKmPoint3d(0, 0, 0));
    ends.Add(CKmPoint3d(s / 2.0, 0, 0));
    points.Add(CKmPoint3d(r, -(e[E0] + e[E1]), 0));
    points.Add(CKmPoint3d(r + e[E1] / std::tan(e[E3] * DegToRad), -e[E0], 0));
    points.Add(CKmPoint3d(r + s / 2.0, -e[E0], 0));
    return 1;
}

int CKxWebBundle::GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                          double& h2, double& h3)
{
    double q[8];
    if (!Down1BendQuantities(q))
        return 0;
    l1 = q[0], l2 = q[1], l3 = q[2], l4 = q[3], l5 = q[4], l6 = q[5], h2 = q[6], h3 = q[7];
    return 1;
}

int CKxWebBundle::GetSideDown1BendVOtherParam(double& l1, double& l2, double& h1, double& h2, double& h3)
{
    const double* e = m_VertData.m_adValue;
    if (!BendAngleUsable(e[E3]))
        return 0;
    double s = 0.0;
    GetSampleHorizLen(s);
    const double a = e[E3] * DegToRad;
    l2 = 2.0 * e[E2] * std::tan(a) * std::cos(a);
    l1 = s / 2.0 - l2 / 2.0;
    h1 = s / 2.0 * std::tan(a) - (e[E2] / std::cos(a) - e[E2]);
    h3 = std::tan(a) * l1;
    h2 = h1 - h3;
    return 1;
}

int CKxWebBundle::GetStrandRowItem(CKxStrandTableRowItem& row)
{
    if (!GetStrandRowItemVert(row) || !GetStrandRowItemCut(row))
        return 0;
    return 1;
}

int CKxWebBundle::GetStrandRowItemVert(CKxStrandTableRowItem& row)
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
    if (style == CKxStrandVertData::VertDown1Bend)
        return AddDown1BendVertCells(row);
    if (style == CKxStrandVertData::VertSideDown1Bend)
    {
        double l1, l2, h1, h2, h3;
        if (!GetSideDown1BendVOtherParam(l1, l2, h1, h2, h3))
            return 0;
        AddCodeCell(row);
        AddCell(row, g, L"L/2", s / 2.0 * 100.0, 0);
        AddCell(row, g, L"h0", e[E0] * 100.0, 0);
        AddCell(row, g, L"h1", h1 * 100.0, 0);
        AddCell(row, g, L"R1", e[E2] * 100.0, 0);
        AddCell(row, g, L"a%%d", e[E3], 0);
        AddCell(row, g, L"L1", l1 * 100.0, -1);
        AddCell(row, g, L"L2", l2 * 100.0, -1);
        AddCell(row, g, L"h2", h2 * 100.0, -1);
        AddCell(row, g, L"h3", h3 * 100.0, -1);
        return 1;
    }
    return 0;
}

int CKxWebBundle::GetStrandRowItemCut(CKxStrandTableRowItem& row)
{
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const auto v = VertDevelopedLength(s, {CKxStrandVertData::VertLine, CKxStrandVertData::VertDown1Bend, CKxStrandVertData::VertSideDown1Bend});
    if (!v)
        return 0;
    return AddCutCells(row, *v);
}

void CKxWebBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dReserved;
    CKxStrandBundle::StoringOnVer01(ar);
}

int CKxWebBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dReserved;
    return CKxStrandBundle::LoadingOnVer01(ar);
}
