#pragma once
// The reinforcement detail of one manhole through a diaphragm wall, shared by
// the mid-span diaphragm (HGBGJ: "立 面" and "平 面" under "人洞加强钢筋构造")
// and the end cross beam (HLGJ: "人洞加强钢筋（立面）" framed by break lines
// and cut by C, then "C-C"): the elevation of the chamfered opening with two
// layers of straight bars on each side, two diagonal bars across each
// chamfer and the end-on point bars inside them, and the section through the
// wall at the opening's mid-height. A record holds the opening, the bars,
// the mark slots, the titles and the few placement constants in which the
// sheets differ. Lengths are drawing units, x across the bridge, y up.
#include "KxPlotBuild.h"

#include "CKxDocument.h"

#include "CKmPoint3d.h"
#include "CString.h"

class CKxProjectContour;
class CKxProjectSteel;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxSteelMarkTable;

class CKxManholeDetail : public CKxDocument
{
public:
    struct Record
    {
        // Opening: width, height, horizontal and vertical chamfer sizes.
        double m_dWidth = 0.0;
        double m_dHeight = 0.0;
        double m_dChamferH = 0.0;
        double m_dChamferV = 0.0;
        // Manhole cover and bar spacing; the wall's thickness (the section's
        // depth and the point bars' length).
        double m_dCover = 0.0;
        double m_dSpace = 0.0;
        double m_dThickness = 0.0;
        // Straight and diagonal bars run this far past the outer layer of
        // the bars they cross.
        double m_dExtension = 0.0;

        // Mark slots: bars beside the opening (vertical in the elevation),
        // above and below it, across the chamfers, and the point bars.
        int m_iVertSlot = 0;
        int m_iHorizSlot = 0;
        int m_iChamferSlot = 0;
        int m_iPointSlot = 0;

        // Titles with their side texts; the scales of the two views (their
        // dimension styles) and how far below its title each view's top
        // (the opening's top edge, the wall's face) lies.
        CString m_strFacadeTitle;
        CString m_strFacadeSide = L" ";
        CString m_strSectionTitle;
        CString m_strSectionSide = L" ";
        double m_dFacadeScale = 50.0;
        double m_dSectionScale = 50.0;
        double m_dFacadeDrop = 0.0;
        double m_dSectionDrop = 0.0;

        // Elevation: a frame of four break lines this far outside the outer
        // bars' ends with the cut m_strCut through the mid-height (none when
        // the name is empty). Code circle of the vertical bars this far left
        // of their left ends, of the horizontal bars this far below their
        // lower ends.
        CString m_strCut;
        double m_dFrameGap = 0.0;
        double m_dVertCodeGap = 0.0;
        double m_dHorizCodeGap = 0.0;
        // Section: the thickness chain and the point-bar label on both sides
        // (else one thickness dimension and the label on the right).
        bool m_bBothSides = false;
        // Section with one thickness dimension: a wall deeper than this is
        // drawn this deep, its middle left out between two break lines and
        // the dimension giving the whole (0: always whole).
        double m_dMaxSectionDepth = 0.0;
    };

    // Bars of one manhole and their lengths (drawing units).
    struct Bars
    {
        // Point bars drawn per row along the top (and bottom), per column
        // along each side, per row along a chamfer, and bars through the
        // section per column; every row at least its two end bars.
        int m_iWidthBars = 0;
        int m_iHeightBars = 0;
        int m_iChamferBars = 0;
        int m_iThroughBars = 0;
        double m_dVertLength = 0.0;
        double m_dHorizLength = 0.0;
        double m_dChamferLength = 0.0;
        double m_dPointLength = 0.0;
    };

    // The detail draws with a copy of the owner's document settings and
    // reads the codes of the record's slots from `marks` (kept by address).
    CKxManholeDetail(const CKxDocument& owner, const Record& record, const CKxSteelMarkTable& marks);

    // The mid-span diaphragm's record (slots 12 to 15, the mid-span manhole,
    // elevation at facadeScale, plan at planScale, views 1150 / scale below
    // their titles, bars 250 / facadeScale past) from its views in
    // elevation drawing units.
    static Record MidSpanRecord(const CKxProjectContour& contour, const CKxProjectSteel& steel, double facadeScale,
                                double planScale);
    // The end cross beam's record (slots 51 to 54, the girder-end manhole,
    // both views at drawScale, bars 5 past, a break-line frame 20 outside
    // the outer bars, cut C) from its views in drawing units.
    static Record CrossBeamRecord(const CKxProjectContour& contour, const CKxProjectSteel& steel, double drawScale);

    // The reason the record cannot be drawn or counted ("" when it can): an
    // opening, spacing or scale that is not positive, a wall no thicker than
    // two covers.
    CString Refusal() const;

    // Outline O0..O7 of the opening whose top edge has its middle at `top`:
    // bottom-left chamfer end, up the left side, the top, down the right.
    void Outline(const CKmPoint3d& top, CKmPointArray& outline) const;
    Bars Count() const;
    // Counts and lengths of the four slots for `cells` manholes, lengths in
    // metres at `metresPerUnit`: both straight bars 4 x through bars each,
    // the diagonals twice that, the point bars 4 per top, bottom and side
    // row and 8 per chamfer row. Nothing for a refused record.
    void SetSteelLenCount(CKxSteelMarkTable& marks, int cells, double metresPerUnit) const;

    // Title at the point, the elevation m_dFacadeDrop below it; `below`
    // receives the middle of the lower break line (of the lower frame edge
    // without a frame). 1 when drawn; refused: one command-line line,
    // nothing drawn, 0.
    int DrawFacade(const CKmPoint3d& titlePoint, CKmPoint3d& below);
    // Title at the point, the section m_dSectionDrop below it. 1 when drawn;
    // refused as DrawFacade.
    int DrawSection(const CKmPoint3d& titlePoint);

    const Record& GetRecord() const { return m_Record; }

    // Filled by DrawFacade: the top row's and the left column's point bars.
    CKmPointArray m_TopRow;
    CKmPointArray m_LeftColumn;

private:
    CString Code(int slot) const;
    void Line(const CKmPoint3d& a, const CKmPoint3d& b) const;
    void Arrow(const CKmPoint3d& at, double rotation, int mirror) const;
    void DrawOpeningBars(const CKmPoint3d& top);
    void LabelFacade(const CKmPoint3d& top);

    Record m_Record;
    const CKxSteelMarkTable* m_pMarks = nullptr;
};

GIRDERPLOT_END_NAMESPACE
