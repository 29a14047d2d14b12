// HLGJ's sections I-I and II-II on every reference bridge against the bar
// schedule: the pieces outside the rabbet stand under the full deck, so
// their stirrups are scheduled taller than the rabbet zone's by what the
// deck stands higher there. As drawn, each stirrup leg is as much taller,
// the outer top row lies at the deck top minus the top cover, and no
// stirrup reaches over the concrete above it. II-II's manhole stands where
// the facade's does, on the bottom slab.
#include "CrossBeamTestUtil.h"

#include "ReferenceBridges.h"

#include "CurveEntities.h"

#include "RowName.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os);
} // namespace refbridge

namespace plottest
{
namespace
{

using Beam = CKxDrawSteelCrossBeam;

class SectionHeightTest : public CrossBeamTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    void SetUp() override
    {
        CrossBeamTest::SetUp();
        // The bridges' own findings are registered by the bridge tests.
        m_checkAtEnd = false;
        ASSERT_TRUE(Draw(GetParam().edit));
    }

    struct Leg
    {
        double low;
        double high;
    };

    // The vertical bar lines at x between y0 and y1, lowest first.
    static std::vector<Leg> LegsAt(double x, double y0, double y1)
    {
        std::vector<Leg> legs;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-预筋")) {
            const auto* line = static_cast<const cadhost::LineEntity*>(o);
            const auto a = line->startPoint();
            const auto b = line->endPoint();
            if (std::fabs(a.x - x) > 1e-6 || std::fabs(b.x - x) > 1e-6)
                continue;
            const Leg leg{std::min(a.y, b.y), std::max(a.y, b.y)};
            if (leg.low >= y0 - 1e-6 && leg.high <= y1 + 1e-6 && leg.high - leg.low > 1e-6)
                legs.push_back(leg);
        }
        std::sort(legs.begin(), legs.end(), [](const Leg& p, const Leg& q) { return p.low < q.low; });
        return legs;
    }

    // The scheduled shortest height of a hoop slot, drawing units.
    double ScheduledHeight(int slot)
    {
        const double f = Beam().m_dViewScale[2] / 1000.0;
        return Beam().m_SteelMark.Mark(slot)->m_dParam[0] / f;
    }
};

TEST_P(SectionHeightTest, WebSectionStirrupsStandAsTallAsScheduled)
{
    const CKmPointArray& w = Beam().m_arrWebSectOutline;
    ASSERT_EQ(w.GetSize(), 13);
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    Beam().WebStirrups(left, right, slots);
    ASSERT_GT(left.GetSize(), 0);
    const double raise = ScheduledHeight(Beam::SlotOtherStirrup) - ScheduledHeight(Beam::SlotRabbetStirrup);
    double rabbet = 0.0;
    for (int i = 0; i < left.GetSize(); ++i) {
        const bool outer = slots[i] >= Beam::SlotOtherStirrup;
        for (double x : {left[i], right[i]}) {
            const std::vector<Leg> legs = LegsAt(x, w[11].y, w[2].y);
            ASSERT_FALSE(legs.empty()) << "stirrup " << i << " at x " << x;
            const double height = legs.back().high - legs.front().low;
            if (i == 0)
                rabbet = height;
            EXPECT_NEAR(height - rabbet, outer ? raise : 0.0, 1e-6) << "stirrup " << i << " at x " << x;
            // Under the concrete: the rabbet floor over the rabbet, else the deck.
            const double deck = x < w[1].x - 1e-9 ? w[0].y : w[2].y;
            EXPECT_LT(legs.back().high, deck) << "stirrup " << i << " at x " << x;
        }
    }
}

TEST_P(SectionHeightTest, WebSectionOuterTopRowLiesUnderTheDeck)
{
    const CKmPointArray& w = Beam().m_arrWebSectOutline;
    const CKmPointArray& top = Beam().m_arrSkeletonPoint;
    const double cT = Beam().m_projSteel.m_SteelCross.m_Protection.m_dTopCover;
    const int nR = Beam().m_projSteel.m_SteelCross.m_Skeleton.m_iRabbetPieceCount;
    ASSERT_GT(top.GetSize(), nR + 1);
    for (int i = 0; i < top.GetSize(); ++i)
        EXPECT_NEAR(top[i].y, (i > nR ? w[2].y : w[0].y) - cT, 1e-9) << "bar " << i;
}

