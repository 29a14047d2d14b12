// The centre line's caption of DMT's sections finds a free place on every
// reference bridge: beside the line, out on a leader from it, or below the
// box at the end of the line drawn on down to it.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"
#include "HostApplication.h"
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

class CaptionBelowBox : public bridgetest::BridgeTest
{
};

// Two narrow cells full of duct dimensions, drawn at 1:100 (the largest the
// sheet's 1:200 allows): the captions go below the box. The centre line
// runs on down to each in pieces (the lines at its x below its first),
// which pass no dimension text, and the caption's last character stands
// beside the last piece.
TEST_F(CaptionBelowBox, LineRunsOnToItPastNoDimensionText)
{
    const refbridge::ReferenceBridge* bridge = refbridge::FindReferenceBridge("Spans40_65_40");
    ASSERT_NE(bridge, nullptr);
    InstallEmptyTitleBlock();
    SetCurrentProject(WriteProject("bridge.bxp", [&](CKxProject& project) {
        bridge->edit(project);
        project.m_General.m_DrawScale.m_dStrandSection = 200.0;
    }));
    cadhost::host().editor().setOutput([](const CString&) {});
    bridgetest::DrawCommand(*bridgetest::FindCommand("DMT"));
    const drawcheck::Scene scene = drawcheck::CollectScene(db());
    struct Piece
    {
        double top, bottom;
    };
    std::map<std::pair<int, long long>, std::vector<Piece>> lines; // by page and x in thousandths
    for (const drawcheck::DrawnEntity& e : scene.entities) {
        if (e.entity.rfind("LINE ", 0) != 0 || e.entity.find("on layer KW-中心") == std::string::npos ||
            std::fabs(e.max.x - e.min.x) > 1e-6)
            continue;
        const int page = drawcheck::PageOf(scene, {}, {e.min.x, (e.min.y + e.max.y) / 2.0});
        lines[{page, std::llround(e.min.x * 1000.0)}].push_back({e.max.y, e.min.y});
    }
    int below = 0;
    for (auto& [key, pieces] : lines) {
        if (pieces.size() < 2)
            continue;
        ++below;
        const double x = key.second / 1000.0;
        std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.top > b.top; });
        for (size_t i = 1; i < pieces.size(); ++i) {
            for (const drawcheck::TextBox& t : scene.texts) {
                if (!t.ofDimension)
                    continue;
                double x0 = t.corners[0].x, x1 = x0, y0 = t.corners[0].y, y1 = y0;
                for (const drawcheck::Point& c : t.corners) {
                    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
                    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
                }
                EXPECT_FALSE(x0 < x && x < x1 && y0 < pieces[i].top && pieces[i].bottom < y1)
                    << "the centre line at x " << x << " passes \"" << t.text << "\" (" << t.entity << ")";
            }
        }
        const Piece& last = pieces.back();
        const bool beside = std::any_of(scene.texts.begin(), scene.texts.end(), [&](const drawcheck::TextBox& t) {
            const double cx = (t.corners[0].x + t.corners[2].x) / 2.0, cy = (t.corners[0].y + t.corners[2].y) / 2.0;
            return t.text == "线" && std::fabs(cx - x) < 4.0 && last.bottom <= cy && cy <= last.top;
        });
        EXPECT_TRUE(beside) << "no caption beside the centre line's last piece at x " << x;
    }
    EXPECT_GT(below, 0);
}

} // namespace
