// DMT's code tables under and over a section stay tied to their ducts on
// every reference bridge: a table stands at its ducts, with nothing but the
// section's dimensions between, or a leader runs from its edge to the rim
// of a duct. A table with another table between it and the section (one
// that sank or rose past another to find room) and no leader floats:
// nothing says which ducts it names; nothing of that is registered. A
// leader runs one way across and one way up or down, never back over its
// own way nor across itself: the leaders still known to hook back are
// registered per bridge and may only fall.
#include "BridgeRegister.h"
#include "BridgeTest.h"

#include "ReferenceBridges.h"

#include "RowName.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Entity.h"
#include "Group.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Points this close are one point (drawing units).
constexpr double kTouch = 1e-3;
// A leader runs through at most this many lines.
constexpr int kLeaderLines = 4;
// A leader may step back this far across or up (drawing units): a jog onto a
// grid line beside its table's corner, too short to be seen as a hook.
constexpr double kStepBack = 0.5;

struct Box
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    bool OnEdge(const cadhost::Point3& p) const
    {
        const bool inX = p.x > x0 - kTouch && p.x < x1 + kTouch, inY = p.y > y0 - kTouch && p.y < y1 + kTouch;
        return (inY && (std::fabs(p.x - x0) < kTouch || std::fabs(p.x - x1) < kTouch)) ||
               (inX && (std::fabs(p.y - y0) < kTouch || std::fabs(p.y - y1) < kTouch));
    }
};

struct Ring
{
    cadhost::Point3 centre;
    double radius = 0.0;
};

struct Stroke
{
    cadhost::Point3 a, b;
};

std::string LayerOf(const cadhost::Database& db, const cadhost::Entity& e)
{
    const auto* layer = db.open<cadhost::LayerRecord>(e.layerId());
    return layer != nullptr ? layer->name().ToUtf8() : std::string();
}

bool Same(const cadhost::Point3& a, const cadhost::Point3& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) < kTouch;
}

// The code tables of a drawing: groups of centred texts and lines, all on
// the dimension layer, their cells' extent.
std::vector<Box> CodeTables(const cadhost::Database& db, std::set<cadhost::ObjectId>& members)
{
    std::vector<Box> tables;
    for (cadhost::ObjectId gid : db.groupIds()) {
        const auto* group = db.open<cadhost::Group>(gid);
        if (group == nullptr || group->entityIds().empty())
            continue;
        bool table = true;
        int texts = 0, lines = 0;
        Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
        for (cadhost::ObjectId id : group->entityIds()) {
            const auto* e = db.open<cadhost::Entity>(id);
            if (e == nullptr || LayerOf(db, *e) != "KW-标注") {
                table = false;
                break;
            }
            if (const auto* t = dynamic_cast<const cadhost::TextEntity*>(e)) {
                table = table && t->horizontalMode() == cadhost::kTextCenter &&
                        t->verticalMode() == cadhost::kTextVertMid;
                ++texts;
            } else if (const auto* l = dynamic_cast<const cadhost::LineEntity*>(e)) {
                for (const cadhost::Point3& p : {l->startPoint(), l->endPoint()}) {
                    box.x0 = std::min(box.x0, p.x);
                    box.y0 = std::min(box.y0, p.y);
                    box.x1 = std::max(box.x1, p.x);
                    box.y1 = std::max(box.y1, p.y);
                }
                ++lines;
            } else {
                table = false;
            }
        }
        if (!table || texts == 0 || lines < 4)
            continue;
        tables.push_back(box);
        members.insert(group->entityIds().begin(), group->entityIds().end());
    }
    return tables;
}

// Whether a run of the strokes leads from the table's edge to a duct's rim.
bool Led(const Box& table, const std::vector<Stroke>& strokes, const std::vector<Ring>& ducts)
{
    const auto onRim = [&ducts](const cadhost::Point3& p) {
        return std::any_of(ducts.begin(), ducts.end(), [&p](const Ring& r) {
            return std::fabs(std::hypot(p.x - r.centre.x, p.y - r.centre.y) - r.radius) < kTouch;
        });
    };
    std::vector<cadhost::Point3> ends;
    for (const Stroke& s : strokes) {
        if (table.OnEdge(s.a))
            ends.push_back(s.b);
        if (table.OnEdge(s.b))
            ends.push_back(s.a);
    }
    for (int step = 0; step < kLeaderLines && !ends.empty(); ++step) {
        if (std::any_of(ends.begin(), ends.end(), onRim))
            return true;
        std::vector<cadhost::Point3> next;
        for (const cadhost::Point3& p : ends)
            for (const Stroke& s : strokes) {
                if (Same(s.a, p) && !Same(s.b, p))
                    next.push_back(s.b);
                else if (Same(s.b, p) && !Same(s.a, p))
                    next.push_back(s.a);
            }
        ends = next;
    }
    return false;
}

