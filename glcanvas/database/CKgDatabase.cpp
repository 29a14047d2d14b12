#include "CKgDatabase.h"

#include "CKgDimension.h"
#include "CKgDrag.h"
#include "CKgOsnap.h"
#include "CKgRubber.h"
#include "CKgShape.h"
#include "CKgShxFileReader.h"
#include "CKgStatus.h"
#include "CKmExtents3d.h"

namespace
{
const wchar_t* const kModelSpace = L"model space";
const wchar_t* const kDefaultDimStyle = L"系统";
}  // namespace

CKgDatabase::CKgDatabase(const wchar_t* firstFont, const wchar_t* secondFont)
{
    for (CKgTable* t : {static_cast<CKgTable*>(&m_layers), static_cast<CKgTable*>(&m_linetypes),
                        static_cast<CKgTable*>(&m_dimStyles), static_cast<CKgTable*>(&m_fonts),
                        static_cast<CKgTable*>(&m_blocks)})
        t->SetDatabase(this);
    if (firstFont)
        m_firstFont = firstFont;
    if (secondFont)
        m_secondFont = secondFont;
    InitTableCondition();
    SetCurrentFromTables();

    m_selectRubber = std::make_unique<CKgRubber>();
    m_osnap = std::make_unique<CKgOsnap>();
    m_lineRubber = std::make_unique<CKgRubber>();
    m_lineRubber->SetLineMode(true);
    m_lineRubber->SetDashedWhenReversed(false);
    m_status = std::make_unique<CKgStatus>();
    for (CKgEntity* e : {static_cast<CKgEntity*>(m_selectRubber.get()), static_cast<CKgEntity*>(m_osnap.get()),
                         static_cast<CKgEntity*>(m_lineRubber.get()), static_cast<CKgEntity*>(m_status.get())})
    {
        e->SetDatabase(this);
        e->SetColorIndex(7);
        e->SetLineWeight(0);
        e->SetLayerId(m_layer);
    }
    m_selectRubber->SetVisible(false);
    m_lineRubber->SetVisible(false);
    m_status->SetVisible(false);
    m_status->SetColorIndex(1);
    // The snap marker draws only what the view asks for; it stays white.
    m_osnap->SetColorIndex(-1);
}

CKgDatabase::~CKgDatabase()
{
    if (m_modelSpace)
        m_modelSpace->RemoveAllEntity();
    m_drag = nullptr;
    m_blocks.RemoveRecordAll();
    m_fonts.RemoveRecordAll();
    m_dimStyles.RemoveRecordAll();
    m_linetypes.RemoveRecordAll();
    m_layers.RemoveRecordAll();
}

void CKgDatabase::SetCurrentFromTables()
{
    m_colorIndex = 7;
    m_lineWeight = 0;
    m_linetype = m_linetypes.GetRecordIdAt(0);
    m_layer = m_layers.GetRecordIdAt(0);
    m_dimStyle = m_dimStyles.GetRecordIdAt(0);
    m_textStyle = m_fonts.GetRecordIdAt(0);
}

bool CKgDatabase::LoadFont(const wchar_t* path, CKgFontRecord* record)
{
    if (!record || !path)
        return false;
    CKgShxFileReader reader;
    return reader.Read(path, record);
}

bool CKgDatabase::LoadFont(const wchar_t* first, const wchar_t* second)
{
    CKgFontRecord* record = m_fonts.FontRecordAt(0);
    if (!record)
        return false;
    LoadFont(first, record);
    LoadFont(second, record);
    return true;
}

std::unique_ptr<CKgFontRecord> CKgDatabase::MakeDefaultFont() const
{
    auto record = std::make_unique<CKgFontRecord>();
    if (m_firstFont)
        LoadFont(m_firstFont->c_str(), record.get());
    if (m_secondFont)
        LoadFont(m_secondFont->c_str(), record.get());
    return record;
}

int CKgDatabase::InitLinetypeTable()
{
    auto record = std::make_unique<CKgLinetypeRecord>(L"CONTINUOUS", CKgEnum::LineTypeContinuous);
    if (AppendLinetype(record.get()) != CKgEnum::eOk)
        return CKgEnum::eNoDefaultRecord;
    record.release();
    return 0;
}

