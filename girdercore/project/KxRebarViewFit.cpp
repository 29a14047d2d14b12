#include "KxRebarViewFit.h"

#include "CKxLongitudinalStag.h"
#include "CKxProject.h"
#include "CKxProjectContour.h"
#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// What the views take beyond their geometry, in drawing units: a plan's
// titles and chains (its range is its halves plus this), an elevation's
// titles and chains (the depth plus this), and a section's titles, cut
// symbols and chains across and along it. A page keeps 10 under its top.
constexpr double kPlanOverhead = 60.0;
constexpr double kFacadeOverhead = 75.0;
constexpr double kSectionAcross = 60.0;
constexpr double kSectionAlong = 110.0;
constexpr double kTopGap = 10.0;

// Titles, gaps and chains of the pages holding two views of the girder's
// depth one above another.
constexpr double kCastStackOverhead = 125.0;
constexpr double kClosureStackOverhead = 110.0;
constexpr double kDiaphragmStackOverhead = 110.0;
constexpr double kCrossBeamStackOverhead = 132.0;

// The zero block's diaphragm pages: two elevations (then two plans) of half
// the zero block and segment 1 side by side, with their chains and the bar
// details right of the plans (the solid wall's views stand in halves of the
// page); under the plans of half the bottom slab their titles and the
// manhole detail.
constexpr double kDiaphragmPairAcross = 70.0;
constexpr double kSolidDiaphragmPairAcross = 80.0;
constexpr double kDiaphragmPlanColumn = 155.0;

bool Positive(double scale)
{
    return std::isfinite(scale) && scale > 0.0;
}

using KxRebarViewFit::Scales;

// Each of the two scales fitted by its own rule; a scale that is no scale
// stays as given (the drawing refuses it itself).
Scales FitBoth(Scales given, const std::function<bool(double)>& facadeFits,
               const std::function<bool(double)>& sectionFits)
{
    if (!Positive(given.facade) || !Positive(given.section))
        return given;
    return {KxRebarViewFit::StandardFitting(given.facade, facadeFits),
            KxRebarViewFit::StandardFitting(given.section, sectionFits)};
}

// The views as deep as the girder at mid-span; `stackOverhead` the titles,
// gaps and chains of the stacked views.
Scales FitMidDepth(KxRebarViewFit::Sheet sheet, const CKxProjectContour& contour, Scales given, double W, double H)
{
    using namespace KxRebarViewFit;
    const double depth = contour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh;
    const CKxBoxGriderSection& box = contour.m_BoxGriderSection;
    const double deck = box.m_dTopWidth;
    auto stackFits = [&](double overhead) {
        return [=](double s) { return StackedFits(s, depth, 2, overhead, H); };
    };
    auto sectionFits = [&](double s) { return SectionFits(s, deck, depth, W, H); };
    switch (sheet)
    {
    case Sheet::CrossBeam:
    {
        const auto stacked = stackFits(kCrossBeamStackOverhead);
        return FitBoth(
            given, [](double) { return true; }, [&](double s) { return stacked(s) && sectionFits(s); });
    }
    case Sheet::Closure:
    {
        const double halves = (deck + BottomWidth(box, depth)) / 2.0;
        const auto stacked = stackFits(kClosureStackOverhead);
        return FitBoth(
            given, [&](double s) { return stacked(s) && FacadeFits(s, depth, halves, H); }, sectionFits);
    }
    case Sheet::Cast:
        return FitBoth(given, stackFits(kCastStackOverhead), sectionFits);
    default:
        return FitBoth(given, stackFits(kDiaphragmStackOverhead), sectionFits);
    }
}

// The text of the views that fit at no scale: "立面、平面", the sections'
// `sectionViews` or both.
CString ViewsNotFitting(Scales fitted, const wchar_t* sectionViews)
{
    CString views;
    if (fitted.facade <= 0.0)
        views = L"立面、平面";
    if (fitted.section <= 0.0)
        views += CString(views.IsEmpty() ? L"" : L"和") + sectionViews;
    return views;
}
} // namespace

const std::vector<double>& KxRebarViewFit::StandardScales()
{
    static const std::vector<double> scales = {10.0, 20.0,  25.0,  30.0,  40.0,  50.0,  62.5,  75.0,
                                               80.0, 100.0, 125.0, 150.0, 200.0, 250.0, 400.0, 500.0};
    return scales;
}

