#pragma once
// The rebar sheets' views against their pages: a view takes the first
// standard scale from the project's at which it fits its page (titles, cut
// symbols and chains included); a view that fits at none is not drawn, and
// the project's check warns of it. Girder lengths in metres, pages and
// overheads in drawing units.
#include <functional>
#include <vector>

class CKxBoxGriderSection;
class CKxDataOperator;
class CKxProject;
class CKxProjectContour;
class CString;

namespace KxRebarViewFit
{
// The drawing area of every page of the sheets.
constexpr double kPageWidth = 380.0;
constexpr double kPageHeight = 265.0;

// The standard scales a drafter picks from (the project's scale lists):
// 1:10 up to 1:500.
const std::vector<double>& StandardScales();
// The first of `scale` and the standard scales above it for which `fits`
// holds; 0 when none does.
double StandardFitting(double scale, const std::function<bool(double)>& fits);

// At 1:`scale`: an elevation of a girder `depth` metres deep and plans of
// half the deck and half the bottom slab (`planHalves` metres together),
// each on a page `pageHeight` high.
bool FacadeFits(double scale, double depth, double planHalves, double pageHeight);
// A cross-section `deck` metres wide and `depth` deep on a page.
bool SectionFits(double scale, double deck, double depth, double pageWidth, double pageHeight);
// `views` views of a girder `depth` deep one above another on a page, with
// `overhead` drawing units of titles, gaps and chains.
bool StackedFits(double scale, double depth, int views, double overhead, double pageHeight);
// The bottom slab's width between the webs' feet of a girder `depth` deep.
double BottomWidth(const CKxBoxGriderSection& box, double depth);

// The sheets whose views share one rule.
enum class Sheet
{
    ZeroBlock,        // the pier's views, as deep as the girder at the zero block's face
    ZeroDiaphragm,    // the same depth; E—E across the deck, views of the diaphragm pages side by side
    Cast,             // A-A above B-B on one page
    Closure,          // A-A above B-B, half plans of the deck and the bottom slab beside them
    MidSpanDiaphragm, // A-A and B-B above half plans
    CrossBeam,        // every view at the section's scale, one of them across the deck
};

// The elevations' and plans' scale and the sections' scale; 0 for those
// that fit at no standard scale.
struct Scales
{
    double facade = 0.0;
    double section = 0.0;
};

// The scales a sheet's views take from `given` on pages W × H.
Scales Fit(Sheet sheet, const CKxProjectContour& contour, Scales given, double pageWidth, double pageHeight);
// The same for the cantilever segment `segment` (2 … the segment count).
Scales FitSegment(const CKxProjectContour& contour, int segment, Scales given, double pageWidth,
                  double pageHeight);

// The project's check: a warning for each rebar command whose views fit at
// no standard scale from the project's, naming the command and the views,
// and for the general construction's and the tendon layout's
// cross-sections when the deck fits a page at none. Only a project without
// errors has a girder to measure.
void ReportViewFit(const CKxProject& project, const CKxDataOperator& owner, CString* messages, int maxCount,
                   int& count);
} // namespace KxRebarViewFit
