// DMT's texts stay readable on every reference bridge: its dimension texts,
// codes, captions and titles are crossed by no line that is not their own:
// a duct circle, an outline, a centre line, a table's or a leader's line,
// another dimension's dimension or extension line. The crossings still
// known are registered per bridge and may only fall.
#include "BridgeRegister.h"
#include "BridgeTest.h"

#include "DrawingCheck.h"
#include "ReferenceBridges.h"

#include "RowName.h"

#include "CKmExtents3d.h"
#include "CKmSegmentBox.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "Entity.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Crossings still known per bridge; a bridge not listed has none.
using RegisteredCrossings = bridgetest::BridgeCount;

const RegisteredCrossings kCrossings[] = {
    {"Default", 22},            {"Spans40_65_40", 79},   {"Spans108_200_108", 13},   {"TwoMidSpans", 22},
    {"ThreeMidSpans150", 93},  {"Deck13_5", 10},         {"FourCellsInclined", 120}, {"ZeroBlock8", 22},
    {"FirstSegment5Plain", 20}, {"Closures3", 88},       {"Sloped5Deep", 52},       {"ThreeCellsSolid", 109},
    {"FiveCells25", 185},
};

using bridgetest::ExpectNoMoreThanRegistered;

// A line of the drawing and the dimension it belongs to (-1: none).
struct Stroke
{
    cadhost::Point3 a, b;
    int owner = -1;
};

struct Ring
{
    cadhost::Point3 centre;
    double radius = 0.0;
};

struct Label
{
    std::string text;
    CKmExtents3d box;
    int owner = -1;
};

std::string LayerOf(const cadhost::Database& db, const cadhost::Entity& e)
{
    const auto* layer = db.open<cadhost::LayerRecord>(e.layerId());
    return layer != nullptr ? layer->name().ToUtf8() : std::string();
}

// The box shrunk so that a line grazing its edge leaves the text readable.
CKmExtents3d Inner(const cadhost::Extents3& e)
{
    const double w = e.maxPoint().x - e.minPoint().x, h = e.maxPoint().y - e.minPoint().y;
    const double inset = 0.1 * std::min(w, h);
    return CKmExtents3d(CKmPoint3d(e.minPoint().x + inset, e.minPoint().y + inset, 0.0),
                        CKmPoint3d(e.maxPoint().x - inset, e.maxPoint().y - inset, 0.0));
}

bool RingCrosses(const Ring& r, const CKmExtents3d& box)
{
    const CKmPoint3d lo = box.MinPoint(), hi = box.MaxPoint();
    const double nx = std::clamp(r.centre.x, lo.x, hi.x) - r.centre.x;
    const double ny = std::clamp(r.centre.y, lo.y, hi.y) - r.centre.y;
    const double fx = std::max(std::fabs(lo.x - r.centre.x), std::fabs(hi.x - r.centre.x));
    const double fy = std::max(std::fabs(lo.y - r.centre.y), std::fabs(hi.y - r.centre.y));
    return std::hypot(nx, ny) < r.radius && std::hypot(fx, fy) > r.radius;
}

