#pragma once
// What is on a page, for placing what is drawn after its geometry: the turned
// boxes of texts by the host's measure, bar lines and outlines, code circles
// and the page's drawing area. A text, a circle or a chain text asks for a
// place among an ordered list of candidates (the Part's place first) and
// gets the first that meets nothing; one that finds none keeps the Part's
// place and is reported by name. A bar label drawn along its bar that meets
// a placed one steps along its bar (Place). Drawing units of the view.
#include "KxPlotBuild.h"

#include "KxBoxGrid.h"
#include "KdDrawBackEnd.h"
#include "CKmExtents3d.h"

#include <cstdint>
#include <optional>
#include <utility>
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

// An upright box as a text box.
KxTextRect KxUprightRect(const CKmExtents3d& box);
// The stretch a-b as a box without height (a leader, a stem).
KxTextRect KxSegmentRect(const CKmPoint3d& a, const CKmPoint3d& b);

// True when the two boxes overlap by more than `tolerance` (a negative
// tolerance asks for that much gap between them).
bool KxTextRectsOverlap(const KxTextRect& a, const KxTextRect& b, double tolerance);

// A code's circle.
struct KxCircle
{
    CKmPoint3d centre;
    double radius = 0.0;
};

// The place a text or circle was given among its candidates.
struct KxSeat
{
    int index = 0;      // the candidate taken; 0 also where none was free
    bool free = true;   // false: none was free, the first candidate kept
    CKmVector3d offset; // from the first candidate to the one taken
    bool onLeader = false; // taken out on a leader: the caller draws it
};

// The moves a drafter makes with a text whose place is taken, in this
// order: along its line (nearer steps first, forward before back), across
// it away from the line, to the other side of the line, out on a leader.
struct KxMoves
{
    CKmPoint3d onLine;       // a point of the line the text is written by
    double alongStep = 0.0;  // 0: the text's length and a gap
    int alongSteps = 2;      // steps each way
    double alongLo = -1e300; // steps reach no further back than this
    double alongHi = 1e300;  // ... nor further forward
    bool alongEnds = false;  // alongLo and alongHi are places too, in order of their distance
    bool across = true;      // a text height and a gap further out
    bool otherSide = true;   // mirrored over the line
    double leader = 0.0;     // this far out from the line on a leader; 0: none
};
// The candidates for `place` by `moves`, `place` first; `gap` between a text
// and where it stood.
std::vector<KxTextRect> KxDrafterCandidates(const KxTextRect& place, const KxMoves& moves, double gap);

// Offsets along a line in steps of `step`: 0 (the place itself) first, then
// nearer steps first and forward before back, none outside [lo, hi].
std::vector<double> KxStepsAlong(double step, double lo, double hi);

// Offsets round a place in steps of `step` in x and y, at most `steps`
// steps from it: the place itself first, then nearer ones first.
std::vector<CKmVector3d> KxStepsAround(double step, int steps);

// Offsets that lead a text off its line (running `along`) in steps of
// `step`, at most `steps` steps from its place: the place itself first,
// then nearer ones first; at equal distance the one less along the line,
// then the one on the text's own side (`side` > 0: left of `along`), then
// forward before back.
std::vector<CKmVector3d> KxStepsOff(double step, int steps, const CKmVector3d& along, double side);
// The same places as (across, along) counts of steps, across > 0 on the
// left of `along`: offset = across unit * (i * step) + along * (j * step).
const std::vector<std::pair<int, int>>& KxStepsOffCounts(int steps, double side);

