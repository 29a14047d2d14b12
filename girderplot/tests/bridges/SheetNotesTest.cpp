// The mid-span diaphragm's rebar sheet prints its notes once on each page that
// carries them: on every reference bridge no page holds notes alone, and no
// page prints a note line twice.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"
#include "DrawingScene.h"

#include "RowName.h"

#include <map>
#include <string>
#include <vector>

namespace
{

const std::string kNotesLayer = "on layer KW-附注";

bool OnNotesLayer(const std::string& entity) { return entity.find(kNotesLayer) != std::string::npos; }

drawcheck::Point Middle(const drawcheck::Point& a, const drawcheck::Point& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

class SheetNotes : public bridgetest::BridgeTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(SheetNotes, EachPageCarriesItsNotesOnceAndNeverAlone)
{
    ASSERT_NO_FATAL_FAILURE(DrawOn(GetParam().name, "HGBGJ"));
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    if (scene.pages.empty()) // a bridge without the diaphragm: nothing drawn
    {
        EXPECT_TRUE(scene.entities.empty() && scene.texts.empty());
        return;
    }
    const drawcheck::PageArea area;
    std::vector<int> notes(scene.pages.size(), 0);
    std::vector<int> others(scene.pages.size(), 0);
    for (const drawcheck::DrawnEntity& e : scene.entities)
    {
        const int page = drawcheck::PageOf(scene, area, Middle(e.min, e.max));
        ++(OnNotesLayer(e.entity) ? notes : others)[page];
    }
    for (const drawcheck::LinearDimension& d : scene.dimensions)
        ++others[drawcheck::PageOf(scene, area, d.onLine)];
    std::map<std::pair<int, std::string>, int> lines; // (page, note line) -> times printed
    for (const drawcheck::TextBox& t : scene.texts)
        if (OnNotesLayer(t.entity))
            ++lines[{drawcheck::PageOf(scene, area, Middle(t.corners[0], t.corners[2])), t.text}];
    for (std::size_t page = 0; page < scene.pages.size(); ++page)
        EXPECT_FALSE(notes[page] > 0 && others[page] == 0) << "page " << page + 1 << " holds only notes";
    for (const auto& [where, times] : lines)
        EXPECT_EQ(times, 1) << "page " << where.first + 1 << " prints \"" << where.second << "\" " << times
                            << " times";
}

INSTANTIATE_TEST_SUITE_P(Bridges, SheetNotes, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

} // namespace
