#include "DrawTestUtil.h"

#include "CKdEntity.h"

#include "CKdParamDimen.h"
#include "CKmExtents3d.h"

#include "Dimension.h"
#include "RowName.h"

#include <cmath>
#include <vector>

using namespace drawtest;

namespace
{

struct ExpectedDim
{
    double from;
    double to;
    const wchar_t* text; // the dimension's own text ("" shows the measured value)
};

struct ChainCase
{
    const char* name;
    std::vector<double> xs;
    int unitOn, unitFirst, unitLast; // -1: the defaults of the options record
    bool halfLastSpan;
    std::vector<const wchar_t*> replacements;
    std::vector<ExpectedDim> expected;
};

class ChainDimensions : public DrawTest, public ::testing::WithParamInterface<ChainCase>
{
};

CKmPointArray row(const std::vector<double>& xs)
{
    CKmPointArray points;
    for (double x : xs)
    {
        CKmPoint3d p(x, 0.0, 0.0);
        points.Add(p);
    }
    return points;
}

} // namespace

TEST_P(ChainDimensions, MergesSpansIntoGroupTexts)
{
    const ChainCase& c = GetParam();
    MakeDimStyle(0, true, 2.5);
    CKdContinueDimInfo info;
    if (c.unitOn >= 0)
        info.SetUnit(c.unitOn, c.unitFirst, c.unitLast);
    info.m_bHalfLastSpan = c.halfLastSpan;
    CStringArray texts;
    for (const wchar_t* t : c.replacements)
        texts.Add(CString(t));
    if (!c.replacements.empty())
        info.SetRelaceString(&texts);

    CKdObjectIdArray ids;
    EXPECT_EQ(CKdDraw::CreateEntContinueDimension(row(c.xs), CKdEnum::DimHorizontal, 0.0, 8.0, &info, &ids), 1);
    ASSERT_EQ(ids.GetSize(), static_cast<int>(c.expected.size()));
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        const auto* dim = open<cadhost::Dimension>(ids[i]);
        ASSERT_NE(dim, nullptr);
        EXPECT_DOUBLE_EQ(dim->xLine1.x, c.expected[i].from) << "dimension " << i;
        EXPECT_DOUBLE_EQ(dim->xLine2.x, c.expected[i].to) << "dimension " << i;
        EXPECT_EQ(dim->dimensionText(), CString(c.expected[i].text)) << "dimension " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chain, ChainDimensions,
    ::testing::Values(
        ChainCase{
            "AllSpansMayMerge", {0, 100, 200, 300, 350}, 1, 1, 1, false, {}, {{0, 300, L"3X100"}, {300, 350, L""}}},
        ChainCase{"HalfLastSpanJoinsTheGroup", {0, 100, 200, 300, 350}, 1, 1, 1, true, {}, {{0, 350, L"7/2X100"}}},
        ChainCase{"DefaultsKeepFirstAndLastSpanAlone",
                  {0, 100, 200, 300, 350},
                  -1,
                  0,
                  0,
                  false,
                  {},
                  {{0, 100, L""}, {100, 300, L"2X100"}, {300, 350, L""}}},
        ChainCase{"LoneHalfLastSpan", {0, 100, 200}, 1, 1, 0, true, {}, {{0, 100, L""}, {100, 200, L"200/2"}}},
        ChainCase{"EqualReplacementTextsMergeWithMeasuredSpan",
                  {0, 100, 250, 400},
                  1,
                  1,
                  1,
                  false,
                  {L"A", L"BB", L"BB"},
                  {{0, 100, L""}, {100, 400, L"2X150"}}},
        ChainCase{"ZeroLengthSpanDropsItsReplacementText",
                  {0, 100, 100, 200},
                  1,
                  1,
                  1,
                  false,
                  {L"AA", L"ZZ", L"BB"},
                  {{0, 100, L"AA"}, {100, 200, L"BB"}}},
        ChainCase{"ZeroLengthSpanDropped", {0, 100, 100, 200}, 1, 1, 1, false, {}, {{0, 200, L"2X100"}}},
        ChainCase{"MergingOff", {0, 100, 200}, 0, 0, 0, false, {}, {{0, 100, L""}, {100, 200, L""}}},
        // Halves of a whole-unit style print their decimal, so that 287.5 + 287.5 add up to 575.
        ChainCase{"HalfUnitSpansPrintTheirDecimal",
                  {0, 200, 487.5, 775},
                  0,
                  0,
                  0,
                  false,
                  {},
                  {{0, 200, L""}, {200, 487.5, L"287.5"}, {487.5, 775, L"287.5"}}},
        ChainCase{"MergedHalfUnitSpans", {0, 287.5, 575, 862.5}, 1, 1, 1, false, {}, {{0, 862.5, L"3X287.5"}}},
        // 18.5 rounds to 19 at whole units but prints its decimal: no "3X19" for 19 + 18.5 + 19.
        ChainCase{"HalfUnitSpanDoesNotMergeWithItsRounding",
                  {0, 19, 37.5, 56.5},
                  1,
                  1,
                  1,
                  false,
                  {},
                  {{0, 19, L""}, {19, 37.5, L"18.5"}, {37.5, 56.5, L""}}},
        // 30.05 and 30 print unlike: no "2X30.05" over 60.05.
        ChainCase{"SpansPrintedUnlikeDoNotMerge",
                  {0, 30.05, 60.05, 90.1},
                  1,
                  1,
                  1,
                  false,
                  {},
                  {{0, 30.05, L"30.05"}, {30.05, 60.05, L""}, {60.05, 90.1, L"30.05"}}},
        ChainCase{"LoneHalfSpanOfAHalfUnit",
                  {0, 100, 243.75},
                  1,
                  1,
                  0,
                  true,
                  {},
                  {{0, 100, L""}, {100, 243.75, L"287.5/2"}}}),
    RowName());

