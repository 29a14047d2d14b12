// Titles, table texts, elevation marks, slopes, section cuts, leaders and
// break lines of the drawing document, measured in the host drawing.
#include "DocumentTestUtil.h"

#include "CKmExtents3d.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "TextEntities.h"
#include "RowName.h"

#include <algorithm>
#include <cmath>

using namespace doctest;

namespace {

constexpr double kTol = 1e-9;
constexpr double kPi = 3.14159265358979323846;

class Annotation : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        SetUpDocument();
    }
    CKmExtents3d Box(const CKdObjectId& id) const
    {
        CKmExtents3d box;
        CKdDraw::GetEntityGeomExtents(id, box);
        return box;
    }
    const cadhost::TextEntity* Text(const CKdObjectId& id) const { return open<cadhost::TextEntity>(id); }
    const cadhost::LineEntity* Line(const CKdObjectId& id) const { return open<cadhost::LineEntity>(id); }
    const cadhost::PolylineEntity* Polyline(const CKdObjectId& id) const
    {
        return open<cadhost::PolylineEntity>(id);
    }
    cadhost::ObjectId LayerOf(const CKdObjectId& id) const { return open<cadhost::Entity>(id)->layerId(); }
    cadhost::ObjectId Layer(CKdEnum::Layer layer) const { return m_doc.m_objLayerId[layer].ConvertTo(); }
    double Width(const CString& text, CKdEnum::Textstyle style, double height, double factor) const
    {
        return CKdDraw::GetVirtualTextWidth(text, m_doc.m_objTextstyleId[style], height, factor);
    }
};

void ExpectPoint(cadhost::Point3 got, double x, double y, const char* what)
{
    EXPECT_NEAR(got.x, x, kTol) << what;
    EXPECT_NEAR(got.y, y, kTol) << what;
}

// ---------- titles ----------

using Title = Annotation;

// Title lines under the title, the side text right of them and halfway
// between them; ids in the order title, upper line, lower line, side text.
TEST_F(Title, LinesAndScaleText)
{
    CKdObjectIdArray ids;
    CKmExtents3d box;
    ASSERT_EQ(m_doc.DrawTitle(CKmPoint3d(100, 50, 0), L"立面", 50.0, &ids, &box), 1);
    ASSERT_EQ(ids.GetSize(), 4);
    const CKmExtents3d e = Box(ids[0]);
    EXPECT_NEAR(e.CenterPt().x, 100.0, kTol);
    EXPECT_EQ(Text(ids[0])->height(), 5.0);
    EXPECT_EQ(Text(ids[0])->textStyleId(), m_doc.m_objTextstyleId[CKdEnum::TextstyleTitle].ConvertTo());

    const double y1 = e.MinPoint().y - 0.5;
    const double y2 = y1 - 0.7;
    const double x0 = e.MinPoint().x - 0.5;
    const double x1 = e.MaxPoint().x + 0.5;
    ExpectPoint(Line(ids[1])->startPoint(), x0, y1, "upper line start");
    ExpectPoint(Line(ids[1])->endPoint(), x1, y1, "upper line end");
    EXPECT_EQ(LayerOf(ids[1]), Layer(CKdEnum::LayerThick));
    ExpectPoint(Line(ids[2])->startPoint(), x0, y2, "lower line start");
    EXPECT_EQ(LayerOf(ids[2]), Layer(CKdEnum::LayerAssist));

    const auto* side = Text(ids[3]);
    EXPECT_EQ(side->textString(), CString(L"1:50"));
    EXPECT_EQ(side->height(), 2.5);
    ExpectPoint(side->alignmentPoint(), x1 + 0.5, (y1 + y2) / 2.0, "side text anchor");
    EXPECT_EQ(LayerOf(ids[3]), Layer(CKdEnum::LayerText));
    EXPECT_EQ(db().clayer(), Layer(CKdEnum::LayerText));

    // The box covers the title, the lines and the side text (which reaches
    // below the lower line).
    EXPECT_NEAR(box.MinPoint().x, x0, kTol);
    EXPECT_NEAR(box.MinPoint().y, std::min(y2, Box(ids[3]).MinPoint().y), kTol);
    EXPECT_NEAR(box.MaxPoint().x, Box(ids[3]).MaxPoint().x, kTol);
    EXPECT_NEAR(box.MaxPoint().y, e.MaxPoint().y, kTol);
}

