// The section rebar engine on the default project: web face dots and their
// counts, erection ties, bar counts and lengths written into the marks, the
// section's dimensions and the bar labels.
#include "CKxDrawSteelSection.h"

#include "PlotTestUtil.h"

#include "CKxProject.h"

#include "Dimension.h"
#include "TextEntities.h"

#include "CKmCurrency.h"
#include "CKmStringOperator.h"

#include "RowName.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using plottest::PlotTest;

class SectionBarsTest : public PlotTest
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        m_checkAtEnd = true;
        ASSERT_EQ(m_owner.InitDocumentCondition(), 1);
        for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i) {
            m_marks[i].SetSteelCode(i + 1, ' ');
            m_marks[i].SetSteelDiam(1, 16);
        }
        m_marks[5].SetSteelDiam(1, 12);
        m_marks[8].SetSteelDiam(1, 12);
        ASSERT_EQ(m_contour.GetDataFromProject(&m_project), 1);
        ASSERT_EQ(m_steel.GetDataFromProject(&m_project), 1);
        Prepare(m_engine, 2, 50.0);
    }
    CKxTrigidContour Rigid() const
    {
        CKxTrigidContour rigid = m_contour.m_TrigidContour[0];
        rigid.InitModulus();
        return rigid;
    }
    // The engine for segment `segment` of the first T-frame: its near section
    // and the depth at its far joint.
    void Prepare(CKxDrawSteelSection& engine, int segment, double scale)
    {
        for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i)
            engine.m_pSteelMark[i] = &m_marks[i];
        engine.m_objContour = m_contour;
        engine.m_objSteel = m_steel;
        engine.m_iSegment = segment;
        const CKxTrigidContour rigid = Rigid();
        CKrBoxSectionData data;
        m_contour.m_BoxGriderSection.FillBoxSectionData(data);
        data.dCrownPos = m_contour.m_TransSlope.m_dCrownDist;
        data.dSlopeLeft = m_contour.m_TransSlope.m_dLeftSlope;
        data.dSlopeRight = m_contour.m_TransSlope.m_dRightSlope;
        const double near = rigid.GetCantileverSectX(segment - 1);
        data.dDepth = rigid.GetBeamDepth(near);
        data.dBotThick = rigid.GetPlateThick(near);
        data.dSideWebWid = rigid.m_WebWidth.SideThick(segment - 1, 1);
        data.dMidWebWid = rigid.m_WebWidth.m_adMidThick[segment - 1];
        engine.m_SectionData = data;
        engine.m_dEndDepth = rigid.GetBeamDepth(rigid.GetCantileverSectX(segment));
        engine.InitByDocument(&m_owner);
        engine.m_dViewScale[0] = scale;
        engine.m_dViewScale[2] = scale;
    }
    static std::vector<CString> Texts()
    {
        std::vector<CString> out;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
            out.push_back(static_cast<const cadhost::TextEntity*>(t)->textString());
        return out;
    }
    static int CountTexts(const std::function<bool(const CString&)>& pick)
    {
        int n = 0;
        for (const CString& t : Texts())
            n += pick(t) ? 1 : 0;
        return n;
    }
    const CKmPoint3d& K(int k) const
    {
        const CKrBoxSection& s = *m_engine.m_pBoxSection;
        const CKmPoint3d* keys[] = {&s.ptTopLeft,   &s.ptTopRight,    &s.ptBotLeft,     &s.ptBotRight,
                                    &s.ptCrown,     &s.ptArmEndLeft,  &s.ptArmEndRight, &s.ptArmRootLeft,
                                    &s.ptArmRootRight, &s.ptArmChopLeft, &s.ptArmChopRight, &s.ptWebTopLeft,
                                    &s.ptWebTopRight, &s.ptWebBotLeft, &s.ptWebBotRight};
        return *keys[k];
    }

    CKxDocument m_owner;
    CKxProject m_project;
    CKxProjectContour m_contour;
    CKxProjectSteel m_steel;
    std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots> m_marks;
    CKxDrawSteelSection m_engine;
};

