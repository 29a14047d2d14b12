#pragma once
// Sheet driver of the general-construction drawings (command YBGZ): reads
// the current project and draws its pages in one row from the origin, one
// page pitch (sheet width + 100) apart: the side span, the mid spans, the
// zero block and the side-span cast part. Each page has its title block,
// view titles, the views of the general-construction generators, and on the
// span pages the design parameter table, a girder cross-section and notes.
// The tendon layout drawings use the span pages in their tendon form, which
// record the girder outline into a CKxContourOurData.
#include "CKxSheet.h"
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"

#include "CKmPoint3d.h"

class CKmExtents3d;

#include <CArray.h>
#include <CString.h>

#include <memory>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxContourOurData;
class CKxDrawContourTable;

class CKxContourSheet : public CKxSheet
{
public:
    // Page pitch beyond the sheet width, drawing units.
    static constexpr double kPageGap = 100.0;
    // Line-type scale of the general-construction drawings.
    static constexpr double kLtScale = 0.2;

    // View scales 1 and 2 at 200, 3 at 100.
    CKxContourSheet();
    ~CKxContourSheet() override;

    static std::unique_ptr<CKxContourSheet> CreateObject();

    // With read, the current project is read first. Then the project's
    // automatic adjustment, the contour view and its laws. 1, or 0 when the
    // project could not be read.
    int GetProjectData(int read);
    // The whole set from origin: side span, the first half of each mid span
    // (both halves and the right side span when whole), zero block, cast
    // part. Always 0; a failing side-span page ends the run, a failing
    // mid-span page ends the mid-span loop.
    int DoCommand(const CKmPoint3d& origin, int whole);
    // The span pages in their tendon form, filling data (the caller's
    // record) at the caller's view scale 1. Always 0.
    int DoPretensionContour(const CKmPoint3d& origin, int whole, CKxContourOurData* data);

    // Page of a side span (left: the first one); tendon: outline and plans
    // only. The pages it took: views wider than the drawing area continue
    // on the pages after it, cut at segment joints, and the design parameter
    // table, section and notes then take a page of their own, as they do
    // when the table would reach the notes under the views.
    int DrawSideSpan(const CKmPoint3d& origin, int left, int tendon, CKxContourOurData* data);
    // Page of one half of mid span `span` (1-based). The pages it took, as
    // DrawSideSpan.
    int DrawMidSpan(const CKmPoint3d& origin, int span, int firstHalf, int tendon, CKxContourOurData* data);
    // Page of the pier-top segments. The pages it took: 2 when the half
    // plans of a wide deck have no room under the elevation and take a page
    // of their own after it.
    int DrawZeroOne(const CKmPoint3d& origin);
    // Page of the side-span cast segment and closure with their sections
    // and details (nothing after a girder-end section that cannot be
    // drawn). The pages it took: 2 when the half plans of a wide deck have
    // no room under the elevation and take a page of their own after it.
    int DrawCastPart(const CKmPoint3d& origin, int left, int tendon);
    // Notes of a page kind: 0 span pages, 1 zero block, 2 cast part, other
    // kinds an empty list. The note drawer's result.
    int DrawContourNote(const CKmPoint3d& at, int kind);
    // A half plan that fills its page (a wide deck) leaves no room under it
    // for its lower title: the title then stands on the drawing area's foot
    // beside the plan's lower end, right of it where that is free, else
    // left. `drawn`: what the page holds, the title among it.
    void KeepLowTitleOnPage(const CKdObjectIdArray& title, const CKdObjectIdArray& drawn, const CKmPoint3d& page);
    // The titled girder cross-section: the closure section at mid-span
    // values, or the general section at 0.8 of the pier values.
    void DrawSection(CKmPoint3d at, const CString& title, int closure);
    // The titled girder-end section with its cut "F". 1; 0 not drawn.
    int DrawBeamEndSection(CKmPoint3d at, const CString& title);
    // The titled girder bottom curve sketch with its top at `top`, centred
    // on x as far as it stays between left and right, at the first of 1:500,
    // 1:1000, 1:2000 whose width fits there. The lowest y it reaches.
    double DrawCurveSketch(double left, double right, double top, double x);
    // The height DrawCurveSketch takes in a room `width` wide.
    double CurveSketchHeight(double width) const;
    // Appends to result the open polyline line offset by distance (to the
    // side the line offset takes for a positive distance): the first
    // offset point, the corners where neighbouring offset segments meet,
    // the last offset point. 1.
    static int Offset(const CArray<CKmPoint3d, CKmPoint3d&>& line, CArray<CKmPoint3d, CKmPoint3d&>& result,
                      double distance);

