#include "DrawTestUtil.h"
#include "CKdEntity.h"
#include "CKmExtents3d.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "DimStyle.h"
#include "DxfWriter.h"
#include "SymbolRecords.h"

#include <algorithm>
#include <cmath>

using namespace drawtest;

using DrawDimensions = DrawTest;

TEST_F(DrawDimensions, HorizontalPlacementTakesTheLowerPointForANegativeDistance)
{
    CKdObjectId id;
    ASSERT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 20, 0), CKdEnum::DimHorizontal, 1,
                                               -5, L"", &id),
              1);
    const auto* dim = open<cadhost::Dimension>(id);
    ASSERT_NE(dim, nullptr);
    EXPECT_DOUBLE_EQ(dim->xLine1.y, 1.0);
    EXPECT_DOUBLE_EQ(dim->xLine2.y, 1.0);
    EXPECT_DOUBLE_EQ(dim->dimLine.y, -4.0);
    EXPECT_DOUBLE_EQ(dim->dimLine.x, 50.0);
    EXPECT_EQ(dim->dimVarInt(db(), cadhost::DimVar::DIMTMOVE), 2);
}

TEST_F(DrawDimensions, AlignedPlacementLiesRightOfAnUpwardLine)
{
    CKdObjectId id;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 100, 0), CKdEnum::DimAligned, 0, 10, L"", &id);
    EXPECT_DOUBLE_EQ(open<cadhost::Dimension>(id)->dimLine.x, 10.0);
}

TEST_F(DrawDimensions, EqualPointsMakeNothingAndSucceed)
{
    CKdObjectId id(cadhost::ObjectId(77));
    EXPECT_EQ(CKdDraw::CreateEntAlignDimension(CKmPoint3d(5, 5, 0), CKmPoint3d(5, 5, 0), CKdEnum::DimHorizontal, 0, 5,
                                               L"", &id),
              1);
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(count(cadhost::ObjectType::Dimension), 0);
}

TEST_F(DrawDimensions, WideTextIsPushedOutOfTheSpan)
{
    CKdObjectId id;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(20, 0, 0), CKdEnum::DimHorizontal, 0, 5,
                                     L"ABCDEFGHIJ", &id);
    // Ten narrow characters at 0.7 of the height: 30 wide.
    CKdDraw::SetDimEntTextHeight(id, 30.0 / 7.0);
    const cadhost::Point3 before = open<cadhost::Dimension>(id)->textPosition(db());
    EXPECT_EQ(CKdDraw::EditDimMoveText(id, 1, 0, 1, 1), 1);
    const auto* dim = open<cadhost::Dimension>(id);
    EXPECT_FALSE(dim->isUsingDefaultTextPosition());
    EXPECT_NEAR(dim->textPosition(db()).x - before.x, 26.0, 1e-9);
    EXPECT_NEAR(dim->textPosition(db()).y, before.y, 1e-9);
}

TEST_F(DrawDimensions, FittingTextStaysButItsPositionIsSet)
{
    CKdObjectId id;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKdEnum::DimHorizontal, 0, 5, L"",
                                     &id);
    const cadhost::Point3 before = open<cadhost::Dimension>(id)->textPosition(db());
    CKdDraw::EditDimMoveText(id, 1, 0, 1, 1);
    const auto* dim = open<cadhost::Dimension>(id);
    EXPECT_FALSE(dim->isUsingDefaultTextPosition());
    EXPECT_TRUE(dim->textPosition(db()).isEqualTo(before, 1e-9));
}

TEST_F(DrawDimensions, WidthFactorWrapperIsWrittenAndReadBack)
{
    CKdObjectId id;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(120, 0, 0), CKdEnum::DimHorizontal, 0, 5, L"",
                                     &id);
    ASSERT_EQ(CKdDraw::EditDimTextFactor(id, 0.7), 1);
    EXPECT_EQ(open<cadhost::Dimension>(id)->dimensionText(), CString(L"{\\W0.7;<>}"));
    EXPECT_DOUBLE_EQ(CKdDraw::GetDimTextFactorByDimEnt(id), 0.7);
    EXPECT_EQ(CKdDraw::GetAlignDimText(id, 1), CString(L"120"));
    EXPECT_EQ(CKdDraw::GetAlignDimText(id, 0), CString(L"<>"));
    // The width also goes with a dimension style of its own, whose text style
    // is that narrow, made once per factor; the written text states the value
    // without the code, and the label in the picture is a TEXT of that style.
    const auto* dim = open<cadhost::Dimension>(id);
    const auto* style = open<cadhost::DimStyleRecord>(dim->dimensionStyleId());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->name().Right(5), CString(L"-W0.7"));
    const auto* text = open<cadhost::TextStyleRecord>(dim->dimTextStyle(db()));
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->xScale(), 0.7);
    CKdObjectId twin;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 10, 0), CKmPoint3d(80, 10, 0), CKdEnum::DimHorizontal, 0, 5, L"",
                                     &twin);
    ASSERT_EQ(CKdDraw::EditDimTextFactor(twin, 0.7), 1);
    EXPECT_EQ(open<cadhost::Dimension>(twin)->dimensionStyleId(), dim->dimensionStyleId());
    const std::string dxf = cadhost::DxfWriter(db()).write();
    for (std::size_t at = dxf.find("AcDbDimension"); at != std::string::npos; at = dxf.find("AcDbDimension", at + 1))
    {
        const std::string entity = dxf.substr(at, dxf.find("AcDbAlignedDimension", at) - at);
        EXPECT_EQ(entity.find("\n  1\n<>\n"), std::string::npos) << entity;
        EXPECT_NE(entity.find("\n  1\n"), std::string::npos) << entity;
        EXPECT_EQ(entity.find("\\W"), std::string::npos) << entity;
    }
    const std::string narrowStyle = CString(open<cadhost::TextStyleRecord>(dim->dimTextStyle(db()))->name()).ToUtf8();
    EXPECT_NE(dxf.find("\n  7\n" + narrowStyle + "\n"), std::string::npos)
        << "the picture keeps its width: a TEXT in the narrow style " << narrowStyle;

    CKdDraw::EditDimText(id, L"{\\W0.75;120}");
    EXPECT_DOUBLE_EQ(CKdDraw::GetDimTextFactorByDimEnt(id), 0.75);
    // A factor of 1 or more is not taken as a wrapper: the text style's holds.
    CKdDraw::EditDimText(id, L"{\\W1.2;<>}");
    EXPECT_DOUBLE_EQ(CKdDraw::GetDimTextFactorByDimEnt(id), text->xScale());
}