// ---------- web face dots ----------

// Pier bottom slab 1.3 m at 0.12 m: 10 steps per web, 20 on slot 6.
TEST_F(SectionBarsTest, FootZoneTakesTheBottomSlabAtThePier)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(m_engine.m_iWebFootCount, 10);
    EXPECT_EQ(m_marks[6].m_iCount1, 20);
    // From the corner bar up in steps of 0.12 m (2.4 units at 1:50).
    const CKmPointArray& outer = m_engine.m_arrLeftWebOuterBar;
    ASSERT_GT(outer.GetSize(), 12);
    EXPECT_TRUE(outer[0] == K(2));
    for (int i = 1; i <= 10; ++i)
        EXPECT_NEAR(outer[i + 1].y - outer[i].y, 2.4, 1e-9) << i;
    // The last outer dot lies on the top of the outer bar line.
    EXPECT_TRUE(outer[outer.GetSize() - 1] == m_engine.m_CtrlPoint.m_ptKey[7]);
    EXPECT_EQ(m_marks[5].m_iCount1 + m_marks[7].m_iCount1 + 2 * m_engine.m_iWebFootCount + 4,
              outer.GetSize() + m_engine.m_arrRightWebOuterBar.GetSize());
}

TEST_F(SectionBarsTest, InnerDotsStartAboveTheBottomHaunchAndStopAtTheTopHaunch)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKmPointArray& inner = m_engine.m_arrLeftWebInnerBar;
    ASSERT_GT(inner.GetSize(), 0);
    const int transitionTop = 1 + m_engine.m_iWebFootCount + m_engine.m_iLeftWebMidCount;
    const double lastLower = m_engine.m_arrLeftWebOuterBar[transitionTop].y;
    for (int i = 0; i < inner.GetSize(); ++i) {
        EXPECT_GT(inner[i].y, K(13).y) << i;
        if (inner[i].y > lastLower + 1e-9) {
            EXPECT_LE(inner[i].y, K(11).y + 1e-9) << i;
        }
    }
}

// The transition zone ends at the last side spacing under where the soffit's
// rise over the segment and its laps meets the top of the web.
struct SegmentRow
{
    const char* name;
    int segment;
    double length;
};

class TransitionZone : public SectionBarsTest, public ::testing::WithParamInterface<SegmentRow>
{
};

TEST_P(TransitionZone, MeasuredWithTheSegmentsOwnLength)
{
    Prepare(m_engine, GetParam().segment, 50.0);
    const double f = 20.0;
    const double seg = m_contour.m_TrigidContour[0].m_LongitudinalStag.m_adSegmentLength[GetParam().segment - 1];
    ASSERT_DOUBLE_EQ(seg, GetParam().length);
    const double drop = (m_engine.m_SectionData.dDepth - m_engine.m_dEndDepth) * f;
    const double sp = 0.12 * f;
    ASSERT_GT(drop, sp);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    ASSERT_GT(m_engine.m_iLeftWebMidCount, 0);
    const CKmPointArray& outer = m_engine.m_arrLeftWebOuterBar;
    const int foot = 1 + m_engine.m_iWebFootCount;
    const double footY = outer[foot].y;
    const double topY = outer[foot + m_engine.m_iLeftWebMidCount].y;
    const double reach = footY + drop * (seg + 2 * 0.6) / seg;
    EXPECT_LE(topY, reach + 1e-9);
    EXPECT_GT(topY + sp, reach);
    EXPECT_EQ(m_marks[7].m_iCount1, m_engine.m_iLeftWebMidCount + m_engine.m_iRightWebMidCount);
}

const SegmentRow kSegments[] = {{"SegmentTwo", 2, 3.5}, {"SegmentTen", 10, 4.5}};
INSTANTIATE_TEST_SUITE_P(Cases, TransitionZone, ::testing::ValuesIn(kSegments), RowName());