    // Segment numbers the page generators start from (n segments, m mid
    // spans).
    static int CastStartNumber(int left, int n, int m);
    static int SideCantStartNumber(int left, int n, int m);
    static int MidCantStartNumber(int span, int firstHalf, int n);

    CKxProjectContour m_objContour;

private:
    // "1：" and the scale, the second text of the view titles.
    static CString ScaleText(double scale);
    // Title point of a page.
    CKmPoint3d TitlePoint(const CKmPoint3d& origin) const;
    // Design parameter table, girder section and notes below the bottom
    // plan title of a span page; `above`, where given, is that title's box,
    // which the section's title keeps clear of.
    void DrawTableSectionNotes(const CKmPoint3d& origin, const CKmPoint3d& title, CKxDrawContourTable& table,
                               const CKmExtents3d* above);
    // Left and right reach of a view title centred at x 0 with its scale.
    std::pair<double, double> TitleReach(const CString& title, const CString& scale) const;
    double PagePitch() const { return m_dSheetWidth + kPageGap; }

    // A span page's views (elevation above, plan below) with what it takes
    // to continue them over further pages.
    struct SpanSplit;
    // Cuts the views drawn since split's mark at segment joints into parts
    // no wider than the drawing area, each centred on a page of its own from
    // origin, with break lines at the cuts, the titles again on every page
    // (later ones "（续）") and the overall dimensions per part. The pages
    // the views take; 1 (nothing changed) when they fit on one.
    int SplitSpanViews(const CKmPoint3d& origin, SpanSplit& split);
    // The page of a span's design parameter table, section and notes: its
    // own after the views when they took more than one page or when the
    // table under the views would reach the notes (its frame loaded and
    // title the top of its drawing area), else the span page. `pages` is
    // what the views took; the pages the span takes in all are returned in it.
    CKmPoint3d TablePage(const CKmPoint3d& origin, int& pages, CKmPoint3d& title, CKxDrawContourTable& table);
    // The table's rows as the project asks and its frame laid out with its
    // title at `title` on the page at `origin`; 0 for a table with nothing to draw.
    int LayOutTable(const CKmPoint3d& origin, const CKmPoint3d& title, CKxDrawContourTable& table);
    // Where a span page's notes start (their heading, at mid-height).
    CKmPoint3d SpanNotesPoint(const CKmPoint3d& origin) const;

    // Cross-sections too large at their view scale for the page they belong
    // to: each is drawn once, on the pages of sections after the set.
    enum class LooseSection
    {
        General,     // "主梁横断面" of the span pages
        PierTop,     // D—D of the zero-block page
        ZeroBlockEnd, // E—E of the zero-block page
        Closure,     // D—D of the cast-part page
        GirderEnd,   // E—E of the cast-part page
    };
    void AddLooseSection(LooseSection section);
    // Height of a titled section from its title point to below its chains.
    double LooseSectionHeight(LooseSection section) const;
    // The loose sections stacked on pages of their own from origin; the
    // origin of the page after them.
    CKmPoint3d DrawLooseSections(CKmPoint3d origin);
    std::vector<LooseSection> m_looseSections;
};

GIRDERPLOT_END_NAMESPACE
