#pragma once
// Lists of items by cell, for the grids that answer "what lies near here":
// a cell is a 64-bit key, an item a 64-bit number. The cells sit in one
// open-addressed table and the lists are chained through one pool of links,
// so that adding an item allocates nothing once the table and pool have
// grown. A cell once made stays (with an empty list when its last item
// left); Occupied() counts the cells whose list is not empty.
#include <cstddef>
#include <cstdint>
#include <vector>

class CellLists
{
public:
    // Adds the item to the cell's list (an item twice is listed twice).
    void Add(std::uint64_t cell, std::uint64_t item);
    // Takes one entry of the item out of the cell's list; nothing when absent.
    void Remove(std::uint64_t cell, std::uint64_t item);
    // Calls read(item) for each item of the cell, the latest added first.
    template <class Read>
    void ForEach(std::uint64_t cell, Read&& read) const
    {
        if (const std::size_t slot = Find(cell); slot != kNoSlot)
            ReadList(m_slots[slot].head, read);
    }
    // Calls read(cell, item) for each item of each cell, cells in no set order.
    template <class Read>
    void ForEachCell(Read&& read) const
    {
        for (const Slot& slot : m_slots)
            if (slot.filled && slot.head != kEnd)
                ReadList(slot.head, [&](std::uint64_t item) { read(slot.key, item); });
    }
    std::size_t Occupied() const { return m_occupied; }
    // Room for `cells` cells and `items` entries in all, made at once.
    void Reserve(std::size_t cells, std::size_t items);

private:
    static constexpr std::uint32_t kEnd = 0xffffffffu; // the end of a list
    static constexpr std::size_t kNoSlot = ~std::size_t{0};
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t head = kEnd;
        bool filled = false;
    };
    struct Link
    {
        std::uint64_t item = 0;
        std::uint32_t next = kEnd;
    };

    template <class Read>
    void ReadList(std::uint32_t head, Read&& read) const
    {
        for (std::uint32_t l = head; l != kEnd; l = m_links[l].next)
            read(m_links[l].item);
    }
    std::size_t Home(std::uint64_t cell) const;
    std::size_t Find(std::uint64_t cell) const;
    // The cell's slot, made when missing.
    Slot& Make(std::uint64_t cell);
    // The slots made `size` long (a power of two), each cell in its place.
    void Rehash(std::size_t size);

    std::vector<Slot> m_slots; // a power of two in size, at most half filled
    std::size_t m_filled = 0;
    std::size_t m_occupied = 0;
    std::vector<Link> m_links;
    std::uint32_t m_freeLinks = kEnd;
};