TEST_F(SectionBarsTest, NoDepthDropNoTransitionZone)
{
    m_engine.m_dEndDepth = m_engine.m_SectionData.dDepth;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(m_marks[7].m_iCount1, 0);
    EXPECT_EQ(m_engine.m_iLeftWebMidCount, 0);
    const CKmPointArray& outer = m_engine.m_arrLeftWebOuterBar;
    EXPECT_TRUE(outer[outer.GetSize() - 1] == m_engine.m_CtrlPoint.m_ptKey[7]);
    const CString code = m_marks[7].GetSteelCode();
    EXPECT_EQ(CountTexts([&](const CString& t) { return t == code; }), 0);
}

struct SlopeRow
{
    const char* name;
    double left;
    double right;
    bool same;
};

class WebSlopeCounts : public SectionBarsTest, public ::testing::WithParamInterface<SlopeRow>
{
};

// A single slope keeps each web's own counts; a flat or symmetric crowned
// deck takes the smaller of each pair.
TEST_P(WebSlopeCounts, LeftAndRight)
{
    m_engine.m_SectionData.dSlopeLeft = GetParam().left;
    m_engine.m_SectionData.dSlopeRight = GetParam().right;
    m_engine.m_SectionData.dCrownPos = m_engine.m_SectionData.dTopWid / 2;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const int left = m_engine.m_arrLeftWebOuterBar.GetSize();
    const int right = m_engine.m_arrRightWebOuterBar.GetSize();
    if (GetParam().same) {
        EXPECT_EQ(m_engine.m_iLeftWebMidCount, m_engine.m_iRightWebMidCount);
        EXPECT_EQ(left, right);
    } else {
        EXPECT_NE(left, right);
    }
}

const SlopeRow kSlopes[] = {{"Flat", 0.0, 0.0, true},
                            {"SymmetricCrown", 0.02, 0.02, true},
                            {"SingleSlope", 0.04, -0.04, false}};
INSTANTIATE_TEST_SUITE_P(Cases, WebSlopeCounts, ::testing::ValuesIn(kSlopes), RowName());

// ---------- erection ties ----------

struct SnapRow
{
    const char* name;
    std::vector<double> bars;
    double x;
    int found;
    double expected;
};

class SnapToBar : public SectionBarsTest, public ::testing::WithParamInterface<SnapRow>
{
};

TEST_P(SnapToBar, Rule)
{
    CKmPointArray bars;
    for (double x : GetParam().bars)
        bars.Add(CKmPoint3d(x, 1.0, 0.0));
    CKmPoint3d pt(GetParam().x, 7.0, 0.0);
    EXPECT_EQ(m_engine.SearchAuxiliDrawPoint(1, bars, pt), GetParam().found);
    EXPECT_DOUBLE_EQ(pt.x, GetParam().expected);
}

const SnapRow kSnaps[] = {
    {"ExactBarStays", {0, 10, 20, 30}, 10.0, 1, 10.0},
    {"MidwayGoesLeft", {0, 10, 20, 30}, 15.0, 1, 10.0},
    {"PastMidwayGoesRight", {0, 10, 20, 30}, 16.0, 1, 20.0},
    {"PastSecondLastNone", {0, 10, 20, 30}, 25.0, 0, 25.0},
    {"UnderThreeBarsNone", {0, 10}, 5.0, 0, 5.0},
};
INSTANTIATE_TEST_SUITE_P(Cases, SnapToBar, ::testing::ValuesIn(kSnaps), RowName());

// Quincunx: web ties 2 x 0.225 m = 9 units apart at 1:50.
TEST_F(SectionBarsTest, QuincunxDoublesTheErectionSpacing)
{
    ASSERT_EQ(m_steel.m_AuxiliarySteel.m_iQuincunx, 1);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKmPointArray& web = m_engine.m_arrAuxPoint;
    ASSERT_GE(web.GetSize(), 2);
    for (int i = 1; i < web.GetSize(); ++i)
        EXPECT_NEAR(web[i].y - web[i - 1].y, 9.0, 1e-9) << i;
    EXPECT_FALSE(m_engine.m_arrTransAuxPoint1.GetSize() == 0);
    EXPECT_FALSE(m_engine.m_arrTransAuxPoint2.GetSize() == 0);
}