TEST_F(Title, WithoutLinesTheSideTextFollowsTheTitle)
{
    m_doc.m_objParamDocument.m_Title.m_nTitleLine = 0;
    CKdObjectIdArray ids;
    m_doc.DrawTitle(CKmPoint3d(0, 0, 0), L"平面", L"1:100", &ids);
    ASSERT_EQ(ids.GetSize(), 2);
    const CKmExtents3d e = Box(ids[0]);
    ExpectPoint(Text(ids[1])->alignmentPoint(), e.MaxPoint().x + 0.5, e.CenterPt().y, "side text anchor");
}

struct ScaleTextCase
{
    const char* name;
    double scale;
    const wchar_t* expected;
};

class TitleScale : public Annotation, public testing::WithParamInterface<ScaleTextCase>
{
};

TEST_P(TitleScale, WrittenWithoutTrailingZeros)
{
    CKdObjectIdArray ids;
    m_doc.DrawTitle(CKmPoint3d(0, 0, 0), L"断面", GetParam().scale, &ids);
    EXPECT_EQ(Text(ids[ids.GetSize() - 1])->textString(), CString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Document, TitleScale,
                         testing::Values(ScaleTextCase{"Whole", 100.0, L"1:100"},
                                         ScaleTextCase{"OneDecimal", 12.5, L"1:12.5"},
                                         ScaleTextCase{"ZeroIsNotTested", 0.0, L"1:0"}),
                         RowName());

// A second line wider than the title widens the title lines; no scale, no side text.
TEST_F(Title, SecondLineWidensTheLines)
{
    CKdObjectIdArray ids;
    m_doc.DrawTitleExtend(CKmPoint3d(0, 0, 0), L"甲", L"第二行比标题宽得多的说明文字", -1.0, &ids);
    ASSERT_EQ(ids.GetSize(), 4) << "title, second line, two title lines";
    const CKmExtents3d e = Box(ids[0]);
    const CKmExtents3d f = Box(ids[1]);
    ASSERT_GT(f.Width(), e.Width());
    ExpectPoint(Line(ids[2])->startPoint(), f.MinPoint().x - 0.5, e.MinPoint().y - 0.5, "upper line");
    ExpectPoint(Line(ids[3])->endPoint(), f.MaxPoint().x + 0.5, e.MinPoint().y - 1.2, "lower line");
    // The second line's top is "线文距离" below the lower line.
    EXPECT_NEAR(Text(ids[1])->alignmentPoint().y, e.MinPoint().y - 2 * 0.5 - 0.7 - 2.5 / 2, kTol);
}

TEST_F(Title, ExtendWithScaleAndSideText)
{
    CKdObjectIdArray ids;
    m_doc.DrawTitleExtend(CKmPoint3d(0, 0, 0), L"钢筋构造图", L"（一）", 20.0, &ids);
    ASSERT_EQ(ids.GetSize(), 5);
    EXPECT_EQ(Text(ids[4])->textString(), CString(L"1:20"));
}

// ---------- table texts ----------

using TableText = Annotation;

TEST_F(TableText, HeaderAndBodySizes)
{
    CKdObjectId header;
    CKdObjectId body;
    EXPECT_EQ(m_doc.DrawTableText(L"编号", CKmPoint3d(0, 0, 0), 1, 0, &header), 1);
    EXPECT_EQ(m_doc.DrawTableText(L"12", CKmPoint3d(0, 10, 0), 0, 0, &body), 1);
    EXPECT_EQ(Text(header)->height(), 3.0);
    EXPECT_EQ(Text(body)->height(), 2.5);
    EXPECT_DOUBLE_EQ(Text(body)->widthFactor(), 0.85);
    EXPECT_EQ(Text(body)->textStyleId(), m_doc.m_objTextstyleId[CKdEnum::TextstyleBody].ConvertTo());
}

// The grade symbol flush with the left edge of the whole text, the rest flush
// with its right edge.
TEST_F(TableText, GradeSymbolDrawnApart)
{
    m_doc.m_objParamDocument.m_Steel.m_nSymbolAlone = 1;
    const CString symbol = m_doc.GetSteelGradeString(1);
    CKdObjectId whole;
    m_doc.DrawTableText(symbol + L"12", CKmPoint3d(50, 0, 0), 0, 0, &whole);
    const CKmExtents3d w = Box(whole);

    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawTableText(symbol + L"12", CKmPoint3d(50, 0, 0), 0, 0, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(Text(ids[0])->textString(), symbol);
    EXPECT_EQ(Text(ids[1])->textString(), CString(L"12"));
    EXPECT_NEAR(Box(ids[0]).MinPoint().x, w.MinPoint().x, kTol);
    EXPECT_NEAR(Box(ids[1]).MaxPoint().x, w.MaxPoint().x, kTol);
}

TEST_F(TableText, MultiLineIsNeverSplit)
{
    m_doc.m_objParamDocument.m_Steel.m_nSymbolAlone = 1;
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawTableText(m_doc.GetSteelGradeString(0) + L"8", CKmPoint3d(0, 0, 0), 0, 1, &ids), 1);
    EXPECT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(count(cadhost::ObjectType::MText), 1);
}

TEST_F(TableText, GradeStrings)
{
    EXPECT_EQ(m_doc.GetSteelGradeString(0), CString(L"^"));
    EXPECT_EQ(m_doc.GetSteelGradeString(3), CString(L"&"));
    EXPECT_EQ(m_doc.GetSteelGradeString(4), CString());
    EXPECT_EQ(m_doc.GetSteelGradeString(-1), CString());
}

// ---------- elevation marks ----------

using Elevation = Annotation;

// Triangle above P, a line of length W to the right and the text centred on
// the part of the line beyond the triangle, "偏移距离" above it.
TEST_F(Elevation, StandingTriangleWithLineToTheRight)
{
    const CKmPoint3d p(10, 20, 0);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawHeight(p, true, 1, true, L"12.500", &ids), 1);
    ASSERT_EQ(ids.GetSize(), 1);
    const double h = 1.2;
    const double e = h * std::sqrt(3.0) / 3.0;
    const double w = Width(L"12.500", CKdEnum::TextstyleDim, 3.0, 0.85) + 1.0 + e;
    const auto* line = Polyline(ids[0]);
    ASSERT_EQ(line->numVerts(), 5);
    ExpectPoint(line->pointAt(1), 10 - e, 20 + h, "left base corner");
    ExpectPoint(line->pointAt(2), 10 + e, 20 + h, "right base corner");
    ExpectPoint(line->pointAt(4), 10 + w, 20, "line end");

    const std::vector<cadhost::ObjectId> all = db().entityIds(db().modelSpaceId());
    const CKmExtents3d t = Box(CKdObjectId(all.back()));
    EXPECT_NEAR(t.CenterPt().x, 10 + (w + e) / 2, kTol);
    EXPECT_NEAR(t.MinPoint().y, 20.5, kTol);
}

