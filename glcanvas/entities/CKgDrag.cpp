#include "CKgDrag.h"

#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgLine.h"
#include "CKgPolygon.h"
#include "CKgPolyline.h"

#include <cmath>

CKgDrag::~CKgDrag() = default;

int CKgDrag::Update()
{
    return AddEntityToDatabase(nullptr);
}

int CKgDrag::UnInit()
{
    return 0;
}

int CKgDrag::Draw()
{
    CKgEntity* e = GetEntity();
    if (e && e->Visible())
        e->Draw();
    return 0;
}

int CKgDrag::AddEntityToDatabase(CKgEntity* entity)
{
    const bool own = entity == nullptr;
    if (own)
        entity = GetEntity();
    if (!entity || !m_database || !m_database->GetCurBlockRecord())
        return CKgEnum::eNullArgument;
    const int status = m_database->GetCurBlockRecord()->AppendEntity(entity);
    if (status == CKgEnum::eOk && own)
        ReleaseEntity();
    return status;
}

CKgDragLine::CKgDragLine(const CKmPoint3d& base) : m_base(base), m_current(base) {}
CKgDragLine::~CKgDragLine() = default;

int CKgDragLine::Init()
{
    m_line = std::make_unique<CKgLine>(m_base, m_base);
    return 0;
}

int CKgDragLine::SetDragPoint(const CKmPoint3d& point)
{
    CKmPoint3d p = point;
    if (Database() && Database()->Regulate()->m_orthoOn)
    {
        if (std::fabs(p.y - m_base.y) > std::fabs(p.x - m_base.x))
            p = CKmPoint3d(m_base.x, p.y, p.z);
        else
            p = CKmPoint3d(p.x, m_base.y, p.z);
    }
    m_current = p;
    if (m_line)
        m_line->SetEndPoint(p);
    return 0;
}

CKgEntity* CKgDragLine::GetEntity()
{
    return m_line.get();
}

int CKgDragLine::UnInit()
{
    m_line.reset();
    return 0;
}

void CKgDragLine::ReleaseEntity()
{
    (void)m_line.release();
}

CKgDragCircle::CKgDragCircle(const CKmPoint3d& base) : m_base(base) {}
CKgDragCircle::~CKgDragCircle() = default;

int CKgDragCircle::Init()
{
    m_circle = std::make_unique<CKgCircle>(m_base, 1.0);
    return 0;
}

int CKgDragCircle::SetDragPoint(const CKmPoint3d& point)
{
    if (m_circle)
        m_circle->SetRadius(point.DistanceTo(m_base));
    return 0;
}

CKgEntity* CKgDragCircle::GetEntity()
{
    return m_circle.get();
}

int CKgDragCircle::UnInit()
{
    m_circle.reset();
    return 0;
}

void CKgDragCircle::ReleaseEntity()
{
    (void)m_circle.release();
}

CKgDragRectangle::CKgDragRectangle(const CKmPoint3d& base) : m_base(base), m_current(base) {}
CKgDragRectangle::~CKgDragRectangle() = default;

int CKgDragRectangle::Init()
{
    const CKmPoint3d pts[4] = {m_base, m_base, m_base, m_base};
    m_polyline = std::make_unique<CKgPolyline>(pts, 4, true, false);
    return 0;
}

int CKgDragRectangle::SetDragPoint(const CKmPoint3d& point)
{
    m_current = point;
    if (!m_polyline)
        return 0;
    const CKmPoint3d pts[4] = {m_base, CKmPoint3d(m_base.x, point.y, m_base.z), point,
                               CKmPoint3d(point.x, m_base.y, m_base.z)};
    for (int i = 0; i < 4 && i < m_polyline->VertexSize(); ++i)
        m_polyline->SetPoint(pts[i], 0.0, i);
    return 0;
}

CKgEntity* CKgDragRectangle::GetEntity()
{
    return m_polyline.get();
}

int CKgDragRectangle::UnInit()
{
    m_polyline.reset();
    return 0;
}

void CKgDragRectangle::ReleaseEntity()
{
    (void)m_polyline.release();
}

CKgDragPolygon::CKgDragPolygon(const CKmPoint3d& base, int count) : m_base(base), m_count(count) {}
CKgDragPolygon::~CKgDragPolygon() = default;

int CKgDragPolygon::Init()
{
    m_polygon = std::make_unique<CKgPolygon>(m_base, 1.0, m_count, CKmVector3d(1.0, 0.0, 0.0), false);
    return 0;
}

int CKgDragPolygon::SetDragPoint(const CKmPoint3d& point)
{
    m_radius = point.DistanceTo(m_base);
    if (m_polygon)
    {
        m_polygon->SetRadius(m_radius);
        m_polygon->SetVertexSize(m_count);
        m_polygon->SetVertexDirect(point - m_base);
    }
    return 0;
}

CKgEntity* CKgDragPolygon::GetEntity()
{
    return m_polygon.get();
}

int CKgDragPolygon::UnInit()
{
    m_polygon.reset();
    return 0;
}

void CKgDragPolygon::ReleaseEntity()
{
    (void)m_polygon.release();
}
