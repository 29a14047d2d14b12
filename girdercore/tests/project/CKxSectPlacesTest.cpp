// Places of tendons along their kept curves: each tendon of the default
// project, asked in an order that jumps between tendons and back along each,
// is where its own GetSectBundlePlace puts it; a tendon whose curve cannot be
// built leaves both outputs as they were.
#include "CKxProject.h"
#include "CKxProjectContour.h"
#include "CKxSectPlaces.h"
#include "CKxSideBBundle.h"
#include "CKxStrandBundle.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace
{
class SectPlacesTest : public ::testing::Test
{
protected:
    SectPlacesTest()
    {
        const CKxProject project;
        m_contour.GetDataFromProject(&project);
        m_contour.ContourInit();
        m_tendons = project.m_Pretension;
        m_tendons.ParamCorrection();
        m_tendons.SetContourData(&m_contour);
        m_tendons.SetSpecifications(&m_tendons.m_StrandSpecifications);
    }

    // Every tendon of the six sheets.
    std::vector<CKxStrandBundle*> All()
    {
        std::vector<CKxStrandBundle*> all;
        const auto add = [&](auto& sheet) {
            for (int i = 0; i < sheet.m_aBundle.GetSize(); ++i)
                all.push_back(&sheet.m_aBundle[i]);
        };
        add(m_tendons.m_TopStrandSheet);
        add(m_tendons.m_WebStrandSheet);
        add(m_tendons.m_SideTStrandSheet);
        add(m_tendons.m_MidTStrandSheet);
        add(m_tendons.m_SideBStrandSheet);
        add(m_tendons.m_MidBStrandSheet);
        return all;
    }

    CKxProjectContour m_contour;
    CKxPretensionBundle m_tendons;
};

TEST_F(SectPlacesTest, KeptCurvesGiveEachTendonsOwnPlaces)
{
    const std::vector<CKxStrandBundle*> all = All();
    ASSERT_GT(all.size(), 20u);
    CKxSectPlaces places;
    // Before the anchor, at both ends, between, and past the far end; from
    // the far end back so that no curve is built at the tendon's start.
    const double fractions[] = {1.2, 1.0, 0.73, 0.5, 0.31, 0.0, -0.05};
    int moved = 0;
    for (double f : fractions)
        for (CKxStrandBundle* b : all)
        {
            double length = 0.0;
            ASSERT_NE(b->GetSampleHorizLen(length), 0) << b->GetBundleKey();
            const double x = f * length;
            double v = -7.0, h = -7.0, ownV = -7.0, ownH = -7.0;
            places.Place(*b, x, v, h);
            b->GetSectBundlePlace(x, ownV, ownH);
            EXPECT_EQ(v, ownV) << b->GetBundleKey() << " at " << x;
            EXPECT_EQ(h, ownH) << b->GetBundleKey() << " at " << x;
            moved += v != -7.0 || h != -7.0;
        }
    // Most places are found (a shape has none past its ends).
    EXPECT_GT(moved, static_cast<int>(all.size() * std::size(fractions) / 2)) << moved;
}

// Without a contour a bottom tendon's bends have no slab to follow and its
// plan no bottom line: what cannot be had keeps the caller's value.
TEST_F(SectPlacesTest, TendonWithoutItsContourKeepsTheCallersValues)
{
    CKxSideBBundle b = m_tendons.m_SideBStrandSheet.m_aBundle[0];
    ASSERT_EQ(b.GetContourData(), nullptr);
    CKxSectPlaces places;
    double v = -7.0, h = -7.0;
    places.Place(b, 2.0, v, h);
    EXPECT_EQ(v, -7.0);
    EXPECT_EQ(h, -7.0);
}
} // namespace
