// The bearing mesh shared by the rebar sheets: bar counts by the two rules,
// bearing centres, and the bare mesh "支座钢筋网" drawn twice alike.
#include "CKxBearingMesh.h"
#include "CKxDrawSupportSteelNet.h"

#include "CrossBeamTestUtil.h"

#include "CKxSupportSteelNet.h"

#include "CurveEntities.h"

#include <cmath>
#include <ostream>

#include "RowName.h"

namespace plottest {
namespace {

struct CountCase
{
    const char* name;
    double width;
    double space;
    int rounded;   // the end cross beam's rule
    int fromFirst; // the bare mesh's rule
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class BearingMeshCountTest : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(BearingMeshCountTest, BarsPerDirection)
{
    const CountCase& c = GetParam();
    CKxSupportSteelNet net;
    net.m_dWidth = c.width;
    net.m_dSpace = c.space;
    CKxDocument owner;
    // The cross beam's settings arrive in drawing units, the bare mesh's in metres.
    CKxSupportSteelNet scaled = net;
    scaled.m_dWidth *= 20.0;
    scaled.m_dSpace *= 20.0;
    EXPECT_EQ(CKxBearingMesh(owner, CKxBearingMesh::CrossBeamRecord(scaled, 50.0, L"15")).PlanBarCount(), c.rounded);
    EXPECT_EQ(CKxBearingMesh(owner, CKxBearingMesh::BareRecord(net, 50.0)).PlanBarCount(), c.fromFirst);
}

INSTANTIATE_TEST_SUITE_P(Meshes, BearingMeshCountTest,
                         ::testing::Values(CountCase{"Default", 1.2, 0.1, 12, 12},
                                           CountCase{"TwelvePointSix", 1.26, 0.1, 13, 12},
                                           CountCase{"TwelvePointFour", 1.24, 0.1, 12, 12},
                                           CountCase{"HalfASpacing", 0.05, 0.1, 1, 1},
                                           CountCase{"UnderHalfASpacing", 0.04, 0.1, 0, 1},
                                           CountCase{"NoWidth", 0.0, 0.1, 0, 0}), RowName());

TEST(BearingMeshCentres, CountsBelowTwoGiveTheLeftBearingOnly)
{
    const CKmPoint3d bl(0.0, 0.0, 0.0), br(100.0, 0.0, 0.0);
    for (int count : {0, 1}) {
        const CKmPointArray c = CKxBearingMesh::Centres(bl, br, 10.0, count);
        ASSERT_EQ(c.GetSize(), 1) << count;
        EXPECT_DOUBLE_EQ(c[0].x, 10.0);
    }
    const CKmPointArray four = CKxBearingMesh::Centres(bl, br, 10.0, 4);
    ASSERT_EQ(four.GetSize(), 4);
    EXPECT_NEAR(four[1].x, 10.0 + 80.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(four[3].x, 90.0);
}

using SupportSteelNetTest = CrossBeamTest;

// The bare mesh scales a copy: a second draw is the same size as the first.
TEST_F(SupportSteelNetTest, BareMeshDrawsAlikeEveryTime)
{
    UseProject();
    CKxDrawSupportSteelNet net;
    net.InitDocumentCondition();
    ASSERT_EQ(net.DrawSupportSteelFabric(CKmPoint3d(0.0, 0.0, 0.0)), 1);
    // 12 bars each way, the 1.2 m mesh 24 units wide at 1:50.
    EXPECT_EQ(entities(cadhost::ObjectType::Line, L"KW-预筋").size(), 24u);
    ASSERT_EQ(net.DrawSupportSteelFabric(CKmPoint3d(100.0, 0.0, 0.0)), 1);
    const auto bars = entities(cadhost::ObjectType::Line, L"KW-预筋");
    ASSERT_EQ(bars.size(), 48u);
    for (const cadhost::DbObject* o : bars) {
        const auto* line = static_cast<const cadhost::LineEntity*>(o);
        const double length = std::hypot(line->endPoint().x - line->startPoint().x,
                                         line->endPoint().y - line->startPoint().y);
        EXPECT_NEAR(length, 24.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(net.m_projSteel.m_SupportSteelNet.m_dWidth, 1.2);
    // No chains.
    EXPECT_TRUE(entities(cadhost::ObjectType::Dimension).empty());
}

TEST_F(SupportSteelNetTest, BareMeshRefusesASpacingThatIsNotPositive)
{
    UseProject();
    CKxDrawSupportSteelNet net;
    net.InitDocumentCondition();
    net.m_projSteel.m_SupportSteelNet.m_dSpace = 0.0;
    EXPECT_EQ(net.DrawSupportSteelFabric(CKmPoint3d(0.0, 0.0, 0.0)), 0);
    EXPECT_TRUE(entities(cadhost::ObjectType::Line).empty());
    EXPECT_GE(printed().Find(L"支座钢筋网：钢筋间距必须大于0"), 0);
}

} // namespace
} // namespace plottest