// The code tables of a drawing, the ducts' rims and the lines of the
// dimension layer that are no table's: what the leaders are read from.
struct LeaderScene
{
    std::vector<Box> tables;
    std::vector<Ring> ducts;
    std::vector<Stroke> strokes;
};

LeaderScene ReadLeaderScene(const cadhost::Database& db)
{
    LeaderScene scene;
    std::set<cadhost::ObjectId> members;
    scene.tables = CodeTables(db, members);
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId())) {
        const auto* e = db.open<cadhost::Entity>(id);
        if (e == nullptr || e->isErased())
            continue;
        const std::string layer = LayerOf(db, *e);
        if (const auto* c = dynamic_cast<const cadhost::CircleEntity*>(e)) {
            if (layer == "KW-预筋")
                scene.ducts.push_back({c->center(), c->radius()});
        } else if (const auto* l = dynamic_cast<const cadhost::LineEntity*>(e)) {
            if (layer == "KW-标注" && members.count(id) == 0)
                scene.strokes.push_back({l->startPoint(), l->endPoint()});
        }
    }
    return scene;
}

// The tables that stand beyond another table from the section (below it
// under the section, above it over the section) with no leader to a duct.
std::vector<std::string> FloatingTables(const cadhost::Database& db)
{
    const LeaderScene scene = ReadLeaderScene(db);
    const std::vector<Box>& tables = scene.tables;
    const std::vector<Ring>& ducts = scene.ducts;
    const std::vector<Stroke>& strokes = scene.strokes;
    std::vector<std::string> found;
    for (const Box& t : tables) {
        // The section's nearest duct: above a table under the section,
        // below one over it.
        const Ring* nearest = nullptr;
        double best = std::numeric_limits<double>::max();
        for (const Ring& r : ducts) {
            const double dx = std::max({t.x0 - r.centre.x, 0.0, r.centre.x - t.x1});
            const double dy = std::max({t.y0 - r.centre.y, 0.0, r.centre.y - t.y1});
            const double d = std::hypot(dx, dy);
            if (d < best) {
                best = d;
                nearest = &r;
            }
        }
        if (nearest == nullptr)
            continue;
        const bool below = nearest->centre.y > t.y1, above = nearest->centre.y < t.y0;
        if (!below && !above)
            continue;
        const bool between = std::any_of(tables.begin(), tables.end(), [&](const Box& u) {
            if (&u == &t || u.x0 >= t.x1 - kTouch || t.x0 >= u.x1 - kTouch)
                return false;
            return below ? u.y0 > t.y1 - kTouch && u.y1 < nearest->centre.y
                         : u.y1 < t.y0 + kTouch && u.y0 > nearest->centre.y;
        });
        if (!between || Led(t, strokes, ducts))
            continue;
        std::ostringstream os;
        os << "code table (" << t.x0 << ", " << t.y0 << ")-(" << t.x1 << ", " << t.y1 << ") "
           << (below ? "under" : "over") << " another table with no leader to its ducts";
        found.push_back(os.str());
    }
    return found;
}

