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

double segmentbar::FacadeScaleThatFits(double given, double depth, double planHalves, double pageHeight)
{
    const double room = pageHeight - kTopGap;
    return KxViewScale::StandardFitting(given, [&](double s) {
        const double k = 1000.0 / s;
        return planHalves * k + kPlanOverhead <= room + 5.0 && depth * k + kFacadeOverhead <= room;
    });
}

double segmentbar::SectionScaleThatFits(double given, double deck, double depth, double pageWidth, double pageHeight)
{
    return KxViewScale::StandardFitting(given, [&](double s) {
        const double k = 1000.0 / s;
        return deck * k + kSectionAcross <= pageWidth && depth * k + kSectionAlong <= pageHeight - kTopGap;
    });
}

CString segmentbar::ScaleChangeText(const wchar_t* views, double given, double taken)
{
    return CString(views) + ScaleText(given) + L"放不下，按" + ScaleText(taken) + L"绘制";
}

GIRDERPLOT_END_NAMESPACE
