#include "CKxStrandBundle.h"

#include "CArchive.h"
#include <climits>
#include <cmath>
#include "CKmStringOperator.h"
#include "CKxStrandSpecifications.h"
#include "CKxStrandTableRowItem.h"
#include "KxDownBendFit.h"
#include "KxTableChain.h"

// What ParamCopy copies, made from the source at once (the contour and
// m_pSpecifications links stay unset, as ParamCopy leaves them).
CKxStrandBundle::CKxStrandBundle(const CKxStrandBundle& src)
    : CKxDataOperator(src),
      m_iNum(src.m_iNum),
      m_iBundleNum(src.m_iBundleNum),
      m_chSuffix(src.m_chSuffix),
      m_iSectionNum(src.m_iSectionNum),
      m_iKey(src.m_iKey),
      m_VertData(src.m_VertData),
      m_ParallelData(src.m_ParallelData)
{
}

CKxStrandBundle& CKxStrandBundle::operator=(const CKxStrandBundle& src)
{
    ParamCopy(src);
    return *this;
}

CKxStrandBundle::~CKxStrandBundle() = default;

void CKxStrandBundle::ParamInit()
{
    m_iVersion = 1;
    m_pContour = nullptr;
    m_iNum = 16;
    m_iBundleNum = 0;
    m_chSuffix = L' ';
    m_iSectionNum = 1;
    m_iKey = 0;
    m_VertData.ParamInit();
    m_ParallelData.ParamInit();
}

void CKxStrandBundle::ParamClear()
{
    m_iVersion = 1;
    m_chSuffix = L' ';
    m_iNum = 0;
    m_iBundleNum = 0;
    m_iSectionNum = 0;
    m_VertData.ParamClear();
    m_ParallelData.ParamClear();
}

void CKxStrandBundle::ParamCopy(const CKxStrandBundle& src)
{
    if (this == &src)
        return;
    m_iVersion = src.m_iVersion;
    m_iKey = src.m_iKey;
    m_iNum = src.m_iNum;
    m_iBundleNum = src.m_iBundleNum;
    m_chSuffix = src.m_chSuffix;
    m_iSectionNum = src.m_iSectionNum;
    m_VertData = src.m_VertData;
    m_ParallelData = src.m_ParallelData;
}

void CKxStrandBundle::ParamScale(double factor)
{
    m_VertData.ParamScale(factor);
    m_ParallelData.ParamScale(factor);
}

int CKxStrandBundle::SetNum(int num)
{
    m_iNum = num;
    return 1;
}

int CKxStrandBundle::SetBundleNum(int num)
{
    m_iBundleNum = num;
    return 1;
}

int CKxStrandBundle::SetBundleKey(int key)
{
    m_iKey = key;
    return 1;
}

int CKxStrandBundle::BundleIsReserved(int num)
{
    return num >= 100 ? 1 : 0;
}

void CKxStrandBundle::SetReserve()
{
    m_iBundleNum = 100;
    m_chSuffix = L' ';
}

CKxStrandBundle::BundleClass CKxStrandBundle::GetStrandBundleClass(int key)
{
    if (key <= 1000 || key >= 7000 || key % 1000 == 0)
        return ClassNone;
    return static_cast<BundleClass>(key / 1000);
}

bool CKxStrandBundle::Equal(int key, BundleClass kind)
{
    return GetStrandBundleClass(key) == kind;
}

int CKxStrandBundle::SetVParamAntiZ(double e0, double e1, double e2, double e3, double e4)
{
    return m_VertData.SetVertAntiZ(e0, e1, e2, e3, e4);
}

int CKxStrandBundle::GetVParamAntiZ(double& e0, double& e1, double& e2, double& e3, double& e4) const
{
    return m_VertData.GetVertAntiZ(e0, e1, e2, e3, e4);
}

int CKxStrandBundle::SetVParamDown1Bend(double e0, double e1, double e2, double e3)
{
    return m_VertData.SetVertDown1Bend(e0, e1, e2, e3);
}

int CKxStrandBundle::GetVParamDown1Bend(double& e0, double& e1, double& e2, double& e3) const
{
    return m_VertData.GetVertDown1Bend(e0, e1, e2, e3);
}

int CKxStrandBundle::SetVParamUpward1Bend(double e1, double e2, double e3)
{
    return m_VertData.SetVertUpward1Bend(e1, e2, e3);
}

int CKxStrandBundle::GetVParamUpward1Bend(double& e1, double& e2, double& e3) const
{
    return m_VertData.GetVertUpward1Bend(e1, e2, e3);
}

