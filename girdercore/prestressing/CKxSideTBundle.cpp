#include "CKxSideTBundle.h"

#include "CArchive.h"
#include "CKxStrandTableRowItem.h"
#include "CKxTrigidContour.h"
#include "KxTableChain.h"

#include <cmath>

void CKxSideTBundle::ParamInit()
{
    *this = CKxSideTBundle();
    m_pContour = nullptr;
}

void CKxSideTBundle::ParamClear()
{
    CKxStrandBundle::ParamClear();
    m_dTopReserved = m_dBeamReserved = m_dNoBeamReserved = 0.0;
}

void CKxSideTBundle::ParamScale(double factor)
{
    CKxStrandBundle::ParamScale(factor);
    m_dTopReserved *= factor;
    m_dBeamReserved *= factor;
    m_dNoBeamReserved *= factor;
}

int CKxSideTBundle::GetSampleHorizLen(double& length)
{
    m_iContourIndex = 0;
    const CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return 0;
    const CKxLongitudinalStag& stag = contour->m_LongitudinalStag;
    length = stag.m_dSideClosureLength + stag.m_dSideCastLength - stag.m_dExpansionJoint +
             CantileverLength(m_iSectionNum, stag.UsedSegmentCount()) - (m_dNoBeamReserved + m_dBeamReserved);
    return 1;
}

CString CKxSideTBundle::GetBundleCode()
{
    return CString(L"BH") + CKxStrandBundle::GetBundleCode();
}

int CKxSideTBundle::GetVDown2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points)
{
    const double* e = m_VertData.m_adValue;
    const auto length = StartPoints(ends, points, {e[E3], e[E7]});
    if (!length)
        return 0;
    const double s = *length;
    const double rt = m_dTopReserved;
    const double rb = m_dBeamReserved;
    AddReferenceLine(ends, s + rb + m_dNoBeamReserved);
    points.Add(CKmPoint3d(rb, -(e[E1] + rt), 0));
    points.Add(CKmPoint3d(rb + e[E1] / std::tan(e[E3] * DegToRad), -rt, 0));
    points.Add(CKmPoint3d(rb + s - e[E5] / std::tan(e[E7] * DegToRad), -rt, 0));
    points.Add(CKmPoint3d(rb + s, -(rt + e[E5]), 0));
    return 1;
}

int CKxSideTBundle::GetPAntiZRControlPoint(CKmPoint3dArray& line, CKmPoint3dArray& points)
{
    const double* p = m_ParallelData.m_adValue;
    const auto length = StartPoints(line, points, {p[P3]});
    if (!length)
        return 0;
    const double s = *length;
    AddReferenceLine(line, s);
    points.Add(CKmPoint3d(0, p[P0] - p[P1], 0));
    points.Add(CKmPoint3d(p[P4], p[P0] - p[P1], 0));
    points.Add(CKmPoint3d(p[P4] + p[P1] / std::tan(p[P3] * DegToRad), p[P0], 0));
    points.Add(CKmPoint3d(s, p[P0], 0));
    return 1;
}

int CKxSideTBundle::GetDown2BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                            double& l7, double& l8, double& l9, double& l10, double& h2, double& h3,
                                            double& h5, double& h6)
{
    const double* e = m_VertData.m_adValue;
    if (!BendAngleUsable(e[E3]) || !BendAngleUsable(e[E7]))
        return 0;
    double s = 0.0;
    GetSampleHorizLen(s);
    const double a = e[E3] * DegToRad;
    const double b = e[E7] * DegToRad;
    const double t1 = e[E2] * std::tan(a / 2.0);
    const double t2 = e[E6] * std::tan(b / 2.0);
    l1 = e[E1] / std::tan(a);
    l2 = e[E5] / std::tan(b);
    l3 = s - l1 - l2;
    l5 = t1 * std::cos(a);
    l4 = l1 - l5;
    l6 = t1;
    l8 = t2 * std::cos(b);
    l7 = l2 - l8;
    l9 = t2;
    l10 = l3 - t1 - t2;
    h2 = std::tan(a) * l5;
    h3 = e[E1] - h2;
    h5 = std::tan(b) * l8;
    h6 = e[E5] - h5;
    return 1;
}

