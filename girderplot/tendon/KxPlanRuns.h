#pragma once
// The straight pieces of the tendon runs a layout draws in its half plans,
// by tendon key, so that a run lying on the run of a tendon whose duct it
// clashes with can be marked: drawn once, the two would read as one tendon.
// Drawing units.
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class KxPlanRuns
{
public:
    // Pieces added from now on belong to the tendon of this key; 0 adds none.
    void SetKey(int key) { m_key = key; }
    void Add(const CKmPoint3d& a, const CKmPoint3d& b);
    void Clear() { m_pieces.clear(); }

    // A stretch of a run that lies on the runs of `depth` clashing tendons
    // drawn beneath it.
    struct Stretch
    {
        CKmPoint3d a;
        CKmPoint3d b;
        int depth = 1;
    };
    // For each pair of keys (the first beneath), the stretches of the
    // second tendon's pieces that run parallel to a piece of the first
    // nearer than `near`, each longer than `shortest`. A stretch's depth
    // counts the second tendon's partners (this one and those of earlier
    // pairs) whose runs lie beneath its middle.
    std::vector<Stretch> Stacked(const std::vector<std::pair<int, int>>& pairs, double near, double shortest) const;

private:
    struct Piece
    {
        int key = 0;
        CKmPoint3d a;
        CKmPoint3d b;
    };
    // True when p lies nearer than `near` across the partner's piece and
    // within its length.
    static bool Beneath(const Piece& piece, const CKmPoint3d& p, double near);

    std::vector<Piece> m_pieces;
    int m_key = 0;
};

GIRDERPLOT_END_NAMESPACE
