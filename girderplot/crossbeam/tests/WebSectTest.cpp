// Section I-I of HLGJ's page 2: its place, outline, skeleton points, ties,
// and the stirrups' width groups.
#include "CrossBeamTestUtil.h"

#include "CKxProject.h"

#include "CKmRealOperator.h"

namespace plottest {
namespace {

using Beam = CKxDrawSteelCrossBeam;

TEST_F(CrossBeamTest, WebSectionStandsBesideTheBearingMesh)
{
    ASSERT_TRUE(Draw());
    EXPECT_EQ(TextPlaces(L"Ⅰ—Ⅰ").size(), 1u);
    EXPECT_EQ(TextPlaces(L"（1：50）").size(), 1u);
    // x0 + 4 m1 + W + W0 + 225 with the manhole; 60 deep at 1:50.
    EXPECT_NEAR(Beam().m_ptWebSect.x, 741.0, 1e-9);
    EXPECT_NEAR(Beam().m_ptWebSect.y, -775.0, 1e-9);
    EXPECT_EQ(Beam().m_arrWebSectOutline.GetSize(), 13);
    // 8 rabbet and 9 + 1 outer skeletons, the junction twice.
    ASSERT_EQ(Beam().m_arrSkeletonPoint.GetSize(), 18);
    EXPECT_DOUBLE_EQ(Beam().m_arrSkeletonPoint[7].x, Beam().m_arrSkeletonPoint[8].x);
    EXPECT_EQ(Beam().m_arrTensionPoint.GetSize(), 5);
    // Ties from the bottom cover plus a side spacing, every 10 units.
    const double cB = 2.0;
    EXPECT_NEAR(Beam().m_arrTensionPoint[0].y, Beam().m_arrWebSectOutline[11].y + cB + 3.0, 1e-9);
    // Two stirrups per zone, one width each.
    EXPECT_EQ(Beam().m_dRabbetStirrupWidth.GetSize(), 2);
    EXPECT_EQ(Beam().m_dNonRabbetStirrupWidth.GetSize(), 2);
}

TEST_F(CrossBeamTest, WebSectionWithoutManholeMovesLeft)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Contour.m_GirderChannels[0].m_iExist = 0; }));
    // x0 + 11 m1 + W + W0 + W1.
    EXPECT_NEAR(Beam().m_ptWebSect.x, 721.0, 1e-9);
}

// Four stirrups over eight rabbet skeletons span 2, 3, 3 and 2 spaces:
// sorted a, a, c, c they take the slots of their width groups, 4 and 8.
TEST_F(CrossBeamTest, WebSectionLabelsEachStirrupWithItsWidthGroup)
{
    ASSERT_TRUE(Draw([](CKxProject& p) { p.m_Steel.m_SteelCross.m_Stirrup.m_iRabbetLegs = 4; }));
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    Beam().WebStirrups(left, right, slots);
    ASSERT_GE(slots.GetSize(), 4);
    const int expected[] = {Beam::SlotRabbetStirrup, Beam::SlotRabbetStirrup, Beam::SlotRabbetStirrup + 4,
                            Beam::SlotRabbetStirrup + 4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(slots[i], expected[i]) << i;
    EXPECT_EQ(Beam().m_SteelMark.Code(slots[0]), CString(L"5"));
    EXPECT_EQ(Beam().m_SteelMark.Code(slots[2]), CString(L"6"));
    ASSERT_EQ(Beam().m_dRabbetStirrupWidth.GetSize(), 4);
    EXPECT_DOUBLE_EQ(Beam().m_dRabbetStirrupWidth[0], Beam().m_dRabbetStirrupWidth[1]);
    EXPECT_LT(Beam().m_dRabbetStirrupWidth[1], Beam().m_dRabbetStirrupWidth[2]);
    EXPECT_EQ(CountTextContaining(L"N5"), 2);
    EXPECT_EQ(CountTextContaining(L"N6"), 2);
}

} // namespace
} // namespace plottest