TEST_F(Elevation, HangingTriangleHasNoLine)
{
    CKdObjectIdArray ids;
    m_doc.DrawHeight(CKmPoint3d(0, 0, 0), false, 1, true, L"1.000", &ids);
    const auto* line = Polyline(ids[0]);
    ASSERT_EQ(line->numVerts(), 4);
    EXPECT_NEAR(line->pointAt(1).y, -1.2, kTol);
    const std::vector<cadhost::ObjectId> all = db().entityIds(db().modelSpaceId());
    EXPECT_NEAR(Box(CKdObjectId(all.back())).MaxPoint().y, -0.5, kTol) << "under the level, beside the triangle";
}

// Text over a hanging triangle would cover it: it goes under the base.
TEST_F(Elevation, TextClearsAHangingTriangle)
{
    m_doc.DrawHeight(CKmPoint3d(0, 0, 0), false, 0, false, L"98.650");
    const std::vector<cadhost::ObjectId> all = db().entityIds(db().modelSpaceId());
    const CKmExtents3d t = Box(CKdObjectId(all.back()));
    EXPECT_NEAR(t.MaxPoint().y, -1.2 - 0.5, kTol);
    EXPECT_NEAR(t.CenterPt().x, 0.0, kTol);
}

TEST_F(Elevation, LevelWithoutLeaderIsTheFirstForm)
{
    CKdObjectIdArray ids;
    m_doc.DrawHeight(CKmPoint3d(0, 0, 0), true, 0.0, 12.3454, &ids);
    ASSERT_EQ(ids.GetSize(), 1);
    const auto* line = Polyline(ids[0]);
    ASSERT_EQ(line->numVerts(), 5);
    EXPECT_LT(line->pointAt(4).x, 0.0) << "left";
    const std::vector<cadhost::ObjectId> all = db().entityIds(db().modelSpaceId());
    EXPECT_EQ(db().open<cadhost::TextEntity>(all.back())->textString(), CString(L"12.345"));
}

