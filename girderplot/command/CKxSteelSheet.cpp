#include "CKxSteelSheet.h"

#include "CKxDrawCantilever.h"
#include "CKxDrawMidSpanDiaphragm.h"
#include "CKxDrawSteelCast.h"
#include "CKxDrawSteelClosure.h"
#include "CKxDrawSteelCrossBeam.h"
#include "CKxDrawSteelZero1.h"
#include "CKxDrawSteelZero2.h"
#include "CKxDrawZeroDiaphragm1.h"
#include "CKxDrawZeroDiaphragm2.h"
#include "KxNothingToDraw.h"
#include "KxPlotConstants.h"
#include "KxRebarViewFit.h"
#include "KxRefusal.h"
#include "RebarSheetFit.h"
#include "SegmentBarText.h"

#include "CKxDrawScale.h"
#include "CKxTrigidContour.h"

#include "CKmPoint3d.h"
#include "CKmRealOperator.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdStatusBarProgress.h"
#endif

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Each view takes the first standard scale from the project's at which it
// fits its pages by the sheet's rule, said once per command; false, said,
// when one fits at none.
bool FitScales(CKxDocument& generator, const CKxProjectContour& contour, KxRebarViewFit::Sheet kind,
               const wchar_t* sheet, const wchar_t* sectionViews = L"断面")
{
    double* scales = generator.m_dViewScale;
    if (!KxRefusal::IsPositive(scales[0]) || !KxRefusal::IsPositive(scales[kSectionView]))
        return true;
    const KxRebarViewFit::Scales fitted = KxRebarViewFit::Fit(kind, contour, {scales[0], scales[kSectionView]},
                                                              generator.m_dFrameWidth, generator.m_dFrameHeight);
    if (fitted.facade <= 0.0 || fitted.section <= 0.0)
    {
        KxRefusal::Refuse(CString(sheet) + L"：视图在任何标准比例下都超出图幅，未绘制！\n");
        return false;
    }
    CString note;
    if (fitted.facade != scales[0])
        note += segmentbar::ScaleChangeText(L"立面、平面", scales[0], fitted.facade);
    if (fitted.section != scales[kSectionView])
        note += (note.IsEmpty() ? CString() : CString(L"，")) +
                segmentbar::ScaleChangeText(sectionViews, scales[kSectionView], fitted.section);
    if (!note.IsEmpty())
        KxRefusal::TellOnce(CString(sheet) + L"：" + note + L"。\n");
    scales[0] = fitted.facade;
    scales[1] = fitted.facade;
    scales[kSectionView] = fitted.section;
    return true;
}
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

bool CKxSteelSheet::DrawRowsBelow(const CKmPoint3d& origin, bool dimstyle, double rows,
                                  int (CKxSteelSheet::*draw)(const CKmPoint3d&))
{
    if (!Preamble(dimstyle))
        return false;
    CKmPoint3d p = origin;
    p.y -= rows * RowHeight();
    return (this->*draw)(p) != 0;
}

void CKxSteelSheet::HandOver(CKxDocument& generator, double viewScale)
{
    HandOverFrame(generator);
    m_dViewScale[0] = viewScale;
    m_dViewScale[1] = viewScale;
    m_dViewScale[kSectionView] = m_pDrawScale->m_dSteelSection;
}

bool CKxSteelSheet::Do_LDGJ(const CKmPoint3d& origin)
{
    return DrawRowsBelow(origin, false, 5.0, &CKxSteelSheet::DrawCantilever);
}

int CKxSteelSheet::DrawCantilever(const CKmPoint3d& origin)
{
    CKmPoint3d p = origin;
    const int n = m_objContour.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount;
#if !KXPLOT_PREVIEW_BUILD
    CKdStatusBarProgress::SetStatusBarProgressMeter(L"梁段钢筋", 0, n - 1);
#endif
    int done = 1;
    for (int i = 2; i <= n; ++i)
    {
        if (DrawCantilever(p, i, 0) == 0)
        {
            CString text;
            text.Format(L"梁段钢筋：第%d号梁段未能绘出，其后的梁段未绘制！\n", i);
            segmentbar::Refuse(text);
            done = 0;
            break;
        }
        p.y -= 2.0 * m_dSheetHeight + 6.0 * m_dSheetMarginY;
#if !KXPLOT_PREVIEW_BUILD
        CKdStatusBarProgress::SetStatusBarProgressMeterPos(i - 1);
#endif
    }
#if !KXPLOT_PREVIEW_BUILD
    CKdStatusBarProgress::RestoreStatusBar();
#endif
    return done;
}

void CKxSteelSheet::HandOverCantilever(CKxDrawCantilever& generator)
{
    generator.m_iSteelOption = m_iSteelOption;
    HandOverSheet(generator, m_pDrawScale->m_dSteelSegment);
}

