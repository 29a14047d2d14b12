#pragma once
// The in-memory drawing a view shows: five symbol tables with their default
// records, the current settings that complete every new entity, the id
// counter, model space and the current block record, the SHX fonts, and the
// interaction overlays drawn over the drawing.
#include "CKgBlockRecord.h"
#include "CKgDimensionStyleRecord.h"
#include "CKgEnum.h"
#include "CKgFontRecord.h"
#include "CKgLayerRecord.h"
#include "CKgLinetypeRecord.h"
#include "CKgRegulate.h"

#include <memory>
#include <optional>
#include <string>

class CKgDrag;
class CKgOsnap;
class CKgRubber;
class CKgStatus;

class CKgDatabase
{
public:
    // The default font record is read from the two SHX files (either may be null).
    explicit CKgDatabase(const wchar_t* firstFont = nullptr, const wchar_t* secondFont = nullptr);
    CKgDatabase(const CKgDatabase&) = delete;
    CKgDatabase& operator=(const CKgDatabase&) = delete;
    virtual ~CKgDatabase();

    // Reads one SHX file into the record: true when it was read completely;
    // false for a null record, a file not opened or refused as damaged.
    static bool LoadFont(const wchar_t* path, CKgFontRecord* record);
    // False when the font table is empty; otherwise reads both files (null
    // paths are passed over) into the first font record and answers true.
    bool LoadFont(const wchar_t* first, const wchar_t* second);
    // Empties model space and the tables and builds the default records again;
    // fonts loaded into the first font record are read again from the files
    // they came from. 0.
    int RestoreTableCondition();
    CKgRegulate* Regulate() { return &m_regulate; }

    CKgLayerTable* LayerTable() { return &m_layers; }
    CKgLinetypeTable* LinetypeTable() { return &m_linetypes; }
    CKgDimensionStyleTable* DimStyleTable() { return &m_dimStyles; }
    CKgFontTable* FontTable() { return &m_fonts; }
    CKgBlockTable* BlockTable() { return &m_blocks; }
    const CKgLayerTable* LayerTable() const { return &m_layers; }
    const CKgLinetypeTable* LinetypeTable() const { return &m_linetypes; }

    // 4 null record; 8 a record of that name exists (the caller keeps it); 0.
    int AppendLayer(CKgLayerRecord* record, CKgObjectId* id = nullptr);
    int AppendLinetype(CKgLinetypeRecord* record, CKgObjectId* id = nullptr);
    int AppendDimensionStyle(CKgDimensionStyleRecord* record, CKgObjectId* id = nullptr);
    int AppendFont(CKgFontRecord* record, CKgObjectId* id = nullptr);
    int AppendBlock(CKgBlockRecord* record, CKgObjectId* id = nullptr);
    CKgBlockRecord* GetBlockRecord(const CString& name) const;
    // 5 unless the record is one of the block table's.
    int SetCurBlockRecord(CKgBlockRecord* record);
    int SetCurBlockRecordModelSpace();
    CKgBlockRecord* GetCurBlockRecord() const { return m_current; }
    CKgBlockRecord* ModelSpace() const { return m_modelSpace; }

    int SetCurColorIndex(int index) { m_colorIndex = index; return 0; }
    int CurColorIndex() const { return m_colorIndex; }
    int SetCurLineWeight(int weight) { m_lineWeight = weight; return 0; }
    int CurLineWeight() const { return m_lineWeight; }
    int SetCurLayerId(const CKgObjectId& id) { m_layer = id; return 0; }
    CKgObjectId CurLayerId() const { return m_layer; }
    int SetCurDimStyleId(const CKgObjectId& id) { m_dimStyle = id; return 0; }
    CKgObjectId CurDimStyleId() const { return m_dimStyle; }
    // The style of that name, or null when none has it; 0.
    int SetCurDimStyle(const CString& name);
    CKgDimensionStyleRecord* CurDimStyleRecord() const;
    int SetCurTextStyleId(const CKgObjectId& id) { m_textStyle = id; return 0; }
    CKgObjectId CurTextStyleId() const { return m_textStyle; }
    // 5 for the null id.
    int SetCurLinetypeId(const CKgObjectId& id);
    CKgObjectId CurLinetypeId() const { return m_linetype; }
    // 5 when no line type has that name.
    int SetCurLinetype(const CString& name);
    // 1 by layer; 3, 4, 5 by name when present; 5 for other values.
    int SetCurLinetype(CKgEnum::LineType type);
    // Colour 0 and line type 1.
    int SetCurByLayer();

