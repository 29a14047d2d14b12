#include "CKxDrawBeamEndSection.h"
#include "KxPlotConstants.h"
#include "KxViewScale.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{

CKmPoint3d Lowered(const CKmPoint3d& p, double d)
{
    return CKmPoint3d(p.x, p.y - d, p.z);
}
} // namespace

CKxDrawBeamEndSection::CKxDrawBeamEndSection()
{
    m_dViewScale[kSectionView] = 1.0;
}

CKxDrawBeamEndSection::CKxDrawBeamEndSection(const CKxDrawBeamEndSection& src) : CKxDrawSectionBase(src)
{
    *this = src;
}

CKxDrawBeamEndSection& CKxDrawBeamEndSection::operator=(const CKxDrawBeamEndSection& src)
{
    if (this == &src)
        return *this;
    CKxDrawSectionBase::operator=(src);
    m_objRabbet = src.m_objRabbet;
    m_objChannels = src.m_objChannels;
    m_SectionData = src.m_SectionData;
    m_bReducedMark = src.m_bReducedMark;
    m_bObliqueWebWidth = src.m_bObliqueWebWidth;
    m_BoxSection = src.m_BoxSection;
    m_pBoxSection = src.m_pBoxSection ? &m_BoxSection : nullptr;
    return *this;
}

CKxDrawBeamEndSection::~CKxDrawBeamEndSection()
{
    m_pBoxSection = nullptr;
}

std::unique_ptr<CKxDrawBeamEndSection> CKxDrawBeamEndSection::CreateObject()
{
    return std::make_unique<CKxDrawBeamEndSection>();
}

int CKxDrawBeamEndSection::DrawSection(const CKmPoint3d& ptInsert)
{
    const double scale = m_dViewScale[kSectionView];
    if (!KxViewScale::Usable(scale, L"梁端断面"))
        return 0;
    const double factor = 1000.0 / scale;
    // Scaled copies: the members keep metres, so every call draws the same notch.
    CKxExpaJointRabet rabbet(m_objRabbet);
    rabbet.ParamScale(factor);
    CKxGirderChannels channels(m_objChannels);
    channels.ParamScale(factor);
    m_dNotchDepth = rabbet.m_dStartDepth;
    if (!m_pBoxSection) {
        static_cast<CKrBoxSectionData&>(m_BoxSection) = m_SectionData;
        m_pBoxSection = &m_BoxSection;
        m_BoxSection.Scale(factor);
    }
    if (!m_pBoxSection->AnalyseSectionPoint(ptInsert))
        return 0;
    SetCurDimstyle(scale);
    DrawSection();
    DimSection();
    return 1;
}

void CKxDrawBeamEndSection::DrawSection()
{
    const CKrBoxSection& s = *m_pBoxSection;
    DrawOutline(s, CKdEnum::LayerDashed);
    // The notch floor follows the deck's slope across the whole width.
    SetCurLayer(CKdEnum::LayerStruct);
    const CKmPoint3d crown = Lowered(s.ptCrown, m_dNotchDepth);
    CKdDraw::CreateEntLine(Lowered(s.ptTopLeft, m_dNotchDepth), crown, static_cast<CKdObjectId*>(nullptr));
    CKdDraw::CreateEntLine(Lowered(s.ptTopRight, m_dNotchDepth), crown, static_cast<CKdObjectId*>(nullptr));
}

void CKxDrawBeamEndSection::DimSection()
{
    DimSectionSteps(*m_pBoxSection, DimTexts(), m_bObliqueWebWidth, m_bReducedMark ? 0.25 : 1.0);
}

void CKxDrawBeamEndSection::DimLeftFlangeEdge(const CKrBoxSection& s)
{
    CKmPointArray points;
    CKmPoint3d top = s.ptTopLeft, floor = Lowered(s.ptTopLeft, m_dNotchDepth), tip = s.ptArmEndLeft;
    points.Add(top);
    points.Add(floor);
    points.Add(tip);
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimVertical, 0, -3);
}

GIRDERPLOT_END_NAMESPACE
