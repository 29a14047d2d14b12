// The ducts' rules on a small section: a box 100 x 40 with one cell
// (20, 10)-(80, 30), so that its walls are 10 thick at the foot and 20 at
// the sides, and the ducts a row plants in it (radius 1).
#include "DuctCheck.h"

#include "BlockReference.h"
#include "CurveEntities.h"
#include "Database.h"
#include "SymbolRecords.h"
#include "TextEntities.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using cadhost::Point3;
using drawcheck::FindingKind;

struct Planted
{
    double x, y, radius;
    bool anchored;
};

struct DuctRow
{
    const char* name;
    std::vector<Planted> ducts;
    int outOfConcrete;
    int tooClose;
};

class DuctSection : public ::testing::Test
{
protected:
    cadhost::ObjectId Layer(const wchar_t* name)
    {
        const cadhost::ObjectId found = db.layers().getAt(name);
        if (!found.isNull())
            return found;
        auto layer = std::make_unique<cadhost::LayerRecord>();
        layer->setName(name);
        return db.addRecord(std::move(layer));
    }
    void Add(std::unique_ptr<cadhost::Entity> e, const wchar_t* layer)
    {
        e->setLayerId(Layer(layer));
        db.appendEntity(db.modelSpaceId(), std::move(e));
    }
    void Ring(std::vector<Point3> points, const wchar_t* layer)
    {
        auto p = std::make_unique<cadhost::PolylineEntity>();
        for (const Point3& q : points)
            p->addVertex(q);
        p->setClosed(true);
        Add(std::move(p), layer);
    }
    void Section()
    {
        Ring({{0, 0, 0}, {100, 0, 0}, {100, 40, 0}, {0, 40, 0}}, L"KW-轮廓");
        Ring({{20, 10, 0}, {80, 10, 0}, {80, 30, 0}, {20, 30, 0}}, L"KW-轮廓");
    }
    void Duct(const Planted& d)
    {
        Add(std::make_unique<cadhost::CircleEntity>(Point3{d.x, d.y, 0}, d.radius), L"KW-预筋");
        if (!d.anchored)
            return;
        const double a = 1.5 * d.radius;
        Ring({{d.x - a, d.y + a, 0}, {d.x + a, d.y + a, 0}, {d.x + a, d.y - a, 0}, {d.x - a, d.y - a, 0}}, L"KW-文本");
    }

    cadhost::Database db;
};

class DuctCheckTest : public DuctSection, public ::testing::WithParamInterface<DuctRow>
{
};

TEST_P(DuctCheckTest, FindsWhatTheRowPlants)
{
    Section();
    for (const Planted& d : GetParam().ducts)
        Duct(d);
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDucts(db);
    EXPECT_EQ(drawcheck::CountOf(findings, FindingKind::DuctOutOfConcrete), GetParam().outOfConcrete)
        << drawcheck::FindingsText(findings);
    EXPECT_EQ(drawcheck::CountOf(findings, FindingKind::DuctsTooClose), GetParam().tooClose)
        << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(
    Ducts, DuctCheckTest,
    ::testing::Values(
        DuctRow{"InTheWalls", {{10, 20, 1, false}, {90, 20, 1, false}, {50, 5, 1, false}, {50, 35, 1, false}}, 0, 0},
        // Centred on the cell's face: half in the void.
        DuctRow{"OnAWebFace", {{20, 20, 1, false}}, 1, 0},
        // In the cell, far from every face.
        DuctRow{"InTheCell", {{50, 20, 1, false}}, 1, 0},
        // Its circle 0.5 from the foot's underside: less than its radius.
        DuctRow{"UnderCovered", {{50, 1.5, 1, false}}, 1, 0},
        // Exactly its radius clear of the face.
        DuctRow{"CoveredByItsRadius", {{50, 2, 1, false}}, 0, 0},
        // Circles 1 apart, less than the clear spacing 0.6 of a diameter;
        // 1.2 apart is enough.
        DuctRow{"TwoNearDucts", {{8, 20, 1, false}, {11, 20, 1, false}}, 0, 1},
        DuctRow{"TwoDuctsTheClearSpacingApart", {{6, 20, 1, false}, {9.2, 20, 1, false}}, 0, 0},
        // An anchored duct in a blister beside the web: the blister is open
        // lines, so its place is not judged; its neighbours still are.
        DuctRow{"AnchoredInTheCell", {{23, 20, 1, true}}, 0, 0},
        DuctRow{"AnchoredOnAPassingDuct", {{23, 20, 1, true}, {24, 20, 1, false}}, 1, 1},
        // An anchored duct's circle (radius 2) is its anchor's symbol round
        // a duct of radius 1: a duct passing 3.2 from its centre keeps the
        // clear spacing 1.2 from that duct; 2.5 away it does not.
        DuctRow{"PassingBesideAnAnchor", {{10, 15, 2, true}, {10, 18.2, 1, false}}, 0, 0},
        DuctRow{"PassingIntoAnAnchor", {{10, 15, 2, true}, {10, 17.5, 1, false}}, 0, 1},
        // Two anchors whose symbols overlap, their ducts 1.5 clear.
        DuctRow{"TwoAnchorsTheirDuctsClear", {{10, 15, 2, true}, {10, 18.5, 2, true}}, 0, 0},
        // The legend's circle beside the section is no duct.
        DuctRow{"LegendBesideTheSection", {{120, 20, 1, false}}, 0, 0}),
    RowName());

// A page (the title block "TK" at the origin) with the section above and a
// duct on a web face: left out where the page's title names a section the
// project check names.
struct NamedRow
{
    const char* name;
    const wchar_t* title;
    std::vector<std::string> named;
    int found;
};

class DuctCheckNamedTest : public DuctSection, public ::testing::WithParamInterface<NamedRow>
{
};

TEST_P(DuctCheckNamedTest, LeavesOutTheSectionsTheProjectNames)
{
    db.appendEntity(db.modelSpaceId(), std::make_unique<cadhost::BlockReference>(db.addBlock(L"TK"), Point3{}));
    Section();
    Duct({20, 20, 1, false});
    auto title = std::make_unique<cadhost::TextEntity>();
    title->setTextString(GetParam().title);
    title->setPosition({50, 60, 0});
    title->setHeight(5.0);
    Add(std::move(title), L"KW-文本");
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDucts(db, GetParam().named);
    EXPECT_EQ(static_cast<int>(findings.size()), GetParam().found) << drawcheck::FindingsText(findings);
}

INSTANTIATE_TEST_SUITE_P(
    Ducts, DuctCheckNamedTest,
    ::testing::Values(NamedRow{"Named", L"5-5", {"4-4", "5-5"}, 0}, NamedRow{"AnotherSection", L"5-5", {"6-6"}, 1},
                      NamedRow{"NothingNamed", L"5-5", {}, 1},
                      // The zero block's end: one page for both sides.
                      NamedRow{"EitherSideOfTheZeroBlock", L"13-13，15-15", {"15-15"}, 0},
                      // A title that is not a section's name.
                      NamedRow{"NoSectionTitle", L"5-6", {"5-6"}, 1}),
    [](const ::testing::TestParamInfo<NamedRow>& info) { return std::string(info.param.name); });

} // namespace
