#pragma once
// Straight line entity; only x and y reach OpenGL, z takes part in extents.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

class CKmLine3d;

class CKgLine : public CKgCurve
{
public:
    CKgLine() { SetEntityClass(CKgEnum::kLine); }
    CKgLine(const CKgLine&) = default;
    explicit CKgLine(const CKmLine3d& line);
    CKgLine(const CKmPoint3d& start, const CKmPoint3d& end);

    int SetStartPoint(CKmPoint3d p) { m_start = p; return 0; }
    CKmPoint3d StartPoint() const { return m_start; }
    int SetEndPoint(CKmPoint3d p) { m_end = p; return 0; }
    CKmPoint3d EndPoint() const { return m_end; }
    using CKgEntity::SetParam;
    using CKgEntity::GetParam;
    int SetParam(const CKmLine3d& line);
    int GetParam(CKmLine3d& line) const;

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgLine>(*this); }
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode mode,
                                        CArray<CKmPoint3d, CKmPoint3d&>& points) const override;

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_start;
    CKmPoint3d m_end;
};
