#pragma once
// Base of the six tendon detail sheets. It owns the detail-sheet procedure
// (scale, collect the shapes the family uses, fill and measure the parameter
// tables, lay the blocks out over pages, draw shapes, tables, frames and
// notes), the page layout, the jacking-end symbol, the tendon code lists and
// the drawing steps every shape drawer uses. A sheet names its family, its
// shapes, tables and notes through the hooks below.
//
// Units: drawing units (one unit one millimetre on paper). Tendon geometry
// is scaled by f = 1000 / view scale 3 (the drawing scale). A block position
// is the block's horizontal centre and top edge; page origins are where the
// sheet frames are inserted, 500 units apart.
#include "CKxDocument.h"
#include "KxPlotBuild.h"
#include "KxTendonBend.h"

#include "CKxPretensionBundle.h"
#include "CKxProjectContour.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include <functional>
#include <vector>

namespace drawlayout
{
class CKdContinueDimInfo;
}
using drawlayout::CKdContinueDimInfo;
class CKxStrandBundle;
class CKxStrandTableRowItem;

GIRDERPLOT_BEGIN_NAMESPACE

using CKxPointArray = CArray<CKmPoint3d, CKmPoint3d&>;
using CKxIntArray = CArray<int, int>;
using CKxRealArray = CArray<double, double>;

class CKxPretensionSample : public CKxDocument
{
public:
    // Distance of successive pages of a sheet.
    static constexpr double kPagePitch = 500.0;
    // Radius of the marker circles at tangent points and vertices.
    static constexpr double kMarkRadius = 0.64;

    // View scales 1 and 2 at 50.
    CKxPretensionSample();
    ~CKxPretensionSample() override;

    // The detail-sheet procedure from the sheet origin. 1 drawn, the page
    // count written; 0 after a message (a row that cannot be built, or a
    // drawing scale that is not positive) with nothing drawn and the page
    // count not written. The tendon set is back in project units on return.
    int DrawWorking(const CKmPoint3d& origin, int& pages);
    // The notes of one page: in the band at the bottom of the page (three
    // lines in the first column) or, inBand false, in one column at the right.
    void DrawCurNote(CKmPoint3d pageOrigin, bool inBand);
    // The notes of the sheet, numbered where they begin with "[*]".
    CStringArray GetNoteLines() const;

    // The jacking-end symbol: a solid box 50 / f long (along the angle,
    // radians) and 10 / f wide, centred on the point, on the anchorage layer,
    // which stays current.
    void DrawAnchorStretch(const CKmPoint3d& point, double angle) const;
    // The code list of tendon numbers in the given order: runs of consecutive
    // numbers "T1~T3", single reserved numbers (100 or more) "Ty", others
    // "T5", joined by "、"; "" for no numbers.
    CString GetCodeTitle(const CKxIntArray& numbers, const CString& code) const;

    CKxProjectContour m_Contour;
    CKxPretensionBundle m_Bundle;

protected:
    // A detail the sheet can draw: its id, whether the plan walk selects it
    // (else the elevation walk) by the style value, its block size and its
    // drawer.
    struct Shape
    {
        int id;
        bool plan;
        int style;
        double width;
        double height;
        std::function<void(const CKmPoint3d&)> draw;
    };

    // ---- block sizes (width, height) ----
    virtual void GetPParamStepBendRange(double& w, double& h) const;
    virtual void GetPParamTwoBendRange(double& w, double& h) const;
    virtual void GetPParamAntiZLRange(double& w, double& h) const;
    virtual void GetPParamAntiZRRange(double& w, double& h) const;
    virtual void GetPParamLineRange(double& w, double& h) const;
    virtual void GetVParamUpward2BendRange(double& w, double& h) const;
    virtual void GetVParamDown2BendRange(double& w, double& h) const;
    virtual void GetVParamSideDown1BendRange(double& w, double& h) const;
    virtual void GetVParamUpward1BendRange(double& w, double& h) const;
    virtual void GetVParamDown1BendRange(double& w, double& h) const;
    virtual void GetVertLineRange(double& w, double& h) const;
    virtual void GetVParamAntiZRange(double& w, double& h) const;
    virtual void GetNoteRange(double& w, double& h) const;
    // The block sizes by the getter they come from.
    enum Range
    {
        RangePStepBend,
        RangePTwoBend,
        RangePAntiZL,
        RangePAntiZR,
        RangePLine,
        RangeVUpward2Bend,
        RangeVDown2Bend,
        RangeVSideDown1Bend,
        RangeVUpward1Bend,
        RangeVDown1Bend,
        RangeVLine,
        RangeVAntiZ
    };
    // The block size `range` names.
    void GetRange(Range range, double& w, double& h) const;
    // A shape drawn by the sheet's member `draw`.
    template <class Sample>
    Shape MakeShape(int id, bool plan, int style, Range range, void (Sample::*draw)(const CKmPoint3d&))
    {
        Shape shape{id, plan, style, 0.0, 0.0, std::bind_front(draw, static_cast<Sample*>(this))};
        GetRange(range, shape.width, shape.height);
        return shape;
    }

