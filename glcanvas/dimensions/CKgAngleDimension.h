#pragma once
// Angle between two legs meeting at CenterPoint: both legs drawn a little
// beyond the arc through DirectPosition (which also picks which of the two
// arcs is meant), an arrowhead at each arc end, the given text at the arc's
// middle. It never measures.
#include "CKgDimension.h"

class CKgAngleDimension : public CKgDimension
{
public:
    CKgAngleDimension();
    CKgAngleDimension(const CKgAngleDimension& other);
    CKgAngleDimension(CKmPoint3d center, CKmVector3d lineVector1, CKmVector3d lineVector2, CKmPoint3d arcPoint,
                      const wchar_t* text);
    CKgAngleDimension(CKmPoint3d center, CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d arcPoint,
                      const wchar_t* text);

    CKmPoint3d CenterPoint() const { return m_center; }
    int SetCenterPoint(CKmPoint3d p) { m_center = p; return 0; }
    CKmVector3d LineVector1() const { return m_vector1; }
    int SetLineVector1(CKmVector3d v) { m_vector1 = v; return 0; }
    CKmVector3d LineVector2() const { return m_vector2; }
    int SetLineVector2(CKmVector3d v) { m_vector2 = v; return 0; }
    CKmPoint3d DirectPosition() const { return m_directPosition; }
    int SetDirectPosition(CKmPoint3d p) { m_directPosition = p; return 0; }

    // Start and end angle of the arc (radians, end > start, all in one turn
    // from the start) and its radius.
    void ArcRange(double& start, double& end, double& radius) const;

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
    CKmPoint3d m_center{-150.0, 150.0, 0.0};
    CKmVector3d m_vector1{1.0, 0.0, 0.0};
    CKmVector3d m_vector2{0.0, 1.0, 0.0};
    CKmPoint3d m_directPosition{-135.0, 165.0, 0.0};
};
