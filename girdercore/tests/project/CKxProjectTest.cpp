// The whole project: defaults, copying and scaling part by part, and the
// closure, bearing-mesh and slab checks with their order in the report.
#include "CKxProject.h"
#include "DataBytes.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
const CString SideClosure = L"E边跨信息和梁段总长，边跨合拢段，零号块长及现浇段长不闭合";
const CString MidClosure = L"E中跨信息和梁段总长，中跨合拢段及零号块长不闭合";
const CString PierMesh = L"E(墩边支距—钢筋网宽度/2.0)小于等于0";
const CString AbutmentMesh = L"E(台边支距—钢筋网宽度/2.0)小于等于0";
const CString SpanClosure = L"E跨径信息不闭合，梁段、零号块、合拢段和跨径不匹配";
const CString SlabVaryLength = L"E底板厚度变化段长度输入有误";
const std::vector<CString> OwnMessages = {SideClosure, MidClosure, PierMesh, AbutmentMesh, SpanClosure, SlabVaryLength};

// The project's own messages only, in report order, each as its first
// words (a closure message goes on with its numbers).
std::vector<CString> OwnOf(const std::vector<CString>& all)
{
    std::vector<CString> own;
    for (const CString& m : all)
        for (const CString& o : OwnMessages)
            if (m.Find(o) == 0)
                own.push_back(o);
    return own;
}

bool StartsWith(const CString& message, const CString& start)
{
    return message.Find(start) == 0;
}

std::string Text(const std::vector<CString>& messages)
{
    std::string text;
    for (const CString& m : messages)
        text += m.ToUtf8() + "\n";
    return text;
}
} // namespace

// The default project closes; what it reports is its tendon layout (ducts
// that clash, tendons past the centre line, middle-web tendons of one cell).
TEST(Project, DefaultProjectReportsOnlyItsTendonLayout)
{
    const CKxProject project;
    EXPECT_EQ(project.GetVersion(), 1);
    const std::vector<CString> messages = Messages(project);
    EXPECT_FALSE(messages.empty());
    for (const CString& m : messages)
        EXPECT_NE(m.Find(L"钢束"), -1) << m.ToUtf8();
}

TEST(Project, DefaultsAreThoseOfTheParts)
{
    const CKxProject project;
    EXPECT_TRUE(SamePayload(project.m_General, CKxGeneral()));
    EXPECT_TRUE(SamePayload(project.m_Contour, CKxContour()));
    EXPECT_TRUE(SamePayload(project.m_Steel, CKxSteel()));
    EXPECT_TRUE(SamePayload(project.m_Pretension, CKxPretensionBundle()));
}

TEST(Project, CopyInitAndClearReachEveryPart)
{
    CKxProject changed;
    changed.m_General.m_SpanLayout.m_dMidSpan = 99.0;
    changed.m_Contour.m_LongitudinalStag.m_iSegmentCount = 3;
    changed.m_Steel.m_SupportSteelNet.m_dWidth = 0.8;
    changed.m_Pretension.m_TopStrandSheet.RemoveAll();

    const CKxProject copy(changed);
    EXPECT_TRUE(SamePayload(copy, changed));
    CKxProject assigned;
    assigned = changed;
    EXPECT_TRUE(SamePayload(assigned, changed));

    assigned.ParamInit();
    EXPECT_TRUE(SamePayload(assigned, CKxProject()));

    CKxProject cleared;
    cleared.ParamClear();
    CKxGeneral general;
    general.ParamClear();
    CKxContour contour;
    contour.ParamClear();
    CKxSteel steel;
    steel.ParamClear();
    CKxPretensionBundle pretension;
    pretension.ParamClear();
    EXPECT_EQ(cleared.GetVersion(), 1);
    EXPECT_TRUE(SamePayload(cleared.m_Pretension, pretension));
    EXPECT_TRUE(SamePayload(cleared.m_General, general));
    EXPECT_TRUE(SamePayload(cleared.m_Contour, contour));
    EXPECT_TRUE(SamePayload(cleared.m_Steel, steel));
}