    // ---- the sheet's hooks ----
    // The family's tendons, in sheet order.
    virtual int GetBundleCount() const = 0;
    virtual CKxStrandBundle& GetBundle(int index) = 0;
    const CKxStrandBundle& GetBundleAt(int index) const;
    // Tendon code of titles and notes ("T", "F", ...).
    virtual CString GetCode() const = 0;
    // Name of the sheet on the command line.
    virtual CString GetSheetName() const = 0;
    // The shapes in test order (elevation ones first).
    virtual std::vector<Shape> GetShapes() = 0;
    virtual bool GetTwoColumns() const = 0;
    // Tables: count, title, and the row getter of table `table`.
    virtual int GetTableCount() const { return 1; }
    virtual CString GetTableTitle(int table) const = 0;
    virtual int GetTableRow(int table, CKxStrandBundle& bundle, CKxStrandTableRowItem& row);
    // The detail parameters' defaults, scaled by the factor.
    virtual void ResetParam(double factor) = 0;
    // Draws the shape's block at the position.
    virtual void DrawShape(const Shape& shape, const CKmPoint3d& position) { shape.draw(position); }
    // Note lines after the first, before the working-length line and after
    // it (before the two lines on the jacking force).
    virtual void AddFamilyNotes(CStringArray& lines) const = 0;
    virtual void AddLaterNotes(CStringArray&) const {}

    // ---- page layout ----
    // Turns block sizes into positions relative to page 0's origin and
    // fills the page origins; notes flag true on entry, true on return when
    // page 0's notes go beside its last block.
    void AnalyseLayout(CKxPointArray& shapes, CKxPointArray& tables, CKxPointArray& pages, bool twoColumns,
                       bool& notes) const;
    void GetRowHeighArray(const CKxPointArray& shapes, const CKxPointArray& tables, CKxRealArray& heights,
                          bool twoColumns) const;
    void AnalyseLayoutV(const CKxRealArray& heights, CKxPointArray& rows, CKxPointArray& pages, bool twoColumns,
                        int shapeCount, bool& notes) const;
    void AnalyseLayoutY(const CKxRealArray& heights, const CKxIntArray& rowPages, CKxPointArray& rows,
                        CKxPointArray& pages) const;
    void RestoreXCoord(const CKxPointArray& shapes, CKxPointArray& rows) const;
    static void MoveTheArray(const CKmPoint3d& origin, CKxPointArray& a, CKxPointArray& b, CKxPointArray& c);

    // ---- what the shape drawers share ----
    // f = 1000 / drawing scale.
    double GetFactor() const;
    // A jacking end's reserve (drawing units) as a detail draws it: to scale
    // up to kMaxDrawnReserve, a longer one at that length, so that the detail
    // keeps to its block; its dimension prints the true length.
    double DrawnReserve(double value) const;
    static constexpr double kMaxDrawnReserve = 0.5; // metres
    // The code list of the tendons whose elevation (or plan) style is the
    // value; " " when there is none.
    CString GetStyleCodes(bool plan, int style) const;
    // "pattern" with the code list of that style; " " when there is none.
    CString GetStyleTitle(bool plan, int style, const wchar_t* pattern) const;
    // Dimension style of view scale 1 and the title at the position (the
    // preview draws no title unless previewTitle).
    void BeginShape(const CKmPoint3d& position, const CString& title, const CString& side = L" ",
                    bool previewTitle = false);
    void Layer(CKdEnum::Layer layer) const;
    void Line(const CKmPoint3d& a, const CKmPoint3d& b) const;
    // The tendon from start through the bends to end on the anchorage layer
    // (sharp where a bend is not formed), the radius labels of the formed
    // bends (one text per bend, "" for none), their tangents dashed and
    // their marker circles.
    void DrawBendPath(const CKmPoint3d& start, const std::vector<KxFillet>& bends, const CKmPoint3d& end,
                      const std::vector<CString>& radii);
    // Radius label of a formed fillet: at the arc's middle, on a short
    // leader outside the arc.
    void Radial(const KxFillet& fillet, const CString& text) const;
    void Radial(const CKmPoint3d& centre, const CKmPoint3d& onArc, const CString& text) const;
    void Dim(const CKmPoint3d& a, const CKmPoint3d& b, int mode, double offset, const CString& text,
             double shift = 0.0) const;
    // Separate dimensions between consecutive points, one label each.
    void DimRow(const std::vector<CKmPoint3d>& points, int mode, double offset, const std::vector<CString>& labels,
                double shift = 0.0) const;
    // The lengths of a four-bend path (its PathPoints) at the level y: the
    // whole, "L", and below it the parts between its ends and its straights'
    // ends, "L11", "L12", "L15", "L14", "L13".
    void DimFourBendLengths(const std::vector<CKmPoint3d>& path, double y) const;
    // A chain printing the labels in order, one per span of two characters
    // or more (an empty one prints the span's length; spans that the chain
    // drops for their zero length keep no label). The chain narrows and
    // moves the labels it prints, so that they keep their gap.
    void Chain(const std::vector<CKmPoint3d>& points, int mode, double shift, double offset, CKdContinueDimInfo& info,
               const std::vector<CString>& labels) const;
    void Angle(const CKmPoint3d& vertex, const CKmPoint3d& a, const CKmPoint3d& b, const CString& text,
               double arrow = 1.5) const;
    void Leader(const CKmPoint3d& point, double dx, double dy, const CString& upper,
                const CString& lower = CString()) const;
    // Jacking-end symbol at the point and its "张拉端" leader.
    void Jack(const CKmPoint3d& point, double angle, double dx, double dy) const;
    // A slab text standing on the point (the configuration's text height).
    void SlabText(const CKmPoint3d& point, const CString& text) const;
    void AlignText(const CKmPoint3d& a, const CKmPoint3d& b, const CString& text) const;
    // The bottom slab's underside through the `count` points on the outline
    // layer (the preview adds its top `previewLift` above), "箱梁底板底层"
    // along the side from points[label].
    void BottomSlab(const CKmPoint3d* points, int count, double previewLift, int label) const;
    // The length in centimetres: at most three decimals, no trailing zeros.
    CString LengthText(double value) const;
    // A specified value in metres as the preview writes it: in centimetres,
    // formatted as LengthText.
    static CString CentimetreText(double metres);

