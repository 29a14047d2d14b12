// The cantilever half span on the default project: elevation and plan for
// both sides, outline mode, the outline record, the table rows and the
// refusal of segment tables the section arrays cannot hold.
#include "CKxDrawMidSpanCant.h"
#include "CKxDrawContourTable.h"
#include "CKxDrawZeroBlock.h"

#include "CKxContourOurData.h"

#include "GeneralDrawTestUtil.h"

#include "CKxBeamDepth.h"

#include "CurveEntities.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using plottest::GeneralDrawTest;
using GirderPlotCad::CKxDrawMidSpanCant;

class CKxDrawMidSpanCantTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_cant.InitByDocument(&m_owner);
        m_cant.m_objContour = m_contour;
    }
    CKxLongitudinalStag& stag() { return m_cant.m_objContour.m_TrigidContour[0].m_LongitudinalStag; }
    void DrawBoth(const CKmPoint3d& at)
    {
        m_cant.DrawSpanFacade(at);
        m_cant.DrawSpanPlane(CKmPoint3d(at.x, at.y - 80, 0));
    }
    static std::multiset<CString> NumberTexts()
    {
        std::multiset<CString> numbers;
        for (const CString& t : Texts())
            if (!t.IsEmpty() && t[0] >= L'0' && t[0] <= L'9')
                numbers.insert(t);
        return numbers;
    }
    static std::vector<double> CircleRadii()
    {
        std::vector<double> radii;
        for (const cadhost::DbObject* c : entities(cadhost::ObjectType::Circle))
            radii.push_back(static_cast<const cadhost::CircleEntity*>(c)->radius());
        return radii;
    }

    CKxDrawMidSpanCant m_cant;
};

TEST_F(CKxDrawMidSpanCantTest, SideSpanElevationAndPlan)
{
    m_cant.m_iStartNum = 5;
    DrawBoth(CKmPoint3d(0, 0, 0));
    // Side span, pier to the right: 66 - 5 - 1 m from the insert point at 1:200.
    EXPECT_NEAR(m_cant.m_ptPierAxis[0].x, 300.0, 1e-9);
    EXPECT_NEAR(m_cant.m_ptPierAxis[1].y, -36.0, 1e-9);
    const auto numbers = NumberTexts();
    for (int number = 5; number <= 20; ++number)
        EXPECT_EQ(numbers.count([&] { CString s; s.Format(L"%d", number); return s; }()), 2u) << number;
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"14'")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"箱梁中心线")), 1);
    EXPECT_GT(Count(cadhost::ObjectType::Dimension), 20);
    SaveDrawing("mid_span_cant_side");
}

// Segment 1's cell at the zero block's face: under the default 7.2 m girder
// its 1.5 x 0.5 top and 1.5 x 0.53 bottom haunches leave a face between
// them; a 2.2 m girder's cell is lower than both, and they shrink, slopes
// kept, to meet on the face instead of crossing.
TEST_F(CKxDrawMidSpanCantTest, SegmentOneHaunchesMeetInAShallowCell)
{
    CKxBeamDepth& depth = m_cant.m_objContour.m_TrigidContour[0].m_BeamDepth;
    for (const double pier : {7.2, 2.2}) {
        SCOPED_TRACE(testing::Message() << "pier depth " << pier);
        depth.m_dPierHeigh = pier;
        depth.m_dMidHeigh = std::min(3.0, pier - 0.2);
        m_cant.DrawSpanFacade(CKmPoint3d(0, 0, 0));
        const CKmPoint3d* H = m_cant.m_ptPierHaunch;
        EXPECT_NEAR(std::abs((H[1].y - H[0].y) / (H[1].x - H[0].x)), 0.5 / 1.5, 1e-9);
        EXPECT_GE(H[1].y, H[2].y - 1e-9);
        EXPECT_EQ(H[1].y - H[2].y > 1.0, pier > 3.0);
    }
}

TEST_F(CKxDrawMidSpanCantTest, MidSpanPierLeftMirrorsAndKeepsNumbersGrowingRightwards)
{
    m_cant.m_bMidSpan = 1;
    m_cant.m_bPierLeft = 1;
    m_cant.m_iStartNum = 20;
    DrawBoth(CKmPoint3d(0, 0, 0));
    EXPECT_NEAR(m_cant.m_ptPierAxis[0].x, -300.0, 1e-9);
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"1")), 1); // segment code, no prime
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"跨中中心线")), 2);
    SaveDrawing("mid_span_cant_mid");
}

TEST_F(CKxDrawMidSpanCantTest, WeepHolesTakeHalfTheDiameterAsRadius)
{
    m_cant.m_objContour.m_WeepHole.m_dDiameter = 0.2;
    DrawBoth(CKmPoint3d(0, 0, 0));
    const auto radii = CircleRadii();
    // 0.2 m at 1:200 is 1 unit across.
    EXPECT_EQ(std::count_if(radii.begin(), radii.end(), [](double r) { return std::abs(r - 0.5) < 1e-9; }), 15);
}