int CKxStrandBundle::SetVParamSideDown1Bend(double e0, double e2, double e3)
{
    return m_VertData.SetVertSideDown1Bend(e0, e2, e3);
}

int CKxStrandBundle::GetVParamSideDown1Bend(double& e0, double& e2, double& e3) const
{
    return m_VertData.GetVertSideDown1Bend(e0, e2, e3);
}

int CKxStrandBundle::SetVParamDown2Bend(double e1, double e2, double e3, double e5, double e6, double e7)
{
    return m_VertData.SetVertDown2Bend(e1, e2, e3, e5, e6, e7);
}

int CKxStrandBundle::GetVParamDown2Bend(double& e1, double& e2, double& e3, double& e5, double& e6,
                                        double& e7) const
{
    return m_VertData.GetVertDown2Bend(e1, e2, e3, e5, e6, e7);
}

int CKxStrandBundle::SetVParamUpward2Bend(double e8, double e1, double e2, double e3, double e5, double e6,
                                          double e7)
{
    return m_VertData.SetVertUpward2Bend(e8, e1, e2, e3, e5, e6, e7);
}

int CKxStrandBundle::GetVParamUpward2Bend(double& e8, double& e1, double& e2, double& e3, double& e5,
                                          double& e6, double& e7) const
{
    return m_VertData.GetVertUpward2Bend(e8, e1, e2, e3, e5, e6, e7);
}

int CKxStrandBundle::SetPParamAntiZR(double p0, double p1, double p2, double p3, double p4)
{
    return m_ParallelData.SetParallelAntiZR(p0, p1, p2, p3, p4);
}

int CKxStrandBundle::GetPParamAntiZR(double& p0, double& p1, double& p2, double& p3, double& p4) const
{
    return m_ParallelData.GetParallelAntiZR(p0, p1, p2, p3, p4);
}

int CKxStrandBundle::SetPParamAntiZL(double p0, double p5, double p6, double p7, double p8)
{
    return m_ParallelData.SetParallelAntiZL(p0, p5, p6, p7, p8);
}

int CKxStrandBundle::GetPParamAntiZL(double& p0, double& p5, double& p6, double& p7, double& p8) const
{
    return m_ParallelData.GetParallelAntiZL(p0, p5, p6, p7, p8);
}

int CKxStrandBundle::SetPParamTwoBend(double p0, double p1, double p2, double p3, double p4, double p5, double p6,
                                      double p7, double p8)
{
    return m_ParallelData.SetParallelTwoBend(p0, p1, p2, p3, p4, p5, p6, p7, p8);
}

int CKxStrandBundle::GetPParamTwoBend(double& p0, double& p1, double& p2, double& p3, double& p4, double& p5,
                                      double& p6, double& p7, double& p8) const
{
    return m_ParallelData.GetParallelTwoBend(p0, p1, p2, p3, p4, p5, p6, p7, p8);
}

int CKxStrandBundle::SetPParamStepBend(double p0, double p1, double p2, double p3, double p4, double p5,
                                       double p6, double p7, double p8)
{
    return m_ParallelData.SetParallelStepBend(p0, p1, p2, p3, p4, p5, p6, p7, p8);
}

int CKxStrandBundle::GetPParamStepBend(double& p0, double& p1, double& p2, double& p3, double& p4, double& p5,
                                       double& p6, double& p7, double& p8) const
{
    return m_ParallelData.GetParallelStepBend(p0, p1, p2, p3, p4, p5, p6, p7, p8);
}

int CKxStrandBundle::GetStrandRowItem(CKxStrandTableRowItem&)
{
    return 0;
}

int CKxStrandBundle::GetSampleHorizLen(double& length)
{
    length = 0.0;
    return 1;
}

CString CKxStrandBundle::GetBundleCode()
{
    CString code;
    if (m_iBundleNum == 100)
        code = _T("y");
    else if (m_iBundleNum > 100)
        code.Format(_T("y%d"), m_iBundleNum % 100);
    else
        code = CKmStringOperator::GetRealString(m_iBundleNum, 0);
    if (m_chSuffix != L' ')
        code += CString(m_chSuffix);
    return code;
}

void CKxStrandBundle::SetBundleCode(CString& code)
{
    const int length = code.GetLength();
    if (length == 0)
        return;
    int digits = 0;
    int number = 0;
    // A number too long for an int stays at the largest one.
    while (digits < length && code[digits] >= L'0' && code[digits] <= L'9')
    {
        const int digit = code[digits] - L'0';
        number = number > (INT_MAX - digit) / 10 ? INT_MAX : number * 10 + digit;
        ++digits;
    }
    m_iBundleNum = number;
    m_chSuffix = digits < length ? code[digits] : L' ';
}

