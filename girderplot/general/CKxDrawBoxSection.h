#pragma once
// One box-girder cross-section drawn at an insert point: the concrete outline
// with its cells and, on request, the dimensions of a general-construction
// section (widths, flange and slab thicknesses, web projections and
// thicknesses, haunch sizes, girder depth), the centre line with its caption,
// the deck's slope arrows and the slope triangles of inclined webs. The record
// is in metres; it is drawn at 1000 / m_dViewScale[2] drawing units per metre.
#include "CKxDrawSectionBase.h"
#include "KxPlotBuild.h"

#include "CKrBoxSection.h"
#include "CKrBoxSectionData.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawBoxSection : public CKxDrawSectionBase
{
public:
    // Section scale (view scale 3) 1.0.
    CKxDrawBoxSection();
    // m_pBoxSection of a copy points at the copy's own section.
    CKxDrawBoxSection(const CKxDrawBoxSection& src);
    CKxDrawBoxSection& operator=(const CKxDrawBoxSection& src);
    ~CKxDrawBoxSection() override;

    static std::unique_ptr<CKxDrawBoxSection> CreateObject();
    // False for a section with a cell lower than its top and bottom haunches
    // together, which would be drawn crossed over itself; DrawSection refuses
    // such a section with RefuseLowCells' message.
    static bool CellsHoldTheirHaunches(const CKrBoxSectionData& data);
    static void RefuseLowCells();

    // Draws the section with the crown's abscissa, at the level of the
    // highest deck point, on the insert point; dimensions it when bDim. The
    // first call takes m_SectionData and scales it once; later calls redraw
    // that scaled section at their point. Always 0; a cell count the section
    // cannot hold is named on the command line and nothing is drawn.
    int DrawSection(const CKmPoint3d& ptInsert, bool bDim);

    // The section to draw, metres; assigned before the first DrawSection.
    CKrBoxSectionData m_SectionData;
    // Null until the first DrawSection, then &m_BoxSection.
    CKrBoxSection* m_pBoxSection = nullptr;
    // Dimensions that vary along the girder show their symbol ("b", "d", "h",
    // "f") instead of the measured value.
    int m_bDimVar = 1;
    // One haunch leader per haunch kind and web triangles at a quarter size.
    int m_bReducedMark = 0;
    // Inclined webs: the outer web thickness measured square to the web.
    int m_bObliqueWebWidth = 0;
    // With symbols and several cells: outer webs "f0", interior webs "f1".
    int m_bSplitWebVar = 1;
    // The scaled section; after DrawSection its key points as drawn.
    CKrBoxSection m_BoxSection;

protected:
    // The outline and the cells, on the structure layer.
    void DrawSection();
    // Dimensions, haunch leaders, centre line, slope arrows and triangles.
    // The preview library's own: the parameters as sketch items labelled
    // with their symbols, the depth ("h" with m_bDimVar), the centre line,
    // the cross slopes "i1%" and the web slope marks (a quarter size with
    // m_bReducedMark).
    void DimSection();

    // The top and bottom haunch sizes with leaders from the outer webs,
    // pointing into the outer cells.
    void DrawHaunchLeaders(const CKrBoxSection& s, const KxSectionPlaces& places,
                           const CKdObjectIdArray& webDims, const CKdObjectIdArray& slabDims) override;

private:
    // A leg of the scaled record as a length text in the document's unit.
    CString LegText(double scaledLength) const;
};

GIRDERPLOT_END_NAMESPACE