    // ---- details several sheets draw ----
    // The cantilever one-bend elevation: length L from the segment boundary
    // to the pier centre line, level run h0 below the slab top, anchor a
    // lower and k right of the boundary (drawn as DrawnReserve(k)), bend
    // radius r at `angle`. The web
    // sheet keeps the chain's last text in place (keepLastText). The preview
    // draws no chain and no upper row; below the tendon it labels "L1" and
    // "L/2-L1" (previewSpans, the top slab's) or only "L/2" (the web's).
    void DrawCantileverDown1Bend(const CKmPoint3d& position, const CString& title, double length, double h0,
                                 double a, double r, double angle, double k, bool keepLastText,
                                 bool previewSpans);
    // A straight plan from the jacking end k (drawn as DrawnReserve(k)) right
    // of the segment boundary to the centre line L right of the boundary,
    // labelled with the centre line's text.
    void DrawStraightPlan(const CKmPoint3d& position, const CString& title, double length, double k,
                          const CString& centreText);
    // A straight plan between two jacking ends, dimensioned "L".
    void DrawTwoEndPlan(const CKmPoint3d& position, const CString& title, const CKmPoint3d& a,
                        const CKmPoint3d& b);
    // Labels of an anti-Z plan detail.
    struct AntiZLabels
    {
        const wchar_t* radius;   // both bends
        const wchar_t* shift;    // the whole lateral shift
        const wchar_t* chain[2]; // a bend's share of it, the incline's share
        const wchar_t* centre;   // centre-line leader at the far end (a second jacking end when null)
        double centreTop;        // the dashed centre line's top above the far end
        int lower[3];            // "L%d" below: to the first vertex, between the vertices, on
        int upperFirst;          // "L%d" above: lead, tangent, tangent, incline (then mirrored)
        int upperLast;           // "L%d" above the far level run
        const wchar_t* angle;
        // The preview labels "R1", "h1", "L1" and "a°" only (no chain, no
        // upper row); else it labels as the sheet does.
        bool reducedPreview = true;
    };
    // The anti-Z plan of the shape, its dimensions and labels.
    void DrawAntiZPlan(const CKmPoint3d& position, const CString& title, const KxAntiZ& shape,
                       const AntiZLabels& labels);
    // The sheet's dimensions of an anti-Z plan: the shift and its chain, the
    // lower and the upper row of lengths.
    void DimAntiZPlan(const KxAntiZ& shape, const AntiZLabels& labels);

private:
    // Lays each chain of the shape just drawn and the dimensions beside it
    // further out (its overall) as rows, each clear of the rows inside it.
    void LayChainRows();

    // Writes the command-line line and shows the message box of a failed row.
    void ReportRow(const CString& box, const CString& what, CKxStrandBundle& bundle) const;
    // Seats the radius labels of the shape just drawn clear of its linear
    // dimensions: the arc's middle on the short leader first, then further
    // along the leader, then the leader turned along the arc.
    void SeatRadii();

    // A radius label of the current shape: its dimension and arc (first and
    // second are the arc's ends; both the chord point where none is known).
    struct RadiusLabel
    {
        CKdObjectId id;
        CKmPoint3d centre, chord, first, second;
    };
    mutable std::vector<RadiusLabel> m_radii;
    // The current shape's linear dimensions and their modes.
    mutable std::vector<std::pair<CKdObjectId, int>> m_dims;
    // The current shape's chains (their dimensions in order) and their modes.
    mutable std::vector<std::pair<std::vector<CKdObjectId>, int>> m_chains;
};

GIRDERPLOT_END_NAMESPACE
