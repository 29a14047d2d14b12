// Haunch labels of the box sections ("70*45"): on every reference bridge no
// two of their leaders cross, and no leader runs through another label;
// the review bridges hold the same rules.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"
#include "ReviewBridges.h"

#include "CKmSegmentBox.h"
#include "DrawingCheck.h"

#include "CurveEntities.h"
#include "Database.h"
#include "HostApplication.h"
#include "RowName.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct Segment
{
    CKmPoint3d a, b;
};

// A haunch label: its text, its box and its leader (the slant from the
// haunch and the shoulder the text stands on).
struct HaunchLabel
{
    std::string text;
    CKmExtents3d box;
    Segment slant, shoulder;
};

std::string Where(const HaunchLabel& l)
{
    std::ostringstream os;
    os << "\"" << l.text << "\" at (" << l.box.MinPoint().x << ", " << l.box.MinPoint().y << ") from ("
       << l.slant.a.x << ", " << l.slant.a.y << ")";
    return os.str();
}

bool OnLayer(const cadhost::Database& db, const cadhost::Entity& e, const CString& name)
{
    const auto* layer = db.open<cadhost::LayerRecord>(e.layerId());
    return layer != nullptr && layer->name() == name;
}

CKmPoint3d Point(const cadhost::Point3& p) { return CKmPoint3d(p.x, p.y, 0.0); }

std::vector<HaunchLabel> HaunchLabels(const cadhost::Database& db, std::vector<std::string>& unmatched)
{
    static const std::regex kHaunch(R"(\d+\*\d+)");
    std::vector<Segment> lines;
    std::vector<const cadhost::TextEntity*> texts;
    for (cadhost::ObjectId id : db.entityIds(db.modelSpaceId()))
    {
        const auto* e = dynamic_cast<const cadhost::Entity*>(db.object(id));
        if (e == nullptr || e->isErased() || !OnLayer(db, *e, L"KW-标注"))
            continue;
        if (const auto* line = dynamic_cast<const cadhost::LineEntity*>(e))
            lines.push_back({Point(line->startPoint()), Point(line->endPoint())});
        else if (const auto* text = dynamic_cast<const cadhost::TextEntity*>(e);
                 text != nullptr && std::regex_match(text->textString().ToUtf8(), kHaunch))
            texts.push_back(text);
    }
    auto same = [](const CKmPoint3d& p, const CKmPoint3d& q) { return std::hypot(p.x - q.x, p.y - q.y) < 1e-6; };
    std::vector<HaunchLabel> labels;
    for (const cadhost::TextEntity* text : texts)
    {
        const cadhost::Extents3 e = text->geomExtents(db);
        HaunchLabel label{text->textString().ToUtf8(),
                          CKmExtents3d(Point(e.minPoint()), Point(e.maxPoint())), {}, {}};
        // The shoulder: level, just under the text, along it.
        std::optional<Segment> shoulder;
        for (const Segment& s : lines)
        {
            const double x0 = std::min(s.a.x, s.b.x), x1 = std::max(s.a.x, s.b.x);
            if (std::fabs(s.a.y - s.b.y) < 1e-9 && s.a.y <= e.minPoint().y + 1e-6 && s.a.y > e.minPoint().y - 1.0 &&
                x0 <= e.minPoint().x + 1e-6 && x1 >= e.maxPoint().x - 1e-6)
                shoulder = s;
        }
        std::optional<Segment> slant;
        if (shoulder)
            for (const Segment& s : lines)
                if (std::fabs(s.a.y - s.b.y) > 1e-9 &&
                    (same(s.b, shoulder->a) || same(s.b, shoulder->b) || same(s.a, shoulder->a) ||
                     same(s.a, shoulder->b)))
                    slant = same(s.b, shoulder->a) || same(s.b, shoulder->b) ? s : Segment{s.b, s.a};
        if (!slant)
        {
            unmatched.push_back(label.text);
            continue;
        }
        label.shoulder = *shoulder;
        label.slant = *slant;
        labels.push_back(label);
    }
    return labels;
}

