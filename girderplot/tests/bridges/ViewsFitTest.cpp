// Views that fit: a command draws a reference bridge whose views once left
// their pages, and nothing it draws leaves a page's drawing area.
#include "BridgeTest.h"

#include "BridgeDraw.h"
#include "ReferenceBridges.h"

#include "DrawingCheck.h"

#include "HostApplication.h"
#include "RowName.h"

#include <functional>

namespace
{

using drawcheck::FindingKind;

struct FitCase
{
    const char* name;
    const char* bridge;
    const char* command;
    const char* said; // what the command line tells of a changed scale; "" nothing
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

const FitCase kFitCases[] = {
    // Page 4's bar-detail column stands right of the plan, which grows with
    // half the zero block and segment 1.
    {"LhgjZeroBlock8", "ZeroBlock8", "LHGJ", ""},
    {"LhgjFirstSegment5", "FirstSegment5Plain", "LHGJ", ""},
    // A segment's plan is as high as half the deck and half the bottom slab:
    // a 13.5 m deck takes the next standard scale for the elevations and
    // plans; four cells under 21 m take it for the section E—E too.
    {"LdgjDeck13_5", "Deck13_5", "LDGJ", "梁段钢筋：立面、平面1：50放不下，按1：62.5绘制。"},
    {"LdgjFourCells21", "FourCellsInclined", "LDGJ", "E—E1：50放不下，按1：75绘制"},
    // PLM's elevation gives a page to the side span and to half a mid span.
    {"PlmSpans150", "ThreeMidSpans150", "PLM", "钢束平面、立面：1：200放不下，按1：250绘制。"},
    {"PlmSpans200", "Spans108_200_108", "PLM", "钢束平面、立面：1：200放不下，按1：400绘制。"},
    // The captions at the views' ends ("桥墩中心线") stand past them: a side
    // span of 74 m fits 1:200 only without them.
    {"PlmSideSpan74", "TwoMidSpans", "PLM", "钢束平面、立面：1：200放不下，按1：250绘制。"},
    // A girder 12 m deep at the pier: the zero block's views take 1:75.
    {"LhgjDepth12", "Spans108_200_108", "LHGJ", "零号块钢筋：立面、平面1：50放不下，按1：75绘制"},
    // The diaphragm pages hold two elevations, then two plans, of half a
    // 10 m zero block and segment 1 side by side; the plans of half the
    // bottom slab of four cells leave little room for the manhole detail
    // under them, and E—E stands across the whole 21 m deck.
    {"LhgjDiaphragmZeroBlock10", "ThreeMidSpans150", "LHGJ",
     "零号块横隔板钢筋：立面、平面1：50放不下，按1：62.5绘制，断面1：50放不下，按1：62.5绘制。"},
    {"LhgjDiaphragmFourCells21", "FourCellsInclined", "LHGJ",
     "零号块横隔板钢筋：立面、平面1：50放不下，按1：62.5绘制，断面1：50放不下，按1：75绘制。"},
    // 3 m closures widen both columns of the diaphragm's views on page 2.
    {"HgbgjClosures3", "Closures3", "HGBGJ", "跨中横隔板钢筋：立面、平面1：50放不下，按1：62.5绘制。"},
    // Pages holding two views of the girder's depth one above another: a
    // girder 4 m deep at mid-span takes the next standard scale for them.
    {"XjgjDepth4", "Spans108_200_108", "XJGJ", "现浇段钢筋：立面、平面1：50放不下，按1：62.5绘制。"},
    // Half the plan of a 21 m deck leaves the check-hole detail under it
    // less than its height: the detail takes the next standard scale.
    {"XjgjFourCells21", "FourCellsInclined", "XJGJ", ""},
    {"HlgjDepth4", "Spans108_200_108", "HLGJ", "端横梁钢筋：各视图1：50放不下，按1：75绘制。"},
    // The cast part's page: D—D, the curve sketch, E—E and F-F one above
    // another in its right-hand column, each as deep as the girder at
    // mid-span (4 m).
    {"YbgzDepth4", "Spans108_200_108", "YBGZ", ""},
    // The cross beam's elevation stands across a 21 m deck.
    {"HlgjFourCells21", "FourCellsInclined", "HLGJ", "端横梁钢筋：各视图1：50放不下，按1：75绘制。"},
    // A closure's page 2 holds plans of half the deck and half the bottom
    // slab beside A-A and B-B.
    {"HldgjDeck13_5", "Deck13_5", "HLDGJ", "合龙段钢筋：立面、平面1：50放不下，按1：62.5绘制。"},
    {"HldgjFourCells21", "FourCellsInclined", "HLDGJ",
     "合龙段钢筋：立面、平面1：50放不下，按1：100绘制，断面1：50放不下，按1：75绘制。"},
};

class ViewsFit : public bridgetest::BridgeTest, public ::testing::WithParamInterface<FitCase>
{
protected:
    // Draws the command, then: nothing outside a page's drawing area, and
    // `said` (when not empty) told once on the command line, not as an error.
    void ExpectFits(const std::function<void()>& draw, const char* said)
    {
        cadhost::host().editor().takeErrors();
        ASSERT_NO_FATAL_FAILURE(draw());
        // A view drawn at another scale is a note, not an error: the host
        // would report the command as one that could not draw.
        const CString errors = cadhost::host().editor().takeErrors();
        const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db());
        EXPECT_EQ(drawcheck::CountOf(findings, FindingKind::OutsideDrawingArea), 0)
            << drawcheck::FindingsText(findings);
        if (*said != '\0')
        {
            // Said once per command, not once per segment.
            const CString text = CString::FromUtf8(said);
            const CString all = printed();
            int times = 0;
            for (int at = all.Find(text); at >= 0; at = all.Find(text, at + 1))
                ++times;
            EXPECT_EQ(times, 1) << all.ToUtf8();
            EXPECT_EQ(errors.Find(text), -1) << errors.ToUtf8();
        }
    }
};

TEST_P(ViewsFit, NothingLeavesItsPage)
{
    const FitCase& c = GetParam();
    ExpectFits([&] { DrawOn(c.bridge, c.command); }, c.said);
}

// The default (long-span) tendons kept on the short girder of 40 + 65 + 40 m,
// which the project check refuses (tendons on segments it does not have):
// a bend that falls outside its tendon's ends still draws it straight, not
// turned back past its anchor off the page.
TEST_F(ViewsFit, PlmDrawsABendOutsideItsTendonStraight)
{
    const refbridge::ReferenceBridge longSpanTendons = refbridge::ShortGirderWithDefaultTendons();
    ExpectFits(
        [&]
        {
            UseBridge(longSpanTendons);
            bridgetest::DrawCommand(*bridgetest::FindCommand("PLM"));
        },
        "钢束平面、立面：钢束的弯点落在束外，该束按直线绘制。");
}

INSTANTIATE_TEST_SUITE_P(Bridges, ViewsFit, ::testing::ValuesIn(kFitCases), RowName());

} // namespace