int CKxSteelSheet::DrawCantilever(const CKmPoint3d& origin, int segment, int rigid)
{
    CKxDrawCantilever cantilever;
    HandOverCantilever(cantilever);
    // Views too large for their pages at the project's scales take the next
    // standard scale that fits, said once per command.
    CString note;
    if (!cantilever.FitViewScales(segment, rigid, note))
    {
        CString text;
        text.Format(L"梁段钢筋：第%d号梁段的视图在任何标准比例下都超出图幅，未绘制！\n", segment);
        KxRefusal::Refuse(text);
        return 0;
    }
    if (!note.IsEmpty())
        KxRefusal::TellOnce(L"梁段钢筋：" + note + L"。\n");
    return cantilever.DrawWorking(origin, segment, rigid) != 0 ? 1 : 0;
}

bool CKxSteelSheet::Do_HGBGJ(const CKmPoint3d& origin)
{
    if (!Preamble(true))
        return false;
    // No mid-span diaphragm: nothing to draw, said on the command line.
    if (const CString why = KxNothingToDraw(L"HGBGJ", m_objProject); !why.IsEmpty())
    {
        KxRefusal::Refuse(why + L"\n");
        return false;
    }
    CKmPoint3d p = origin;
    p.y -= 7.0 * RowHeight();
    return DrawSteelMidSpanDiaphragm(p) != 0;
}

bool CKxSteelSheet::Do_XJGJ(const CKmPoint3d& origin)
{
    if (!Preamble(true))
        return false;
    CKmPoint3d p = origin;
    p.y -= m_dSheetHeight + 100.0;
    return DrawSteelCast(p, true) != 0;
}

bool CKxSteelSheet::Do_HLDGJ(const CKmPoint3d& origin)
{
    return DrawRowsBelow(origin, true, 6.0, &CKxSteelSheet::DrawClosures);
}

int CKxSteelSheet::DrawClosures(const CKmPoint3d& origin)
{
    // Without mid spans there is no mid-span closure.
    if (m_objContour.m_SpanLayout.m_iMidSpanCount == 0)
        return DrawSteelClosure(origin, true, 0);
    const CKxLongitudinalStag& stag = m_objContour.m_TrigidContour[0].m_LongitudinalStag;
    const int same =
        CKmRealOperator::RealEqual(stag.m_dSideClosureLength, stag.m_dMidClosureLength, -1.0, -1.0) ? 1 : 0;
    if (DrawSteelClosure(origin, false, same) == 0)
        return 0;
    if (same)
        return 1;
    CKmPoint3d p = origin;
    p.x += 2.0 * (10.0 * m_dSheetMarginX + m_dSheetWidth);
    return DrawSteelClosure(p, true, 0);
}

bool CKxSteelSheet::Do_QBGJ(const CKmPoint3d& origin)
{
    if (!Preamble(false))
        return false;
    CKmPoint3d p = origin;
    if (DrawSteelCast(p, true) == 0)
        return false;
    p.y -= RowHeight();
    if (DrawSteelCrossBeam(p) == 0)
        return false;
    // The zero block (its diaphragms one row lower) never ends the set: its
    // refusals are on the command line.
    p.y -= RowHeight();
    DrawSteelZero(p);
    p.y -= 2.0 * RowHeight();
    if (DrawClosures(p) == 0)
        return false;
    // A mid-span diaphragm that is not drawn leaves its row to the segments.
    p.y -= RowHeight();
    if (DrawSteelMidSpanDiaphragm(p) != 0)
        p.y -= RowHeight();
    return DrawCantilever(p) != 0;
}

int CKxSteelSheet::DrawSteelCast(const CKmPoint3d& origin, bool)
{
    CKxDrawSteelCast cast;
    HandOverSheet(cast, m_pDrawScale->m_dSteelCast);
    // A-A above B-B on one page.
    if (!FitScales(cast, m_objContour, KxRebarViewFit::Sheet::Cast, L"现浇段钢筋"))
        return 0;
    return cast.DrawWorking(origin) ? 1 : 0;
}

int CKxSteelSheet::DrawSteelClosure(const CKmPoint3d& origin, bool side, int kinds)
{
    CKxDrawSteelClosure closure;
    closure.m_CloseKindCount = kinds;
    HandOverSheet(closure, m_pDrawScale->m_dSteelClosure);
    // A-A above B-B, half C-C above half D-D beside them.
    if (!FitScales(closure, m_objContour, KxRebarViewFit::Sheet::Closure, L"合龙段钢筋"))
        return 0;
    return closure.DrawWorking(origin, side) ? 1 : 0;
}

void CKxSteelSheet::HandOverMidSpanDiaphragm(CKxDrawMidSpanDiaphragm& generator)
{
    HandOverSheet(generator, m_pDrawScale->m_dSteelDiaphragm);
}

