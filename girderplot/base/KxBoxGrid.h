#pragma once
// Where the boxes of a placement helper lie: square cells, each listing the
// items whose upright boxes meet it, so that a question about a box reads
// the items near it, not all. An item whose box spans too many cells, or
// that is entered as lying everywhere, is read by every question. Items are
// numbered from 0 by the caller.
#include "KxPlotBuild.h"

#include <CellLists.h>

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
    // Room for `items` items over about as many cells, made at once.
    void Reserve(int items);
    // The items whose boxes meet the box (touching ones too) and those that
    // lie everywhere, each once, in rising order (in no set order without
    // `inOrder`: a question that only asks whether any meets).
    void Near(double x0, double y0, double x1, double y1, std::vector<int>& out, bool inOrder = true) const;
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
    // Makes room for `item`, past the last.
    void Grow(int item);

    double m_cell = 1.0;
    CellLists m_cells; // items by cell
    std::vector<int> m_everywhere;
    std::vector<Span> m_items;
    mutable std::vector<std::uint32_t> m_seen; // the question that last read an item
    mutable std::uint32_t m_question = 0;
    mutable std::uint64_t m_examined = 0;
};

GIRDERPLOT_END_NAMESPACE