TEST_F(ChainDimensions, SpansPrintedAlikeMerge)
{
    // Equal but for the computation's noise.
    MakeDimStyle(2, true, 2.5);
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(row({0, 1.5, 3.0 + 1e-9}), CKdEnum::DimHorizontal, 0.0, 8.0, &info, &ids);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(open<cadhost::Dimension>(ids[0])->dimensionText(), CString(L"2X1.5"));
}

TEST_F(ChainDimensions, SpanWithAFinerExactValueKeepsItsOwnText)
{
    // 1.504 prints its third decimal: it is no "1.5" of a "2X1.5" over 3.004.
    MakeDimStyle(2, true, 2.5);
    CKdContinueDimInfo info;
    info.SetUnit(true, true, true);
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(row({0, 1.5, 3.004}), CKdEnum::DimHorizontal, 0.0, 8.0, &info, &ids);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(open<cadhost::Dimension>(ids[1])->dimensionText(), CString(L"1.504"));
}

TEST_F(ChainDimensions, NothingDrawnIsAFailure)
{
    MakeDimStyle(0, true, 2.5);
    CKdObjectIdArray ids;
    EXPECT_EQ(CKdDraw::CreateEntContinueDimension(row({50}), CKdEnum::DimHorizontal, 0.0, 8.0, nullptr, &ids), 0);
    EXPECT_EQ(CKdDraw::CreateEntContinueDimension(row({50, 50}), CKdEnum::DimHorizontal, 0.0, 8.0, nullptr, &ids), 0);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Dimension), 0);
}

TEST_F(ChainDimensions, ShortNeighbouringGroupsShareADot)
{
    MakeDimStyle(0, true, 2.5);
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(row({0, 5, 11}), CKdEnum::DimHorizontal, 0.0, 8.0, nullptr, &ids);
    ASSERT_EQ(ids.GetSize(), 2);
    const cadhost::Database& d = db();
    const auto* first = open<cadhost::Dimension>(ids[0]);
    const auto* second = open<cadhost::Dimension>(ids[1]);
    EXPECT_EQ(first->dimVarInt(d, cadhost::DimVar::DIMSD2), 1);
    EXPECT_EQ(first->dimVarInt(d, cadhost::DimVar::DIMSD1), 0);
    EXPECT_EQ(second->dimVarInt(d, cadhost::DimVar::DIMSD1), 1);
    EXPECT_EQ(second->dimVarInt(d, cadhost::DimVar::DIMSD2), 0);
    // One dot at the junction on the dimension line, not one per side on top of each other.
    EXPECT_EQ(count(cadhost::ObjectType::Polyline), 1);
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
    {
        if (db().object(id)->type() != cadhost::ObjectType::Polyline)
            continue;
        const cadhost::Extents3 e = db().open<cadhost::Entity>(id)->geomExtents(db());
        EXPECT_NEAR((e.minPoint().x + e.maxPoint().x) / 2, 5.0, 1e-9);
        EXPECT_NEAR((e.minPoint().y + e.maxPoint().y) / 2, 8.0, 1e-9);
    }
}

TEST_F(ChainDimensions, LongerNeighbourKeepsArrows)
{
    MakeDimStyle(0, true, 2.5);
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(row({0, 5, 12}), CKdEnum::DimHorizontal, 0.0, 8.0, nullptr, &ids);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(open<cadhost::Dimension>(ids[0])->dimVarInt(db(), cadhost::DimVar::DIMSD2), 0);
    EXPECT_EQ(count(cadhost::ObjectType::Polyline), 0);
}

