#pragma once
// A long view drawn in one piece and then cut at vertical lines into parts,
// each moved by its own offset: a view continued over several pages. Lines
// and the straight segments of polylines are cut at the lines; every other
// entity goes with the part that holds its middle, and one that stands on a
// cut line (a joint's number, a chain's dot) goes with both parts beside it.
// Works on the entities of the current space drawn after the object was made.
#include "CKdDraw.h"

#include "CKmVector3d.h"

#include <cstdint>
#include <vector>

class CKdStripCut
{
public:
    // Marks the end of the drawing: what is drawn after it has higher handles.
    CKdStripCut();

    // Appends to ids the entities drawn after the mark, in drawing order.
    void Drawn(CKdObjectIdArray& ids) const;
    // Cuts what was drawn after the mark at the abscissas `cuts` (ascending)
    // into cuts.size() + 1 parts and moves part i by offsets[i]; `stay` are
    // left as they are, `drop` erased. 1 done; 0 (nothing changed) for no
    // database or offsets of another count.
    int Cut(const std::vector<double>& cuts, const std::vector<CKmVector3d>& offsets, const CKdObjectIdArray& stay,
            const CKdObjectIdArray& drop) const;

private:
    std::uint64_t m_uMark = 0;
};