int CKgDatabase::InitLayerTable()
{
    if (m_layers.HasRecord(CString(L"0")))
        return CKgEnum::eNoDefaultRecord;
    auto record = std::make_unique<CKgLayerRecord>(L"0", 7, 0, CKgObjectId());
    if (m_layers.AppendRecord(record.get()) < 0)
        return CKgEnum::eNoDefaultRecord;
    record.release();
    return 0;
}

int CKgDatabase::InitDimensionStyleTable()
{
    auto record = std::make_unique<CKgDimensionStyleRecord>(CString(kDefaultDimStyle));
    if (AppendDimensionStyle(record.get()) != CKgEnum::eOk)
        return CKgEnum::eNoDefaultRecord;
    record.release();
    return 0;
}

int CKgDatabase::InitBlockTable()
{
    const CKmPoint3d origin;
    auto record = std::make_unique<CKgBlockRecord>(CString(kModelSpace), &origin);
    if (AppendBlock(record.get()) != CKgEnum::eOk)
        return CKgEnum::eNoDefaultRecord;
    record.release();
    return 0;
}

int CKgDatabase::InitFontTable(const wchar_t* first, const wchar_t* second)
{
    auto record = std::make_unique<CKgFontRecord>();
    LoadFont(first, record.get());
    LoadFont(second, record.get());
    // A refused record is dropped here; the table keeps what it had.
    if (AppendFont(record.get()) == CKgEnum::eOk)
        record.release();
    return 0;
}

int CKgDatabase::InitTableCondition()
{
    int status = InitLinetypeTable();
    if (status != 0)
        return status;
    status = InitLayerTable();
    if (status != 0)
        return status;
    std::unique_ptr<CKgFontRecord> font = MakeDefaultFont();
    if (AppendFont(font.get()) == CKgEnum::eOk)
        font.release();
    status = InitDimensionStyleTable();
    if (status != 0)
        return status;
    status = InitBlockTable();
    if (status != 0)
        return status;
    m_modelSpace = m_blocks.BlockRecordAt(0);
    m_current = m_modelSpace;
    return 0;
}

int CKgDatabase::RestoreTableCondition()
{
    // Keep the shapes of the default font, including those read later with
    // the member LoadFont, so that a restore does not leave texts blank.
    std::unique_ptr<CKgFontRecord> savedFont;
    if (const CKgFontRecord* old = m_fonts.FontRecordAt(0))
        savedFont = std::make_unique<CKgFontRecord>(*old);

    if (m_modelSpace)
        m_modelSpace->RemoveAllEntity();
    m_modelSpace = nullptr;
    m_current = nullptr;
    m_layers.RemoveRecordAll();
    m_linetypes.RemoveRecordAll();
    m_dimStyles.RemoveRecordAll();
    m_fonts.RemoveRecordAll();
    m_blocks.RemoveRecordAll();
    InitTableCondition();
    if (savedFont)
        if (CKgFontRecord* fresh = m_fonts.FontRecordAt(0))
            fresh->CopyCodes(*savedFont);

    m_linetype = m_linetypes.GetRecordIdAt(0);
    m_layer = m_layers.GetRecordIdAt(0);
    m_dimStyle = m_dimStyles.GetRecordIdAt(0);
    m_textStyle = m_fonts.GetRecordIdAt(0);
    m_selectRubber->SetLayerId(m_layer);
    m_osnap->SetLayerId(m_layer);
    m_lineRubber->SetLayerId(m_layer);
    return 0;
}

int CKgDatabase::AppendNamed(CKgTable& table, CKgTableRecord* record, CKgObjectId* id)
{
    if (!record)
        return CKgEnum::eNullArgument;
    if (table.HasRecord(record->Name()))
        return CKgEnum::eDuplicateName;
    int index;
    if (&table == &m_layers)
        index = m_layers.AppendRecord(record);
    else if (&table == &m_blocks)
        index = m_blocks.AppendRecord(static_cast<CKgBlockRecord*>(record));
    else
        index = table.AppendRecord(record, nullptr);
    if (index < 0)
        return CKgEnum::eInvalid;
    if (id)
        *id = record->ObjectId();
    return CKgEnum::eOk;
}

