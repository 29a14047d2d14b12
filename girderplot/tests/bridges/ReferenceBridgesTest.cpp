// The reference bridges are projects the program accepts, and together they
// span what an engineer may enter.
#include "ReferenceBridges.h"

#include "CKxProject.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os) { *os << bridge.name; }
} // namespace refbridge

namespace
{

using refbridge::ReferenceBridge;

class ReferenceBridgeTest : public ::testing::TestWithParam<ReferenceBridge>
{
};

TEST_P(ReferenceBridgeTest, PassesTheProjectsOwnCheck)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    for (const CString& error : refbridge::DataCheckErrors(project))
        ADD_FAILURE() << GetParam().name << ": " << error.ToUtf8();
}

// The check's errors for tendons on segments the girder does not have are
// no layout findings of the default tendons: a bridge keeps only the
// tendons its segments hold.
TEST_P(ReferenceBridgeTest, KeepsOnlyTendonsItsSegmentsHold)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    CStringArray messages;
    project.GetDataErrorInfo(messages);
    for (int i = 0; i < messages.GetSize(); ++i)
        if (messages[i].Find(L"该梁段不存在") >= 0)
            ADD_FAILURE() << GetParam().name << ": " << messages[i].ToUtf8();
}

TEST_P(ReferenceBridgeTest, SpansCloseOverTheSegments)
{
    const CKxProject p = refbridge::MakeProject(GetParam());
    const CKxLongitudinalStag& stag = p.m_Contour.m_LongitudinalStag;
    const double half = stag.GetCantiLength(0) + stag.m_dZeroBlockLength / 2.0;
    EXPECT_NEAR(p.m_General.m_SpanLayout.m_dMidSpan, 2.0 * half + stag.m_dMidClosureLength, 1e-9);
    EXPECT_NEAR(p.m_General.m_SpanLayout.m_dSideSpan, half + stag.m_dSideClosureLength + stag.m_dSideCastLength,
                1e-9);
    // The web tables hold a point per joint, both ends given.
    const CKxWebWidth& webs = p.m_Contour.m_WebWidth;
    ASSERT_EQ(webs.UsedSectCount(), stag.UsedSegmentCount() + 1);
    for (int i : {0, webs.UsedSectCount() - 1})
    {
        EXPECT_GT(webs.m_adSideThick[i], 0.0) << i;
        EXPECT_GT(webs.m_adMidThick[i], 0.0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Bridges, ReferenceBridgeTest, ::testing::ValuesIn(refbridge::ReferenceBridges()),
                         RowName());

// What the set spans: the bridges reach every corner the drawings must hold.
TEST(ReferenceBridges, SpanWhatTheProjectAccepts)
{
    std::set<int> zeroBlockTypes, cells, midSpanCounts;
    double shortestMidSpan = 1e9, longestMidSpan = 0.0, longestZeroBlock = 0.0, longestFirstSegment = 0.0;
    double longestClosure = 0.0, widestOneCellDeck = 0.0, deepestAtPier = 0.0, shallowestAtMid = 1e9;
    double deepestEnd = 0.0;
    std::set<double> rebarScales;
    std::set<int> strands;
    int fewestSegments = 99, mostSegments = 0;
    bool inclinedWebs = false, noManholes = false, noDiaphragm = false, continuousGirder = false;
    for (const ReferenceBridge& bridge : refbridge::ReferenceBridges())
    {
        const CKxProject p = refbridge::MakeProject(bridge);
        const CKxContour& c = p.m_Contour;
        zeroBlockTypes.insert(c.m_ZeroBlock.m_iZeroBlockType);
        cells.insert(c.m_BoxGriderSection.m_iBoxCount);
        midSpanCounts.insert(p.m_General.m_SpanLayout.m_iMidSpanCount);
        shortestMidSpan = std::min(shortestMidSpan, p.m_General.m_SpanLayout.m_dMidSpan);
        longestMidSpan = std::max(longestMidSpan, p.m_General.m_SpanLayout.m_dMidSpan);
        longestZeroBlock = std::max(longestZeroBlock, c.m_LongitudinalStag.m_dZeroBlockLength);
        longestFirstSegment = std::max(longestFirstSegment, c.m_LongitudinalStag.m_adSegmentLength[0]);
        longestClosure = std::max(longestClosure, c.m_LongitudinalStag.m_dMidClosureLength);
        if (c.m_BoxGriderSection.m_iBoxCount == 1)
            widestOneCellDeck = std::max(widestOneCellDeck, c.m_BoxGriderSection.m_dTopWidth);
        deepestAtPier = std::max(deepestAtPier, c.m_BeamDepth.m_dPierHeigh);
        shallowestAtMid = std::min(shallowestAtMid, c.m_BeamDepth.m_dMidHeigh);
        fewestSegments = std::min(fewestSegments, c.m_LongitudinalStag.UsedSegmentCount());
        mostSegments = std::max(mostSegments, c.m_LongitudinalStag.UsedSegmentCount());
        inclinedWebs = inclinedWebs || c.m_BoxGriderSection.m_dWebSlope > 0.0;
        deepestEnd = std::max(deepestEnd, c.m_BeamDepth.m_dMidHeigh);
        rebarScales.insert(p.m_General.m_DrawScale.m_dSteelSegment);
        strands.insert(p.m_Pretension.m_StrandSpecifications.m_iDefaultProngNum);
        noManholes = noManholes || std::none_of(std::begin(c.m_GirderChannels), std::end(c.m_GirderChannels),
                                                [](const CKxGirderChannels& h) { return h.m_iExist != 0; });
        noDiaphragm = noDiaphragm || c.m_MidSpanDiaphragm.m_iExist == 0;
        continuousGirder = continuousGirder || p.m_General.m_SpanLayout.m_iStructureType == 0;
    }
    EXPECT_EQ(zeroBlockTypes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(cells, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(midSpanCounts, (std::set<int>{1, 2, 3}));
    EXPECT_LE(shortestMidSpan, 65.0);
    EXPECT_GE(longestMidSpan, 200.0);
    EXPECT_GE(longestZeroBlock, 8.0);
    EXPECT_GE(longestFirstSegment, 5.0);
    EXPECT_GE(longestClosure, 3.0);
    EXPECT_GE(widestOneCellDeck, 13.5);
    EXPECT_GE(deepestAtPier, 12.0);
    EXPECT_LE(shallowestAtMid, 2.0);
    EXPECT_LE(fewestSegments, 8);
    EXPECT_GE(mostSegments, 24);
    EXPECT_TRUE(inclinedWebs);
    EXPECT_GE(deepestEnd, 3.6);
    EXPECT_EQ(rebarScales, (std::set<double>{50.0, 100.0}));
    EXPECT_EQ(strands, (std::set<int>{5, 12, 19}));
    EXPECT_TRUE(noManholes);
    EXPECT_TRUE(noDiaphragm);
    EXPECT_TRUE(continuousGirder);
}

TEST(ReferenceBridges, NamesAreUniqueAndFound)
{
    std::set<std::string> names;
    for (const ReferenceBridge& bridge : refbridge::ReferenceBridges())
    {
        EXPECT_TRUE(names.insert(bridge.name).second) << bridge.name;
        EXPECT_EQ(refbridge::FindReferenceBridge(bridge.name), &bridge);
    }
    EXPECT_EQ(refbridge::FindReferenceBridge("NoSuchBridge"), nullptr);
    // The build runs each bridge's drawings as a test of its own, by name.
    std::set<std::string> built;
    std::string list = REFERENCE_BRIDGE_NAMES;
    for (size_t start = 0, end = 0; start <= list.size(); start = end + 1)
    {
        end = std::min(list.find(',', start), list.size());
        built.insert(list.substr(start, end - start));
    }
    EXPECT_EQ(built, names);
    EXPECT_GE(names.size(), 8u);
    EXPECT_LE(names.size(), 14u);
}

} // namespace

namespace
{
std::vector<std::string> DuctMessages(const char* bridge)
{
    const CKxProject project = refbridge::MakeProject(*refbridge::FindReferenceBridge(bridge));
    CStringArray messages;
    project.GetDataErrorInfo(messages);
    std::vector<std::string> out;
    for (int i = 0; i < messages.GetSize(); ++i)
        if (messages[i].Find(L"孔道") >= 0)
            out.push_back(messages[i].ToUtf8());
    return out;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
} // namespace

// Ducts the check names before the sheet draws them where they stand:
//   * three cells with 0.6 m middle webs: the side-span bottom tendons B5
//     and B6 of the middle-web list stand 0.3 m either side of each web's
//     centre, on its faces, where they rise at the side span's last joints,
//     half of each duct in a cell;
//   * two cells: the cantilever top-slab tendons T7 and T8 stand 0.2 cm
//     apart in the cells' top slab, T8's duct placed beside the middle web;
//   * one cell of 13.5 m: the spare bottom tendon Zy's left and right ducts
//     come within 6 cm of each other at the box centre;
//   * 5:1 webs: the lower row of cantilever top-slab tendons runs out under
//     the flange, T8 0.5 cm under its underside;
//   * at the girder end, anchors closer than an anchor's size plus the clear
//     spacing: on five cells the top-slab closure tendon BH1 and the
//     bottom-slab tendon B6, risen to the top of the end face, 14.5 cm
//     apart; on two cells BH1 and BH2 of both cells, whose plan offsets
//     exceed half the cells' spacing, meet at the box centre.
struct NamedDuctRow
{
    const char* name;
    const char* bridge;
    const char* message;
};

void PrintTo(const NamedDuctRow& row, std::ostream* os) { *os << row.name; }

class NamedDucts : public ::testing::TestWithParam<NamedDuctRow>
{
};

TEST_P(NamedDucts, TheCheckNamesThem)
{
    const std::vector<std::string> report = DuctMessages(GetParam().bridge);
    EXPECT_NE(std::find(report.begin(), report.end(), GetParam().message), report.end())
        << GetParam().message << "\n" << Joined(report);
}

const NamedDuctRow kNamedDucts[] = {
    {"MiddleWebFaceB5", "ThreeCellsSolid", "W钢束B5孔道超出混凝土5.0cm（断面5-5、4-4）"},
    {"MiddleWebFaceB6", "ThreeCellsSolid", "W钢束B6孔道超出混凝土5.0cm（断面6-6、5-5、4-4）"},
    {"MiddleWebTopSlab", "Spans40_65_40",
     "W钢束T7与T8孔道中心距0.2cm（断面14-14、13-13、12-12、11-11、10-10、9-9、8-8、16-16、17-17、18-18、19-19、20-20），"
     "小于孔道外径与净距之和16.0cm"},
    {"OneTendonsPair", "Deck13_5",
     "W钢束Zy两孔道中心距6.0cm（断面27-27、28-28、29-29、30-30、31-31、32-32、33-33、34-34、35-35），"
     "小于孔道外径与净距之和16.0cm"},
    {"UnderTheFlange", "Sloped5Deep",
     "W钢束T8孔道混凝土净保护层0.5cm（断面20-20、19-19、18-18、17-17、16-16、23-23、24-24、25-25、26-26），"
     "小于孔道半径5.0cm"},
    {"AnchorsAtTheGirderEnd", "FiveCells25", "W钢束BH1与B6孔道中心距14.5cm（断面1-1），小于锚具外径与净距之和26.0cm"},
    {"AnchorsOfTwoCellsAtTheGirderEnd", "Spans40_65_40",
     "W钢束BH1与BH2孔道中心距19.0cm（断面1-1），小于锚具外径与净距之和26.0cm"},
};
INSTANTIATE_TEST_SUITE_P(ReferenceBridges, NamedDucts, ::testing::ValuesIn(kNamedDucts), RowName());
