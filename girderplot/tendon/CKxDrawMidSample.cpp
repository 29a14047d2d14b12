#include "CKxDrawMidSample.h"

GIRDERPLOT_BEGIN_NAMESPACE

void CKxDrawMidSample::Param::Scale(double factor)
{
    for (double* length : {&m_dLength, &m_dJackHeight, &m_dRadius, &m_dPOffset, &m_dPRadius, &m_dPLead})
        *length *= factor;
}

CKxDrawMidSample::CKxDrawMidSample(const Family& family) : m_family(family)
{
    ParamInit();
}

CKxDrawMidSample::~CKxDrawMidSample()
{
    ParamClear();
}

void CKxDrawMidSample::ParamInit()
{
    m_p = m_family.defaults;
}

void CKxDrawMidSample::ParamCopy(const CKxDrawMidSample& src)
{
    m_p = src.m_p;
}

void CKxDrawMidSample::ParamClear()
{
    m_p = Param{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
}

void CKxDrawMidSample::ParamScale(double factor)
{
    m_p.Scale(factor);
}

void CKxDrawMidSample::ResetParam(double factor)
{
    ParamInit();
    ParamScale(factor);
}

std::vector<CKxPretensionSample::Shape> CKxDrawMidSample::GetShapes()
{
    return {MakeShape(VOneBend, false, m_family.vertStyle, m_family.vertRange, &CKxDrawMidSample::DrawElevation),
            MakeShape(PLine, true, 0, RangePLine, &CKxDrawMidSample::DrawPLine),
            MakeShape(PAntiZ, true, 1, RangePAntiZR, &CKxDrawMidSample::DrawPAntiZ)};
}

void CKxDrawMidSample::Reserves(double& slab, double& joint) const
{
#if KXPLOT_PREVIEW_BUILD
    slab = m_family.previewSlab, joint = 15.0;
#else
    slab = joint = 0.0;
    double stored = 0.0;
    if (FirstReserves(slab, stored))
        joint = DrawnReserve(stored);
#endif
}

CString CKxDrawMidSample::GetVertNum() const
{
    return GetStyleTitle(false, m_family.vertStyle, m_family.vertTitle);
}

CString CKxDrawMidSample::GetPLineNum() const { return GetStyleTitle(true, 0, m_family.planTitle); }
CString CKxDrawMidSample::GetPAntiZNum() const { return GetStyleTitle(true, 1, m_family.planTitle); }

void CKxDrawMidSample::AddFamilyNotes(CStringArray& lines) const
{
    CString line;
    line.Format(L"[*]%s钢束无平弯。", static_cast<const wchar_t*>(GetStyleCodes(true, 0)));
    lines.Add(line);
}

void CKxDrawMidSample::DrawPLine(const CKmPoint3d& position)
{
    double slab = 0.0, s = 0.0;
    Reserves(slab, s);
    DrawStraightPlan(position, GetPLineNum(), m_p.m_dLength, s, L"中跨中心线");
}

KxAntiZ CKxDrawMidSample::AnalysePAntiZPoint(const CKmPoint3d& base) const
{
    double slab = 0.0, s = 0.0;
    Reserves(slab, s);
    const CKmPoint3d t0 = base + CKmVector3d(-m_p.m_dLength / 2.0 + s, 0.0, 0.0);
    return MakeAntiZ(t0, m_p.m_dPLead, m_p.m_dPAngle, m_p.m_dPRadius,
                     t0 + CKmVector3d(m_p.m_dLength - s, m_p.m_dPOffset, 0.0));
}

void CKxDrawMidSample::DrawPAntiZ(const CKmPoint3d& position)
{
    DrawAntiZPlan(position, GetPAntiZNum(), AnalysePAntiZPoint(CKmPoint3d(position.x, position.y - 40.0, 0.0)),
                  m_family.antiZ);
}

GIRDERPLOT_END_NAMESPACE
