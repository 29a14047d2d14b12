#pragma once
// Girder outline lines recorded by the span pages of the general-construction
// sheets for the tendon layout drawings: nine point lists, each for the
// side-span page [0] and the mid-span pages [1], and four reference points.
// Stores only; the generators decide what each list holds.
#include "KxPlotBuild.h"

#include "CKxDataOperator.h"

#include "CKmPoint3d.h"

#include <CArray.h>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxContourOurData : public CKxDataOperator
{
public:
    using PointList = CArray<CKmPoint3d, CKmPoint3d&>;

    CKxContourOurData() = default;
    CKxContourOurData(const CKxContourOurData& src) = default;
    CKxContourOurData& operator=(const CKxContourOurData& src);
    ~CKxContourOurData() override;

    void ParamInit() { ParamClear(); }
    // Empties all eighteen lists and puts the four reference points at the
    // origin.
    void ParamClear();
    // Every list and all four reference points.
    void ParamCopy(const CKxContourOurData& src);

    // Elevation: deck top, girder bottom, top of the bottom slab.
    PointList m_arrFacadeTop[2];
    PointList m_arrFacadeBottom[2];
    PointList m_arrFacadeSlabTop[2];
    // Plan at the top level: outer and inner face of the near web; ordinates
    // of the interior web centre lines, then the centre line.
    PointList m_arrPlaneWebOuter[2];
    PointList m_arrPlaneWebInner[2];
    PointList m_arrPlaneMidWeb[2];
    // Plan at the bottom level: bottom-plate edge, inner face of the far
    // web, bottom-plate edge moved in by the side cell width.
    PointList m_arrPlaneBottomEdge[2];
    PointList m_arrPlaneBottomWeb[2];
    PointList m_arrPlaneBottomCell[2];
    // Centre-line ends: [m][0] at the insert abscissa, [m][1] at the pier;
    // m 0 side span, 1 mid span.
    CKmPoint3d m_ptPlaneAxisPair[2][2];

private:
    // The eighteen lists in a fixed order, for clearing and copying.
    template <typename Self>
    static auto Lists(Self& self);
};

GIRDERPLOT_END_NAMESPACE
