#include "CKxPretensionSheet.h"

#include "CKxContourSheet.h"
#include "CKxDrawMidBSample.h"
#include "CKxDrawMidTSample.h"
#include "CKxDrawSideBSample.h"
#include "CKxDrawSideTSample.h"
#include "CKxDrawTopSample.h"
#include "CKxDrawWebSample.h"

#include "CKxDrawScale.h"
#include "CKxStrandBundle.h"
#include "KxPlotConstants.h"
#include "KxRebarViewFit.h"
#include "KxRefusal.h"
#include "KxScaleText.h"
#include "KxTendonLayoutCheck.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKxDrawPlaneFacadeOrder.h"
#include "CKxDrawPretensionSect.h"
#include "CKdStripCut.h"
#endif

#include "CKmPoint3d.h"

#include <algorithm>
#include <map>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
constexpr int kDetailView = 2;
// The leader of a view end's caption, drawing units.
constexpr double kCaptionLeader = 5.0;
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

int CKxPretensionSheet::PrepareDocument()
{
    if (GetProjectData() == 0)
        return 0;
    InitDocumentCondition();
    m_pParamDocument->m_Rebar.m_nFill = 0;
    CKdDraw::SetDocumentLtScale(kLtScale);
    m_objContour.ContourInit();
    return 1;
}

int CKxPretensionSheet::Prepare()
{
    if (PrepareDocument() == 0)
        return 0;
    SetCurTextStyle(CKdEnum::TextstyleDim);
    m_dViewScale[kDetailView] = kDetailScale;
    SetCurDimstyle(m_dViewScale[kDetailView]);
    return 1;
}

