#pragma once
// Block reference: the entities of a block record placed at an insertion
// point with a uniform scale and a rotation about z (radians). It owns no
// geometry; extents, drawing and selection work on transformed copies of the
// block's entities, so the shared block record is never changed.
#include "CKgEntity.h"
#include "CKmPoint3d.h"

class CKgBlockRecord;

class CKgReference : public CKgEntity
{
public:
    CKgReference() { SetEntityClass(CKgEnum::kReference); }
    CKgReference(CKgBlockRecord* block, const CKmPoint3d& position, double scale, double rotation);

    int SetBlockRecPtr(CKgBlockRecord* block) { m_block = block; return 0; }
    CKgBlockRecord* GetBlockRecPtr() const { return m_block; }
    int SetPosition(const CKmPoint3d& p) { m_position = p; return 0; }
    CKmPoint3d GetPosition() const { return m_position; }
    int SetScale(double s) { m_scale = s; return 0; }
    double GetScale() const { return m_scale; }
    int SetRoate(double r) { m_rotation = r; return 0; }
    double GetRoate() const { return m_rotation; }
    CKmMatrix3d GetTransformMatrix3d(bool inverse) const;

    // A reference without a block record has no extents and draws nothing.
    CKgEnum::ErrorStatus GetGeomExtents(CKmExtents3d& extents) const override;
    CKgEnum::ErrorStatus TransformBy(const CKmMatrix3d& matrix) override;
    std::unique_ptr<CKgEntity> Clone() const override { return std::make_unique<CKgReference>(*this); }
    bool IsSelect(const CKmExtents3d& box, bool crossing) const override;
    CKgEnum::ErrorStatus GetOsnapPoints(CKgEnum::OsnapMode, CArray<CKmPoint3d, CKmPoint3d&>&) const override
    {
        return CKgEnum::eOk;
    }

protected:
    CKgEnum::ErrorStatus DrawGeometry() override;

private:
    CKmPoint3d m_position;
    double m_scale = 1.0;
    double m_rotation = 0.0;
    CKgBlockRecord* m_block = nullptr;  // not owned: a record of the block table
};
