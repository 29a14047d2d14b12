#include "CKxWebBundle.h"
#include "KxTableChain.h"

#include "CKxStrandTableRowItem.h"
#include "KxDownBendFit.h"

#include <cmath>

void CKxWebBundle::ParamInit()
{
    *this = CKxWebBundle();
    m_pContour = nullptr;
}

int CKxWebBundle::GetSampleHorizLen(double& length)
{
    return CantileverSampleLength(m_dReserved, length);
}

CString CKxWebBundle::GetBundleCode()
{
    return CString(L"F") + CKxStrandBundle::GetBundleCode();
}

int CKxWebBundle::GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    // Unlike a top tendon the reference line is not shifted by the reserved length.
    return Down1BendControlPoints(m_dReserved, 0.0, ends, points);
}

int CKxWebBundle::GetSideDown1BendVOtherParam(double& l1, double& l2, double& h1, double& h2, double& h3)
{
    const double* e = m_VertData.m_adValue;
    if (!BendAngleUsable(e[E3]))
        return 0;
    double s = 0.0;
    GetSampleHorizLen(s);
    const double a = e[E3] * DegToRad;
    // An arc longer than the tendon leaves its legs no straight part.
    if (!SideBendFits(s, e[E2], a))
        return 0;
    const double half = SideBendHalfRun(e[E2], a);
    l2 = 2.0 * half;
    l1 = s / 2.0 - half;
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

int CKxWebBundle::AddKindVertCells(CKxStrandTableRowItem& row, double s)
{
    if (GetVStrandStyle() != CKxStrandVertData::VertSideDown1Bend)
        return 0;
    double l1, l2, h1, h2, h3;
    if (!GetSideDown1BendVOtherParam(l1, l2, h1, h2, h3))
        return 0;
    AddVertBendCells(row, s, h1);
    AddLengthCells(row, L"竖弯参数", {{L"L1", l1}, {L"L2", l2}, {L"h2", h2}, {L"h3", h3}});
    // The arc's run L2 stands half in each half of the tendon.
    CloseTableChain(row, L"L/2", {{L"L2", 0.5}}, L"L1");
    CloseTableChain(row, L"h1", {{L"h3", 1.0}}, L"h2");
    return 1;
}

int CKxWebBundle::GetStrandRowItemCut(CKxStrandTableRowItem& row)
{
    const auto length = DevelopedLength(
        {CKxStrandVertData::VertLine, CKxStrandVertData::VertDown1Bend, CKxStrandVertData::VertSideDown1Bend}, {});
    return length ? AddCutCells(row, *length) : 0;
}
