#pragma once
// Leader note with two texts: a line from DimPoint to the knee DimPoint +
// DimLeader, then a shelf along DimLiner as long as the wider text, the first
// text above the shelf (left of a vertical one) and the second on the other
// side. No arrowhead. A zero DimLiner lays the shelf out along +x.
#include "CKgDimension.h"

class CKgLeaderDimension : public CKgDimension
{
public:
    CKgLeaderDimension();
    // Points, vectors and both text strings only.
    CKgLeaderDimension(const CKgLeaderDimension& other);
    CKgLeaderDimension(CKmPoint3d point, CKmVector3d leader, CKmVector3d line, const wchar_t* text1,
                       const wchar_t* text2);
    // The shelf continues the way the leader goes: along x when horizontal, else along y.
    CKgLeaderDimension(CKmPoint3d point, CKmVector3d leader, bool horizontal, const wchar_t* text1,
                       const wchar_t* text2);

    CKmPoint3d DimPoint() const { return m_point; }
    int SetDimPoint(CKmPoint3d p) { m_point = p; return 0; }
    CKmVector3d DimLeader() const { return m_leader; }
    int SetDimLeader(CKmVector3d v) { m_leader = v; return 0; }
    CKmVector3d DimLiner() const { return m_liner; }
    int SetDimLine(CKmVector3d v) { m_liner = v; return 0; }
    // A null string leaves the text unchanged; 0.
    int SetDimText2(const wchar_t* text);
    const wchar_t* DimText2() const { return m_text2.Text(); }
    CKgShape& Text2() { return m_text2; }
    const CKgShape& Text2() const { return m_text2; }

    // The base's, and the second text takes the record's font and height (not its width factor).
    CKgEnum::ErrorStatus SetDimStyleRecord(CKgDimensionStyleRecord* style) override;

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
    // Unit shelf direction and the shelf's drawn length.
    CKmVector3d ShelfDirection() const;
    double ShelfLength() const;

    CKmPoint3d m_point;
    CKmVector3d m_leader{5.0, 5.0, 0.0};
    CKmVector3d m_liner{1.0, 0.0, 0.0};
    CKgShape m_text2;
};