// Texts whose width is 31 at factor 1: "20" and "10" are two narrow characters.
class ChainTextFitting : public DrawTest
{
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        MakeDimStyle(0, true, 31.0 / 1.4);
    }
};

TEST_F(ChainTextFitting, NarrowedTextStaysWhenItFits)
{
    // "20" over 24: at 0.55 it leaves its neighbours the gap, at 0.6 not.
    CStringArray texts;
    for (const wchar_t* t : {L"100", L"20", L"100"})
        texts.Add(CString(t));
    CKdContinueDimInfo info;
    info.SetRelaceString(&texts);
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(row({0, 100, 124, 224}), CKdEnum::DimHorizontal, 0.0, 8.0, &info, &ids);
    ASSERT_EQ(ids.GetSize(), 3);
    const auto* inner = open<cadhost::Dimension>(ids[1]);
    EXPECT_EQ(inner->dimensionText(), CString(L"{\\W0.55;20}"));
    EXPECT_TRUE(inner->isUsingDefaultTextPosition());
    EXPECT_NEAR(CKdEntity::GetDimTextWidth(ids[1].ConvertTo(), -1), 17.05, 1e-9);
}

// Narrowed to half, "10" still spills past its span, but runs into no
// neighbour's text: it keeps its place on the line.
TEST_F(ChainTextFitting, TextThatCannotFitIsNarrowedToHalfAndStaysClearOfItsNeighbours)
{
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(row({0, 100, 110, 210}), CKdEnum::DimHorizontal, 0.0, 8.0, nullptr, &ids);
    ASSERT_EQ(ids.GetSize(), 3);
    const auto* inner = open<cadhost::Dimension>(ids[1]);
    EXPECT_EQ(inner->dimensionText(), CString(L"{\\W0.5;<>}"));
    EXPECT_TRUE(inner->isUsingDefaultTextPosition());
}

// The sheets' text styles have no height of their own: a dimension's text is
// drawn at the dimension's height, and measured at it. Neighbouring texts of
// a chain keep a gap of kDimTextGap of their height between them.
TEST_F(ChainTextFitting, TextsOfAStyleWithoutHeightKeepAGap)
{
    CKdObjectId textStyle;
    CKdDraw::CreateNewTextStyle(L"DIMTEXT0", 0, 0.0, 1.0, &textStyle);
    CKdParamDimen config;
    CKdObjectId style;
    const double height = 31.0 / 1.4;
    CKdDraw::CreateNewDimStyle(L"TEST0", 1.0, textStyle, L"", 0, &style, height, 1, &config);
    CKdDraw::SetCurrentDimstyle(style);
    CKdContinueDimInfo info;
    info.SetUnit(false, false, false);
    CKdObjectIdArray ids;
    // Spans of 36: a text of width 31 fits 0.9 of them but leaves 5 to the next.
    CKdDraw::CreateEntContinueDimension(row({0, 36, 72, 108, 144}), CKdEnum::DimHorizontal, 0.0, 8.0, &info, &ids);
    ASSERT_EQ(ids.GetSize(), 4);
    for (int i = 1; i + 1 < ids.GetSize(); ++i)
        EXPECT_TRUE(CKdEntity::HasWidthFactorCode(open<cadhost::Dimension>(ids[i])->dimensionText())) << i;
    for (int i = 0; i + 1 < ids.GetSize(); ++i)
    {
        cadhost::Extents3 a, b;
        ASSERT_TRUE(CKdEntity::GetDimTextBox(ids[i].ConvertTo(), a));
        ASSERT_TRUE(CKdEntity::GetDimTextBox(ids[i + 1].ConvertTo(), b));
        EXPECT_GE(b.minPoint().x - a.maxPoint().x, CKdEntity::kDimTextGap * height - 1e-9) << i;
    }
}

TEST_F(ChainTextFitting, OfTwoNeighboursThatDoNotFitOnlyTheFirstMoves)
{
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(row({0, 100, 110, 121, 221}), CKdEnum::DimHorizontal, 0.0, 8.0, nullptr, &ids);
    ASSERT_EQ(ids.GetSize(), 4);
    EXPECT_FALSE(open<cadhost::Dimension>(ids[1])->isUsingDefaultTextPosition());
    EXPECT_TRUE(open<cadhost::Dimension>(ids[2])->isUsingDefaultTextPosition());
}

