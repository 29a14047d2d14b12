#pragma once
// The rows of a property grid, in the order shown, as a flat list: a row
// knows the row above it (its group), the text its field had when shown and
// the text the user typed. Only the rows whose typed text differs from the
// shown one are written back, so merely looking at the rows never rounds a
// real to its shown decimals or clears a choice. What a row's item is, how
// its text is checked and stored, and how rows nest on screen is the user's.
#include "CString.h"

#include <vector>

template <class Item>
struct TKdParamRow
{
    Item* item = nullptr; // not owned
    int parent = -1;      // index of the group row above, -1 at top level
    int depth = 0;
    CString shown; // the field's text when shown or last written back
    CString typed; // the text the user left in the row

    bool IsChanged() const { return typed != shown; }
};

template <class Row>
class TKdParamRows
{
public:
    void RemoveAll() { m_rows.clear(); }
    // Appends a row below parent (-1: top level) showing text; its index.
    int Append(Row row, int parent, const CString& text)
    {
        row.parent = parent;
        row.depth = Has(parent) ? m_rows[static_cast<size_t>(parent)].depth + 1 : 0;
        row.shown = row.typed = text;
        m_rows.push_back(std::move(row));
        return Count() - 1;
    }

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    Row& At(int index) { return m_rows.at(static_cast<size_t>(index)); }
    const Row& At(int index) const { return m_rows.at(static_cast<size_t>(index)); }
    // The rows directly below parent (-1: the top level), in order.
    std::vector<int> Children(int parent) const
    {
        std::vector<int> out;
        for (int i = 0; i < Count(); ++i)
            if (m_rows[static_cast<size_t>(i)].parent == parent)
                out.push_back(i);
        return out;
    }

    // Hands the typed text of every changed row to store(row), which writes
    // it into the field and returns whether the field took it; a row written
    // shows its text as the new baseline. The number of rows written.
    template <class Store>
    int WriteBack(Store store)
    {
        int written = 0;
        for (Row& row : m_rows)
        {
            if (!row.IsChanged() || !store(row))
                continue;
            row.shown = row.typed;
            ++written;
        }
        return written;
    }

private:
    std::vector<Row> m_rows;
};
