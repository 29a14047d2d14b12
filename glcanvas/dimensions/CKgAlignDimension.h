#pragma once
// Dimensions of the distance between two points, drawn as a drafting
// dimension: extension lines, a dimension line through DirectPosition with an
// arrowhead at each end (outside when the feet are closer than two arrows),
// and the text above the line (left of a vertical one). CKgAlignDimension
// measures along Point1->Point2, CKgLinearDimension along Direct.
#include "CKgDimension.h"

class CKgAlignDimension : public CKgDimension
{
public:
    CKgAlignDimension();
    // Points and text string only.
    CKgAlignDimension(const CKgAlignDimension& other);
    CKgAlignDimension(CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d directPosition, const wchar_t* text);

    CKmPoint3d Point1() const { return m_point1; }
    int SetPoint1(CKmPoint3d p) { m_point1 = p; return 0; }
    CKmPoint3d Point2() const { return m_point2; }
    int SetPoint2(CKmPoint3d p) { m_point2 = p; return 0; }
    CKmPoint3d DirectPosition() const { return m_directPosition; }
    int SetDirectPosition(CKmPoint3d p) { m_directPosition = p; return 0; }

    // Equal points: nothing added, never selected, not transformed.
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
    CKmPoint3d m_point1;
    CKmPoint3d m_point2{10.0, 0.0, 0.0};
    CKmPoint3d m_directPosition{5.0, 15.0, 0.0};
};

class CKgLinearDimension : public CKgDimension
{
public:
    CKgLinearDimension();
    CKgLinearDimension(const CKgLinearDimension& other);
    CKgLinearDimension(CKmPoint3d point1, CKmPoint3d point2, CKmVector3d direct, CKmPoint3d directPosition,
                       const wchar_t* text);
    // Mode 1 when horizontal, else 2, without shift.
    CKgLinearDimension(CKmPoint3d point1, CKmPoint3d point2, bool horizontal, double offset, const wchar_t* text);
    // Both points first moved by shift (mode 1 in y, 2 in x, 3 to the right of point1->point2).
    CKgLinearDimension(CKmPoint3d point1, CKmPoint3d point2, CKgEnum::DimMode mode, double shift, double offset,
                       const wchar_t* text);

    CKmPoint3d Point1() const { return m_point1; }
    int SetPoint1(CKmPoint3d p) { m_point1 = p; return 0; }
    CKmPoint3d Point2() const { return m_point2; }
    int SetPoint2(CKmPoint3d p) { m_point2 = p; return 0; }
    CKmVector3d Direct() const { return m_direct; }
    int SetDirect(CKmVector3d v) { m_direct = v; return 0; }
    CKmPoint3d DirectPosition() const { return m_directPosition; }
    int SetDirectPosition(CKmPoint3d p) { m_directPosition = p; return 0; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    // Mode 1/2: both points level with the outer one on the offset's side;
    // mode 3: the line offset to the right of a->b; other modes: zero geometry.
    void InitLinearDimension(CKmPoint3d a, CKmPoint3d b, CKgEnum::DimMode mode, double offset, const wchar_t* text);
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_point1;
    CKmPoint3d m_point2{10.0, 0.0, 0.0};
    CKmVector3d m_direct{1.0, 0.0, 0.0};
    CKmPoint3d m_directPosition{5.0, 5.0, 5.0};
};
