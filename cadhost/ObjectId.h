#pragma once
// Handle of one object of a drawing database; the value is the object's DXF
// handle, 0 for none. Ids stay valid after an erase (the object still exists).
#include <compare>
#include <cstdint>

namespace cadhost {

class ObjectId
{
public:
    constexpr ObjectId() = default;
    constexpr explicit ObjectId(std::uint64_t handle) : m_handle(handle) {}

    constexpr std::uint64_t handle() const { return m_handle; }
    constexpr bool isNull() const { return m_handle == 0; }
    friend constexpr auto operator<=>(ObjectId, ObjectId) = default;

private:
    std::uint64_t m_handle = 0;
};

} // namespace cadhost
