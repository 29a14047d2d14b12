// The side-span cast segment on the default project: both side spans,
// span-sheet and detail modes, outline mode, the volume and the refusal of
// cell counts the plan cannot hold.
#include "CKxDrawSideSpanCast.h"

#include "GeneralDrawTestUtil.h"

#include <algorithm>

namespace {

using plottest::GeneralDrawTest;
using GirderPlotCad::CKxDrawSideSpanCast;

class CKxDrawSideSpanCastTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_cast.InitByDocument(&m_owner);
        m_cast.m_objContour = m_contour;
    }
    void DrawBoth()
    {
        m_cast.DrawSpanFacade(CKmPoint3d(0, 0, 0));
        m_cast.DrawSpanPlane(CKmPoint3d(0, -80, 0));
    }
    static int TextCount(const wchar_t* text)
    {
        const auto texts = Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), CString(text)));
    }

    CKxDrawSideSpanCast m_cast;
};

TEST_F(CKxDrawSideSpanCastTest, LeftSpanSheetNumbersNodesAndCodes)
{
    DrawBoth();
    // Girder end 1 + 5 - 0.16 m left of the insert point at 1:200.
    EXPECT_NEAR(m_cast.m_ptFacadeOuter[4].x, -29.2, 1e-9);
    EXPECT_NEAR(m_cast.m_ptFacadeBack[0].x, -30.0, 1e-9);
    EXPECT_NEAR(m_cast.m_ptPlaneBack[0].x, -30.0, 1e-9);
    for (const wchar_t* number : {L"1", L"2", L"3", L"4"})
        EXPECT_EQ(TextCount(number), 2) << number; // elevation and plan
    EXPECT_EQ(TextCount(L"15'"), 1);
    EXPECT_EQ(TextCount(L"16'"), 1);
    EXPECT_EQ(TextCount(L"节点编号"), 2);
    EXPECT_EQ(TextCount(L"D"), 0);
    SaveDrawing("side_span_cast_left");
}

TEST_F(CKxDrawSideSpanCastTest, RightSpanMirrorsAndNumbersFromTheGirderEnd)
{
    m_cast.m_bLeftSpan = 0;
    m_cast.m_iStartNum = 40;
    DrawBoth();
    EXPECT_NEAR(m_cast.m_ptFacadeOuter[4].x, 29.2, 1e-9);
    EXPECT_EQ(TextCount(L"43"), 2);
    EXPECT_EQ(TextCount(L"40"), 2);
}

TEST_F(CKxDrawSideSpanCastTest, DetailModeCutsTheSegment)
{
    m_cast.m_bNodeNum = 0;
    m_cast.m_bHalfClosure = 0;
    m_cast.m_dScale = 100.0;
    DrawBoth();
    EXPECT_EQ(TextCount(L"节点编号"), 0);
    EXPECT_EQ(TextCount(L"箱梁中心线"), 1);
    EXPECT_GE(TextCount(L"D"), 2);
    EXPECT_GE(TextCount(L"A"), 2);
    EXPECT_GT(Count(cadhost::ObjectType::Line, L"KW-虚线"), 0);
    SaveDrawing("side_span_cast_detail");
}

TEST_F(CKxDrawSideSpanCastTest, OutlineModeKeepsOutlinesAndNumbersOnly)
{
    m_cast.m_bOutline = 1;
    DrawBoth();
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-结构"), 0);
    EXPECT_EQ(Count(cadhost::ObjectType::Circle, L"KW-轮廓"), 0);
    EXPECT_EQ(TextCount(L"桥台背墙线"), 0);
    EXPECT_EQ(TextCount(L"节点编号"), 2);
}

TEST_F(CKxDrawSideSpanCastTest, VolumeIsScaleFreeAndNeedsTheElevation)
{
    EXPECT_EQ(m_cast.GetConcreateVolume(), 0.0);
    m_cast.DrawSpanFacade(CKmPoint3d(0, 0, 0));
    const double volume = m_cast.GetConcreateVolume();
    EXPECT_GT(volume, 20.0);
    EXPECT_LT(volume, 200.0);
    CKxDrawSideSpanCast other;
    other.InitByDocument(&m_owner);
    other.m_objContour = m_contour;
    other.m_dScale = 50.0;
    other.DrawSpanFacade(CKmPoint3d(0, 0, 0));
    EXPECT_NEAR(other.GetConcreateVolume(), volume, 1e-9);
}

TEST_F(CKxDrawSideSpanCastTest, MoreCellsThanThePlanHoldsAreRefused)
{
    m_cast.m_objContour.m_BoxGriderSection.m_iBoxCount = 11;
    DrawBoth();
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    EXPECT_EQ(m_cast.GetConcreateVolume(), 0.0);
}

} // namespace
