// The pier-top views on the default project: the elevation's two halves
// with the cuts of the first half, the plan, and the sections D-D with one
// manhole per cell and E-E without.
#include "CKxDrawPierTop.h"

#include "GeneralDrawTestUtil.h"

#include "CurveEntities.h"

#include <algorithm>

namespace {

using plottest::GeneralDrawTest;
using GirderPlotCad::CKxDrawPierTop;

class CKxDrawPierTopTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_views.InitByDocument(&m_owner);
        m_views.m_objContour = m_contour;
        m_views.m_dViewScale[0] = 100.0;
        m_views.m_dViewScale[1] = 100.0;
        m_views.m_dViewScale[2] = 100.0;
    }
    static int TextCount(const wchar_t* text)
    {
        const auto texts = Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), CString(text)));
    }
    // Closed eight-corner polylines on the structure layer: the manholes of D-D.
    static int ClosedOutlines()
    {
        int count = 0;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Polyline, L"KW-结构")) {
            const auto* p = static_cast<const cadhost::PolylineEntity*>(e);
            count += p->isClosed() && p->numVerts() == 8 ? 1 : 0;
        }
        return count;
    }

    CKxDrawPierTop m_views;
};

TEST_F(CKxDrawPierTopTest, ElevationHalvesMeetOnThePierAxis)
{
    EXPECT_EQ(m_views.DrawAllPierTopFacade(CKmPoint3d(0, 0, 0)), 1);
    // The second half leaves its own pier axis; both lie on the title's x.
    EXPECT_NEAR(m_views.m_ptPierAxis[0].x, 0.0, 1e-9);
    EXPECT_NEAR(m_views.m_ptPierAxis[1].y, -30.0 - 72.0, 1e-9);
    EXPECT_EQ(TextCount(L"D"), 2);
    EXPECT_EQ(TextCount(L"B"), 2);
    EXPECT_EQ(m_views.DrawAllPierTopPlane(CKmPoint3d(0, -150, 0)), 1);
    EXPECT_EQ(TextCount(L"桥墩中心线"), 2);
    SaveDrawing("pier_top_views");
}

TEST_F(CKxDrawPierTopTest, PlanNeedsTheElevationFirst)
{
    EXPECT_EQ(m_views.DrawAllPierTopPlane(CKmPoint3d(0, 0, 0)), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

struct CellCase
{
    const char* name;
    int cells;
};

class PierTopSections : public CKxDrawPierTopTest, public ::testing::WithParamInterface<CellCase>
{
};

INSTANTIATE_TEST_SUITE_P(PierTop, PierTopSections,
                         ::testing::Values(CellCase{"OneCell", 1}, CellCase{"TwoCells", 2},
                                           CellCase{"ThreeCells", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PierTopSections, PierSectionHasOneManholePerCell)
{
    m_views.m_objContour.m_BoxGriderSection.m_iBoxCount = GetParam().cells;
    CKxDrawPierTop plain = m_views;
    plain.m_objContour.m_GirderChannels[1].m_iExist = 0;
    plain.DrawPierTopSect(CKmPoint3d(0, 0, 0));
    const int box = ClosedOutlines(); // the box's own eight-corner cells

    EXPECT_EQ(m_views.DrawPierTopSect(CKmPoint3d(0, 200, 0)), 1);
    EXPECT_EQ(ClosedOutlines(), 2 * box + GetParam().cells);
    CKmPointArray centres;
    m_views.AnalyseBoxCenterLine(centres);
    ASSERT_EQ(centres.GetSize(), GetParam().cells);
    for (int i = 1; i < centres.GetSize(); ++i)
        EXPECT_GT(centres[i].x, centres[i - 1].x);
    const int before = ClosedOutlines();
    EXPECT_EQ(m_views.DrawOneSect(CKmPoint3d(200, 0, 0)), 1);
    EXPECT_LE(ClosedOutlines(), before + box); // no manholes in E-E
    SaveDrawing("pier_top_sections_" + std::string(GetParam().name));
}

TEST_F(CKxDrawPierTopTest, MoreCellsThanTheManholeArraysAreRefused)
{
    m_views.m_objContour.m_BoxGriderSection.m_iBoxCount = 11;
    EXPECT_EQ(m_views.DrawPierTopSect(CKmPoint3d(0, 0, 0)), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

} // namespace
