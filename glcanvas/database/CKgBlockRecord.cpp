#include "CKgBlockRecord.h"

#include "CKgAlignDimension.h"
#include "CKgAngleDimension.h"
#include "CKgArc.h"
#include "CKgCircle.h"
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgDimensionStyleRecord.h"
#include "CKgFontRecord.h"
#include "CKgLeaderDimension.h"
#include "CKgLine.h"
#include "CKgPlane3d.h"
#include "CKgPolygon.h"
#include "CKgPolyline.h"
#include "CKgRadiusDimension.h"
#include "CKgReference.h"
#include "CKgShape.h"
#include "CKgSolid3d.h"
#include "CKgText.h"
#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <algorithm>
#include <cwchar>

CKgBlockRecord::CKgBlockRecord(const CString& name, const CKmPoint3d* basePoint) : CKgTableRecord(name)
{
    if (basePoint)
        m_basePoint = *basePoint;
}

CKgBlockRecord::~CKgBlockRecord()
{
    RemoveAllEntity();
}

int CKgBlockRecord::TransformBy(const CKmMatrix3d& matrix)
{
    for (auto it = m_entities.rbegin(); it != m_entities.rend(); ++it)
        (*it)->TransformBy(matrix);
    return 0;
}

int CKgBlockRecord::AppendEntity(CKgEntity* entity, CKgObjectId* id)
{
    if (!entity)
        return CKgEnum::eNullArgument;
    CKgDatabase* db = Database();
    if (!db)
        return CKgEnum::eInvalid;
    db->ProduceIdValue(entity);
    if (id)
        *id = entity->ObjectId();
    db->CompleteEntity(entity);
    m_entities.emplace_back(entity);
    return CKgEnum::eOk;
}

int CKgBlockRecord::AppendNew(std::unique_ptr<CKgEntity> entity, CKgObjectId* id)
{
    const int status = AppendEntity(entity.get(), id);
    if (status == CKgEnum::eOk)
        entity.release();
    return status;
}

int CKgBlockRecord::AppendReference(const CKgObjectId& block, const CKmPoint3d& position, double scale,
                                    double rotation, CKgObjectId* id)
{
    if (!Database())
        return CKgEnum::eInvalid;
    auto* record = dynamic_cast<CKgBlockRecord*>(Database()->BlockTable()->GetRecord(block));
    if (!record)
        return CKgEnum::eInvalid;
    return AppendNew(std::make_unique<CKgReference>(record, position, scale, rotation), id);
}

int CKgBlockRecord::AppendReference(const CString& name, const CKmPoint3d& position, double scale,
                                    double rotation, CKgObjectId* id)
{
    if (!Database())
        return CKgEnum::eInvalid;
    auto* record = dynamic_cast<CKgBlockRecord*>(Database()->BlockTable()->GetRecord(name));
    if (!record)
        return CKgEnum::eInvalid;
    return AppendNew(std::make_unique<CKgReference>(record, position, scale, rotation), id);
}

int CKgBlockRecord::AppendPoint(const CKmPoint3d& point, CKgPoint3d::Style style, double size, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgPoint3d>(point, style, size), id);
}

int CKgBlockRecord::AppendLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgLine>(start, end), id);
}

int CKgBlockRecord::AppendCircle(const CKmPoint3d& center, double radius, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgCircle>(center, radius), id);
}

int CKgBlockRecord::AppendArc(const CKmPoint3d& center, double radius, const CKmVector3d& start,
                              const CKmVector3d& end, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgArc>(center, radius, start, end), id);
}

int CKgBlockRecord::AppendArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                              CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgArc>(center, radius, startAngle, endAngle), id);
}

int CKgBlockRecord::AppendPolygon(CKmPoint3d center, double radius, int count, const CKmVector3d& direction,
                                  bool filled, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgPolygon>(center, radius, count, direction, filled), id);
}