// Which moves a chain's text makes when it meets a text seated before it
// (or what else the room holds), or is wider than its run with `wider`.
struct KxChainMoves
{
    double gap = 0.5;            // texts nearer than this read as one
    double gapHeights = 0.0;     // added to the gap: this many of the text's heights
    double slideGap = 1.0;       // a slid text's clearance from the extension line it passes
    double slideHeights = 0.0;   // added to the clearance: this many of the text's heights
    bool slideAway = true;       // past the extension line away from the text it meets
    bool slideBack = false;      // past the other extension line
    int toward = 0;              // slides go +1 along the line, -1 against it; 0 away from what it meets
    bool pastWhatItMeets = false; // a slid text that meets something slides on past it
    bool fromPlace = false;      // slides start where the text stands, not past its run's extension lines
    bool wider = false;          // a text crossing its run's extension lines moves too
    int tiers = 0;               // text heights across its line, further out
    // A text keeps clear of the chain's extension lines, which run on past
    // the dimension line by half a text height (the styles' overshoot): one
    // crossing them moves, and no place crossing them is taken. Its tiers
    // then stand a gap apart, each slid along past what it meets there.
    bool clearOfLines = false;
};

// How a dimension's text is staggered: up to `tiers` text depths further
// out across its line, and each place slid along the line by the text's
// length up to `slides` times either way. `fromPoints`: only places away
// from the measured points, where no extension line of a chain on the line
// runs (a text between the line and the points goes across the line first).
struct KxStagger
{
    int tiers = 0;
    int slides = 0;
    bool fromPoints = false;
};

class KxLabelRoom;