TEST_F(Elevation, LeaderUpPutsTheTextUnderItsLine)
{
    CKdObjectIdArray ids;
    m_doc.DrawHeight(CKmPoint3d(0, 0, 0), false, 8.0, L"3.250", &ids);
    const auto* line = Polyline(ids[0]);
    ASSERT_EQ(line->numVerts(), 6);
    ExpectPoint(line->pointAt(4), 0, 8, "knee");
    EXPECT_GT(line->pointAt(5).x, 0.0);
    const std::vector<cadhost::ObjectId> all = db().entityIds(db().modelSpaceId());
    EXPECT_NEAR(Box(CKdObjectId(all.back())).MaxPoint().y, 8.0 - 0.5, kTol);
}

// ---------- slopes ----------

using Slope = Annotation;

TEST_F(Slope, TriangleLegsAndTexts)
{
    const CKmPoint3d p(20, 10, 0);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawTriangleSlope(p, 0.5, 1.0, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 5);
    ExpectPoint(Line(ids[0])->endPoint(), 16, 10, "horizontal leg");
    ExpectPoint(Line(ids[1])->endPoint(), 16, 12, "vertical leg");
    EXPECT_EQ(Text(ids[3])->textString(), CString(L"1"));
    ExpectPoint(Text(ids[3])->alignmentPoint(), 18, 8, "text 1");
    EXPECT_EQ(Text(ids[4])->textString(), CString(L"0.5"));
    ExpectPoint(Text(ids[4])->alignmentPoint(), 14, 11, "ratio text");
    EXPECT_NEAR(Text(ids[4])->rotation(), kPi / 2, kTol);
}

TEST_F(Slope, NegativeSizeDrawsToTheRight)
{
    CKdObjectIdArray ids;
    m_doc.DrawTriangleSlope(CKmPoint3d(0, 0, 0), 2.0, -0.25, &ids);
    ExpectPoint(Line(ids[1])->endPoint(), 1, 2, "vertical leg top");
    EXPECT_NEAR(Text(ids[4])->alignmentPoint().x, 3.0, kTol);
}

TEST_F(Slope, ZeroSizeIsRefused)
{
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawTriangleSlope(CKmPoint3d(0, 0, 0), 0.5, 0.0, &ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
}

// The same uphill line from P1 whichever side P2 lies on; 2 % reads "2%".
TEST_F(Slope, TransverseSlopeRunsUphill)
{
    for (double dx : {100.0, -100.0})
    {
        CKdObjectIdArray ids;
        const double dy = dx > 0 ? 2.0 : -2.0;
        ASSERT_EQ(m_doc.DrawTransSlope(CKmPoint3d(0, 0, 0), CKmPoint3d(dx, dy, 0), L"", &ids), 1);
        ASSERT_EQ(ids.GetSize(), 3) << "line, arrow, text";
        const cadhost::Point3 end = Line(ids[0])->endPoint();
        EXPECT_NEAR(std::hypot(end.x, end.y), 9.0, kTol);
        EXPECT_GT(end.y, 0.0);
        EXPECT_GT(end.x, 0.0);
        EXPECT_EQ(Text(ids[2])->textString(), CString(L"2%"));
        EXPECT_GT(Text(ids[2])->alignmentPoint().y, 0.6 * end.y) << "above the line";
        const auto* arrow = open<cadhost::BlockReference>(ids[1]);
        ExpectPoint(arrow->position(), 0, 0, "arrow tip");
        EXPECT_EQ(arrow->scaleFactors().x, 2.5);
    }
}

TEST_F(Slope, TransverseSlopeRefusesDegenerateLines)
{
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawTransSlope(CKmPoint3d(1, 1, 0), CKmPoint3d(1, 1, 0), L"", &ids), 0);
    EXPECT_EQ(m_doc.DrawTransSlope(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 5, 0), L"", &ids), 0)
        << "a vertical line has no percentage";
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(m_doc.DrawTransSlope(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 5, 0), L"竖向", &ids), 1);
}

