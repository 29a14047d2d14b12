#pragma once
// The prestress cross-section sheet ("预应力断面图"): the box at the pier
// top, the zero-block end, every cantilever joint of the side and mid spans
// and the girder end, each on a framed page of its own in three rows, with
// the tendon ducts cut there, their code tables, the dimensions and the
// notes. Plug-in only.
//
// Units: drawing units (project metres x 1000 / S, S the drawing scale, view
// scale 3). DrawSect draws from scaled copies of the contour and the tendon
// set, so the object can draw again with the same result.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxPretensionBundle.h"
#include "CKxProjectContour.h"
#include "CKxSectPlaces.h"

#include "CArray.h"
#include "KdDrawBackEnd.h"
#include "CKmExtents3d.h"
#include "CKmPoint3d.h"
#include "CKrBoxSection.h"
#include "CString.h"
#if !KXPLOT_PREVIEW_BUILD
#include "CKdStripCut.h"
#include "KxDimLineRoom.h"
#endif

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace drawlayout
{
class CKdContinueDimInfo;
}
using drawlayout::CKdContinueDimInfo;
class CKxStrandBundle;
class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

using CKxPointArray = CArray<CKmPoint3d, CKmPoint3d&>;
using CKxRealArray = CArray<double, double>;

class CKxDrawPretensionCode;
class KxLabelRoom;

class CKxDrawPretensionSect : public CKxDocument
{
public:
    // The page's code groups of the cantilever tendons: 0 side webs, 1
    // middle-web webs, 2 side-web outer top slab, 3 side-web inner top slab,
    // 4 middle-web top slab.
    static constexpr int kCodeGroups = 5;
    // Title offsets and the notes' height on a page.
    static constexpr double kTitleDrop = 10.0;
    static constexpr double kNoteHeight = 57.0;

    // A duct a code table names: its centre and the radius of its circle.
    struct DuctRing
    {
        CKmPoint3d centre;
        double radius = 0.0;
    };
    // A code table (left, bottom, right, top) moved off its place, and its ducts.
    struct TableLeader
    {
        std::array<double, 4> box{};
        std::vector<DuctRing> ducts;
        double cell = 1.0; // the table's cell height
        bool over = false; // the table stands over its ducts, not under them
    };

    CKxDrawPretensionSect();

    // The sheet from the lower-left corner of its first page. 1 every page
    // drawn; 0 when a section's ducts could not all be placed (the page
    // keeps what it drew, a command-line line names it, the sheet goes on)
    // or the drawing scale is not positive (nothing drawn).
    int DrawSect(const CKmPoint3d& origin);
    // The working copies of the contour and the tendon set in drawing units
    // (tendons bound to the copy), which every drawer below reads. 0 for a
    // drawing scale that is not positive (a command-line line says so).
    int PrepareData();
    // The place of a tendon of the working set at s along it (as
    // GetSectBundlePlace, both outputs 0 where it has none); each tendon's
    // curve is built once per PrepareData.
    void Place(CKxStrandBundle& b, double s, double& dv, double& dh);

    // ---- pages (title point t; the outline hangs 40 below it) ----
    int DrawPierTopSect(double x, const CKmPoint3d& t);
    int DrawZeroEndSect(double x, const CKmPoint3d& t);
    // Joint i at x from the pier axis, k = i + 1, span 0 side, 1 mid span.
    int DrawCantiSect(int i, double x, const CKmPoint3d& t, int k, int span);
    int DrawBeamEndSect(const CKmPoint3d& t);
    void GetPierTopSectNum(int& a, int& b) const;
    int GetZeroEndSectNum(int& a, int& b) const;
    int GetCantiSectNum(int& a, int& b, int k) const;
    // The page titles in drawing order, as DrawSect writes them.
    std::vector<CString> GetSectTitles() const;

    // ---- outlines: fill m_section, compute its points, draw ----
    int DrawPierTopOutline(const CKmPoint3d& origin);
    int DrawZeroEndOutline(const CKmPoint3d& origin);
    int DrawCantiOutline(const CKmPoint3d& origin, int k);
    int DrawZeroEndChannels();
    int DrawBeamEndOutline(const CKmPoint3d& origin);
    int DrawBeamEndManhole();