// Texts of the drawing's model space (notes aside: their symbols stand in
// their lines' gaps) crossed by a line or circle not their own.
std::vector<std::string> TextsCrossedByLines(const cadhost::Database& db)
{
    std::vector<Stroke> strokes;
    std::vector<Ring> rings;
    std::vector<Label> labels;
    int dimension = 0;
    const auto addText = [&](const cadhost::Entity& e, const std::string& text, int owner) {
        const cadhost::Extents3 box = e.geomExtents(db);
        if (box.isValid() && text.find_first_not_of(' ') != std::string::npos)
            labels.push_back({text, Inner(box), owner});
    };
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId())) {
        const auto* e = dynamic_cast<const cadhost::Entity*>(db.object(id));
        if (e == nullptr || e->isErased())
            continue;
        if (const auto* line = dynamic_cast<const cadhost::LineEntity*>(e))
            strokes.push_back({line->startPoint(), line->endPoint()});
        else if (const auto* pl = dynamic_cast<const cadhost::PolylineEntity*>(e)) {
            for (int i = 0; i + 1 < pl->numVerts() || (pl->isClosed() && i < pl->numVerts()); ++i)
                strokes.push_back({pl->pointAt(i), pl->pointAt((i + 1) % pl->numVerts())});
        } else if (const auto* circle = dynamic_cast<const cadhost::CircleEntity*>(e))
            rings.push_back({circle->center(), circle->radius()});
        else if (const auto* text = dynamic_cast<const cadhost::TextEntity*>(e)) {
            if (LayerOf(db, *e) != "KW-附注")
                addText(*e, text->textString().ToUtf8(), -1);
        } else if (const auto* d = dynamic_cast<const cadhost::Dimension*>(e)) {
            for (const auto& piece : d->renderGeometry(db)) {
                if (const auto* l = dynamic_cast<const cadhost::LineEntity*>(piece.get()))
                    strokes.push_back({l->startPoint(), l->endPoint(), dimension});
                else if (const auto* m = dynamic_cast<const cadhost::MTextEntity*>(piece.get()))
                    addText(*m, m->contents().ToUtf8(), dimension);
            }
            ++dimension;
        }
    }
    std::vector<std::string> found;
    const auto at = [](const cadhost::Point3& p) { return CKmPoint3d(p.x, p.y, 0.0); };
    for (const Label& label : labels) {
        std::ostringstream what;
        for (const Stroke& s : strokes)
            if ((s.owner < 0 || s.owner != label.owner) && CKmSegmentBox::Crosses(at(s.a), at(s.b), label.box)) {
                what << "a line from (" << s.a.x << ", " << s.a.y << ") to (" << s.b.x << ", " << s.b.y << ")";
                break;
            }
        if (what.str().empty())
            for (const Ring& r : rings)
                if (RingCrosses(r, label.box)) {
                    what << "a circle at (" << r.centre.x << ", " << r.centre.y << ") radius " << r.radius;
                    break;
                }
        if (!what.str().empty()) {
            std::ostringstream os;
            os << "\"" << label.text << "\" at (" << label.box.MinPoint().x << ", " << label.box.MinPoint().y
               << ") crossed by " << what.str();
            found.push_back(os.str());
        }
    }
    return found;
}

// A level dimension standing outside others: its extension lines' feet, its
// line and strokes, its span, the side its line stands on (+1 over its feet,
// -1 under them).
struct LevelDim
{
    double feet = 0.0, line = 0.0, x0 = 0.0, x1 = 0.0, side = 1.0;
    std::vector<Stroke> strokes;
    std::vector<Label> texts;
};

// The level dimensions of the drawing's model space.
std::vector<LevelDim> LevelDims(const cadhost::Database& db)
{
    std::vector<LevelDim> dims;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId())) {
        const auto* d = dynamic_cast<const cadhost::Dimension*>(db.object(id));
        if (d == nullptr || d->isErased())
            continue;
        // Measured along x: rotated by 0, or aligned on level origins.
        const bool alongX = d->kind() == cadhost::DimensionKind::Rotated
                               ? std::fabs(d->rotation) <= 1e-9
                               : d->kind() == cadhost::DimensionKind::Aligned && std::fabs(d->xLine1.y - d->xLine2.y) <= 1e-6;
        if (!alongX)
            continue;
        LevelDim level;
        level.line = d->dimLine.y;
        level.side = level.line > std::max(d->xLine1.y, d->xLine2.y) ? 1.0 : -1.0;
        level.feet = level.side > 0.0 ? std::max(d->xLine1.y, d->xLine2.y) : std::min(d->xLine1.y, d->xLine2.y);
        level.x0 = std::min(d->xLine1.x, d->xLine2.x);
        level.x1 = std::max(d->xLine1.x, d->xLine2.x);
        if ((level.line - level.feet) * level.side <= 0.0)
            continue;
        for (const auto& piece : d->renderGeometry(db)) {
            if (const auto* l = dynamic_cast<const cadhost::LineEntity*>(piece.get()))
                level.strokes.push_back({l->startPoint(), l->endPoint()});
            else if (const auto* m = dynamic_cast<const cadhost::MTextEntity*>(piece.get())) {
                const cadhost::Extents3 box = m->geomExtents(db);
                if (box.isValid())
                    level.texts.push_back({m->contents().ToUtf8(), Inner(box)});
            }
        }
        dims.push_back(std::move(level));
    }
    return dims;
}