TEST_P(SectionHeightTest, BoxSectionPiecesStandAsTallAsScheduled)
{
    const CKmPointArray& B = Beam().m_arrBoxSectOutline;
    if (B.GetSize() == 0)
        GTEST_SKIP() << "no manhole, no section II-II";
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    Beam().WebStirrups(left, right, slots);
    const double up = ScheduledHeight(Beam::SlotOtherStirrup + 1) - ScheduledHeight(Beam::SlotRabbetStirrup + 1);
    const double D = Beam().m_dBoxSectShift;
    // Lower pieces alike; upper pieces, where scheduled, as much taller as
    // their marks are.
    double lower = -1.0;
    double rabbetUpper = -1.0;
    for (int i = 0; i < left.GetSize(); ++i) {
        const bool outer = slots[i] >= Beam::SlotOtherStirrup;
        const bool scheduled = Beam().m_SteelMark.Exists(slots[i] + 1);
        const std::vector<Leg> legs = LegsAt(left[i] + D, B[11].y, B[2].y);
        ASSERT_EQ(legs.size(), scheduled ? 2u : 1u) << "stirrup " << i;
        const double low = legs[0].high - legs[0].low;
        if (lower < 0.0)
            lower = low;
        EXPECT_NEAR(low, lower, 1e-6) << "lower piece " << i;
        if (!scheduled)
            continue;
        const double high = legs[1].high - legs[1].low;
        if (!outer)
            rabbetUpper = high;
        else if (rabbetUpper > 0.0)
        {
            EXPECT_NEAR(high - rabbetUpper, up, 1e-6) << "upper piece " << i;
        }
    }
}

TEST_P(SectionHeightTest, BoxSectionManholeStandsOnTheBottomSlab)
{
    const CKmPointArray& B = Beam().m_arrBoxSectOutline;
    if (B.GetSize() == 0)
        GTEST_SKIP() << "no manhole, no section II-II";
    // On the facade: the manhole's bottom over the girder's bottom at the cut.
    const CKrBoxSection& s = Beam().m_boxSection;
    const CKmPoint3d& c = Beam().m_arrChannelPoint[0];
    const double bottom = s.ptBotLeft.y + (s.ptBotRight.y - s.ptBotLeft.y) * (c.x - s.ptBotLeft.x) /
                                              (s.ptBotRight.x - s.ptBotLeft.x);
    const double floor = B[11].y + (c.y - bottom);
    // The section draws the manhole's bottom and top across the beam.
    const double Mh = Beam().m_projContour.m_GirderChannels[0].m_dHeigh;
    int found = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line)) {
        const auto* line = static_cast<const cadhost::LineEntity*>(o);
        const auto a = line->startPoint();
        const auto b = line->endPoint();
        if (std::fabs(a.y - b.y) > 1e-9 || std::fabs(std::min(a.x, b.x) - B[0].x) > 1e-6 ||
            std::fabs(std::max(a.x, b.x) - B[7].x) > 1e-6)
            continue;
        ++found;
        EXPECT_TRUE(std::fabs(a.y - floor) < 1e-6 || std::fabs(a.y - (floor + Mh)) < 1e-6)
            << "manhole edge at y " << a.y << ", its floor at " << floor << " (drawn over the bottom "
            << a.y - B[11].y << ", the facade's " << c.y - bottom << ")";
    }
    EXPECT_EQ(found, 2);
}

// Few rabbet pieces: the last of them, where the outer group starts, stands
// under the rabbet floor, and so does the first outer stirrup's leg there.
TEST_F(CrossBeamTest, StirrupsStayUnderTheRabbetFloor)
{
    m_checkAtEnd = false;
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Steel.m_SteelCross.m_Skeleton.m_iRabbetPieceCount = 4; }));
    const CKmPointArray& w = Beam().m_arrWebSectOutline;
    const CKmPointArray& top = Beam().m_arrSkeletonPoint;
    ASSERT_LT(top[4].x, w[1].x);
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    Beam().WebStirrups(left, right, slots);
    for (int i = 0; i < left.GetSize(); ++i)
        for (double x : {left[i], right[i]}) {
            double high = -1e300;
            for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-预筋")) {
                const auto* line = static_cast<const cadhost::LineEntity*>(o);
                const auto a = line->startPoint();
                const auto b = line->endPoint();
                if (std::fabs(a.x - x) < 1e-6 && std::fabs(b.x - x) < 1e-6 && a.y <= w[2].y && a.y >= w[11].y)
                    high = std::max({high, a.y, b.y});
            }
            EXPECT_LT(high, x < w[1].x ? w[0].y : w[2].y) << "stirrup " << i << " at x " << x;
        }
}

INSTANTIATE_TEST_SUITE_P(Bridges, SectionHeightTest, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
} // namespace plottest
