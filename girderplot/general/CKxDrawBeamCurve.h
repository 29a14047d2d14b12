#pragma once
// Sketch "梁底曲线示意" of half a main span in elevation, from the pier axis
// (left) to the mid-span (right): deck line, girder bottom as chords through
// the cantilever joints, the top of the bottom slab, the mid-span centre
// line with its caption, the depth at the pier, a horizontal chain along the
// deck, a vertical chain at mid-span and the x and y axes of the depth law.
// Lengths are drawn at 1000 / view scale 1 drawing units per metre.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxLongitudinalStag.h"
#include "CKxProjectContour.h"

#include <memory>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawBeamCurve : public CKxDocument
{
public:
    // Sections: the zero-block face and the far end of every segment.
    static constexpr int kSectionCount = CKxLongitudinalStag::MaxSegmentCount + 1;

    // View scale 1 is 1000.
    CKxDrawBeamCurve();
    ~CKxDrawBeamCurve() override;

    static std::unique_ptr<CKxDrawBeamCurve> CreateObject();

    // The title centred at pt and the sketch 15 below it. Always 1; the
    // contour stays in metres, so a second call draws the same sketch.
    int DrawCurveSketch(const CKmPoint3d& pt);

    // How far the titled sketch reaches from its title point at the current
    // view scale, drawing units: to the left, right, above and below.
    struct Reach
    {
        double left = 0.0, right = 0.0, above = 0.0, below = 0.0;
    };
    Reach SketchReach() const;

    // The project contour in metres, assigned by the owner.
    CKxProjectContour m_objContour;
    int m_iTFrame = 0;
    // Girder depth and bottom-slab thickness at the zero-block face (entry 0)
    // and at the far end of segment i (entry i), drawing units.
    double m_dSectDepth[kSectionCount] = {};
    double m_dSectBotThick[kSectionCount] = {};

protected:
    // Fills the section arrays from a contour in drawing units.
    void InitData(const CKxProjectContour& contour);
    // 1 drawn; 0 when the cut abscissa of the bottom slab lies outside the
    // bottom line (only the deck and bottom lines are drawn then).
    int DrawSketch(const CKmPoint3d& pt, const CKxProjectContour& contour);
};

GIRDERPLOT_END_NAMESPACE