// ---------- section cuts ----------

using Section = Annotation;

TEST_F(Section, FixedSideStrokesPointRight)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawSectionSymbol(CKmPoint3d(0, 0, 0), CKmPoint3d(20, 0, 0), L"A", 1, CKmPoint3d(), &ids), 1);
    ASSERT_EQ(ids.GetSize(), 8);
    ExpectPoint(Line(ids[0])->endPoint(), -4, 0, "stroke beyond A");
    ExpectPoint(Line(ids[1])->endPoint(), 24, 0, "stroke beyond B");
    ExpectPoint(Line(ids[2])->startPoint(), -4, -5, "first arrow tip");
    ExpectPoint(Line(ids[3])->startPoint(), 24, -5, "second arrow tip");
    EXPECT_EQ(LayerOf(ids[0]), Layer(CKdEnum::LayerStruct));
    ExpectPoint(Text(ids[4])->alignmentPoint(), -4, -7, "first name");
    ExpectPoint(Text(ids[5])->alignmentPoint(), 24, -7, "second name");
    const auto* first = open<cadhost::BlockReference>(ids[6]);
    const auto* second = open<cadhost::BlockReference>(ids[7]);
    EXPECT_NEAR(first->rotation(), -kPi / 2, kTol);
    EXPECT_NEAR(second->rotation(), first->rotation(), kTol);
    EXPECT_GT(first->scaleFactors().y, 0.0);
    EXPECT_LT(second->scaleFactors().y, 0.0) << "the second arrow is mirrored";
    EXPECT_EQ(db().clayer(), Layer(CKdEnum::LayerText));
}

TEST_F(Section, ViewingPointDecidesTheSide)
{
    for (bool reversed : {false, true})
    {
        CKdObjectIdArray ids;
        const CKmPoint3d a(reversed ? 20 : 0, 0, 0);
        const CKmPoint3d b(reversed ? 0 : 20, 0, 0);
        m_doc.DrawSectionSymbol(a, b, L"B", 0, CKmPoint3d(a.x, 30, 0), &ids);
        EXPECT_NEAR(Line(ids[2])->startPoint().y, 5.0, kTol) << "up from the stroke beyond A";
        EXPECT_NEAR(Line(ids[3])->startPoint().y, 5.0, kTol) << "up from the stroke beyond B";
        EXPECT_NEAR(Line(ids[2])->startPoint().x, Line(ids[2])->endPoint().x, kTol);
    }
}

// Opposite cuts on one line: the second leaves out the stubs the first drew,
// and only its strokes, names and arrows are added.
TEST_F(Section, OppositeCutLeavesOutTheStubsAlreadyDrawn)
{
    CKdObjectIdArray first, second;
    ASSERT_EQ(m_doc.DrawSectionSymbol(CKmPoint3d(20, 0, 0), CKmPoint3d(0, 0, 0), L"B", 1, CKmPoint3d(), &first), 1);
    ASSERT_EQ(m_doc.DrawSectionSymbol(CKmPoint3d(0, 0, 0), CKmPoint3d(20, 0, 0), L"C", 1, CKmPoint3d(), &second,
                                      false),
              1);
    ASSERT_EQ(second.GetSize(), 6);
    ExpectPoint(Line(first[0])->endPoint(), 24, 0, "B's stub beyond its start");
    ExpectPoint(Line(first[1])->endPoint(), -4, 0, "B's stub beyond its end");
    ExpectPoint(Line(second[0])->endPoint(), -4, 0, "C's first stroke meets B's stub");
    ExpectPoint(Line(second[0])->startPoint(), -4, -5, "C's strokes turn the other way");
    ExpectPoint(Line(first[2])->startPoint(), 24, 5, "B's strokes");
    EXPECT_EQ(count(cadhost::ObjectType::Line), 6);
}