TEST_F(DrawDimensions, ClosedArrowGetsSuppressedHalfAndDotAtTheFoot)
{
    CKdObjectId id;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKdEnum::DimHorizontal, 0, 8, L"",
                                     &id);
    EXPECT_EQ(CKdDraw::EditDimCloseArrow(id, 1, 0, 1), 1);
    const auto* dim = open<cadhost::Dimension>(id);
    EXPECT_EQ(dim->dimVarInt(db(), cadhost::DimVar::DIMSD1), 1);
    EXPECT_EQ(dim->dimVarInt(db(), cadhost::DimVar::DIMSD2), 0);
    ASSERT_EQ(count(cadhost::ObjectType::Polyline), 1);
    for (cadhost::ObjectId e : db().entityIds(db().modelSpaceId())) {
        if (db().object(e)->type() != cadhost::ObjectType::Polyline)
            continue;
        const cadhost::Extents3 box = db().open<cadhost::Entity>(e)->geomExtents(db());
        EXPECT_NEAR((box.minPoint().x + box.maxPoint().x) / 2, 0.0, 1e-9);
        EXPECT_NEAR((box.minPoint().y + box.maxPoint().y) / 2, 8.0, 1e-9);
        EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 0.35, 1e-9);
    }
}

TEST_F(DrawDimensions, AngularDimensionWithoutTextIsNarrowed)
{
    CKdObjectId id;
    CKdDraw::CreateEntAngleDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), CKmPoint3d(0, 10, 0), true, false,
                                     L"", &id);
    const auto* dim = open<cadhost::Dimension>(id);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->dimensionText(), CString(L"{\\W0.7;<>}"));
    EXPECT_EQ(dim->dimVarInt(db(), cadhost::DimVar::DIMSE1), 1);
    EXPECT_NEAR(dim->arcPoint.distanceTo({0, 0, 0}), 10.0, 1e-9);
}

TEST_F(DrawDimensions, RadialDimensionOfItsCentreMakesNothing)
{
    CKdObjectId id;
    EXPECT_EQ(CKdDraw::CreateEntRadialDimension(CKmPoint3d(1, 1, 0), CKmPoint3d(1, 1, 0), 5, L"", &id), 1);
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(CKdDraw::CreateEntRadialDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(3, 4, 0), 5, L"", &id), 1);
    EXPECT_FALSE(id.IsNull());
}

// The chord point moved along the arc and a longer leader: the text follows
// the leader's end; a linear dimension is no radial one and stays.
TEST_F(DrawDimensions, RadialChordEditMovesTheLeaderAndItsText)
{
    CKdObjectId id;
    ASSERT_EQ(CKdDraw::CreateEntRadialDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(3, 4, 0), 5, L"R1", &id), 1);
    CKmExtents3d before;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, before), 1);
    EXPECT_EQ(CKdDraw::EditDimRadialChord(id, CKmPoint3d(4, 3, 0), 10), 1);
    const auto* dim = open<cadhost::Dimension>(id);
    EXPECT_DOUBLE_EQ(dim->chord.x, 4.0);
    EXPECT_DOUBLE_EQ(dim->leaderLength, 10.0);
    EXPECT_DOUBLE_EQ(dim->measurement(), 5.0);
    CKmExtents3d after;
    ASSERT_EQ(CKdDraw::GetDimTextBox(id, after), 1);
    // The leader's end moved from (6, 8) to (12, 9).
    EXPECT_NEAR(after.MinPoint().x - before.MinPoint().x, 6.0, 1e-9);
    EXPECT_NEAR(after.MinPoint().y - before.MinPoint().y, 1.0, 1e-9);

    CKdObjectId linear;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(10, 0, 0), CKdEnum::DimHorizontal, 0, 5, L"",
                                     &linear);
    EXPECT_EQ(CKdDraw::EditDimRadialChord(linear, CKmPoint3d(4, 3, 0), 10), 0);
}