// A text that has to move takes no place another text of the drawing holds:
// with the first place taken it takes the next, with both it stays.
TEST_F(ChainTextFitting, MovedTextKeepsOffTextsAlreadyDrawn)
{
    const auto chain = [&](double y, CKdObjectIdArray& ids)
    {
        CKmPointArray points = row({0, 100, 110, 121, 221});
        for (int i = 0; i < points.GetSize(); ++i)
            points[i].y = y;
        CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, 8.0, nullptr, &ids);
        ASSERT_EQ(ids.GetSize(), 4);
    };
    const auto textBox = [](const CKdObjectIdArray& ids)
    {
        cadhost::Extents3 box;
        EXPECT_TRUE(CKdEntity::GetDimTextBox(ids[1].ConvertTo(), box));
        return box;
    };
    const auto block = [&](const cadhost::Extents3& box, double dy)
    {
        const cadhost::Point3 at{(box.minPoint().x + box.maxPoint().x) / 2.0, (box.minPoint().y + box.maxPoint().y) / 2.0 + dy,
                        0.0};
        CKdEntity::CreateText(&db(), L"XX", at, box.maxPoint().y - box.minPoint().y, 1.0, 0.0, cadhost::ObjectId(), 1, 2,
                              nullptr, nullptr);
    };
    CKdObjectIdArray free;
    chain(0.0, free);
    ASSERT_FALSE(open<cadhost::Dimension>(free[1])->isUsingDefaultTextPosition());
    const cadhost::Extents3 first = textBox(free);

    // Its first place taken on a second chain: it moves elsewhere.
    block(first, 1000.0);
    CKdObjectIdArray second;
    chain(1000.0, second);
    const cadhost::Extents3 elsewhere = textBox(second);
    EXPECT_FALSE(open<cadhost::Dimension>(second[1])->isUsingDefaultTextPosition());
    EXPECT_GT(std::fabs(elsewhere.minPoint().y - 1000.0 - first.minPoint().y), 1.0);

    // Both places taken on a third: it stays.
    block(first, 2000.0);
    block(elsewhere, 1000.0);
    CKdObjectIdArray third;
    chain(2000.0, third);
    EXPECT_TRUE(open<cadhost::Dimension>(third[1])->isUsingDefaultTextPosition());
}

// Five short spans in a row: left where they are their texts overlap, unless
// staggered across the dimension line, where each keeps its place along the line.
TEST_F(ChainTextFitting, StaggeredTextsKeepClearOfEachOther)
{
    const auto overlaps = [](const CKdObjectIdArray& ids)
    {
        int n = 0;
        for (int i = 0; i < ids.GetSize(); ++i)
            for (int k = i + 1; k < ids.GetSize(); ++k)
            {
                cadhost::Extents3 a, b;
                if (CKdEntity::GetDimTextBox(ids[i].ConvertTo(), a) &&
                    CKdEntity::GetDimTextBox(ids[k].ConvertTo(), b) && a.minPoint().x < b.maxPoint().x &&
                    b.minPoint().x < a.maxPoint().x && a.minPoint().y < b.maxPoint().y &&
                    b.minPoint().y < a.maxPoint().y)
                    ++n;
            }
        return n;
    };
    const CKmPointArray points = row({0, 100, 110, 121, 133, 146, 246});
    CKdContinueDimInfo still;
    still.m_bAvoidOverlap = 0;
    CKdObjectIdArray plain;
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, 8.0, &still, &plain);
    ASSERT_EQ(plain.GetSize(), 6);
    EXPECT_GT(overlaps(plain), 0);

    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    CKdObjectIdArray staggered;
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, -40.0, &info, &staggered);
    ASSERT_EQ(staggered.GetSize(), 6);
    EXPECT_EQ(overlaps(staggered), 0);
    for (int i = 0; i < staggered.GetSize(); ++i)
    {
        cadhost::Extents3 a, b;
        ASSERT_TRUE(CKdEntity::GetDimTextBox(plain[i].ConvertTo(), a));
        ASSERT_TRUE(CKdEntity::GetDimTextBox(staggered[i].ConvertTo(), b));
        EXPECT_NEAR(a.minPoint().x, b.minPoint().x, 1e-9) << i;
    }
}

// Staggered texts of short spans land on the chain's own extension lines,
// which run through the side of the line they come from and a little past
// it; asked to, the texts keep clear of every stroke of the chain.
TEST_F(ChainTextFitting, StaggeredTextsCanKeepClearOfTheChainsStrokes)
{
    const auto crossings = [](const CKdObjectIdArray& ids)
    {
        std::vector<CKdEntity::Segment> strokes;
        for (int i = 0; i < ids.GetSize(); ++i)
            CKdEntity::GetDimStrokes(ids[i].ConvertTo(), strokes);
        int n = 0;
        for (int i = 0; i < ids.GetSize(); ++i)
        {
            cadhost::Extents3 box;
            if (!CKdEntity::GetDimTextBox(ids[i].ConvertTo(), box))
                continue;
            for (const CKdEntity::Segment& s : strokes)
                n += CKdEntity::SegmentCrossesBox(s, box) ? 1 : 0;
        }
        return n;
    };
    const CKmPointArray points = row({0, 100, 110, 121, 133, 146, 246});
    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    CKdObjectIdArray staggered;
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, -40.0, &info, &staggered);
    ASSERT_EQ(staggered.GetSize(), 6);
    EXPECT_GT(crossings(staggered), 0);

    info.m_bStaggerClearOfStrokes = 1;
    CKdObjectIdArray clear;
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, -140.0, &info, &clear);
    ASSERT_EQ(clear.GetSize(), 6);
    EXPECT_EQ(crossings(clear), 0);
}

