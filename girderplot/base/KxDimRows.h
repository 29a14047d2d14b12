#pragma once
// Rows of dimensions beside a view, one outside the other (bar chains, then
// their overall, then the depth): each row's line and texts stand clear of
// the texts and lines of the rows inside it, and a text that an
// extension line or a dimension line of the rows runs through steps off it:
// a text of the outermost row out past its line's extension-line ends, a
// text of an inner row along its line past the line it meets. Vertical rows
// (across is x) or horizontal ones (across is y); drawing units of the view.
// The preview keeps its texts and the rows their distances.
#include "KxPlotBuild.h"

#include "KdDrawBackEnd.h"

#include "CKmExtents3d.h"

#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

class KxDimRows
{
public:
    // Rows measured along `mode` (DimVertical or DimHorizontal) from points
    // at the across coordinate `base`, standing on the side `side` points to
    // (+1: +x of vertical rows, +y of horizontal ones; -1 the other way).
    KxDimRows(const CKdDraw& draw, CKdEnum::DimMode mode, double base, double side);

    // The rows' lines and texts stay short of the across coordinate `edge`
    // (the page's drawing area, or what is drawn beside the rows later): a
    // row moves out no further, even where it then meets the rows inside it.
    void KeepWithin(double edge);

    // What a text keeps from lines and other texts, and a row's line from
    // the rows inside it, in texts' heights (0.2 unless set).
    void KeepApart(double heights);

    // How far extension lines run on past their dimension line (half the
    // texts' height, as the rows added so far show it; 0 before any).
    double Overshoot() const;

    // How far out from the points the rows reach: their extension lines'
    // ends and their texts (0 before any row).
    double Reach() const;

    // How far the rows added moved out from where they were drawn (the
    // furthest any did; 0 before any).
    double Moved() const { return m_moved; }

    // Adds a row drawn at the distance it wants: it moves out, where it
    // meets the rows inside it, just so far that its line and texts keep
    // clear of their texts and lines (drawn along the same stretch), then
    // the texts a line of the rows runs through step off it.
    void Add(const CKdObjectIdArray& row);

private:
    struct Dim
    {
        CKdObjectId id;
        CKmPoint3d x1, x2, line; // extension lines' origins, a point of the dimension line
        double l0 = 0.0, l1 = 0.0; // the dimension line's ends along, as drawn (arrows outside included)
        int row = 0;
    };
    struct Stretch
    {
        CKmPoint3d a, b;
        size_t owner = 0;
        double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0; // its box, kept for every text it is tried against
    };

    bool Read(Dim& d) const;
    double Across(const CKmPoint3d& p) const;
    double Along(const CKmPoint3d& p) const;
    std::vector<Stretch> Lines() const;
    bool TextBox(size_t i, CKmExtents3d& box) const;
    // Dimension i's text moved: its box is read again.
    void Forget(size_t i);
    double Clearance(size_t first) const;
    void MoveOut(size_t first, double by);
    bool Struck(size_t i, const CKmExtents3d& box, const std::vector<Stretch>& lines) const;
    bool Free(size_t i, const CKmExtents3d& box, const std::vector<Stretch>& lines) const;
    void Step(size_t i, const std::vector<Stretch>& lines);

    const CKdDraw& m_draw;
    bool m_vertical = true;
    double m_base = 0.0;
    double m_side = 1.0;
    double m_height = 0.0; // the texts' height
    double m_limit = 1e300; // how far out from the points the rows may reach
    double m_gapHeights = 0.2;
    int m_rows = 0;
    double m_moved = 0.0;
    std::vector<Dim> m_dims;
    // The text boxes read during an Add (which alone moves the texts then),
    // by dimension: 0 not read, 1 read, -1 none. Empty between Adds: the
    // caller may move texts.
    mutable std::vector<signed char> m_boxRead;
    mutable std::vector<CKmExtents3d> m_boxes;
};

GIRDERPLOT_END_NAMESPACE
