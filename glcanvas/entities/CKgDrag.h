#pragma once
// Drag objects for interactive drawing: each owns a rubber entity that follows
// the cursor and, when the second point is picked, is handed to the database
// (Update) or deleted on cancel (UnInit).
#include "CKgEnum.h"
#include "CKmPoint3d.h"

#include <memory>

class CKgDatabase;
class CKgEntity;
class CKgWnd2d;
class CKgLine;
class CKgCircle;
class CKgPolyline;
class CKgPolygon;

class CKgDrag
{
public:
    CKgDrag() = default;
    CKgDrag(const CKgDrag&) = delete;
    CKgDrag& operator=(const CKgDrag&) = delete;
    virtual ~CKgDrag();

    // Appends the rubber entity to the database's current block record.
    virtual int Update();
    // Deletes the rubber entity; 0.
    virtual int UnInit();
    virtual int SetDragPoint(const CKmPoint3d& point) = 0;
    virtual int Init() = 0;
    virtual CKgEntity* GetEntity() = 0;
    // Draws the rubber entity when it exists and is visible; 0.
    virtual int Draw();

    int SetWnd2d(CKgWnd2d* view) { m_view = view; return 0; }
    CKgWnd2d* GetWnd2d() const { return m_view; }
    int SetDatabase(CKgDatabase* database) { m_database = database; return 0; }
    CKgDatabase* Database() const { return m_database; }

protected:
    // Appends the entity, or GetEntity() for null; the append's status, 4
    // without a database or an entity.
    int AddEntityToDatabase(CKgEntity* entity);
    // Gives up ownership of the rubber entity once the database holds it.
    virtual void ReleaseEntity() = 0;

private:
    CKgDatabase* m_database = nullptr;
    CKgWnd2d* m_view = nullptr;
};

class CKgDragLine : public CKgDrag
{
public:
    explicit CKgDragLine(const CKmPoint3d& base);
    ~CKgDragLine() override;
    int Init() override;
    int SetDragPoint(const CKmPoint3d& point) override;
    CKgEntity* GetEntity() override;
    int UnInit() override;

protected:
    void ReleaseEntity() override;

private:
    CKmPoint3d m_base;
    CKmPoint3d m_current;
    std::unique_ptr<CKgLine> m_line;
};

class CKgDragCircle : public CKgDrag
{
public:
    explicit CKgDragCircle(const CKmPoint3d& base);
    ~CKgDragCircle() override;
    int Init() override;
    int SetDragPoint(const CKmPoint3d& point) override;
    CKgEntity* GetEntity() override;
    int UnInit() override;

protected:
    void ReleaseEntity() override;

private:
    CKmPoint3d m_base;
    std::unique_ptr<CKgCircle> m_circle;
};

class CKgDragRectangle : public CKgDrag
{
public:
    explicit CKgDragRectangle(const CKmPoint3d& base);
    ~CKgDragRectangle() override;
    int Init() override;
    int SetDragPoint(const CKmPoint3d& point) override;
    CKgEntity* GetEntity() override;
    int UnInit() override;

protected:
    void ReleaseEntity() override;

private:
    CKmPoint3d m_base;
    CKmPoint3d m_current;
    std::unique_ptr<CKgPolyline> m_polyline;
};

class CKgDragPolygon : public CKgDrag
{
public:
    CKgDragPolygon(const CKmPoint3d& base, int count);
    ~CKgDragPolygon() override;
    int Init() override;
    int SetDragPoint(const CKmPoint3d& point) override;
    CKgEntity* GetEntity() override;
    int UnInit() override;

protected:
    void ReleaseEntity() override;

private:
    CKmPoint3d m_base;
    double m_radius = 1.0;
    int m_count = 6;
    std::unique_ptr<CKgPolygon> m_polygon;
};
