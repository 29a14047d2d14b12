#pragma once
// Overlay of point input: the selection window (dashed when dragged from right
// to left) or the rubber line from the base point to the cursor.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

class CKgRubber : public CKgCurve
{
public:
    CKgRubber() = default;

    void SetDashedWhenReversed(bool on) { m_dashedWhenReversed = on; }
    void SetLineMode(bool on) { m_lineMode = on; }
    void SetFirstPoint(const CKmPoint3d& p) { m_first = p; }
    void SetSecondPoint(const CKmPoint3d& p) { m_second = p; }
    CKmPoint3d FirstPoint() const { return m_first; }
    CKmPoint3d SecondPoint() const { return m_second; }

    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d&) const override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d&) override { return CKgEnum::eOk; }
    bool IsSelect(const CKmExtents3d&, bool) const override { return false; }
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;
    CKgEnum::ErrorStatus InitDrawLineWeight() override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus InitDrawLineType() override { return CKgEnum::eOk; }
    CKgEnum::ErrorStatus FinishDrawLineType() override { return CKgEnum::eOk; }

private:
    bool m_dashedWhenReversed = true;
    bool m_lineMode = false;
    CKmPoint3d m_first;
    CKmPoint3d m_second;
};