TEST_F(DrawDimensions, ScalingKeepsTheMeasuredValue)
{
    CKdObjectId id;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKdEnum::DimHorizontal, 0, 5, L"",
                                     &id);
    const double scale = open<cadhost::Dimension>(id)->dimVar(db(), cadhost::DimVar::DIMSCALE);
    CKdEntity::ScaleDimension(id.ConvertTo(), 2.0, 0);
    const auto* dim = open<cadhost::Dimension>(id);
    EXPECT_DOUBLE_EQ(dim->dimVar(db(), cadhost::DimVar::DIMSCALE), scale * 2.0);
    EXPECT_DOUBLE_EQ(dim->dimVar(db(), cadhost::DimVar::DIMLFAC), 0.5);
}

// The extension lines of a dimension 5 above its points run on past its line
// by the style's reach, scaled with the dimension.
TEST_F(DrawDimensions, ExtensionLinesReachPastTheLineByTheScaledStyle)
{
    CKdObjectId id;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 0, 0), CKdEnum::DimHorizontal, 0, 5, L"",
                                     &id);
    const auto topOfExtensionLines = [&] {
        double top = -1.0;
        for (const auto& piece : open<cadhost::Dimension>(id)->picture(db()))
            if (piece->type() == cadhost::ObjectType::Line) {
                const auto& line = static_cast<const cadhost::LineEntity&>(*piece);
                if (std::fabs(line.startPoint().x - line.endPoint().x) < 1e-9)
                    top = std::max({top, line.startPoint().y, line.endPoint().y});
            }
        return top;
    };
    const double beyond = CKdDraw::GetDimExtensionBeyond(id);
    EXPECT_GT(beyond, 0.0);
    EXPECT_NEAR(topOfExtensionLines(), 5.0 + beyond, 1e-9);
    CKdEntity::ScaleDimension(id.ConvertTo(), 2.0, 0);
    EXPECT_NEAR(CKdDraw::GetDimExtensionBeyond(id), 2.0 * beyond, 1e-9);
    EXPECT_NEAR(topOfExtensionLines(), open<cadhost::Dimension>(id)->dimLine.y + 2.0 * beyond, 1e-9);
    CKdObjectId line;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0), &line);
    EXPECT_EQ(CKdDraw::GetDimExtensionBeyond(line), 0.0);
}

TEST_F(DrawDimensions, EditsOfANonDimensionFail)
{
    CKdObjectId line;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0), &line);
    EXPECT_EQ(CKdDraw::EditDimText(line, L"x"), 0);
    EXPECT_EQ(CKdDraw::EditDimOblique(line, 0.5), 0);
    EXPECT_EQ(CKdDraw::GetAlignDimText(line, 1), CString());
    EXPECT_TRUE(CKdDraw::GetDimStyleByDimEnt(line).IsNull());
    EXPECT_EQ(CKdDraw::EditDimCloseArrow(line, 1, 1, 0), 1);
}

// A dimension's line runs from foot to foot of its extension lines; where
// its run is too short for the arrows, they stand outside and the line runs
// on past each foot by twice their size.
TEST_F(DrawDimensions, LineEndsReachPastTheFeetWhereTheArrowsStandOutside)
{
    CKdObjectId wide, shortRun;
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 100, 0), CKdEnum::DimVertical, 0, 5, L"", &wide);
    CKdDraw::CreateEntAlignDimension(CKmPoint3d(0, 0, 0), CKmPoint3d(0, 1, 0), CKdEnum::DimVertical, 0, 5, L"",
                                     &shortRun);
    const auto* dim = open<cadhost::Dimension>(shortRun);
    ASSERT_NE(dim, nullptr);
    const double arrow = dim->dimVar(db(), cadhost::DimVar::DIMASZ) * dim->dimVar(db(), cadhost::DimVar::DIMSCALE);
    ASSERT_GT(arrow, 0.0);
    CKmPoint3d a, b;
    ASSERT_EQ(CKdDraw::GetDimLineEnds(wide, a, b), 1);
    EXPECT_NEAR(a.x, 5.0, 1e-9);
    EXPECT_NEAR(std::min(a.y, b.y), 0.0, 1e-9);
    EXPECT_NEAR(std::max(a.y, b.y), 100.0, 1e-9);
    ASSERT_EQ(CKdDraw::GetDimLineEnds(shortRun, a, b), 1);
    EXPECT_NEAR(b.x, 5.0, 1e-9);
    EXPECT_NEAR(std::min(a.y, b.y), -2.0 * arrow, 1e-9);
    EXPECT_NEAR(std::max(a.y, b.y), 1.0 + 2.0 * arrow, 1e-9);
    CKdObjectId line;
    CKdDraw::CreateEntLine(CKmPoint3d(0, 0, 0), CKmPoint3d(1, 0, 0), &line);
    EXPECT_EQ(CKdDraw::GetDimLineEnds(line, a, b), 0);
}