// Texts of level dimensions whose lines stand between another level
// dimension's feet and its line, on the same side, within its span (the
// ducts' chain under the deck width, the bottom ducts' chain over the widths
// below), that a line of the dimension outside them runs through.
std::vector<std::string> RowTextsStruckByTheRowOver(const cadhost::Database& db)
{
    const std::vector<LevelDim> dims = LevelDims(db);
    const auto at = [](const cadhost::Point3& p) { return CKmPoint3d(p.x, p.y, 0.0); };
    std::vector<std::string> found;
    for (const LevelDim& over : dims)
        for (const LevelDim& under : dims) {
            const double k = over.side;
            if (&under == &over || under.side != k || (under.line - over.feet) * k <= 0.0 ||
                (under.line - over.line) * k >= 0.0 || under.x0 < over.x0 - 1e-6 || under.x1 > over.x1 + 1e-6)
                continue;
            for (const Label& text : under.texts)
                for (const Stroke& s : over.strokes)
                    if (CKmSegmentBox::Crosses(at(s.a), at(s.b), text.box)) {
                        std::ostringstream os;
                        os << "\"" << text.text << "\" at (" << text.box.MinPoint().x << ", " << text.box.MinPoint().y
                           << ") struck by the row outside it at " << over.line;
                        found.push_back(os.str());
                        break;
                    }
        }
    return found;
}

// Pairs of level dimensions on one side, one's line past the other's feet
// (the chains over the webs' tops under the ducts' chain over the deck),
// their spans overlapping, where a line of either runs through a text of the
// other.
std::vector<std::string> TextsStruckAcrossStackedRows(const cadhost::Database& db)
{
    const std::vector<LevelDim> dims = LevelDims(db);
    const auto at = [](const cadhost::Point3& p) { return CKmPoint3d(p.x, p.y, 0.0); };
    const auto struck = [&](const LevelDim& texts, const LevelDim& lines, std::vector<std::string>& found) {
        for (const Label& text : texts.texts)
            for (const Stroke& s : lines.strokes)
                if (CKmSegmentBox::Crosses(at(s.a), at(s.b), text.box)) {
                    std::ostringstream os;
                    os << "\"" << text.text << "\" at (" << text.box.MinPoint().x << ", " << text.box.MinPoint().y
                       << ") struck by the row at " << lines.line;
                    found.push_back(os.str());
                    break;
                }
    };
    std::vector<std::string> found;
    for (const LevelDim& over : dims)
        for (const LevelDim& under : dims) {
            const double k = over.side;
            if (&under == &over || under.side != k || (over.feet - under.line) * k <= 0.0 || under.x1 < over.x0 ||
                over.x1 < under.x0)
                continue;
            struck(under, over, found);
            struck(over, under, found);
        }
    return found;
}

// What counts: a line or a circle's rim through a text's box; not one
// beside it, nor a circle round it, nor anything through the notes.
struct CrossCase
{
    const char* name;
    const wchar_t* layer; // of the text
    bool circle;          // else a level line
    double offset;        // line: its distance above the text's middle; circle: its centre's, right of it
    double radius;
    bool crossed;
};

void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.name; }

class TextCrossCases : public ::testing::TestWithParam<CrossCase>
{
};

