#pragma once
// Base of the reinforcement sheet sets of one box-girder segment (the
// cantilever, closure and side-span cast-in-place segments): the project
// values the driver hands over, the section rebar engine that draws E—E, the
// bar-mark table, and the steps their DrawWorking takes in this order:
// refusal (CheckDrawable), the closed bottom loop, page 0 with E—E at the
// section scale and the views rescaled to the elevation scale
// (DrawSectionPage), the elevations A-A and B-B (DrawFacade: one outline hook
// and one hook per bar family), the plan, the bar lengths, shapes, tables and
// notes. The driver hands over the contour and rebar views in metres; E—E is
// drawn at 1000 / m_dViewScale[2] units per metre, everything after it at
// 1000 / m_dViewScale[0] (one unit one millimetre on paper).
#include "CKxDocument.h"
#include "CKxSteelMarkTable.h"
#include "KxPlotBuild.h"

#include "CKxDrawSteelSection.h"

#include "CKrBoxSectionData.h"
#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"

#include "CArray.h"
#include "CKmPoint3d.h"

class CKxTrigidContour;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxRebarSheet : public CKxDocument
{
public:
    // Elevation, plan and section scales at 50.
    CKxRebarSheet();
    ~CKxRebarSheet() override;

    // ---------- steps of DrawWorking ----------
    // Refusal before anything is drawn: false with one command-line line.
    virtual bool CheckDrawable() const = 0;
    // Takes the closed-loop flag of the bottom slab's transverse bars from
    // the project; a closed loop's bottom layer is its top layer's bar.
    void CloseBottomBars();
    // Insert point of page k's frame, page 0's at origin.
    CKmPoint3d PageOrigin(const CKmPoint3d& origin, int k) const;
    // Title point of a page's main view: centred, 10 below the top of the
    // drawing area of the page whose frame is at `page`.
    CKmPoint3d MainViewPoint(const CKmPoint3d& page) const;
    // Refusal, closed bottom loop, page 0's frame at origin and E—E at its
    // main view point (m_SectionOrigin), then the views rescaled to the
    // elevation scale. False when refused or when E—E fails.
    bool DrawSectionPage(const CKmPoint3d& origin);
    // E—E with its title at the point; the engine is left rescaled to the
    // elevation scale. False when the engine fails.
    virtual bool DrawSectionView(const CKmPoint3d& titlePoint) = 0;
    // E—E's marks and engine run: InitSteelMark, SetSteelNum, then the
    // section engine draws `data` at q with this sheet's slots 0 to 30 and
    // views (cantiSectNum, segmentKind: the engine's). False when the engine
    // fails or leaves no section.
    bool RunSection(const CKxProjectContour& contour, const CKrBoxSectionData& data, int cantiSectNum,
                    int segmentKind, const CKmPoint3d& q);
    // Cut symbols of E—E: A through the left web and, when `middle`, B
    // through the middle cell's centre (AnalyseBoxCenterLine), each from
    // `below` under the bottom to `above` over the crown, named at the top.
    void DrawWebCuts(double below, double above, bool middle);
    // The cut a-b across E—E, its strokes to the right of a->b. An end whose
    // letter meets a line or text of an outer web's bar-height column moves
    // on outwards, stroke, arrow and letter, until the letter clears them.
    void DrawCutClearOfWebColumns(const CKmPoint3d& a, const CKmPoint3d& b, const CString& name);
    // The engine's section rescaled about q from the section to the
    // elevation scale.
    void HoldSectionAtFacadeScale(const CKmPoint3d& q);
    // The marks of slots 0 to 30 and the sheet's own, then their numbers.
    virtual bool InitSteelMark() = 0;
    virtual bool SetSteelNum() = 0;
    // One point per cell of E—E, halfway between its inner faces.
    virtual int AnalyseBoxCenterLine(CKmPointArray& points) const = 0;
    // Contour, rebar settings and section data from metres to elevation
    // drawing units; the factor.
    double RescaleToFacade();

    // A-A (outer) or B-B: the outline from FacadeOutline, then the view's
    // title and dimension style, the frame, the longitudinal, transverse and
    // erection bars on the rebar layer and the dimensions. Nothing without
    // an outline; after the title, nothing more for one of fewer than four
    // points. Always 0.
    int DrawFacade(const CKmPoint3d& titlePoint, bool outer);
    int DrawFacadeOuter(const CKmPoint3d& titlePoint) { return DrawFacade(titlePoint, true); }
    int DrawFacadeInner(const CKmPoint3d& titlePoint) { return DrawFacade(titlePoint, false); }
    // The elevation's outline (top-left, top-right, bottom-right, bottom-left)
    // for the title at the point, kept by the sheet; null: no elevation.
    virtual const CKmPointArray* FacadeOutline(const CKmPoint3d& titlePoint, bool outer);
    virtual bool DrawFacadeFrame(const CKmPointArray& outline, bool outer);
    virtual int DrawFacadeLongitudinal(bool outer);
    virtual int DrawFacadeTransverse(bool outer);
    virtual int DrawFacadeAuxiliary(bool outer);
    virtual bool DimFacadeOuter();
    virtual bool DimFacadeInner();

    // The labels of two rows of end-on bars facing each other across a cell
    // of a plan (rows ordered alike; `aBottom` and `aTop` their mirror
    // offsets into the cell, each circle `rise` beyond its offset). Where the
    // two circles, one above the other, would come closer than a gap, they
    // stand side by side at the cell's mid-height. `marks` gets each drawn
    // label's circle and text.
    void LabelFacingRows(const CKmPointArray& bottom, double aBottom, const CString& bottomCode,
                         const CKmPointArray& top, double aTop, const CString& topCode, double rise,
                         CKdObjectIdArray* marks = nullptr);

    // The T-structure whose segment is drawn.
    const CKxTrigidContour& Rigid() const;
    int CellCount() const;

    CKxProjectContour m_Contour;
    CKxProjectSteel m_Steel;
    // The segment's section (metres until DrawSectionPage scales it).
    CKrBoxSectionData m_SectionData;
    // Draws E—E; afterwards its geometry is held at the elevation scale.
    CKxDrawSteelSection m_SteelSection;
    int m_TrigidIndex = 0;
    // The 100 bar-mark slots; slots 0 to 30 are lent to the engine.
    CKxSteelMarkTable m_SteelMark;
    // Title points of E—E, A-A, B-B and the plan.
    CKmPoint3d m_SectionOrigin;
    CKmPoint3d m_FacadeOuterOrigin;
    CKmPoint3d m_FacadeInnerOrigin;
    CKmPoint3d m_PlanOrigin;
    // The bottom-slab transverse bars form a closed loop (from the project).
    int m_BottomClosed = 1;
};

GIRDERPLOT_END_NAMESPACE