TEST(Project, ScalingReachesEveryPartAndComesBack)
{
    CKxProject project;
    project *= 1000.0;
    EXPECT_DOUBLE_EQ(project.m_General.m_SpanLayout.m_dSideSpan, 66000.0);
    EXPECT_DOUBLE_EQ(project.m_Contour.m_LongitudinalStag.m_dZeroBlockLength, 5000.0);
    EXPECT_DOUBLE_EQ(project.m_Steel.m_SupportSteelNet.m_dWidth, 1200.0);
    EXPECT_DOUBLE_EQ(project.m_Pretension.m_StrandSpecifications.m_dWorkLen, 1000.0);
    EXPECT_EQ(project.m_Contour.m_LongitudinalStag.m_iSegmentCount, 14);

    CKxProject halved;
    halved *= 0.5;
    halved /= 0.5;
    EXPECT_TRUE(SamePayload(halved, CKxProject()));
}

TEST(Project, AutoAdjustAdjustsTheContourPart)
{
    CKxProject project;
    CKxContour contour = project.m_Contour;
    project.m_Contour.m_BoxGriderSection.m_dArmChop1Width = 0.0;
    contour.m_BoxGriderSection.m_dArmChop1Width = 0.0;
    contour.AutoAdjust();
    EXPECT_EQ(project.AutoAdjust(), 1);
    EXPECT_TRUE(SamePayload(project.m_Contour, contour));
    EXPECT_TRUE(SamePayload(project.m_General, CKxGeneral()));
}

