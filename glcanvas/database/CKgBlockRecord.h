#pragma once
// Named record of the block table that owns an ordered list of entities: the
// database's model space, or the contents of block references.
#include "CKgEnum.h"
#include "CKgHeightDimension.h"
#include "CKgPoint3d.h"
#include "CKgTable.h"
#include "CKmPoint3d.h"
#include "CKmVector3d.h"

#include <memory>
#include <vector>

class CKmExtents3d;
class CKmMatrix3d;
class CKgDimension;
class CKgEntity;

class CKgBlockRecord : public CKgTableRecord
{
public:
    CKgBlockRecord() = default;
    // A null base point gives the origin.
    CKgBlockRecord(const CString& name, const CKmPoint3d* basePoint);
    CKgBlockRecord(const CKgBlockRecord&) = delete;
    CKgBlockRecord& operator=(const CKgBlockRecord&) = delete;
    ~CKgBlockRecord() override;

    int SetBasePt(const CKmPoint3d& p) { m_basePoint = p; return 0; }
    CKmPoint3d GetBasePt() const { return m_basePoint; }
    // Every entity, from the last to the first; the base point stays.
    virtual int TransformBy(const CKmMatrix3d& matrix);

    // Takes the entity on success (0): id, database, unset attributes from the
    // database's current settings, style or font where it applies. 4 for a
    // null entity, 5 when this record belongs to no database; the caller then
    // keeps the entity.
    int AppendEntity(CKgEntity* entity, CKgObjectId* id = nullptr);
    // 5 when the database has no block record of that id or name.
    int AppendReference(const CKgObjectId& block, const CKmPoint3d& position, double scale, double rotation,
                        CKgObjectId* id = nullptr);
    int AppendReference(const CString& name, const CKmPoint3d& position, double scale, double rotation,
                        CKgObjectId* id = nullptr);

