#pragma once
// Mid-span bottom-slab closure tendon: symmetric about the mid-span
// section, running at a clearance above the girder's bottom face and rising
// with one upward bend near each end to the jacking end, which stands the
// set-back short of the joint at the pier-side end of the section's
// segment. Elevation points: x = -station (mid-span at 0, the pier side
// negative), y = 0 at the girder top. Keys 6001..6999, code prefix "Z".
#include "CKxElevationAxis.h"
#include "CKxMidSpanBundle.h"

class CKxMidBBundle : public CKxMidSpanBundle
{
public:
    CKxMidBBundle() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxMidBBundle& src) { *this = src; }
    void ParamScale(double factor) override;

    double GetBReserved() const { return m_dBReserved; }
    int SetBReserved(double value) { return SetValue(m_dBReserved, value); }

    int GetDefaultMinKey() override { return 6001; }
    CString GetBundleCode() override;
    // Polygon: jacking end, bend vertex, the tendon at mid-span; the first
    // array returns the girder's bottom face. 0 when the leg misses the line.
    int GetVUpward1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points) override;
    // Developed length of the whole tendon along its elevation; 0 when the
    // geometry cannot be built.
    double CaculateVUpward1BendLen() override;
    void GetSectCurve(CKxSectCurve& curve) override;
    void GetSectCurvePlace(const CKxSectCurve& curve, double x, double& vertical, double& lateral) const override;

    // The girder's bottom face from mid-span to the anchor station, its
    // slab top and the slab-thickness step over the set-back. 0 without a
    // contour.
    int GetBasePlateContour(CKmPoint3dArray& bottom, CKmPoint3dArray* slabTop, double* thicknessStep);
    // Bend quantities of the tables; 0 when no bend vertex is found.
    int GetUpward1BendVOtherParam(double& o1, double& o2, double& o3, double& o4, double& o5, double& o6,
                                  double& o7, double& o8, double& o9, double& o10, double& o11);
    // The tendon point at the abscissa of p (arrays from the jacking end to
    // mid-span); false, p unchanged, outside the half or without a vertex.
    static bool GetMidSpanElevationPt(double clearance, double h, double start, double angle, double radius,
                                      const CKmPoint3dArray& bottom, const CKmPoint3dArray& slabTop, CKmPoint3d& p);
    // The tendon axis of GetMidSpanElevationPt: A the jacking-end anchor, P1
    // where its incline meets the run line, the bend about C1 from W1 to the
    // run's first point, B the run line's end before it is trimmed at P1;
    // part 1 when built, else 0.
    static CKxElevationAxis GetMidSpanElevationAxis(double clearance, double h, double start, double angle,
                                                    double radius, const CKmPoint3dArray& bottom,
                                                    const CKmPoint3dArray& slabTop);
    // GetMidSpanElevationPt on an axis already built.
    static bool GetMidSpanAxisPt(const CKxElevationAxis& axis, double radius, CKmPoint3d& p);

    int GetStrandRowItemVert(CKxStrandTableRowItem& row) override;
    int GetStrandRowItemPara(CKxStrandTableRowItem& row) override;

    double m_dBReserved = 0.15; // tendon axis above the girder's bottom face

protected:
    int ElevationStyle() const override { return CKxStrandVertData::VertUpward1Bend; }
    // The raised tendon line, the jacking end and the bend vertex.
    int BendGeometry(CKmPoint3dArray& line, CKmPoint3d& jack, CKmPoint3d& vertex);

    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
