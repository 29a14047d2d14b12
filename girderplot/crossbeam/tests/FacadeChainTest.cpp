// HLGJ's facade height chains, drawn by the command on every reference
// bridge: a chain's levels come from the bars, and where a fill bar lies
// below the top side-bar row the right chain ran back down over its own
// "14X15" (Closures3), and two levels 0.1 cm apart printed a "0.1" sliver on
// a leader across the flange (FourCellsInclined). Every vertical chain of the
// facade runs one way, and no part of it is shorter than a centimetre.
#include "HlgjOnBridge.h"

#include "CKdEntity.h"
#include "Database.h"
#include "DimStyle.h"
#include "Dimension.h"
#include "HostApplication.h"
#include "KxLabelRoom.h"
#include "ReferenceBridges.h"

#include "RowName.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace plottest
{
namespace
{

// A part of a vertical chain: its two levels and its printed length.
struct Part
{
    double low, high, printed;
    std::string text;
};

class FacadeChainTest : public HlgjOnBridge
{
protected:
    // Page 1 of the sheet, where the facade stands.
    static constexpr double kPage1Right = 630.0;

    // The vertical dimensions of page 1 by their dimension line's x.
    std::map<long long, std::vector<Part>> Chains() const
    {
        std::map<long long, std::vector<Part>> chains;
        for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        {
            const auto* dim = db().open<cadhost::Dimension>(id);
            if (dim == nullptr || dim->isErased())
                continue;
            cadhost::Point3 a, b, d;
            if (!CKdEntity::GetAlignDimPoint(id, &a, &b, &d, nullptr) || std::fabs(a.x - b.x) > 1e-9 ||
                std::fabs(a.y - b.y) < 1e-9 || d.x < 0.0 || d.x > kPage1Right)
                continue;
            const double printed = std::fabs(b.y - a.y) * dim->dimVar(db(), cadhost::DimVar::DIMLFAC);
            chains[std::llround(d.x * 1e4)].push_back(
                {std::min(a.y, b.y), std::max(a.y, b.y), printed, dim->shownText(db()).ToUtf8()});
        }
        return chains;
    }
};

std::string Describe(const Part& p)
{
    std::ostringstream os;
    os << "\"" << p.text << "\" from " << p.low << " to " << p.high << " (" << p.printed << " cm)";
    return os.str();
}

TEST_P(FacadeChainTest, ChainsRunOneWayWithoutSlivers)
{
    const auto chains = Chains();
    ASSERT_GE(chains.size(), 4u);
    for (const auto& [x, parts] : chains)
    {
        const double at = static_cast<double>(x) / 1e4;
        for (const Part& p : parts)
            EXPECT_GE(p.printed, 1.0 - 1e-9) << "chain at x = " << at << ": sliver " << Describe(p);
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
            {
                const double overlap = std::min(parts[i].high, parts[j].high) - std::max(parts[i].low, parts[j].low);
                EXPECT_LE(overlap, 1e-6) << "chain at x = " << at << ": " << Describe(parts[j]) << " runs over "
                                         << Describe(parts[i]);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Bridges, FacadeChainTest, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
} // namespace plottest