int CKxSteelSheet::DrawSteelMidSpanDiaphragm(const CKmPoint3d& origin)
{
    CKxDrawMidSpanDiaphragm diaphragm;
    HandOverMidSpanDiaphragm(diaphragm);
    // A-A and B-B above half C-C and half D-D.
    if (!FitScales(diaphragm, m_objContour, KxRebarViewFit::Sheet::MidSpanDiaphragm, L"跨中横隔板钢筋"))
        return 0;
    return diaphragm.DrawWorking(origin) ? 1 : 0;
}

bool CKxSteelSheet::Do_HLGJ(const CKmPoint3d& origin)
{
    return DrawRowsBelow(origin, true, 2.0, &CKxSteelSheet::DrawSteelCrossBeam);
}

void CKxSteelSheet::HandOverCrossBeam(CKxDrawSteelCrossBeam& generator)
{
    HandOver(generator, m_pDrawScale->m_dSteelCast);
    generator.m_projContour = m_objContour;
    generator.m_projSteel = m_objSteel;
    generator.InitByDocument(this);
}

int CKxSteelSheet::DrawSteelCrossBeam(const CKmPoint3d& origin)
{
    CKxDrawSteelCrossBeam crossBeam;
    HandOverCrossBeam(crossBeam);
    // The elevation across the deck above skeleton B, skeleton A above I—I,
    // all at the section's scale.
    if (!FitScales(crossBeam, m_objContour, KxRebarViewFit::Sheet::CrossBeam, L"端横梁钢筋", L"各视图"))
        return 0;
    return crossBeam.DrawWorking(origin) ? 1 : 0;
}

bool CKxSteelSheet::Do_LHGJ(const CKmPoint3d& origin)
{
    return DrawRowsBelow(origin, true, 3.0, &CKxSteelSheet::DrawSteelZero);
}

int CKxSteelSheet::DrawSteelZero(const CKmPoint3d& origin)
{
    const int type = m_objContour.m_TrigidContour[0].m_ZeroBlock.m_iZeroBlockType;
    switch (type)
    {
    case 0:
        return DrawSteelZero1(origin);
    case 1:
        return DrawSteelZero2(origin);
    case 2:
        return DrawSteelZero3(origin);
    case 3:
        return DrawSteelZero4(origin);
    default:
        break;
    }
    CString line;
    line.Format(L"零号块钢筋：零号块类型%d无效，未绘制！\n", type);
    segmentbar::Refuse(line);
    return 0;
}

template <class Diaphragm, class Zero>
int CKxSteelSheet::DrawZeroBlock(Zero& zero, const CKmPoint3d& origin)
{
    HandOverSheet(zero, m_pDrawScale->m_dSteelSegment);
    if (!FitScales(zero, m_objContour, KxRebarViewFit::Sheet::ZeroBlock, L"零号块钢筋"))
        return 0;
    zero.m_ContourOrigin = m_objContour;
    zero.m_TrigidIndex = 0;
    // A refusal or a failed D—D has put its own line on the command line.
    if (!zero.DrawWorking(origin))
        return 0;
    Diaphragm diaphragm;
    return DrawZeroDiaphragm(diaphragm, origin);
}

int CKxSteelSheet::DrawSteelZero1(const CKmPoint3d& origin)
{
    CKxDrawSteelZero1 zero;
    zero.m_BottomClosed = m_bBotSlabClosed;
    return DrawZeroBlock<CKxDrawZeroDiaphragm1>(zero, origin);
}

int CKxSteelSheet::DrawSteelZero2(const CKmPoint3d& origin)
{
    CKxDrawSteelZero2 zero;
    return DrawZeroBlock<CKxDrawZeroDiaphragm2>(zero, origin);
}

int CKxSteelSheet::DrawSteelZero3(const CKmPoint3d& origin)
{
    CKxDrawSteelZero1 zero;
    return DrawZeroBlock<CKxDrawZeroDiaphragm1>(zero, origin);
}

int CKxSteelSheet::DrawZeroDiaphragm1(const CKmPoint3d& origin)
{
    CKxDrawZeroDiaphragm1 diaphragm;
    return DrawZeroDiaphragm(diaphragm, origin);
}

int CKxSteelSheet::DrawZeroDiaphragm(CKxDrawZeroDiaphragm1& diaphragm, const CKmPoint3d& origin)
{
    HandOverSheet(diaphragm, m_pDrawScale->m_dSteelDiaphragm);
    if (!FitScales(diaphragm, m_objContour, KxRebarViewFit::Sheet::ZeroDiaphragm, L"零号块横隔板钢筋"))
        return 0;
    diaphragm.m_iPierIndex = 0;
    CKmPoint3d p = origin;
    p.y -= RowHeight();
    // A refusal has put its own line on the command line.
    return diaphragm.DrawWorking(p) ? 1 : 0;
}

int CKxSteelSheet::DrawSteelZero4(const CKmPoint3d& origin)
{
    return DrawSteelZero3(origin);
}

GIRDERPLOT_END_NAMESPACE
