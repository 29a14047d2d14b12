// The zero block's general views on the default project at 1:50: the census
// of both views by type, the titles and their places, the manhole lines and
// the types that draw nothing.
#include "CKxDrawZeroView.h"
#include "RowName.h"

#include "GeneralDrawTestUtil.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include <algorithm>

namespace {

using plottest::GeneralDrawTest;

struct ViewCase
{
    const char* name;
    int type;
    int manhole;
    int centre, structure, dashed, outline, outlinePolylines;
};

class ZeroViewCensus : public GeneralDrawTest, public ::testing::WithParamInterface<ViewCase>
{
};

// Hollow: elevation 3 lines on the structure layer, pier axis, segment joint;
// plan centre line and two ends dashed, outer web face, six web-face lines.
// Solid: no cavity polyline, three web-face lines. The manhole adds two lines.
INSTANTIATE_TEST_SUITE_P(ZeroBlock, ZeroViewCensus,
                         ::testing::Values(ViewCase{"HollowWithoutManhole", 0, 0, 1, 4, 4, 6, 2},
                                           ViewCase{"SolidWithoutManhole", 1, 0, 1, 4, 4, 3, 1},
                                           ViewCase{"HollowWithManhole", 0, 1, 1, 4, 4, 8, 2},
                                           ViewCase{"DoubleChamberDrawsNothing", 2, 1, 0, 0, 0, 0, 0},
                                           ViewCase{"ReinforcedDrawsNothing", 3, 1, 0, 0, 0, 0, 0},
                                           ViewCase{"UnknownTypeDrawsNothing", 9, 1, 0, 0, 0, 0, 0}),
                         RowName());

TEST_P(ZeroViewCensus, LinesByLayer)
{
    const ViewCase& c = GetParam();
    CKxDrawZeroView view;
    view.InitByDocument(&m_owner);
    view.m_dViewScale[0] = 50.0;
    view.m_objContour = m_contour;
    view.m_objContour.m_TrigidContour[0].m_ZeroBlock.m_iZeroBlockType = c.type;
    view.m_objContour.m_GirderChannels[1].m_iExist = c.manhole;
    EXPECT_EQ(view.DrawWorking(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-中心"), c.centre);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-结构"), c.structure);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-虚线"), c.dashed);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-轮廓"), c.outline);
    EXPECT_EQ(Count(cadhost::ObjectType::Polyline, L"KW-轮廓"), c.outlinePolylines);
    // The contour keeps its metres and the lists are empty after the call.
    EXPECT_DOUBLE_EQ(view.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dPierHeigh,
                     m_contour.m_TrigidContour[0].m_BeamDepth.m_dPierHeigh);
    EXPECT_EQ(view.m_arrFacadePoint.GetSize(), 0);
    EXPECT_EQ(view.m_arrPlanPoint.GetSize(), 0);
    if (c.type > 1)
        EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    else
        SaveDrawing("zero_view_" + std::string(c.name));
}

// The cavity of the zero block and segment 1's cell, each from its top
// haunch down the face to its bottom haunch: under a 7.2 m girder a face of
// some height, under a 2.2 m one (cells lower than their haunches) the two
// haunches meet on the face instead of crossing.
TEST_F(GeneralDrawTest, ZeroViewHaunchesOfAShallowGirderMeet)
{
    for (const double pier : {7.2, 2.2}) {
        SCOPED_TRACE(testing::Message() << "pier depth " << pier);
        EraseModelSpace();
        CKxDrawZeroView view;
        view.InitByDocument(&m_owner);
        view.m_dViewScale[0] = 50.0;
        view.m_objContour = m_contour;
        view.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dPierHeigh = pier;
        view.m_objContour.m_TrigidContour[0].m_BeamDepth.m_dMidHeigh = std::min(3.0, pier - 0.2);
        ASSERT_EQ(view.DrawWorking(CKmPoint3d(0, 0, 0)), 1);
        const auto cells = entities(cadhost::ObjectType::Polyline, L"KW-轮廓");
        ASSERT_EQ(cells.size(), 2u);
        for (const cadhost::DbObject* o : cells) {
            const auto& cell = *static_cast<const cadhost::PolylineEntity*>(o);
            ASSERT_EQ(cell.numVerts(), 6);
            const double face = cell.pointAt(2).y - cell.pointAt(3).y;
            EXPECT_NEAR(cell.pointAt(2).x, cell.pointAt(3).x, 1e-9);
            if (pier > 3.0)
                EXPECT_GT(face, 1.0);
            else
                EXPECT_NEAR(face, 0.0, 1e-6);
        }
    }
}

TEST_F(GeneralDrawTest, ZeroViewTitlesAndTheirPlaces)
{
    CKxDrawZeroView view;
    view.InitByDocument(&m_owner);
    view.m_dViewScale[0] = 50.0;
    view.m_objContour = m_contour;
    view.DrawWorking(CKmPoint3d(0, 0, 0));
    double elevation = 1e9, plan = 1e9;
    bool asciiScale = false, fullWidthScale = false;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* text = static_cast<const cadhost::TextEntity*>(t);
        if (text->textString() == L"立面图")
            elevation = text->alignmentPoint().y;
        if (text->textString() == L"平面")
            plan = text->alignmentPoint().y;
        asciiScale |= text->textString() == L"1:50";
        fullWidthScale |= text->textString() == L"1：50";
    }
    EXPECT_TRUE(asciiScale);
    EXPECT_TRUE(fullWidthScale);
    // The plan's title lies the pier depth (7.2 m -> 144) plus 50 lower.
    EXPECT_NEAR(elevation - plan, 144.0 + 50.0, 1e-6);
}

} // namespace
