#pragma once
// Where the boxes of a placement helper lie: square cells, each listing the
// items whose upright boxes meet it, so that a question about a box reads
// the items near it, not all. An item whose box spans too many cells, or
// that is entered as lying everywhere, is read by every question. Items are
// numbered from 0 by the caller. Items entered all at once into an empty
// grid lie in a dense block of cells laid out in one array; those entered or
// moved later in cells kept by key.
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
    // An item's box for PutAll.
    struct Box
    {
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        bool everywhere = false;
    };
    // Enters items 0 .. boxes.size() - 1 at once, as Put or PutEverywhere
    // each: into an empty grid for much less than one at a time.
    void PutAll(const std::vector<Box>& boxes);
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
        bool block = false; // listed in the block (as entered by PutAll, not moved since)
    };
    // The cells of `box`; false where it lies everywhere.
    bool SpanOf(double x0, double y0, double x1, double y1, Span& span) const;
    std::int64_t CellOf(double v) const;
    static std::uint64_t Key(std::int64_t x, std::int64_t y);
    void Take(int item);
    // Makes room for `item`, past the last.
    void Grow(int item);

    double m_cell = 1.0;
    CellLists m_cells; // items by cell
    // The block: cells from (m_blockX, m_blockY), m_blockH of them a column,
    // the items of cell c at m_blockItems[m_blockStart[c] .. m_blockStart[c + 1]).
    std::int64_t m_blockX = 0, m_blockY = 0, m_blockW = 0, m_blockH = 0;
    std::vector<std::uint32_t> m_blockStart;
    std::vector<int> m_blockItems;
    std::vector<int> m_everywhere;
    std::vector<Span> m_items;
    mutable std::vector<std::uint32_t> m_seen; // the question that last read an item
    mutable std::uint32_t m_question = 0;
    mutable std::uint64_t m_examined = 0;
};

GIRDERPLOT_END_NAMESPACE
