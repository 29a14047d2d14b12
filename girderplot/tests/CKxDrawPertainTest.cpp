// The ancillary details: the empty entries, the weep-hole title, the
// check-hole elevation (centred, mirrored, the caller's contour untouched)
// and the web-width plan of three segments ending at the insert point.
#include "CKxDrawPertain.h"

#include "GeneralDrawTestUtil.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using plottest::GeneralDrawTest;
using GirderPlotCad::CKxDrawPertain;

class CKxDrawPertainTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_pertain.InitByDocument(&m_owner);
        m_pertain.m_dViewScale[0] = 100.0;
    }
    // Smallest and largest abscissa of the polyline vertices on a layer.
    static std::pair<double, double> PolylineSpan(const wchar_t* layer)
    {
        double lo = std::numeric_limits<double>::max(), hi = -lo;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Polyline, layer)) {
            const auto* p = static_cast<const cadhost::PolylineEntity*>(e);
            for (int i = 0; i < p->numVerts(); ++i) {
                lo = std::min(lo, p->pointAt(i).x);
                hi = std::max(hi, p->pointAt(i).x);
            }
        }
        return {lo, hi};
    }

    CKxDrawPertain m_pertain;
};

TEST_F(CKxDrawPertainTest, EmptyEntriesDrawNothingEvenWithoutData)
{
    EXPECT_EQ(m_pertain.DrawGirderChannels(CKmPoint3d(), 100, nullptr), 1);
    EXPECT_EQ(m_pertain.DrawAirVent(CKmPoint3d(), 100, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(m_pertain.DrawSideSpanCast(CKmPoint3d(), 100, nullptr, 1), 1);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
}

TEST_F(CKxDrawPertainTest, WeepHoleDrawsItsTitleOnly)
{
    EXPECT_EQ(m_pertain.DrawWeepHole(CKmPoint3d(10, 20, 0), 50, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              1);
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"底板泄水孔")), 1);
    EXPECT_EQ(Count(cadhost::ObjectType::Polyline), 0);
}

TEST_F(CKxDrawPertainTest, CheckHoleOutlineIsCentredAndMirrored)
{
    const CKxProjectContour before = m_contour;
    EXPECT_EQ(m_pertain.DrawCheckHole(CKmPoint3d(0, 0, 0), 100, &m_contour, 1), 1);
    // Girder end to closure middle: 1 + 5 - 0.16 m at 1:100, centred on 0.
    const auto left = PolylineSpan(L"KW-结构");
    EXPECT_NEAR(left.first, -29.2, 1e-9);
    EXPECT_NEAR(left.second, 29.2, 1e-9);
    EXPECT_EQ(Count(cadhost::ObjectType::Polyline, L"KW-结构"), 2);
    EXPECT_GT(Count(cadhost::ObjectType::Polyline, L"KW-倒角"), 0);
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), 0);
    EXPECT_DOUBLE_EQ(m_contour.m_BoxGriderSection.m_dTopWidth, before.m_BoxGriderSection.m_dTopWidth);
    SaveDrawing("pertain_check_hole");

    cadhost::host().newDrawing();
    m_owner.InitDocumentCondition();
    m_pertain.DrawCheckHole(CKmPoint3d(0, 0, 0), 100, &m_contour, 0);
    const auto right = PolylineSpan(L"KW-结构");
    EXPECT_NEAR(right.first, -29.2, 1e-9);
    EXPECT_NEAR(right.second, 29.2, 1e-9);
}

TEST_F(CKxDrawPertainTest, WebWidthPlanDrawsThreeSegmentsEndingAtThePoint)
{
    m_contour.m_TrigidContour[0].m_LongitudinalStag.m_iSegmentCount = 2;
    EXPECT_EQ(m_pertain.DrawWebWidth(CKmPoint3d(0, 0, 0), 100, &m_contour, 1), 0);
    const auto texts = Texts();
    // Three joints, each labelled "施" "工" "缝".
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"缝")), 3);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"桥墩中心线")), 1);
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), 0);
    SaveDrawing("pertain_web_width");
}

} // namespace