// One change to the default project and the project's own messages it gives.
struct CheckCase
{
    const char* name;
    std::function<void(CKxProject&)> change;
    std::vector<CString> expected;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProjectChecks : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(ProjectChecks, GiveTheirMessagesInOrder)
{
    CKxProject project;
    GetParam().change(project);
    const std::vector<CString> own = OwnOf(Messages(project));
    EXPECT_EQ(Text(own), Text(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Project, ProjectChecks,
    ::testing::Values(
        CheckCase{"Defaults", [](CKxProject&) {}, {}},
        // The exact check compares with the tolerance of its twin: a side
        // span that misses by rounding alone gives no message.
        CheckCase{"SideSpanOffByRoundingOnly", [](CKxProject& p) { p.m_General.m_SpanLayout.m_dSideSpan = 66.0 + 1e-12; }, {}},
        CheckCase{"SideSpanJustInsideTolerance", [](CKxProject& p) { p.m_General.m_SpanLayout.m_dSideSpan = 66.0 + 4e-9; }, {}},
        CheckCase{"SideSpanOneMetreLong", [](CKxProject& p) { p.m_General.m_SpanLayout.m_dSideSpan = 67.0; },
                  {SideClosure, SpanClosure}},
        CheckCase{"SideSpanNaN",
                  [](CKxProject& p) { p.m_General.m_SpanLayout.m_dSideSpan = std::numeric_limits<double>::quiet_NaN(); },
                  {SideClosure, SpanClosure}},
        CheckCase{"SideCastChangedMissesBothSpans",
                  [](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_dSideCastLength = 5.5; }, {SideClosure, SpanClosure}},
        CheckCase{"MidSpanOffByRoundingOnly", [](CKxProject& p) { p.m_General.m_SpanLayout.m_dMidSpan = 120.0 + 1e-12; }, {}},
        CheckCase{"MidSpanLong", [](CKxProject& p) { p.m_General.m_SpanLayout.m_dMidSpan = 121.0; }, {MidClosure}},
        CheckCase{"MidClosureLongMissesBothSpans",
                  [](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_dMidClosureLength = 3.0; }, {MidClosure}},
        CheckCase{"ZeroBlockLongMissesBothSpans",
                  [](CKxProject& p) { p.m_Contour.m_LongitudinalStag.m_dZeroBlockLength = 6.0; },
                  {SideClosure, MidClosure, SpanClosure}},
        CheckCase{"PierMeshTooWideOnRigidFrame",
                  [](CKxProject& p) {
                      p.m_General.m_SpanLayout.m_iStructureType = 1;
                      p.m_General.m_SupportSet.m_dPierSupportEdge = 0.5;
                      p.m_Steel.m_SteelCross.m_SupportSteelNet.m_dWidth = 1.2;
                  },
                  {PierMesh}},
        CheckCase{"PierMeshNotCheckedOnContinuousGirder",
                  [](CKxProject& p) {
                      p.m_General.m_SpanLayout.m_iStructureType = 0;
                      p.m_General.m_SupportSet.m_dPierSupportEdge = 0.5;
                      p.m_Steel.m_SteelCross.m_SupportSteelNet.m_dWidth = 1.2;
                  },
                  {}},
        CheckCase{"AbutmentEdgeExactlyHalfTheMesh",
                  [](CKxProject& p) {
                      p.m_General.m_SupportSet.m_dSupportEdge = 0.5;
                      p.m_Steel.m_SteelCross.m_SupportSteelNet.m_dWidth = 1.0;
                  },
                  {AbutmentMesh}},
        CheckCase{"ZeroBlockMeshIsNotTheOneChecked",
                  [](CKxProject& p) { p.m_Steel.m_SupportSteelNet.m_dWidth = 10.0; }, {}},
        CheckCase{"OwnVaryLengthOffIgnoresTheLength",
                  [](CKxProject& p) {
                      p.m_Contour.m_BasePlateThick.m_iOwnVaryLength = 0;
                      p.m_Contour.m_BasePlateThick.m_dVaryLength = 100.0;
                  },
                  {}},
        CheckCase{"OwnVaryLengthOfHalfTheMidSpan",
                  [](CKxProject& p) {
                      p.m_Contour.m_BasePlateThick.m_iOwnVaryLength = 1;
                      p.m_Contour.m_BasePlateThick.m_dVaryLength = 60.0;
                  },
                  {SlabVaryLength}},
        CheckCase{"OwnVaryLengthJustBelowHalfTheMidSpan",
                  [](CKxProject& p) {
                      p.m_Contour.m_BasePlateThick.m_iOwnVaryLength = 1;
                      p.m_Contour.m_BasePlateThick.m_dVaryLength = 59.0;
                  },
                  {}}),
    RowName());

TEST(Project, PartsMessagesComeBetweenTheTwoSideSpanChecks)
{
    CKxProject project;
    project.m_General.m_SpanLayout.m_dSideSpan = 67.0;
    project.m_Contour.m_AirVent.m_dDiameter = -1.0; // a contour part message
    const std::vector<CString> all = Messages(project);
    ASSERT_GE(all.size(), 3u) << Text(all);
    EXPECT_TRUE(StartsWith(all.front(), SideClosure)) << Text(all);
    EXPECT_TRUE(StartsWith(all.back(), SpanClosure)) << Text(all);
}

TEST(Project, FullBufferDropsLaterMessagesPartsIncluded)
{
    CKxProject project;
    project.m_General.m_SpanLayout.m_dSideSpan = 67.0;
    project.m_General.m_SpanLayout.m_dMidSpan = 121.0;
    project.m_General.m_SupportSet.m_dSupportEdge = 0.0;
    project.m_Contour.m_AirVent.m_dDiameter = -1.0;
    std::vector<CString> buffer(2);
    int count = 0;
    EXPECT_EQ(project.GetDataErrorInfo(buffer.data(), 2, count), 2);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(StartsWith(buffer[0], SideClosure));
    EXPECT_TRUE(StartsWith(buffer[1], MidClosure));
}

// A closure that misses says both sides, the lengths summed and the
// difference, so that the user need not add them up.
TEST(Project, ClosureMessagesCarryTheirSumsAndTheDifference)
{
    CKxProject project;
    project.m_General.m_SpanLayout.m_dSideSpan = 67.0;
    project.m_General.m_SpanLayout.m_dMidSpan = 121.5;
    const std::vector<CString> all = Messages(project);
    const CKxLongitudinalStag& stag = project.m_Contour.m_LongitudinalStag;
    ASSERT_DOUBLE_EQ(stag.m_dSideClosureLength, 2.0);
    ASSERT_DOUBLE_EQ(stag.m_dZeroBlockLength, 5.0);
    ASSERT_DOUBLE_EQ(stag.m_dMidClosureLength, 2.0);
    const double segments = stag.GetPrevCantiLength(stag.UsedSegmentCount());
    ASSERT_DOUBLE_EQ(segments + 2.0 + 2.5 + stag.m_dSideCastLength, 66.0) << "the default side span closes";
    CString side, mid, span;
    side.Format(L"%s：边跨跨径67，梁段总长%g+边跨合拢段2+零号块半长2.5+现浇段长%g=66，相差1", SideClosure.GetString(),
                segments, stag.m_dSideCastLength);
    mid.Format(L"%s：中跨半跨径60.75，梁段总长%g+中跨合拢段半长1+零号块半长2.5=60，相差0.75", MidClosure.GetString(),
               segments);
    span.Format(L"%s：边跨跨径67，零号块半长2.5+梁段总长%g+边跨合拢段2+现浇段长%g=66，相差1", SpanClosure.GetString(),
                segments, stag.m_dSideCastLength);
    EXPECT_NE(std::find(all.begin(), all.end(), side), all.end()) << Text(all);
    EXPECT_NE(std::find(all.begin(), all.end(), mid), all.end()) << Text(all);
    EXPECT_NE(std::find(all.begin(), all.end(), span), all.end()) << Text(all);
}

TEST(Project, TextFormHoldsGeneralContourAndTheSteelVersionLine)
{
    CKxProject source;
    source.m_General.m_SpanLayout.m_dMidSpan = 110.0;
    source.m_Contour.m_LongitudinalStag.m_dZeroBlockLength = 7.0;
    source.m_Steel.m_SupportSteelNet.m_dWidth = 3.0; // not in the text form
    source.m_Pretension.m_MidBStrandSheet.RemoveAll(); // no tendon data in the text form

    const std::string text = TextForm(source);
    CKxProject back;
    back.m_Pretension.m_StrandSpecifications.m_dWorkLen = 2.0;
    LoadText(back, text);
    EXPECT_EQ(back.m_Pretension.m_MidBStrandSheet.GetSize(), 12);
    EXPECT_DOUBLE_EQ(back.m_Pretension.m_StrandSpecifications.m_dWorkLen, 2.0);
    EXPECT_DOUBLE_EQ(back.m_General.m_SpanLayout.m_dMidSpan, 110.0);
    EXPECT_DOUBLE_EQ(back.m_Contour.m_LongitudinalStag.m_dZeroBlockLength, 7.0);
    EXPECT_DOUBLE_EQ(back.m_Steel.m_SupportSteelNet.m_dWidth, CKxSteel().m_SupportSteelNet.m_dWidth);
    EXPECT_EQ(text.substr(text.size() - 2), "2\n"); // the reinforcement part's version line
}

// The rebar sheets' views against their pages: a view that fits its page at
// no standard scale from the project's is warned of, naming the command and
// the views; a view that only needs a larger scale is not.
struct ViewFitCase
{
    const char* name;
    std::function<void(CKxProject&)> change;
    std::vector<CString> expected;
};

void PrintTo(const ViewFitCase& c, std::ostream* os)
{
    *os << c.name;
}

void SetDeck(CKxProject& p, int cells, double width)
{
    p.m_Contour.m_BoxGriderSection.m_iBoxCount = cells;
    p.m_Contour.m_BoxGriderSection.m_dTopWidth = width;
    p.m_General.m_TransSlope.m_dCrownDist = width / 2.0;
}

std::vector<CString> ViewFitWarnings(const CKxProject& project)
{
    std::vector<CString> found;
    for (const CString& m : Messages(project))
        if (m.Find(L"超出图幅") >= 0)
            found.push_back(m);
    return found;
}

const CString kSegmentTooWide = L"W梁段钢筋（LDGJ）：第2号梁段的立面、平面和E—E在任何标准比例下都超出图幅，不能绘制";
const CString kZeroBlockTooWide = L"W零号块钢筋（LHGJ）：立面、平面和断面在任何标准比例下都超出图幅，不能绘制";
// The zero block's diaphragm: E—E stands across the deck, the plans across
// half the bottom slab.
const CString kZeroDiaphragmTooWide =
    L"W零号块横隔板钢筋（LHGJ）：立面、平面和断面在任何标准比例下都超出图幅，不能绘制";
const CString kCastTooWide = L"W现浇段钢筋（XJGJ）：断面在任何标准比例下都超出图幅，不能绘制";
const CString kClosureTooWide = L"W合龙段钢筋（HLDGJ）：立面、平面和断面在任何标准比例下都超出图幅，不能绘制";
const CString kDiaphragmTooWide = L"W跨中横隔板钢筋（HGBGJ）：断面在任何标准比例下都超出图幅，不能绘制";
const CString kCrossBeamTooWide = L"W端横梁钢筋（HLGJ）：各视图在任何标准比例下都超出图幅，不能绘制";
// The general construction's and the tendon layout's cross-sections stand
// across the whole deck too.
const CString kGeneralSectionTooWide = L"W一般构造（YBGZ）：横断面在任何标准比例下都超出图幅，不能绘制";
const CString kTendonSectionTooWide = L"W钢束构造断面（DMT）：横断面在任何标准比例下都超出图幅，不能绘制";

class ViewFitChecks : public ::testing::TestWithParam<ViewFitCase>
{
};

TEST_P(ViewFitChecks, WarnOfViewsThatFitNoStandardScale)
{
    CKxProject project;
    GetParam().change(project);
    EXPECT_EQ(Text(ViewFitWarnings(project)), Text(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Project, ViewFitChecks,
    ::testing::Values(
        ViewFitCase{"Defaults", [](CKxProject&) {}, {}},
        // Four cells under 21 m take larger scales, but they fit.
        ViewFitCase{"FourCells21", [](CKxProject& p) { SetDeck(p, 4, 21.0); }, {}},
        // Even the project's scales typed above the list fit such a deck.
        ViewFitCase{"FourCells21AtOneTo600",
                    [](CKxProject& p) {
                        SetDeck(p, 4, 21.0);
                        for (double CKxDrawScale::*scale : CKxDrawScale::Scales)
                            p.m_General.m_DrawScale.*scale = 600.0;
                    },
                    {}},
        ViewFitCase{"Deck170",
                    [](CKxProject& p) { SetDeck(p, 4, 170.0); },
                    {kSegmentTooWide, kZeroBlockTooWide, kZeroDiaphragmTooWide, kCastTooWide, kClosureTooWide,
                     kDiaphragmTooWide, kCrossBeamTooWide, kGeneralSectionTooWide, kTendonSectionTooWide}},
        // A girder without a mid-span diaphragm has no HGBGJ to warn of.
        ViewFitCase{"Deck170NoMidSpanDiaphragm",
                    [](CKxProject& p) {
                        SetDeck(p, 4, 170.0);
                        p.m_Contour.m_MidSpanDiaphragm.m_iExist = 0;
                    },
                    {kSegmentTooWide, kZeroBlockTooWide, kZeroDiaphragmTooWide, kCastTooWide, kClosureTooWide,
                     kCrossBeamTooWide, kGeneralSectionTooWide, kTendonSectionTooWide}},
        // Spans that do not close leave no girder to measure.
        ViewFitCase{"Deck170SpansOpen",
                    [](CKxProject& p) {
                        SetDeck(p, 4, 170.0);
                        p.m_General.m_SpanLayout.m_dMidSpan = 121.0;
                    },
                    {}}),
    RowName());

// A cross-section of the deck, 60 drawing units of titles and chains
// beside it, holds a page 380 wide at 1:500 up to a deck of 160 m; each
// sheet's sections start from their own scale.
struct DeckSectionCase
{
    const char* name;
    double deck;
    double tendonSectionScale;
    std::vector<CString> expected;
};

void PrintTo(const DeckSectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeckSectionChecks : public ::testing::TestWithParam<DeckSectionCase>
{
};

TEST_P(DeckSectionChecks, WarnOfADeckNoScaleHolds)
{
    const DeckSectionCase& c = GetParam();
    CKxProject project;
    SetDeck(project, 4, c.deck);
    project.m_General.m_DrawScale.m_dStrandSection = c.tendonSectionScale;
    std::vector<CString> found;
    for (const CString& m : ViewFitWarnings(project))
        if (m.Find(L"（YBGZ）") >= 0 || m.Find(L"（DMT）") >= 0)
            found.push_back(m);
    EXPECT_EQ(Text(found), Text(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Project, DeckSectionChecks,
    ::testing::Values(DeckSectionCase{"JustInside", 159.0, 100.0, {}},
                      DeckSectionCase{"AtTheLimit", 160.0, 100.0, {}},
                      DeckSectionCase{"JustOutside", 161.0, 100.0, {kGeneralSectionTooWide, kTendonSectionTooWide}},
                      // 1:600, above the list, holds 170 m itself.
                      DeckSectionCase{"TendonSectionsGivenOneTo600", 170.0, 600.0, {kGeneralSectionTooWide}}),
    RowName());