bool CKxStrandBundle::BendAngleUsable(double degrees)
{
    constexpr double tolerance = 5e-9;
    return degrees > tolerance && degrees < 90.0 - tolerance;
}

void CKxStrandBundle::StoringOnVer01(CArchive& ar) const
{
    ar << m_iKey;
    ar << m_iNum;
    ar << m_iBundleNum;
    ar << m_chSuffix;
    ar << m_iSectionNum;
    StoringMember(ar, m_VertData);
    StoringMember(ar, m_ParallelData);
}

int CKxStrandBundle::LoadingOnVer01(CArchive& ar)
{
    ar >> m_iKey;
    ar >> m_iNum;
    ar >> m_iBundleNum;
    ar >> m_chSuffix;
    ar >> m_iSectionNum;
    LoadingMember(ar, m_VertData);
    LoadingMember(ar, m_ParallelData);
    return 1;
}

void CKxStrandBundle::AddCodeCell(CKxStrandTableRowItem& row)
{
    row.Add(CKxStrandTableCellItem(CString(), CString(L"钢束\n编号"), GetBundleCode()));
}

void CKxStrandBundle::AddCell(CKxStrandTableRowItem& row, const wchar_t* group, const wchar_t* column, double value,
                              int decimals)
{
    row.Add(CKxStrandTableCellItem(CString(group), CString(column), value, decimals));
}

int CKxStrandBundle::AddCutCells(CKxStrandTableRowItem& row, double length)
{
    return AddCutCells(row, length, GetBundleCode());
}

int CKxStrandBundle::AddCutCells(CKxStrandTableRowItem& row, double length, const CString& code)
{
    if (m_pSpecifications == nullptr)
        return 0;
    const double work = m_pSpecifications->GetWorkLen();
    const double stress = m_pSpecifications->GetTensileStress();
    const double modulus = m_pSpecifications->GetReboundModulus();
    row.Add(CKxStrandTableCellItem(CString(), CString(L"钢束\n编号"), code));
    AddCell(row, L"", L"下料\n长度", (length + 2.0 * work) * 100.0, 0);
    AddCell(row, L"", L"合计\n伸长量", length * 100.0 * stress / modulus, -1);
    return 1;
}

CKxStrandBundle::PlanShift CKxStrandBundle::PlanShiftQuantities(double shift, double radius, double straight,
                                                                 double angle)
{
    PlanShift q;
    q.run = shift / std::tan(angle);
    q.tangent = std::tan(angle / 2.0) * radius;
    q.straight = straight - q.tangent;
    q.chord = std::cos(angle) * q.tangent;
    q.slope = q.run - 2.0 * q.chord;
    q.rise = std::tan(angle) * q.chord;
    q.slopeRise = shift - 2.0 * q.rise;
    return q;
}

void CKxStrandBundle::ClosePlanShiftChains(CKxStrandTableRowItem& row, const PlanShiftColumns& c)
{
    CloseTableChain(row, c.lead, {{c.tangent, 1.0}}, c.straight);
    CloseTableChain(row, c.run, {{c.chord, 2.0}}, c.slope);
    CloseTableChain(row, c.shift, {{c.rise, 2.0}}, c.slopeRise);
}

void CKxStrandBundle::CloseDown1BendChains(CKxStrandTableRowItem& row)
{
    CloseTableChain(row, L"L/2", {{L"L1", 1.0}}, L"L2");
    CloseTableChain(row, L"L1", {{L"L4", 1.0}}, L"L3");
    CloseTableChain(row, L"L2", {{L"L5", 1.0}}, L"L6");
    CloseTableChain(row, L"h1", {{L"h2", 1.0}}, L"h3");
}

std::optional<CKxStrandBundle::AntiZPlan> CKxStrandBundle::AntiZPlanQuantities()
{
    const double* p = m_ParallelData.m_adValue;
    if (!BendAngleUsable(p[P3]))
        return std::nullopt;
    double s = 0.0;
    GetSampleHorizLen(s);
    // The shift may go to either side; its run and lengths are the same.
    const PlanShift q = PlanShiftQuantities(std::fabs(p[P1]), p[P2], p[P4], p[P3] * DegToRad);
    const double toMid = s / 2.0 - p[P4] - q.run;
    return AntiZPlan{q.run, toMid, q.straight, q.tangent, q.chord, q.slope, toMid - q.tangent, q.rise, q.slopeRise};
}