int CKgDatabase::AppendLayer(CKgLayerRecord* record, CKgObjectId* id)
{
    return AppendNamed(m_layers, record, id);
}

int CKgDatabase::AppendLinetype(CKgLinetypeRecord* record, CKgObjectId* id)
{
    return AppendNamed(m_linetypes, record, id);
}

int CKgDatabase::AppendDimensionStyle(CKgDimensionStyleRecord* record, CKgObjectId* id)
{
    if (record && !record->Font() && !m_dimStyles.HasRecord(record->Name()))
        record->SetFont(m_fonts.FontRecordAt(0));
    return AppendNamed(m_dimStyles, record, id);
}

int CKgDatabase::AppendFont(CKgFontRecord* record, CKgObjectId* id)
{
    const int status = AppendNamed(m_fonts, record, id);
    if (status != CKgEnum::eOk)
        return status;
    for (int i = 0; i < m_dimStyles.GetRecordCount(); ++i)
    {
        CKgDimensionStyleRecord* style = m_dimStyles.DimensionStyleRecordAt(i);
        if (style && !style->Font())
            style->SetFont(record);
    }
    return status;
}

int CKgDatabase::AppendBlock(CKgBlockRecord* record, CKgObjectId* id)
{
    return AppendNamed(m_blocks, record, id);
}

CKgBlockRecord* CKgDatabase::GetBlockRecord(const CString& name) const
{
    return dynamic_cast<CKgBlockRecord*>(m_blocks.GetRecord(name));
}

int CKgDatabase::SetCurBlockRecord(CKgBlockRecord* record)
{
    if (!record || !m_blocks.HasRecord(record))
        return CKgEnum::eInvalid;
    m_current = record;
    return 0;
}

int CKgDatabase::SetCurBlockRecordModelSpace()
{
    m_current = m_modelSpace;
    return 0;
}

int CKgDatabase::SetCurDimStyle(const CString& name)
{
    m_dimStyle = m_dimStyles.GetId(name);
    return 0;
}

CKgDimensionStyleRecord* CKgDatabase::CurDimStyleRecord() const
{
    return dynamic_cast<CKgDimensionStyleRecord*>(m_dimStyles.GetRecord(m_dimStyle));
}

int CKgDatabase::SetCurLinetypeId(const CKgObjectId& id)
{
    if (id.IsNull())
        return CKgEnum::eInvalid;
    m_linetype = id;
    return 0;
}

int CKgDatabase::SetCurLinetype(const CString& name)
{
    const CKgObjectId id = m_linetypes.GetId(name);
    if (id.IsNull())
        return CKgEnum::eInvalid;
    m_linetype = id;
    return 0;
}

int CKgDatabase::SetCurLinetype(CKgEnum::LineType type)
{
    switch (type)
    {
    case CKgEnum::LineTypeByLayer: m_linetype = 1u; return 0;
    case CKgEnum::LineTypeContinuous: SetCurLinetype(CString(L"CONTINUOUS")); return 0;
    case CKgEnum::LineTypeDashed: SetCurLinetype(CString(L"DASHED")); return 0;
    case CKgEnum::LineTypeDot: SetCurLinetype(CString(L"DOT")); return 0;
    default: return CKgEnum::eInvalid;
    }
}

int CKgDatabase::SetCurByLayer()
{
    m_colorIndex = 0;
    m_linetype = 1u;
    return 0;
}

int CKgDatabase::ProduceIdValue(CKgObject* object)
{
    if (object)
        object->SetObjectId(static_cast<std::uint32_t>(m_nextId));
    ++m_nextId;
    return 0;
}

