#pragma once
// How many of a set of boxes a stroke runs through, by CKmSegmentBox::Crosses:
// the boxes are kept in columns along x and in rows along y, so that a stroke
// reads only those in the columns its own run meets, or in the rows, whichever
// hold fewer. Drawing units in the XY plane.
#include "KxPlotBuild.h"

#include "CKmExtents3d.h"
#include "CKmPoint3d.h"

#include <array>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class KxBoxColumns
{
public:
    explicit KxBoxColumns(const std::vector<CKmExtents3d>& boxes);

    // How many of the boxes p-q runs through.
    int Crossed(const CKmPoint3d& p, const CKmPoint3d& q) const;
    // The same counted no further than one past `most`: min(Crossed, most + 1),
    // for a caller that needs only to know a count is above `most`.
    int Crossed(const CKmPoint3d& p, const CKmPoint3d& q, int most) const;
    // Whether p-q runs through any of them.
    bool AnyCrossed(const CKmPoint3d& p, const CKmPoint3d& q) const;

private:
    // Calls `take(k)` for each box k whose bounds p-q does not lie wholly
    // beside, each once, until it returns true; whether one did.
    template <class Take>
    bool Visit(const CKmPoint3d& p, const CKmPoint3d& q, Take take) const;

    // The boxes with finite bounds in strips along one axis (0: x, 1: y).
    struct Strips
    {
        // The strip of v; never falls as v rises, so that a box a stroke's
        // run meets shares a strip with it. Inline: every stroke asks it four times.
        int Of(double v) const
        {
            const double t = (v - start) / width;
            return !(t > 0.0) ? 0 : t >= count ? count - 1 : static_cast<int>(t);
        }
        double start = 0.0;
        double width = 1.0;
        int count = 1;
        std::vector<int> first;  // a box's first strip
        std::vector<int> starts; // strip s's boxes: items[starts[s], starts[s + 1])
        std::vector<int> items;
    };
    void Fill(Strips& strips, int axis) const;

    std::vector<std::array<double, 4>> m_bounds; // x0, y0, x1, y1
    std::vector<int> m_everywhere;               // boxes without finite bounds
    Strips m_columns, m_rows;
};

GIRDERPLOT_END_NAMESPACE