bool Crossing(const cadhost::Point3& p, const cadhost::Point3& q, const cadhost::Point3& a, const cadhost::Point3& b)
{
    const auto side = [](const cadhost::Point3& o, const cadhost::Point3& u, const cadhost::Point3& v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const double d1 = side(p, q, a), d2 = side(p, q, b), d3 = side(a, b, p), d4 = side(a, b, q);
    return ((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0));
}

// What is wrong with a leader's way (its points from the table to the duct):
// it runs back across or back up or down further than a jog, or a stroke
// crosses one before it; empty when nothing.
std::string WayFault(const std::vector<cadhost::Point3>& way)
{
    double forthX = 0.0, backX = 0.0, forthY = 0.0, backY = 0.0;
    for (size_t k = 1; k < way.size(); ++k) {
        const double dx = way[k].x - way[k - 1].x, dy = way[k].y - way[k - 1].y;
        (dx > 0.0 ? forthX : backX) += std::fabs(dx);
        (dy > 0.0 ? forthY : backY) += std::fabs(dy);
    }
    if (std::min(forthX, backX) > kStepBack)
        return "runs back across";
    if (std::min(forthY, backY) > kStepBack)
        return "runs back up or down";
    for (size_t k = 3; k < way.size(); ++k)
        for (size_t j = 1; j + 1 < k; ++j)
            if (Crossing(way[k - 1], way[k], way[j - 1], way[j]))
                return "crosses itself";
    return {};
}

// The leaders of a drawing whose way doubles back or crosses itself: every
// run of strokes from a code table's edge to a duct's rim.
std::vector<std::string> LoopedLeaders(const cadhost::Database& db)
{
    const LeaderScene scene = ReadLeaderScene(db);
    const std::vector<Box>& tables = scene.tables;
    const std::vector<Ring>& ducts = scene.ducts;
    const std::vector<Stroke>& strokes = scene.strokes;
    const auto onRim = [&ducts](const cadhost::Point3& p) {
        return std::any_of(ducts.begin(), ducts.end(), [&p](const Ring& r) {
            return std::fabs(std::hypot(p.x - r.centre.x, p.y - r.centre.y) - r.radius) < kTouch;
        });
    };
    std::vector<std::string> found;
    std::vector<cadhost::Point3> way;
    std::vector<size_t> used;
    const std::function<void()> follow = [&]() {
        const cadhost::Point3 end = way.back();
        if (way.size() > 1 && onRim(end)) {
            const std::string fault = WayFault(way);
            if (!fault.empty()) {
                std::ostringstream os;
                os << "leader";
                for (const cadhost::Point3& p : way)
                    os << " (" << p.x << ", " << p.y << ")";
                os << " " << fault;
                found.push_back(os.str());
            }
            return;
        }
        if (way.size() > kLeaderLines)
            return;
        for (size_t k = 0; k < strokes.size(); ++k) {
            if (std::find(used.begin(), used.end(), k) != used.end())
                continue;
            const Stroke& s = strokes[k];
            const bool fromA = Same(s.a, end) && !Same(s.b, end), fromB = Same(s.b, end) && !Same(s.a, end);
            if (!fromA && !fromB)
                continue;
            way.push_back(fromA ? s.b : s.a);
            used.push_back(k);
            follow();
            used.pop_back();
            way.pop_back();
        }
    };
    for (const Box& t : tables)
        for (size_t k = 0; k < strokes.size(); ++k)
            for (const bool reversed : {false, true}) {
                const Stroke& s = strokes[k];
                const cadhost::Point3& from = reversed ? s.b : s.a;
                if (!t.OnEdge(from))
                    continue;
                way.assign({from, reversed ? s.a : s.b});
                used.assign(1, k);
                follow();
            }
    return found;
}

// Leaders still known to hook back per bridge; a bridge not listed has none.
const bridgetest::BridgeCount kHooks[] = {
    {"Default", 2},           {"Spans40_65_40", 12},  {"Spans108_200_108", 4},   {"TwoMidSpans", 2},
    {"ThreeMidSpans150", 25}, {"Deck13_5", 2},        {"FourCellsInclined", 19}, {"ZeroBlock8", 2},
    {"FirstSegment5Plain", 2}, {"Closures3", 15},     {"Sloped5Deep", 3},        {"ThreeCellsSolid", 15},
    {"FiveCells25", 19},
};

class DmtCodeTableLeaders : public bridgetest::BridgeTest,
                            public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(DmtCodeTableLeaders, EveryTableBeyondAnotherLeadsToItsDucts)
{
    ASSERT_NO_FATAL_FAILURE(DrawOn(GetParam().name, "DMT"));
    std::string all;
    const std::vector<std::string> floating = FloatingTables(db());
    for (const std::string& f : floating)
        all += f + "\n";
    EXPECT_TRUE(floating.empty()) << GetParam().name << ": " << floating.size() << " floating tables\n" << all;
}

TEST_P(DmtCodeTableLeaders, EveryLeaderRunsOneWayToItsDuct)
{
    ASSERT_NO_FATAL_FAILURE(DrawOn(GetParam().name, "DMT"));
    bridgetest::ExpectNoMoreThanRegistered(GetParam().name, kHooks, LoopedLeaders(db()), "leaders double back");
}

INSTANTIATE_TEST_SUITE_P(Bridges, DmtCodeTableLeaders, ::testing::ValuesIn(refbridge::ReferenceBridges()),
                         RowName());

} // namespace