TEST_F(SectionBarsTest, ErectionMarkCountsTiesAndAveragesTheLongestAndShortest)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKdSteelMark& mark = m_marks[30];
    const int listed = m_engine.m_arrAuxPoint.GetSize() + m_engine.m_arrTransAuxPoint1.GetSize() +
                       m_engine.m_arrTransAuxPoint2.GetSize();
    EXPECT_GT(mark.m_iCount1, listed); // the right and middle webs are not listed
    const double* limit = m_engine.m_dTransAuxLimit;
    EXPECT_DOUBLE_EQ(mark.m_dParam[0], std::max({limit[0], limit[2], limit[4]}));
    EXPECT_DOUBLE_EQ(mark.m_dParam[1], std::min({limit[1], limit[3], limit[5]}));
    EXPECT_GT(mark.m_dParam[1], 0.0);
    EXPECT_LT(mark.m_dParam[1], 1.0);
    EXPECT_DOUBLE_EQ(mark.m_dLength, -(mark.m_dParam[0] + mark.m_dParam[1]) / 2);
}

// A symmetric section gets the same tie lengths from both flanges: the
// shortest top tie is the nominal one.
TEST_F(SectionBarsTest, BothFlangesMeasureTheirTiesAlike)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const double f = 20.0;
    const CKrBoxSectionData& d = m_engine.m_SectionData;
    const double* od = m_engine.m_dSteelOutDiam;
    const double nominal = (d.dTopThick * f - m_engine.m_dTopUnderCover - m_engine.m_dTopCover - od[8] - od[9] +
                            2 * od[16]) / f;
    EXPECT_NEAR(m_engine.m_dTransAuxLimit[3], nominal, 1e-9);
}

TEST_F(SectionBarsTest, NonPositiveErectionSpacingDrawsNoTies)
{
    m_engine.m_objSteel.m_AuxiliarySteel.m_dVertSpace = 0.0;
    m_marks[30].SetSteelCount1(-7);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(m_engine.m_arrAuxPoint.GetSize(), 0);
    EXPECT_EQ(m_engine.m_arrTransAuxPoint1.GetSize(), 0);
    EXPECT_EQ(m_marks[30].m_iCount1, -7);
}

struct FlangeStartRow
{
    const char* name;
    int quincunx;
};

class FlangeTieStart : public SectionBarsTest, public ::testing::WithParamInterface<FlangeStartRow>
{
};

// The flange rows start one spacing inside the tip bar, each tie 0.4 outside
// the bar it is snapped to.
TEST_P(FlangeTieStart, OneSpacingInsideTheTipBars)
{
    m_engine.m_objSteel.m_AuxiliarySteel.m_iQuincunx = GetParam().quincunx;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKmPoint3d* key = m_engine.m_CtrlPoint.m_ptKey;
    const double e = 0.4;
    const double sh = (GetParam().quincunx ? 2 : 1) * m_steel.m_AuxiliarySteel.m_dTransSpace * 20.0;
    CKmPoint3d left(key[CKxSectionCtrlPoint::TopLeft].x - e + sh, 0, 0);
    CKmPoint3d right(key[CKxSectionCtrlPoint::TopRight].x + e - sh, 0, 0);
    ASSERT_EQ(m_engine.SearchAuxiliDrawPoint(1, m_engine.m_arrTopBar, left), 1);
    ASSERT_EQ(m_engine.SearchAuxiliDrawPoint(1, m_engine.m_arrTopBar, right), 1);
    const CKmPointArray& ties = m_engine.m_arrTransAuxPoint1;
    ASSERT_GT(ties.GetSize(), 0);
    double lowest = ties[0].x, highest = ties[0].x;
    for (int i = 1; i < ties.GetSize(); ++i) {
        lowest = std::min(lowest, ties[i].x);
        highest = std::max(highest, ties[i].x);
    }
    EXPECT_NEAR(lowest, left.x - e, 1e-9);
    EXPECT_NEAR(highest, right.x + e, 1e-9);
}