    // Appending acts on the current block record, queries on model space.
    int AppendEntity(CKgEntity* entity, CKgObjectId* id = nullptr);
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

    int GetEntityCount() const;
    int GetEntityCountByClass(CKgEnum::Entity entityClass) const;
    int GetEntityPointerByClass(CKgEnum::Entity entityClass, CKgEntity** out, int max) const;
    int GetDimensionCountByAll() const;
    int GetDimensionPointerByAll(CKgDimension** out, int max) const;
    CKgDimension* GetDimensionByText(const wchar_t* text) const;
    int GetGeomExtents(CKmExtents3d& extents) const;
    void RemoveAllEntity();
    bool EraseEntity(const CKgObjectId& id);
    CKgEntity* GetEntityById(const CKgObjectId& id) const;
    // Model space, then the visible overlays, then the current drag; 0.
    int Draw();

    // Selection, snapping, dragging and the status overlay.
    int SelectEntity(const CKmPoint3d& corner1, const CKmPoint3d& corner2, CKgEnum::SelectMode mode,
                     CPtrArray* changed);
    void CancelSelect();
    int GetHighlightEnts(CPtrArray& out) const;
    void StartOsnap();
    void EndOsnap();
    // 0; the drag's Init status when not 0; 6 when it has no entity.
    int AddDrag(CKgDrag* drag, int* index = nullptr);
    CKgDrag* GetDrag(int index = 0) const { return m_drag; }
    void SetStatus(int state);
    int HasStatus() const;
    void SetStatusText(const CString& text);
    // Empty while no text was ever set.
    CString GetStatusText() const;
    int SetStatusTextHeight(int height);
    int StatusTextHeight() const;
    int SetStatusPosition(const CKmPoint3d& point);
    CKmPoint3d StatusPosition() const;
    int SetStatusRowHeigh(double height);
    double StatusRowHeigh() const;
    CKgRubber* SelectRubber() const { return m_selectRubber.get(); }
    CKgRubber* LineRubber() const { return m_lineRubber.get(); }
    CKgOsnap* Osnap() const { return m_osnap.get(); }
    CKgStatus* Status() const { return m_status.get(); }

    // Gives the object the counter's value and advances the counter; 0.
    int ProduceIdValue(CKgObject* object);
    // Completes a new entity from the current settings (no id, not appended).
    void CompleteEntity(CKgEntity* entity);

protected:
    int InitTableCondition();
    int InitLinetypeTable();
    int InitLayerTable();
    int InitDimensionStyleTable();
    int InitBlockTable();
    int InitFontTable(const wchar_t* first, const wchar_t* second);
    int GetCurOsnapPoints(CKmExtents3d* extents);
    int GetOsnapPoints(CKgEnum::OsnapMode mode, CArray<CKmPoint3d, CKmPoint3d&>& points, CKmExtents3d* extents);

private:
    int AppendNamed(CKgTable& table, CKgTableRecord* record, CKgObjectId* id);
    void SetCurrentFromTables();
    void ResetOverlayLayers();
    std::unique_ptr<CKgFontRecord> MakeDefaultFont() const;

    std::unique_ptr<CKgRubber> m_selectRubber;
    std::unique_ptr<CKgOsnap> m_osnap;
    std::unique_ptr<CKgRubber> m_lineRubber;
    CKgDrag* m_drag = nullptr;
    std::unique_ptr<CKgStatus> m_status;
    CKgLayerTable m_layers;
    CKgLinetypeTable m_linetypes;
    CKgDimensionStyleTable m_dimStyles;
    CKgFontTable m_fonts;
    CKgBlockTable m_blocks;
    CKgBlockRecord* m_modelSpace = nullptr;
    CKgBlockRecord* m_current = nullptr;
    std::int32_t m_nextId = 100;
    int m_colorIndex = 7;
    CKgObjectId m_layer;
    CKgObjectId m_dimStyle;
    CKgObjectId m_linetype;
    CKgObjectId m_textStyle;
    int m_lineWeight = 0;
    std::optional<std::wstring> m_firstFont;
    std::optional<std::wstring> m_secondFont;
    CKgRegulate m_regulate;
};

// Scope guard over a database's current colour index.
class CKgCurrentColour
{
public:
    CKgCurrentColour(CKgDatabase* database, int colour);
    CKgCurrentColour(const CKgCurrentColour&) = delete;
    CKgCurrentColour& operator=(const CKgCurrentColour&) = default;
    ~CKgCurrentColour();
    void SetCurColorIndex(int colour);

private:
    CKgDatabase* m_database = nullptr;
    int m_saved = 7;
};
