// DMT's anchored ducts stay apart on every reference bridge: no two anchor
// symbols (the square round an anchored duct's circle) overlap, however
// close the ducts stand. Nothing is registered.
#include "BridgeTest.h"

#include "ReferenceBridges.h"

#include "RowName.h"

#include "CurveEntities.h"
#include "Database.h"
#include "Entity.h"
#include "SymbolRecords.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Squares that only touch do not overlap (drawing units).
constexpr double kTouch = 1e-6;

struct Square
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};

std::string LayerOf(const cadhost::Database& db, const cadhost::Entity& e)
{
    const auto* layer = db.open<cadhost::LayerRecord>(e.layerId());
    return layer != nullptr ? layer->name().ToUtf8() : std::string();
}

// The anchor symbols' squares: closed four-corner squares on the text layer
// centred on a duct circle of the tendon layer.
std::vector<Square> AnchorSquares(const cadhost::Database& db)
{
    std::vector<cadhost::Point3> centres;
    std::vector<Square> squares;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId())) {
        const auto* e = db.open<cadhost::Entity>(id);
        if (e == nullptr || e->isErased())
            continue;
        const std::string layer = LayerOf(db, *e);
        if (const auto* c = dynamic_cast<const cadhost::CircleEntity*>(e)) {
            if (layer == "KW-预筋")
                centres.push_back(c->center());
        } else if (const auto* p = dynamic_cast<const cadhost::PolylineEntity*>(e)) {
            if (layer != "KW-文本" || !p->isClosed() || p->numVerts() != 4)
                continue;
            Square s{1e300, 1e300, -1e300, -1e300};
            for (const auto& v : p->vertices()) {
                s.x0 = std::min(s.x0, v.x);
                s.y0 = std::min(s.y0, v.y);
                s.x1 = std::max(s.x1, v.x);
                s.y1 = std::max(s.y1, v.y);
            }
            squares.push_back(s);
        }
    }
    std::vector<Square> anchors;
    for (const Square& s : squares) {
        const double cx = (s.x0 + s.x1) / 2.0, cy = (s.y0 + s.y1) / 2.0;
        if (std::any_of(centres.begin(), centres.end(), [&](const cadhost::Point3& c) {
                return std::hypot(c.x - cx, c.y - cy) < 1e-3;
            }))
            anchors.push_back(s);
    }
    return anchors;
}

class DmtAnchorsApart : public bridgetest::BridgeTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(DmtAnchorsApart, NoTwoAnchorSymbolsOverlap)
{
    ASSERT_NO_FATAL_FAILURE(DrawOn(GetParam().name, "DMT"));
    const std::vector<Square> anchors = AnchorSquares(db());
    std::string all;
    int overlaps = 0;
    for (size_t i = 0; i < anchors.size(); ++i)
        for (size_t j = i + 1; j < anchors.size(); ++j) {
            const Square& a = anchors[i];
            const Square& b = anchors[j];
            const bool same = std::fabs(a.x0 - b.x0) < 1e-3 && std::fabs(a.y0 - b.y0) < 1e-3;
            if (same || !(a.x0 < b.x1 - kTouch && b.x0 < a.x1 - kTouch && a.y0 < b.y1 - kTouch && b.y0 < a.y1 - kTouch))
                continue;
            ++overlaps;
            std::ostringstream os;
            os << "(" << a.x0 << ", " << a.y0 << ")-(" << a.x1 << ", " << a.y1 << ") and (" << b.x0 << ", " << b.y0
               << ")-(" << b.x1 << ", " << b.y1 << ")\n";
            all += os.str();
        }
    EXPECT_EQ(overlaps, 0) << GetParam().name << ": anchor symbols overlapping\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Bridges, DmtAnchorsApart, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
