// The centre line's caption of DMT's sections finds a free place on every
// reference bridge: beside the line, out on a leader from it, or below the
// box at the end of the line drawn on down to it.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"
#include "DrawingScene.h"
#include "KxLabelRoom.h"
#include "RowName.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

class CaptionsPlaced : public bridgetest::BridgeTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(CaptionsPlaced, NoDmtCaptionKeepsATakenPlace)
{
    KxLabelRoom::ForgetReported();
    ASSERT_NO_FATAL_FAILURE(DrawOn(GetParam().name, "DMT"));
    const std::vector<CString> reported = KxLabelRoom::Reported();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), CString(L"DMT caption")), 0);
}

INSTANTIATE_TEST_SUITE_P(Bridges, CaptionsPlaced, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

// The vertical pieces of the centre lines, by page and x in thousandths.
struct Piece
{
    double top, bottom;
};

std::map<std::pair<int, long long>, std::vector<Piece>> CentreLinePieces(const drawcheck::Scene& scene)
{
    std::map<std::pair<int, long long>, std::vector<Piece>> lines;
    for (const drawcheck::DrawnEntity& e : scene.entities) {
        if (e.entity.rfind("LINE ", 0) != 0 || e.entity.find("on layer KW-中心") == std::string::npos ||
            std::fabs(e.max.x - e.min.x) > 1e-6)
            continue;
        const int page = drawcheck::PageOf(scene, {}, {e.min.x, (e.min.y + e.max.y) / 2.0});
        lines[{page, std::llround(e.min.x * 1000.0)}].push_back({e.max.y, e.min.y});
    }
    for (auto& [key, pieces] : lines)
        std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.top > b.top; });
    return lines;
}

// The dimension texts a piece of the line at x passes.
std::vector<std::string> TextsPassed(const drawcheck::Scene& scene, double x, const Piece& piece)
{
    std::vector<std::string> passed;
    for (const drawcheck::TextBox& t : scene.texts) {
        if (!t.ofDimension)
            continue;
        double x0 = t.corners[0].x, x1 = x0, y0 = t.corners[0].y, y1 = y0;
        for (const drawcheck::Point& c : t.corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        if (x0 < x && x < x1 && y0 < piece.top && piece.bottom < y1)
            passed.push_back("the centre line at x " + std::to_string(x) + " passes \"" + t.text + "\" (" +
                             t.entity + ")");
    }
    return passed;
}

// The box's centre line is broken where it passes a dimension text
// ("2X48", "650" at the mid-span sections), above and in the box as below
// it.
class CentreLine : public bridgetest::BridgeTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
};

TEST_P(CentreLine, PassesNoDimensionText)
{
    ASSERT_NO_FATAL_FAILURE(DrawOn(GetParam().name, "DMT"));
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    const auto lines = CentreLinePieces(scene);
    EXPECT_FALSE(lines.empty());
    for (const auto& [key, pieces] : lines)
        for (const Piece& piece : pieces)
            for (const std::string& passed : TextsPassed(scene, key.second / 1000.0, piece))
                ADD_FAILURE() << passed;
}

INSTANTIATE_TEST_SUITE_P(Bridges, CentreLine, ::testing::ValuesIn(refbridge::ReferenceBridges()), RowName());

class CaptionBelowBox : public bridgetest::BridgeTest
{
};

// Two narrow cells full of duct dimensions (the default's long-span tendons
// kept on the short girder of 40 + 65 + 40 m): the captions go below the box.
// The centre line runs on down to each in pieces (the lines at its x below
// its first), which pass no dimension text, and the caption's last
// character stands beside the last piece.
TEST_F(CaptionBelowBox, LineRunsOnToItPastNoDimensionText)
{
    const refbridge::ReferenceBridge longSpanTendons = refbridge::ShortGirderWithDefaultTendons();
    UseBridge(longSpanTendons);
    bridgetest::DrawCommand(*bridgetest::FindCommand("DMT"));
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    // The box's bottom on each page.
    std::map<int, double> boxBottom;
    for (const drawcheck::DrawnEntity& e : scene.entities) {
        if (e.entity.find("on layer KW-轮廓") == std::string::npos)
            continue;
        const int page = drawcheck::PageOf(scene, {}, {(e.min.x + e.max.x) / 2.0, (e.min.y + e.max.y) / 2.0});
        const auto it = boxBottom.find(page);
        boxBottom[page] = it == boxBottom.end() ? e.min.y : std::min(it->second, e.min.y);
    }
    int below = 0;
    for (const auto& [key, pieces] : CentreLinePieces(scene)) {
        const double x = key.second / 1000.0;
        // The caption's last character beside the line, below the box.
        const auto captionEnd = std::find_if(scene.texts.begin(), scene.texts.end(), [&](const drawcheck::TextBox& t) {
            const double cx = (t.corners[0].x + t.corners[2].x) / 2.0, cy = (t.corners[0].y + t.corners[2].y) / 2.0;
            return t.text == "线" && std::fabs(cx - x) < 4.0 && drawcheck::PageOf(scene, {}, {cx, cy}) == key.first &&
                   boxBottom.count(key.first) != 0 && cy < boxBottom[key.first];
        });
        if (captionEnd == scene.texts.end())
            continue;
        ++below;
        ASSERT_GE(pieces.size(), 2u) << "the centre line at x " << x << " does not run on below the box";
        for (size_t i = 1; i < pieces.size(); ++i)
            for (const std::string& passed : TextsPassed(scene, x, pieces[i]))
                ADD_FAILURE() << passed;
        const Piece& last = pieces.back();
        const double cy = (captionEnd->corners[0].y + captionEnd->corners[2].y) / 2.0;
        EXPECT_TRUE(last.bottom <= cy && cy <= last.top) << "no caption beside the centre line's last piece at x " << x;
    }
    EXPECT_GT(below, 0);
}

} // namespace
