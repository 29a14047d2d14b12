#pragma once
// Side-span bottom-slab closure tendon: anchored L0 from the girder end,
// dipping into the bottom slab, running at a clearance above the bottom
// face and rising to the non-beam-end anchor the set-back short of the
// joint at the pier-side end of the section's segment; one upward bend at
// each end. Elevation x from the girder end towards the pier, y = 0 at the
// girder top. Keys 5001..5999, code prefix "B".
#include "CKxElevationAxis.h"
#include "CKxStrandBundle.h"

class CKxSideBBundle : public CKxStrandBundle
{
public:
    CKxSideBBundle() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSideBBundle& src) { *this = src; }
    void ParamScale(double factor) override;

    double GetBReserved() const { return m_dBReserved; }
    int SetBReserved(double value) { return SetValue(m_dBReserved, value); }
    double GetNoBeamReserved() const { return m_dNoBeamReserved; }
    int SetNoBeamReserved(double value) { return SetValue(m_dNoBeamReserved, value); }

    // Elevation row, then the cutting row; the plan row is separate.
    int GetStrandRowItem(CKxStrandTableRowItem& row) override;
    // L = closure + cast segment - joint + segments m..N - (L0 + set-back),
    // from anchor A to anchor B; 0 without a contour.
    int GetSampleHorizLen(double& length) override;
    int GetDefaultMinKey() override { return 5001; }
    CString GetBundleCode() override;
    // Polygon: A, both bends as tangent point, corner, tangent point, and the
    // run points between; the first array returns the bottom face.
    int GetVUpward2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points) override;
    // Both arcs, both inclines and the run between the bends; 0 when the
    // geometry cannot be built.
    double CaculateVUpward2BendLen() override;
    void GetSectCurve(CKxSectCurve& curve) override;
    void GetSectCurvePlace(const CKxSectCurve& curve, double x, double& vertical, double& lateral) const override;
    int GetPAntiZRControlPoint(CKmPoint3dArray& line, CKmPoint3dArray& points) override;

    // Sampler station 0 on the elevation's x axis.
    int GetSamplerOrigin(double& x1);
    // The bottom face from the girder end to the joint (N - m + 4 points),
    // its slab top, the slab thickening at A and the step over the
    // set-back. 0 without a contour.
    int GetBasePlateContour(CKmPoint3dArray& bottom, CKmPoint3dArray* slabTop, double* endThickening,
                            double* setBackStep);
    // The unrounded polygon [A, P1, run points, P2, B]; shorter when an
    // incline misses the run line.
    void GetVUpward2BendTempPoint(CKmPoint3dArray& run, CKmPoint3dArray& temp);
    // o1..o17 of the tables; 0 when the polygon is incomplete.
    int GetUpward2BendVOtherParam(double o[17]);
    static bool GetSidSpanElevationPt(double clearance, double h1, double hB, double l0, double setBack, double a,
                                      double b, double r1, double r2, const CKmPoint3dArray& bottom,
                                      const CKmPoint3dArray& slabTop, CKmPoint3d& p);
    // The tendon axis of GetSidSpanElevationPt, from the beam end (A) to the
    // non-beam end (B).
    using ElevationAxis = CKxElevationAxis;
    static ElevationAxis GetSidSpanElevationAxis(double clearance, double h1, double hB, double l0, double setBack,
                                                 double a, double b, double r1, double r2,
                                                 const CKmPoint3dArray& bottom, const CKmPoint3dArray& slabTop);
    // GetSidSpanElevationPt on an axis already built (bend radii r1, r2).
    static bool GetSidSpanAxisPt(const ElevationAxis& axis, double r1, double r2, CKmPoint3d& p);
    // Plan quantities; 0 for an unusable angle.
    int GetAntiZRPOtherParam(double& l12, double& l15, double& l16, double& l17, double& l18, double& l19,
                             double& l24, double& h9, double& h10);
    int GetAntiZLPOtherParam(double& l14, double& l15, double& l20, double& l21, double& l22, double& l23,
                             double& l24, double& h12, double& h13);
    int GetStepBendPOtherParam(double o[16]);

    virtual int GetStrandRowItemVert(CKxStrandTableRowItem& row);
    virtual int GetStrandRowItemPara(CKxStrandTableRowItem& row);
    // 0 without specifications.
    virtual int GetStrandRowItemCut(CKxStrandTableRowItem& row);

    double m_dBReserved = 0.15;     // tendon axis above the bottom face
    double m_dNoBeamReserved = 0.3; // non-beam-end anchor short of the joint

protected:
    // The polygon with both arcs fitted: tangent points and angles.
    struct Bends
    {
        CKmPoint3dArray temp;
        CKmPoint3d u1, v1, u2, v2;
        double phi1 = 0.0, phi2 = 0.0, t1 = 0.0, t2 = 0.0;
    };
    int FitBends(CKmPoint3dArray& run, Bends& bends);

    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;

private:
    // One plan shift over the whole length S (lateral shift, bend radius,
    // straight before the bend, angle in degrees): its quantities, the run
    // from the end of its slanted leg to the far end (L15) and that run less
    // the tangent (L24); none for an unusable angle.
    struct OneShift
    {
        PlanShift q;
        double rest;
        double restLessTangent;
    };
    std::optional<OneShift> OneShiftPlan(double shift, double radius, double straight, double degrees);
};