int CKxSideTBundle::GetAntiZPOtherParam(double& l12, double& l15, double& l16, double& l17, double& l18,
                                        double& l19, double& l24, double& h8, double& h9)
{
    return AntiZPlanParams(l12, l15, l16, l17, l18, l19, l24, h8, h9);
}

int CKxSideTBundle::GetTwoBendPOtherParam(double& l12, double& l14, double& l15, double& l16, double& l17,
                                          double& l18, double& l19, double& l20, double& l21, double& l22,
                                          double& l23, double& l24, double& h8, double& h9, double& h11,
                                          double& h12)
{
    const double* p = m_ParallelData.m_adValue;
    if (!BendAngleUsable(p[P3]) || !BendAngleUsable(p[P7]))
        return 0;
    double s = 0.0;
    GetSampleHorizLen(s);
    const PlanShift beam = PlanShiftQuantities(p[P1], p[P2], p[P4], p[P3] * DegToRad);
    const PlanShift noBeam = PlanShiftQuantities(p[P5], p[P6], p[P8], p[P7] * DegToRad);
    l12 = beam.run;
    l14 = noBeam.run;
    l15 = s - p[P4] - l12 - p[P8] - l14;
    l16 = beam.straight;
    l17 = beam.tangent;
    l18 = beam.chord;
    l19 = beam.slope;
    l20 = noBeam.straight;
    l21 = noBeam.tangent;
    l22 = noBeam.chord;
    l23 = noBeam.slope;
    l24 = l15 - beam.tangent - noBeam.tangent;
    h8 = beam.rise;
    h9 = beam.slopeRise;
    h11 = noBeam.rise;
    h12 = noBeam.slopeRise;
    return 1;
}

int CKxSideTBundle::GetStrandRowItem(CKxStrandTableRowItem& row)
{
    if (!GetStrandRowItemVert(row))
        return 0;
    return GetStrandRowItemCut(row) ? 1 : 0;
}

int CKxSideTBundle::GetStrandRowItemVert(CKxStrandTableRowItem& row)
{
    if (GetVStrandStyle() != CKxStrandVertData::VertDown2Bend)
        return 0;
    double s = 0.0;
    double l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, h2, h3, h5, h6;
    if (!GetSampleHorizLen(s) || !GetDown2BendVOtherParam(l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, h2, h3, h5, h6))
        return 0;
    const double* e = m_VertData.m_adValue;
    AddCodeCell(row);
    const wchar_t* common = L"共用参数";
    AddCell(row, common, L"L", s * 100.0, 0);
    AddCell(row, common, L"L3", l3 * 100.0, 0);
    AddCell(row, common, L"L10", l10 * 100.0, 0);
    const wchar_t* beam = L"梁端竖弯参数";
    AddBendCells(row, beam, {L"h1", L"R1", L"a%%d"}, e[E1], 0, e[E2], e[E3]);
    AddLengthCells(row, beam, {{L"L1", l1}, {L"L4", l4}, {L"L5", l5}, {L"L6", l6}, {L"h2", h2}, {L"h3", h3}});
    const wchar_t* other = L"非梁端竖弯参数";
    AddBendCells(row, other, {L"h4", L"R2", L"b%%d"}, e[E5], -1, e[E6], e[E7]);
    AddLengthCells(row, other, {{L"L2", l2}, {L"L7", l7}, {L"L8", l8}, {L"L9", l9}, {L"h5", h5}, {L"h6", h6}});
    CloseTableChain(row, L"L", {{L"L1", 1.0}, {L"L2", 1.0}}, L"L3");
    CloseTableChain(row, L"L3", {{L"L6", 1.0}, {L"L9", 1.0}}, L"L10");
    CloseTableChain(row, L"L1", {{L"L5", 1.0}}, L"L4");
    CloseTableChain(row, L"L2", {{L"L8", 1.0}}, L"L7");
    CloseTableChain(row, L"h1", {{L"h2", 1.0}}, L"h3");
    CloseTableChain(row, L"h4", {{L"h5", 1.0}}, L"h6");
    return 1;
}