    // ---- reference points of m_section ----
    int GetRoomBottomCentre(CKxPointArray& points) const;
    int GetMidWebPosition(CKxPointArray& points) const;
    int GetTopSlabUnderside(CKxPointArray& points) const;

    // ---- ducts ----
    int DrawCantiBundle(int a, double x, CKxPointArray& all, CKxPointArray& topLeft, CKxPointArray& topRight,
                        CKxPointArray& webLeft, CKxPointArray& webRight, std::vector<CKxPointArray>& midWeb,
                        CKxPointArray codePoints[kCodeGroups], CStringArray codeTexts[kCodeGroups]);
    int DrawSideTBundle(double x, CKxPointArray& ducts);
    int DrawMidTBundle(double x, CKxPointArray& ducts);
    int DrawSideBBundle(double x, CKxPointArray& ducts);
    int DrawMidBBundle(double x, CKxPointArray& ducts);
    int DrawBeamEndSideT(double x, CKxPointArray& ducts);
    int DrawBeamEndSideB(double x, CKxPointArray& ducts);
    int DrawTopBundleDuct(const CKxPointArray& positions, const CKxPointArray& underside, bool anchor, bool spare,
                          const CString& code, double dv, double dh, CKxPointArray& ducts, CKxPointArray& codePoints,
                          CStringArray& codeTexts);
    int DrawBottomBundleDuct(bool sideWeb, const CKxPointArray& positions, bool anchor, bool spare,
                             const CString& code, double dv, double dh, CKxPointArray& ducts,
                             CKxPointArray& codePoints, CStringArray& codeTexts);

    // ---- code tables ----
    void DrawCantiBundleCode(CKxPointArray codePoints[kCodeGroups], CStringArray codeTexts[kCodeGroups]);
    void DrawTopBundleCode(const CKxPointArray& points, const CStringArray& codes);
    void DrawBottomBundleCode(int flag, const CKxPointArray& points, const CStringArray& codes);

    // ---- dimensions ----
    int DrawSectDim();
    int DimWebWidth(int k);
    // The ducts' chain over the deck, kept as m_ductChain.
    int DimBundleChain(CKxPointArray& points);
    // Once the dimensions over the deck (side +1) or under the box (-1) are
    // drawn: the ducts' chain over the deck lifted clear of the chains over
    // the webs' tops, the outer row (the deck width, the widths below) moved out past
    // the ducts' chain's staggered texts, then the code tables waiting on
    // that side drawn past both.
    void StackRows(int side);
    // The ducts' chain over the deck lifted, where need be, so that its
    // extension lines start clear over the chains over the webs' tops.
    void LiftDuctChain();
    // The widths under the box: cantilevers, web slopes and bottom.
    void DimWidthsBelow();
    void DimTopBundle(const CKxPointArray& points, int flag);
    void DimSideWebBundle(const CKxPointArray& points, int flag);
    void DimMidWebBundle(const std::vector<CKxPointArray>& lists);
    int DimWebBundleColumn(const CKxPointArray& points, const CKxRealArray& distances, int flag);
    int DimSideWebBundleTop(const CKmPoint3d& h, const CKxRealArray& distances, int flag);
    int DimMidWebBundleTop(const CKmPoint3d& h, int i, const CKxRealArray& distances);
    void DimBottomBundle(const CKxPointArray& ducts);
    int DimBeamEndSect();

