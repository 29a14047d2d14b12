#include "CKxTopBundle.h"
#include "KxTableChain.h"

#include "CKxStrandTableRowItem.h"

#include <cmath>

void CKxTopBundle::ParamInit()
{
    *this = CKxTopBundle();
    m_pContour = nullptr;
}

int CKxTopBundle::GetSampleHorizLen(double& length)
{
    return CantileverSampleLength(m_iBundleNum == 100 ? m_dReserved : 0.0, length);
}

CString CKxTopBundle::GetBundleCode()
{
    return CString(L"T") + CKxStrandBundle::GetBundleCode();
}

int CKxTopBundle::GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    return Down1BendControlPoints(m_dReserved, m_dReserved, ends, points);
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

int CKxTopBundle::GetAntiZPOtherParam(double& l10, double& l11, double& l12, double& l13, double& l14, double& l15,
                                      double& l16, double& h5, double& h6)
{
    return AntiZPlanParams(l10, l11, l12, l13, l14, l15, l16, h5, h6);
}

int CKxTopBundle::GetStrandRowItem(CKxStrandTableRowItem& row)
{
    if (!GetStrandRowItemVert(row) || !GetStrandRowItemPara(row) || !GetStrandRowItemCut(row))
        return 0;
    return 1;
}

int CKxTopBundle::AddKindVertCells(CKxStrandTableRowItem& row, double s)
{
    if (GetVStrandStyle() != CKxStrandVertData::VertAntiZ)
        return 0;
    double l2, l3, l4, l5, l6, l7, l8, h2, h3;
    if (!GetAntiZVOtherParam(l2, l3, l4, l5, l6, l7, l8, h2, h3))
        return 0;
    const double* e = m_VertData.m_adValue;
    const wchar_t* g = L"竖弯参数";
    AddVertBendCells(row, s, e[E1]);
    AddLengthCells(row, g, {{L"L1", e[E4]}, {L"L2", l2}, {L"L3", l3}, {L"L4", l4}, {L"L5", l5}, {L"L6", l6},
                            {L"L7", l7}, {L"L8", l8}, {L"h2", h2}, {L"h3", h3}});
    CloseTableChain(row, L"L/2", {{L"L1", 1.0}, {L"L2", 1.0}}, L"L3");
    CloseTableChain(row, L"L1", {{L"L5", 1.0}}, L"L4");
    CloseTableChain(row, L"L2", {{L"L6", 2.0}}, L"L7");
    CloseTableChain(row, L"L3", {{L"L5", 1.0}}, L"L8");
    CloseTableChain(row, L"h1", {{L"h2", 2.0}}, L"h3");
    return 1;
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
    AddBendCells(row, g, {L"h4", L"R2", L"b%%d"}, p[P1], 0, p[P2], p[P3]);
    AddLengthCells(row, g, {{L"L9", p[P4]}, {L"L10", l10}, {L"L11", l11}, {L"L12", l12}, {L"L13", l13}, {L"L14", l14},
                            {L"L15", l15}, {L"L16", l16}, {L"h5", h5}, {L"h6", h6}});
    CloseTableChain(row, L"L/2", {{L"L9", 1.0}, {L"L10", 1.0}}, L"L11");
    CloseTableChain(row, L"L11", {{L"L13", 1.0}}, L"L16");
    ClosePlanShiftChains(row, {L"h4", L"L9", L"L10", L"L12", L"L13", L"L14", L"L15", L"h5", L"h6"});
    return 1;
}

int CKxTopBundle::GetStrandRowItemCut(CKxStrandTableRowItem& row)
{
    const auto length =
        DevelopedLength({CKxStrandVertData::VertLine, CKxStrandVertData::VertAntiZ, CKxStrandVertData::VertDown1Bend},
                        {CKxStrandParallelData::ParallelLine, CKxStrandParallelData::ParallelAntiZR});
    return length ? AddCutCells(row, *length) : 0;
}
