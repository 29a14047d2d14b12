#include "DocumentBackEnd.h"

#include "CKgDatabase.h"
#include "CKgDimensionStyleRecord.h"

#include <string>

namespace documenttest {

struct Drawing::Impl
{
    std::wstring font = std::wstring(BOXGIRDER_INSTALLATION_DIR_W) + L"/Font/fsdb_e.shx";
    CKgDatabase db{font.c_str()};
};

Drawing::Drawing() : m_impl(std::make_unique<Impl>()) {}

Drawing::~Drawing() = default;

void Drawing::Bind(CKdDocument& doc)
{
    doc.AttachDatabase(&m_impl->db);
}

CString Drawing::LayerName(const CKdObjectId& id) const
{
    const CKgTableRecord* layer = m_impl->db.LayerTable()->GetRecord(id);
    return layer ? layer->Name() : CString();
}

CString Drawing::LayerLinetype(const CKdObjectId& id) const
{
    const auto* layer = dynamic_cast<const CKgLayerRecord*>(m_impl->db.LayerTable()->GetRecord(id));
    const CKgTableRecord* type = layer ? m_impl->db.LinetypeTable()->GetRecord(layer->Linetype()) : nullptr;
    return type ? type->Name() : CString();
}

CKdObjectId Drawing::CurrentLayer() const
{
    return m_impl->db.CurLayerId();
}

double Drawing::DimStyleFactor(const CString& name) const
{
    const auto* style = dynamic_cast<const CKgDimensionStyleRecord*>(m_impl->db.DimStyleTable()->GetRecord(name));
    return style ? style->Factor() : -1.0;
}

int Drawing::DimStyleCount() const
{
    return m_impl->db.DimStyleTable()->GetRecordCount();
}

int Drawing::EntityCount() const
{
    return m_impl->db.GetEntityCount();
}

void Drawing::AddLayer(const CString& name)
{
    auto record = std::make_unique<CKgLayerRecord>(name, 7, 0, CKgObjectId());
    if (m_impl->db.AppendLayer(record.get()) == CKgEnum::eOk)
        record.release();
}

CKdObjectId Drawing::LastFont() const
{
    const CKgFontTable* fonts = m_impl->db.FontTable();
    return fonts->GetRecordIdAt(fonts->GetRecordCount() - 1);
}

} // namespace documenttest
