#include "Entity.h"

namespace cadhost {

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
