// DMT's code tables under and over a section stay tied to their ducts on
// every reference bridge: a table stands at its ducts, with nothing but the
// section's dimensions between, or a leader runs from its edge to the rim
// of a duct. A table with another table between it and the section (one
// that sank or rose past another to find room) and no leader floats:
// nothing says which ducts it names. Nothing is registered.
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

// The tables that stand beyond another table from the section (below it
// under the section, above it over the section) with no leader to a duct.
std::vector<std::string> FloatingTables(const cadhost::Database& db)
{
    std::set<cadhost::ObjectId> members;
    const std::vector<Box> tables = CodeTables(db, members);
    std::vector<Ring> ducts;
    std::vector<Stroke> strokes;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId())) {
        const auto* e = db.open<cadhost::Entity>(id);
        if (e == nullptr || e->isErased())
            continue;
        const std::string layer = LayerOf(db, *e);
        if (const auto* c = dynamic_cast<const cadhost::CircleEntity*>(e)) {
            if (layer == "KW-预筋")
                ducts.push_back({c->center(), c->radius()});
        } else if (const auto* l = dynamic_cast<const cadhost::LineEntity*>(e)) {
            if (layer == "KW-标注" && members.count(id) == 0)
                strokes.push_back({l->startPoint(), l->endPoint()});
        }
    }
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

INSTANTIATE_TEST_SUITE_P(Bridges, DmtCodeTableLeaders, ::testing::ValuesIn(refbridge::ReferenceBridges()),
                         RowName());

} // namespace
