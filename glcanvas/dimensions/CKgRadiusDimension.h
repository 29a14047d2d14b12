#pragma once
// Dimensions of circles and arcs. The radius dimension marks the point
// CenterPoint + DimVector with an arrowhead and a leader DimExtend long
// (outwards when positive), its text beside the leader's end; the diameter
// dimension draws the whole diameter with an arrowhead on the circle at each
// end, its text beside the centre. Without any text each shows its radius,
// respectively diameter. A zero DimVector draws nothing.
#include "CKgDimension.h"

class CKgRadiusDimension : public CKgDimension
{
public:
    CKgRadiusDimension();
    CKgRadiusDimension(const CKgRadiusDimension& other);
    CKgRadiusDimension(CKmPoint3d center, CKmVector3d dimVector, double extend, const wchar_t* text);
    CKgRadiusDimension(CKmPoint3d center, CKmPoint3d arcPoint, double extend, const wchar_t* text);

    CKmPoint3d CenterPoint() const { return m_center; }
    int SetCenterPoint(CKmPoint3d p) { m_center = p; return 0; }
    CKmVector3d DimVector() const { return m_vector; }
    int SetDimVector(CKmVector3d v) { m_vector = v; return 0; }
    double DimExtend() const { return m_extend; }
    int SetDimExtend(double d) { m_extend = d; return 0; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    // The marked point and the leader's outer end.
    void Leader(CKmPoint3d& tip, CKmPoint3d& end) const;

    CKmPoint3d m_center{200.0, 200.0, 0.0};
    CKmVector3d m_vector{10.0, 10.0, 0.0};
    double m_extend = 5.0;
};

class CKgDiameterDimension : public CKgDimension
{
public:
    CKgDiameterDimension();
    CKgDiameterDimension(const CKgDiameterDimension& other);
    CKgDiameterDimension(CKmPoint3d center, CKmVector3d dimVector, const wchar_t* text);
    CKgDiameterDimension(CKmPoint3d center, CKmPoint3d point, const wchar_t* text);

    CKmVector3d DimVector() const { return m_vector; }
    int SetDimVector(CKmVector3d v) { m_vector = v; return 0; }
    CKmPoint3d CenterPoint() const { return m_center; }
    int SetCenterPoint(CKmPoint3d p) { m_center = p; return 0; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmVector3d m_vector{10.0, 10.0, 0.0};
    CKmPoint3d m_center{100.0, 100.0, 0.0};
};