int CKxPretensionSheet::Do_YYL(const CKmPoint3d& origin)
{
    const double pitch = m_dSheetHeight + m_dSheetMarginX + 100.0;
    CKmPoint3d p = origin;
    Do_PLM(p);
    p.y -= pitch;
    Do_DYT(p);
    p.y -= pitch;
    Do_DMT(p);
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

int CKxPretensionSheet::Do_DMT(const CKmPoint3d& origin)
{
    const CKmPoint3d p = origin;
    if (PrepareDocument() == 0)
        return 0;
    RenumberKeys(m_objBundle);
    SetCurDimstyle(m_dViewScale[kDetailView]);
    DrawSect(p);
    return 1;
}

int CKxPretensionSheet::DrawSect(const CKmPoint3d& origin)
{
#if KXPLOT_PREVIEW_BUILD
    (void)origin;
    return 1;
#else
    CKxDrawPretensionSect sect;
    HandOverFrame(sect);
    sect.m_contour = m_objContour;
    sect.m_bundle = m_objBundle;
    sect.InitByDocument(this);
    return sect.DrawSect(origin) != 0 ? 1 : 0;
#endif
}

void CKxPretensionSheet::RenumberKeys(CKxPretensionBundle& bundle)
{
    // Old key to new key, per class.
    const auto renumber = [&](auto& sheet, int first, std::map<int, int>& keys) {
        // A key held twice names its last tendon, as the sheet finds it.
        for (int i = 0; i < sheet.GetSize(); ++i)
            keys[sheet.m_aBundle[i].GetBundleKey()] = first + i;
        for (int i = 0; i < sheet.GetSize(); ++i)
            sheet.m_aBundle[i].SetBundleKey(first + i);
    };
    std::map<int, int> keys[7];
    renumber(bundle.m_TopStrandSheet, 1001, keys[CKxStrandBundle::ClassTop]);
    renumber(bundle.m_WebStrandSheet, 2001, keys[CKxStrandBundle::ClassWeb]);
    renumber(bundle.m_SideTStrandSheet, 3001, keys[CKxStrandBundle::ClassSideT]);
    renumber(bundle.m_MidTStrandSheet, 4001, keys[CKxStrandBundle::ClassMidT]);
    renumber(bundle.m_SideBStrandSheet, 5001, keys[CKxStrandBundle::ClassSideB]);
    renumber(bundle.m_MidBStrandSheet, 6001, keys[CKxStrandBundle::ClassMidB]);
    const auto follow = [&](CArray<int, int>& list) {
        CArray<int, int> renamed;
        for (int i = 0; i < list.GetSize(); ++i) {
            const std::map<int, int>& family = keys[CKxStrandBundle::GetStrandBundleClass(list[i])];
            const auto found = family.find(list[i]);
            if (found != family.end())
                renamed.Add(found->second);
        }
        list.Copy(renamed);
    };
    CKxStrandKeySheet& sheet = bundle.m_StrandKeySheet;
    follow(sheet.m_aSideWebOut);
    follow(sheet.m_aSideWebInner);
    follow(sheet.m_aMidWeb);
    follow(sheet.m_aBoxCenter);
}

int CKxPretensionSheet::Do_PLM(const CKmPoint3d& origin)
{
    const CKmPoint3d p = origin;
    if (PrepareDocument() == 0)
        return 0;
    SetCurDimstyle(m_dViewScale[kDetailView]);
    DrawPlaneFade(p);
    return 1;
}

int CKxPretensionSheet::DrawTendonContour(const CKmPoint3d& pt, int flag, double scale, CKxContourOurData* data)
{
    CKxContourSheet sheet;
    sheet.m_dViewScale[KxPlot::kFacadeView] = scale;
    return sheet.DoPretensionContour(pt, flag, data);
}

int CKxPretensionSheet::DrawPlaneFade(const CKmPoint3d& origin)
{
#if KXPLOT_PREVIEW_BUILD
    (void)origin;
    return 1;
#else
    const auto prepare = [&](CKxDrawPlaneFacadeOrder& order) {
        HandOverFrame(order);
        order.m_contour = m_objContour;
        order.m_bundle = m_objBundle;
        order.InitByDocument(this);
    };
    CKxDrawPlaneFacadeOrder byDocument;
    prepare(byDocument);
    // The side span and half a mid span each fill a page's width with the
    // captions of their ends, a leader and "桥墩中心线" past the pier's line
    // and as much room at the other end: a span too long for the project's
    // scale takes the next standard scale that fits.
    const CKxSpanLayout& spans = m_objContour.m_SpanLayout;
    const double longest = std::max(spans.m_dSideSpan, spans.m_dMidSpan / 2.0);
    const CKdParamLeader& leader = m_pParamDocument->m_Leader;
    const double caption = kCaptionLeader + CKdDraw::GetVirtualTextWidth(L"桥墩中心线", m_objTextstyleId[CKdEnum::TextstyleDim],
                                                                        leader.m_dTextHeight, leader.m_dWidthFactor);
    const double asked = byDocument.m_dViewScale[0];
    double scale =
        KxRefusal::IsPositive(asked)
            ? KxRebarViewFit::StandardFitting(
                  asked, [&](double s) { return longest * 1000.0 / s + 2.0 * caption <= m_dFrameWidth; })
            : asked;
    if (scale <= 0.0)
    {
        KxRefusal::Refuse(L"钢束平面、立面：跨径在任何标准比例下都超出图幅，未绘制！\n");
        return 0;
    }
    // Views that reach their notes (a wide deck's plans run down into them)
    // take the next standard scale when it leaves the notes on their page;
    // else they keep theirs and the notes go to a page of their own: the
    // labels and chains do not shrink with the views, and a smaller scale
    // still would leave the pages half empty.
    // The clashes depend on the project only: asked once for every trial.
    const std::vector<std::pair<int, int>> clashes = TendonDuctClashes(m_objProject);
    const auto draw = [&](double at, bool notesMayLeave)
    {
        CKxDrawPlaneFacadeOrder order;
        prepare(order);
        if (at != asked)
        {
            order.m_dViewScale[0] = at;
            order.m_dViewScale[1] = at;
        }
        order.m_pContourDrawer = DrawTendonContour;
        order.m_ductClashes = clashes;
        order.m_dPagePitch = m_dSheetWidth + CKxContourSheet::kPageGap;
        order.m_bNotesMayLeave = notesMayLeave;
        const CKdStripCut mark;
        const int drawn = order.DrawPlaneFacade(origin);
        if (drawn == CKxDrawPlaneFacadeOrder::kNotesReached)
        {
            CKdObjectIdArray trial;
            mark.Drawn(trial);
            mark.Cut({}, {CKmVector3d()}, CKdObjectIdArray(), trial);
        }
        return drawn;
    };
    const double smaller = KxRefusal::IsPositive(scale)
                               ? KxRebarViewFit::StandardFitting(scale, [&](double s) { return s > scale; })
                               : 0.0;
    int drawn = draw(scale, smaller <= 0.0);
    if (drawn == CKxDrawPlaneFacadeOrder::kNotesReached)
    {
        drawn = draw(smaller, false);
        if (drawn == CKxDrawPlaneFacadeOrder::kNotesReached)
            drawn = draw(scale, true);
        else
            scale = smaller;
    }
    if (scale != asked)
    {
        CString text;
        text.Format(L"钢束平面、立面：%s放不下，按%s绘制。\n", static_cast<const wchar_t*>(KxScaleText(asked)),
                    static_cast<const wchar_t*>(KxScaleText(scale)));
        KxRefusal::TellOnce(text);
    }
    return drawn != 0 ? 1 : 0;
#endif
}

void CKxPretensionSheet::HandOver(CKxPretensionSample& sample) const
{
    HandOverFrame(sample);
    sample.m_Contour = m_objContour;
    sample.m_Bundle = m_objBundle;
    // A tendon of a web the girder does not have is neither drawn nor tabled.
    DropTendonsWithoutWeb(sample.m_Bundle, m_objContour.BoxCount());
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
