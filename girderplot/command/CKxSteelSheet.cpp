#include "CKxSteelSheet.h"

#include "CKxDrawMidSpanDiaphragm.h"

#include "CKxDrawScale.h"

#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr int kSectionView = 2;
} // namespace

CKxSteelSheet::CKxSteelSheet()
{
    m_dViewScale[0] = 50.0;
    m_dViewScale[1] = 50.0;
    m_dViewScale[2] = 50.0;
}

CKxSteelSheet::~CKxSteelSheet() = default;

std::unique_ptr<CKxSteelSheet> CKxSteelSheet::CreateObject()
{
    return std::make_unique<CKxSteelSheet>();
}

bool CKxSteelSheet::GetProjectData()
{
    if (ReadProject() == 0)
        return false;
    m_objProject.AutoAdjust();
    m_objContour.GetDataFromProject(&m_objProject);
    m_objSteel.GetDataFromProject(&m_objProject);
    return true;
}

void CKxSteelSheet::SetControlParam()
{
    m_pParamDocument->m_Rebar.m_nFill = 0;
    m_pParamDocument->m_Steel.m_nSymbolAlone = 1;
    CKdDraw::SetDocumentLtScale(kLtScale);
}

bool CKxSteelSheet::Preamble(bool dimstyle)
{
    if (!GetProjectData())
        return false;
    InitDocumentCondition();
    SetControlParam();
    if (dimstyle)
        SetCurDimstyle(m_dViewScale[kSectionView]);
    m_objContour.ContourInit();
    m_objContour.m_TrigidContour[0].InitModulus();
    return true;
}

void CKxSteelSheet::HandOver(CKxDocument& generator, double viewScale)
{
    generator.m_dFrameWidth = m_dSheetWidth;
    generator.m_dFrameHeight = m_dSheetHeight;
    generator.m_dFrameMarginX = m_dSheetMarginX;
    generator.m_dFrameMarginY = m_dSheetMarginY;
    m_dViewScale[0] = viewScale;
    m_dViewScale[1] = viewScale;
    m_dViewScale[kSectionView] = m_pDrawScale->m_dSteelSection;
}

bool CKxSteelSheet::Do_HGBGJ(const CKmPoint3d& origin)
{
    if (!Preamble(true))
        return false;
    if (m_objContour.m_SpanLayout.m_iMidSpanCount == 0)
        return false;
    CKmPoint3d p = origin;
    p.y -= 7.0 * RowHeight();
    return DrawSteelMidSpanDiaphragm(p) != 0;
}

int CKxSteelSheet::DrawSteelMidSpanDiaphragm(const CKmPoint3d& origin)
{
    CKxDrawMidSpanDiaphragm diaphragm;
    HandOver(diaphragm, m_pDrawScale->m_dSteelDiaphragm);
    diaphragm.m_Contour = m_objContour;
    diaphragm.m_Steel = m_objSteel;
    diaphragm.InitByDocument(this);
    return diaphragm.DrawWorking(origin) ? 1 : 0;
}

GIRDERPLOT_END_NAMESPACE