TEST_P(TextCrossCases, CountsOnlyWhatRunsThroughAText)
{
    const CrossCase& c = GetParam();
    cadhost::Database db;
    auto layer = std::make_unique<cadhost::LayerRecord>();
    layer->setName(c.layer);
    const cadhost::ObjectId layerId = db.addRecord(std::move(layer));
    auto text = std::make_unique<cadhost::TextEntity>();
    text->setTextString(L"2X48");
    text->setHeight(3.0);
    text->setHorizontalMode(cadhost::kTextCenter);
    text->setVerticalMode(cadhost::kTextVertMid);
    text->setAlignmentPoint({100.0, 100.0, 0.0});
    text->setLayerId(layerId);
    db.appendEntity(db.modelSpaceId(), std::move(text));
    if (c.circle)
        db.appendEntity(db.modelSpaceId(),
                        std::make_unique<cadhost::CircleEntity>(cadhost::Point3{100.0 + c.offset, 100.0, 0.0}, c.radius));
    else
        db.appendEntity(db.modelSpaceId(), std::make_unique<cadhost::LineEntity>(
                                               cadhost::Point3{60.0, 100.0 + c.offset, 0.0},
                                               cadhost::Point3{140.0, 100.0 + c.offset, 0.0}));
    EXPECT_EQ(TextsCrossedByLines(db).size(), c.crossed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCrossCases,
    ::testing::Values(CrossCase{"LineThrough", L"KW-标注", false, 0.0, 0.0, true},
                      CrossCase{"LineBeside", L"KW-标注", false, 2.5, 0.0, false},
                      CrossCase{"DuctOnText", L"KW-标注", true, 1.0, 1.0, true},
                      CrossCase{"CircleRound", L"KW-标注", true, 0.0, 30.0, false},
                      CrossCase{"CircleBeside", L"KW-标注", true, 20.0, 1.0, false},
                      CrossCase{"NotesAside", L"KW-附注", false, 0.0, 0.0, false}),
    RowName());

class DmtTextsCrossed : public bridgetest::BridgeTest,
                        public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(DmtTextsCrossed, NoMoreThanRegistered)
{
    const std::string bridge = GetParam().name;
    ASSERT_NO_FATAL_FAILURE(DrawOn(bridge, "DMT"));
    const std::vector<std::string> crossed = TextsCrossedByLines(db());
    // DMT_CROSSINGS set: every crossing is listed.
    if (std::getenv("DMT_CROSSINGS") != nullptr)
        for (const std::string& c : crossed)
            std::cout << c << "\n";
    ExpectNoMoreThanRegistered(bridge, kCrossings, crossed, "DMT texts crossed");
}

// Texts of a row under another still struck by the row over them (a text
// the seating moved there); a bridge not listed has none. May only fall.
const RegisteredCrossings kStruckByTheRowOver[] = {
    {"FiveCells25", 0},
};

// The deck width over the ducts' chain, and the widths below under the
// bottom ducts' chain, stand out past the tiers the chain's texts take: their
// lines run through none of them.
TEST_P(DmtTextsCrossed, ChainTextsClearOfTheRowOverThem)
{
    const std::string bridge = GetParam().name;
    ASSERT_NO_FATAL_FAILURE(DrawOn(bridge, "DMT"));
    ExpectNoMoreThanRegistered(bridge, kStruckByTheRowOver, RowTextsStruckByTheRowOver(db()), "chain texts struck by the row over them");
}

// Texts struck across stacked rows still known per bridge; a bridge not
// listed has none. May only fall.
const RegisteredCrossings kStruckAcrossRows[] = {
    {"Closures3", 2},
};

// The ducts' chain over the deck starts its extension lines over the chains
// over the webs' tops, their texts as they may be seated included: neither
// runs a line through the other's texts.
TEST_P(DmtTextsCrossed, StackedRowsClearOfEachOthersTexts)
{
    const std::string bridge = GetParam().name;
    ASSERT_NO_FATAL_FAILURE(DrawOn(bridge, "DMT"));
    const std::vector<std::string> struck = TextsStruckAcrossStackedRows(db());
    if (std::getenv("DMT_CROSSINGS") != nullptr)
        for (const std::string& c : struck)
            std::cout << c << "\n";
    ExpectNoMoreThanRegistered(bridge, kStruckAcrossRows, struck, "texts struck across stacked rows");
}

// A dimension of the drawing's model space with its lines and texts as
// drawn; a lone depth is a vertical dimension measured at one x (a slab's
// thickness, the crown's depth) that no other vertical dimension shares its
// line with.
struct DrawnDim
{
    const cadhost::Dimension* d;
    std::vector<Stroke> strokes;
    std::vector<Label> texts;
    bool loneDepth = false;
    double x = 0.0; // a depth's line
};

std::vector<DrawnDim> DrawnDims(const cadhost::Database& db)
{
    std::vector<DrawnDim> dims;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId())) {
        const auto* d = dynamic_cast<const cadhost::Dimension*>(db.object(id));
        if (d == nullptr || d->isErased())
            continue;
        DrawnDim dim{d, {}, {}};
        for (const auto& piece : d->renderGeometry(db)) {
            if (const auto* l = dynamic_cast<const cadhost::LineEntity*>(piece.get()))
                dim.strokes.push_back({l->startPoint(), l->endPoint()});
            else if (const auto* m = dynamic_cast<const cadhost::MTextEntity*>(piece.get())) {
                const cadhost::Extents3 box = m->geomExtents(db);
                if (box.isValid())
                    dim.texts.push_back({m->contents().ToUtf8(), Inner(box)});
            }
        }
        dims.push_back(std::move(dim));
    }
    // Measured along y at one x: its line's x and span.
    const auto depth = [](const cadhost::Dimension& d, double& x, double& y0, double& y1) {
        const bool alongY = d.kind() == cadhost::DimensionKind::Rotated ? std::fabs(std::fabs(d.rotation) - M_PI / 2.0) <= 1e-9
                                                                          : d.kind() == cadhost::DimensionKind::Aligned;
        x = d.dimLine.x;
        y0 = std::min(d.xLine1.y, d.xLine2.y);
        y1 = std::max(d.xLine1.y, d.xLine2.y);
        return alongY && std::fabs(d.xLine1.x - d.xLine2.x) <= 1e-6 && y1 - y0 > 1e-6;
    };
    for (DrawnDim& own : dims) {
        double y0 = 0.0, y1 = 0.0;
        if (!depth(*own.d, own.x, y0, y1))
            continue;
        own.loneDepth = std::none_of(dims.begin(), dims.end(), [&](const DrawnDim& o) {
            double ox = 0.0, oy0 = 0.0, oy1 = 0.0;
            return &o != &own && depth(*o.d, ox, oy0, oy1) && std::fabs(ox - own.x) <= 1e-6 && oy0 < y1 + 1e-6 &&
                   y0 < oy1 + 1e-6;
        });
    }
    return dims;
}