const FlangeStartRow kFlangeStarts[] = {{"Quincunx", 1}, {"EveryTransverseSpacing", 0}};
INSTANTIATE_TEST_SUITE_P(Cases, FlangeTieStart, ::testing::ValuesIn(kFlangeStarts), RowName());

struct TopTieRow
{
    const char* name;
    int cells;         // 3: the default section widened to three cells
    double scale;
    double transSpace; // metres; 0 keeps the project's
    int quincunx;      // -1 keeps the project's
    // Texts on texts the view leaves at a scale no sheet draws E—E at.
    int knownOverlaps = 0;
};

class TopTiesInsideTheDeck : public SectionBarsTest, public ::testing::WithParamInterface<TopTieRow>
{
protected:
    // The default section widened to a 16 m deck of three equal cells
    // between its flanges, with smaller cell chamfers.
    static void UseThreeCells(CKrBoxSectionData& d)
    {
        d.dTopWid = 16.0;
        const double width = (d.dTopWid - 2 * (d.dArmChopWid1 + d.dArmChopWid2)) / 3;
        d.iRoomNum = 3;
        for (int i = 0; i < 3; ++i)
            d.dRoomWid[i] = width;
        d.dMidWebWid = 0.4;
        d.dTopChopWid = 0.6;
        d.dTopChopHei = 0.2;
        d.dBotChopWid = 0.3;
        d.dBotChopHei = 0.15;
    }
};

// Every top-slab and flange tie stands within the deck width less the deck's
// cover on both sides, and both flanges keep their ties.
TEST_P(TopTiesInsideTheDeck, WithinTheDeckWidthLessCover)
{
    const TopTieRow& row = GetParam();
    m_knownAtEnd.overlappingTexts = row.knownOverlaps;
    Prepare(m_engine, 2, row.scale);
    if (row.cells == 3)
        UseThreeCells(m_engine.m_SectionData);
    CKxAuxiliarySteel& aux = m_engine.m_objSteel.m_AuxiliarySteel;
    if (row.transSpace > 0.0)
        aux.m_dTransSpace = row.transSpace;
    if (row.quincunx >= 0)
        aux.m_iQuincunx = row.quincunx;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d(30, 20, 0)), 1);
    ASSERT_EQ(m_engine.m_SectionData.iRoomNum, row.cells);
    const CKrBoxSection& s = *m_engine.m_pBoxSection;
    const double cover = m_engine.m_dTopCover;
    ASSERT_GT(cover, 0.0);
    const CKmPointArray& ties = m_engine.m_arrTransAuxPoint1;
    int leftFlange = 0, rightFlange = 0;
    for (int i = 0; i < ties.GetSize(); ++i) {
        EXPECT_GE(ties[i].x, s.ptTopLeft.x + cover - 1e-9) << i;
        EXPECT_LE(ties[i].x, s.ptTopRight.x - cover + 1e-9) << i;
        leftFlange += ties[i].x < s.ptArmRootLeft.x ? 1 : 0;
        rightFlange += ties[i].x > s.ptArmRootRight.x ? 1 : 0;
    }
    EXPECT_GT(leftFlange, 0);
    EXPECT_EQ(leftFlange, rightFlange);
    SaveDrawing(std::string("steel_section_top_ties_") + row.name);
}

