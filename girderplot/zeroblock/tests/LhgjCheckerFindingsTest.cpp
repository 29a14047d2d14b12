// What a checker sent back on LHGJ, on the zero-block types one to four:
// section E—E drawn as the section its title numbers, and no label crossed
// by a bar line on the zero block's and the diaphragm's pages.
#include "ZeroDiaphragmDrawTest.h"

#include "CKxDrawZeroDiaphragm1.h"

#include "DrawingCheckExpect.h"
#include "LabelCrossings.h"

#include "CurveEntities.h"
#include "TextEntities.h"

#include "RowName.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace plottest
{
namespace
{

struct TypeCase
{
    const char* name;
    int type;
    // Labels still crossed by a bar line: the count may only fall.
    int knownLabelCrossings;
    // Bar-detail texts still on their bars' hooks: the count may only fall.
    int knownDetailCrossings;
};

const TypeCase kTypes[] = {
    {"TypeOne", 0, 0, 0},
    {"TypeTwo", 1, 0, 0},
    {"TypeThree", 2, 0, 0},
    {"TypeFour", 3, 0, 0},
};

void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.name;
}

class LhgjCheckerFindings : public ZeroDiaphragmDrawTest<CKxDrawZeroDiaphragm1>,
                            public ::testing::WithParamInterface<TypeCase>
{
protected:
    void SetUp() override
    {
        ZeroDiaphragmDrawTest::SetUp();
        const int type = GetParam().type;
        UseProject([type](CKxProject& p) { p.m_Contour.m_ZeroBlock.m_iZeroBlockType = type; });
        CKxSteelSheet sheet;
        ASSERT_TRUE(sheet.Do_LHGJ(CKmPoint3d()));
    }
};

// The title "E—E（19#截面）" names the section at the zero block's face,
// whose bottom slab is 130 cm; the outline was the zero block's own
// (section 20, 110 cm). The outline's bottom slab is the titled section's.
TEST_P(LhgjCheckerFindings, SectionEEIsTheSectionItsTitleNames)
{
    const cadhost::TextEntity* title = nullptr;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text))
    {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString().Find(L"E—E（") == 0)
            title = t;
    }
    ASSERT_NE(title, nullptr);
    const std::string text = title->textString().ToUtf8();
    const int number = std::atoi(text.c_str() + std::string("E—E（").size());
    // The scale under the title.
    double scale = 0.0;
    const cadhost::Point3 at = title->alignmentPoint();
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text))
    {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        const std::string s = t->textString().ToUtf8();
        if (s.rfind("1：", 0) == 0 && std::fabs(t->alignmentPoint().x - at.x) < 40.0 &&
            std::fabs(t->alignmentPoint().y - at.y) < 15.0)
            scale = std::atof(s.c_str() + std::string("1：").size());
    }
    ASSERT_GT(scale, 0.0) << text;
    // The outline: the widest polyline of the outline layer under the title;
    // the cells: the lowest foot of the closed polylines inside it.
    double outlineFoot = std::numeric_limits<double>::max(), widest = 0.0, left = 0.0, right = 0.0;
    const auto under = [&](const cadhost::PolylineEntity* pl)
    {
        for (int i = 0; i < pl->numVerts(); ++i)
            if (std::fabs(pl->pointAt(i).x - at.x) > 200.0 || pl->pointAt(i).y > at.y || pl->pointAt(i).y < at.y - 250.0)
                return false;
        return true;
    };
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-轮廓"))
    {
        const auto* pl = static_cast<const cadhost::PolylineEntity*>(o);
        if (!under(pl))
            continue;
        double x0 = 1e18, x1 = -1e18, y0 = 1e18;
        for (int i = 0; i < pl->numVerts(); ++i)
        {
            x0 = std::min(x0, pl->pointAt(i).x);
            x1 = std::max(x1, pl->pointAt(i).x);
            y0 = std::min(y0, pl->pointAt(i).y);
        }
        if (x1 - x0 > widest)
        {
            widest = x1 - x0;
            outlineFoot = y0;
            left = x0;
            right = x1;
        }
    }
    ASSERT_GT(widest, 0.0);
    double cellFoot = std::numeric_limits<double>::max();
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline))
    {
        const auto* pl = static_cast<const cadhost::PolylineEntity*>(o);
        // Cells and manholes: closed outlines, dashed where the diaphragm hides them; not bars.
        if (!pl->isClosed() || !under(pl) || layerName(pl) == CString(L"KW-预筋"))
            continue;
        bool inside = true;
        double y0 = 1e18;
        for (int i = 0; i < pl->numVerts(); ++i)
        {
            inside = inside && pl->pointAt(i).x > left + 1e-6 && pl->pointAt(i).x < right - 1e-6;
            y0 = std::min(y0, pl->pointAt(i).y);
        }
        if (inside && y0 > outlineFoot + 1e-6)
            cellFoot = std::min(cellFoot, y0);
    }
    ASSERT_LT(cellFoot, std::numeric_limits<double>::max());
    const double slabCm = (cellFoot - outlineFoot) * scale / 10.0;
    // The solid diaphragm of type two is titled after the zero block's own section.
    ASSERT_EQ(number, GetParam().type == 1 ? 20 : 19) << text;
    if (number == 19)
    {
        EXPECT_NEAR(slabCm, 130.0, 1e-6) << text;
    }
}

// Labels that a bar line runs through, each measured in its own box turned
// with it, on the zero block's and the diaphragm's pages: D—D's flange,
// slab and web-foot labels on the erection ties and the slab bars stepped
// off them; the facades' code of the transverse bars below the manhole on
// the bottom chamfer's bar; the count may only fall.
TEST_P(LhgjCheckerFindings, LabelsCrossedByBarLinesAreNoMoreThanKnown)
{
    const std::vector<std::string> crossings = LabelsCrossedByBars(db(), -1e9, -1e9, 1e9, 1e9);
    std::string list;
    for (const std::string& crossing : crossings)
        list += crossing + "\n";
    EXPECT_LE(static_cast<int>(crossings.size()), GetParam().knownLabelCrossings) << list;
}

// The bar details' texts that stand on their bars' hooks: on type two the
// codes 3 and 5 of the diaphragm's details. The count may only fall.
TEST_P(LhgjCheckerFindings, BarDetailTextsOnTheirBarsAreNoMoreThanKnown)
{
    const std::vector<std::string> crossings = LabelsCrossedByDetailBars(db(), -1e9, -1e9, 1e9, 1e9);
    std::string list;
    for (const std::string& crossing : crossings)
        list += crossing + "\n";
    EXPECT_LE(static_cast<int>(crossings.size()), GetParam().knownDetailCrossings) << list;
}

INSTANTIATE_TEST_SUITE_P(Types, LhgjCheckerFindings, ::testing::ValuesIn(kTypes), RowName());

} // namespace
} // namespace plottest