CKmPoint3d At(const cadhost::Point3& p) { return CKmPoint3d(p.x, p.y, 0.0); }

bool StrikesThrough(const DrawnDim& dim, const Label& text)
{
    return std::any_of(dim.strokes.begin(), dim.strokes.end(),
                       [&](const Stroke& s) { return CKmSegmentBox::Crosses(At(s.a), At(s.b), text.box); });
}

// Texts of other dimensions that a lone depth runs through: its dimension
// and extension lines through their boxes.
std::vector<std::string> TextsStruckByTheDepths(const cadhost::Database& db)
{
    const std::vector<DrawnDim> dims = DrawnDims(db);
    std::vector<std::string> found;
    for (const DrawnDim& own : dims) {
        if (!own.loneDepth)
            continue;
        for (const DrawnDim& other : dims)
            for (const Label& text : other.texts)
                if (&other != &own && StrikesThrough(own, text)) {
                    std::ostringstream os;
                    os << "\"" << text.text << "\" at (" << text.box.MinPoint().x << ", " << text.box.MinPoint().y
                       << ") struck by the depth at x " << own.x;
                    found.push_back(os.str());
                }
    }
    return found;
}

// The texts of the lone depths that another dimension runs a line through.
std::vector<std::string> DepthTextsStruck(const cadhost::Database& db)
{
    const std::vector<DrawnDim> dims = DrawnDims(db);
    std::vector<std::string> found;
    for (const DrawnDim& own : dims) {
        if (!own.loneDepth)
            continue;
        for (const Label& text : own.texts)
            for (const DrawnDim& other : dims)
                if (&other != &own && StrikesThrough(other, text)) {
                    std::ostringstream os;
                    os << "\"" << text.text << "\" of the depth at x " << own.x << " (" << text.box.MinPoint().x << ", "
                       << text.box.MinPoint().y << ") struck by a line of \""
                       << (other.texts.empty() ? std::string() : other.texts.front().text) << "\"";
                    found.push_back(os.str());
                }
    }
    return found;
}

// Lone depths struck through texts still known per bridge; a bridge not
// listed has none. May only fall.
const RegisteredCrossings kStruckByTheDepths[] = {
    {"Default", 1},             {"Spans40_65_40", 2},    {"TwoMidSpans", 1},
    {"ThreeMidSpans150", 3},    {"FourCellsInclined", 3}, {"ZeroBlock8", 1},         {"FirstSegment5Plain", 1},
    {"Closures3", 2},           {"Sloped5Deep", 1},       {"ThreeCellsSolid", 2},     {"FiveCells25", 3},
};

