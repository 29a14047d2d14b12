#pragma once
// Test-only concrete dimension: a line with the dimension's text.
#include "CKgDimension.h"
#include "CKmExtents3d.h"

class TestDimension : public CKgDimension
{
public:
    explicit TestDimension(const wchar_t* text, CKgEnum::Entity kind = CKgEnum::kAlignDimension)
    {
        SetEntityClass(kind);
        SetDimText(text);
    }
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& e) const override
    {
        e.AddPoint(CKmPoint3d());
        return CKgEnum::eOk;
    }
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d&) override { return CKgEnum::eOk; }
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }
};
