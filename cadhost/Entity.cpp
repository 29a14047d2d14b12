#include "Entity.h"

#include "DxfOutput.h"
#include "DxfWriteContext.h"

#include <string>

namespace cadhost {

namespace {

// Context for writing one entity only to look at its values.
class ValueCheckContext : public DxfWriteContext
{
public:
    explicit ValueCheckContext(const Database& db) : m_db(db) {}
    const Database& database() const override { return m_db; }
    const std::string& recordName(ObjectId) const override { return m_none; }
    std::uint64_t recordHandle(ObjectId) const override { return 0; }
    std::uint64_t arrowBlockHandle(const CString&) const override { return 0; }
    std::string dimensionBlockName(ObjectId) const override { return {}; }

private:
    const Database& m_db;
    std::string m_none;
};

} // namespace

bool Entity::valuesFinite(const Database& db) const
{
    DxfOutput scratch{DxfOutput::ValuesOnly()};
    writeDxf(scratch, ValueCheckContext(db));
    return !scratch.hadNonFinite();
}

bool Entity::explode(const Database&, std::vector<std::unique_ptr<Entity>>&) const
{
    return false;
}

void Entity::remapIds(const IdMap& map)
{
    m_layer = map(m_layer);
    m_linetype = map(m_linetype);
}

void Entity::shareLook(Entity& piece) const
{
    piece.m_layer = m_layer;
    piece.m_linetype = m_linetype;
    piece.m_color = m_color;
}

} // namespace cadhost
