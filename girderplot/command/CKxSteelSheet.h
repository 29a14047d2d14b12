#pragma once
// Sheet driver of the reinforcement drawings: reads the current project,
// sets up its drawing document and hands copies of the project's contour and
// rebar settings, its frame values and the project's scales to each rebar
// generator, which draws its pages from an origin the driver computes. Rows
// of the layout are m_dSheetHeight + 200 drawing units high.
#include "CKxSheet.h"
#include "CKxSteelNumber.h"
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"
#include "CKxProjectSteel.h"

#include <memory>

class CKmPoint3d;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawCantilever;
class CKxDrawMidSpanDiaphragm;
class CKxDrawSteelCrossBeam;
class CKxDrawZeroDiaphragm1;

class CKxSteelSheet : public CKxSheet
{
public:
    // Height of a row beyond the sheet height, drawing units.
    static constexpr double kRowGap = 200.0;
    // Line-type scale of the rebar drawings.
    static constexpr double kLtScale = 0.2;

    // View scales 1 to 3 at 50.
    CKxSteelSheet();
    ~CKxSteelSheet() override;

    static std::unique_ptr<CKxSteelSheet> CreateObject();

    // True when the project was read and the contour and rebar views filled.
    bool GetProjectData();
    // End-on bars as solid discs ("填充方式" 0), grade symbols as texts of
    // their own ("符号独绘" 1) and line-type scale 0.2.
    void SetControlParam();

    // Cantilever segments 2 to n of the first T-structure, the first five
    // rows below the origin. False without a project or when a segment fails.
    bool Do_LDGJ(const CKmPoint3d& origin);
    // Segments 2 to n one below the other, 2 FrameHeight + 6 FrameMarginY
    // apart, with the progress meter; the first segment that fails ends the
    // run with a command-line line naming it. 1 all drawn (also with fewer
    // than two segments), 0 not.
    int DrawCantilever(const CKmPoint3d& origin);
    // Segment `segment` of T-structure `rigid` at the origin: 1 drawn, 0 not.
    int DrawCantilever(const CKmPoint3d& origin, int segment, int rigid);

    // The mid-span diaphragm seven rows below the origin. False with nothing
    // drawn without a project or a mid span; else the generator's result.
    bool Do_HGBGJ(const CKmPoint3d& origin);

    // The cast-in-place segment FrameHeight + 100 below the origin. False
    // without a project; else the generator's result.
    bool Do_XJGJ(const CKmPoint3d& origin);
    // The mid-span closure six rows below the origin and, when the side-span
    // closure is wider or narrower, the side-span closure two page widths to
    // its right; without mid spans the side-span closure alone. False without
    // a project or when a closure fails (the second is then not drawn).
    bool Do_HLDGJ(const CKmPoint3d& origin);
    // The mid-span closure at the origin and, when the side-span closure is
    // wider or narrower, the side-span closure two page widths to its right;
    // without mid spans the side-span closure alone. 1 all drawn, 0 when a
    // closure fails (the second is then not drawn).
    int DrawClosures(const CKmPoint3d& origin);
    // One cast-in-place generator at the origin: 1 drawn, 0 not drawn.
    int DrawSteelCast(const CKmPoint3d& origin, bool unused);
    // One closure generator at the origin (side: the side-span closure;
    // kinds: 1 when one set serves both closures): 1 drawn, 0 not drawn.
    int DrawSteelClosure(const CKmPoint3d& origin, bool side, int kinds);

    // One mid-span diaphragm generator at the origin: 1 drawn, 0 not drawn.
    int DrawSteelMidSpanDiaphragm(const CKmPoint3d& origin);

    // The end cross beam two rows below the origin. False without a project;
    // else the generator's result.
    bool Do_HLGJ(const CKmPoint3d& origin);
    // One end cross-beam generator at the origin, drawn at the cast-in-place
    // scale: 1 drawn, 0 not drawn.
    int DrawSteelCrossBeam(const CKmPoint3d& origin);

    // Every rebar sheet set, one below the other: the cast-in-place segment
    // at the origin, the end cross beam one row lower, the zero block two
    // rows lower (its diaphragms a row under it), the closures four rows
    // lower, the mid-span diaphragm five, then the cantilever segments 2 to
    // n (a row higher when the diaphragm is not drawn). False without a
    // project, when the cast-in-place segment, the cross beam or a closure
    // fails (later rows are not drawn) or when a segment fails; the zero
    // block never ends the set.
    bool Do_QBGJ(const CKmPoint3d& origin);

