#pragma once
// Overlay that picks the snap point nearest the cursor among the candidate
// lists (modes 1, 2, 4, 8 in lists 0..3) and marks it.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

class CKgOsnap : public CKgEntity
{
public:
    CKgOsnap() = default;

    void ClearLists();

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d&) const override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d&) override { return CKgEnum::eOk; }
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

    CKmPoint3d m_cursor;
    double m_aperture = 100.0;  // half the side of the square around the cursor
    double m_markerSize = 10.0;
    CKmPoint3d m_snapPoint;
    CArray<CKmPoint3d, CKmPoint3d&> m_points[10];
    int m_found = 0;
    int m_showMarker = 1;

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;
    CKgEnum::ErrorStatus InitDrawLineWeight() override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus InitDrawLineType() override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus FinishDrawLineType() override { return CKgEnum::eOk; }
};