    // ---- notes and the anchored-duct symbol ----
    // The anchored-duct symbol of the tendon `code` (none for the legend's).
    void DrawAnchorDuct(const CKmPoint3d& c, const CString& code = CString());
    // Once a page's ducts stand: each anchored-duct symbol whose square would
    // overlap a neighbour's is drawn smaller about its duct, to fit the pitch
    // (FittedRings gives its rings as they end up); never larger than drawn.
    void FitAnchors();
    // A passing duct circle (hatched when spare) or the anchored symbol of
    // the tendon `code`. Every tendon's duct is drawn: one that lands where
    // another tendon's duct stands (a clash, which the project check names)
    // is drawn a fifth larger per duct beneath, so that each shows; the same
    // tendon's duct drawn again at its place adds nothing.
    void Duct(const CKmPoint3d& c, bool anchored, bool spare, const CString& code);
    int DrawSectNote(const CKmPoint3d& p);
    // The notes of a page without a note corner: under the section's bottom
    // right, lowered clear of the code tables beside and below the box.
    void DrawNoteUnderSection();
    // The anchor size of a strand diameter choice (0 to 6): 12, 12, 15, 15,
    // 17, 21, 28; 12 outside.
    static int AnchorSize(int diameter);
    // The anchor type of the project's strands: anchor size and strands per
    // tendon ("12-5").
    static CString AnchorType(const CKxStrandSpecifications& strands);
    CStringArray GetNoteLines() const;
    // The chain's inner points moved along the measured direction (mode 1 x,
    // mode 2 y; other modes unchanged) onto whole printed units from the
    // nearer end, `perUnit` printed units a drawing unit, a point in the
    // middle kept: each span prints exactly and the chain adds up to its
    // printed overall length. From the first point where that would not add up.
    static CKxPointArray SnapChain(const CKxPointArray& points, int mode, double perUnit);

    CKxProjectContour m_contour;
    int m_iContour = 0;
    CKrBoxSection m_section;
    CKxPretensionBundle m_bundle;