    int AppendPoint(const CKmPoint3d& point, CKgPoint3d::Style style, double size, CKgObjectId* id = nullptr);
    int AppendLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectId* id = nullptr);
    int AppendCircle(const CKmPoint3d& center, double radius, CKgObjectId* id = nullptr);
    int AppendArc(const CKmPoint3d& center, double radius, const CKmVector3d& start, const CKmVector3d& end,
                  CKgObjectId* id = nullptr);
    int AppendArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                  CKgObjectId* id = nullptr);
    int AppendPolygon(CKmPoint3d center, double radius, int count, const CKmVector3d& direction, bool filled,
                      CKgObjectId* id = nullptr);
    int AppendPolyline(const CKmPoint3d* points, int count, bool closed, bool filled, CKgObjectId* id = nullptr);
    // Closed polyline (min x, min y, min z), (min x, max y, 0), (max x, max y, max z), (max x, min y, 0).
    int AppendRectangle(const CKmExtents3d& box, CKgObjectId* id = nullptr);
    int AppendText(const wchar_t* text, double height, CKmPoint3d position, CKmVector3d direction,
                   CKgObjectId* id = nullptr);
    int AppendShape(const wchar_t* text, double height, CKmPoint3d position, CKmVector3d direction,
                    CKgObjectId* id = nullptr);
    int AppendShape(const wchar_t* text, double height, CKmPoint3d position, double angle,
                    CKgObjectId* id = nullptr);
    // Dimensions built with the dimension classes' value constructors.
    int AppendLinearDimension(CKmPoint3d point1, CKmPoint3d point2, CKmVector3d direct, CKmPoint3d directPosition,
                              const wchar_t* text, CKgObjectId* id = nullptr);
    int AppendAlignDimension(CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d directPosition, const wchar_t* text,
                             CKgObjectId* id = nullptr);
    int AppendLeaderDimension(CKmPoint3d point, CKmVector3d leader, CKmVector3d line, const wchar_t* text1,
                              const wchar_t* text2, CKgObjectId* id = nullptr);
    int AppendLeaderDimension(CKmPoint3d point, CKmVector3d leader, bool horizontal, const wchar_t* text1,
                              const wchar_t* text2, CKgObjectId* id = nullptr);
    int AppendDiameterDimension(CKmPoint3d center, CKmVector3d dimVector, const wchar_t* text,
                                CKgObjectId* id = nullptr);
    int AppendDiameterDimension(CKmPoint3d center, CKmPoint3d point, const wchar_t* text, CKgObjectId* id = nullptr);
    int AppendRadiusDimension(CKmPoint3d center, CKmVector3d dimVector, double extend, const wchar_t* text,
                              CKgObjectId* id = nullptr);
    int AppendRadiusDimension(CKmPoint3d center, CKmPoint3d arcPoint, double extend, const wchar_t* text,
                              CKgObjectId* id = nullptr);
    int AppendAngleDimension(CKmPoint3d center, CKmVector3d lineVector1, CKmVector3d lineVector2, CKmPoint3d arcPoint,
                             const wchar_t* text, CKgObjectId* id = nullptr);
    int AppendAngleDimension(CKmPoint3d center, CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d arcPoint,
                             const wchar_t* text, CKgObjectId* id = nullptr);
    int AppendHeightDimension(CKmPoint3d point, CKmVector3d direct, CKgHeightDimension::TextSide side,
                              bool drawTextLine, const wchar_t* text, CKgObjectId* id = nullptr);
    int AppendHeightDimension(CKmPoint3d point, bool below, CKgHeightDimension::TextSide side, bool drawTextLine,
                              const wchar_t* text, CKgObjectId* id = nullptr);
    int AppendCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, const wchar_t* text,
                                  CKgObjectId* id = nullptr);
    int AppendCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, bool textSide, const wchar_t* text,
                                  CKgObjectId* id = nullptr);
    int AppendTriangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKgObjectId* id = nullptr);
    int AppendCircle3d(CKmPoint3d center, double radius, CKmVector3d normal, CKgObjectId* id = nullptr);
    int AppendQuadrangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKgObjectId* id = nullptr);
    int AppendQuadrangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKmPoint3d p4,
                           CKgObjectId* id = nullptr);
    int AppendPolyPlane3d(const CKmPoint3d* points, int count, CKgObjectId* id = nullptr);
    int AppendCylinder3d(CKmPoint3d center, double radius, double height, CKmVector3d axis,
                         CKgObjectId* id = nullptr);
    int AppendCylinder3d(CKmPoint3d center, double radius, double farRadius, double height, CKmVector3d axis,
                         CKgObjectId* id = nullptr);
    int AppendSphere3d(CKmPoint3d center, double radius, CKgObjectId* id = nullptr);
    int AppendPrism3d(int sides, CKmPoint3d center, double radius, double height, CKmVector3d normal,
                      CKmVector3d start, CKgObjectId* id = nullptr);

    int GetEntityCount() const { return static_cast<int>(m_entities.size()); }
    int GetEntityCountByClass(CKgEnum::Entity entityClass) const;
    // Newest first, at most max pointers; returns the number written.
    int GetEntityPointerByClass(CKgEnum::Entity entityClass, CKgEntity** out, int max) const;
    int GetDimensionCountByAll() const;
    int GetDimensionPointerByAll(CKgDimension** out, int max) const;
    // The newest dimension whose text equals the given one exactly; null when none.
    CKgDimension* GetDimensionByText(const wchar_t* text) const;
    // 5 for an empty list, extents unchanged; otherwise adds every entity.
    int GetGeomExtents(CKmExtents3d& extents) const;
    void RemoveAllEntity();
    bool EraseEntity(const CKgObjectId& id);
    // Also searches the blocks of references, recursively (each block once).
    CKgEntity* GetEntityById(const CKgObjectId& id) const;
    CKgEntity* EntityAt(int index) const;
    int Draw();

    // Number of entities hit; see CKgEnum::SelectMode. Crossing when corner1
    // lies right of corner2.
    int SelectEntity(const CKmPoint3d& corner1, const CKmPoint3d& corner2, CKgEnum::SelectMode mode,
                     CPtrArray* changed);
    void CancelSelect();
    int GetHighlightEnts(CPtrArray& out) const;
    int GetOsnapPoints(CKgEnum::OsnapMode mode, CArray<CKmPoint3d, CKmPoint3d&>& points) const;

private:
    int AppendNew(std::unique_ptr<CKgEntity> entity, CKgObjectId* id);
    CKgEntity* FindById(const CKgObjectId& id, std::vector<const CKgBlockRecord*>& visited) const;

    CKmPoint3d m_basePoint;
    std::vector<std::unique_ptr<CKgEntity>> m_entities;
};

class CKgBlockTable : public CKgTable
{
public:
    using CKgTable::AppendRecord;
    virtual int AppendRecord(CKgBlockRecord* record);
    CKgBlockRecord* BlockRecordAt(int index) const;
};