// A depth of the section steps across, its text with it, to where its lines
// run through the fewest texts of the page.
TEST_P(DmtTextsCrossed, DepthsClearOfTheTexts)
{
    const std::string bridge = GetParam().name;
    ASSERT_NO_FATAL_FAILURE(DrawOn(bridge, "DMT"));
    ExpectNoMoreThanRegistered(bridge, kStruckByTheDepths, TextsStruckByTheDepths(db()), "texts struck by the depths");
}

// Texts of lone depths struck by other dimensions' lines still known per
// bridge; a bridge not listed has none. May only fall.
const RegisteredCrossings kDepthTextsStruck[] = {
    {"Spans40_65_40", 8}, {"ThreeMidSpans150", 2}, {"Deck13_5", 1},    {"FourCellsInclined", 2},
    {"Closures3", 1},    {"FiveCells25", 5},
};

// A depth that steps across takes its text along, slid along its line where
// need be, to no place where another dimension's lines run through it.
TEST_P(DmtTextsCrossed, DepthTextsClearOfOtherLines)
{
    const std::string bridge = GetParam().name;
    ASSERT_NO_FATAL_FAILURE(DrawOn(bridge, "DMT"));
    ExpectNoMoreThanRegistered(bridge, kDepthTextsStruck, DepthTextsStruck(db()), "depth texts struck");
}

// The deck's slope marks ("2%") slide along the deck clear of the web tops'
// depths and the other dimensions' lines on every bridge.
TEST_P(DmtTextsCrossed, SlopeMarksClearOfDimensionLines)
{
    ASSERT_NO_FATAL_FAILURE(DrawOn(GetParam().name, "DMT"));
    std::string struck;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughPlainTexts(db()))
        if (f.text.find("%\" (TEXT") != std::string::npos)
            struck += f.text + "\n";
    EXPECT_TRUE(struck.empty()) << struck;
}

// Caption characters still struck on pages where every place beside the
// centre line, on a leader and below the box has a dimension's line through
// it; a bridge not listed has none. May only fall.
const RegisteredCrossings kCaptionStruck[] = {
    {"Spans40_65_40", 4}, {"FourCellsInclined", 2}, {"Closures3", 3},
    {"Sloped5Deep", 9},   {"ThreeCellsSolid", 12},  {"FiveCells25", 9},
};

// The centre line's caption, a character a line, stands where no dimension's
// extension or dimension line runs through any of its characters.
TEST_P(DmtTextsCrossed, CaptionClearOfDimensionLines)
{
    const std::string bridge = GetParam().name;
    ASSERT_NO_FATAL_FAILURE(DrawOn(bridge, "DMT"));
    std::vector<std::string> struck;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughPlainTexts(db()))
        for (const char* c : {"箱", "梁", "中", "心", "线"})
            if (f.text.find(std::string("runs through \"") + c + "\" (TEXT") != std::string::npos)
                struck.push_back(f.text);
    ExpectNoMoreThanRegistered(bridge, kCaptionStruck, struck, "caption characters struck");
}

// A web table whose cells a dimension's extension or dimension line runs
// through moves up or down its web, or to the web's other side (but beside
// the centre line), where none does; else under the box beside the tables
// there, with a leader to its ducts: no web code is struck.
TEST_P(DmtTextsCrossed, WebCodesClearOfDimensionLines)
{
    const std::string bridge = GetParam().name;
    ASSERT_NO_FATAL_FAILURE(DrawOn(bridge, "DMT"));
    std::vector<std::string> struck;
    for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughPlainTexts(db())) {
        const size_t at = f.text.find("runs through \"F");
        if (at != std::string::npos && std::isdigit(static_cast<unsigned char>(f.text[at + 15])) != 0)
            struck.push_back(f.text);
    }
    ExpectNoMoreThanRegistered(bridge, {}, struck, "web codes struck");
}

INSTANTIATE_TEST_SUITE_P(Bridges, DmtTextsCrossed, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
