#include "RebarSheetFit.h"

#include "KxViewScale.h"
#include "SegmentBarText.h"

GIRDERPLOT_BEGIN_NAMESPACE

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
} // namespace

bool segmentbar::FacadeFits(double scale, double depth, double planHalves, double pageHeight)
{
    const double k = 1000.0 / scale;
    const double room = pageHeight - kTopGap;
    return planHalves * k + kPlanOverhead <= room + 5.0 && depth * k + kFacadeOverhead <= room;
}

bool segmentbar::SectionFits(double scale, double deck, double depth, double pageWidth, double pageHeight)
{
    const double k = 1000.0 / scale;
    return deck * k + kSectionAcross <= pageWidth && depth * k + kSectionAlong <= pageHeight - kTopGap;
}

bool segmentbar::StackedFits(double scale, double depth, int views, double overhead, double pageHeight)
{
    return views * depth * 1000.0 / scale + overhead <= pageHeight - kTopGap;
}

double segmentbar::FacadeScaleThatFits(double given, double depth, double planHalves, double pageHeight)
{
    return KxViewScale::StandardFitting(given,
                                        [&](double s) { return FacadeFits(s, depth, planHalves, pageHeight); });
}

double segmentbar::SectionScaleThatFits(double given, double deck, double depth, double pageWidth, double pageHeight)
{
    return KxViewScale::StandardFitting(given,
                                        [&](double s) { return SectionFits(s, deck, depth, pageWidth, pageHeight); });
}

CString segmentbar::ScaleChangeText(const wchar_t* views, double given, double taken)
{
    return CString(views) + ScaleText(given) + L"放不下，按" + ScaleText(taken) + L"绘制";
}

GIRDERPLOT_END_NAMESPACE