// At 1:200 a 0.15 m spacing snaps the first flange tie onto the tip bar, whose
// outer side lies beyond the deck edge less cover there. The sheets draw E—E
// at 1:40 to 1:100: at 1:200 the circles of marks 10, 4, 5 and 13 stand on
// "8X9.85", "7.16", "净3" and "N30".
const TopTieRow kTopTies[] = {
    {"DefaultAtFifty", 1, 50.0, 0.0, -1},
    {"DefaultAtHundred", 1, 100.0, 0.0, -1},
    {"DefaultWithoutQuincunx", 1, 50.0, 0.0, 0},
    {"ThreeCells", 3, 50.0, 0.0, -1},
    {"ThreeCellsWithoutQuincunx", 3, 50.0, 0.0, 0},
    {"DenseSpacingAtTwoHundred", 1, 200.0, 0.15, 0, 4},
};
INSTANTIATE_TEST_SUITE_P(Cases, TopTiesInsideTheDeck, ::testing::ValuesIn(kTopTies), RowName());

// ---------- counts and lengths ----------

TEST_F(SectionBarsTest, TopCountsOverOneCell)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const double xl = K(11).x, xr = K(12).x;
    CKmPointArray& top = m_engine.m_arrTopBar;
    top.RemoveAll();
    const double xs[] = {xl - 60, xl - 40, xl - 20, xl, xl + 10, xl + 20, xl + 30, xl + 40, xr, xr + 20, xr + 40,
                         xr + 60};
    for (double x : xs)
        top.Add(CKmPoint3d(x, 0, 0));
    m_engine.AnalyseCount();
    EXPECT_EQ(m_marks[0].m_iCount1, 10);
    EXPECT_EQ(m_marks[1].m_iCount1, 6);
}

TEST_F(SectionBarsTest, CountsNeverNegative)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    m_engine.m_arrTopBar.RemoveAll();
    m_engine.m_arrBotBar.RemoveAll();
    m_engine.AnalyseCount();
    EXPECT_EQ(m_marks[0].m_iCount1, 0);
    EXPECT_EQ(m_marks[3].m_iCount1, 0);
}

// The top transverse bar in metres is the same at any scale.
TEST_F(SectionBarsTest, TopTransverseBarLengthIndependentOfScale)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const double at50 = m_marks[9].m_dLength;
    const double leg50 = m_marks[9].m_dParam[0];
    EXPECT_NEAR(at50, 11.669, 0.0005);
    EXPECT_NEAR(leg50, 0.1069, 0.00005);
    // The view at 1:100 replaces the one at 1:50.
    EraseModelSpace();
    CKxDrawSteelSection engine;
    Prepare(engine, 2, 100.0);
    ASSERT_EQ(engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_NEAR(m_marks[9].m_dLength, at50, 1e-9);
    EXPECT_NEAR(m_marks[9].m_dParam[0], leg50, 1e-9);
}

struct WebRow
{
    const char* name;
    double slope;
    double less;
};

class BottomSlabTopBar : public SectionBarsTest, public ::testing::WithParamInterface<WebRow>
{
};

// 40 mm less with inclined webs.
TEST_P(BottomSlabTopBar, LengthBetweenTheOuterWebBars)
{
    m_engine.m_objContour.m_BoxGriderSection.m_dWebSlope = GetParam().slope;
    m_engine.m_SectionData.dWebSlope = GetParam().slope;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKmPoint3d* c = m_engine.m_CtrlPoint.m_ptKey;
    CKmPoint3d a, b;
    CKmCurrency::GetLineIntersectLine(c[17], c[18], c[2], c[7], a, 1, 1);
    CKmCurrency::GetLineIntersectLine(c[17], c[18], c[3], c[8], b, 1, 1);
    const double* od = m_engine.m_dSteelOutDiam;
    const double full = (b.x - a.x + std::max(od[6], od[3]) + od[11]) / 20.0;
    EXPECT_NEAR(m_marks[11].m_dLength, full - GetParam().less, 1e-9);
}

const WebRow kWebs[] = {{"Vertical", 0.0, 0.0}, {"Inclined", 8.0, 0.04}};
INSTANTIATE_TEST_SUITE_P(Cases, BottomSlabTopBar, ::testing::ValuesIn(kWebs), RowName());