    // The zero block three rows below the origin. False without a project,
    // for a zero-block type outside 0 to 3 or when its sheets fail (one
    // command-line line each); else true.
    bool Do_LHGJ(const CKmPoint3d& origin);
    // The zero block of the first pier by its type: 1 drawn, 0 not drawn
    // (with one command-line line for an unknown type).
    int DrawSteelZero(const CKmPoint3d& origin);
    // Types 0, 2 and 3: the hollow zero-block generator at the origin, its
    // facades at the segment scale, then, when it drew, its diaphragms one
    // row lower at the diaphragm scale: 1 when both drew, else 0. Type 0
    // also hands over the driver's bottom-slab switch (overwritten by the
    // project's).
    int DrawSteelZero1(const CKmPoint3d& origin);
    // Type 1: the solid zero-block generator at the origin, then, when it
    // drew, its solid diaphragm one row lower: 1 when both drew, else 0.
    int DrawSteelZero2(const CKmPoint3d& origin);
    int DrawSteelZero3(const CKmPoint3d& origin);
    int DrawSteelZero4(const CKmPoint3d& origin);
    // The diaphragm sheets of a hollow zero block drawn at `origin`.
    int DrawZeroDiaphragm1(const CKmPoint3d& origin);
    // A diaphragm generator's sheets one row below `origin` at the
    // diaphragm scale.
    int DrawZeroDiaphragm(CKxDrawZeroDiaphragm1& diaphragm, const CKmPoint3d& origin);
    // Handed to DrawSteelZero1's generator.
    int m_bBotSlabClosed = 1;

    CKxProjectContour m_objContour;
    CKxProjectSteel m_objSteel;
    CKxSteelNumber m_objSteelNumber;
    // Copied into the generators that take a rebar option.
    int m_iSteelOption = 1;

    // Height of one row of the layout.
    double RowHeight() const { return m_dSheetHeight + kRowGap; }

protected:
    // Project reading and document set-up shared by the Do operations;
    // false with nothing drawn when the project cannot be read.
    bool Preamble(bool dimstyle);
    // Frame values and view scales handed to a generator before it draws:
    // viewScale for its elevations and plans, the section scale for its
    // cross-sections.
    void HandOver(CKxDocument& generator, double viewScale);
    // The preamble, then `draw` `rows` layout rows below the origin: false
    // when either fails.
    bool DrawRowsBelow(const CKmPoint3d& origin, bool dimstyle, double rows,
                       int (CKxSteelSheet::*draw)(const CKmPoint3d&));
    // A zero-block generator's sheets at the origin, its facades at the
    // segment scale, then, when they drew, a Diaphragm generator's sheets
    // one row lower: 1 when both drew, else 0.
    template <class Diaphragm, class Zero>
    int DrawZeroBlock(Zero& zero, const CKmPoint3d& origin);
    // Everything a rebar generator draws from: the frame values and view
    // scales, the contour, the rebar settings and this document's set-up.
    template <class Generator>
    void HandOverSheet(Generator& generator, double viewScale)
    {
        HandOver(generator, viewScale);
        generator.m_Contour = m_objContour;
        generator.m_Steel = m_objSteel;
        generator.InitByDocument(this);
    }
    // Everything a cantilever segment generator draws from: frame values,
    // the segment scale for its elevations and plans, the section scale for
    // E—E, the rebar option, the contour, the rebar settings and this
    // document's set-up.
    void HandOverCantilever(CKxDrawCantilever& generator);
    // Everything the mid-span diaphragm generator draws from: frame values,
    // the diaphragm scale for its elevations and plans, the section scale
    // for E—E, the contour, the rebar settings and this document's set-up.
    void HandOverMidSpanDiaphragm(CKxDrawMidSpanDiaphragm& generator);
    // Everything the end cross-beam generator draws from: frame values, the
    // cast-in-place scale for its facade and details, the section scale for
    // its sections, copies of the contour and rebar views and this
    // document's set-up.
    void HandOverCrossBeam(CKxDrawSteelCrossBeam& generator);
};

GIRDERPLOT_END_NAMESPACE