    // The box caption moved along the centre line to the nearest place clear
    // of the page's texts, then the page's dimension texts, in the order
    // drawn, moved across their dimension lines where they run into an
    // earlier one, the title, the caption, a slope mark or a code table.
    void ClearTexts();

private:
    double Scale() const;
    double DuctRadius() const { return 50.0 / Scale(); }
    // The working copies DrawSect draws from (drawing units).
    const CKxTrigidContour& Frame() const;
    // The box's cell count as the section record holds it.
    int Cells() const { return m_section.iRoomNum; }
    void HatchCircle(const CKmPoint3d& c, double radius);
    // -1 when the page already shows the duct symbol of this kind (0 passing,
    // 1 spare, 2 anchored) of the tendon `code` at c; else notes it and gives
    // how many symbols of other tendons of the same size (circles, or
    // anchored symbols) stand there before it.
    int NewDuctSymbol(const CKmPoint3d& c, int kind, const CString& code);
    // True when the page shows an anchored duct at c already: the blister
    // and its dimensions of a second tendon anchored there are drawn.
    bool AnchoredAt(const CKmPoint3d& c) const;
    // The circles drawn for the ducts of `codes` nearest the points moved by
    // dx along x and then, with an axis, mirrored about it: a duct's copy
    // across a sloping deck does not stand on the mirrored point. A point no
    // drawn duct of its code answers is left out.
    // Rings taken before FitAnchors, with the anchors' circles as they end up.
    std::vector<DuctRing> FittedRings(std::vector<DuctRing> rings) const;
    std::vector<DuctRing> DrawnRings(const CKxPointArray& points, const CStringArray& codes, double dx,
                                     const double* axis) const;
    // The segment from `from` (in the cell) to `to` cut short where it first
    // meets a web face of the cell; false (`to` unchanged) where it meets none.
    bool CellFaceOn(int cell, const CKmPoint3d& from, CKmPoint3d& to) const;
    void Line(const CKmPoint3d& a, const CKmPoint3d& b) const;
    void Polyline(const CKxPointArray& points, bool closed) const;
    // Dimensions and chains of the page, kept for ClearTexts.
    void DimOne(const CKmPoint3d& a, const CKmPoint3d& b, int mode, double gap, double offset,
                const CString& text = CString());
    void Chain(const CKxPointArray& points, int mode, double gap, double offset, CKdContinueDimInfo* info = nullptr,
               CKdObjectIdArray* ids = nullptr);
    void KeepDim(const CKdObjectId& id, int mode);
    // A vertical depth of the section (a slab's thickness, the crown's
    // depth) from a to b, its line `offset` beside them, kept as a depth.
    void DimDepth(const CKmPoint3d& a, const CKmPoint3d& b, double offset);
    // Once the texts stand: each depth's line moved across (its text with
    // it, onto no other text), by up to a few text heights and never onto
    // the centre line, to where it and its extension lines run through the
    // fewest of the page's texts, duct symbols, notes and `placed` boxes
    // (titles, marks, tables, caption); the nearest such place.
    void StepDepthsOffTexts(const std::vector<CKmExtents3d>& placed);
    // The deck width from points at the height y, `gap` their extension
    // lines' gap, kept as m_widthDim.
    void DimWidth(double y, double gap);
    // The box's centre line from `top` to `bottom` on the centre layer, and
    // its caption a character a line from `start` down.
    void BoxCaption(const CKmPoint3d& top, const CKmPoint3d& bottom, const CKmPoint3d& start);
    void SlopeMarks(double triangleRise);
    // The webs' slope marks moved out from the box past the web code tables
    // they would stand on.
    void WebSlopesClearOfTables();
    // The deck's slope marks slid along the deck, each over the stretch it
    // marks, to the nearest place that no dimension or extension line of the
    // page runs through and no code table covers; `dimLines` holds the
    // page's dimension lines (DimLines).
    void SlopeMarksOffLines(const KxLabelRoom& dimLines);
    // The deck top line TL, TC, TR, optionally lowered.
    CKxPointArray TopLine(double lower = 0.0) const;
    // The first point of the deck top line at x; false when x misses it.
    bool TopAt(double x, CKmPoint3d& point, double lower = 0.0) const;
    // Top-chamfer override of the joint and zero-block outlines.
    void ApplyCells(CKrBoxSectionData& data) const;
    void DrawOutline(const CKmPoint3d& origin, bool cells);
    void Fail(const CString& title) const;
    // The page's frame at `origin` (W x H, margins a and b), its drawing area kept.
    void StartPage(const CKmPoint3d& origin, double W, double H, double a, double b);
    // Title m_strTitle at t, the page's table lists, the dimension style.
    void BeginPage(const CKmPoint3d& t);
    // Draws the code tables waiting on the side `side` for the rows between:
    // over the deck (+1) past the rows' reach `rows` over its top (0: no
    // rows), under the box (-1) as far further out as the rows moved, `rows`.
    // Under the box (-1) the web tables are drawn first, each at its seat,
    // and those with none in their web last, under the others.
    void DrawWaitingTables(int side, double rows);
    // A web table's place: its base and mode (CKxDrawPretensionCode).
    struct WebTablePlace
    {
        CKmPoint3d base;
        int mode = 0;
    };
    // Where a web table is drawn: at the first of `places` (the one asked)
    // if no dimension's extension or dimension line runs through its cells
    // (or its mirrored copy's over `axis`, when given); else, of the places
    // up or down the web from each (within the section's height, clear of
    // the outlines, the duct symbols, the tables drawn, the title, the slope
    // marks and the caption), the nearest where none is struck; else none:
    // the table stands outside the box (m_outsideWebTables).
    std::optional<WebTablePlace> WebTableSeat(const CKxDrawPretensionCode& code, const CKxPointArray& points,
                                              const CStringArray& codes, const CKxPointArray& line,
                                              const std::vector<WebTablePlace>& places, const double* axis) const;
    // The base x of a web table with no seat in its web that stands under
    // the box, its cells `box` at base x 0: the nearest to `centre` (its
    // ducts' middle) along the row where it (and its copy over `axis`, when
    // given) and the way up from it to the box run into no table, off the
    // centre line and its caption, on the page, on its ducts' side of each
    // outside table drawn (m_outsideSeats: the tables keep their webs'
    // order); none where no place is.
    std::optional<double> OutsideTableX(const std::array<double, 4>& box, double centre, const double* axis) const;
    // The page's title moved up clear of the code tables above the deck,
    // at most to the height `ceiling` (its place over an unmoved section);
    // then what the tables still need, and whatever stands above the drawing
    // area's top, moves the rest of the page down, at most onto the area's
    // bottom.
    void SettlePage(double ceiling, double areaBottom, double areaTop);
    // Slides texts of the page's dimensions along their lines, each over its
    // own span, to keep a gap from their neighbours on their rows (a text
    // alone, else it and its nearest neighbour apart), clear of `placed`.
    void SpaceTexts(const std::vector<CKmExtents3d>& placed);
    // A leader from each table of m_tableLeaders to the circle of one of its
    // ducts, straight from its edge facing them or level out of a side and
    // then towards them: the one through the fewest of `texts` (the page's
    // texts and table cells), the shortest of those.
    void DrawTableLeaders(const std::vector<CKmExtents3d>& texts);
    // The caption clear of `texts`; `fixed` those of them that stay where
    // they are. `offLines`: clear of the outlines and the dimensions'
    // extension and dimension lines too, where it stays when no place is
    // (once the dimension texts stand, a caption they run through moves).
    // True where it stands beside the centre line (on no leader, not below
    // the box).
    bool PlaceCaption(const std::vector<CKmExtents3d>& texts, const std::vector<CKmExtents3d>& fixed,
                      bool offLines = false);
    // The moves of the caption's column along the centre line, (0, 0) first.
    std::vector<CKmVector3d> CaptionOffsets(const CKmExtents3d& column) const;
    // Else below the box: the centre line goes on down past the dimensions
    // under it to the caption beside it there, the nearest place first, on
    // the caption's side of the line, then the other. The caption clear of
    // `offLine` (the page's texts and duct symbols), of the outlines and of
    // the dimension and extension lines, within the page's drawing area when
    // known; the line's new stretch clear of
    // `fixed` (the page's texts but the dimensions', and the duct symbols).
    // False where none is free.
    bool CaptionBelowBox(const KxLabelRoom& offLine, const KxLabelRoom& fixed);
    // `dimTexts` below: the boxes of the page's dimension texts where they
    // stand at last, in the order of m_pageDims.
    // The centre line's stretch down to the caption below the box, broken
    // where it passes a dimension text.
    void DrawLineExtension(const std::vector<CKmExtents3d>& dimTexts);
    // The centre line as BoxCaption drew it redrawn in pieces where it
    // passes a dimension text.
    void BreakCentreLine(const std::vector<CKmExtents3d>& dimTexts);
    // Where the page's dimension texts stand on a vertical line at x: their
    // heights grown by the gap, the highest first.
    static std::vector<std::pair<double, double>> CentreLineCuts(double x, const std::vector<CKmExtents3d>& dimTexts);
    // The vertical line from `from` down to `to` on the centre layer in
    // pieces that pass no dimension text.
    void DrawCentreLinePieces(const CKmPoint3d& from, const CKmPoint3d& to, const std::vector<CKmExtents3d>& dimTexts);
    // The section's outer and cell outlines.
    KxLabelRoom Outlines() const;
    // The lines the page's dimensions are drawn with (extension lines,
    // dimension lines with their stretches past outside arrows) and the
    // edges of their arrows, as they stand now: a room valid until the next
    // call, made anew only where they changed (KxDimLineRoom).
    const KxLabelRoom& DimLines() const;
    CString Title(int a, int b) const;