// Whether two segments cross at a point inside both.
bool Cross(const Segment& p, const Segment& q)
{
    auto side = [](const CKmPoint3d& a, const CKmPoint3d& b, const CKmPoint3d& c)
    { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const double d1 = side(p.a, p.b, q.a), d2 = side(p.a, p.b, q.b);
    const double d3 = side(q.a, q.b, p.a), d4 = side(q.a, q.b, p.b);
    constexpr double kEps = 1e-9;
    return ((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) &&
           ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps));
}

std::vector<std::string> Crossings(const std::vector<HaunchLabel>& labels)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = 0; j < labels.size(); ++j)
        {
            if (i == j)
                continue;
            const HaunchLabel &l = labels[i], &m = labels[j];
            if (i < j && (Cross(l.slant, m.slant) || Cross(l.slant, m.shoulder) || Cross(l.shoulder, m.slant)))
                found.push_back("leaders of " + Where(l) + " and " + Where(m) + " cross");
            if (CKmSegmentBox::Crosses(l.slant.a, l.slant.b, m.box))
                found.push_back("leader of " + Where(l) + " runs through " + Where(m));
        }
    return found;
}

class HaunchLeaders : public bridgetest::BridgeTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(HaunchLeaders, NeverCrossOneAnother)
{
    UseBridge(GetParam());
    for (const char* name : {"DM2", "YBGZ"})
    {
        SCOPED_TRACE(name);
        const CGirderPlotApp::CommandEntry* command = bridgetest::FindCommand(name);
        ASSERT_NE(command, nullptr);
        bridgetest::DrawCommand(*command);
        std::vector<std::string> unmatched;
        const std::vector<HaunchLabel> labels = HaunchLabels(db(), unmatched);
        EXPECT_FALSE(labels.empty());
        EXPECT_TRUE(unmatched.empty()) << "labels without a leader: " << ::testing::PrintToString(unmatched);
        EXPECT_TRUE(Crossings(labels).empty()) << ::testing::PrintToString(Crossings(labels));
    }
}

// Between the sloped webs of a deep single cell the bottom slab is narrow:
// the two bottom haunches' labels met in its middle ("60*30" on "60*30",
// Sloped5Deep). No two haunch labels overlap.
TEST_P(HaunchLeaders, NeverStandOnOneAnother)
{
    UseBridge(GetParam());
    for (const char* name : {"DM2", "YBGZ"})
    {
        SCOPED_TRACE(name);
        const CGirderPlotApp::CommandEntry* command = bridgetest::FindCommand(name);
        ASSERT_NE(command, nullptr);
        bridgetest::DrawCommand(*command);
        std::vector<std::string> unmatched;
        const std::vector<HaunchLabel> labels = HaunchLabels(db(), unmatched);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
            {
                const CKmExtents3d &a = labels[i].box, &b = labels[j].box;
                const bool overlap = a.MinPoint().x < b.MaxPoint().x && b.MinPoint().x < a.MaxPoint().x &&
                                     a.MinPoint().y < b.MaxPoint().y && b.MinPoint().y < a.MaxPoint().y;
                EXPECT_FALSE(overlap) << Where(labels[i]) << " stands on " << Where(labels[j]);
            }
    }
}

// A single cell too narrow beside its depth dimension for one of its twin
// labels ran that label's text over the depth's line ("150*28" over "720");
// the label of a narrow bottom slab between sloped webs, naming both
// haunches, stood over the depth's line (Sloped5Deep: it stands beside the
// section); a thin bottom slab's thickness line, its arrows outside, rose
// into the label over it (Spans40_65_40: the thickness slides off it). No
// dimension's line runs through a haunch label.
TEST_P(HaunchLeaders, ClearOfDimensionLines)
{
    UseBridge(GetParam());
    static const std::regex kHaunchText(R"(runs through "\d+\*\d+")");
    for (const char* name : {"DM2", "YBGZ"})
    {
        SCOPED_TRACE(name);
        const CGirderPlotApp::CommandEntry* command = bridgetest::FindCommand(name);
        ASSERT_NE(command, nullptr);
        bridgetest::DrawCommand(*command);
        for (const drawcheck::Finding& f : drawcheck::CheckLinesThroughPlainTexts(db()))
            EXPECT_FALSE(std::regex_search(f.text, kHaunchText)) << f.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Bridges, HaunchLeaders, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());
INSTANTIATE_TEST_SUITE_P(Review, HaunchLeaders, ::testing::ValuesIn(refbridge::ReviewBridges()), RowName());

} // namespace
