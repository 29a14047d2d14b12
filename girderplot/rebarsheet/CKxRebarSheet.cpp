#include "CKxRebarSheet.h"

#include "KxPlotConstants.h"

#include "CKxTrigidContour.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

CKxRebarSheet::CKxRebarSheet()
{
    m_dViewScale[kFacadeView] = 50.0;
    m_dViewScale[kPlanView] = 50.0;
    m_dViewScale[kSectionView] = 50.0;
}

CKxRebarSheet::~CKxRebarSheet() = default;

const CKxTrigidContour& CKxRebarSheet::Rigid() const
{
    return m_Contour.m_TrigidContour[m_TrigidIndex];
}

int CKxRebarSheet::CellCount() const
{
    return m_Contour.BoxCount();
}

void CKxRebarSheet::CloseBottomBars()
{
    CKxTransverseSteel& trans = m_Steel.m_TransverseSteel;
    m_BottomClosed = trans.m_iBottomClosed;
    if (m_BottomClosed)
        trans.m_Bars[CKxTransverseSteel::BottomBottomBar] = trans.m_Bars[CKxTransverseSteel::BottomTopBar];
}

CKmPoint3d CKxRebarSheet::PageOrigin(const CKmPoint3d& origin, int k) const
{
    return origin + CKmVector3d(k * (m_dFrameWidth + 10.0 * m_dFrameMarginX), 0.0, 0.0);
}

CKmPoint3d CKxRebarSheet::MainViewPoint(const CKmPoint3d& page) const
{
    return page + CKmVector3d(m_dFrameMarginX + m_dFrameWidth / 2.0, m_dFrameMarginY + m_dFrameHeight - 10.0, 0.0);
}

bool CKxRebarSheet::DrawSectionPage(const CKmPoint3d& origin)
{
    if (!CheckDrawable())
        return false;
    CloseBottomBars();
    LoadFrame(origin);
    m_SectionOrigin = MainViewPoint(origin);
    if (!DrawSectionView(m_SectionOrigin))
        return false;
    RescaleToFacade();
    return true;
}

double CKxRebarSheet::RescaleToFacade()
{
    const double f = 1000.0 / m_dViewScale[kFacadeView];
    m_Contour.ParamScale(f);
    m_Steel.ParamScale(f);
    m_SectionData.Scale(f);
    return f;
}

int CKxRebarSheet::DrawFacade(const CKmPoint3d& titlePoint, bool outer)
{
    const CKmPointArray* outline = FacadeOutline(titlePoint, outer);
    if (outline == nullptr)
        return 0;
    OpenView(titlePoint, outer ? L"A-A" : L"B-B", m_dViewScale[kFacadeView]);
    if (outline->GetSize() < 4)
        return 0;
    DrawFacadeFrame(*outline, outer);
    SetCurLayer(CKdEnum::LayerBundle);
    DrawFacadeLongitudinal(outer);
    DrawFacadeTransverse(outer);
    DrawFacadeAuxiliary(outer);
    if (outer)
        DimFacadeOuter();
    else
        DimFacadeInner();
    return 0;
}

const CKmPointArray* CKxRebarSheet::FacadeOutline(const CKmPoint3d&, bool)
{
    return nullptr;
}

bool CKxRebarSheet::DrawFacadeFrame(const CKmPointArray&, bool)
{
    return true;
}

int CKxRebarSheet::DrawFacadeLongitudinal(bool)
{
    return 0;
}

int CKxRebarSheet::DrawFacadeTransverse(bool)
{
    return 0;
}

int CKxRebarSheet::DrawFacadeAuxiliary(bool)
{
    return 0;
}

bool CKxRebarSheet::DimFacadeOuter()
{
    return true;
}

bool CKxRebarSheet::DimFacadeInner()
{
    return true;
}

GIRDERPLOT_END_NAMESPACE