void CKgDatabase::CompleteEntity(CKgEntity* entity)
{
    entity->SetDatabase(this);
    if (entity->LayerId().IsNull())
        entity->SetLayerId(m_layer);
    if (entity->ColorIndex() == -1)
        entity->SetColorIndex(m_colorIndex);
    if (entity->LineWeight() == -1)
        entity->SetLineWeight(m_lineWeight);
    if (entity->LinetypeId(false).IsNull())
        entity->SetLinetypeId(m_linetype);
    const int c = entity->EntityClass();
    if (c > CKgEnum::kDimension && c < CKgEnum::kPlane3d)
        if (auto* dim = dynamic_cast<CKgDimension*>(entity))
            dim->SetDimStyleRecord(CurDimStyleRecord());
    if (c == CKgEnum::kShape)
        if (CKgFontRecord* font = dynamic_cast<CKgFontRecord*>(m_fonts.GetRecord(m_textStyle)))
            static_cast<CKgShape*>(entity)->SetTextFont(font);
}

#define KG_FORWARD(call) return m_current ? m_current->call : static_cast<int>(CKgEnum::eInvalid)

int CKgDatabase::AppendEntity(CKgEntity* entity, CKgObjectId* id)
{
    KG_FORWARD(AppendEntity(entity, id));
}
int CKgDatabase::AppendReference(const CKgObjectId& block, const CKmPoint3d& position, double scale,
                                 double rotation, CKgObjectId* id)
{
    KG_FORWARD(AppendReference(block, position, scale, rotation, id));
}
int CKgDatabase::AppendReference(const CString& name, const CKmPoint3d& position, double scale, double rotation,
                                 CKgObjectId* id)
{
    KG_FORWARD(AppendReference(name, position, scale, rotation, id));
}
int CKgDatabase::AppendPoint(const CKmPoint3d& point, CKgPoint3d::Style style, double size, CKgObjectId* id)
{
    KG_FORWARD(AppendPoint(point, style, size, id));
}
int CKgDatabase::AppendLine(const CKmPoint3d& start, const CKmPoint3d& end, CKgObjectId* id)
{
    KG_FORWARD(AppendLine(start, end, id));
}
int CKgDatabase::AppendCircle(const CKmPoint3d& center, double radius, CKgObjectId* id)
{
    KG_FORWARD(AppendCircle(center, radius, id));
}
int CKgDatabase::AppendArc(const CKmPoint3d& center, double radius, const CKmVector3d& start,
                           const CKmVector3d& end, CKgObjectId* id)
{
    KG_FORWARD(AppendArc(center, radius, start, end, id));
}
int CKgDatabase::AppendArc(const CKmPoint3d& center, double radius, double startAngle, double endAngle,
                           CKgObjectId* id)
{
    KG_FORWARD(AppendArc(center, radius, startAngle, endAngle, id));
}
int CKgDatabase::AppendPolygon(CKmPoint3d center, double radius, int count, const CKmVector3d& direction,
                               bool filled, CKgObjectId* id)
{
    KG_FORWARD(AppendPolygon(center, radius, count, direction, filled, id));
}
int CKgDatabase::AppendPolyline(const CKmPoint3d* points, int count, bool closed, bool filled, CKgObjectId* id)
{
    KG_FORWARD(AppendPolyline(points, count, closed, filled, id));
}
int CKgDatabase::AppendRectangle(const CKmExtents3d& box, CKgObjectId* id)
{
    KG_FORWARD(AppendRectangle(box, id));
}
int CKgDatabase::AppendText(const wchar_t* text, double height, CKmPoint3d position, CKmVector3d direction,
                            CKgObjectId* id)
{
    KG_FORWARD(AppendText(text, height, position, direction, id));
}
int CKgDatabase::AppendShape(const wchar_t* text, double height, CKmPoint3d position, CKmVector3d direction,
                             CKgObjectId* id)
{
    KG_FORWARD(AppendShape(text, height, position, direction, id));
}
int CKgDatabase::AppendShape(const wchar_t* text, double height, CKmPoint3d position, double angle,
                             CKgObjectId* id)
{
    KG_FORWARD(AppendShape(text, height, position, angle, id));
}
int CKgDatabase::AppendLinearDimension(CKmPoint3d point1, CKmPoint3d point2, CKmVector3d direct,
                                       CKmPoint3d directPosition, const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendLinearDimension(point1, point2, direct, directPosition, text, id));
}
int CKgDatabase::AppendAlignDimension(CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d directPosition,
                                      const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendAlignDimension(point1, point2, directPosition, text, id));
}
int CKgDatabase::AppendLeaderDimension(CKmPoint3d point, CKmVector3d leader, CKmVector3d line, const wchar_t* text1,
                                       const wchar_t* text2, CKgObjectId* id)
{
    KG_FORWARD(AppendLeaderDimension(point, leader, line, text1, text2, id));
}
int CKgDatabase::AppendLeaderDimension(CKmPoint3d point, CKmVector3d leader, bool horizontal, const wchar_t* text1,
                                       const wchar_t* text2, CKgObjectId* id)
{
    KG_FORWARD(AppendLeaderDimension(point, leader, horizontal, text1, text2, id));
}
int CKgDatabase::AppendDiameterDimension(CKmPoint3d center, CKmVector3d dimVector, const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendDiameterDimension(center, dimVector, text, id));
}
int CKgDatabase::AppendDiameterDimension(CKmPoint3d center, CKmPoint3d point, const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendDiameterDimension(center, point, text, id));
}
int CKgDatabase::AppendRadiusDimension(CKmPoint3d center, CKmVector3d dimVector, double extend, const wchar_t* text,
                                       CKgObjectId* id)
{
    KG_FORWARD(AppendRadiusDimension(center, dimVector, extend, text, id));
}
int CKgDatabase::AppendRadiusDimension(CKmPoint3d center, CKmPoint3d arcPoint, double extend, const wchar_t* text,
                                       CKgObjectId* id)
{
    KG_FORWARD(AppendRadiusDimension(center, arcPoint, extend, text, id));
}
int CKgDatabase::AppendAngleDimension(CKmPoint3d center, CKmVector3d lineVector1, CKmVector3d lineVector2,
                                      CKmPoint3d arcPoint, const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendAngleDimension(center, lineVector1, lineVector2, arcPoint, text, id));
}
int CKgDatabase::AppendAngleDimension(CKmPoint3d center, CKmPoint3d point1, CKmPoint3d point2, CKmPoint3d arcPoint,
                                      const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendAngleDimension(center, point1, point2, arcPoint, text, id));
}
int CKgDatabase::AppendHeightDimension(CKmPoint3d point, CKmVector3d direct, CKgHeightDimension::TextSide side,
                                       bool drawTextLine, const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendHeightDimension(point, direct, side, drawTextLine, text, id));
}
int CKgDatabase::AppendHeightDimension(CKmPoint3d point, bool below, CKgHeightDimension::TextSide side,
                                       bool drawTextLine, const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendHeightDimension(point, below, side, drawTextLine, text, id));
}
int CKgDatabase::AppendCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, const wchar_t* text, CKgObjectId* id)
{
    KG_FORWARD(AppendCrossSlopeDimension(start, direction, text, id));
}
int CKgDatabase::AppendCrossSlopeDimension(CKmPoint3d start, CKmPoint3d direction, bool textSide, const wchar_t* text,
                                           CKgObjectId* id)
{
    KG_FORWARD(AppendCrossSlopeDimension(start, direction, textSide, text, id));
}
int CKgDatabase::AppendTriangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKgObjectId* id)
{
    KG_FORWARD(AppendTriangle3d(p1, p2, p3, id));
}
int CKgDatabase::AppendCircle3d(CKmPoint3d center, double radius, CKmVector3d normal, CKgObjectId* id)
{
    KG_FORWARD(AppendCircle3d(center, radius, normal, id));
}
int CKgDatabase::AppendQuadrangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKgObjectId* id)
{
    KG_FORWARD(AppendQuadrangle3d(p1, p2, p3, id));
}
int CKgDatabase::AppendQuadrangle3d(CKmPoint3d p1, CKmPoint3d p2, CKmPoint3d p3, CKmPoint3d p4, CKgObjectId* id)
{
    KG_FORWARD(AppendQuadrangle3d(p1, p2, p3, p4, id));
}
int CKgDatabase::AppendPolyPlane3d(const CKmPoint3d* points, int count, CKgObjectId* id)
{
    KG_FORWARD(AppendPolyPlane3d(points, count, id));
}
int CKgDatabase::AppendCylinder3d(CKmPoint3d center, double radius, double height, CKmVector3d axis,
                                  CKgObjectId* id)
{
    KG_FORWARD(AppendCylinder3d(center, radius, height, axis, id));
}
int CKgDatabase::AppendCylinder3d(CKmPoint3d center, double radius, double farRadius, double height,
                                  CKmVector3d axis, CKgObjectId* id)
{
    KG_FORWARD(AppendCylinder3d(center, radius, farRadius, height, axis, id));
}
int CKgDatabase::AppendSphere3d(CKmPoint3d center, double radius, CKgObjectId* id)
{
    KG_FORWARD(AppendSphere3d(center, radius, id));
}
int CKgDatabase::AppendPrism3d(int sides, CKmPoint3d center, double radius, double height, CKmVector3d normal,
                               CKmVector3d start, CKgObjectId* id)
{
    KG_FORWARD(AppendPrism3d(sides, center, radius, height, normal, start, id));
}

