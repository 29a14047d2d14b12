// CKdTable: layouts, appending entities, and chart arrangement.
#include "CKdEntity.h"
#include "CKdTable.h"

#include "CKmPoint3d.h"

#include "Entity.h"
#include "Layout.h"
#include "Database.h"

#include <algorithm>
#include <optional>

using cadhost::ObjectId;
using cadhost::Point3;

namespace {

// Module state of the chart and layout operations.
std::optional<std::vector<ObjectId>> s_chartIds;
Point3 s_layoutInsertPoint{1000.0, 0.0, 0.0};
double s_rowHeight = 0.0;
ObjectId s_currentLayout;
ObjectId s_currentLayoutBlock;

const wchar_t* const kModelLayoutName = L"Model";

} // namespace

// --- layouts and spaces ---

ObjectId CKdTable::GetActiveLayoutBlockRecordId()
{
    return GetWorkingDatabase()->currentSpaceId();
}

ObjectId CKdTable::GetActiveLayoutId(int allowModel)
{
    Database* db = GetWorkingDatabase();
    const ObjectId id = db->currentLayoutId();
    if (!allowModel && id == db->modelLayoutId())
        return {};
    return id;
}

int CKdTable::IsModelSpace()
{
    Database* db = GetWorkingDatabase();
    return db->currentSpaceId() == db->modelSpaceId() ? 1 : 0;
}

int CKdTable::ActivateModelSpace()
{
    if (IsModelSpace())
        return 1;
    GetWorkingDatabase()->setCurrentLayout(kModelLayoutName);
    return IsModelSpace();
}

int CKdTable::GetFirstPaperLayoutName(CString& name)
{
    Database* db = GetWorkingDatabase();
    for (ObjectId id : db->layoutIds()) {
        const auto* layout = db->open<cadhost::Layout>(id);
        if (layout && layout->name() != CString(kModelLayoutName)) {
            name = layout->name();
            return 1;
        }
    }
    return 0;
}

int CKdTable::CloneLayout(ObjectId& layoutOut, ObjectId& blockOut, const CString& name)
{
    Database* db = GetWorkingDatabase();
    CString source;
    if (!GetFirstPaperLayoutName(source))
        return 0;
    const CString newName = !name.IsEmpty() && db->layoutId(name).isNull() ? name : db->nextLayoutName();
    if (db->copyLayout(source, newName).isNull())
        return 0;
    db->setCurrentLayout(newName);
    const ObjectId id = db->layoutId(newName);
    if (auto* layout = db->open<cadhost::Layout>(id)) {
        layoutOut = id;
        blockOut = layout->blockRecordId();
        layout->setTabOrder(static_cast<int>(db->layoutIds().size()) - 1);
    }
    return 0;
}

int CKdTable::SetCurrentLayoutById(ObjectId layout)
{
    Database* db = GetWorkingDatabase();
    const auto* record = db->open<cadhost::Layout>(layout);
    return record && db->setCurrentLayout(record->name()) ? 1 : 0;
}

int CKdTable::ActivateLayout()
{
    return SetCurrentLayoutById(s_currentLayout);
}

ObjectId& CKdTable::CurrentLayoutId()
{
    return s_currentLayout;
}

ObjectId& CKdTable::CurrentLayoutBlockId()
{
    return s_currentLayoutBlock;
}

Point3 CKdTable::GetLayoutLBPt(ObjectId layout)
{
    const auto* record = GetWorkingDatabase()->open<cadhost::Layout>(layout);
    if (!record)
        return {};
    double left = 0, bottom = 0, right = 0, top = 0;
    record->getPlotPaperMargins(left, bottom, right, top);
    return {-left, -bottom, 0.0};
}

Point3 CKdTable::GetCurrentLayoutLBPt()
{
    return GetLayoutLBPt(GetActiveLayoutId(0));
}

// --- appending entities ---

int CKdTable::AppendToBlockRecord(Database* db, std::unique_ptr<cadhost::Entity> entity, ObjectId block,
                                  ObjectId* out, bool record)
{
    if (!db || !entity)
        return 0;
    const ObjectId id = db->appendEntity(block, std::move(entity));
    if (id.isNull())
        return 0;
    if (out)
        *out = id;
    if (record && s_chartIds)
        s_chartIds->push_back(id);
    return 1;
}

