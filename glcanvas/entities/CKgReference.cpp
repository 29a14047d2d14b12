#include "CKgReference.h"

#include "CKgBlockRecord.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <memory>

namespace
{
// Runs fn on the entity placed by the forward matrix: on a placed copy where
// the entity can be copied, otherwise moved there and back, so the block
// record's own geometry is never left changed.
template <typename Fn>
auto WithPlaced(CKgEntity* entity, const CKmMatrix3d& forward, const CKmMatrix3d& inverse, Fn fn)
{
    if (std::unique_ptr<CKgEntity> copy = entity->Clone())
    {
        copy->TransformBy(forward);
        return fn(copy.get());
    }
    entity->TransformBy(forward);
    auto result = fn(entity);
    entity->TransformBy(inverse);
    return result;
}
}  // namespace

CKgReference::CKgReference(CKgBlockRecord* block, const CKmPoint3d& position, double scale, double rotation)
    : m_position(position), m_scale(scale), m_rotation(rotation), m_block(block)
{
    SetEntityClass(CKgEnum::kReference);
}

CKmMatrix3d CKgReference::GetTransformMatrix3d(bool inverse) const
{
    const CKmPoint3d base = m_block ? m_block->GetBasePt() : CKmPoint3d();
    const CKmVector3d z(0.0, 0.0, 1.0);
    if (!inverse)
        return CKmMatrix3d::Scaling(m_scale, m_position) * CKmMatrix3d::Rotation(m_rotation, z, m_position) *
               CKmMatrix3d::Translation(m_position - base);
    const double s = m_scale != 0.0 ? 1.0 / m_scale : 0.0;
    return CKmMatrix3d::Scaling(s, base) * CKmMatrix3d::Rotation(-m_rotation, z, base) *
           CKmMatrix3d::Translation(base - m_position);
}

CKgEnum::ErrorStatus CKgReference::GetGeomExtents(CKmExtents3d& extents) const
{
    if (!m_block)
        return CKgEnum::eOk;
    const CKmMatrix3d forward = GetTransformMatrix3d(false);
    const CKmMatrix3d inverse = GetTransformMatrix3d(true);
    for (int i = 0; i < m_block->GetEntityCount(); ++i)
        WithPlaced(m_block->EntityAt(i), forward, inverse, [&](CKgEntity* e) { return e->GetGeomExtents(extents); });
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgReference::TransformBy(const CKmMatrix3d& matrix)
{
    CKmMatrix3d m = GetTransformMatrix3d(false);
    m.Transform(matrix);
    m_position.Transform(matrix);
    m_scale = m.Scale();
    m_rotation = CKmVector3d(m(0, 0), m(1, 0), m(2, 0)).GetAngleXY();
    return CKgEnum::eOk;
}

bool CKgReference::IsSelect(const CKmExtents3d& box, bool crossing) const
{
    if (!m_block)
        return false;
    const CKmMatrix3d forward = GetTransformMatrix3d(false);
    const CKmMatrix3d inverse = GetTransformMatrix3d(true);
    for (int i = 0; i < m_block->GetEntityCount(); ++i)
        if (WithPlaced(m_block->EntityAt(i), forward, inverse,
                       [&](CKgEntity* e) { return e->IsSelect(box, crossing); }))
            return true;
    return false;
}

CKgEnum::ErrorStatus CKgReference::DrawGeometry()
{
    if (!m_block)
        return CKgEnum::eOk;
    const CKmMatrix3d forward = GetTransformMatrix3d(false);
    const CKmMatrix3d inverse = GetTransformMatrix3d(true);
    for (int i = 0; i < m_block->GetEntityCount(); ++i)
        WithPlaced(m_block->EntityAt(i), forward, inverse, [&](CKgEntity* e) { return e->Draw(); });
    return CKgEnum::eOk;
}