    CKxProjectContour m_work;   // scaled copy of m_contour
    CKxPretensionBundle m_tendons; // scaled copy of m_bundle
    CKxSectPlaces m_places;        // the curves of m_tendons
    // The places found, by tendon and s: each section's views ask them again.
    std::map<std::pair<const CKxStrandBundle*, double>, std::pair<double, double>> m_placeCache;
    CString m_strTitle;            // title of the page being drawn
    CKmPoint3d m_ptTitle;          // where it was drawn
    CKdObjectIdArray m_titleIds;   // what drew it
#if !KXPLOT_PREVIEW_BUILD
    CKdStripCut m_pageMark; // the drawing's end before the page
#endif
    // The code tables above the deck of the page being drawn (left, bottom,
    // right, top), which later tables keep clear of.
    std::vector<std::array<double, 4>> m_topTables;
    // The code tables above the deck wait for the dimension rows under them:
    // each draws its tables at the height over the deck it is given.
    std::vector<std::function<void(double)>> m_waitingTables;
    std::vector<std::array<double, 4>> m_bottomTables;
    // The code tables under the box wait likewise: each draws its tables at
    // the depth under the bottom it is given.
    std::vector<std::function<void(double)>> m_waitingBottomTables;
    // The web code tables beside the box, drawn where they belong.
    std::vector<std::array<double, 4>> m_webTables;
    // The web code tables wait for the page's dimensions, whose lines they
    // keep clear of (WebTableSeat).
    std::vector<std::function<void()>> m_waitingWebTables;
    // The web code tables no place in their web is clear for: drawn under
    // the box beside the tables there, at the depth under the bottom they
    // are given, each led to its ducts (OutsideTableX); else at the place
    // asked in the web.
    std::vector<std::function<void(double)>> m_outsideWebTables;
    // The outside web tables drawn: their ducts' middle x and their own.
    std::vector<std::pair<double, double>> m_outsideSeats;
    // The cell edges of the page's code tables: an edge two tables share is drawn once.
    std::vector<std::pair<CKmPoint3d, CKmPoint3d>> m_tableEdges;
    // The tables below the box that sank past others and those above it that
    // rose past others, each with the ducts it names, led to them once the
    // page's texts stand (DrawTableLeaders).
    std::vector<TableLeader> m_tableLeaders;
    // The cells of the page's code tables.
    std::vector<CKmExtents3d> m_tableCells;
    // The page's dimensions with their modes, in the order drawn, the box
    // caption's characters and the slope marks.
    std::vector<std::pair<CKdObjectId, int>> m_pageDims;
#if !KXPLOT_PREVIEW_BUILD
    mutable KxDimLineRoom m_dimLines; // DimLines
#endif
    CKdObjectId m_widthDim; // the deck width over the ducts' chain (null: none)
    std::vector<CKdObjectId> m_depthDims; // the section's depths (DimDepth)
    CKdObjectIdArray m_ductChain; // the ducts' chain over the deck
    CKdObjectIdArray m_webTopChains; // the chains over the webs' tops, under the ducts' chain
    CKdObjectIdArray m_bottomChain; // the ducts' chain under the box
    CKdObjectIdArray m_widthsBelow; // the widths under the box
    CKdObjectIdArray m_captionIds;
    CKmExtents3d m_noteBox; // the notes under the section (null: none)
    CKmExtents3d m_pageArea; // the drawing area of the page (null: unknown)
    CKmPoint3d m_captionLine[2]; // the centre line's top and bottom
    CKdObjectId m_centreLine;    // the centre line as drawn whole (null: none, or broken)
    // The centre line drawn on below the box to the caption, where it went there.
    std::optional<std::pair<CKmPoint3d, CKmPoint3d>> m_lineExtension;
    CKdObjectIdArray m_markIds;
    // The webs' slope marks, left and right (also among m_markIds).
    CKdObjectIdArray m_webSlopeIds[2];
    // The deck's slope marks, right and left (also among m_markIds), and the
    // stretch of the deck top each marks, from the crown out.
    CKdObjectIdArray m_slopeIds[2];
    std::pair<CKmPoint3d, CKmPoint3d> m_slopeRun[2];
    // The duct symbols of the page: centre, kind and tendon code; an
    // anchor's circle radius as drawn and its circle, cross and square.
    struct DuctSymbol
    {
        CKmPoint3d centre;
        int kind = 0;
        CString code;
        double radius = 0.0;
        double fit = 1.0; // the part of its first size it keeps (FitAnchors)
        CKdObjectIdArray ids;
    };
    std::vector<DuctSymbol> m_ductSymbols;
};

GIRDERPLOT_END_NAMESPACE