int CKgBlockRecord::AppendPolyline(const CKmPoint3d* points, int count, bool closed, bool filled,
                                   CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgPolyline>(points, count, closed, filled), id);
}

int CKgBlockRecord::AppendRectangle(const CKmExtents3d& box, CKgObjectId* id)
{
    const CKmPoint3d lo = box.MinPoint();
    const CKmPoint3d hi = box.MaxPoint();
    const CKmPoint3d corners[4] = {lo, CKmPoint3d(lo.x, hi.y, 0.0), hi, CKmPoint3d(hi.x, lo.y, 0.0)};
    return AppendNew(std::make_unique<CKgPolyline>(corners, 4, true, false), id);
}

int CKgBlockRecord::AppendText(const wchar_t* text, double height, CKmPoint3d position, CKmVector3d direction,
                               CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgText>(text, height, position, direction), id);
}

int CKgBlockRecord::AppendShape(const wchar_t* text, double height, CKmPoint3d position, CKmVector3d direction,
                                CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgShape>(text, height, position, direction), id);
}

int CKgBlockRecord::AppendShape(const wchar_t* text, double height, CKmPoint3d position, double angle,
                                CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgShape>(text, height, position, angle), id);
}

int CKgBlockRecord::AppendLinearDimension(CKmPoint3d point1, CKmPoint3d point2, CKmVector3d direct,
                                          CKmPoint3d directPosition, const wchar_t* text, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgLinearDimension>(point1, point2, direct, directPosition, text), id);
}
int CKgBlockRecord::AppendAlignDimension(CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d directPosition,
                                         const wchar_t* text, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgAlignDimension>(point1, point2, directPosition, text), id);
}
int CKgBlockRecord::AppendLeaderDimension(CKmPoint3d point, CKmVector3d leader, CKmVector3d line, const wchar_t* text1,
                                          const wchar_t* text2, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgLeaderDimension>(point, leader, line, text1, text2), id);
}
int CKgBlockRecord::AppendLeaderDimension(CKmPoint3d point, CKmVector3d leader, bool horizontal, const wchar_t* text1,
                                          const wchar_t* text2, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgLeaderDimension>(point, leader, horizontal, text1, text2), id);
}
int CKgBlockRecord::AppendDiameterDimension(CKmPoint3d center, CKmVector3d dimVector, const wchar_t* text,
                                            CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgDiameterDimension>(center, dimVector, text), id);
}
int CKgBlockRecord::AppendDiameterDimension(CKmPoint3d center, CKmPoint3d point, const wchar_t* text, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgDiameterDimension>(center, point, text), id);
}
int CKgBlockRecord::AppendRadiusDimension(CKmPoint3d center, CKmVector3d dimVector, double extend, const wchar_t* text,
                                          CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgRadiusDimension>(center, dimVector, extend, text), id);
}
int CKgBlockRecord::AppendRadiusDimension(CKmPoint3d center, CKmPoint3d arcPoint, double extend, const wchar_t* text,
                                          CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgRadiusDimension>(center, arcPoint, extend, text), id);
}
int CKgBlockRecord::AppendAngleDimension(CKmPoint3d center, CKmVector3d lineVector1, CKmVector3d lineVector2,
                                         CKmPoint3d arcPoint, const wchar_t* text, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgAngleDimension>(center, lineVector1, lineVector2, arcPoint, text), id);
}
int CKgBlockRecord::AppendAngleDimension(CKmPoint3d center, CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d arcPoint,
                                         const wchar_t* text, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgAngleDimension>(center, point1, point2, arcPoint, text), id);
}
int CKgBlockRecord::AppendHeightDimension(CKmPoint3d point, CKmVector3d direct, CKgHeightDimension::TextSide side,
                                          bool drawTextLine, const wchar_t* text, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgHeightDimension>(point, direct, side, drawTextLine, text), id);
}
int CKgBlockRecord::AppendHeightDimension(CKmPoint3d point, bool below, CKgHeightDimension::TextSide side,
                                          bool drawTextLine, const wchar_t* text, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgHeightDimension>(point, below, side, drawTextLine, text), id);
}
int CKgBlockRecord::AppendCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, const wchar_t* text,
                                              CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgCrossSlopeDimension>(start, direction, text), id);
}
int CKgBlockRecord::AppendCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, bool textSide,
                                              const wchar_t* text, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgCrossSlopeDimension>(start, direction, textSide, text), id);
}