TEST_F(SectionBarsTest, AnchoredFlangeHaunchBars)
{
    m_engine.m_objSteel.m_ChopSteel.m_iLapMode = 1;
    ASSERT_EQ(m_engine.m_SectionData.GetArmChopMode(), CKrEnum::ChopTwoStep);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const double anchor = m_steel.m_ChopSteel.m_iAnchorMultiple * 16.0 / 1000.0;
    EXPECT_NEAR(m_marks[26].m_dLength, CKmCurrency::GetDistance(K(5), K(9)) / 20.0 + anchor, 1e-9);
    EXPECT_NEAR(m_marks[27].m_dLength, CKmCurrency::GetDistance(K(7), K(9)) / 20.0 + 2 * anchor, 1e-9);
}

TEST_F(SectionBarsTest, TwoCellsTouchOnlyTheFirstMiddleStirrup)
{
    m_engine.m_SectionData.iRoomNum = 2;
    m_engine.m_SectionData.dRoomWid[0] = m_engine.m_SectionData.dRoomWid[1] = 3.0;
    m_engine.m_SectionData.dMidWebWid = 0.5;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_GT(m_marks[17].m_dParam[0], 0.0);
    EXPECT_GT(m_marks[17].m_dParam[3], 0.0);
    for (int slot = 18; slot <= 25; ++slot)
        EXPECT_EQ(m_marks[slot].m_dParam[0], 0.0) << slot;
}

// ---------- dimensions and labels ----------

struct CoverRow
{
    const char* name;
    double cover;
    const wchar_t* text;
};

class CoverNote : public SectionBarsTest, public ::testing::WithParamInterface<CoverRow>
{
};

TEST_P(CoverNote, ClearCoverInCentimetres)
{
    m_engine.m_objSteel.m_SteelProtection.m_dArmBottomCover = GetParam().cover;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(CountTexts([](const CString& t) { return t == GetParam().text; }), 2);
}

const CoverRow kCovers[] = {{"ThreeCentimetres", 0.03, L"净3"}, {"TwoAndAHalf", 0.025, L"净2.5"}};
INSTANTIATE_TEST_SUITE_P(Cases, CoverNote, ::testing::ValuesIn(kCovers), RowName());

struct SlopeArrowRow
{
    const char* name;
    double left;
    double right;
    int arrows;
};

class SlopeArrows : public SectionBarsTest, public ::testing::WithParamInterface<SlopeArrowRow>
{
};

TEST_P(SlopeArrows, OnePerSlopedHalf)
{
    m_engine.m_SectionData.dSlopeLeft = GetParam().left;
    m_engine.m_SectionData.dSlopeRight = GetParam().right;
    m_engine.m_SectionData.dCrownPos = m_engine.m_SectionData.dTopWid / 2;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(CountTexts([](const CString& t) { return t.Right(1) == L"%"; }), GetParam().arrows);
}

const SlopeArrowRow kSlopeArrows[] = {
    {"Flat", 0.0, 0.0, 0}, {"Single", 0.02, -0.02, 1}, {"Crown", 0.02, 0.02, 2}};
INSTANTIATE_TEST_SUITE_P(Cases, SlopeArrows, ::testing::ValuesIn(kSlopeArrows), RowName());

TEST_F(SectionBarsTest, DepthDimensionSlantedAndCentreLineCaption)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    int slanted = 0;
    for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension))
        slanted += std::fabs(static_cast<const cadhost::Dimension*>(d)->oblique() - KM_PI / 3) < 1e-12 ? 1 : 0;
    EXPECT_EQ(slanted, 1);
    std::vector<double> ys;
    const wchar_t* const caption[] = {L"箱", L"梁", L"中", L"心", L"线"};
    for (const wchar_t* ch : caption) {
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text, L"KW-标注")) {
            const auto* text = static_cast<const cadhost::TextEntity*>(t);
            if (text->textString() == ch)
                ys.push_back(text->alignmentPoint().y);
        }
    }
    ASSERT_EQ(ys.size(), 5u);
    for (size_t i = 1; i < ys.size(); ++i)
        EXPECT_NEAR(ys[i - 1] - ys[i], 4.0, 1e-9);
}

