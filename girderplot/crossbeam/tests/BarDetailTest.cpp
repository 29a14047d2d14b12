// HLGJ's bar details on page 3, on every reference bridge: the straight
// details fill their columns, their length texts and leaders stand clear of
// the bars' hooks and break marks, and each leader still starts on its bar.
#include "CrossBeamTestUtil.h"
#include "LabelCrossings.h"

#include "ReferenceBridges.h"

#include "CurveEntities.h"
#include "Database.h"

#include "RowName.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os)
{
    *os << bridge.name;
}
} // namespace refbridge

namespace plottest
{
namespace
{

// A straight bar detail: its bar from hook to hook, in one row.
struct Detail
{
    double x0;
    double y0;
    double x1;
    double y1;
    bool broken = false; // drawn shorter, with a break mark
    double YAt(double x) const { return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y0; }
};

class BarDetailTest : public CrossBeamTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        CrossBeamTest::SetUp();
        // The bridges' own findings are registered by the bridge tests.
        m_checkAtEnd = false;
        ASSERT_TRUE(Draw(GetParam().edit));
        SaveDrawing(std::string("HLGJ_details_") + GetParam().name);
    }

    // Lines of the bar-detail layer: every segment of its polylines.
    static std::vector<std::pair<cadhost::Point3, cadhost::Point3>> DetailStrokes(bool straightOnly)
    {
        std::vector<std::pair<cadhost::Point3, cadhost::Point3>> strokes;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-钢筋"))
        {
            const auto* pl = static_cast<const cadhost::PolylineEntity*>(o);
            double lo = 1e300, hi = -1e300;
            for (int i = 0; i < pl->numVerts(); ++i)
            {
                lo = std::min(lo, pl->pointAt(i).y);
                hi = std::max(hi, pl->pointAt(i).y);
            }
            // A stirrup's detail stands at least 8 high; a straight bar's
            // hooks are ten diameters.
            if (straightOnly && (pl->isClosed() || hi - lo > 7.0))
                continue;
            for (int i = 0; i + 1 < pl->numVerts(); ++i)
                strokes.emplace_back(pl->pointAt(i), pl->pointAt(i + 1));
        }
        return strokes;
    }

    // The straight details, row by row from the top, each row from the left:
    // level runs of a bar joined across their break marks.
    static std::vector<std::vector<Detail>> StraightDetailRows()
    {
        std::vector<Detail> runs;
        for (const auto& [a, b] : DetailStrokes(true))
        {
            const double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
            if (dx > 2.0 && dy < 0.05 * dx)
                runs.push_back(a.x < b.x ? Detail{a.x, a.y, b.x, b.y} : Detail{b.x, b.y, a.x, a.y});
        }
        std::sort(runs.begin(), runs.end(), [](const Detail& p, const Detail& q) { return p.x0 < q.x0; });
        // Rows are 13 apart; a bent bar's legs rise a little to its crown.
        std::vector<std::vector<Detail>> out;
        for (const Detail& r : runs)
        {
            auto row =
                std::find_if(out.begin(), out.end(),
                             [&r](const std::vector<Detail>& w) { return std::fabs(w.front().y0 - r.y0) < 4.0; });
            if (row == out.end())
            {
                out.push_back({r});
                continue;
            }
            // A break mark leaves a gap of 3 in its bar.
            Detail& last = row->back();
            if (r.x0 - last.x1 >= 4.0)
                row->push_back(r);
            else if (r.x1 > last.x1)
            {
                last.x1 = r.x1;
                last.y1 = r.y1;
                last.broken = true;
            }
        }
        return out;
    }
};

// The length texts ("564.0~564.1", "227.0~252.0") and the leaders' texts
// ("平均590", "590", "平均266") stood on the bars' hook ticks; the stirrups'
// side texts on their hooks ("57.5~80.6") and, longer than a narrow hoop's
// leg, over its bottom ("38.9~218.3").
TEST_P(BarDetailTest, TextsKeepOffTheBarsAndTheirHooks)
{
    const std::vector<std::string> crossings = LabelsCrossedByDetailBars(db(), -1e9, -1e9, 1e9, 1e9);
    std::string list;
    for (const std::string& crossing : crossings)
        list += crossing + "\n";
    EXPECT_TRUE(crossings.empty()) << list;
}

// The straight details were drawn half a column long, too short for a length
// text and a leader between their hooks: each drawn shortened fills most of
// its column (one short enough is drawn to scale).
TEST_P(BarDetailTest, StraightDetailsFillTheirColumns)
{
    int pairs = 0;
    // Each stands in the middle of its column: its column is as wide as the
    // way to the nearest middle of another in its row.
    const auto middle = [](const Detail& d) { return (d.x0 + d.x1) / 2.0; };
    for (const std::vector<Detail>& row : StraightDetailRows())
        for (size_t i = 0; i < row.size(); ++i)
        {
            double column = 1e300;
            for (size_t j = 0; j < row.size(); ++j)
                if (j != i)
                    column = std::min(column, std::fabs(middle(row[j]) - middle(row[i])));
            if (!row[i].broken || row.size() < 2)
                continue;
            EXPECT_GE(row[i].x1 - row[i].x0, 0.8 * column)
                << "the detail at (" << row[i].x0 << ", " << row[i].y0 << ") of a column " << column << " wide";
            ++pairs;
        }
    EXPECT_GT(pairs, 0);
}

// A leader moved clear of the hooks still starts on its bar, between its
// hooks, and its shoulder starts where it ends.
TEST_P(BarDetailTest, LeadersStartOnTheirBars)
{
    std::vector<std::pair<cadhost::Point3, cadhost::Point3>> labelLines;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-标注"))
    {
        const auto* line = static_cast<const cadhost::LineEntity*>(o);
        labelLines.emplace_back(line->startPoint(), line->endPoint());
    }
    const auto onBar = [](const cadhost::Point3& p, const Detail& d)
    { return p.x > d.x0 + 1e-6 && p.x < d.x1 - 1e-6 && std::fabs(p.y - d.YAt(p.x)) < 0.05; };
    for (const std::vector<Detail>& row : StraightDetailRows())
        for (const Detail& d : row)
        {
            int leaders = 0;
            for (const auto& [a, b] : labelLines)
            {
                const bool up = b.y > a.y + 1.0;
                const cadhost::Point3& foot = up ? a : b;
                const cadhost::Point3& knee = up ? b : a;
                if (!onBar(foot, d) || std::fabs(knee.x - foot.x) < 1.0)
                    continue;
                ++leaders;
                bool shoulder = false;
                for (const auto& [c, e] : labelLines)
                    shoulder =
                        shoulder || (std::fabs(c.y - e.y) < 1e-6 && (std::hypot(c.x - knee.x, c.y - knee.y) < 1e-6 ||
                                                                     std::hypot(e.x - knee.x, e.y - knee.y) < 1e-6));
                EXPECT_TRUE(shoulder) << "the leader from (" << foot.x << ", " << foot.y << ") has no shoulder";
            }
            EXPECT_EQ(leaders, 1) << "the detail at (" << d.x0 << ", " << d.y0 << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Bridges, BarDetailTest, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
} // namespace plottest
