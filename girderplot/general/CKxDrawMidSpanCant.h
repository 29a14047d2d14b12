#pragma once
// Cantilever segments of one half span, from the pier axis to the closure
// axis: the elevation developed along the girder centre line, the half plan
// (top slab on the near side of the centre line, bottom slab beyond it) and
// the rows of the design parameter table. The owner hands the contour over
// in metres; each drawing entry works on a copy scaled to 1000 / m_dScale
// drawing units. x runs along the bridge; the insert point lies on the
// closure axis (elevation: deck top; plan: near deck edge).
//
// Sections: 0 is the zero-block face, k the end of segment k away from the
// pier. Section numbers grow from left to right along the bridge.
#include "CKxDocument.h"
#include "KxPlotBuild.h"

#include "CKxProjectContour.h"

#include "CKmPoint3d.h"

#include <CArray.h>

#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class CKxContourOurData;
struct CKxDrawContourTableBeam;
struct CKxDrawContourTableSection;

class CKxDrawMidSpanCant : public CKxDocument
{
public:
    using PointList = CArray<CKmPoint3d, CKmPoint3d&>;
    // Sections the arrays hold, so a half span has at most 29 segments.
    static constexpr int kMaxSections = 30;
    // Cells the plan arrays hold.
    static constexpr int kMaxCells = 10;

    CKxDrawMidSpanCant();
    ~CKxDrawMidSpanCant() override;

    // Empties target and appends source[n] .. last; nothing for n < 0.
    static void CopyPointsFrom(const PointList& source, PointList& target, int n);

    // Scales the working copy of the contour and fills the section values.
    // 1; 0 (one command-line message) for an unusable scale, more segments
    // than the section arrays hold or more cells than the plan arrays.
    int InitData();
    // Elevation at pt (closure axis, deck top), with the zero block's half.
    // Always 0: the owners ignore it; a refused InitData draws nothing.
    int DrawSpanFacade(const CKmPoint3d& pt);
    // Plan at pt (closure axis, near deck edge) with the zero block's half,
    // after DrawSpanFacade or InitData; nothing without their section
    // values. Always 0.
    int DrawSpanPlane(const CKmPoint3d& pt);
    // Section rows (zero block, sections 0..n, closure) and segment rows
    // (0, 1..n, closure) from left to right along the bridge, appended to
    // empty arrays; metres and m³. Needs the section values.
    void GetContourTabeData(CArray<CKxDrawContourTableSection, const CKxDrawContourTableSection&>& sections,
                            CArray<CKxDrawContourTableBeam, const CKxDrawContourTableBeam&>& beams) const;

    // Layer 6 ("KW-轮廓") with m_bOutline, else layer 4 ("KW-结构").
    void AdjustLayer() const;

    int AnalyseFacadeFrame(const CKmPoint3d& pt);
    int DrawFacadeFrame();
    int DrawFacadePertain();
    // The pier depth and the segment chains (preview: the depth as the
    // sketch item "H2", on the side of m_dDir). 1.
    int DimFacade();
    int AnalysePlaneFrame(const CKmPoint3d& pt);
    int DrawPlaneFrame();
    int DrawPlaneInside();
    int DrawPlanePertain();
    int DimPlane();
    // Adds dy to every ordinate of line and draws it on the current layer.
    void OffsetWebLine(PointList& line, double dy) const;

    // A centre-line label of the plan: its leader as DrawLeader gives it (leg,
    // shoulder, texts), the leg's foot and the leg.
    struct PlaneLabel
    {
        CKdObjectIdArray ids;
        CKmPoint3d foot;
        CKmVector3d leg;
    };
    // Lengthens the label's leg until its text keeps clear of `dims`' texts.
    void KeepLabelClear(const PlaneLabel& label, const CKdObjectIdArray& dims) const;

    double m_dScale = 200.0;
    int m_bMidSpan = 0;
    PlaneLabel m_PlaneLabels[2]; // the pier's, the mid-span's
    // 1: the pier lies to the left of the insert point.
    int m_bPierLeft = 0;
    int m_iStartNum = 5;
    // In metres; never scaled.
    CKxProjectContour m_objContour;
    int m_iTFrame = 0;
    CKxContourOurData* m_pOurData = nullptr;
    int m_bOutline = 0;
    double m_dDir = 1.0;

    CKmPoint3d m_ptPierAxis[2];
    CKmPoint3d m_ptClosureAxis[2];
    CKmPoint3d m_ptPierHaunch[4];
    CKmPoint3d m_ptSectBottom[kMaxSections];
    CKmPoint3d m_ptMidDiaph[6];
    CKmPoint3d m_ptPlaneMidDiaph[6 * kMaxCells];
    CKmPoint3d m_ptPlaneManhole[4 * kMaxCells];
    CKmPoint3d m_ptPlanePier[2];
    CKmPoint3d m_ptPlaneClosure[2];
    CKmPoint3d m_ptPlaneBottomEdge[kMaxSections];
    CKmPoint3d m_ptPlaneAxis[2];
    CKmPoint3d m_ptPlaneFaceHaunch[4 * kMaxCells];
    // Drawing units (areas squared).
    double m_dSectDepth[kMaxSections] = {};
    double m_dSectBottomThick[kMaxSections] = {};
    double m_dSectBottomWidth[kMaxSections] = {};
    double m_dSectWebSlant[2 * kMaxSections] = {};
    double m_dSectArea[kMaxSections] = {};

private:
    // Abscissa of section k and of the pier axis.
    double SectX(int k) const;
    double PierX() const;
    // End abscissa of the outline record's lines.
    double EndX() const;
    int SectionNumber(int k) const;
    int PierNumber() const;
    void DrawSectionNumbers(double y0) const;
    // The measured chains of the elevation: the segments from the pier
    // axis, and in a mid span the half closure.
    void DimFacadeChains();
    // One web face of the plan; s -1 near boundary, +1 far boundary.
    void DrawWebFace(int j, int cell, const double* ys, bool top, int s, double haunch);
    // Ordinates of the interior web centre lines of the plan.
    CArray<double, double> MidWebCentres() const;

    // A segment's code on the elevation (circle and text) and the heights
    // its centre may take inside the segment.
    struct SegmentCode
    {
        CKdObjectIdArray ids;
        CKmPoint3d centre;
        double low = 0.0, high = 0.0;
    };
    // Steps each segment code that meets a line or text of `dims` (drawn
    // after the codes) up or down its segment to the nearest height clear
    // of them; a code with no such height stays.
    void StepCodesOffDims(const CKdObjectIdArray& dims);

    std::vector<SegmentCode> m_SegmentCodes;
    // Scaled working contour of the last InitData; empty before.
    CKxProjectContour m_objWork;
    bool m_bReady = false;
};

GIRDERPLOT_END_NAMESPACE
