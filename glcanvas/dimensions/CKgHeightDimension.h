#pragma once
// Annotation symbols of bridge drawings. CKgHeightDimension is the elevation
// mark: an equilateral triangle (style TriangleHeight high) with its apex on
// Point and its base towards Direct, the text left of, beyond or right of it,
// and optionally a line under the text at the level of Point.
// CKgCrossSlopeDimension is the cross-slope arrow: a line from StartPoint
// towards PtDirection with an open half arrowhead at the start and the slope
// text over the line on the TextSide.
#include "CKgDimension.h"

class CKgHeightDimension : public CKgDimension
{
public:
    // Where the text goes: left of Direct, on the axis beyond the base, right
    // of Direct. Other values are drawn as on the axis.
    enum TextSide : std::int32_t
    {
        TextLeft = 0,
        TextAxis = 1,
        TextRight = 2
    };

    CKgHeightDimension();
    CKgHeightDimension(const CKgHeightDimension& other);
    CKgHeightDimension(CKmPoint3d point, CKmVector3d direct, TextSide side, bool drawTextLine, const wchar_t* text);
    // Direct (0, -1) when below (the triangle hangs under the point), else (0, 1).
    CKgHeightDimension(CKmPoint3d point, bool below, TextSide side, bool drawTextLine, const wchar_t* text);

    CKmPoint3d Point() const { return m_point; }
    int SetPoint(CKmPoint3d p) { m_point = p; return 0; }
    CKmVector3d Direct() const { return m_direct; }
    int SetDirect(CKmVector3d v) { m_direct = v; return 0; }
    TextSide TextHeightSide() const { return m_side; }
    int SetHeightTextSide(TextSide side) { m_side = side; return 0; }
    bool IsDrawTextLine() const { return m_drawTextLine; }
    int SetIsDrawTextLine(bool on) { m_drawTextLine = on; return 0; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    // The base corners left and right of the axis, and the end of the text line.
    CKgEnum::ErrorStatus CalculatePoints(CKmPoint3d& corner1, CKmPoint3d& corner2, CKmPoint3d& lineEnd) const;
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    // The text line is drawn for a standing triangle with the text beside it.
    bool HasTextLine() const;

    CKmPoint3d m_point;
    CKmVector3d m_direct{0.0, -1.0, 0.0};
    TextSide m_side = TextAxis;
    bool m_drawTextLine = false;
};

class CKgCrossSlopeDimension : public CKgDimension
{
public:
    CKgCrossSlopeDimension();
    // Points and text; the side follows from the points as below.
    CKgCrossSlopeDimension(const CKgCrossSlopeDimension& other);
    // The text side is left when direction lies right of (or level with) start,
    // so the text stands above the line either way.
    CKgCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, const wchar_t* text);
    CKgCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, bool textSide, const wchar_t* text);

    CKmPoint3d StartPoint() const { return m_start; }
    int SetStartPoint(CKmPoint3d p) { m_start = p; return 0; }
    CKmPoint3d PtDirection() const { return m_direction; }
    int SetPtDirection(CKmPoint3d p) { m_direction = p; return 0; }
    bool TextSide() const { return m_textSide; }
    int SetTextSide(bool left) { m_textSide = left; return 0; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus Calculate(CKmPoint3d& end, CKmPoint3d& axisPoint, CKmPoint3d& sidePoint,
                                   CKmPoint3d& textPosition, CKmVector3d& textDirection) const;
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_start;
    CKmPoint3d m_direction{10.0, 10.0, 10.0};
    bool m_textSide = true;
};