TEST_F(SectionBarsTest, TenCellsLabelStirrupsSeventeenToTwentyFive)
{
    // Ten cells of a deck the program accepts.
    plottest::SetCells(m_contour, 10);
    Prepare(m_engine, 2, 50.0);
    ASSERT_EQ(m_engine.m_SectionData.iRoomNum, 10);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    for (int slot = 17; slot <= 25; ++slot) {
        CString label;
        label.Format(L"N%d", slot + 1);
        EXPECT_EQ(CountTexts([&](const CString& t) { return t == label; }), 2) << slot;
        EXPECT_GT(m_marks[slot].m_dParam[0], 0.0) << slot;
    }
    SaveDrawing("steel_section_ten_cells");
}

struct InclinedRow
{
    const char* name;
    int cells;
    double webSlope;
    int segment;
    double scale;
};

class InclinedWebSections : public SectionBarsTest, public ::testing::WithParamInterface<InclinedRow>
{
};

// Inclined webs of a shallow segment at a small scale: the bar chain's
// staggered texts step off the webs' feet under the soffit ("7X9.82=68.8"
// stood on "43.6"), and the webs' slope triangles move beside the webs clear
// of the webs' bar chains, the codes beside the webs clear of their texts
// ("1" stood on circle "7", the ratio on "2X8.886=17.77"). The drawing check
// at the end finds nothing.
TEST_P(InclinedWebSections, DrawWithoutTextsOnTexts)
{
    const InclinedRow& row = GetParam();
    const auto edit = [&row](CKxProject& p) {
        plottest::SetCells(p, row.cells);
        p.m_Contour.m_BoxGriderSection.m_dWebSlope = row.webSlope;
    };
    ASSERT_EQ(plottest::DataCheckErrors(edit), std::vector<CString>());
    plottest::SetCells(m_contour, row.cells);
    m_contour.m_BoxGriderSection.m_dWebSlope = row.webSlope;
    CKxDrawSteelSection engine;
    Prepare(engine, row.segment, row.scale);
    ASSERT_EQ(engine.DrawWorking(CKmPoint3d()), 1);
    // Both webs' ratios, standing upright beside their triangles.
    int ratios = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text)) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        ratios += t->textString() == CKmStringOperator::GetRealString(row.webSlope, -2) &&
                          std::fabs(t->rotation() - KM_PI / 2) < 1e-9
                      ? 1
                      : 0;
    }
    EXPECT_EQ(ratios, 2);
    SaveDrawing(std::string("steel_section_inclined_") + row.name);
}

const InclinedRow kInclined[] = {
    {"TwoCellsAtHundred", 2, 6.0, 10, 100.0},
    {"ThreeCellsAtHundred", 3, 8.0, 6, 100.0},
    {"FourCellsAtHundred", 4, 8.0, 8, 100.0},
    {"FiveCellsAtSeventyFive", 5, 8.0, 6, 75.0},
};
INSTANTIATE_TEST_SUITE_P(Cases, InclinedWebSections, ::testing::ValuesIn(kInclined), RowName());

// No mirrored label is drawn under two bars; a single transition bar gets a leader label.
TEST_F(SectionBarsTest, SingleTransitionBarGetsALeaderLabel)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CString code = m_marks[7].GetSteelCode();
    const int labels = CountTexts([&](const CString& t) { return t == code; });
    const int expected = (m_engine.m_iLeftWebMidCount >= 1 ? 1 : 0) + (m_engine.m_iRightWebMidCount >= 1 ? 1 : 0);
    EXPECT_EQ(labels, expected);
}

} // namespace

