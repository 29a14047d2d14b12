#pragma once
// Room for the bar labels of one view: the turned boxes of the labels it has
// placed, by the host's measure. A label drawn along its bar that meets one
// of them steps along its bar to the nearest place a gap clear of them, and
// so does the earlier label where the new one finds no room on its own bar.
// Drawing units of the view.
#include "KxPlotBuild.h"

#include "CKdDraw.h"

#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

// A text's box turned with the text: centre, unit vector along its baseline,
// half its length and half its height.
struct KxTextRect
{
    CKmPoint3d centre;
    CKmVector3d along = CKmVector3d(1.0, 0.0, 0.0);
    double halfLength = 0.0;
    double halfHeight = 0.0;
};

// True when the two boxes overlap by more than `tolerance` (a negative
// tolerance asks for that much gap between them).
bool KxTextRectsOverlap(const KxTextRect& a, const KxTextRect& b, double tolerance);

class KxLabelRoom
{
public:
    // How far a label may step from where it was drawn: towards the end its
    // baseline points to, and back.
    struct Reach
    {
        double forward = 0.0;
        double back = 0.0;
    };

    void Clear() { m_Placed.clear(); }
    int Count() const { return static_cast<int>(m_Placed.size()); }

    // Adds a box that stays where it is (a dimension's text, a circle); `id`
    // names it for IsClearBut and Moved.
    void AddFixed(const KxTextRect& rect, const CKdObjectId& id = CKdObjectId());
    // Adds the text box of each dimension of `dims` (the texts of a chain).
    void AddDimTexts(const CKdDraw& draw, const CKdObjectIdArray& dims);
    // The first of `candidates` clear of every placed box: the first one
    // where it does not overlap one, a later one only with a gap; -1 for none.
    int FirstClear(const std::vector<KxTextRect>& candidates) const;
    // True when `rect` keeps at least `gap` from every placed box.
    bool IsClear(const KxTextRect& rect, double gap) const;
    // The same, leaving out the placed label `skip`.
    bool IsClearBut(const KxTextRect& rect, double gap, const CKdObjectId& skip) const;
    // The placed label `id` was moved by `offset` (a no-op for another id).
    void Moved(const CKdObjectId& id, const CKmVector3d& offset);

    // The box of a drawn text whose baseline runs at `rotation` (radians);
    // `height` the text height, for baselines near 45° where the upright
    // extents do not tell length from height. False without extents.
    static bool Measure(const CKdDraw& draw, const CKdObjectId& text, double rotation, double height,
                        KxTextRect& rect);

    // Takes the label just drawn into the room: where it overlaps a placed
    // label it is moved within its reach to the nearest place clear of every
    // placed label by the gap, else that label is so moved clear of the rest;
    // neither moves when no such place is in reach. The offset the new label
    // was moved by (zero where it stayed).
    CKmVector3d Place(const CKdDraw& draw, const CKdObjectId& text, double rotation, double height,
                      const Reach& reach);

    // Two drawn labels that come within the gap of each other (the labels of
    // both faces of a narrow cell, each along its own bar) step apart along
    // their bars, each away from the other and at most `reach`, to the
    // nearest places that leave the gap between them and to every placed
    // label: places off the other's bar first, each the same distance where
    // that is clear. False, with neither moved, where they stand apart
    // already or no such places are in reach. Neither is taken into the room.
    struct BarLabel
    {
        CKdObjectId text;
        CKmPoint3d onBar; // a point of its bar
        double rotation = 0.0;
    };
    // `others`: drawn labels not yet in the room that the two keep clear of too.
    bool StepApart(const CKdDraw& draw, const BarLabel& a, const BarLabel& b, double height, double reach,
                   const std::vector<BarLabel>& others = {}) const;

private:
    struct Placed
    {
        CKdObjectId id;
        KxTextRect rect;
        Reach reach;
    };
    // The nearest offset along the label's baseline within its reach that
    // leaves it clear of every placed label but `skip`; false without one.
    bool FreeStep(const Placed& label, int skip, CKmVector3d& offset) const;

    std::vector<Placed> m_Placed;
};

GIRDERPLOT_END_NAMESPACE
