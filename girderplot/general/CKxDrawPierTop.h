#pragma once
// General-construction views around one pier: the elevation "A-A" of the
// zero block with segment 1 on both sides, the plan of the same stretch, and
// the cross-sections D-D (on the pier axis, with the manholes through the
// cross beam) and E-E (at the far end of segment 1). The contour is handed
// over in metres and stays so; the elevation and plan work on a copy scaled
// to 1000 / view scale 1 (elevation) drawing units, the sections at
// 1000 / view scale 3.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"

#include "CKrBoxSection.h"

#include "CKmPoint3d.h"

#include <CArray.h>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawPierTop : public CKxDocument
{
public:
    // Cells the manhole arrays hold.
    static constexpr int kMaxCells = 10;

    CKxDrawPierTop();
    ~CKxDrawPierTop() override;

    // Section depths, bottom-slab thicknesses and bottom widths of the
    // working copy.
    void InitData();
    // Title "A-A" at pt and both halves 30 below it, the pier axis at pt.x.
    // 1; 0 (one command-line message) for an unusable scale.
    int DrawAllPierTopFacade(const CKmPoint3d& pt);
    // One half with pt at the deck top of the far end of segment 1. Always 0.
    int DrawHalfPierTopFacade(const CKmPoint3d& pt);
    int AnalyseFacadeFrame(const CKmPoint3d& pt);
    int DrawFacadeFrame();
    int DrawFacadePertain();
    int DimFacade();
    void DrawFacadeSymbol();
    // Plan of both halves, the pier axis at pt.x and the near deck edge at
    // pt.y, after DrawAllPierTopFacade. 1; 0 before it.
    int DrawAllPierTopPlane(const CKmPoint3d& pt);

    // D-D with the manholes of the zero block. 1; 0 for more cells than the
    // manhole arrays hold (one command-line message, nothing drawn).
    int DrawPierTopSect(const CKmPoint3d& pt);
    // E-E at the far end of segment 1. 1.
    int DrawOneSect(const CKmPoint3d& pt);
    // Corner points of one manhole per cell, rows 0 .. cells - 1. 1.
    int AnalyseChannels(CKmPoint3d (*ptLeft)[4], CKmPoint3d (*ptRight)[4]);
    // One point per cell on the flat of its bottom slab at the manholes' sill. 1.
    int AnalyseBoxCenterLine(CArray<CKmPoint3d, CKmPoint3d&>& arrCenter) const;

    int m_bMidSpan = 1;
    int m_bPierLeft = 1;
    // In metres; never scaled.
    CKxProjectContour m_objContour;
    int m_iTFrame = 0;
    int m_bOutline = 0;
    CKmPointArray m_arrZeroDimPoints;
    // Record of the sections; after D-D the section as drawn.
    CKrBoxSection m_BoxSection;
    double m_dDir = -1.0;

    CKmPoint3d m_ptPierAxis[2];
    CKmPoint3d m_ptFacadeEnd[2];
    CKmPoint3d m_ptPierHaunch[4];
    CKmPoint3d m_ptSectBottom[30];
    double m_dSectDepth[30] = {};
    double m_dSectBottomThick[30] = {};
    double m_dSectBottomWidth[30] = {};

private:
    // The standard section record with the deck slopes and the cell widths
    // of the contour in metres.
    CKrBoxSectionData StandardRecord() const;
    void DrawBox(const CKmPoint3d& pt, const CKrBoxSectionData& record);

    CKxProjectContour m_objWork;
    bool m_bReady = false;
    // The zero-block manhole in drawing units of the sections.
    CKxGirderChannels m_objChannels;
};

GIRDERPLOT_END_NAMESPACE