// A room a candidate is tried in: the gap it keeps there, and the placed
// label it leaves out (the one being moved; null: none).
struct KxRoomTest
{
    const KxLabelRoom* room = nullptr;
    double gap = 0.0;
    CKdObjectId skip;
};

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

    void Clear();
    int Count() const { return static_cast<int>(m_Placed.size()); }
    // How many placed shapes the room's questions have read so far: a room
    // of many shapes reads those near the place asked about (KxBoxGrid).
    std::uint64_t Examined() const { return m_Examined; }

    // The page's drawing area: no candidate reaches out of it. A null area
    // (the default) leaves every candidate in.
    void SetPage(const CKmExtents3d& area);
    // A stretch of a bar line or an outline.
    void AddLine(const CKmPoint3d& a, const CKmPoint3d& b);
    // Each stretch of a polyline's points.
    void AddPolyline(const CKmPointArray& points);
    // A code's circle; `id` as for AddFixed.
    void AddCircle(const KxCircle& circle, const CKdObjectId& id = CKdObjectId());
    // A drawn text by the host's measure (see Measure); false, with nothing
    // added, where it has no extents.
    bool AddText(const CKdDraw& draw, const CKdObjectId& text, double rotation, double height);

    // True when `rect` keeps at least `gap` from everything in the room (a
    // negative gap lets it overlap that much) and lies on the page.
    bool IsFree(const KxTextRect& rect, double gap) const;
    bool IsFree(const KxCircle& circle, double gap) const;

    // The first of `candidates` free by `gap`, which then stands in the room
    // under `id`. Where none is free the first is taken and `name` reported.
    // `placeGap`, when given, is what the first (the Part's place) keeps
    // instead: a text moves only where its place is plainly taken.
    KxSeat Seat(const CString& name, const std::vector<KxTextRect>& candidates, double gap,
                const CKdObjectId& id = CKdObjectId(), std::optional<double> placeGap = std::nullopt);
    KxSeat Seat(const CString& name, const std::vector<KxCircle>& candidates, double gap,
                const CKdObjectId& id = CKdObjectId());
    // The same for texts that move together (a caption written a character
    // a line): a candidate is free where each of its boxes is.
    KxSeat Seat(const CString& name, const std::vector<std::vector<KxTextRect>>& candidates, double gap);
    // The gap two bar labels of `height` keep: nearer than half their height
    // (at least the room's least gap) they read as touching.
    static double LabelGap(double height);
    // The first of `candidates` free by `gap`, -1 for none; nothing is
    // seated or reported (a caller that tries other moves after these).
    int FirstFree(const std::vector<KxTextRect>& candidates, double gap) const;
    int FirstFree(const std::vector<std::vector<KxTextRect>>& candidates, double gap) const;
    // The first of `candidates` (circles that move together) free by `gap`
    // in every room of `rooms`, the first keeping `placeGap` instead; -1 for
    // none.
    static int FirstFree(const std::vector<const KxLabelRoom*>& rooms,
                         const std::vector<std::vector<KxCircle>>& candidates, double gap, double placeGap);
    // The first of `candidates` free in every room of `tests` by its gap,
    // leaving out its skipped label; -1 for none.
    static int FirstFree(const std::vector<KxRoomTest>& tests, const std::vector<KxTextRect>& candidates);
    static int FirstFree(const std::vector<KxRoomTest>& tests, const std::vector<KxCircle>& candidates);

    // IsFreeBut for one shape (its baseline, length and height) tried at many
    // places: what the places share is reckoned once, so that each place
    // costs a few products per shape near it; the answers are IsFreeBut's to
    // the bit. The room outlives it; once the room changes the probe asks it.
    class Probe
    {
    public:
        // True when `shape` moved to `centre` keeps `gap` from all but the
        // skipped label and lies on the page.
        bool IsFree(const CKmPoint3d& centre) const;

    private:
        friend class KxLabelRoom;
        // A placed shape as the probe tests it: its upright reach from the
        // shape's centre, past which it is left out, and its stretch on each
        // axis of the two boxes' test (a circle: its place in the room).
        struct Near
        {
            int index = 0;
            double x = 0.0, y = 0.0;       // its centre
            double reachX = 0.0, reachY = 0.0;
            bool unit = true;              // false: never left out
            bool round = false;
            double tolerance = 0.0;
            double axis[4][2] = {};
            double shapeExtent[4] = {};
            double lo[4] = {}, hi[4] = {};
        };
        const KxLabelRoom* m_Room = nullptr;
        std::uint64_t m_Stamp = 0; // the room's state the probe was made of
        KxTextRect m_Shape;
        double m_Gap = 0.0;
        CKdObjectId m_Skip;
        bool m_Usable = true;  // the shape's baseline a unit vector
        bool m_Whole = false;  // a room too big to read whole: asked as it is
        std::vector<Near> m_Near;
        mutable size_t m_Last = 0; // the shape that met the last place: asked first
    };
    Probe ProbeFor(const KxTextRect& shape, double gap, const CKdObjectId& skip = CKdObjectId()) const;
    // The probes of every room of `tests` for `shape`.
    static std::vector<Probe> ProbesFor(const std::vector<KxRoomTest>& tests, const KxTextRect& shape);
    // True when every probe finds `centre` free.
    static bool IsFreeIn(const std::vector<Probe>& probes, const CKmPoint3d& centre);

    // Seats the drawn text `text` among the drafter's moves of where it
    // stands and moves it there. The seat; a text without extents stays,
    // reported.
    KxSeat SeatText(const CKdDraw& draw, const CString& name, const CKdObjectId& text, double rotation,
                    double height, const KxMoves& moves, double gap);
    // Seats the texts of a chain (`chain`, its dimensions in order along
    // it): each text that meets a text seated before it, or what else the
    // room holds, takes the first free of its chain moves, clear of the
    // chain's later texts too; its dimension's text is moved there. A text
    // with no free place stays, reported as `name` and its text. The preview
    // keeps its texts.
    void SeatChainTexts(const CKdDraw& draw, const CString& name, const CKdObjectIdArray& chain,
                        CKdEnum::DimMode mode, const KxChainMoves& moves);
    // The two end texts of a chain keep `heights` of their heights from
    // their neighbours' texts, each sliding outwards along the line just so
    // far. The preview keeps its texts.
    void SeatChainEnds(const CKdDraw& draw, const CString& name, const CKdObjectIdArray& chain,
                       CKdEnum::DimMode mode, double heights);
    // Seats the text of the dimension `dim` among the stagger's places, for
    // each of `tries` in turn: where it stands and across its line (each
    // keeping a third of its height from texts beside it along the line),
    // then its tiers out on either side, then all of these slid along the
    // line. The first place that meets nothing in the room takes it; its box,
    // widened by `margin` on every side, then stands in the room. A text with
    // no free place stays, reported as `name` and its text (unless not
    // `report`: a caller that then seats it another way). The preview
    // keeps its texts.
    KxSeat SeatDimText(const CKdDraw& draw, const CString& name, const CKdObjectId& dim, CKdEnum::DimMode mode,
                       const std::vector<KxStagger>& tries, double margin = 0.0, bool report = true);
    // Steps the texts of a chain's inner runs (a vertical or horizontal
    // chain) that stand within their height of a neighbour's text along the
    // line, in one column, across the dimension line to the side where the
    // chain's texts do not stand, each centred on its run: on the side
    // `towards` points to (+1: +x of a vertical chain, +y of a horizontal
    // one) past where the chain's extension lines reach there, by a third
    // of its height; on the other side only a text that fits between its
    // run's extension lines, beside the line. A place that meets what the
    // room held before keeps the text where it was, reported as `name` and
    // its text; the moved texts then stand in the room. `clear` moved past
    // the moved texts on `towards`'s side by half their height: the across
    // coordinate a line beside the chain keeps clear of. The preview keeps
    // its texts.
    double SeatCrowdedTextsAcross(const CKdDraw& draw, const CString& name, const CKdObjectIdArray& chain,
                                  CKdEnum::DimMode mode, double towards, double clear);
    // The names of what found no free place, in the order asked.
    const std::vector<CString>& Unplaced() const { return m_Unplaced; }
    // What every room reported since the last ForgetReported, in order: the
    // texts of a drawing that found no free place, for its test to see.
    static std::vector<CString> Reported();
    static void ForgetReported();
    // Reports `name` as a seat that found no free place does, for a caller
    // that asks FirstFree of rooms instead of seating in one.
    static void ReportUnplaced(const CString& name);

    // Adds a box that stays where it is (a dimension's text, a circle); `id`
    // names it for IsClearBut and Moved.
    void AddFixed(const KxTextRect& rect, const CKdObjectId& id = CKdObjectId());
    // Adds the text box of each dimension of `dims` (the texts of a chain),
    // widened by `margin` on every side.
    void AddDimTexts(const CKdDraw& draw, const CKdObjectIdArray& dims, double margin = 0.0);
    // Adds the lines of each linear dimension of `dims` as drawn: its
    // extension lines from their origins on past its line, and its line
    // (past the extension lines where its arrows stand outside).
    void AddDimLines(const CKdDraw& draw, const CKdObjectIdArray& dims);
    // Adds every shape of `other` (its page aside), each under its id.
    void AddShapes(const KxLabelRoom& other);
    // Adds the dimension line of each dimension of `dims` (measured by
    // `mode`) between its extension lines, as a line.
    void AddDimLinesBetweenFeet(const CKdDraw& draw, const CKdObjectIdArray& dims, CKdEnum::DimMode mode);
    // The first of `candidates` clear of every placed box: the first one
    // where it does not overlap one, a later one only with a gap; -1 for none.
    int FirstClear(const std::vector<KxTextRect>& candidates) const;
    // True when `rect` keeps at least `gap` from every placed box.
    bool IsClear(const KxTextRect& rect, double gap) const;
    // The same, leaving out the placed label `skip`.
    bool IsClearBut(const KxTextRect& rect, double gap, const CKdObjectId& skip) const;
    bool IsClearBut(const KxCircle& circle, double gap, const CKdObjectId& skip) const;
    // True when `rect` keeps at least `gap` from every code circle of the
    // room (a leader may cross its lines and boxes).
    bool IsClearOfCircles(const KxTextRect& rect, double gap) const;
    // IsFree leaving out the placed label `skip` (null: none).
    bool IsFreeBut(const KxTextRect& rect, double gap, const CKdObjectId& skip) const;
    bool IsFreeBut(const KxCircle& circle, double gap, const CKdObjectId& skip) const;
    // The placed label `id` was moved by `offset` (a no-op for another id).
    void Moved(const CKdObjectId& id, const CKmVector3d& offset);
    // The shapes that a shape lying within `area` could meet by a gap up to
    // `gap`, in a room of their own with this page: it answers IsFree,
    // IsFreeBut, IsClear and IsClearBut for such shapes as this room does,
    // reading only these (many places tried round one spot).
    KxLabelRoom Around(const CKmExtents3d& area, double gap) const;

    // The box of a drawn text whose baseline runs at `rotation` (radians);
    // `height` the text height, for baselines near 45° where the upright
    // extents do not tell length from height. False without extents.
    static bool Measure(const CKdDraw& draw, const CKdObjectId& text, double rotation, double height,
                        KxTextRect& rect);
    // The circle of a drawn code circle; false without extents.
    static bool MeasureCircle(const CKdDraw& draw, const CKdObjectId& circle, KxCircle& out);

    // Takes the label just drawn into the room: where it comes within half
    // its height (at least the gap) of a placed label it is moved within its
    // reach to the nearest place that far clear of every placed label, else
    // that label is so moved clear of the rest;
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
    enum class Kind
    {
        Box,
        Line, // rect along the line, no height
        Round // rect.halfLength the radius
    };
    struct Placed
    {
        CKdObjectId id;
        KxTextRect rect;
        Reach reach;
        Kind kind = Kind::Box;
    };
    // A placed shape's upright half extents as the room's first test reads
    // them (each the sum of its two terms, in this order) and its centre,
    // kept beside m_Placed so that a question reads no more than these of
    // the shapes far from it.
    struct Bound
    {
        double x = 0.0, y = 0.0;
        double xAlong = 0.0, xAcross = 0.0, yAlong = 0.0, yAcross = 0.0;
        bool unit = true; // false: never left out
    };
    static Bound BoundOf(const KxTextRect& rect);
    // Bounds for every placed shape not yet bound.
    void Bind() const;
    static bool Meets(const KxTextRect& rect, const Placed& p, double gap);
    static bool Meets(const KxCircle& circle, const Placed& p, double gap);
    // Meets for a shape whose bounds come near.
    static bool Touches(const KxTextRect& rect, const Placed& p, double gap);
    static bool Touches(const KxCircle& circle, const Placed& p, double gap);
    bool OnPage(const CKmExtents3d& bounds) const;
    // OnPage for a box's upright bounds.
    bool OnPage(const KxTextRect& rect) const;
    // Sets the page and its bounds as OnPage reads them.
    void PageTo(const CKmExtents3d& area);
    void Report(const CString& name);
    // The nearest offset along the label's baseline within its reach that
    // leaves it `gap` clear of every placed label but `skip`; false without one.
    bool FreeStep(const Placed& label, int skip, double gap, CKmVector3d& offset) const;
    // Calls `visit(i)` for each placed shape whose upright bounds meet the
    // box `centre` +- (`hx`, `hy`) (every one where `usable` is false), in
    // placed order (in any order without `inOrder`: a visit that only
    // answers), until it returns true; whether one did.
    template <class Visit>
    bool AnyWithin(const CKmPoint3d& centre, double hx, double hy, bool usable, Visit visit, bool inOrder = true) const;
    // A placed shape's box changed: the grid follows.
    void Replaced(int i);
    // The room's shapes or page changed: a new stamp.
    void Changed();
    // m_Placed, with room for one more.
    std::vector<Placed>& Grown();

    std::vector<Placed> m_Placed;
    std::uint64_t m_Stamp = 0; // this state of the room (Changed); 0: empty, as made
    // The bounds of the first placed shapes (Bind, Replaced).
    mutable std::vector<Bound> m_Bounds;
    // The grid of the first m_Indexed placed shapes, made at the first
    // question of a room that holds enough shapes to gain by it.
    mutable std::optional<KxBoxGrid> m_Grid;
    mutable int m_Indexed = 0;
    mutable std::vector<int> m_Near; // the grid's answer to the last question
    mutable std::uint64_t m_Examined = 0;
    CKmExtents3d m_Page;
    // The page widened by the touch rounding (x, y), set with it.
    double m_PageLo[2] = {0.0, 0.0}, m_PageHi[2] = {0.0, 0.0};
    std::vector<CString> m_Unplaced;
};

GIRDERPLOT_END_NAMESPACE