double KxRebarViewFit::StandardFitting(double scale, const std::function<bool(double)>& fits)
{
    if (fits(scale))
        return scale;
    for (double standard : StandardScales())
        if (standard > scale && fits(standard))
            return standard;
    return 0.0;
}

bool KxRebarViewFit::FacadeFits(double scale, double depth, double planHalves, double pageHeight)
{
    const double k = 1000.0 / scale;
    const double room = pageHeight - kTopGap;
    return planHalves * k + kPlanOverhead <= room + 5.0 && depth * k + kFacadeOverhead <= room;
}

bool KxRebarViewFit::SectionFits(double scale, double deck, double depth, double pageWidth, double pageHeight)
{
    const double k = 1000.0 / scale;
    return deck * k + kSectionAcross <= pageWidth && depth * k + kSectionAlong <= pageHeight - kTopGap;
}

bool KxRebarViewFit::StackedFits(double scale, double depth, int views, double overhead, double pageHeight)
{
    return views * depth * 1000.0 / scale + overhead <= pageHeight - kTopGap;
}

double KxRebarViewFit::BottomWidth(const CKxBoxGriderSection& box, double depth)
{
    // Inclined webs narrow the bottom slab by the depth over the slope.
    return std::max(box.GetInnerWidth() - (box.m_dWebSlope > 0.0 ? 2.0 * depth / box.m_dWebSlope : 0.0), 0.0);
}

KxRebarViewFit::Scales KxRebarViewFit::Fit(Sheet sheet, const CKxProjectContour& contour, Scales given, double W,
                                           double H)
{
    if (sheet != Sheet::ZeroBlock && sheet != Sheet::ZeroDiaphragm)
        return FitMidDepth(sheet, contour, given, W, H);
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    const double depth = rigid.GetBeamDepth(rigid.GetZeroBlockFaceX());
    const CKxBoxGriderSection& box = contour.m_BoxGriderSection;
    const double deck = box.m_dTopWidth;
    const auto sectionFits = [&](double s) { return SectionFits(s, deck, depth, W, H); };
    if (sheet == Sheet::ZeroBlock)
    {
        const double halves = (deck + BottomWidth(box, depth)) / 2.0;
        return FitBoth(given, [&](double s) { return FacadeFits(s, depth, halves, H); }, sectionFits);
    }
    // The diaphragms: E—E across the deck; elevations and plans along half
    // the zero block and segment 1, the plans across half the bottom slab.
    const CKxLongitudinalStag& stag = rigid.m_LongitudinalStag;
    const double along = stag.m_dZeroBlockLength / 2.0 + stag.GetPrevCantiLength(1);
    const double across = rigid.m_ZeroBlock.m_iZeroBlockType == 1 ? kSolidDiaphragmPairAcross : kDiaphragmPairAcross;
    const double halfBottom = BottomWidth(box, depth) / 2.0;
    auto facadeFits = [&](double s)
    {
        const double k = 1000.0 / s;
        return FacadeFits(s, depth, 0.0, H) && 2.0 * along * k + across <= W &&
               halfBottom * k + kDiaphragmPlanColumn <= H;
    };
    return FitBoth(given, facadeFits, sectionFits);
}

KxRebarViewFit::Scales KxRebarViewFit::FitSegment(const CKxProjectContour& contour, int segment, Scales given,
                                                  double W, double H)
{
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    if (segment < 1 || segment > rigid.m_LongitudinalStag.m_iSegmentCount)
        return given;
    rigid.InitModulus();
    const double depth = rigid.GetBeamDepth(rigid.GetCantileverSectX(segment - 1));
    const double endDepth = rigid.GetBeamDepth(rigid.GetCantileverSectX(segment));
    const CKxBoxGriderSection& box = contour.m_BoxGriderSection;
    const double deck = box.m_dTopWidth;
    const double halves = (deck + BottomWidth(box, endDepth)) / 2.0;
    return FitBoth(
        given, [&](double s) { return FacadeFits(s, depth, halves, H); },
        [&](double s) { return SectionFits(s, deck, depth, W, H); });
}

