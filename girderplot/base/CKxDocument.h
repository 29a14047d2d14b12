#pragma once
// Base of every drawing generator and sheet driver of the plug-in: the frame
// and margin values of the product's sheets, the title block, the look-up of
// the project's drawing configuration, the product's group names, unit
// conversion of length texts and the dimension-style shortcuts.
//
// Frame geometry: a sheet's title block is attached at its insert point P; the
// drawing area is the rectangle from P + (m_dFrameMarginX, m_dFrameMarginY)
// of m_dFrameWidth x m_dFrameHeight drawing units (one unit one millimetre on
// paper). The next page of a drawing lies m_dFrameWidth + 10 m_dFrameMarginX
// to the right.
#include "CKxParamDocument.h"
#include "KxPlotBuild.h"

#include "CKdDocument.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxTrapezoidSteelMark;

class CKxDocument : public CKdDocument
{
public:
    // Frame 380 x 277 with margins 30 and 12; grouping on; restarts the
    // class-wide group counter at 1000.
    CKxDocument();
    // Copies keep reading their own configuration when the source read its own.
    CKxDocument(const CKxDocument& src);
    CKxDocument& operator=(const CKxDocument& src);
    ~CKxDocument() override;

    static std::unique_ptr<CKxDocument> CreateObject();

    // Attaches the title block ("TK") with its origin at the point: the
    // project's title-block file, or Support/TK.dwg of the installation when
    // that name is shorter than 3 characters. Always 0.
    int LoadFrame(const CKmPoint3d& insertPoint);

    // The value converted from unit `from` to unit `to` (powers of ten over
    // millimetres: 0 mm, 1 cm, 2 dm, 3 m) and written with at most `to`
    // decimals, trailing zeros removed: (3.5, m, cm) gives "350".
    static CString GetRealStringByUnit(double value, CKdEnum::Unit from, CKdEnum::Unit to);

    // Reads the project's drawing configuration (the file of the project's
    // own name beside it, else the configuration named in the project in the
    // configuration folder; neither: the built-in preset stays), then sets up
    // layers, styles and dimension styles for centimetre texts without
    // decimals. The set-up's result: 1, or 0 when a step failed.
    int InitDocumentCondition();

    // The drawing document's dimension-style creation, unchanged.
    int CreateDimstyleByScale(double scale, int precision, CKdEnum::Unit unit) const;
    // Creates when missing and makes current the style of the scale for
    // centimetre texts without decimals; 1, or 0 when it cannot be made current.
    int SetCurDimstyle(double scale) const;
    // Opens a view drawn at `scale` (denominator): its title at the point
    // with "1：scale" beside it, then the centimetre dimension style of the
    // scale, made current; the title's entities added to `ids` when given.
    void OpenView(const CKmPoint3d& titlePoint, const CString& title, double scale, CKdObjectIdArray* ids = nullptr);
    // The dimension style of a view at `scale`, created and made current.
    void UseViewDimstyle(double scale) const;

    // One quadrilateral stirrup of the mark with `at` in the middle of side 1,
    // at `scale` (denominator): the outline with its double-hooked corner on
    // the rebar layer, the four side-length texts and the bar leader, which
    // go into `ids` (and one group when grouping is on); sets the mark's
    // length. 1 drawn; 0 for a null mark, a zero scale or coincident corners
    // (the two plain sides are then drawn already).
    int DrawTrapezoidSteel(CKxTrapezoidSteelMark* mark, const CKmPoint3d& at, double scale,
                           CKdObjectIdArray* ids);

    // The configuration generators read annotation settings from.
    CKdParamDocument* m_pParamDocument = &m_objParamDocument;
    // Source of the design parameter table's column record.
    CKxParamDocument m_objParamDocumentEx;
    // Option of the rebar drawings, copied from their reinforcement data.
    int m_iSteelOption = 1;
    // The current project file; set by the sheet driver's project reading.
    CString m_strProjectFile;

protected:
    using CKdDocument::SetCurDimstyle;

    // "KWBOX_<n>_" with the running group counter, made unique by the
    // drawing library.
    CString GetDocumentRandGroupName() override;
};

GIRDERPLOT_END_NAMESPACE
