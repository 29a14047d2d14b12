#include "CKxMidSpanBundle.h"
#include "KxTableChain.h"

#include "CArchive.h"
#include "CKmStringOperator.h"
#include "CKxStrandTableRowItem.h"

void CKxMidSpanBundle::ParamClear()
{
    CKxStrandBundle::ParamClear();
    m_dReserved = 0.0;
}

void CKxMidSpanBundle::ParamScale(double factor)
{
    CKxStrandBundle::ParamScale(factor);
    m_dReserved *= factor;
}

int CKxMidSpanBundle::GetSampleHorizLen(double& length)
{
    m_iContourIndex = 0;
    double joint = 0.0;
    if (!MidSpanJointStation(joint))
        return 0;
    length = 2.0 * (joint - m_dReserved);
    return 1;
}

int CKxMidSpanBundle::GetAntiZPOtherParam(double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                          double& o7, double& o8, double& o9)
{
    return AntiZPlanParams(o1, o2, o3, o4, o5, o6, o7, o8, o9);
}

int CKxMidSpanBundle::GetStrandRowItem(CKxStrandTableRowItem& row)
{
    if (!GetStrandRowItemVert(row) || !GetStrandRowItemPara(row) || !GetStrandRowItemCut(row))
        return 0;
    return 1;
}

int CKxMidSpanBundle::AddAntiZPlanCells(CKxStrandTableRowItem& row, const wchar_t* const (&labels)[4])
{
    const auto o = AntiZPlanQuantities();
    if (!o)
        return 0;
    const double* p = m_ParallelData.m_adValue;
    const wchar_t* g = L"平弯参数";
    AddCodeCell(row);
    AddBendCells(row, g, {labels[0], L"R2", labels[1]}, p[P1], 0, p[P2], p[P3]);
    AddLengthCells(row, g, {{L"L7", p[P4]}, {L"L8", o->run}, {L"L9", o->toMid}, {L"L10", o->straight},
                            {L"L11", o->tangent}, {L"L12", o->chord}, {L"L13", o->slope},
                            {L"L14", o->toMidLessTangent}, {labels[2], o->rise}, {labels[3], o->slopeRise}});
    CloseTableChain(row, L"L/2", {{L"L7", 1.0}, {L"L8", 1.0}}, L"L9");
    CloseTableChain(row, L"L9", {{L"L11", 1.0}}, L"L14");
    ClosePlanShiftChains(row, {labels[0], L"L7", L"L8", L"L10", L"L11", L"L12", L"L13", labels[2], labels[3]});
    return 1;
}

int CKxMidSpanBundle::GetStrandRowItemCut(CKxStrandTableRowItem& row)
{
    const auto length = DevelopedLength({ElevationStyle()},
                                        {CKxStrandParallelData::ParallelLine, CKxStrandParallelData::ParallelAntiZR});
    return length ? AddCutCells(row, *length, CString(L"T") + CKmStringOperator::GetRealString(m_iBundleNum, 0)) : 0;
}

void CKxMidSpanBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dReserved;
    CKxStrandBundle::StoringOnVer01(ar);
}

int CKxMidSpanBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dReserved;
    return CKxStrandBundle::LoadingOnVer01(ar);
}
