#pragma once
// How many of a set of boxes a stroke runs through, by CKmSegmentBox::Crosses:
// the boxes are kept in columns along x, so that a stroke reads only those in
// the columns its own run meets. Drawing units in the XY plane.
#include "KxPlotBuild.h"

#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

#include <array>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class KxBoxColumns
{
public:
    explicit KxBoxColumns(std::vector<CKmExtents3d> boxes);

    // How many of the boxes p-q runs through.
    int Crossed(const CKmPoint3d& p, const CKmPoint3d& q) const;
    // Whether p-q runs through any of them.
    bool AnyCrossed(const CKmPoint3d& p, const CKmPoint3d& q) const;

private:
    // Calls `take(k)` for each box k whose bounds p-q does not lie wholly
    // beside, each once, until it returns true; whether one did.
    template <class Take>
    bool Visit(const CKmPoint3d& p, const CKmPoint3d& q, Take take) const;
    int Column(double x) const;

    std::vector<CKmExtents3d> m_boxes;
    std::vector<std::array<double, 4>> m_bounds; // x0, y0, x1, y1
    std::vector<int> m_first;                    // a box's first column
    std::vector<int> m_starts;                   // column c's boxes: m_items[m_starts[c], m_starts[c + 1])
    std::vector<int> m_items;
    std::vector<int> m_everywhere; // boxes without finite bounds
    double m_left = 0.0;
    double m_width = 1.0;
    int m_columns = 1;
};

GIRDERPLOT_END_NAMESPACE