// A vertical chain right of what it measures (the view, kept out of) stands
// its texts between its line and the points, where the extension lines run.
// Staggered outward, a crowded text finds no place further in and falls back
// onto the lines; asked to go out from the points, it steps across the line,
// past the lines' ends.
TEST_F(ChainTextFitting, StaggeredTextBetweenLineAndPointsStepsOutAcrossTheLine)
{
    CKmPointArray points;
    for (double y : {0.0, 100.0, 110.0, 210.0})
        points.Add(CKmPoint3d(0.0, y, 0.0));
    std::vector<CKmExtents3d> view;
    const auto draw = [&points, &view](int outFromPoints, CKdObjectIdArray& ids)
    {
        view = {CKmExtents3d(CKmPoint3d(points[0].x - 1000.0, -100.0, 0.0), CKmPoint3d(points[0].x, 300.0, 0.0))};
        CKdContinueDimInfo info;
        info.m_pStaggerKeepOut = &view;
        info.m_bStaggerTexts = 1;
        info.m_bStaggerClearOfStrokes = 1;
        info.m_bStaggerClearOfDrawing = 1;
        info.m_bStaggerOutFromPoints = outFromPoints;
        CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimVertical, 0.0, 40.0, &info, &ids);
    };
    const auto crossings = [](const CKdObjectIdArray& ids)
    {
        std::vector<CKdEntity::Segment> strokes;
        for (int i = 0; i < ids.GetSize(); ++i)
            CKdEntity::GetDimStrokes(ids[i].ConvertTo(), strokes);
        int n = 0;
        for (int i = 0; i < ids.GetSize(); ++i)
        {
            cadhost::Extents3 box;
            if (!CKdEntity::GetDimTextBox(ids[i].ConvertTo(), box))
                continue;
            for (const CKdEntity::Segment& s : strokes)
                n += CKdEntity::SegmentCrossesBox(s, box) ? 1 : 0;
        }
        return n;
    };
    CKdObjectIdArray inward;
    draw(0, inward);
    ASSERT_EQ(inward.GetSize(), 3);
    EXPECT_GT(crossings(inward), 0);

    for (int i = 0; i < points.GetSize(); ++i)
        points[i].x += 500.0;
    CKdObjectIdArray out;
    draw(1, out);
    ASSERT_EQ(out.GetSize(), 3);
    EXPECT_EQ(crossings(out), 0);
    CKmPoint3d line;
    CKmExtents3d box;
    ASSERT_EQ(CKdDraw::GetAlignDimEntPoint(out[1], nullptr, nullptr, &line, nullptr), 1);
    ASSERT_EQ(CKdDraw::GetDimTextBox(out[1], box), 1);
    EXPECT_GT(box.MinPoint().x, line.x);
}

// A box the chain is told to keep out of (bars beside it) counts as taken:
// a text standing in it moves across its line like a text on another text.
TEST_F(ChainTextFitting, StaggeredTextsKeepOutOfTheBoxesTheyAreGiven)
{
    const CKmPointArray points = row({0, 100, 110, 121, 133, 146, 246});
    CKdObjectIdArray plain;
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, -40.0, nullptr, &plain);
    ASSERT_EQ(plain.GetSize(), 6);
    CKmExtents3d first;
    ASSERT_EQ(CKdDraw::GetDimTextBox(plain[0], first), 1);

    const std::vector<CKmExtents3d> keepOut{first};
    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    info.m_bStaggerClearOfStrokes = 1;
    info.m_pStaggerKeepOut = &keepOut;
    CKdObjectIdArray kept;
    CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, -40.0, &info, &kept);
    ASSERT_EQ(kept.GetSize(), 6);
    CKmExtents3d moved;
    ASSERT_EQ(CKdDraw::GetDimTextBox(kept[0], moved), 1);
    // Along the line it keeps its place; across, it clears the box.
    EXPECT_NEAR(moved.MinPoint().x, first.MinPoint().x, 1e-9);
    EXPECT_TRUE(moved.MinPoint().y >= first.MaxPoint().y - 1e-9 || moved.MaxPoint().y <= first.MinPoint().y + 1e-9);
}

