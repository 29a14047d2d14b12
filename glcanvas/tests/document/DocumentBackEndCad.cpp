#include "DocumentBackEnd.h"

#include "Database.h"
#include "DimStyle.h"
#include "HostApplication.h"
#include "SymbolRecords.h"

namespace documenttest {

namespace {
cadhost::Database& db()
{
    return cadhost::host().workingDatabase();
}
} // namespace

struct Drawing::Impl
{
};

Drawing::Drawing() : m_impl(std::make_unique<Impl>())
{
    cadhost::host().newDrawing();
}

Drawing::~Drawing() = default;

void Drawing::Bind(CKdDocument&) {}

CString Drawing::LayerName(const CKdObjectId& id) const
{
    const auto* layer = db().open<cadhost::LayerRecord>(id.ConvertTo());
    return layer ? layer->name() : CString();
}

CString Drawing::LayerLinetype(const CKdObjectId& id) const
{
    const auto* layer = db().open<cadhost::LayerRecord>(id.ConvertTo());
    const auto* type = layer ? db().open<cadhost::LinetypeRecord>(layer->linetypeId()) : nullptr;
    return type ? type->name() : CString();
}

CKdObjectId Drawing::CurrentLayer() const
{
    return CKdObjectId(db().clayer());
}

double Drawing::DimStyleFactor(const CString& name) const
{
    const auto* style = db().open<cadhost::DimStyleRecord>(db().dimStyles().getAt(name));
    return style ? style->vars().get(cadhost::DimVar::DIMLFAC) : -1.0;
}

int Drawing::DimStyleCount() const
{
    return static_cast<int>(db().dimStyles().allIds().size());
}

int Drawing::EntityCount() const
{
    return static_cast<int>(db().entityIds(db().modelSpaceId()).size());
}

void Drawing::AddLayer(const CString& name)
{
    CKdDraw::CreateNewLayer(name, 7, CKdObjectId());
}

CKdObjectId Drawing::LastFont() const
{
    return CKdObjectId();
}

} // namespace documenttest