int CKxSideTBundle::GetStrandRowItemPara(CKxStrandTableRowItem& row)
{
    double s = 0.0;
    if (!GetSampleHorizLen(s))
        return 0;
    const double* p = m_ParallelData.m_adValue;
    const wchar_t* beam = L"梁端平弯参数";
    switch (GetPStrandStyle())
    {
    case CKxStrandParallelData::ParallelLine:
        AddCodeCell(row);
        AddCell(row, beam, L"L", s * 100.0, 0);
        return 1;
    case CKxStrandParallelData::ParallelAntiZR:
    {
        double l12, l15, l16, l17, l18, l19, l24, h8, h9;
        if (!GetAntiZPOtherParam(l12, l15, l16, l17, l18, l19, l24, h8, h9))
            return 0;
        AddCodeCell(row);
        AddCell(row, beam, L"L", s * 100.0, 0);
        AddBendCells(row, beam, {L"h7", L"R3", L"c%%d"}, p[P1], 0, p[P2], p[P3]);
        AddLengthCells(row, beam, {{L"L11", p[P4]}, {L"L12", l12}, {L"L15", l15}, {L"L16", l16}, {L"L17", l17},
                                   {L"L18", l18}, {L"L19", l19}, {L"L24", l24}, {L"h8", h8}, {L"h9", h9}});
        CloseTableChain(row, L"L15", {{L"L17", 1.0}}, L"L24");
        ClosePlanShiftChains(row, {L"h7", L"L11", L"L12", L"L16", L"L17", L"L18", L"L19", L"h8", L"h9"});
        return 1;
    }
    case CKxStrandParallelData::ParallelTwoBend:
    {
        double l12, l14, l15, l16, l17, l18, l19, l20, l21, l22, l23, l24, h8, h9, h11, h12;
        if (!GetTwoBendPOtherParam(l12, l14, l15, l16, l17, l18, l19, l20, l21, l22, l23, l24, h8, h9, h11, h12))
            return 0;
        AddCodeCell(row);
        AddCell(row, beam, L"L", s * 100.0, 0);
        AddCell(row, beam, L"L24", l24 * 100.0, 0);
        AddBendCells(row, beam, {L"h7", L"R3", L"c%%d"}, p[P1], 0, p[P2], p[P3]);
        AddLengthCells(row, beam, {{L"L11", p[P4]}, {L"L15", l15}, {L"L16", l16}, {L"L17", l17}, {L"L18", l18},
                                   {L"L19", l19}, {L"h8", h8}, {L"h9", h9}});
        const wchar_t* other = L"非梁端平弯参数";
        AddBendCells(row, other, {L"h10", L"R4", L"d%%d"}, p[P5], -1, p[P6], p[P7]);
        AddLengthCells(row, other, {{L"L13", p[P8]}, {L"L14", l14}, {L"L20", l20}, {L"L21", l21}, {L"L22", l22},
                                    {L"L23", l23}, {L"h11", h11}, {L"h12", h12}});
        // The beam end's run L12 has no column: its chain stays open.
        CloseTableChain(row, L"L15", {{L"L17", 1.0}, {L"L21", 1.0}}, L"L24");
        ClosePlanShiftChains(row, {L"h7", L"L11", L"L12", L"L16", L"L17", L"L18", L"L19", L"h8", L"h9"});
        ClosePlanShiftChains(row, {L"h10", L"L13", L"L14", L"L20", L"L21", L"L22", L"L23", L"h11", L"h12"});
        return 1;
    }
    default:
        return 0;
    }
}

int CKxSideTBundle::GetStrandRowItemCut(CKxStrandTableRowItem& row)
{
    // The anti-Z right plan has one shift over the whole length: the tendon
    // is not symmetric.
    const auto length = DevelopedLength({CKxStrandVertData::VertDown2Bend},
                                        {CKxStrandParallelData::ParallelLine, CKxStrandParallelData::ParallelAntiZR,
                                         CKxStrandParallelData::ParallelTwoBend},
                                        true);
    return length ? AddCutCells(row, *length) : 0;
}

void CKxSideTBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_dTopReserved << m_dBeamReserved << m_dNoBeamReserved;
    CKxStrandBundle::StoringOnVer01(ar);
}

int CKxSideTBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_dTopReserved >> m_dBeamReserved >> m_dNoBeamReserved;
    return CKxStrandBundle::LoadingOnVer01(ar);
}