// A segment crosses a box only through its inside; one along an edge or
// ending on it touches.
TEST(SegmentCrossesBox, InsideOnlyNotTouching)
{
    const cadhost::Extents3 box({0, 0, 0}, {10, 4, 0});
    struct Row
    {
        CKdEntity::Segment s;
        bool crosses;
    };
    const Row rows[] = {
        {{{-5, 2, 0}, {15, 2, 0}}, true},   // straight through
        {{{5, 2, 0}, {5, 2.5, 0}}, true},   // wholly inside
        {{{-5, 4, 0}, {15, 4, 0}}, false},  // along the top edge
        {{{10, -3, 0}, {10, 7, 0}}, false}, // along the right edge
        {{{-5, 2, 0}, {0, 2, 0}}, false},   // ends on the left edge
        {{{-1, -1, 0}, {11, 5, 0}}, true},  // the diagonal
        {{{-1, 3, 0}, {2, 6, 0}}, false},   // past the corner
    };
    for (const Row& r : rows)
        EXPECT_EQ(CKdEntity::SegmentCrossesBox(r.s, box), r.crosses)
            << r.s.a.x << "," << r.s.a.y << " - " << r.s.b.x << "," << r.s.b.y;
}

// A dimension text that runs into placed boxes moves across its line (keeping
// its place along it) to the first clear place; where every place across is
// taken it slides along the line by its length, when slides are allowed.
TEST_F(ChainTextFitting, StaggeredTextFindsTheFirstClearPlace)
{
    CKdObjectId id;
    ASSERT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKdEnum::DimHorizontal, 0.0,
                                               8.0, CString(), &id),
              1);
    CKmExtents3d text;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, text), 1);
    const double w = text.MaxPoint().x - text.MinPoint().x, h = text.MaxPoint().y - text.MinPoint().y;
    const auto clear = [&](const std::vector<CKmExtents3d>& boxes, const CKmExtents3d& t)
    {
        for (const CKmExtents3d& b : boxes)
            if (t.MinPoint().x < b.MaxPoint().x && b.MinPoint().x < t.MaxPoint().x && t.MinPoint().y < b.MaxPoint().y &&
                b.MinPoint().y < t.MaxPoint().y)
                return false;
        return true;
    };
    // Only its own place taken: across the line, the same x.
    std::vector<CKmExtents3d> placed = {text};
    EXPECT_EQ(CKdDraw::EditDimStaggerText(id, CKdEnum::DimHorizontal, 3, 0, placed), 1);
    ASSERT_EQ(placed.size(), 2u);
    CKmExtents3d moved;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, moved), 1);
    EXPECT_NEAR(moved.MinPoint().x, text.MinPoint().x, 1e-9);
    EXPECT_GT(std::fabs(moved.MinPoint().y - text.MinPoint().y), h - 1e-9);
    EXPECT_TRUE(clear({text}, moved));

    // A column over every place across: stays without slides, slides with one.
    const CKmExtents3d column(CKmPoint3d(moved.MinPoint().x, -100, 0), CKmPoint3d(moved.MaxPoint().x, 100, 0));
    placed = {column};
    EXPECT_EQ(CKdDraw::EditDimStaggerText(id, CKdEnum::DimHorizontal, 3, 0, placed), 0);
    CKmExtents3d stayed;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, stayed), 1);
    EXPECT_NEAR(stayed.MinPoint().x, moved.MinPoint().x, 1e-9);
    EXPECT_NEAR(stayed.MinPoint().y, moved.MinPoint().y, 1e-9);
    placed = {column};
    EXPECT_EQ(CKdDraw::EditDimStaggerText(id, CKdEnum::DimHorizontal, 3, 1, placed), 1);
    CKmExtents3d slid;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, slid), 1);
    EXPECT_NEAR(std::fabs(slid.MinPoint().x - moved.MinPoint().x), w + 0.5, 1e-6);
    EXPECT_TRUE(clear({column}, slid));
}

// A text that stands closer to a box beside it along its line than the gap
// moves across the line; one the gap away stays.
TEST_F(ChainTextFitting, StaggeredTextKeepsAGapAlongItsLine)
{
    CKdObjectId id;
    ASSERT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKdEnum::DimHorizontal, 0.0,
                                               8.0, CString(), &id),
              1);
    CKmExtents3d text;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, text), 1);
    const double gap = CKdEntity::kDimTextGap * CKdEntity::GetDimTextHeight(id.ConvertTo());
    const auto beside = [&](double apart)
    {
        const double x = text.MaxPoint().x + apart;
        return CKmExtents3d(CKmPoint3d(x, text.MinPoint().y, 0), CKmPoint3d(x + 20.0, text.MaxPoint().y, 0));
    };
    std::vector<CKmExtents3d> placed = {beside(1.2 * gap)};
    EXPECT_EQ(CKdDraw::EditDimStaggerText(id, CKdEnum::DimHorizontal, 3, 0, placed), 1);
    CKmExtents3d stayed;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, stayed), 1);
    EXPECT_NEAR(stayed.MinPoint().y, text.MinPoint().y, 1e-9);

    placed = {beside(0.5 * gap)};
    EXPECT_EQ(CKdDraw::EditDimStaggerText(id, CKdEnum::DimHorizontal, 3, 0, placed), 1);
    CKmExtents3d moved;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, moved), 1);
    EXPECT_NEAR(moved.MinPoint().x, text.MinPoint().x, 1e-9);
    EXPECT_GT(std::fabs(moved.MinPoint().y - text.MinPoint().y), text.MaxPoint().y - text.MinPoint().y - 1e-9);
}

