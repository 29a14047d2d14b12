#pragma once
// Where the boxes of a placement helper lie: square cells, each listing the
// items whose upright boxes meet it, so that a question about a box reads
// the items near it, not all. An item whose box spans too many cells, or
// that is entered as lying everywhere, is read by every question. Items are
// numbered from 0 by the caller.
#include "KxPlotBuild.h"

#include <cstdint>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class KxBoxGrid
{
public:
    // `cell`: the cells' side, drawing units (not positive: 1).
    explicit KxBoxGrid(double cell = 1.0);

    // Enters `item` with its box, or moves it there.
    void Put(int item, double x0, double y0, double x1, double y1);
    // Enters `item` as lying everywhere (or moves it there).
    void PutEverywhere(int item);
    // The items whose boxes meet the box (touching ones too) and those that
    // lie everywhere, each once, in rising order.
    void Near(double x0, double y0, double x1, double y1, std::vector<int>& out) const;
    // How many entries the questions so far have read.
    std::uint64_t Examined() const { return m_examined; }
    int Size() const { return static_cast<int>(m_items.size()); }

private:
    struct Span
    {
        std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1; // no cells: not entered
        bool everywhere = false;
    };
    std::int64_t CellOf(double v) const;
    static std::uint64_t Key(std::int64_t x, std::int64_t y);
    void Take(int item);
    // The slot of cell `key` in the table, -1 where it has none; SlotFor
    // gives it one.
    int Slot(std::uint64_t key) const;
    int SlotFor(std::uint64_t key);
    void Grow();
    // Calls `read(item)` for each item listed in slot `slot`.
    template <class Read>
    void ReadSlot(int slot, Read read) const;

    double m_cell = 1.0;
    // The cells, an open-addressed table of 2^m_bits slots: a slot's key and
    // the first entry of its list (kEmpty: none; kUnused: the slot holds no
    // key). The lists' entries share one pool, so a cell costs no allocation.
    std::vector<std::uint64_t> m_keys;
    std::vector<int> m_heads;
    int m_bits = 0;
    int m_keyed = 0;    // slots holding a key
    int m_occupied = 0; // cells that list an item
    struct Entry
    {
        int item = 0;
        int next = -1;
    };
    std::vector<Entry> m_entries;
    int m_freeEntry = -1; // the first entry given back, chained by next
    std::vector<int> m_everywhere;
    std::vector<Span> m_items;
    mutable std::vector<std::uint32_t> m_seen; // the question that last read an item
    mutable std::uint32_t m_question = 0;
    mutable std::uint64_t m_examined = 0;
};

GIRDERPLOT_END_NAMESPACE
