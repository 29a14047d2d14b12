// The comparison of a stacked drawing with the drawings it stacks: the
// entities moved by their drawing's shift, directions and a hatch's elevation
// not moved, dimensions compared by their pictures, angles modulo a turn,
// handles ignored.
#include "ComposedDrawing.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace plottest
{
namespace
{

// A DXF drawing of a named block and a dimension picture block, and the
// model-space entities given as group lines.
std::string Dxf(const std::string& pictureY, const std::string& entities, const std::string& markY = "1.0")
{
    return "  0\nSECTION\n  2\nBLOCKS\n"
           "  0\nBLOCK\n  5\n20\n  2\nMARK\n 10\n0.0\n 20\n0.0\n"
           "  0\nLINE\n  5\n21\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n" +
           markY +
           "\n"
           "  0\nENDBLK\n"
           "  0\nBLOCK\n  5\n22\n  2\n*D1\n"
           "  0\nLINE\n  5\n23\n 10\n0.0\n 20\n" +
           pictureY + "\n 11\n10.0\n 21\n" + pictureY +
           "\n"
           "  0\nENDBLK\n"
           "  0\nENDSEC\n"
           "  0\nSECTION\n  2\nENTITIES\n" +
           entities + "  0\nENDSEC\n  0\nEOF\n";
}

// The first drawing: a line, an MTEXT, a solid hatch, a dimension, a mark.
std::string FirstEntities(const std::string& y, const std::string& text = "A")
{
    return "  0\nLINE\n  5\n30\n330\n1A\n  8\nL\n 10\n0.0\n 20\n" + y + "\n 11\n5.0\n 21\n" + y +
           "\n"
           "  0\nMTEXT\n  5\n31\n 10\n1.0\n 20\n" +
           y + "\n 11\n1.0\n 21\n0.0\n  1\n" + text +
           "\n"
           "  0\nHATCH\n  5\n32\n100\nAcDbHatch\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 10\n1.0\n 20\n" +
           y +
           "\n"
           "  0\nDIMENSION\n  5\n33\n  2\n*D1\n 13\n0.0\n 23\n" +
           y + "\n 14\n10.0\n 24\n" + y +
           "\n"
           "  0\nINSERT\n  5\n34\n  2\nMARK\n 10\n2.0\n 20\n" +
           y + "\n";
}

const std::string kSecond = "  0\nCIRCLE\n  5\n40\n 10\n3.0\n 20\n4.0\n 40\n0.5\n";

struct Case
{
    const char* name;
    std::string drawn;
    bool composed;
};

// The first drawing at y 0 and the second at (3, 4) stacked 100 lower,
// the whole with other handles and its second drawing's circle at (3, -96).
const std::string kWholeSecond = "  0\nCIRCLE\n  5\n90\n 10\n3.0\n 20\n-96.0\n 40\n0.5\n";

const Case kCases[] = {
    {"StackedWithOtherHandles", Dxf("7.0", FirstEntities("0.0") + kWholeSecond), true},
    // One unit of the last digit of a moved coordinate is no difference.
    {"MovedByRounding", Dxf("7.0", FirstEntities("0.0") + "  0\nCIRCLE\n 10\n3.0\n 20\n-96.00000000000001\n 40\n0.5\n"),
     true},
    // The sheet's viewport is not drawn in model space.
    {"PaperSpaceLeftOut",
     Dxf("7.0", FirstEntities("0.0") + kWholeSecond + "  0\nVIEWPORT\n 67\n1\n 10\n210.0\n 20\n-351.5\n"), true},
    {"SecondNotMoved", Dxf("7.0", FirstEntities("0.0") + kSecond), false},
    {"FirstMoved", Dxf("7.0", FirstEntities("-100.0") + kWholeSecond), false},
    {"TextChanged", Dxf("7.0", FirstEntities("0.0", "B") + kWholeSecond), false},
    {"PictureChanged", Dxf("7.5", FirstEntities("0.0") + kWholeSecond), false},
    {"NamedBlockChanged", Dxf("7.0", FirstEntities("0.0") + kWholeSecond, "2.0"), false},
    {"EntityMissing", Dxf("7.0", FirstEntities("0.0")), false},
    {"EntityAdded", Dxf("7.0", FirstEntities("0.0") + kWholeSecond + kWholeSecond), false},
    {"NoDrawing", "not a drawing", false},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Composed : public ::testing::TestWithParam<Case>
{
};

TEST_P(Composed, DrawingIsTheShiftedDrawings)
{
    const Case& c = GetParam();
    const std::vector<ShiftedDrawing> parts = {{Dxf("7.0", FirstEntities("0.0")), 0.0, 0.0},
                                               {Dxf("7.0", kSecond), 0.0, -100.0}};
    EXPECT_EQ(static_cast<bool>(IsComposedOf(c.drawn, parts)), c.composed) << IsComposedOf(c.drawn, parts).message();
}

INSTANTIATE_TEST_SUITE_P(Cases, Composed, ::testing::ValuesIn(kCases), RowName());

// Directions stay, points move: an MTEXT's direction and a hatch's elevation
// point are the same in the moved drawing, its position and vertices move.
TEST(ComposedDrawing, DirectionAndHatchElevationDoNotMove)
{
    const std::string first = Dxf("7.0", FirstEntities("0.0"));
    EXPECT_TRUE(IsComposedOf(Dxf("-3.0", FirstEntities("-10.0")), {{first, 0.0, -10.0}}));
    // The picture moves with its dimension.
    EXPECT_FALSE(IsComposedOf(Dxf("7.0", FirstEntities("-10.0")), {{first, 0.0, -10.0}}));
    // A shift along x moves x only.
    const std::string moved = "  0\nCIRCLE\n 10\n5.0\n 20\n4.0\n 40\n0.5\n";
    EXPECT_TRUE(IsComposedOf(Dxf("7.0", moved), {{Dxf("7.0", kSecond), 2.0, 0.0}}));
    EXPECT_FALSE(IsComposedOf(Dxf("7.0", moved), {{Dxf("7.0", kSecond), 0.0, 2.0}}));
}

// A text's angle of 360 is one of 0; an arc dimension is compared by its
// picture, whatever that is named, and its unset leader points stay at 0.
TEST(ComposedDrawing, TurnedAnglesAndArcDimensionsCompare)
{
    const auto entities = [](const std::string& y, const std::string& angle, const std::string& leaderY) {
        return "  0\nTEXT\n 10\n1.0\n 20\n" + y + "\n 50\n" + angle + "\n  1\nN10\n" +
               "  0\nARC_DIMENSION\n  2\n*D1\n 13\n0.0\n 23\n" + y + "\n 16\n0.0\n 26\n" + leaderY + "\n";
    };
    const std::string first = Dxf("7.0", entities("2.0", "0.0", "0.0"));
    const auto renamed = [](std::string dxf) {
        for (size_t at = dxf.find("*D1"); at != std::string::npos; at = dxf.find("*D1", at))
            dxf.replace(at, 3, "*D7");
        return dxf;
    };
    EXPECT_TRUE(IsComposedOf(renamed(Dxf("-3.0", entities("-8.0", "360.0", "0.0"))), {{first, 0.0, -10.0}}));
    EXPECT_TRUE(IsComposedOf(Dxf("-3.0", entities("-8.0", "1.5e-14", "0.0")), {{first, 0.0, -10.0}}));
    EXPECT_FALSE(IsComposedOf(Dxf("-3.0", entities("-8.0", "180.0", "0.0")), {{first, 0.0, -10.0}}));
    EXPECT_FALSE(IsComposedOf(Dxf("-3.0", entities("-8.0", "0.0", "-10.0")), {{first, 0.0, -10.0}}));
}

} // namespace
} // namespace plottest