// A staggered chain asks the drawing only about what lies near it: the
// entities examined for the same chains stay the same on a drawing that holds
// ten times as much elsewhere, and the texts land in the same places.
TEST_F(ChainTextFitting, StaggeredChainsExamineOnlyWhatLiesNearThem)
{
    struct Drawn
    {
        std::uint64_t examined = 0;
        std::vector<CKmExtents3d> texts;
    };
    const auto draw = [this](int elsewhere)
    {
        cadhost::host().newDrawing();
        MakeDimStyle(0, true, 31.0 / 1.4);
        // Labels and dimensions on pages to the right of the chains.
        for (int i = 0; i < elsewhere; ++i)
        {
            const double x = 2000.0 + 300.0 * (i % 40), y = 400.0 * (i / 40);
            CKdDraw::CreateEntText(L"N1", CKmPoint3d(x, y, 0), 20.0, 1.0, 0.0, CKdObjectId(), CKdEnum::AlignBottomLeft);
            CKdDraw::CreateEntAlignDimension(CKmPoint3d(x, y + 100.0, 0), CKmPoint3d(x + 200.0, y + 100.0, 0),
                                             CKdEnum::DimHorizontal, 0.0, 8.0, CString());
        }
        // A label in the way of the first chain's texts.
        CKdDraw::CreateEntText(L"N2", CKmPoint3d(100, -60, 0), 20.0, 1.0, 0.0, CKdObjectId(), CKdEnum::AlignBottomLeft);
        CKdContinueDimInfo info;
        info.m_bStaggerTexts = 1;
        info.m_bStaggerClearOfStrokes = 1;
        info.m_bStaggerClearOfDrawing = 1;
        const std::uint64_t before = db().entitiesExamined();
        CKdObjectIdArray ids;
        for (int k = 0; k < 4; ++k)
            CKdDraw::CreateEntContinueDimension(row({0, 100, 110, 121, 133, 146, 246}), CKdEnum::DimHorizontal, 0.0,
                                                -40.0 - 200.0 * k, &info, &ids);
        Drawn drawn;
        drawn.examined = db().entitiesExamined() - before;
        for (int i = 0; i < ids.GetSize(); ++i)
        {
            CKmExtents3d box;
            EXPECT_EQ(CKdDraw::GetDimTextBox(ids[i], box), 1);
            drawn.texts.push_back(box);
        }
        return drawn;
    };
    const Drawn few = draw(30);
    const Drawn many = draw(300);
    EXPECT_GT(few.examined, 0u);
    EXPECT_EQ(many.examined, few.examined);
    ASSERT_EQ(many.texts.size(), few.texts.size());
    for (size_t i = 0; i < few.texts.size(); ++i)
    {
        EXPECT_EQ(many.texts[i].MinPoint().x, few.texts[i].MinPoint().x) << i;
        EXPECT_EQ(many.texts[i].MinPoint().y, few.texts[i].MinPoint().y) << i;
    }
}

