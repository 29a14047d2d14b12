#include "CKxRebarSheet.h"

#include "KxCutEnds.h"
#include "KxPlotConstants.h"
#include "SegmentBarSection.h"

#include "CKrBoxSection.h"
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

bool CKxRebarSheet::RunSection(const CKxProjectContour& contour, const CKrBoxSectionData& data, int cantiSectNum,
                               int segmentKind, const CKmPoint3d& q)
{
    InitSteelMark();
    SetSteelNum();
    return segmentbar::RunSectionEngine(m_SteelSection, *this, m_SteelMark, contour, m_Steel, data, m_TrigidIndex,
                                        cantiSectNum, segmentKind, q) != 0 &&
           m_SteelSection.m_pBoxSection != nullptr;
}

void CKxRebarSheet::DrawWebCuts(double below, double above, bool middle)
{
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    if (s == nullptr)
        return;
    const CKmPoint3d& LB = s->ptBotLeft;
    const CKmPoint3d& K = s->ptCrown;
    auto cut = [&](double x, const wchar_t* name) {
        const CKmPoint3d top(x, K.y + above, 0.0);
        DrawSectionSymbol(CKmPoint3d(x, LB.y - below, 0.0), top, name, 1, top);
    };
    cut(LB.x, L"A");
    if (!middle)
        return;
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    if (centres.GetSize() > 0)
        cut(centres[(centres.GetSize() - 1) / 2].x, L"B");
}

void CKxRebarSheet::DrawCutClearOfWebColumns(const CKmPoint3d& a, const CKmPoint3d& b, const CString& name)
{
    CKdObjectIdArray ids;
    if (DrawSectionSymbol(a, b, name, 1, a, &ids))
        KxMoveCutEndsOffDims(*this, ids, a, b, m_pParamDocument->m_Section.m_dTextHeight,
                             m_SteelSection.m_WebColumnDims);
}

void CKxRebarSheet::HoldSectionAtFacadeScale(const CKmPoint3d& q)
{
    m_SteelSection.ScaleOperator(q, m_dViewScale[kSectionView] / m_dViewScale[kFacadeView]);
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