TEST_F(Section, CutWithoutLengthIsRefused)
{
    CKdObjectIdArray ids;
    EXPECT_EQ(m_doc.DrawSectionSymbol(CKmPoint3d(5, 5, 0), CKmPoint3d(5, 5, 0), L"C", 1, CKmPoint3d(), &ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
}

TEST_F(Section, SimpleFormTicksAndLabels)
{
    EXPECT_EQ(m_doc.DrawSectionSymbol(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 20, 0), L"1", 1), 1);
    EXPECT_EQ(count(cadhost::ObjectType::Line), 2);
    EXPECT_EQ(count(cadhost::ObjectType::Text), 2);
}

TEST_F(Section, HollowArrowAlongTheDirection)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawEmptyArrow(CKmPoint3d(10, 10, 0), CKmVector3d(1, 0, 0), 1.0, &ids), 1);
    const auto* outline = Polyline(ids[0]);
    ASSERT_EQ(outline->numVerts(), 7);
    EXPECT_TRUE(outline->isClosed());
    ExpectPoint(outline->pointAt(0), 10, 10, "tip");
    ExpectPoint(outline->pointAt(3), 4.4, 10.8, "tail end");
    ExpectPoint(outline->pointAt(1), 7.2, 12.4, "head corner");
}

// ---------- leaders ----------

using Leader = Annotation;

// dx = 0 with a horizontal shoulder goes right; only an upper text: the shoulder
// is its width plus the overshoots and the lower text's id is the null id.
TEST_F(Leader, ShoulderFitsTheUpperText)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawLeader(CKmPoint3d(0, 0, 0), 0.0, 5.0, L"C30混凝土", L"", CKdEnum::DirectHorizontal, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 4);
    const double w = Width(L"C30混凝土", CKdEnum::TextstyleDim, 3.0, 0.85) + 1.0;
    ExpectPoint(Line(ids[1])->endPoint(), w, 5, "shoulder end");
    const CKmExtents3d t = Box(ids[2]);
    EXPECT_NEAR(t.CenterPt().x, w / 2, kTol);
    EXPECT_NEAR(t.MinPoint().y, 5.5, kTol);
    EXPECT_TRUE(ids[3].IsNull());
}

TEST_F(Leader, LowerTextUnderTheShoulderToTheLeft)
{
    CKdObjectIdArray ids;
    m_doc.DrawLeader(CKmPoint3d(0, 0, 0), -5.0, 5.0, L"上", L"下方文字", CKdEnum::DirectHorizontal, &ids);
    EXPECT_LT(Line(ids[1])->endPoint().x, -5.0);
    EXPECT_NEAR(Box(ids[3]).MaxPoint().y, 4.5, kTol);
}

TEST_F(Leader, CircledTextTouchesTheShoulderEnd)
{
    CKdObjectIdArray ids;
    m_doc.DrawLeader(CKmPoint3d(0, 0, 0), 5.0, 5.0, L"N1", L"", L"3", CKdEnum::DirectHorizontal, &ids);
    ASSERT_EQ(ids.GetSize(), 6);
    const cadhost::Point3 end = Line(ids[1])->endPoint();
    const auto* circle = open<cadhost::CircleEntity>(ids[2]);
    EXPECT_NEAR(circle->radius(), 2.25, kTol);
    ExpectPoint(circle->center(), end.x + 2.25, 5, "circle centre");
    EXPECT_EQ(Text(ids[3])->textString(), CString(L"3"));
}

// A shoulder pointing left keeps its texts readable: rotation 0, the upper
// text still above.
TEST_F(Leader, DirectionFormKeepsTextsReadable)
{
    CKdObjectIdArray ids;
    m_doc.DrawLeader(CKmPoint3d(0, 0, 0), -3.0, 3.0, L"上", L"下", CKmVector3d(-1, 0, 0), &ids);
    ASSERT_EQ(ids.GetSize(), 4);
    EXPECT_NEAR(Text(ids[2])->rotation(), 0.0, kTol);
    EXPECT_GT(Text(ids[2])->alignmentPoint().y, 3.0);
    EXPECT_LT(Text(ids[3])->alignmentPoint().y, 3.0);
}