void KxRebarViewFit::ReportViewFit(const CKxProject& project, const CKxDataOperator& owner, CString* messages,
                                   int maxCount, int& count)
{
    // The drawing commands adjust the project before they draw.
    CKxProject adjusted = project;
    adjusted.AutoAdjust();
    CKxProjectContour contour;
    contour.GetDataFromProject(&adjusted);
    contour.ContourInit();
    contour.m_TrigidContour[0].InitModulus();
    const CKxDrawScale& scales = adjusted.m_General.m_DrawScale;
    auto warn = [&](const wchar_t* sheetName, const wchar_t* command, const CString& views, const CString& where) {
        CString text;
        text.Format(L"W%s（%s）：%s%s在任何标准比例下都超出图幅，不能绘制", sheetName, command,
                    static_cast<const wchar_t*>(where), static_cast<const wchar_t*>(views));
        owner.AddDataErrorInfo(text, messages, maxCount, count);
    };

    const int n = std::min(contour.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount,
                           CKxLongitudinalStag::MaxSegmentCount);
    for (int i = 2; i <= n; ++i)
    {
        const Scales fitted = FitSegment(contour, i, {scales.m_dSteelSegment, scales.m_dSteelSection}, kPageWidth,
                                         kPageHeight);
        const CString views = ViewsNotFitting(fitted, L"E—E");
        if (views.IsEmpty())
            continue;
        CString where;
        where.Format(L"第%d号梁段的", i);
        // The first segment that does not fit ends the command.
        warn(L"梁段钢筋", L"LDGJ", views, where);
        break;
    }

    struct Row
    {
        Sheet sheet;
        const wchar_t* name;
        const wchar_t* command;
        double facade;
        double section;
    };
    const bool diaphragm =
        adjusted.m_General.m_SpanLayout.m_iMidSpanCount != 0 && adjusted.m_Contour.m_MidSpanDiaphragm.m_iExist != 0;
    const Row rows[] = {
        {Sheet::ZeroBlock, L"零号块钢筋", L"LHGJ", scales.m_dSteelSegment, scales.m_dSteelSection},
        {Sheet::ZeroDiaphragm, L"零号块横隔板钢筋", L"LHGJ", scales.m_dSteelDiaphragm, scales.m_dSteelSection},
        {Sheet::Cast, L"现浇段钢筋", L"XJGJ", scales.m_dSteelCast, scales.m_dSteelSection},
        {Sheet::Closure, L"合龙段钢筋", L"HLDGJ", scales.m_dSteelClosure, scales.m_dSteelSection},
        {Sheet::MidSpanDiaphragm, L"跨中横隔板钢筋", L"HGBGJ", scales.m_dSteelDiaphragm, scales.m_dSteelSection},
        {Sheet::CrossBeam, L"端横梁钢筋", L"HLGJ", scales.m_dSteelCast, scales.m_dSteelSection},
    };
    for (const Row& row : rows)
    {
        if (row.sheet == Sheet::MidSpanDiaphragm && !diaphragm)
            continue;
        const Scales fitted = Fit(row.sheet, contour, {row.facade, row.section}, kPageWidth, kPageHeight);
        const CString views = ViewsNotFitting(fitted, row.sheet == Sheet::CrossBeam ? L"各视图" : L"断面");
        if (!views.IsEmpty())
            warn(row.name, row.command, views, CString());
    }

    // The general construction's and the tendon layout's cross-sections
    // stand across the whole deck, the deepest at the zero block's face.
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    const double depth = rigid.GetBeamDepth(rigid.GetZeroBlockFaceX());
    const double deck = contour.m_BoxGriderSection.m_dTopWidth;
    struct SectionRow
    {
        const wchar_t* name;
        const wchar_t* command;
        double scale;
    };
    const SectionRow sections[] = {
        {L"一般构造", L"YBGZ", scales.m_dGeneralSection},
        {L"钢束构造断面", L"DMT", scales.m_dStrandSection},
    };
    for (const SectionRow& row : sections)
    {
        // A scale that is no scale is the drawing's own refusal.
        if (!Positive(row.scale))
            continue;
        if (StandardFitting(row.scale,
                            [&](double s) { return SectionFits(s, deck, depth, kPageWidth, kPageHeight); }) <= 0.0)
            warn(row.name, row.command, L"横断面", CString());
    }
}
