// Marks, lengths, shapes, schedule, quantity table and notes of the
// cantilever segment sheet, on a cantilever handed a project as the rebar
// sheet driver hands it over, its views' results set where a test needs them.
#include "CKxBoxSectionMarkSet.h"
#include "RowName.h"
#include "CKxContourInfo.h"
#include "CKxDrawCantilever.h"

#include "CantileverTestUtil.h"
#include "DrawingCheckExpect.h"
#include "PlotTestUtil.h"

#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"

#include "TextEntities.h"

#include "CKmPoint3d.h"
#include "CKmStringOperator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace plottest {
namespace {

using Set = CKxBoxSectionMarkSet;
using Edit = std::function<void(CKxProject&)>;

void OpenBottom(CKxProject& p)
{
    p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0;
}

void TwoCells(CKxProject& p)
{
    p.m_Contour.m_BoxGriderSection.m_iBoxCount = 2;
}

void NoSecondHaunch(CKxProject& p)
{
    p.m_Contour.m_BoxGriderSection.m_dArmChop2Width = 0.0;
    p.m_Contour.m_BoxGriderSection.m_dArmChop2Heigh = 0.0;
}

class CantileverMarkTest : public CantileverTest
{
protected:
    // The project read and handed over as LDGJ does it, the section at the
    // near end and the marks created and numbered, as DrawSection does it.
    void Prepare(const Edit& edit = {})
    {
        ASSERT_TRUE(PrepareCantilever(edit));
        m_cant = m_cantilever.get();
        CKxDrawCantilever& c = *m_cant;
        ASSERT_DOUBLE_EQ(c.m_dViewScale[0], 50.0);
        ASSERT_DOUBLE_EQ(c.m_dViewScale[2], 50.0);
        c.m_BottomClosed = c.m_Steel.m_TransverseSteel.m_iBottomClosed;
        c.m_SegmentNo = 2;
        c.m_Contour.m_BoxGriderSection.FillBoxSectionData(c.m_SectionData);
        c.InitSteelMark();
        c.SetSteelNum();
    }

    // Texts and multi-line texts that contain the part.
    static int CountTextContaining(const CString& part)
    {
        int count = 0;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
            count += static_cast<const cadhost::TextEntity*>(t)->textString().Find(part) >= 0 ? 1 : 0;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::MText))
            count += static_cast<const cadhost::MTextEntity*>(t)->contents().Find(part) >= 0 ? 1 : 0;
        return count;
    }

    CKdSteelMark& Mark(int slot) const
    {
        CKdSteelMark* mark = m_cant->m_SteelMark.Mark(slot);
        if (mark == nullptr)
            throw std::logic_error("no mark in the slot");
        return *mark;
    }
    CKdLineSteelMark& Line(int slot) const { return dynamic_cast<CKdLineSteelMark&>(Mark(slot)); }
    CKdHoopSteelMark& Hoop(int slot) const { return dynamic_cast<CKdHoopSteelMark&>(Mark(slot)); }

    // Codes as the schedule lists them.
    std::vector<std::string> ScheduleCodes() const
    {
        std::vector<std::string> codes;
        const auto rows = m_cant->m_SteelMark.DetailRows([this](int slot) { return m_cant->LeftOutOfTables(slot); });
        for (int i = 0; i < rows.GetSize(); ++i) {
            std::string code = std::to_string(rows[i].m_iCode);
            if (rows[i].m_cCode != ' ')
                code += rows[i].m_cCode;
            codes.push_back(code);
        }
        return codes;
    }


    // A-A and B-B outlines of a segment `length` long, `depth` deep at the
    // near end and `endDepth` at the far end, and the stations of A-A.
    void SetElevation(double length, double depth, double endDepth, const std::vector<double>& stations)
    {
        CKxDrawCantilever& c = *m_cant;
        const CKmPoint3d tl(0.0, depth, 0.0);
        const CKmPoint3d tr(length, depth, 0.0);
        const CKmPoint3d br(length, depth - endDepth, 0.0);
        const CKmPoint3d bl(0.0, 0.0, 0.0);
        for (int k : {0, 1}) {
            c.m_FacadePoints[k].RemoveAll();
            for (const CKmPoint3d& p : {tl, tr, br, bl})
                c.m_FacadePoints[k].Add(p);
        }
        c.m_FacadePoints[2].RemoveAll();
        c.m_FacadePoints[2].Add(tl);
        for (double x : stations)
            c.m_FacadePoints[2].Add(CKmPoint3d(x, depth, 0.0));
    }

    CKxDrawCantilever* m_cant = nullptr;
};