// A chain with spans too short for their texts under an overall dimension
// drawn one tier beyond it: staggered past the extension lines, no text of
// the chain has a line of another dimension (a neighbour's extension line,
// the overall's line) running through it, and none stands beyond the
// overall's line. Staggered as before, the neighbours' extension lines run
// through the texts of the short spans.
TEST_F(ChainTextFitting, TextsOfShortSpansStandPastTheExtensionLines)
{
    const auto draw = [this](bool past, int& beyond)
    {
        cadhost::host().newDrawing();
        MakeDimStyle(0, true, 31.0 / 1.4);
        CKdObjectId probe;
        CKdDraw::CreateEntAlignDimension(CKmPoint3d(5000, 0, 0), CKmPoint3d(5100, 0, 0), CKdEnum::DimHorizontal, 0.0,
                                         8.0, CString(), &probe);
        const double tier = CKdEntity::GetDimTextHeight(probe.ConvertTo()) + 0.5;
        CKdObjectId overall;
        // Its text stands far to the left, out of the chain texts' way.
        CKdDraw::CreateEntAlignDimension(CKmPoint3d(-300, 0, 0), CKmPoint3d(246, 0, 0), CKdEnum::DimHorizontal, 0.0,
                                         8.0 + 2.5 * tier, CString(), &overall);
        cadhost::Point3 x1, x2, line;
        EXPECT_EQ(CKdEntity::GetAlignDimPoint(overall.ConvertTo(), &x1, &x2, &line, nullptr), 1);
        CKdContinueDimInfo info;
        info.m_bStaggerTexts = 1;
        info.m_bStaggerPastExtensions = past ? 1 : 0;
        CKdObjectIdArray ids;
        CKdDraw::CreateEntContinueDimension(row({0, 100, 110, 121, 133, 146, 246}), CKdEnum::DimHorizontal, 0.0, 8.0,
                                            &info, &ids);
        EXPECT_EQ(ids.GetSize(), 6);
        ids.Add(overall);
        int struck = 0;
        beyond = 0;
        for (int i = 0; i + 1 < ids.GetSize(); ++i)
        {
            cadhost::Extents3 box;
            EXPECT_EQ(CKdEntity::GetDimTextBox(ids[i].ConvertTo(), box), 1);
            beyond += box.maxPoint().y > line.y ? 1 : 0;
            // Lines that graze its edge leave it readable.
            const double inset = 0.1 * (box.maxPoint().y - box.minPoint().y);
            const cadhost::Extents3 inner({box.minPoint().x + inset, box.minPoint().y + inset, 0.0},
                                          {box.maxPoint().x - inset, box.maxPoint().y - inset, 0.0});
            std::vector<CKdEntity::Segment> others;
            for (int j = 0; j < ids.GetSize(); ++j)
                if (j != i)
                    CKdEntity::GetDimStrokes(ids[j].ConvertTo(), others);
            bool crossed = false;
            for (const CKdEntity::Segment& s : others)
                crossed = crossed || CKdEntity::SegmentCrossesBox(s, inner);
            struck += crossed ? 1 : 0;
        }
        return struck;
    };
    int beyond = 0;
    EXPECT_GT(draw(false, beyond), 0);
    EXPECT_EQ(draw(true, beyond), 0);
    EXPECT_EQ(beyond, 0);
}

// Twelve spans of two and three side by side, far over their points: two
// tiers past the extension lines, slid a length either way, hold only some of
// their texts. The rest go further out, each over its own run, never back
// across the line among the chain's extension lines.
TEST_F(ChainTextFitting, TextsOfADenseChainStandFurtherOutOverTheirRuns)
{
    std::vector<double> xs = {0.0, 100.0};
    for (int k = 0; k < 12; ++k)
        xs.push_back(xs.back() + (k % 2 == 0 ? 2.0 : 3.0));
    xs.push_back(xs.back() + 100.0);
    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    info.m_bStaggerPastExtensions = 1;
    CKdObjectIdArray ids;
    CKdDraw::CreateEntContinueDimension(row(xs), CKdEnum::DimHorizontal, 0.0, 40.0, &info, &ids);
    ASSERT_EQ(ids.GetSize(), 14);
    std::vector<CKdEntity::Segment> strokes;
    for (int i = 0; i < ids.GetSize(); ++i)
        CKdEntity::GetDimStrokes(ids[i].ConvertTo(), strokes);
    const double tier = CKdEntity::GetDimTextHeight(ids[0].ConvertTo()) + 0.5;
    int further = 0;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        cadhost::Extents3 box;
        cadhost::Point3 x1, x2, line;
        ASSERT_EQ(CKdEntity::GetDimTextBox(ids[i].ConvertTo(), box), 1);
        ASSERT_EQ(CKdEntity::GetAlignDimPoint(ids[i].ConvertTo(), &x1, &x2, &line, nullptr), 1);
        // Lines that graze its edge leave it readable.
        const double inset = 0.1 * (box.maxPoint().y - box.minPoint().y);
        const cadhost::Extents3 inner({box.minPoint().x + inset, box.minPoint().y + inset, 0.0},
                                      {box.maxPoint().x - inset, box.maxPoint().y - inset, 0.0});
        int struck = 0;
        for (const CKdEntity::Segment& s : strokes)
            struck += CKdEntity::SegmentCrossesBox(s, inner) ? 1 : 0;
        EXPECT_EQ(struck, 0) << i;
        if (box.minPoint().y > line.y + 2.5 * tier)
        {
            ++further;
            const double middle = (box.minPoint().x + box.maxPoint().x) / 2.0;
            EXPECT_GE(middle, std::min(x1.x, x2.x)) << i;
            EXPECT_LE(middle, std::max(x1.x, x2.x)) << i;
        }
    }
    EXPECT_GT(further, 0);
}
