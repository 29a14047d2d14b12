#pragma once
// Point entity: a dot of a pixel size, or a cross of a world size.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

class CKgPoint3d : public CKgEntity
{
public:
    enum Style
    {
        StyleDot = 0,
        StyleCross = 1
    };

    CKgPoint3d() { SetEntityClass(CKgEnum::kPoint); }
    CKgPoint3d(const CKgPoint3d&) = default;
    CKgPoint3d(const CKmPoint3d& point, Style style, double size);

    int SetPoint(CKmPoint3d p) { m_point = p; return 0; }
    CKmPoint3d Point() const { return m_point; }
    int SetPointStyle(Style s) { m_style = s; return 0; }
    Style PointStyle() const { return m_style; }
    int SetSize(double size) { m_size = size; return 0; }
    double Size() const { return m_size; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgPoint3d>(*this); }
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    // A point offers no snap points.
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode mode,
                                        CArray<CKmPoint3d, CKmPoint3d&>& points) const override;

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_point;
    Style m_style = StyleDot;
    double m_size = 1.0;
};
