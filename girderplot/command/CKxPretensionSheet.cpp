#include "CKxPretensionSheet.h"

#include "CKxDrawMidBSample.h"
#include "CKxDrawMidTSample.h"
#include "CKxDrawSideBSample.h"
#include "CKxDrawSideTSample.h"
#include "CKxDrawTopSample.h"
#include "CKxDrawWebSample.h"

#include "CKxDrawScale.h"

#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr int kDetailView = 2;
} // namespace

CKxPretensionSheet::CKxPretensionSheet()
{
    m_dViewScale[0] = 200.0;
    m_dViewScale[1] = 200.0;
    m_dViewScale[kDetailView] = kDetailScale;
}

CKxPretensionSheet::~CKxPretensionSheet() = default;

std::unique_ptr<CKxPretensionSheet> CKxPretensionSheet::CreateObject()
{
    return std::make_unique<CKxPretensionSheet>();
}

int CKxPretensionSheet::GetProjectData()
{
    if (ReadProject() == 0)
        return 0;
    m_objContour.GetDataFromProject(&m_objProject);
    m_objBundle.GetDataFromProject(&m_objProject);
    m_objBundle.ParamCorrection();
    m_dViewScale[0] = m_pDrawScale->m_dStrandFacade;
    m_dViewScale[1] = m_pDrawScale->m_dStrandFacade;
    m_dViewScale[kDetailView] = m_pDrawScale->m_dStrandSection;
    return 1;
}

int CKxPretensionSheet::Prepare()
{
    if (GetProjectData() == 0)
        return 0;
    InitDocumentCondition();
    SetCurTextStyle(CKdEnum::TextstyleDim);
    m_pParamDocument->m_Rebar.m_nFill = 0;
    CKdDraw::SetDocumentLtScale(kLtScale);
    m_objContour.ContourInit();
    m_dViewScale[kDetailView] = kDetailScale;
    SetCurDimstyle(m_dViewScale[kDetailView]);
    return 1;
}

int CKxPretensionSheet::Do_DYT(const CKmPoint3d& origin)
{
    CKmPoint3d p = origin;
    if (Prepare() == 0)
        return 0;

    using Step = int (CKxPretensionSheet::*)(const CKmPoint3d&, int&);
    for (Step step : {&CKxPretensionSheet::DrawTopSample, &CKxPretensionSheet::DrawWebSample,
                      &CKxPretensionSheet::DrawSideTSample, &CKxPretensionSheet::DrawMidTSample,
                      &CKxPretensionSheet::DrawSideBSample, &CKxPretensionSheet::DrawMidBSample}) {
        int pages = 0;
        if ((this->*step)(p, pages) == 0)
            return 0;
        p.x += kPagePitch * pages;
    }
    return 1;
}

void CKxPretensionSheet::HandOver(CKxPretensionSample& sample) const
{
    HandOverFrame(sample);
    sample.m_Contour = m_objContour;
    sample.m_Bundle = m_objBundle;
    sample.InitByDocument(this);
}

int CKxPretensionSheet::DrawSample(CKxPretensionSample& sample, const CKmPoint3d& origin, int& pages)
{
    HandOver(sample);
    return sample.DrawWorking(origin, pages) != 0 ? 1 : 0;
}

int CKxPretensionSheet::DrawTopSample(const CKmPoint3d& origin, int& pages)
{
    CKxDrawTopSample sample;
    return DrawSample(sample, origin, pages);
}

int CKxPretensionSheet::DrawWebSample(const CKmPoint3d& origin, int& pages)
{
    CKxDrawWebSample sample;
    return DrawSample(sample, origin, pages);
}

int CKxPretensionSheet::DrawSideTSample(const CKmPoint3d& origin, int& pages)
{
    CKxDrawSideTSample sample;
    return DrawSample(sample, origin, pages);
}

int CKxPretensionSheet::DrawMidTSample(const CKmPoint3d& origin, int& pages)
{
    CKxDrawMidTSample sample;
    return DrawSample(sample, origin, pages);
}

int CKxPretensionSheet::DrawSideBSample(const CKmPoint3d& origin, int& pages)
{
    CKxDrawSideBSample sample;
    return DrawSample(sample, origin, pages);
}

int CKxPretensionSheet::DrawMidBSample(const CKmPoint3d& origin, int& pages)
{
    CKxDrawMidBSample sample;
    return DrawSample(sample, origin, pages);
}

GIRDERPLOT_END_NAMESPACE
