#include "ViewportEntity.h"

#include "DxfOutput.h"
#include "Database.h"
#include "DxfWriteContext.h"

namespace cadhost {

void ViewportEntity::setCustomScale(double s)
{
    if (s > 0.0)
        m_viewHeight = m_height / s;
}

Extents3 ViewportEntity::geomExtents(const Database&) const
{
    const Point3 half{m_width / 2.0, m_height / 2.0, 0.0};
    return Extents3(m_center - half, m_center + half);
}

void ViewportEntity::transformBy(const Matrix3& m)
{
    const double s = m.scaleXY();
    m_center = m.apply(m_center);
    m_width *= s;
    m_height *= s;
}

std::unique_ptr<Entity> ViewportEntity::clone() const
{
    return std::make_unique<ViewportEntity>(*this);
}

void ViewportEntity::remapIds(const IdMap& map)
{
    Entity::remapIds(map);
    m_clip = map(m_clip);
}

void ViewportEntity::writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const
{
    // Clipping by an outline that has been erased since falls back to the rectangle.
    const bool clipped = m_clipOn && ctx.database().open<Entity>(m_clip) != nullptr;
    out.text(100, "AcDbViewport");
    out.point(10, m_center);
    out.real(40, m_width);
    out.real(41, m_height);
    out.integer(68, m_on ? 1 : -1);
    out.integer(69, m_number);
    out.point2d(12, m_viewCenter);
    out.point2d(13, {});
    out.point2d(14, {10.0, 10.0, 0.0});
    out.point2d(15, {10.0, 10.0, 0.0});
    out.point(16, {0.0, 0.0, 1.0});
    out.point(17, m_viewTarget);
    out.real(42, 50.0);
    out.real(43, 0.0);
    out.real(44, 0.0);
    out.real(45, m_viewHeight);
    out.real(50, 0.0);
    out.real(51, m_twist * 180.0 / kPi);
    out.integer(72, 100);
    // Status flags: 16384 locked, 65536 non-rectangular clipping.
    long long flags = 32768 | 8192;  // fast zoom, UCS follow defaults
    if (m_locked)
        flags |= 16384;
    if (clipped)
        flags |= 65536;
    out.integer(90, flags);
    if (clipped)
        out.handle(340, m_clip);
    out.text(1, "");
    out.integer(281, 0);
    out.integer(71, 1);
    out.integer(74, 0);
    out.point(110, {});
    out.point(111, {1.0, 0.0, 0.0});
    out.point(112, {0.0, 1.0, 0.0});
    out.integer(79, 0);
    out.real(146, 0.0);
    out.integer(170, 0);
}

} // namespace cadhost
