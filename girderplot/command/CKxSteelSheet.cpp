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
#include "KxViewScale.h"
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
#include <functional>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Titles, gaps and chains of the pages holding two views of the girder's
// depth one above another.
constexpr double kCastStackOverhead = 125.0;
constexpr double kClosureStackOverhead = 110.0;
constexpr double kDiaphragmStackOverhead = 110.0;
constexpr double kCrossBeamStackOverhead = 132.0;

// Each view takes the first standard scale from the project's at which it
// fits its pages (`facadeFits` for the elevations and plans, `sectionFits`
// for the cross-section), said once per command; false, said, when one
// fits at none.
bool FitScales(CKxDocument& generator, const wchar_t* sheet, const std::function<bool(double)>& facadeFits,
               const std::function<bool(double)>& sectionFits, const wchar_t* sectionViews = L"断面")
{
    double* scales = generator.m_dViewScale;
    if (!KxRefusal::IsPositive(scales[0]) || !KxRefusal::IsPositive(scales[kSectionView]))
        return true;
    const double facade = KxViewScale::StandardFitting(scales[0], facadeFits);
    const double section = KxViewScale::StandardFitting(scales[kSectionView], sectionFits);
    if (facade <= 0.0 || section <= 0.0)
    {
        KxRefusal::Refuse(CString(sheet) + L"：视图在任何标准比例下都超出图幅，未绘制！\n");
        return false;
    }
    CString note;
    if (facade != scales[0])
        note += segmentbar::ScaleChangeText(L"立面、平面", scales[0], facade);
    if (section != scales[kSectionView])
        note += (note.IsEmpty() ? CString() : CString(L"，")) +
                segmentbar::ScaleChangeText(sectionViews, scales[kSectionView], section);
    if (!note.IsEmpty())
        KxRefusal::RefuseOnce(CString(sheet) + L"：" + note + L"。\n");
    scales[0] = facade;
    scales[1] = facade;
    scales[kSectionView] = section;
    return true;
}

// The bottom slab's width between the webs' feet of a girder `depth` deep.
double BottomWidth(const CKxBoxGriderSection& box, double depth)
{
    return std::max(box.GetInnerWidth() - (box.m_dWebSlope > 0.0 ? 2.0 * depth / box.m_dWebSlope : 0.0), 0.0);
}

// The pier's views, as deep as the girder at the zero block's face. The
// diaphragms' views hold no plan of the deck and no whole section: only
// their depth counts (`acrossToo` false).
bool FitPierScales(CKxDocument& generator, CKxProjectContour& contour, const wchar_t* sheet, bool acrossToo = true)
{
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    const double depth = rigid.GetBeamDepth(rigid.GetZeroBlockFaceX());
    const CKxBoxGriderSection& box = contour.m_BoxGriderSection;
    const double deck = acrossToo ? box.m_dTopWidth : 0.0;
    const double halves = acrossToo ? (deck + BottomWidth(box, depth)) / 2.0 : 0.0;
    const double W = generator.m_dFrameWidth, H = generator.m_dFrameHeight;
    return FitScales(
        generator, sheet, [&](double s) { return segmentbar::FacadeFits(s, depth, halves, H); },
        [&](double s) { return segmentbar::SectionFits(s, deck, depth, W, H); });
}

// How the views at the girder's ends and at mid-span share their pages:
// each sheet has the section across the deck on a page and a page holding
// two views of the depth one above another.
enum class EndViews
{
    Stacked,        // the two views at the elevations' scale
    StackedAndPlan, // and beside them plans of half the deck and half the bottom slab
    SectionScale,   // every view at the section's scale, one of them across the deck
};

// The views as deep as the girder at mid-span; `stackOverhead` the titles,
// gaps and chains of the stacked views.
bool FitMidDepthScales(CKxDocument& generator, const CKxProjectContour& contour, const wchar_t* sheet,
                       double stackOverhead, EndViews views = EndViews::Stacked)
{
    const double depth = contour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh;
    const CKxBoxGriderSection& box = contour.m_BoxGriderSection;
    const double deck = box.m_dTopWidth;
    const double W = generator.m_dFrameWidth, H = generator.m_dFrameHeight;
    auto stackFits = [&](double s) { return segmentbar::StackedFits(s, depth, 2, stackOverhead, H); };
    auto sectionFits = [&](double s) { return segmentbar::SectionFits(s, deck, depth, W, H); };
    switch (views)
    {
    case EndViews::SectionScale:
        return FitScales(
            generator, sheet, [](double) { return true; }, [&](double s) { return stackFits(s) && sectionFits(s); },
            L"各视图");
    case EndViews::StackedAndPlan:
    {
        const double halves = (deck + BottomWidth(box, depth)) / 2.0;
        return FitScales(
            generator, sheet,
            [&](double s) { return stackFits(s) && segmentbar::FacadeFits(s, depth, halves, H); }, sectionFits);
    }
    case EndViews::Stacked:
        break;
    }
    return FitScales(generator, sheet, stackFits, sectionFits);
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
    // A-A above B-B on one page.
    if (!FitMidDepthScales(cast, m_objContour, L"现浇段钢筋", kCastStackOverhead))
        return 0;
    return cast.DrawWorking(origin) ? 1 : 0;
}

int CKxSteelSheet::DrawSteelClosure(const CKmPoint3d& origin, bool side, int kinds)
{
    CKxDrawSteelClosure closure;
    closure.m_CloseKindCount = kinds;
    HandOverSheet(closure, m_pDrawScale->m_dSteelClosure);
    // A-A above B-B, half C-C above half D-D beside them.
    if (!FitMidDepthScales(closure, m_objContour, L"合龙段钢筋", kClosureStackOverhead, EndViews::StackedAndPlan))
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
    if (!FitMidDepthScales(diaphragm, m_objContour, L"跨中横隔板钢筋", kDiaphragmStackOverhead))
        return 0;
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
    // The elevation across the deck above skeleton B, skeleton A above I—I,
    // all at the section's scale.
    if (!FitMidDepthScales(crossBeam, m_objContour, L"端横梁钢筋", kCrossBeamStackOverhead, EndViews::SectionScale))
        return 0;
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
    if (!FitPierScales(zero, m_objContour, L"零号块钢筋"))
        return 0;
    if (DrawHollowZeroBlock(*this, zero, origin) == 0)
        return 0;
    return DrawZeroDiaphragm1(origin);
}

int CKxSteelSheet::DrawSteelZero2(const CKmPoint3d& origin)
{
    CKxDrawSteelZero2 zero;
    HandOverSheet(zero, m_pDrawScale->m_dSteelSegment);
    if (!FitPierScales(zero, m_objContour, L"零号块钢筋"))
        return 0;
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
    if (!FitPierScales(zero, m_objContour, L"零号块钢筋"))
        return 0;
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
    if (!FitPierScales(diaphragm, m_objContour, L"零号块横隔板钢筋", false))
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
