// The girder bottom curve sketch on the default project at 1:500: the
// bottom line through the cantilever joints, the caption, the axes, a
// contour that stays in metres, a full segment table, and the early stop.
#include "CKxDrawBeamCurve.h"

#include "GeneralDrawTestUtil.h"

#include "CurveEntities.h"
#include "DrawingCheck.h"
#include "DrawingScene.h"
#include "Entity.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

using plottest::GeneralDrawTest;

class CKxDrawBeamCurveTest : public GeneralDrawTest
{
protected:
    void SetUp() override
    {
        GeneralDrawTest::SetUp();
        m_sketch.m_objContour = m_contour;
        m_sketch.InitByDocument(&m_owner);
        m_sketch.m_dViewScale[0] = 500.0;
    }
    static std::vector<const cadhost::PolylineEntity*> Polylines()
    {
        std::vector<const cadhost::PolylineEntity*> found;
        for (const cadhost::DbObject* p : entities(cadhost::ObjectType::Polyline, L"KW-结构"))
            found.push_back(static_cast<const cadhost::PolylineEntity*>(p));
        return found;
    }
    CKxTrigidContour& frame() { return m_sketch.m_objContour.m_TrigidContour[0]; }

    CKxDrawBeamCurve m_sketch;
};

TEST_F(CKxDrawBeamCurveTest, BottomLineRunsThroughEveryJointAt1To500)
{
    EXPECT_EQ(m_sketch.DrawCurveSketch(CKmPoint3d(0, 0, 0)), 1);
    const auto lines = Polylines();
    ASSERT_EQ(lines.size(), 2u); // bottom line, top of the bottom slab
    const cadhost::PolylineEntity& bottom = *lines[0];
    ASSERT_EQ(bottom.numVerts(), 17);
    // Pier depth 7.2 m -> 14.4 units under the deck, 15 under the title.
    EXPECT_NEAR(bottom.pointAt(0).y, -15 - 14.4, 1e-9);
    EXPECT_NEAR(bottom.pointAt(1).y, bottom.pointAt(0).y, 1e-9);
    EXPECT_NEAR(bottom.pointAt(16).y, bottom.pointAt(15).y, 1e-9);
    // Half a 120 m span: from -60 to +60 units; the zero-block face 5 units in.
    EXPECT_NEAR(bottom.pointAt(0).x, -60, 1e-9);
    EXPECT_NEAR(bottom.pointAt(1).x, -55, 1e-9);
    EXPECT_NEAR(bottom.pointAt(16).x, 60, 1e-9);
    // The closure edge has the mid-span depth of 3.0 m.
    EXPECT_NEAR(bottom.pointAt(16).y, -15 - 6.0, 1e-6);

    const auto texts = Texts();
    const std::vector<CString> caption = {L"跨", L"径", L"中", L"心", L"线"};
    EXPECT_NE(std::search(texts.begin(), texts.end(), caption.begin(), caption.end()), texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"x")), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(L"y")), 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(L"梁底曲线示意")), texts.end());
    SaveDrawing("beam_curve");
}

// The sheet places the sketch by its reach: every entity drawn lies within
// it, at 1:500 and 1:1000 and for a girder deep enough to push the axes down.
TEST_F(CKxDrawBeamCurveTest, EveryEntityLiesWithinTheSketchReach)
{
    for (const auto& [scale, pierDepth] : {std::pair{500.0, 7.2}, std::pair{1000.0, 7.2}, std::pair{500.0, 12.0}}) {
        SCOPED_TRACE(testing::Message() << "1:" << scale << ", pier depth " << pierDepth);
        EraseModelSpace();
        frame().m_BeamDepth.m_dPierHeigh = pierDepth;
        m_sketch.m_dViewScale[0] = scale;
        const CKxDrawBeamCurve::Reach reach = m_sketch.SketchReach();
        ASSERT_EQ(m_sketch.DrawCurveSketch(CKmPoint3d(100, 200, 0)), 1);
        int seen = 0;
        for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId())) {
            const cadhost::DbObject* o = db().object(id);
            const auto* e = dynamic_cast<const cadhost::Entity*>(o);
            if (e == nullptr || o->isErased())
                continue;
            const cadhost::Extents3 box = e->geomExtents(db());
            if (!box.isValid())
                continue;
            ++seen;
            EXPECT_GE(box.minPoint().x, 100 - reach.left);
            EXPECT_LE(box.maxPoint().x, 100 + reach.right);
            EXPECT_GE(box.minPoint().y, 200 - reach.below);
            EXPECT_LE(box.maxPoint().y, 200 + reach.above);
        }
        EXPECT_GT(seen, 20);
        // Not much wider than what it holds: half a 120 m span.
        EXPECT_LT(reach.left + reach.right, 120.0 * 1000.0 / scale / 2.0 + 30.0);
    }
}