int CKgBlockRecord::AppendTriangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgTriangle3d>(p1, p2, p3), id);
}

int CKgBlockRecord::AppendCircle3d(CKmPoint3d center, double radius, CKmVector3d normal, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgCircle3d>(center, radius, normal), id);
}

int CKgBlockRecord::AppendQuadrangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgQuadrangle3d>(p1, p2, p3), id);
}

int CKgBlockRecord::AppendQuadrangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKmPoint3d p4,
                                       CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgQuadrangle3d>(p1, p2, p3, p4), id);
}

int CKgBlockRecord::AppendPolyPlane3d(const CKmPoint3d* points, int count, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgPolyPlane3d>(points, count), id);
}

int CKgBlockRecord::AppendCylinder3d(CKmPoint3d center, double radius, double height, CKmVector3d axis,
                                     CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgCylinder3d>(center, radius, height, axis), id);
}

int CKgBlockRecord::AppendCylinder3d(CKmPoint3d center, double radius, double farRadius, double height,
                                     CKmVector3d axis, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgCylinder3d>(center, radius, farRadius, height, axis), id);
}

int CKgBlockRecord::AppendSphere3d(CKmPoint3d center, double radius, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgSphere3d>(center, radius), id);
}

int CKgBlockRecord::AppendPrism3d(int sides, CKmPoint3d center, double radius, double height,
                                  CKmVector3d normal, CKmVector3d start, CKgObjectId* id)
{
    return AppendNew(std::make_unique<CKgPrism3d>(sides, center, radius, height, normal, start), id);
}

int CKgBlockRecord::GetEntityCountByClass(CKgEnum::Entity entityClass) const
{
    return static_cast<int>(std::count_if(m_entities.begin(), m_entities.end(), [&](const auto& e) {
        return e->EntityClass() == entityClass;
    }));
}

int CKgBlockRecord::GetEntityPointerByClass(CKgEnum::Entity entityClass, CKgEntity** out, int max) const
{
    int n = 0;
    if (!out)
        return 0;
    for (auto it = m_entities.rbegin(); it != m_entities.rend() && n < max; ++it)
        if ((*it)->EntityClass() == entityClass)
            out[n++] = it->get();
    return n;
}

int CKgBlockRecord::GetDimensionCountByAll() const
{
    return static_cast<int>(std::count_if(m_entities.begin(), m_entities.end(),
                                          [](const auto& e) { return CKgDimension::IsDimension(e.get()); }));
}

int CKgBlockRecord::GetDimensionPointerByAll(CKgDimension** out, int max) const
{
    int n = 0;
    if (!out)
        return 0;
    for (auto it = m_entities.rbegin(); it != m_entities.rend() && n < max; ++it)
        if (CKgDimension* d = CKgDimension::Catch(it->get()))
            out[n++] = d;
    return n;
}

CKgDimension* CKgBlockRecord::GetDimensionByText(const wchar_t* text) const
{
    if (!text)
        return nullptr;
    for (auto it = m_entities.rbegin(); it != m_entities.rend(); ++it)
    {
        CKgDimension* d = CKgDimension::Catch(it->get());
        if (d && d->DimText() && std::wcscmp(d->DimText(), text) == 0)
            return d;
    }
    return nullptr;
}

int CKgBlockRecord::GetGeomExtents(CKmExtents3d& extents) const
{
    if (m_entities.empty())
        return CKgEnum::eInvalid;
    for (const auto& e : m_entities)
    {
        CKmExtents3d own;
        if (e->GetGeomExtents(own) == CKgEnum::eOk)
            extents.AddExtents(own);
    }
    return CKgEnum::eOk;
}

