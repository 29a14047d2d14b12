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
#include "KxRefusal.h"
#include "SegmentBarText.h"

#include "CKxDrawScale.h"

#include "CKmPoint3d.h"
#include "CKmRealOperator.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdStatusBarProgress.h"
#endif

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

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
    HandOverFrame(generator);
    m_dViewScale[0] = viewScale;
    m_dViewScale[1] = viewScale;
    m_dViewScale[kSectionView] = m_pDrawScale->m_dSteelSection;
}

bool CKxSteelSheet::Do_LDGJ(const CKmPoint3d& origin)
{
    if (!Preamble(false))
        return false;
    CKmPoint3d p = origin;
    p.y -= 5.0 * RowHeight();
    return DrawCantilever(p) != 0;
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
        KxRefusal::RefuseOnce(L"梁段钢筋：" + note + L"。\n");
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
    if (!Preamble(true))
        return false;
    CKmPoint3d p = origin;
    p.y -= 6.0 * RowHeight();
    return DrawClosures(p) != 0;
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
    return cast.DrawWorking(origin) ? 1 : 0;
}

int CKxSteelSheet::DrawSteelClosure(const CKmPoint3d& origin, bool side, int kinds)
{
    CKxDrawSteelClosure closure;
    closure.m_CloseKindCount = kinds;
    HandOverSheet(closure, m_pDrawScale->m_dSteelClosure);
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
    return diaphragm.DrawWorking(origin) ? 1 : 0;
}

bool CKxSteelSheet::Do_HLGJ(const CKmPoint3d& origin)
{
    if (!Preamble(true))
        return false;
    CKmPoint3d p = origin;
    p.y -= 2.0 * RowHeight();
    return DrawSteelCrossBeam(p) != 0;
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
    return crossBeam.DrawWorking(origin) ? 1 : 0;
}

bool CKxSteelSheet::Do_LHGJ(const CKmPoint3d& origin)
{
    if (!Preamble(true))
        return false;
    CKmPoint3d p = origin;
    p.y -= 3.0 * RowHeight();
    return DrawSteelZero(p) != 0;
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

namespace
{
int DrawHollowZeroBlock(CKxSteelSheet& sheet, CKxDrawSteelZero1& zero, const CKmPoint3d& origin)
{
    zero.m_ContourOrigin = sheet.m_objContour;
    zero.m_TrigidIndex = 0;
    // A refusal or a failed D—D has put its own line on the command line.
    return zero.DrawWorking(origin) ? 1 : 0;
}
} // namespace

int CKxSteelSheet::DrawSteelZero1(const CKmPoint3d& origin)
{
    CKxDrawSteelZero1 zero;
    zero.m_BottomClosed = m_bBotSlabClosed;
    HandOverSheet(zero, m_pDrawScale->m_dSteelSegment);
    if (DrawHollowZeroBlock(*this, zero, origin) == 0)
        return 0;
    return DrawZeroDiaphragm1(origin);
}

int CKxSteelSheet::DrawSteelZero2(const CKmPoint3d& origin)
{
    CKxDrawSteelZero2 zero;
    HandOverSheet(zero, m_pDrawScale->m_dSteelSegment);
    zero.m_ContourOrigin = m_objContour;
    zero.m_TrigidIndex = 0;
    // A refusal or a failed D—D has put its own line on the command line.
    if (!zero.DrawWorking(origin))
        return 0;
    CKxDrawZeroDiaphragm2 diaphragm;
    return DrawZeroDiaphragm(diaphragm, origin);
}

int CKxSteelSheet::DrawSteelZero3(const CKmPoint3d& origin)
{
    CKxDrawSteelZero1 zero;
    HandOverSheet(zero, m_pDrawScale->m_dSteelSegment);
    if (DrawHollowZeroBlock(*this, zero, origin) == 0)
        return 0;
    return DrawZeroDiaphragm1(origin);
}

int CKxSteelSheet::DrawZeroDiaphragm1(const CKmPoint3d& origin)
{
    CKxDrawZeroDiaphragm1 diaphragm;
    return DrawZeroDiaphragm(diaphragm, origin);
}

int CKxSteelSheet::DrawZeroDiaphragm(CKxDrawZeroDiaphragm1& diaphragm, const CKmPoint3d& origin)
{
    HandOverSheet(diaphragm, m_pDrawScale->m_dSteelDiaphragm);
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