// Short spans ("250" beside "50" at the zero block, the closure's "100", the
// mid-span's "30" under "270") keep their texts apart and clear of the
// caption of the centre line: no two texts come within a unit.
TEST_F(CKxDrawBeamCurveTest, TextsKeepAGapAt1To500And1To1000)
{
    for (double scale : {500.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << "1:" << scale);
        EraseModelSpace();
        m_sketch.m_dViewScale[0] = scale;
        ASSERT_EQ(m_sketch.DrawCurveSketch(CKmPoint3d(0, 0, 0)), 1);
        const drawcheck::Scene scene = drawcheck::CollectScene(db());
        struct Box
        {
            std::string text;
            double x0, y0, x1, y1;
        };
        std::vector<Box> boxes;
        for (const drawcheck::TextBox& t : scene.texts) {
            Box b{t.text, 1e9, 1e9, -1e9, -1e9};
            for (const drawcheck::Point& c : t.corners) {
                b.x0 = std::min(b.x0, c.x), b.x1 = std::max(b.x1, c.x);
                b.y0 = std::min(b.y0, c.y), b.y1 = std::max(b.y1, c.y);
            }
            boxes.push_back(b);
        }
        ASSERT_GE(boxes.size(), 15u); // title, caption, x, y, four spans, two depths, the pier depth
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                const double gap = std::max(std::max(a.x0, b.x0) - std::min(a.x1, b.x1),
                                            std::max(a.y0, b.y0) - std::min(a.y1, b.y1));
                EXPECT_GE(gap, 1.0 - 1e-6) << '"' << a.text << "\" and \"" << b.text << '"';
            }
        SaveDrawing("beam_curve_texts_" + std::to_string(static_cast<int>(scale)));
    }
}

// The closure's "100", wider than its short span at the chain's end, stands
// past the span's end rather than across the extension line of "5500",
// which runs on past the dimension line.
TEST_F(CKxDrawBeamCurveTest, NoExtensionLineRunsThroughASpanTextAt1To500And1To1000)
{
    for (double scale : {500.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << "1:" << scale);
        EraseModelSpace();
        m_sketch.m_dViewScale[0] = scale;
        ASSERT_EQ(m_sketch.DrawCurveSketch(CKmPoint3d(0, 0, 0)), 1);
        const auto struck = drawcheck::CheckLinesThroughTexts(db());
        EXPECT_TRUE(struck.empty()) << drawcheck::FindingsText(struck);
    }
}

TEST_F(CKxDrawBeamCurveTest, ASecondCallDrawsTheSameSketchAsTheContourStaysInMetres)
{
    m_sketch.DrawCurveSketch(CKmPoint3d(0, 0, 0));
    m_sketch.DrawCurveSketch(CKmPoint3d(0, -100, 0));
    const auto lines = Polylines();
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(lines[2]->numVerts(), lines[0]->numVerts());
    for (int i = 0; i < lines[0]->numVerts(); ++i) {
        EXPECT_NEAR(lines[2]->pointAt(i).x, lines[0]->pointAt(i).x, 1e-9);
        EXPECT_NEAR(lines[2]->pointAt(i).y, lines[0]->pointAt(i).y - 100, 1e-9);
    }
    EXPECT_DOUBLE_EQ(m_sketch.m_objContour.m_SpanLayout.m_dMidSpan, m_contour.m_SpanLayout.m_dMidSpan);
}

TEST_F(CKxDrawBeamCurveTest, AFullSegmentTableFitsTheSectionArrays)
{
    CKxLongitudinalStag& stag = frame().m_LongitudinalStag;
    stag.m_iSegmentCount = CKxLongitudinalStag::MaxSegmentCount;
    std::fill(std::begin(stag.m_adSegmentLength), std::end(stag.m_adSegmentLength), 1.9);
    EXPECT_EQ(m_sketch.DrawCurveSketch(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(Polylines()[0]->numVerts(), CKxLongitudinalStag::MaxSegmentCount + 3);
    EXPECT_GT(m_sketch.m_dSectDepth[CKxLongitudinalStag::MaxSegmentCount], 0.0);
}

TEST_F(CKxDrawBeamCurveTest, ACutBeyondTheBottomLineStopsAfterTheDeckAndBottomLines)
{
    frame().m_BasePlateThick.m_iOwnVaryLength = 1;
    frame().m_BasePlateThick.m_dVaryLength = -100.0; // cut abscissa far beyond the mid-span
    EXPECT_EQ(m_sketch.DrawCurveSketch(CKmPoint3d(0, 0, 0)), 1);
    EXPECT_EQ(Polylines().size(), 1u);
    EXPECT_EQ(Count(cadhost::ObjectType::Line, L"KW-结构"), 1);
    EXPECT_EQ(Count(cadhost::ObjectType::Dimension), 0);
}

} // namespace