void CKgBlockRecord::RemoveAllEntity()
{
    for (auto& e : m_entities)
        e.reset();
    m_entities.clear();
}

bool CKgBlockRecord::EraseEntity(const CKgObjectId& id)
{
    for (auto it = m_entities.begin(); it != m_entities.end(); ++it)
    {
        if ((*it)->ObjectId() == id)
        {
            m_entities.erase(it);
            return true;
        }
    }
    return false;
}

CKgEntity* CKgBlockRecord::FindById(const CKgObjectId& id, std::vector<const CKgBlockRecord*>& visited) const
{
    // A block reached twice is part of a reference cycle: searching it again
    // would never end.
    if (std::find(visited.begin(), visited.end(), this) != visited.end())
        return nullptr;
    visited.push_back(this);
    for (const auto& e : m_entities)
    {
        if (e->ObjectId() == id)
            return e.get();
        if (e->EntityClass() == CKgEnum::kReference)
        {
            const CKgBlockRecord* block = static_cast<const CKgReference*>(e.get())->GetBlockRecPtr();
            if (block)
                if (CKgEntity* found = block->FindById(id, visited))
                    return found;
        }
    }
    return nullptr;
}

CKgEntity* CKgBlockRecord::GetEntityById(const CKgObjectId& id) const
{
    std::vector<const CKgBlockRecord*> visited;
    return FindById(id, visited);
}

CKgEntity* CKgBlockRecord::EntityAt(int index) const
{
    if (index < 0 || index >= GetEntityCount())
        return nullptr;
    return m_entities[static_cast<size_t>(index)].get();
}

int CKgBlockRecord::Draw()
{
    for (const auto& e : m_entities)
        e->Draw();
    return 0;
}

int CKgBlockRecord::SelectEntity(const CKmPoint3d& corner1, const CKmPoint3d& corner2, CKgEnum::SelectMode mode,
                                 CPtrArray* changed)
{
    if (mode != CKgEnum::SelectAdd && mode != CKgEnum::SelectReplace && mode != CKgEnum::SelectRemove)
        return 0;
    CKmExtents3d window;
    window.AddPoint(corner1);
    window.AddPoint(corner2);
    const bool crossing = corner1.x > corner2.x;
    int hits = 0;
    for (const auto& e : m_entities)
    {
        const bool hit = e->IsSelect(window, crossing);
        const bool was = e->HighLight();
        if (hit)
            ++hits;
        bool now = was;
        if (mode == CKgEnum::SelectAdd && hit)
            now = true;
        else if (mode == CKgEnum::SelectReplace)
            now = hit;
        else if (mode == CKgEnum::SelectRemove && hit)
            now = false;
        e->SetHighLight(now);
        if (changed && now != was)
            changed->Add(e.get());
        // Mode 1 redraws everything; the others only the entities they hit.
        if (mode == CKgEnum::SelectReplace || hit)
            e->Draw();
    }
    return hits;
}

void CKgBlockRecord::CancelSelect()
{
    for (const auto& e : m_entities)
    {
        e->SetHighLight(false);
        e->Draw();
    }
}

int CKgBlockRecord::GetHighlightEnts(CPtrArray& out) const
{
    for (const auto& e : m_entities)
        if (e->HighLight())
            out.Add(e.get());
    return out.GetSize();
}

int CKgBlockRecord::GetOsnapPoints(CKgEnum::OsnapMode mode, CArray<CKmPoint3d, CKmPoint3d&>& points) const
{
    for (const auto& e : m_entities)
        e->GetOsnapPoints(mode, points);
    return 0;
}

int CKgBlockTable::AppendRecord(CKgBlockRecord* record)
{
    return AppendOwned(record, nullptr);
}

CKgBlockRecord* CKgBlockTable::BlockRecordAt(int index) const
{
    return dynamic_cast<CKgBlockRecord*>(RecordAt(index));
}