#undef KG_FORWARD

int CKgDatabase::GetEntityCount() const
{
    return m_modelSpace ? m_modelSpace->GetEntityCount() : 0;
}
int CKgDatabase::GetEntityCountByClass(CKgEnum::Entity entityClass) const
{
    return m_modelSpace ? m_modelSpace->GetEntityCountByClass(entityClass) : 0;
}
int CKgDatabase::GetEntityPointerByClass(CKgEnum::Entity entityClass, CKgEntity** out, int max) const
{
    return m_modelSpace ? m_modelSpace->GetEntityPointerByClass(entityClass, out, max) : 0;
}
int CKgDatabase::GetDimensionCountByAll() const
{
    return m_modelSpace ? m_modelSpace->GetDimensionCountByAll() : 0;
}
int CKgDatabase::GetDimensionPointerByAll(CKgDimension** out, int max) const
{
    return m_modelSpace ? m_modelSpace->GetDimensionPointerByAll(out, max) : 0;
}
CKgDimension* CKgDatabase::GetDimensionByText(const wchar_t* text) const
{
    return m_modelSpace ? m_modelSpace->GetDimensionByText(text) : nullptr;
}
int CKgDatabase::GetGeomExtents(CKmExtents3d& extents) const
{
    return m_modelSpace ? m_modelSpace->GetGeomExtents(extents) : static_cast<int>(CKgEnum::eInvalid);
}
void CKgDatabase::RemoveAllEntity()
{
    if (m_modelSpace)
        m_modelSpace->RemoveAllEntity();
}
bool CKgDatabase::EraseEntity(const CKgObjectId& id)
{
    return m_modelSpace && m_modelSpace->EraseEntity(id);
}
CKgEntity* CKgDatabase::GetEntityById(const CKgObjectId& id) const
{
    return m_modelSpace ? m_modelSpace->GetEntityById(id) : nullptr;
}

int CKgDatabase::Draw()
{
    if (m_modelSpace)
        m_modelSpace->Draw();
    for (CKgEntity* e : {static_cast<CKgEntity*>(m_selectRubber.get()), static_cast<CKgEntity*>(m_osnap.get()),
                         static_cast<CKgEntity*>(m_lineRubber.get()), static_cast<CKgEntity*>(m_status.get())})
        e->Draw();
    if (m_drag)
        m_drag->Draw();
    return 0;
}

CKgCurrentColour::CKgCurrentColour(CKgDatabase* database, int colour) : m_database(database)
{
    if (m_database)
    {
        m_saved = m_database->CurColorIndex();
        m_database->SetCurColorIndex(colour);
    }
}

CKgCurrentColour::~CKgCurrentColour()
{
    if (m_database)
        m_database->SetCurColorIndex(m_saved);
}

void CKgCurrentColour::SetCurColorIndex(int colour)
{
    if (m_database)
        m_database->SetCurColorIndex(colour);
}
