// LDGJ's notes against the title strip: on every page of every segment, wide
// (four pages) or compact (three), the notes' lowest extent stands clear of
// the strip's top, the foot of the page's drawing area.
#include "CKxDrawCommand.h"

#include "CantileverTestUtil.h"

#include "Entity.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace plottest {
namespace {

using CantileverNotesTest = CantileverTest;

// The strip's top above a frame's insertion point, and the least gap the
// notes keep from it (the wide pages keep 13 and more).
constexpr double kStripTop = 22.0;
constexpr double kClearGap = 5.0;

TEST_F(CantileverNotesTest, NotesStandClearOfTheTitleStripOnEveryPage)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_LDGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_GE(frames.size(), 39u);
    // Lowest note extent of each page, by the frame that holds the note's middle.
    std::map<std::pair<double, double>, double> lowest;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注")) {
        const cadhost::Extents3 e = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        const double x = (e.minPoint().x + e.maxPoint().x) / 2.0;
        const double y = (e.minPoint().y + e.maxPoint().y) / 2.0;
        for (const auto& f : frames) {
            if (x > f.first && x < f.first + 420.0 && y > f.second && y < f.second + 297.0) {
                auto [it, added] = lowest.emplace(f, std::numeric_limits<double>::max());
                it->second = std::min(it->second, e.minPoint().y);
            }
        }
    }
    EXPECT_EQ(lowest.size(), frames.size()) << "a page without notes";
    for (const auto& [f, y] : lowest)
        EXPECT_GE(y - (f.second + kStripTop), kClearGap) << "page at (" << f.first << ", " << f.second << ")";
}

} // namespace
} // namespace plottest
