#include "CellLists.h"

#include <algorithm>
#include <utility>

// Inline: a library's member is otherwise called, not inlined, on every add.
inline std::size_t CellLists::Home(std::uint64_t cell) const
{
    // Fibonacci hashing: the product's middle bits spread neighbouring cells.
    return static_cast<std::size_t>((cell * 0x9e3779b97f4a7c15ull) >> 32) & (m_slots.size() - 1);
}

std::size_t CellLists::Find(std::uint64_t cell) const
{
    if (m_slots.empty())
        return kNoSlot;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = Home(cell);; i = (i + 1) & mask) {
        if (!m_slots[i].filled)
            return kNoSlot;
        if (m_slots[i].key == cell)
            return i;
    }
}

void CellLists::Rehash(std::size_t size)
{
    const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
    for (const Slot& slot : old) {
        if (!slot.filled)
            continue;
        std::size_t i = Home(slot.key);
        while (m_slots[i].filled)
            i = (i + 1) & (size - 1);
        m_slots[i] = slot;
    }
}

void CellLists::Reserve(std::size_t cells, std::size_t items)
{
    std::size_t size = std::max<std::size_t>(16, m_slots.size());
    while (size < 2 * cells)
        size *= 2;
    if (size > m_slots.size())
        Rehash(size);
    m_links.reserve(items);
}

inline CellLists::Slot& CellLists::Make(std::uint64_t cell)
{
    if (2 * (m_filled + 1) > m_slots.size())
        Rehash(std::max<std::size_t>(16, 2 * m_slots.size()));
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = Home(cell);
    for (; m_slots[i].filled; i = (i + 1) & mask)
        if (m_slots[i].key == cell)
            return m_slots[i];
    ++m_filled;
    m_slots[i] = Slot{cell, kEnd, true};
    return m_slots[i];
}

void CellLists::Add(std::uint64_t cell, std::uint64_t item)
{
    Slot& slot = Make(cell);
    std::uint32_t l = m_freeLinks;
    if (l != kEnd) {
        m_freeLinks = m_links[l].next;
    } else {
        l = static_cast<std::uint32_t>(m_links.size());
        m_links.emplace_back();
    }
    if (slot.head == kEnd)
        ++m_occupied;
    m_links[l] = Link{item, slot.head};
    slot.head = l;
}

void CellLists::Remove(std::uint64_t cell, std::uint64_t item)
{
    const std::size_t s = Find(cell);
    if (s == kNoSlot)
        return;
    Slot& slot = m_slots[s];
    for (std::uint32_t* at = &slot.head; *at != kEnd; at = &m_links[*at].next) {
        const std::uint32_t l = *at;
        if (m_links[l].item != item)
            continue;
        *at = m_links[l].next;
        m_links[l].next = m_freeLinks;
        m_freeLinks = l;
        if (slot.head == kEnd)
            --m_occupied;
        return;
    }
}