TEST_F(Leader, LengthAndAngleForm)
{
    CKdObjectIdArray ids;
    m_doc.DrawLeader(CKmPoint3d(0, 0, 0), 10.0, kPi / 2, CKmVector3d(1, 0, 0), L"上", L"", &ids);
    ExpectPoint(Line(ids[0])->endPoint(), 0, 10, "knee");
    EXPECT_GT(Line(ids[1])->endPoint().x, 0.0);
}

TEST_F(Leader, OrthogonalLegWithBarb)
{
    CKdObjectIdArray ids;
    m_doc.DrawOrthLeader(CKmPoint3d(0, 0, 0), 10.0, L"上", L"下", CKdEnum::DirectVertical, 1, 1, &ids);
    ASSERT_EQ(ids.GetSize(), 5);
    ExpectPoint(Line(ids[0])->endPoint(), 0, 10, "leg end");
    EXPECT_LT(Line(ids[1])->endPoint().x, 0.0) << "left of the upward leg";
    const cadhost::Point3 barb = Line(ids[4])->endPoint();
    EXPECT_NEAR(std::hypot(barb.x, barb.y), 1.5, kTol);
    EXPECT_GT(barb.x, 0.0);
}

TEST_F(Leader, SeveralLegsIntoOneKnee)
{
    CKmPointArray points;
    CKmPoint3d a(0, 0, 0), b(0, 4, 0);
    points.Add(a);
    points.Add(b);
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawMultLeader(points, CKmPoint3d(5, 8, 0), L"2N3", L"", CKdEnum::DirectHorizontal, &ids), 1);
    ASSERT_EQ(ids.GetSize(), 5);
    EXPECT_GT(Line(ids[2])->endPoint().x, 5.0);
    EXPECT_EQ(m_doc.DrawMultLeader(CKmPointArray(), CKmPoint3d(), L"x", L"", CKdEnum::DirectHorizontal, &ids), 0);
}

TEST_F(Leader, FirstPointLevelWithTheKneeGivesNoShoulder)
{
    CKmPointArray points;
    CKmPoint3d a(0, 8, 0);
    points.Add(a);
    CKdObjectIdArray ids;
    m_doc.DrawMultLeader(points, CKmPoint3d(5, 8, 0), L"2N3", L"", CKdEnum::DirectVertical, &ids);
    m_doc.DrawMultLeader(points, CKmPoint3d(0, 3, 0), L"2N3", L"", CKdEnum::DirectHorizontal, &ids);
    ExpectPoint(Line(ids[5])->endPoint(), 0, 3, "zero shoulder");
}

TEST_F(Leader, CircleLeaderMeetsTheCircle)
{
    EXPECT_EQ(m_doc.DrawCircleLeader(CKmPoint3d(0, 0, 0), 5.0, CKmVector3d(10, 0, 0), 0.5, L"Φ50"), 1);
    EXPECT_EQ(count(cadhost::ObjectType::Arc), 1);
    EXPECT_EQ(count(cadhost::ObjectType::Line), 2);
    EXPECT_EQ(m_doc.DrawCircleLeader(CKmPoint3d(0, 0, 0), 1.0, CKmVector3d(10, 0, 0), 0.5, L"x"), 0)
        << "legs that miss the circle";
}

TEST_F(Leader, CircleText)
{
    CKdObjectIdArray ids;
    m_doc.DrawCircleText(CKmPoint3d(0, 0, 0), 3.0, L"A", CKmVector3d(0, 1, 0), 0.0, &ids);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(Text(ids[1])->height(), 3.0);
    EXPECT_NEAR(Text(ids[1])->rotation(), kPi / 2, kTol);
    EXPECT_EQ(LayerOf(ids[1]), Layer(CKdEnum::LayerText));
}

TEST_F(Leader, StyledRadialDimension)
{
    CKdObjectId id;
    ASSERT_EQ(m_doc.CreateEntRadialDimensionEx(CKmPoint3d(0, 0, 0), CKmPoint3d(5, 0, 0), 3.0, L"", &id, nullptr), 1);
    EXPECT_EQ(CKdDraw::GetTextStyleByDimEnt(id), m_doc.m_objTextstyleId[CKdEnum::TextstyleDim]);
    CKdObjectIdArray ids;
    EXPECT_TRUE(m_doc.CreateEntRadialDimensionEx(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 5, 0), 3.0, L"", &ids, nullptr));
    EXPECT_EQ(ids.GetSize(), 1);
}

