#pragma once
// Circle entity, drawn as 361 points from the top, counter-clockwise.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

class CKgCircle : public CKgCurve
{
public:
    CKgCircle() { SetEntityClass(CKgEnum::kCircle); }
    CKgCircle(const CKgCircle&) = default;
    CKgCircle(const CKmPoint3d& center, double radius);

    int SetCenterPoint(CKmPoint3d p) { m_center = p; return 0; }
    CKmPoint3d CenterPoint() const { return m_center; }
    int SetRadius(double r) { m_radius = r; return 0; }
    double Radius() const { return m_radius; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgCircle>(*this); }
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode mode,
                                        CArray<CKmPoint3d, CKmPoint3d&>& points) const override;

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_center;
    double m_radius = 1.0;
};
