#include "Dimension.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "DxfOutput.h"
#include "DxfWriteContext.h"
#include "TextEntities.h"
#include "TextMeasure.h"

#include <NumberText.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

namespace cadhost {

namespace {

constexpr double kTiny = 1e-12;

Point3 unit(Point3 v, Point3 fallback = {1, 0, 0})
{
    const double len = std::hypot(v.x, v.y);
    return len > kTiny ? Point3{v.x / len, v.y / len, 0.0} : fallback;
}

// Direction in which text along `u` reads left to right.
Point3 readable(Point3 u)
{
    return (u.x < -1e-9 || (std::fabs(u.x) <= 1e-9 && u.y < 0)) ? u * -1.0 : u;
}

// True when angle a lies on the counter-clockwise sweep from a0 by s.
bool onSweep(double a, double a0, double s)
{
    return normalizeAngle(a - a0) <= s + 1e-12;
}

// Width factor of the dimension text: a leading {\W<f>; wrapper, else the style's.
double textFactor(const CString& text, double styleFactor)
{
    if (text.Left(3) == L"{\\W") {
        const int semi = text.Find(L';');
        if (semi > 3) {
            const double f = NumberText::LeadingReal(text.Mid(3, semi - 3).GetString());
            if (f > 0.0)
                return f;
        }
    }
    return styleFactor;
}

// The text without a leading {\W<f>;...} wrapper.
CString withoutWidthCode(const CString& text)
{
    if (text.Left(3) != L"{\\W" || text.Right(1) != L"}")
        return text;
    const int semi = text.Find(L';');
    return semi > 3 ? text.Mid(semi + 1, text.GetLength() - semi - 2) : text;
}

} // namespace

// Geometry shared by the renderer, the text position and the extents.
struct Dimension::Layout
{
    // Linear kinds
    Point3 f1, f2;  // feet of the extension lines on the dimension line
    Point3 u;       // measuring direction
    // Angular kinds and arc length
    Point3 vertex;
    double radius = 0.0;
    double a0 = 0.0, sweep = 0.0;
    double r1 = 0.0, r2 = 0.0;  // distance of the two extension points from the vertex
    // Text
    CString shown;  // shownText
    Point3 textPos;
    double textRot = 0.0;
    Point3 ownTextPos; // where the layout puts the text, unless placed elsewhere
    double ownTextRot = 0.0;
    double textHeight = 0.0, gap = 0.0;
};

// The kept picture and everything it was drawn from. Numbers are compared by
// their bits: -0 and 0 may turn a text by half a turn.
struct Dimension::Picture
{
    static std::array<Point3, 9> pointsOf(const Dimension& d)
    {
        return {d.xLine1,   d.xLine2,   d.dimLine,    d.center,  d.chord,
                d.farChord, d.arcPoint, d.line2Start, d.line2End};
    }
    static std::array<double, 3> valuesOf(const Dimension& d)
    {
        return {d.leaderLength, d.rotation, d.m_oblique};
    }

    const Database* db = nullptr;
    std::array<Point3, 9> points;
    std::array<double, 3> values{};
    // Where the text was placed: placing it elsewhere keeps the rest of the layout.
    bool userText = false;
    Point3 textPos;
    double textRotation = 0.0;
    std::uint64_t edits = 0; // of the text and the overrides
    std::uint64_t lineEdits = 0; // of the overrides that suppress lines
    ObjectId layer, linetype;
    int color = 0;
    std::optional<DimVars> style;
    std::optional<double> textXScale;
    // The database's definition mark when what the picture reads of it (its style,
    // its text style) was last found as drawn: while it stays, not compared.
    std::uint64_t checkedAt = 0;