// ---------- break lines ----------

using BreakLine = Annotation;

TEST_F(BreakLine, HorizontalWithEnds)
{
    CKmPoint3d p1(0, 0, 0), p2(10, 0, 0);
    CKmPoint3d out[6];
    ASSERT_EQ(m_doc.GetBreakLine(p1, p2, 1, out), 1);
    const double expected[6][2] = {{0, 0}, {3.5, 0}, {4.5, 2}, {5.5, -2}, {6.5, 0}, {10, 0}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_NEAR(out[i].x, expected[i][0], kTol) << i;
        EXPECT_NEAR(out[i].y, expected[i][1], kTol) << i;
    }
    EXPECT_EQ(p1, CKmPoint3d(0, 0, 0));
    EXPECT_EQ(p2, CKmPoint3d(10, 0, 0));
}

TEST_F(BreakLine, WithoutEndsTheEndsMoveToTheZigzag)
{
    CKmPoint3d p1(0, 0, 0), p2(10, 0, 0);
    CKmPointArray points;
    CKmPoint3d before(-1, -1, 0);
    points.Add(before);
    ASSERT_EQ(m_doc.GetBreakLine(p1, p2, 0, points), 1);
    ASSERT_EQ(points.GetSize(), 5) << "appended after the existing point";
    EXPECT_EQ(points[0], before);
    EXPECT_NEAR(points[1].x, 3.5, kTol);
    EXPECT_NEAR(points[4].x, 6.5, kTol);
    EXPECT_TRUE(p1.Equal(CKmPoint3d(3.5, 0, 0), 1e-9));
    EXPECT_TRUE(p2.Equal(CKmPoint3d(6.5, 0, 0), 1e-9));
}

// Reversed, the peak nearer P1 is still left of P1->P2.
TEST_F(BreakLine, ReversedIsTheSameZigzag)
{
    CKmPoint3d p1(10, 0, 0), p2(0, 0, 0);
    CKmPoint3d out[6];
    m_doc.GetBreakLine(p1, p2, 1, out);
    EXPECT_NEAR(out[2].x, 5.5, kTol);
    EXPECT_NEAR(out[2].y, -2.0, kTol);
    EXPECT_NEAR(out[3].x, 4.5, kTol);
    EXPECT_NEAR(out[3].y, 2.0, kTol);
}

TEST_F(BreakLine, CoincidentEndsAreRefused)
{
    CKmPoint3d p1(3, 3, 0), p2(3, 3, 0);
    CKmPointArray points;
    EXPECT_EQ(m_doc.GetBreakLine(p1, p2, 1, points), 0);
    EXPECT_EQ(points.GetSize(), 0);
    CKdObjectIdArray ids;
    EXPECT_FALSE(m_doc.DrawBreakLine(p1, p2, 1, &ids));
    CKdObjectId id;
    EXPECT_EQ(m_doc.DrawBreakLine(p1, p2, 1, &id), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Polyline), 0);
}

TEST_F(BreakLine, DrawnOnTheCurrentLayer)
{
    m_doc.SetCurLayer(CKdEnum::LayerOutline);
    CKmPoint3d p1(0, 0, 0), p2(0, 40, 0);
    CKdObjectIdArray ids;
    ASSERT_TRUE(m_doc.DrawBreakLine(p1, p2, 0, &ids));
    const auto* line = Polyline(ids[0]);
    ASSERT_EQ(line->numVerts(), 4);
    EXPECT_EQ(LayerOf(ids[0]), Layer(CKdEnum::LayerOutline));
    EXPECT_NEAR(p1.y, 18.5, kTol);
    EXPECT_NEAR(line->pointAt(1).x, -2.0, kTol) << "first peak left of an upward line";
}

TEST_F(BreakLine, ColumnBreakOfQuarterArcs)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawColumnBreak(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), true, &ids), 1);
    const auto* line = Polyline(ids[0]);
    ASSERT_EQ(line->numVerts(), 4);
    for (const auto& v : line->vertices())
        EXPECT_NEAR(v.bulge, -0.41421356, 1e-12);
    EXPECT_EQ(LayerOf(ids[0]), Layer(CKdEnum::LayerAssist));
}

} // namespace