std::optional<CKxStrandBundle::Down1Bend> CKxStrandBundle::Down1BendQuantities()
{
    const double* e = m_VertData.m_adValue;
    if (!BendAngleUsable(e[E3]))
        return std::nullopt;
    double s = 0.0;
    GetSampleHorizLen(s);
    const double a = e[E3] * DegToRad;
    const double t = e[E2] * std::tan(a / 2.0);
    Down1Bend q;
    q.l1 = e[E1] / std::tan(a);
    q.l2 = s / 2.0 - q.l1;
    q.l4 = t * std::cos(a);
    q.l3 = q.l1 - q.l4;
    q.l5 = t;
    q.l6 = q.l2 - t;
    q.h2 = std::tan(a) * q.l4;
    q.h3 = e[E1] - q.h2;
    // A bend that runs past the middle of the tendon (a set-back or a rise
    // too long for the tendon) has no straight part left: not a tendon.
    if (q.l6 < -kDownBendFitTolerance)
        return std::nullopt;
    return q;
}

int CKxStrandBundle::Down1BendControlPoints(double start, double endShift, CKmPoint3dArray& ends,
                                            CKmPoint3dArray& points)
{
    const double* e = m_VertData.m_adValue;
    const auto length = StartPoints(ends, points, {e[E3]});
    if (!length)
        return 0;
    const double s = *length;
    AddReferenceLine(ends, s / 2.0 + endShift);
    points.Add(CKmPoint3d(start, -(e[E0] + e[E1]), 0));
    points.Add(CKmPoint3d(start + e[E1] / std::tan(e[E3] * DegToRad), -e[E0], 0));
    points.Add(CKmPoint3d(start + s / 2.0, -e[E0], 0));
    return 1;
}

void CKxStrandBundle::AddBendCells(CKxStrandTableRowItem& row, const wchar_t* group, const wchar_t* const (&names)[3],
                                   double rise, int riseDecimals, double radius, double degrees)
{
    AddCell(row, group, names[0], rise * 100.0, riseDecimals);
    AddCell(row, group, names[1], radius * 100.0, 0);
    AddCell(row, group, names[2], degrees, 0);
}

void CKxStrandBundle::AddLengthCells(CKxStrandTableRowItem& row, const wchar_t* group,
                                     std::initializer_list<std::pair<const wchar_t*, double>> cells)
{
    for (const auto& [column, value] : cells)
        AddCell(row, group, column, value * 100.0, -1);
}

void CKxStrandBundle::AddVertLineCells(CKxStrandTableRowItem& row, double s)
{
    AddCodeCell(row);
    AddCell(row, L"竖弯参数", L"L/2", s / 2.0 * 100.0, 0);
    AddCell(row, L"竖弯参数", L"h0", m_VertData.m_adValue[E0] * 100.0, 0);
}

void CKxStrandBundle::AddVertBendCells(CKxStrandTableRowItem& row, double s, double h1)
{
    AddVertLineCells(row, s);
    AddBendCells(row, L"竖弯参数", {L"h1", L"R1", L"a%%d"}, h1, 0, m_VertData.m_adValue[E2], m_VertData.m_adValue[E3]);
}

int CKxStrandBundle::AntiZPlanParams(double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                     double& o7, double& o8, double& o9)
{
    const auto o = AntiZPlanQuantities();
    if (!o)
        return 0;
    o1 = o->run, o2 = o->toMid, o3 = o->straight, o4 = o->tangent, o5 = o->chord, o6 = o->slope,
    o7 = o->toMidLessTangent, o8 = o->rise, o9 = o->slopeRise;
    return 1;
}

int CKxStrandBundle::Down1BendParams(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                     double& h2, double& h3)
{
    const auto q = Down1BendQuantities();
    if (!q)
        return 0;
    l1 = q->l1, l2 = q->l2, l3 = q->l3, l4 = q->l4, l5 = q->l5, l6 = q->l6, h2 = q->h2, h3 = q->h3;
    return 1;
}

int CKxStrandBundle::AddDown1BendVertCells(CKxStrandTableRowItem& row)
{
    double s = 0.0;
    const auto q = GetSampleHorizLen(s) ? Down1BendQuantities() : std::nullopt;
    if (!q)
        return 0;
    const double* e = m_VertData.m_adValue;
    const wchar_t* g = L"竖弯参数";
    AddVertBendCells(row, s, e[E1]);
    AddLengthCells(row, g, {{L"L1", q->l1}, {L"L2", q->l2}, {L"L3", q->l3}, {L"L4", q->l4}, {L"L5", q->l5},
                            {L"L6", q->l6}, {L"h2", q->h2}, {L"h3", q->h3}});
    CloseDown1BendChains(row);
    return 1;
}
