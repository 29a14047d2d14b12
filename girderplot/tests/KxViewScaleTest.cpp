// Every general-construction view refuses a scale of 0 before it draws,
// naming the scale on the command line.
#include "CKxDrawBeamCurve.h"
#include "RowName.h"
#include "CKxDrawBeamDetail.h"
#include "CKxDrawBeamEndSection.h"
#include "CKxDrawBoxSection.h"
#include "CKxDrawCantaThick.h"
#include "CKxDrawDripChannel.h"
#include "CKxDrawZeroBlock.h"
#include "CKxDrawZeroView.h"
#include "KxViewScale.h"

#include "GeneralDrawTestUtil.h"

#include <functional>

namespace {

using plottest::GeneralDrawTest;

struct ScaleCase
{
    const char* name;
    // Draws the view with a zero scale from the owner's settings and contour.
    std::function<void(const CKxDocument&, const CKxProjectContour&)> draw;
};

class ZeroScale : public GeneralDrawTest, public ::testing::WithParamInterface<ScaleCase>
{
};

template <typename View>
View Zeroed(const CKxDocument& owner)
{
    View view;
    view.InitByDocument(&owner);
    for (double& s : view.m_dViewScale)
        s = 0.0;
    return view;
}

INSTANTIATE_TEST_SUITE_P(
    GeneralViews, ZeroScale,
    ::testing::Values(
        ScaleCase{"BoxSection",
                  [](const CKxDocument& o, const CKxProjectContour&) {
                      Zeroed<CKxDrawBoxSection>(o).DrawSection(CKmPoint3d(), true);
                  }},
        ScaleCase{"EndSection",
                  [](const CKxDocument& o, const CKxProjectContour&) {
                      EXPECT_EQ(Zeroed<CKxDrawBeamEndSection>(o).DrawSection(CKmPoint3d()), 0);
                  }},
        ScaleCase{"ZeroBlockElevation",
                  [](const CKxDocument& o, const CKxProjectContour& c) {
                      auto v = Zeroed<CKxDrawZeroBlock>(o);
                      v.m_objContour = c;
                      EXPECT_EQ(v.DrawZeroFacade(CKmPoint3d(), CKmPoint3d(0, -100, 0), 2), 0);
                      EXPECT_EQ(v.DimFacade(1), 0);
                  }},
        ScaleCase{"ZeroBlockPlan",
                  [](const CKxDocument& o, const CKxProjectContour& c) {
                      auto v = Zeroed<CKxDrawZeroBlock>(o);
                      v.m_objContour = c;
                      EXPECT_EQ(v.DrawZeroPlane(CKmPoint3d(), 2), 0);
                  }},
        ScaleCase{"BeamCurve",
                  [](const CKxDocument& o, const CKxProjectContour& c) {
                      auto v = Zeroed<CKxDrawBeamCurve>(o);
                      v.m_objContour = c;
                      v.DrawCurveSketch(CKmPoint3d());
                  }},
        ScaleCase{"ZeroView",
                  [](const CKxDocument& o, const CKxProjectContour& c) {
                      auto v = Zeroed<CKxDrawZeroView>(o);
                      v.m_objContour = c;
                      v.DrawWorking(CKmPoint3d());
                  }},
        ScaleCase{"FlangeThickening",
                  [](const CKxDocument& o, const CKxProjectContour& c) {
                      auto v = Zeroed<CKxDrawCantaThick>(o);
                      v.m_objContour = c;
                      v.DrawCantaThick(CKmPoint3d(), 0.0);
                  }},
        ScaleCase{"DripGroove",
                  [](const CKxDocument& o, const CKxProjectContour& c) {
                      auto v = Zeroed<CKxDrawDripChannel>(o);
                      v.m_objContour = c;
                      v.DrawDripChannel(CKmPoint3d(), 0.0);
                  }},
        ScaleCase{"EndDetail",
                  [](const CKxDocument& o, const CKxProjectContour&) {
                      CKxDrawBeamDetail v;
                      v.InitByDocument(&o);
                      v.DrawDetail(CKmPoint3d(), 0.0);
                  }}),
    RowName());

TEST_P(ZeroScale, IsRefusedBeforeAnythingIsDrawn)
{
    GetParam().draw(m_owner, m_contour);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    EXPECT_GE(printed().Find(L"绘图比例0无效"), 0);
}

} // namespace