int CKdTable::AppendEntity(Database* db, std::unique_ptr<cadhost::Entity> entity, const CString& blockName,
                           ObjectId* out)
{
    if (!db || !entity)
        return 0;
    if (!blockName.IsEmpty()) {
        const ObjectId block = GetBlockId(db, blockName);
        if (block.isNull())
            return 0;
        return AppendToBlockRecord(db, std::move(entity), block, out, false);
    }
    return AppendToBlockRecord(db, std::move(entity), db->currentSpaceId(), out, true);
}

// --- charts ---

void CKdTable::BeginChartIdArray()
{
    if (s_chartIds) {
        Print(L"出现内部错误（001）！\n");
        return;
    }
    s_chartIds.emplace();
}

const std::vector<ObjectId>* CKdTable::GetChartIds()
{
    return s_chartIds ? &*s_chartIds : nullptr;
}

int CKdTable::GetChartExtents(cadhost::Extents3& extents)
{
    if (!s_chartIds) {
        Print(L"出现内部错误（003）！\n");
        return 0;
    }
    for (ObjectId id : *s_chartIds) {
        cadhost::Extents3 e;
        if (CKdEntity::GetGeomExtents(id, e))
            extents.add(e);
    }
    return 1;
}

void CKdTable::EndChartArrange(double scale, const CKmPoint3d& pageOrigin, const CKmPoint3d& frameOrigin)
{
    EndChartArrange(scale, Point3{pageOrigin.x, pageOrigin.y, pageOrigin.z},
                    Point3{frameOrigin.x, frameOrigin.y, frameOrigin.z});
}

void CKdTable::EndChartArrange(double scale, Point3 pageOrigin, Point3 frameOrigin)
{
    if (!s_chartIds)
        return;
    ArrangeChart(scale, s_layoutInsertPoint, pageOrigin, frameOrigin);
    s_chartIds.reset();
}

int CKdTable::ArrangeChart(double scale, Point3& insertPoint, Point3 pageOrigin, Point3 frameOrigin)
{
    if (!s_chartIds) {
        Print(L"出现内部错误（003）！\n");
        return 0;
    }
    const std::vector<ObjectId>& ids = *s_chartIds;
    cadhost::Extents3 box;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        cadhost::Extents3 e;
        if (CKdEntity::GetGeomExtents(*it, e) && e.isValid())
            box.add(e);
    }
    if (!box.isValid())
        return 0;
    const Point3 lo = box.minPoint();
    const Point3 hi = box.maxPoint();
    const Point3 centre{(lo.x + hi.x) * 0.5, (lo.y + hi.y) * 0.5, 0.0};
    // The chart's top-left corner lands on the insert point and grows by the scale.
    const Point3 corner{lo.x, hi.y, 0.0};
    const cadhost::Matrix3 m =
        cadhost::Matrix3::translation(Point3{insertPoint.x - lo.x, insertPoint.y - hi.y, insertPoint.z}) *
        cadhost::Matrix3::scaling(scale, corner);
    const cadhost::Extents3 moved = box.transformed(m);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        CKdEntity::Transform(*it, m);
        CKdEntity::ScaleDimension(*it, scale, 0);
    }
    insertPoint.x = moved.maxPoint().x + 1000.0;
    s_rowHeight = std::max(s_rowHeight, moved.maxPoint().y - moved.minPoint().y);
    const Point3 viewCentre{centre.x - pageOrigin.x + frameOrigin.x, centre.y - pageOrigin.y + frameOrigin.y,
                            frameOrigin.z - pageOrigin.z};
    CKdEntity::CreateLayoutViewport(s_currentLayoutBlock, viewCentre, moved, scale, 0.0);
    return 1;
}

void CKdTable::SetLayoutInsertPoint(double x, double y)
{
    s_layoutInsertPoint.x = x;
    s_layoutInsertPoint.y = y;
}

Point3 CKdTable::GetLayoutInsertPoint()
{
    return s_layoutInsertPoint;
}

void CKdTable::NextLayoutPage(double x)
{
    s_layoutInsertPoint.x = x;
    s_layoutInsertPoint.y -= s_rowHeight + 1000.0;
}