// ---------- schedules ----------

struct ScheduleCase
{
    const char* name;
    Edit edit;
    std::vector<std::string> codes;
    friend void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverScheduleTest : public CantileverMarkTest, public ::testing::WithParamInterface<ScheduleCase>
{};

TEST_P(CantileverScheduleTest, ListsTheMarksInSlotOrder)
{
    const ScheduleCase& c = GetParam();
    Prepare(c.edit);
    EXPECT_EQ(ScheduleCodes(), c.codes);
    EXPECT_EQ(m_cant->TableRowCount(), static_cast<int>(c.codes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, CantileverScheduleTest,
    ::testing::Values(
        // Closed loop 10 in place of bars 10 and 11; the default flange has a second haunch.
        ScheduleCase{"DefaultClosedBars",
                     {},
                     {"1", "2", "3", "4", "5", "6", "6a", "7", "8", "9", "10", "11", "11a", "12", "12a", "13", "14",
                      "15"}},
        ScheduleCase{"OpenBars",
                     OpenBottom,
                     {"1", "2", "3", "4", "5", "6", "6a", "7", "8", "9", "10", "11", "12", "12a", "13", "13a", "14",
                      "15", "16"}},
        ScheduleCase{"TwoCells",
                     TwoCells,
                     {"1", "2", "3", "4", "5", "6", "6a", "7", "8", "9", "10", "11", "11a", "11b", "12", "12a", "13",
                      "14", "15"}},
        ScheduleCase{"FlangeModeTwo",
                     NoSecondHaunch,
                     {"1", "2", "3", "4", "5", "6", "6a", "7", "8", "9", "10", "11", "11a", "12", "13", "14", "15"}}),
    RowName());

TEST_F(CantileverMarkTest, ClosedLoopIsAHoopAndSlotTwelveStaysOutOfTheTables)
{
    Prepare();
    EXPECT_EQ(m_cant->m_SteelMark.KindOf(Set::SlotTransBottomTop), CKxSteelMarkTable::KindHoop);
    EXPECT_TRUE(m_cant->m_SteelMark.Exists(Set::SlotTransBottomBottom));
    EXPECT_TRUE(m_cant->LeftOutOfTables(Set::SlotTransBottomBottom));
    Prepare(OpenBottom);
    EXPECT_EQ(m_cant->m_SteelMark.KindOf(Set::SlotTransBottomTop), CKxSteelMarkTable::KindLine);
    EXPECT_FALSE(m_cant->LeftOutOfTables(Set::SlotTransBottomBottom));
}

// ---------- quantities ----------

TEST_F(CantileverMarkTest, QuantityRowsMergeGradeAndDiameterLargestFirst)
{
    Prepare();
    for (int slot = 0; slot <= Set::SlotAuxiliary; ++slot)
        Mark(slot).SetSteelCount1(0);
    auto set = [&](int slot, int grade, int diameter, double length, int count) {
        Mark(slot).SetSteelDiam(grade, diameter);
        Mark(slot).m_dLength = length;
        Mark(slot).SetSteelCount1(count);
    };
    set(Set::SlotTopTop, 1, 16, 5.0, 10);
    set(Set::SlotTopBottom, 2, 12, 2.0, 3);
    set(Set::SlotBottomTop, 1, 16, -1.5, 4); // a mean length counts by its size
    set(Set::SlotSideInner, 2, 20, 1.0, 2);
    set(Set::SlotTransBottomBottom, 2, 32, 9.0, 9); // closed: not in the tables
    const auto rows = m_cant->m_SteelMark.TotalRows([this](int slot) { return m_cant->LeftOutOfTables(slot); });
    std::vector<std::tuple<int, int, double>> got;
    for (int i = 0; i < rows.GetSize(); ++i) {
        if (rows[i].m_dLength != 0.0)
            got.emplace_back(rows[i].m_iGrade, rows[i].m_iDiameter, rows[i].m_dLength);
    }
    const std::vector<std::tuple<int, int, double>> expected = {{2, 20, 2.0}, {2, 12, 6.0}, {1, 16, 56.0}};
    EXPECT_EQ(got, expected);
}

struct BridgeCase
{
    const char* name;
    int midSpans;
    int count;
    friend void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverBridgeCountTest : public CantileverMarkTest, public ::testing::WithParamInterface<BridgeCase>
{};

TEST_P(CantileverBridgeCountTest, WholeBridgeHoldsTwoSegmentsPerTStructure)
{
    const BridgeCase& c = GetParam();
    Prepare([&](CKxProject& p) { p.m_General.m_SpanLayout.m_iMidSpanCount = c.midSpans; });
    EXPECT_EQ(m_cant->WholeBridgeCount(), c.count);
    ASSERT_TRUE(m_cant->DrawCantileverTotalTable(CKmPoint3d(), 1.0, 2, 0));
    EXPECT_EQ(CountTextContaining(L"全桥合计"), 1);
    CString total;
    total.Format(L"（共%d个）", c.count);
    EXPECT_EQ(CountTextContaining(total), 1);
}

INSTANTIATE_TEST_SUITE_P(MidSpans, CantileverBridgeCountTest,
                         ::testing::Values(BridgeCase{"OneMidSpan", 1, 4}, BridgeCase{"TwoMidSpans", 2, 6},
                                           BridgeCase{"NoMidSpan", 0, 2}),
                         RowName());

TEST_F(CantileverMarkTest, ConcreteRowIsTheSegmentVolumeFromTheContourInMetres)
{
    Prepare();
    // The sheet holds its contour in drawing units by the time it tabulates.
    const CKxProjectContour metres = m_cant->m_Contour;
    m_cant->m_Contour *= 1000.0 / 50.0;
    CKxContourInfo info;
    info.SetContour(metres);
    const double volume = info.GetCantileverVolume(3, 0);
    ASSERT_GT(volume, 0.0);
    ASSERT_TRUE(m_cant->DrawCantileverTotalTable(CKmPoint3d(), 1.0, 3, 0));
    const CString text =
        CKmStringOperator::GetRealString(volume, m_cant->m_pParamDocument->m_TableTotal.m_nWeightPrec);
    EXPECT_EQ(CountTextContaining(text), 1) << text.ToUtf8();
    // The sheet's own contour stays in drawing units.
    EXPECT_DOUBLE_EQ(m_cant->m_Contour.m_BoxGriderSection.m_dTopWidth,
                     metres.m_BoxGriderSection.m_dTopWidth * 20.0);
}

// ---------- erection bars ----------

struct ErectionCase
{
    const char* name;
    int stations;
    int count; // rows 3, top ties 4, bottom ties 2, one cell
    friend void PrintTo(const ErectionCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverErectionTest : public CantileverMarkTest, public ::testing::WithParamInterface<ErectionCase>
{};

TEST_P(CantileverErectionTest, CountsStaggeredWebRowsAndSlabTies)
{
    const ErectionCase& c = GetParam();
    Prepare();
    CKxDrawSteelSection& e = m_cant->m_SteelSection;
    for (int i = 0; i < 3; ++i)
        e.m_arrAuxPoint.Add(CKmPoint3d());
    for (int i = 0; i < 4; ++i)
        e.m_arrTransAuxPoint1.Add(CKmPoint3d());
    for (int i = 0; i < 2; ++i)
        e.m_arrTransAuxPoint2.Add(CKmPoint3d());
    EXPECT_EQ(m_cant->ErectionBarCount(c.stations), c.count);
}

// n = 1: (c + 1) A0 + A1 + A2; n = 2: (c + 1)(2 A0 - 1) + 2 (A1 + A2).
INSTANTIATE_TEST_SUITE_P(Stations, CantileverErectionTest,
                         ::testing::Values(ErectionCase{"None", 0, 0}, ErectionCase{"One", 1, 12},
                                           ErectionCase{"Two", 2, 22}, ErectionCase{"Three", 3, 34}),
                         RowName());

TEST_F(CantileverMarkTest, ErectionColumnsRunFromTheFirstStationToTheFarCover)
{
    Prepare();
    SetElevation(100.0, 40.0, 30.0, {1.0, 50.0, 99.0});
    CKxSteelProtection& cover = m_cant->m_Steel.m_SteelProtection;
    cover.m_dNonBeamEndMainCover = 1.0;
    cover.m_dBeamEndMainCover = 1.2;
    m_cant->m_Steel.m_AuxiliarySteel.m_dLongSpace = 20.0;
    // 1.4, 21.4, 41.4, 61.4, 81.4 before 98.8.
    EXPECT_EQ(m_cant->ErectionStations(), 5);
    m_cant->m_Steel.m_AuxiliarySteel.m_dLongSpace = 0.0;
    EXPECT_EQ(m_cant->ErectionStations(), 0);
    m_cant->m_Steel.m_AuxiliarySteel.m_dLongSpace = -3.0;
    EXPECT_EQ(m_cant->ErectionStations(), 0);
}

// ---------- lengths and counts ----------

TEST_F(CantileverMarkTest, SegmentLengthsAndCountsFollowTheElevation)
{
    Prepare();
    CKxDrawCantilever& c = *m_cant;
    c.m_SectionData.dDepth = 40.0;
    c.m_SectionData.dBotThick = 4.0;
    c.m_EndDepth = 30.0;
    c.m_EndBottomThick = 3.0;
    c.m_Steel.m_LongitudinalSteel.m_dLapLength = 10.0;
    SetElevation(100.0, 40.0, 30.0, {1.0, 50.0, 99.0});
    Mark(Set::SlotSideOuterB).SetSteelCount1(0);
    ASSERT_TRUE(c.SetSteelLenCount());

    EXPECT_DOUBLE_EQ(Mark(Set::SlotTopTop).m_dLength, 110.0);
    EXPECT_DOUBLE_EQ(Mark(Set::SlotSideInner).m_dLength, 110.0);
    // The soffit falls 10 over 100: to x = 110 it is 110 * sqrt(1.01) long.
    EXPECT_NEAR(Mark(Set::SlotBottomBottom).m_dLength, 110.0 * std::sqrt(1.01), 1e-9);
    EXPECT_DOUBLE_EQ(Mark(Set::SlotSideOuterA).m_dLength, Mark(Set::SlotBottomBottom).m_dLength);
    // The slab top falls 9 over 100.
    EXPECT_NEAR(Mark(Set::SlotBottomTop).m_dLength, 110.0 * std::sqrt(1.0081), 1e-9);
    EXPECT_FALSE(c.m_SteelMark.Exists(Set::SlotSideOuterB));

    for (int slot : {int(Set::SlotTransTopTop), int(Set::SlotTransBottomBottom), int(Set::SlotStirrupLeft),
                     int(Set::SlotStirrupRight)})
        EXPECT_EQ(Mark(slot).m_iCount1, 3) << slot;
    EXPECT_EQ(Mark(Set::SlotArmChop).m_iCount1, 6);
    EXPECT_EQ(Mark(Set::SlotTopChop).m_iCount1, 6);
    EXPECT_EQ(Mark(Set::SlotBottomChop).m_iCount1, 6);

    Mark(Set::SlotSideOuterB).SetSteelCount1(4);
    ASSERT_TRUE(c.SetSteelLenCount());
    EXPECT_TRUE(c.m_SteelMark.Exists(Set::SlotSideOuterB));
    EXPECT_DOUBLE_EQ(Mark(Set::SlotSideOuterB).m_dLength, 100.0);
}

TEST_F(CantileverMarkTest, StationCountsTakeEveryCellOfATwoCellSection)
{
    Prepare(TwoCells);
    SetElevation(100.0, 40.0, 30.0, {1.0, 99.0});
    ASSERT_TRUE(m_cant->SetSteelLenCount());
    EXPECT_EQ(Mark(Set::SlotStirrupMid + 1).m_iCount1, 2);
    EXPECT_EQ(Mark(Set::SlotTopChop).m_iCount1, 8);
    EXPECT_EQ(Mark(Set::SlotBottomChop).m_iCount1, 8);
}

struct ChamferCase
{
    const char* name;
    double chamferWidth;
    double chamferHeight;
    double endWeb;   // far-end side web, m (near end 0.8 m)
    double endSlab;  // far-end bottom slab, m (near end 0.5 m)
    double topLoss;  // expected shortening of the top chamfer bar, m
    double botLoss;  // and of the bottom one
    friend void PrintTo(const ChamferCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverChamferTest : public CantileverMarkTest, public ::testing::WithParamInterface<ChamferCase>
{};

TEST_P(CantileverChamferTest, FarEndChamferBarsShortenWithTheSection)
{
    const ChamferCase& c = GetParam();
    Prepare();
    CKxDrawCantilever& k = *m_cant;
    SetElevation(100.0, 40.0, 30.0, {1.0, 99.0});
    // Section data in elevation units (1:50), far-end values in metres.
    k.m_SectionData.dSideWebWid = 0.8 * 20.0;
    k.m_SectionData.dBotChopWid = c.chamferWidth * 20.0;
    k.m_SectionData.dBotChopHei = c.chamferHeight * 20.0;
    k.m_StartBottomThick = 0.5;
    k.m_SteelSection.m_dEndSideWebWidth = c.endWeb;
    k.m_SteelSection.m_dEndBotThick = c.endSlab;
    Mark(Set::SlotTopChop).m_dLength = 2.0;
    Mark(Set::SlotBottomChop).m_dLength = 1.5;
    ASSERT_TRUE(k.SetSteelLenCount());
    EXPECT_NEAR(Mark(Set::SlotTopChop).m_dParam[0], 2.0 - c.topLoss, 1e-9);
    EXPECT_NEAR(Mark(Set::SlotBottomChop).m_dParam[0], 1.5 - c.botLoss, 1e-9);
}

// Chamfer 0.6 x 0.6: 45 degrees; web 0.1 thinner, slab 0.1 thinner.
INSTANTIATE_TEST_SUITE_P(
    Sections, CantileverChamferTest,
    ::testing::Values(ChamferCase{"Unchanged", 0.6, 0.6, 0.8, 0.5, 0.0, 0.0},
                      ChamferCase{"ThinnerWebAndSlab", 0.6, 0.6, 0.7, 0.4, 0.1 * std::sqrt(2.0),
                                  0.2 * std::sqrt(2.0)},
                      ChamferCase{"NoCellChamfer", 0.0, 0.0, 0.7, 0.4, 0.0, 0.0}),
    RowName());

// ---------- bar shapes ----------

TEST_F(CantileverMarkTest, StirrupsShowRangesAndAMeanLength)
{
    Prepare();
    CKxDrawCantilever& c = *m_cant;
    SetElevation(100.0, 40.0, 30.0, {1.0, 99.0});
    c.m_FacadeBarMaxLen = 30.0;
    c.m_FacadeBarMinLen = 20.0; // 10 units at 1:50, 50 cm
    double* g = Mark(Set::SlotStirrupLeft).m_dParam;
    g[0] = 2.0; // legs, m
    g[1] = 1.8;
    g[2] = 0.35; // widths, m
    g[3] = 0.34;
    ASSERT_TRUE(c.SetSteelLenCount());
    EXPECT_DOUBLE_EQ(g[6], 40.0);
    EXPECT_DOUBLE_EQ(g[5], 30.0);
    EXPECT_DOUBLE_EQ(g[8], 36.0);
    EXPECT_DOUBLE_EQ(g[7], 26.0);
    ASSERT_TRUE(c.SetAllSteelPara());

    const CKdHoopSteelMark& h = Hoop(Set::SlotStirrupLeft);
    EXPECT_EQ(h.m_strSide[0], L"35.0");
    EXPECT_EQ(h.m_strSide[1], L"34.0");
    EXPECT_EQ(h.m_strSide[2], L"150.0~200.0");
    EXPECT_EQ(h.m_strSide[3], L"130.0~180.0");
    EXPECT_EQ(h.m_strLength.Left(2), L"平均");
    // Mean sides 175 + 155 + 35 + 34 cm and two 135-degree hooks.
    const double hooks = 100.0 * h.m_dLength - 399.0;
    EXPECT_GT(hooks, 0.0);
    EXPECT_EQ(h.m_strLength, CKxDrawCantilever::StirrupLengthText(399.0 + hooks));
    EXPECT_DOUBLE_EQ(h.m_dSide[2][0], 1.5);
    EXPECT_DOUBLE_EQ(h.m_dSide[2][1], 2.0);
    EXPECT_DOUBLE_EQ(h.m_dSide[3][0], 1.3);
    EXPECT_DOUBLE_EQ(h.m_dSide[3][1], 1.8);
}

TEST_F(CantileverMarkTest, StirrupRangesKeepTheirSizeWhenTheSectionScaleDiffers)
{
    Prepare();
    CKxDrawCantilever& c = *m_cant;
    c.m_dViewScale[2] = 100.0;
    SetElevation(100.0, 40.0, 30.0, {1.0, 99.0});
    c.m_FacadeBarMaxLen = 30.0;
    c.m_FacadeBarMinLen = 20.0; // 50 cm at the elevation's 1:50
    double* g = Mark(Set::SlotStirrupLeft).m_dParam;
    g[0] = 2.0;
    g[1] = 1.8;
    g[2] = 0.35;
    g[3] = 0.34;
    ASSERT_TRUE(c.SetSteelLenCount());
    EXPECT_DOUBLE_EQ(g[6], 20.0); // section units at 1:100
    EXPECT_DOUBLE_EQ(g[5], 15.0);
    ASSERT_TRUE(c.SetAllSteelPara());
    EXPECT_EQ(Hoop(Set::SlotStirrupLeft).m_strSide[2], L"150.0~200.0");
    EXPECT_EQ(Hoop(Set::SlotStirrupLeft).m_strSide[3], L"130.0~180.0");
}

TEST(CantileverStirrupText, MeanHasNoDecimalsAndRangesOne)
{
    EXPECT_EQ(CKxDrawCantilever::StirrupLengthText(412.6), L"平均413");
    EXPECT_EQ(CKxDrawCantilever::StirrupRangeText(150.04, 200.0), L"150.0~200.0");
}

TEST_F(CantileverMarkTest, OpenBottomBarsWidenTowardsTheNearEndOnInclinedWebs)
{
    Prepare([](CKxProject& p) {
        OpenBottom(p);
        p.m_Contour.m_BoxGriderSection.m_dWebSlope = 4.0;
    });
    CKxDrawCantilever& c = *m_cant;
    c.m_SectionData.dDepth = 40.0;
    c.m_SectionData.dBotThick = 4.0;
    c.m_EndDepth = 30.0;
    c.m_EndBottomThick = 3.0;
    SetElevation(100.0, 40.0, 30.0, {1.0, 99.0});
    ASSERT_TRUE(c.SetSteelLenCount());
    // Slab top: 2 (36 - 27) / 4; slab bottom 2 (40 - 30) / 4, elevation units.
    EXPECT_DOUBLE_EQ(Mark(Set::SlotTransBottomTop).m_dParam[0], 4.5);
    EXPECT_DOUBLE_EQ(Mark(Set::SlotTransBottomBottom).m_dParam[0], 5.0);
    Mark(Set::SlotTransBottomTop).m_dLength = 5.0;
    Mark(Set::SlotTransBottomBottom).m_dLength = 6.0;
    ASSERT_TRUE(c.SetAllSteelPara());
    EXPECT_DOUBLE_EQ(Line(Set::SlotTransBottomTop).m_dLine1From, 5.0);
    EXPECT_DOUBLE_EQ(Line(Set::SlotTransBottomTop).m_dLine1To, 5.0 + 4.5 * 0.05);
    EXPECT_DOUBLE_EQ(Line(Set::SlotTransBottomBottom).m_dLine1To, 6.0 + 5.0 * 0.05);
    EXPECT_LT(Mark(Set::SlotTransBottomTop).m_dLength, 0.0); // a mean
}

TEST_F(CantileverMarkTest, LongitudinalBarsTurnIntoMetresWithTheirText)
{
    Prepare();
    CKxDrawCantilever& c = *m_cant;
    SetElevation(100.0, 40.0, 30.0, {1.0, 99.0});
    c.m_Steel.m_LongitudinalSteel.m_dLapLength = 10.0;
    ASSERT_TRUE(c.SetSteelLenCount());
    ASSERT_TRUE(c.SetAllSteelPara());
    const CKdLineSteelMark& top = Line(Set::SlotTopTop);
    EXPECT_DOUBLE_EQ(top.m_dLine1From, 5.5); // 110 units at 1:50
    EXPECT_DOUBLE_EQ(top.m_dLength, 5.5);
    EXPECT_EQ(top.m_strLine1, L"550.0");
    EXPECT_DOUBLE_EQ(top.m_dDrawLine1, c.m_dFrameWidth / 4.0);
}

// ---------- notes ----------

TEST_F(CantileverMarkTest, NotesNameTheErectionBarAndItsSpacings)
{
    Prepare();
    m_cant->m_Steel.ParamScale(1000.0 / 50.0);
    const CStringArray lines = m_cant->NoteLines();
    ASSERT_EQ(lines.GetSize(), 7);
    EXPECT_EQ(lines[0], L"[*]图中尺寸除钢筋直径以毫米计外，其余均以厘米为单位。");
    EXPECT_EQ(lines[2], L"[*]N15钢筋沿横桥向和竖桥向按45cm间距布置，");
    EXPECT_EQ(lines[3], L"纵桥向按30cm间距呈梅花形布置。");
    EXPECT_EQ(lines[6], L"[*]普通钢筋与预应力钢束冲突时，可适当调整普通钢筋位置。");

    m_cant->DrawNoteDim(CKmPoint3d(), 1);
    EXPECT_EQ(CountTextContaining(L"N15钢筋沿横桥向和竖桥向按45cm间距布置，"), 1);
}

TEST_F(CantileverMarkTest, WithoutQuincunxTheNoteDropsTheStagger)
{
    Prepare([](CKxProject& p) {
        OpenBottom(p);
        p.m_Steel.m_SteelGeneral.m_Auxiliary.m_iQuincunx = 0;
    });
    m_cant->m_Steel.ParamScale(1000.0 / 50.0);
    const CStringArray lines = m_cant->NoteLines();
    EXPECT_EQ(lines[2], L"[*]N16钢筋沿横桥向和竖桥向按45cm间距布置，");
    EXPECT_EQ(lines[3], L"纵桥向按30cm间距布置。");
}

// ---------- whole sheets ----------

struct SheetCase
{
    const char* name;
    int segment;
    Edit edit;
    const wchar_t* erectionNote;
    drawcheck::KnownFindings known = {}; // overlapping texts, outside, duplicates, chains
    friend void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }
};

class CantileverSheetMarksTest : public CantileverMarkTest, public ::testing::WithParamInterface<SheetCase>
{};

TEST_P(CantileverSheetMarksTest, EveryListedMarkHasACountAndALengthAndTheTablesAreDrawn)
{
    const SheetCase& c = GetParam();
    ASSERT_EQ(DrawSegment(c.segment, c.edit), 1);
    CKxDrawCantilever& k = Cantilever();
    const CKxSteelMarkTable& marks = k.m_SteelMark;
    int listed = 0;
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot) {
        if (!marks.Exists(slot) || k.LeftOutOfTables(slot))
            continue;
        ++listed;
        const CKdSteelMark& m = *marks.Mark(slot);
        EXPECT_GT(m.m_iCount1, 0) << m.GetSteelCode().ToUtf8();
        EXPECT_TRUE(std::isfinite(m.m_dLength)) << m.GetSteelCode().ToUtf8();
        // Lengths are metres now: between a hook and a segment with its lap.
        EXPECT_GT(std::fabs(m.m_dLength), 0.1) << m.GetSteelCode().ToUtf8();
        EXPECT_LT(std::fabs(m.m_dLength), 20.0) << m.GetSteelCode().ToUtf8();
    }
    EXPECT_EQ(listed, k.TableRowCount());
    EXPECT_EQ(marks.Mark(Set::SlotAuxiliary)->m_iCount1, k.ErectionBarCount(k.ErectionStations()));
    EXPECT_GT(k.ErectionStations(), 0);

    const auto& stirrup = dynamic_cast<const CKdHoopSteelMark&>(*marks.Mark(Set::SlotStirrupLeft));
    EXPECT_EQ(stirrup.m_strLength.Left(2), L"平均");
    EXPECT_GE(stirrup.m_strSide[2].Find(L'~'), 0);
    // Far end shallower: the stirrup's legs run from shorter to longer.
    EXPECT_LT(stirrup.m_dSide[2][0], stirrup.m_dSide[2][1]);

    EXPECT_EQ(CountText(L"本梁段钢筋明细表"), 1);
    EXPECT_EQ(CountText(L"本梁段材料数量表"), 1);
    EXPECT_EQ(CountText(L"全桥合计"), 1);
    EXPECT_EQ(CountTextContaining(L"（共4个）"), 1);
    EXPECT_GE(CountTextContaining(c.erectionNote), 2);
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), c.known));
    SaveDrawing(std::string("cantilever_marks_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Segments, CantileverSheetMarksTest,
                         ::testing::Values(SheetCase{"NearPier", 2, {}, L"N15钢筋沿横桥向和竖桥向按45cm间距布置，"},
                                           SheetCase{"NearClosure", 13, {}, L"N15钢筋沿横桥向和竖桥向按45cm间距布置，"},
                                           SheetCase{"TwoCellsOpenBars", 12,
                                                     [](CKxProject& p) {
                                                         TwoCells(p);
                                                         OpenBottom(p);
                                                     },
                                                     L"N16钢筋沿横桥向和竖桥向按45cm间距布置，",
                                                     {0, 0, 0, 0}},
                                           // Deck bars in two halves: their break marks clear of
                                           // the slope texts and the label circles.
                                           SheetCase{"CrownedDeck", 2,
                                                     [](CKxProject& p) {
                                                         p.m_General.m_TransSlope.m_dLeftSlope = 0.02;
                                                         p.m_General.m_TransSlope.m_dRightSlope = 0.015;
                                                     },
                                                     L"N15钢筋沿横桥向和竖桥向按45cm间距布置，"}),
                         RowName());

} // namespace
} // namespace plottest