    Layout layout;
    std::optional<Extents3> textExtents;
    // The text's box in its own frame, kept while the text shown, its height
    // and its style's width are those it was measured with.
    bool textBoxMeasured = false;
    MTextEntity::Box textBox;
    CString boxShown;
    double boxHeight = 0.0;
    std::optional<double> boxXScale;
    bool piecesDrawn = false;
    std::vector<std::unique_ptr<Entity>> pieces;
    // Heads drawn by a user block: the block found by that name. The block's
    // contents are not watched, so the references' extents are taken anew.
    CString arrowName;
    ObjectId arrowBlock;
    bool blockHeads = false;
    // The strokes and the extents of the pieces other than the text, measured
    // without drawing the pieces. Heads drawn by a user block are kept while
    // the name finds the same block and that block measures as it did: its
    // plain contents and its base point.
    bool strokesDrawn = false;
    std::vector<Stroke> strokes;
    Extents3 extents;     // of the pieces other than the text and block references
    Extents3 headExtents; // of the block references
    bool strokesFollowText = false; // a text on the line breaks it
    bool userHeads = false; // drawn by a user block (when it is found)
    ObjectId headBlock;
    std::optional<Extents3> headInside;
    std::optional<Point3> headOrigin;
    std::vector<HeadBox> heads;
    // The database's definition mark when the user block was last found to measure as it did.
    std::uint64_t headsCheckedAt = 0;
};

Dimension::Dimension(DimensionKind kind) : Entity(ObjectType::Dimension), m_kind(kind) {}

Dimension::~Dimension() = default;

Dimension::Dimension(const Dimension& other)
    : Entity(other), xLine1(other.xLine1), xLine2(other.xLine2), dimLine(other.dimLine), center(other.center),
      chord(other.chord), farChord(other.farChord), arcPoint(other.arcPoint), line2Start(other.line2Start),
      line2End(other.line2End), leaderLength(other.leaderLength), rotation(other.rotation), m_kind(other.m_kind),
      m_userText(other.m_userText), m_text(other.m_text), m_textPos(other.m_textPos),
      m_textRotation(other.m_textRotation), m_oblique(other.m_oblique), m_style(other.m_style),
      m_overrides(other.m_overrides ? std::make_unique<DimOverrides>(*other.m_overrides) : nullptr)
{
}

namespace {

// The dimension's style (erased ones too): asked for every variable, so found
// by its type rather than a dynamic cast.
const DimStyleRecord* styleRecord(const Database& db, ObjectId style)
{
    const DbObject* o = db.object(style, true);
    return o && o->type() == ObjectType::DimStyle ? static_cast<const DimStyleRecord*>(o) : nullptr;
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameVars(const DimVars& a, const DimVars& b)
{
    if (std::memcmp(a.values.data(), b.values.data(), sizeof(a.values)) != 0)
        return false;
    return a.textStyle == b.textStyle && a.arrowBlock == b.arrowBlock && a.leaderArrowBlock == b.leaderArrowBlock;
}

// The width factor of a text style; none without the record.
std::optional<double> styleXScale(const Database& db, ObjectId style)
{
    if (const auto* ts = db.open<TextStyleRecord>(style, true))
        return ts->xScale();
    return std::nullopt;
}

} // namespace

Dimension::Kept Dimension::drawnFrom(const Picture& p, const Database& db) const
{
    if (p.db != &db || p.layer != layerId() || p.linetype != linetypeId() || p.color != colorIndex())
        return Kept::Nothing;
    // By their bits, each list at once.
    static_assert(sizeof(Point3) == 3 * sizeof(double));
    const auto points = Picture::pointsOf(*this);
    const auto values = Picture::valuesOf(*this);
    if (std::memcmp(p.points.data(), points.data(), sizeof(points)) != 0 ||
        std::memcmp(p.values.data(), values.data(), sizeof(values)) != 0)
        return Kept::Nothing;
    if (p.edits != m_edits)
        return Kept::Nothing;
    if (p.checkedAt != db.definitionMark()) {
        const DimStyleRecord* style = styleRecord(db, m_style);
        if (p.style.has_value() != (style != nullptr) || (style && !sameVars(*p.style, style->vars())))
            return Kept::Nothing;
        // The text style as dimTextStyle finds it, with the style record at hand.
        const ObjectId textStyle = m_overrides && m_overrides->textStyle ? *m_overrides->textStyle
                                   : style                               ? style->vars().textStyle
                                                                         : ObjectId();
        const std::optional<double> xScale = styleXScale(db, textStyle);
        if (xScale.has_value() != p.textXScale.has_value() || (xScale && !sameBits(*xScale, *p.textXScale)))
            return Kept::Nothing;
    }
    if (p.userText != m_userText || !sameBits(p.textRotation, m_textRotation) ||
        std::memcmp(&p.textPos, &m_textPos, sizeof(Point3)) != 0)
        return Kept::AllButText;
    return Kept::All;
}

void Dimension::placeText(Layout& g) const
{
    g.textPos = m_userText ? m_textPos : g.ownTextPos;
    g.textRot = m_textRotation != 0.0 ? m_textRotation : g.ownTextRot;
}

Dimension::Picture& Dimension::currentPicture(const Database& db) const
{
    if (m_picture && m_picture->lineEdits != m_lineEdits) {
        // Lines suppressed or shown again: the layout and the text stay.
        m_picture->lineEdits = m_lineEdits;
        m_picture->strokesDrawn = false;
        m_picture->piecesDrawn = false;
        m_picture->pieces.clear();
    }
    const Kept kept = m_picture ? drawnFrom(*m_picture, db) : Kept::Nothing;
    if (kept != Kept::Nothing)
        m_picture->checkedAt = db.definitionMark();
    if (kept == Kept::All)
        return *m_picture;
    // Drawn anew in the same place, whose strings keep their room.
    if (!m_picture)
        m_picture = std::make_unique<Picture>();
    Picture& p = *m_picture;
    p.userText = m_userText;
    p.textPos = m_textPos;
    p.textRotation = m_textRotation;
    p.textExtents.reset();
    p.piecesDrawn = false;
    p.pieces.clear();
    if (kept == Kept::AllButText) {
        // Only the text goes elsewhere: the measurement and the lines stay.
        placeText(p.layout);
        if (p.strokesFollowText)
            p.strokesDrawn = false;
        return p;
    }
    p.db = &db;
    p.points = Picture::pointsOf(*this);
    p.values = Picture::valuesOf(*this);
    p.edits = m_edits;
    p.lineEdits = m_lineEdits;
    p.layer = layerId();
    p.linetype = linetypeId();
    p.color = colorIndex();
    if (const DimStyleRecord* style = styleRecord(db, m_style))
        p.style = style->vars();
    else
        p.style.reset();
    p.textXScale = styleXScale(db, dimTextStyle(db));
    p.checkedAt = db.definitionMark();
    p.layout = layout(db);
    p.strokesDrawn = false;
    ++m_pictureBuilds;
    return p;
}

double Dimension::dimVar(const Database& db, DimVar v) const
{
    if (m_overrides)
        if (auto value = m_overrides->get(v))
            return *value;
    if (const auto* style = styleRecord(db, m_style))
        return style->vars().get(v);
    return DimVars().get(v);
}

int Dimension::dimVarInt(const Database& db, DimVar v) const
{
    return static_cast<int>(std::lround(dimVar(db, v)));
}

ObjectId Dimension::dimTextStyle(const Database& db) const
{
    if (m_overrides && m_overrides->textStyle)
        return *m_overrides->textStyle;
    if (const auto* style = styleRecord(db, m_style))
        return style->vars().textStyle;
    return {};
}

const CString& Dimension::dimArrowBlock(const Database& db) const
{
    static const CString kNone;
    if (m_overrides && m_overrides->arrowBlock)
        return *m_overrides->arrowBlock;
    if (const auto* style = styleRecord(db, m_style))
        return style->vars().arrowBlock;
    return kNone;
}

static DimOverrides& ensure(std::unique_ptr<DimOverrides>& p)
{
    if (!p)
        p = std::make_unique<DimOverrides>();
    return *p;
}

void Dimension::setDimensionText(const CString& text)
{
    if (text != m_text)
        ++m_edits;
    m_text = text;
}

void Dimension::setOverride(DimVar v, double value)
{
    const std::optional<double> old = m_overrides ? m_overrides->get(v) : std::nullopt;
    const bool suppression =
        v == DimVar::DIMSE1 || v == DimVar::DIMSE2 || v == DimVar::DIMSD1 || v == DimVar::DIMSD2;
    if (!old || !sameBits(*old, value))
        ++(suppression ? m_lineEdits : m_edits);
    ensure(m_overrides).set(v, value);
}

void Dimension::setTextStyleOverride(ObjectId style)
{
    ++m_edits;
    ensure(m_overrides).textStyle = style;
}

void Dimension::setArrowBlockOverride(const CString& name)
{
    ++m_edits;
    ensure(m_overrides).arrowBlock = name;
}

void Dimension::setLeaderArrowBlockOverride(const CString& name)
{
    ++m_edits;
    ensure(m_overrides).leaderArrowBlock = name;
}

double Dimension::measurement() const
{
    switch (m_kind) {
    case DimensionKind::Aligned: return std::hypot(xLine2.x - xLine1.x, xLine2.y - xLine1.y);
    case DimensionKind::Rotated: {
        const Point3 u{std::cos(rotation), std::sin(rotation), 0.0};
        return std::fabs(dot(xLine2 - xLine1, u));
    }
    case DimensionKind::Radial: return center.distanceTo(chord);
    case DimensionKind::Diametric: return chord.distanceTo(farChord);
    case DimensionKind::ArcLength: {
        const double a0 = (xLine1 - center).angleXY(), a1 = (xLine2 - center).angleXY();
        double s = normalizeAngle(a1 - a0);
        if (!onSweep((arcPoint - center).angleXY(), a0, s))
            s = 2.0 * kPi - s;
        return center.distanceTo(xLine1) * s;
    }
    case DimensionKind::Angular3Pt:
    case DimensionKind::Angular2Line: {
        Point3 v = center, p1 = xLine1, p2 = xLine2;
        if (m_kind == DimensionKind::Angular2Line) {
            const Point3 d1 = xLine2 - xLine1, d2 = line2End - line2Start;
            const double den = d1.x * d2.y - d1.y * d2.x;
            if (std::fabs(den) < kTiny)
                return 0.0;
            const double t = ((line2Start.x - xLine1.x) * d2.y - (line2Start.y - xLine1.y) * d2.x) / den;
            v = xLine1 + d1 * t;
            p1 = v.distanceTo(xLine1) > v.distanceTo(xLine2) ? xLine1 : xLine2;
            p2 = v.distanceTo(line2Start) > v.distanceTo(line2End) ? line2Start : line2End;
        }
        const double a0 = (p1 - v).angleXY(), a1 = (p2 - v).angleXY();
        double s = normalizeAngle(a1 - a0);
        if (!onSweep((arcPoint - v).angleXY(), a0, s))
            s = 2.0 * kPi - s;
        return s;
    }
    }
    return 0.0;
}

CString Dimension::formattedMeasurement(const Database& db) const
{
    const wchar_t sep = static_cast<wchar_t>(dimVarInt(db, DimVar::DIMDSEP));
    if (m_kind == DimensionKind::Angular3Pt || m_kind == DimensionKind::Angular2Line)
        return formatAngle(measurement(), dimVarInt(db, DimVar::DIMADEC), dimVarInt(db, DimVar::DIMAZIN), sep);
    CString text = formatLinear(measurement(), dimVar(db, DimVar::DIMLFAC), dimVarInt(db, DimVar::DIMDEC),
                                dimVarInt(db, DimVar::DIMZIN), sep);
    if (m_kind == DimensionKind::Radial)
        text = L"R" + text;
    else if (m_kind == DimensionKind::Diametric)
        text = L"%%c" + text;
    else if (m_kind == DimensionKind::ArcLength && dimVarInt(db, DimVar::DIMARCSYM) == 0)
        text = L"\u2312" + text;
    return text;
}

CString Dimension::shownText(const Database& db) const
{
    if (m_text == L" ")
        return CString();
    const CString value = formattedMeasurement(db);
    if (m_text.IsEmpty())
        return value;
    CString text = m_text;
    text.Replace(L"<>", value.GetString());
    return text;
}

Dimension::Layout Dimension::layout(const Database& db, bool withText) const
{
    Layout g;
    if (withText)
        g.shown = shownText(db);
    const double scale = dimVar(db, DimVar::DIMSCALE) > 0.0 ? dimVar(db, DimVar::DIMSCALE) : 1.0;
    g.textHeight = dimVar(db, DimVar::DIMTXT) * scale;
    g.gap = std::fabs(dimVar(db, DimVar::DIMGAP)) * scale;
    const bool above = dimVarInt(db, DimVar::DIMTAD) != 0;
    const bool horizontal = dimVarInt(db, DimVar::DIMTIH) != 0;
    const double lift = above ? g.gap + g.textHeight / 2.0 : 0.0;

    switch (m_kind) {
    case DimensionKind::Aligned:
    case DimensionKind::Rotated: {
        g.u = m_kind == DimensionKind::Rotated ? Point3{std::cos(rotation), std::sin(rotation), 0.0}
                                               : unit(xLine2 - xLine1);
        const Point3 n = perpLeft(g.u);
        const Point3 e = m_oblique != 0.0 ? Point3{std::cos(m_oblique), std::sin(m_oblique), 0.0} : n;
        const double en = dot(e, n);
        auto foot = [&](Point3 x) {
            const double t = std::fabs(en) > kTiny ? dot(dimLine - x, n) / en : 0.0;
            Point3 f = x + e * t;
            f.z = dimLine.z;
            return f;
        };
        g.f1 = foot(xLine1);
        g.f2 = foot(xLine2);
        const Point3 ur = readable(g.u);
        g.textRot = horizontal ? 0.0 : ur.angleXY();
        g.textPos = (g.f1 + g.f2) * 0.5 + perpLeft(ur) * lift;
        break;
    }
    case DimensionKind::Radial: {
        const Point3 u = unit(chord - center);
        if (textPlacesLeader()) {
            // Horizontal text beside the leader end, on the side the leader points to.
            const Point3 end = chord + u * leaderLength;
            const double half = shownTextWidth(db, g.shown, g.textHeight) / 2.0 + g.gap;
            g.textRot = 0.0;
            g.textPos = end + Point3{u.x < -1e-9 ? -half : half, 0.0, 0.0};
        } else {
            const Point3 ur = readable(u);
            g.textRot = horizontal ? 0.0 : ur.angleXY();
            g.textPos = (center + chord) * 0.5 + perpLeft(ur) * lift;
        }
        break;
    }
    case DimensionKind::Diametric: {
        const Point3 ur = readable(unit(chord - farChord));
        g.textRot = horizontal ? 0.0 : ur.angleXY();
        g.textPos = (chord + farChord) * 0.5 + perpLeft(ur) * lift;
        break;
    }
    case DimensionKind::ArcLength:
    case DimensionKind::Angular3Pt:
    case DimensionKind::Angular2Line: {
        Point3 p1 = xLine1, p2 = xLine2;
        g.vertex = center;
        if (m_kind == DimensionKind::Angular2Line) {
            const Point3 d1 = xLine2 - xLine1, d2 = line2End - line2Start;
            const double den = d1.x * d2.y - d1.y * d2.x;
            g.vertex = xLine1;
            if (std::fabs(den) > kTiny) {
                const double t = ((line2Start.x - xLine1.x) * d2.y - (line2Start.y - xLine1.y) * d2.x) / den;
                g.vertex = xLine1 + d1 * t;
            }
            p1 = g.vertex.distanceTo(xLine1) > g.vertex.distanceTo(xLine2) ? xLine1 : xLine2;
            p2 = g.vertex.distanceTo(line2Start) > g.vertex.distanceTo(line2End) ? line2Start : line2End;
        }
        g.a0 = (p1 - g.vertex).angleXY();
        g.sweep = normalizeAngle((p2 - g.vertex).angleXY() - g.a0);
        g.r1 = g.vertex.distanceTo(p1);
        g.r2 = g.vertex.distanceTo(p2);
        if (!onSweep((arcPoint - g.vertex).angleXY(), g.a0, g.sweep)) {
            g.a0 = (p2 - g.vertex).angleXY();
            g.sweep = 2.0 * kPi - g.sweep;
            std::swap(g.r1, g.r2);
        }
        g.radius = g.vertex.distanceTo(arcPoint);
        const double mid = g.a0 + g.sweep / 2.0;
        const Point3 tangent = readable({-std::sin(mid), std::cos(mid), 0.0});
        g.textRot = horizontal ? 0.0 : tangent.angleXY();
        g.textPos = polar(g.vertex, mid, g.radius) + perpLeft(tangent) * lift;
        break;
    }
    }
    g.ownTextPos = g.textPos;
    g.ownTextRot = g.textRot;
    placeText(g);
    return g;
}

double Dimension::shownTextWidth(const Database& db, const CString& text, double height) const
{
    double factor = 1.0;
    if (const auto* ts = db.open<TextStyleRecord>(dimTextStyle(db), true))
        factor = ts->xScale() > 0.0 ? ts->xScale() : 1.0;
    return measureMText(text, height, textFactor(text, factor)).width;
}

bool Dimension::arrowsOutside(const Database& db, ArrowKind kind, double room, double textRoom,
                              double arrowSize) const
{
    // Ticks and dots sit on their point and need no room along the line.
    if (arrowSize <= 0.0 || (kind != ArrowKind::ClosedFilled && kind != ArrowKind::UserBlock))
        return false;
    if (room >= 2.0 * arrowSize + textRoom)
        return false;
    // DIMATFIT 2 moves the text first: the heads stay while they fit alone.
    return dimVarInt(db, DimVar::DIMATFIT) != 2 || room < 2.0 * arrowSize;
}

Point3 Dimension::textPosition(const Database& db) const
{
    return m_userText ? m_textPos : currentPicture(db).layout.textPos;
}

namespace {

// The pieces of a picture go to a sink: `line(a, b)` takes a line,
// `piece(e)` every other piece, built in place.

// Appends an arrow whose tip is `tip`, pointing along the unit vector `d`.
template <class Sink>
void addArrow(Sink& out, ArrowKind kind, ObjectId block, Point3 tip, Point3 d, double size)
{
    if (size <= 0.0)
        return;
    const Point3 n = perpLeft(d);
    switch (kind) {
    case ArrowKind::Oblique:
    case ArrowKind::ArchTick: {
        const Point3 t = unit(d + n) * (size / 2.0);
        PolylineEntity tick;
        tick.reserve(2);
        tick.addVertex(tip - t);
        tick.addVertex(tip + t);
        if (kind == ArrowKind::ArchTick)
            tick.setConstantWidth(size * 0.15);
        out.piece(tick);
        return;
    }
    case ArrowKind::Dot:
    case ArrowKind::DotSmall: {
        const double r = kind == ArrowKind::Dot ? size / 4.0 : size / 8.0;
        PolylineEntity dot;
        dot.reserve(2);
        dot.addVertex(tip - Point3{r / 2.0, 0, 0}, 1.0);
        dot.addVertex(tip + Point3{r / 2.0, 0, 0}, 1.0);
        dot.setClosed(true);
        dot.setConstantWidth(r);
        out.piece(dot);
        return;
    }
    case ArrowKind::UserBlock: {
        if (!block.isNull()) {
            BlockReference ref(block, tip);
            ref.setScaleFactors({size, size, size});
            ref.setRotation(d.angleXY());
            out.piece(ref);
            return;
        }
        break;
    }
    case ArrowKind::ClosedFilled: break;
    }
    const Point3 base = tip - d * size;
    out.piece(SolidEntity(tip, base + n * (size / 6.0), base - n * (size / 6.0)));
}

template <class Sink>
void addLine(Sink& out, Point3 a, Point3 b)
{
    if (!a.isEqualTo(b))
        out.line(a, b);
}

template <class Sink>
void addArc(Sink& out, Point3 c, double r, double a0, double sweep)
{
    if (r > kTiny && sweep > kTiny)
        out.piece(ArcEntity(c, r, a0, a0 + sweep));
}

// Draws the pieces as new entities.
struct EntitySink
{
    std::vector<std::unique_ptr<Entity>>& out;
    void line(Point3 a, Point3 b) { out.push_back(std::make_unique<LineEntity>(a, b)); }
    void piece(const Entity& e) { out.push_back(e.clone()); }
};

// Measures the pieces as strokes: a line as it is, any other piece by the
// four edges of its box.
struct StrokeSink
{
    const Database& db;
    std::vector<Dimension::Stroke>& out;
    Extents3& extents;     // of the pieces other than block references
    Extents3& headExtents; // of the block references
    // Heads by a user block, each with its box; those measured before, when
    // the block measured as it does now, are not measured again.
    std::vector<Dimension::HeadBox>& heads;
    const std::vector<Dimension::HeadBox>& before;
    // The heads' block in its own coordinates, where it holds plain entities:
    // measured once for every head.
    const std::optional<Extents3>& inside;
    Extents3 measure(const Entity& e) const
    {
        if (e.type() != ObjectType::BlockReference)
            return e.geomExtents(db);
        const auto& ref = static_cast<const BlockReference&>(e);
        const Dimension::HeadBox head{ref.position(), ref.scaleFactors(), ref.rotation(), {}};
        for (const Dimension::HeadBox& b : before)
            if (std::memcmp(&b, &head, offsetof(Dimension::HeadBox, box)) == 0) {
                heads.push_back(b);
                return b.box;
            }
        heads.push_back(head);
        // As the reference measures itself, without measuring its block again.
        heads.back().box = inside ? inside->transformed(ref.blockTransform(db)) : e.geomExtents(db);
        return heads.back().box;
    }
    void line(Point3 a, Point3 b)
    {
        out.push_back({a, b});
        extents.add(a);
        extents.add(b);
    }
    void piece(const Entity& e)
    {
        const Extents3 box = measure(e);
        (e.type() == ObjectType::BlockReference ? headExtents : extents).add(box);
        if (!box.isValid())
            return;
        const Point3 lo = box.minPoint(), hi = box.maxPoint();
        const Point3 corners[4] = {lo, {hi.x, lo.y, 0.0}, hi, {lo.x, hi.y, 0.0}};
        for (int k = 0; k < 4; ++k)
            out.push_back({corners[k], corners[(k + 1) % 4]});
    }
};

// Takes the lines alone; the other pieces are not measured.
struct LineSink
{
    std::vector<Dimension::Stroke>& out;
    void line(Point3 a, Point3 b) { out.push_back({a, b}); }
    void piece(const Entity&) {}
};

} // namespace

std::vector<std::unique_ptr<Entity>> Dimension::renderGeometry(const Database& db) const
{
    return renderGeometry(db, layout(db));
}

const std::vector<std::unique_ptr<Entity>>& Dimension::picture(const Database& db) const
{
    Picture& p = currentPicture(db);
    if (p.piecesDrawn && (!p.blockHeads || db.blocks().getAt(p.arrowName) == p.arrowBlock))
        return p.pieces;
    p.pieces = renderGeometry(db, p.layout);
    p.arrowName = dimArrowBlock(db);
    p.blockHeads = arrowKindFromName(p.arrowName) == ArrowKind::UserBlock;
    p.arrowBlock = p.blockHeads ? db.blocks().getAt(p.arrowName) : ObjectId();
    p.piecesDrawn = true;
    return p.pieces;
}

template <class Sink>
void Dimension::drawPieces(const Database& db, const Layout& g, ArrowKind arrow, ObjectId arrowBlock, Sink& out) const
{
    const double scale = dimVar(db, DimVar::DIMSCALE) > 0.0 ? dimVar(db, DimVar::DIMSCALE) : 1.0;
    const double asz = dimVar(db, DimVar::DIMASZ) * scale;
    const double exo = dimVar(db, DimVar::DIMEXO) * scale;
    const double exe = dimVar(db, DimVar::DIMEXE) * scale;
    const bool se1 = dimVarInt(db, DimVar::DIMSE1) != 0, se2 = dimVarInt(db, DimVar::DIMSE2) != 0;
    const bool sd1 = dimVarInt(db, DimVar::DIMSD1) != 0, sd2 = dimVarInt(db, DimVar::DIMSD2) != 0;

    auto extension = [&](Point3 from, Point3 foot) {
        const Point3 v = foot - from;
        const double len = std::hypot(v.x, v.y);
        if (len <= kTiny)
            return;
        const Point3 d = v * (1.0 / len);
        if (exo < len + exe)
            addLine(out, from + d * exo, foot + d * exe);
    };

    switch (m_kind) {
    case DimensionKind::Aligned:
    case DimensionKind::Rotated: {
        if (!se1)
            extension(xLine1, g.f1);
        if (!se2)
            extension(xLine2, g.f2);
        const Point3 d = unit(g.f2 - g.f1, g.u);
        // A text centred on the dimension line (DIMTAD 0) breaks the line around it.
        double from = 0.0, to = g.f1.distanceTo(g.f2);
        double gapFrom = to, gapTo = to, textRoom = 0.0;
        if (dimVarInt(db, DimVar::DIMTAD) == 0) {
            const CString& text = g.shown;
            const double along = dot(g.textPos - g.f1, d);
            const double off = std::fabs(dot(g.textPos - g.f1, perpLeft(d)));
            const double half = textWidth(text, g.textHeight, 1.0) / 2.0 + g.gap;
            if (!text.IsEmpty() && off < g.textHeight / 2.0 && along + half > from && along - half < to) {
                gapFrom = std::max(from, along - half);
                gapTo = std::min(to, along + half);
                textRoom = 2.0 * half;
            }
        }
        const double half = to / 2.0;
        auto span = [&](double a, double b) {
            // Part [a, b] of the dimension line, less the text's gap.
            if (gapFrom < b && gapTo > a) {
                if (gapFrom > a)
                    addLine(out, g.f1 + d * a, g.f1 + d * gapFrom);
                if (gapTo < b)
                    addLine(out, g.f1 + d * gapTo, g.f1 + d * b);
            } else {
                addLine(out, g.f1 + d * a, g.f1 + d * b);
            }
        };
        if (!sd1 && !sd2)
            span(from, to);
        else if (!sd1)
            span(from, half);
        else if (!sd2)
            span(half, to);
        // Heads that do not fit point inwards from outside, each on a short tail.
        const bool outside = arrowsOutside(db, arrow, to, textRoom, asz);
        if (!sd1) {
            if (outside)
                addLine(out, g.f1 - d * (2.0 * asz), g.f1);
            addArrow(out, arrow, arrowBlock, g.f1, outside ? d : d * -1.0, asz);
        }
        if (!sd2) {
            if (outside)
                addLine(out, g.f2, g.f2 + d * (2.0 * asz));
            addArrow(out, arrow, arrowBlock, g.f2, outside ? d * -1.0 : d, asz);
        }
        break;
    }
    case DimensionKind::Radial: {
        const Point3 u = unit(chord - center);
        // A leader outside the arc carries its head: the tip touches the arc from outside.
        if (leaderLength > 0.0)
            addLine(out, chord, chord + u * leaderLength);
        else
            addLine(out, center, chord);
        addArrow(out, arrow, arrowBlock, chord, leaderLength > 0.0 ? u * -1.0 : u, asz);
        break;
    }
    case DimensionKind::Diametric: {
        const Point3 u = unit(chord - farChord);
        addLine(out, farChord, chord);
        const bool outside = arrowsOutside(db, arrow, chord.distanceTo(farChord), 0.0, asz);
        if (outside) {
            addLine(out, chord, chord + u * (2.0 * asz));
            addLine(out, farChord - u * (2.0 * asz), farChord);
        }
        addArrow(out, arrow, arrowBlock, chord, outside ? u * -1.0 : u, asz);
        addArrow(out, arrow, arrowBlock, farChord, outside ? u : u * -1.0, asz);
        break;
    }
    case DimensionKind::ArcLength:
    case DimensionKind::Angular3Pt:
    case DimensionKind::Angular2Line: {
        const double a1 = g.a0 + g.sweep;
        auto radialExt = [&](double a, double r) {
            if (g.radius > r + exo)
                addLine(out, polar(g.vertex, a, r + exo), polar(g.vertex, a, g.radius + exe));
            else if (g.radius < r - exo)
                addLine(out, polar(g.vertex, a, r - exo), polar(g.vertex, a, g.radius - exe));
        };
        if (!se1)
            radialExt(g.a0, g.r1);
        if (!se2)
            radialExt(a1, g.r2);
        const double half = g.sweep / 2.0;
        const bool outside = arrowsOutside(db, arrow, g.radius * g.sweep, 0.0, asz);
        const double tail = g.radius > kTiny ? 2.0 * asz / g.radius : 0.0;
        const double flip = outside ? -1.0 : 1.0;
        if (!sd1) {
            addArc(out, g.vertex, g.radius, g.a0, half);
            if (outside)
                addArc(out, g.vertex, g.radius, g.a0 - tail, tail);
            addArrow(out, arrow, arrowBlock, polar(g.vertex, g.a0, g.radius),
                     Point3{std::sin(g.a0), -std::cos(g.a0), 0.0} * flip, asz);
        }
        if (!sd2) {
            addArc(out, g.vertex, g.radius, g.a0 + half, half);
            if (outside)
                addArc(out, g.vertex, g.radius, a1, tail);
            addArrow(out, arrow, arrowBlock, polar(g.vertex, a1, g.radius), Point3{-std::sin(a1), std::cos(a1), 0.0} * flip,
                     asz);
        }
        break;
    }
    }
}

std::vector<std::unique_ptr<Entity>> Dimension::renderGeometry(const Database& db, const Layout& g) const
{
    std::vector<std::unique_ptr<Entity>> out;
    EntitySink sink{out};
    const CString& arrowName = dimArrowBlock(db);
    const ArrowKind arrow = arrowKindFromName(arrowName);
    drawPieces(db, g, arrow, arrow == ArrowKind::UserBlock ? db.blocks().getAt(arrowName) : ObjectId(), sink);
    if (auto mtext = textPicture(db, g))
        out.push_back(std::move(mtext));
    // The picture lies on the dimension's layer; colours come from DIMCLRD and DIMCLRT.
    // Their 0 (by block) shows the dimension's own colour; for a dimension coloured
    // by layer the picture says so itself, which every reader resolves alike.
    const int own = colorIndex() < 0 ? kColorByLayer : colorIndex();
    for (auto& e : out) {
        shareLook(*e);
        const int clr = dimVarInt(db, e->type() == ObjectType::MText ? DimVar::DIMCLRT : DimVar::DIMCLRD);
        e->setColorIndex(clr != 0 ? clr : (own == kColorByLayer ? kColorByLayer : kColorByBlock));
    }
    return out;
}

std::unique_ptr<MTextEntity> Dimension::textPicture(const Database& db, const Layout& g) const
{
    const CString& text = g.shown;
    if (text.IsEmpty())
        return nullptr;
    auto mtext = std::make_unique<MTextEntity>();
    mtext->setContents(text);
    mtext->setLocation(g.textPos);
    mtext->setTextHeight(g.textHeight);
    mtext->setRotation(g.textRot);
    mtext->setAttachment(5);
    const ObjectId style = dimTextStyle(db);
    mtext->setTextStyleId(style);
    double factor = 1.0;
    if (const auto* ts = db.open<TextStyleRecord>(style, true))
        factor = ts->xScale() > 0.0 ? ts->xScale() : 1.0;
    mtext->setMeasureFactor(textFactor(text, factor));
    return mtext;
}

namespace {

bool sameBits(Point3 a, Point3 b)
{
    return std::memcmp(&a, &b, sizeof(Point3)) == 0;
}

// A user block's base point; none without the record.
std::optional<Point3> blockOrigin(const Database& db, ObjectId block)
{
    if (const auto* record = db.open<BlockRecord>(block, true))
        return record->origin();
    return std::nullopt;
}

} // namespace

const std::vector<Dimension::Stroke>& Dimension::strokes(const Database& db) const
{
    Picture& p = currentPicture(db);
    if (p.strokesDrawn && (!p.userHeads || p.headsCheckedAt == db.definitionMark()))
        return p.strokes;
    const CString& arrowName = dimArrowBlock(db);
    const ArrowKind arrow = arrowKindFromName(arrowName);
    const ObjectId block = arrow == ArrowKind::UserBlock ? db.blocks().getAt(arrowName) : ObjectId();
    // Whether the user block measures as when the heads were measured.
    std::optional<Extents3> inside;
    std::optional<Point3> origin;
    if (!block.isNull()) {
        inside = BlockReference::plainBlockExtents(db, block);
        origin = blockOrigin(db, block);
    }
    const bool sameHeads = p.userHeads && block == p.headBlock && inside.has_value() == p.headInside.has_value() &&
                           origin.has_value() == p.headOrigin.has_value() &&
                           (!inside || (sameBits(inside->minPoint(), p.headInside->minPoint()) &&
                                        sameBits(inside->maxPoint(), p.headInside->maxPoint()))) &&
                           (!origin || sameBits(*origin, *p.headOrigin));
    // A block that inserts others is measured anew after every write.
    const bool keepHeads = sameHeads && (block.isNull() || inside.has_value());
    p.headsCheckedAt = db.definitionMark();
    if (p.strokesDrawn && keepHeads)
        return p.strokes;
    std::vector<HeadBox> before;
    if (keepHeads)
        before.swap(p.heads);
    p.heads.clear();
    p.strokes.clear();
    p.extents = Extents3();
    p.headExtents = Extents3();
    StrokeSink sink{db, p.strokes, p.extents, p.headExtents, p.heads, before, inside};
    drawPieces(db, p.layout, arrow, block, sink);
    p.userHeads = arrow == ArrowKind::UserBlock;
    p.headBlock = block;
    p.headInside = inside;
    p.headOrigin = origin;
    p.strokesFollowText = (m_kind == DimensionKind::Aligned || m_kind == DimensionKind::Rotated) &&
                          dimVarInt(db, DimVar::DIMTAD) == 0;
    p.strokesDrawn = true;
    return p.strokes;
}

std::vector<Dimension::Stroke> Dimension::lines(const Database& db) const
{
    const Picture& p = currentPicture(db);
    std::vector<Stroke> out;
    LineSink sink{out};
    // The heads' kind decides whether they stand outside on tails; a user
    // block's contents draw no line of the picture, so it is not looked up.
    drawPieces(db, p.layout, arrowKindFromName(dimArrowBlock(db)), ObjectId(), sink);
    return out;
}

Extents3 Dimension::textExtents(const Database& db) const
{
    return keptTextExtents(db, currentPicture(db));
}

Extents3 Dimension::keptTextExtents(const Database& db, Picture& p) const
{
    if (p.textExtents)
        return *p.textExtents;
    const Layout& g = p.layout;
    if (g.shown.IsEmpty()) {
        p.textExtents = Extents3();
        return *p.textExtents;
    }
    const bool measured = p.textBoxMeasured && p.boxShown == g.shown && sameBits(p.boxHeight, g.textHeight) &&
                          p.boxXScale.has_value() == p.textXScale.has_value() &&
                          (!p.boxXScale || sameBits(*p.boxXScale, *p.textXScale));
    if (!measured) {
        p.textBox = textPicture(db, g)->localBox();
        p.boxShown = g.shown;
        p.boxHeight = g.textHeight;
        p.boxXScale = p.textXScale;
        p.textBoxMeasured = true;
    }
    // Placed as the text of the picture would be.
    p.textExtents = MTextEntity::placedBox(p.textBox, g.textPos, g.textRot);
    return *p.textExtents;
}

Extents3 Dimension::geomExtents(const Database& db) const
{
    // The strokes' pieces bring their extents; the heads' are taken anew
    // where their block has changed.
    strokes(db);
    Picture& p = *m_picture;
    Extents3 ext = p.extents;
    ext.add(p.headExtents);
    ext.add(keptTextExtents(db, p));
    return ext;
}

void Dimension::transformBy(const Matrix3& m)
{
    for (Point3* p : {&xLine1, &xLine2, &dimLine, &center, &chord, &farChord, &arcPoint, &line2Start, &line2End,
                      &m_textPos})
        *p = m.apply(*p);
    leaderLength *= m.scaleXY();
    rotation = m.applyVector({std::cos(rotation), std::sin(rotation), 0.0}).angleXY();
    if (m_textRotation != 0.0)
        m_textRotation = m.applyVector({std::cos(m_textRotation), std::sin(m_textRotation), 0.0}).angleXY();
}

std::unique_ptr<Entity> Dimension::clone() const
{
    return std::make_unique<Dimension>(*this);
}

bool Dimension::explode(const Database& db, std::vector<std::unique_ptr<Entity>>& pieces) const
{
    for (auto& e : renderGeometry(db)) {
        if (e->colorIndex() == kColorByBlock)
            e->setColorIndex(colorIndex());
        pieces.push_back(std::move(e));
    }
    return true;
}

void Dimension::remapIds(const IdMap& map)
{
    Entity::remapIds(map);
    m_style = map(m_style);
    if (m_overrides && m_overrides->textStyle)
        m_overrides->textStyle = map(*m_overrides->textStyle);
    ++m_edits;
}

CString Dimension::writtenText(const Database& db) const
{
    return writtenText(shownText(db));
}

CString Dimension::writtenText(const CString& shown) const
{
    if (m_text == L" ")
        return m_text;
    CString text = withoutWidthCode(shown);
    text.Replace(L"%%d", L"\u00B0");
    text.Replace(L"%%D", L"\u00B0");
    return text;
}

const char* Dimension::dxfType() const
{
    return m_kind == DimensionKind::ArcLength ? "ARC_DIMENSION" : "DIMENSION";
}

void Dimension::writeDxf(DxfOutput& out, const DxfWriteContext& ctx) const
{
    const Database& db = ctx.database();
    // A check of the values needs the places alone, and these need the text
    // only beside a radial leader: no text is formatted for it elsewhere.
    std::optional<Layout> places;
    if (out.valuesOnly() && !textPlacesLeader())
        places = layout(db, false);
    const Layout& g = places ? *places : currentPicture(db).layout;
    int type = 0;
    Point3 def;
    switch (m_kind) {
    case DimensionKind::Rotated: type = 0; def = g.f2; break;
    case DimensionKind::Aligned: type = 1; def = g.f2; break;
    case DimensionKind::Angular2Line: type = 2; def = line2End; break;
    case DimensionKind::Diametric: type = 3; def = farChord; break;
    case DimensionKind::Radial: type = 4; def = center; break;
    // Not every reader draws a three-point angle: it goes as the angle of its
    // two legs from the vertex, which measures and draws the same.
    case DimensionKind::Angular3Pt: type = 2; def = xLine2; break;
    case DimensionKind::ArcLength: type = 5; def = arcPoint; break;
    }
    out.text(100, "AcDbDimension");
    out.text(2, ctx.dimensionBlockName(id()));
    out.point(10, def);
    out.point(11, g.textPos);
    out.integer(70, type | 32 | (m_userText ? 128 : 0));
    out.integer(71, 5);
    out.integer(72, 1);
    out.real(41, 1.0);
    const bool angular = m_kind == DimensionKind::Angular3Pt || m_kind == DimensionKind::Angular2Line;
    out.real(42, angular ? measurement() * 180.0 / kPi : measurement());
    // Readers that draw a dimension from its text (LibreCAD) would print an
    // inline width code: the width goes with the dimension's text style, and
    // the picture keeps it inline for readers that take no width from a style.
    // A measured value is written as the host formats it, so that no reader
    // formats it anew from the header's variables rather than the style's.
    if (!out.valuesOnly())
        if (const CString text = writtenText(g.shown); !text.IsEmpty())
            out.text(1, text);
    if (m_textRotation != 0.0)
        out.real(53, m_textRotation * 180.0 / kPi);
    const std::string& style = ctx.recordName(m_style);
    out.text(3, style.empty() ? std::string_view("Standard") : std::string_view(style));
    switch (m_kind) {
    case DimensionKind::Aligned:
    case DimensionKind::Rotated:
        out.text(100, "AcDbAlignedDimension");
        out.point(13, xLine1);
        out.point(14, xLine2);
        if (m_kind == DimensionKind::Rotated)
            out.real(50, rotation * 180.0 / kPi);
        if (m_oblique != 0.0)
            out.real(52, m_oblique * 180.0 / kPi);
        if (m_kind == DimensionKind::Rotated)
            out.text(100, "AcDbRotatedDimension");
        break;
    case DimensionKind::Radial:
    case DimensionKind::Diametric:
        out.text(100, m_kind == DimensionKind::Radial ? "AcDbRadialDimension" : "AcDbDiametricDimension");
        out.point(15, chord);
        out.real(40, leaderLength);
        break;
    case DimensionKind::Angular3Pt:
        out.text(100, "AcDb2LineAngularDimension");
        out.point(13, center);
        out.point(14, xLine1);
        out.point(15, center);
        out.point(16, arcPoint);
        break;
    case DimensionKind::Angular2Line:
        out.text(100, "AcDb2LineAngularDimension");
        out.point(13, xLine1);
        out.point(14, xLine2);
        out.point(15, line2Start);
        out.point(16, arcPoint);
        break;
    case DimensionKind::ArcLength:
        out.text(100, "AcDbArcDimension");
        out.point(13, xLine1);
        out.point(14, xLine2);
        out.point(15, center);
        out.real(40, g.a0);
        out.real(41, g.a0 + g.sweep);
        out.integer(70, 0);
        out.integer(71, 0);
        out.point(16, {});
        out.point(17, {});
        break;
    }
    // Per-dimension overrides as AutoCAD keeps them: extended data of ACAD.
    if (m_overrides && !m_overrides->isEmpty()) {
        out.text(1001, "ACAD");
        out.text(1000, "DSTYLE");
        out.text(1002, "{");
        for (const auto& [var, value] : m_overrides->numbers()) {
            const DimVarInfo& info = dimVarInfo(var);
            out.integer(1070, info.dxfCode);
            if (info.integer)
                out.integer(1070, std::lround(value));
            else
                out.real(1040, value);
        }
        if (m_overrides->textStyle && ctx.recordHandle(*m_overrides->textStyle) != 0) {
            out.integer(1070, 340);
            out.handle(1005, ctx.recordHandle(*m_overrides->textStyle));
        }
        auto arrowOverride = [&](const std::optional<CString>& name, int code) {
            if (!name)
                return;
            const std::uint64_t h = ctx.arrowBlockHandle(*name);
            if (h != 0) {
                out.integer(1070, code);
                out.handle(1005, h);
            }
        };
        arrowOverride(m_overrides->arrowBlock, 342);
        arrowOverride(m_overrides->leaderArrowBlock, 341);
        out.text(1002, "}");
    }
}

} // namespace cadhost
