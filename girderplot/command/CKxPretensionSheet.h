#pragma once
// Sheet driver of the tendon drawings: reads the current project, sets up
// its drawing document and hands its frame values, the project's contour
// and tendon set and its document settings to each tendon detail sheet,
// which draws its pages from an origin the driver computes.
#include "CKxSheet.h"
#include "KxPlotBuild.h"

#include "CKxPretensionBundle.h"
#include "CKxProjectContour.h"

#include <memory>

class CKmPoint3d;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxContourOurData;
class CKxPretensionSample;

class CKxPretensionSheet : public CKxSheet
{
public:
    // Distance of successive detail pages.
    static constexpr double kPagePitch = 500.0;
    // Line-type scale of the tendon drawings.
    static constexpr double kLtScale = 0.2;
    // The detail sheets' drawing scale.
    static constexpr double kDetailScale = 50.0;

    // View scales 200, 200 and 50.
    CKxPretensionSheet();
    ~CKxPretensionSheet() override;

    static std::unique_ptr<CKxPretensionSheet> CreateObject();

    // 1 when the project was read and its contour and tendon set copied
    // (tendon set corrected); view scales 1 and 2 the project's tendon
    // elevation scale, 3 its tendon section scale.
    int GetProjectData();

    // Reads the project and sets up the document as DYT draws: text style 2,
    // end-on bars solid, line-type scale 0.2, the detail scale 50 current.
    // 1 done; 0 without a project.
    int Prepare();
    // Reads the project and sets up the document the tendon drawings share:
    // end-on bars solid, line-type scale 0.2, the contour's defaults. 1 done;
    // 0 without a project.
    int PrepareDocument();
    // Frame values, contour, tendon set and document settings into a sheet.
    void HandOver(CKxPretensionSample& sample) const;

    // The tendon layout at the origin, the detail sheets one drawing area
    // height + x offset + 100 (390) below it and the sections as far below
    // those; each reads the project itself and a part that fails leaves the
    // others drawn. Always 1.
    int Do_YYL(const CKmPoint3d& origin);

    // The six detail sheets side by side from the origin, in the order
    // top slab, web, side-span top slab, mid-span top slab, side-span bottom
    // slab, mid-span bottom slab, each 500 x the previous sheet's page count
    // to the right of the previous one. 1 all drawn; 0 without a project or
    // at the first sheet that fails (the later ones are not drawn).
    int Do_DYT(const CKmPoint3d& origin);

    // The prestress cross-section sheet from the origin, with the tendon
    // keys renumbered per family (RenumberKeys) and the project's tendon
    // section scale. 1 drawn (a section whose ducts could not all be placed
    // is reported on the command line); 0 without a project.
    int Do_DMT(const CKmPoint3d& origin);
    // The section sheet's generator handed over and drawn at the origin;
    // its result.
    int DrawSect(const CKmPoint3d& origin);
    // The i-th tendon of each family gets the key first key + i (1001, 2001,
    // 3001, 4001, 5001, 6001); every key-sheet entry follows its tendon, an
    // entry that names none is dropped.
    static void RenumberKeys(CKxPretensionBundle& bundle);
    // The tendon layout: the side span at the origin, the half mid span one
    // frame width plus two margins to its right. 1 drawn; 0 without a
    // project.
    int Do_PLM(const CKmPoint3d& origin);
    // The layout generator at the origin: 1 when it drew.
    int DrawPlaneFade(const CKmPoint3d& origin);
    // The layout's contour views: the general-construction span pages in
    // their tendon form at the scale, filling data.
    static int DrawTendonContour(const CKmPoint3d& pt, int flag, double scale, CKxContourOurData* data);

    // One detail sheet at the origin: 1 drawn, its page count in `pages`;
    // 0 not drawn.
    int DrawTopSample(const CKmPoint3d& origin, int& pages);
    int DrawWebSample(const CKmPoint3d& origin, int& pages);
    int DrawSideTSample(const CKmPoint3d& origin, int& pages);
    int DrawMidTSample(const CKmPoint3d& origin, int& pages);
    int DrawSideBSample(const CKmPoint3d& origin, int& pages);
    int DrawMidBSample(const CKmPoint3d& origin, int& pages);

    CKxProjectContour m_objContour;
    CKxPretensionBundle m_objBundle;

private:
    // The hand-over, then the sheet's drawing.
    int DrawSample(CKxPretensionSample& sample, const CKmPoint3d& origin, int& pages);
};

GIRDERPLOT_END_NAMESPACE