TEST_F(CKxDrawMidSpanCantTest, OutlineModeRecordsTheOutline)
{
    GirderPlotCad::CKxContourOurData data;
    m_cant.m_bOutline = 1;
    m_cant.m_bMidSpan = 1;
    m_cant.m_pOurData = &data;
    DrawBoth(CKmPoint3d(0, 0, 0));
    EXPECT_EQ(Count(cadhost::ObjectType::Circle, L"KW-轮廓"), 0); // no vents, no weep holes
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-结构"), 0);
    EXPECT_GT(Count(cadhost::ObjectType::Line, L"KW-轮廓"), 0);
    EXPECT_EQ(data.m_arrFacadeTop[1].GetSize(), 16);
    EXPECT_EQ(data.m_arrFacadeSlabTop[1].GetSize(), 16);
    EXPECT_EQ(data.m_arrPlaneWebOuter[1].GetSize(), 16);
    EXPECT_EQ(data.m_arrFacadeTop[0].GetSize(), 0);
    EXPECT_EQ(data.m_arrPlaneMidWeb[1].GetSize(), 1); // one cell: the centre line only
    EXPECT_NEAR(data.m_ptPlaneAxisPair[1][1].x, m_cant.m_ptPierAxis[0].x, 1e-9);
}

TEST_F(CKxDrawMidSpanCantTest, SegmentTablesBeyondTheSectionArraysAreRefused)
{
    stag().m_iSegmentCount = 30;
    for (double& length : stag().m_adSegmentLength)
        length = 1.0;
    DrawBoth(CKmPoint3d(0, 0, 0));
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    CArray<GirderPlotCad::CKxDrawContourTableSection, const GirderPlotCad::CKxDrawContourTableSection&> sections;
    CArray<GirderPlotCad::CKxDrawContourTableBeam, const GirderPlotCad::CKxDrawContourTableBeam&> beams;
    m_cant.GetContourTabeData(sections, beams);
    EXPECT_EQ(sections.GetSize(), 0);
}

class MidSpanCantRows : public CKxDrawMidSpanCantTest
{
protected:
    void Rows(int pierLeft, int midSpan)
    {
        m_cant.m_bPierLeft = pierLeft;
        m_cant.m_bMidSpan = midSpan;
        m_cant.m_iStartNum = 5;
        ASSERT_EQ(m_cant.InitData(), 1);
        m_cant.GetContourTabeData(m_sections, m_beams);
    }
    CArray<GirderPlotCad::CKxDrawContourTableSection, const GirderPlotCad::CKxDrawContourTableSection&> m_sections;
    CArray<GirderPlotCad::CKxDrawContourTableBeam, const GirderPlotCad::CKxDrawContourTableBeam&> m_beams;
};

TEST_F(MidSpanCantRows, SideSpanRowsRunFromTheClosureToTheZeroBlock)
{
    Rows(0, 0);
    ASSERT_EQ(m_sections.GetSize(), 17);
    ASSERT_EQ(m_beams.GetSize(), 16);
    EXPECT_EQ(m_sections[0].m_strNum, CString(L"4"));
    EXPECT_EQ(m_sections[16].m_strNum, CString(L"20"));
    EXPECT_EQ(m_beams[0].m_strNum, CString(L"15'"));
    EXPECT_EQ(m_beams[15].m_strNum, CString(L"0"));
    EXPECT_NEAR(m_beams[0].m_dLength, 2.0, 1e-12);
    EXPECT_NEAR(m_sections[16].m_dBottomThick, 1.1, 1e-12); // zero-block slab
    EXPECT_NEAR(m_sections[15].m_dDepth, 7.2, 1e-9);
}

TEST_F(MidSpanCantRows, MidSpanRowsAndVolumesAgreeWithTheContourScaleFree)
{
    Rows(1, 1);
    EXPECT_EQ(m_sections[0].m_strNum, CString(L"5"));
    EXPECT_EQ(m_sections[16].m_strNum, CString(L"21"));
    EXPECT_EQ(m_beams[1].m_strNum, CString(L"1"));
    EXPECT_EQ(m_beams[15].m_strNum, CString(L"15"));
    GirderPlotCad::CKxDrawZeroBlock zero;
    zero.m_objContour = m_contour;
    EXPECT_NEAR(m_beams[0].m_dVolume, zero.GetCubage(), 1e-6);
    // Segment 2 is the prism of its end sections whatever the scale.
    const double volume = m_beams[2].m_dVolume;
    m_sections.RemoveAll();
    m_beams.RemoveAll();
    m_cant.m_dScale = 50.0;
    Rows(1, 1);
    EXPECT_NEAR(m_beams[2].m_dVolume, volume, 1e-9);
    EXPECT_GT(volume, 10.0);
}

TEST_F(MidSpanCantRows, SegmentOneLosesTheHaunchShareOfALongZeroBlock)
{
    Rows(1, 1);
    const double shortBlock = m_beams[1].m_dVolume;
    m_sections.RemoveAll();
    m_beams.RemoveAll();
    stag().m_dZeroBlockLength = 8.0; // cross beam 5 m and two 1.5 m haunches
    Rows(1, 1);
    EXPECT_GT(shortBlock, m_beams[1].m_dVolume + 0.1);
}

} // namespace
