// The section rebar engine drawn into a fresh host drawing: refusals, covers,
// control points, the transverse cage with its haunch bars and labels, the
// slab and flange dots, rescaling and repeated drawing.
#include "CKxDrawSteelSection.h"

#include "PlotTestUtil.h"

#include "CKxProject.h"

#include "CurveEntities.h"
#include "Dimension.h"
#include "TextEntities.h"

#include "CKmCurrency.h"

#include "RowName.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <functional>
#include <vector>

namespace {

using plottest::PlotTest;

constexpr double kScale = 50.0;
const wchar_t* const kBarLayer = L"KW-预筋";

class SteelSectionTest : public PlotTest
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
        // Face bars of the webs.
        m_marks[5].SetSteelDiam(1, 12);
        m_marks[8].SetSteelDiam(1, 12);
        m_engine.InitByDocument(&m_owner);
        // The cage tests count bar lines without the erection ties.
        m_engine.m_objSteel.m_AuxiliarySteel.m_dVertSpace = 0.0;
        m_engine.m_dViewScale[0] = kScale;
        m_engine.m_dViewScale[2] = kScale;
        LendMarks(m_engine);
    }
    void LendMarks(CKxDrawSteelSection& engine)
    {
        for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i)
            engine.m_pSteelMark[i] = &m_marks[i];
    }
    // Three cells, inclined webs, single-stage top haunches.
    static void UseThreeCells(CKrBoxSectionData& s)
    {
        s.InitSampleMultiData();
        s.dRoomWid[2] = 5.5;
        s.dTopChopWid2 = 0.0;
        s.dTopChopHei2 = 0.0;
    }
    // Erases the model-space entities [first, last) in drawing order.
    static void EraseDrawn(size_t first, size_t last)
    {
        const std::vector<cadhost::ObjectId> ids = db().entityIds(db().modelSpaceId());
        for (size_t i = first; i < last && i < ids.size(); ++i)
            db().erase(ids[i]);
    }
    static size_t DrawnCount() { return db().entityIds(db().modelSpaceId()).size(); }
    static CKmPoint3d Point(const cadhost::Point3& p) { return CKmPoint3d(p.x, p.y, p.z); }
    static std::vector<const cadhost::DbObject*> barLines() { return entities(cadhost::ObjectType::Line, kBarLayer); }
    static double lineLength(const cadhost::DbObject* object)
    {
        const auto* line = static_cast<const cadhost::LineEntity*>(object);
        return CKmCurrency::GetDistance(Point(line->startPoint()), Point(line->endPoint()));
    }
    static int textsEqualTo(const wchar_t* text)
    {
        int n = 0;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text, L"KW-标注"))
            n += static_cast<const cadhost::TextEntity*>(t)->textString() == text ? 1 : 0;
        return n;
    }
    static void ExpectSortedUnique(const CKmPointArray& points, const CKmPoint3d& first, const CKmPoint3d& last)
    {
        ASSERT_GE(points.GetSize(), 2);
        EXPECT_TRUE(points[0] == first);
        EXPECT_TRUE(points[points.GetSize() - 1] == last);
        for (int i = 1; i < points.GetSize(); ++i)
            EXPECT_LT(points[i - 1].x, points[i].x) << i;
    }

    CKxDocument m_owner;
    std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots> m_marks;
    CKxDrawSteelSection m_engine;
};

TEST_F(SteelSectionTest, MarkPointersStartNull)
{
    CKxDrawSteelSection engine;
    for (CKdSteelMark* mark : engine.m_pSteelMark)
        EXPECT_EQ(mark, nullptr);
    EXPECT_EQ(engine.m_pBoxSection, nullptr);
}

struct RefusalRow
{
    const char* name;
    std::function<void(CKxDrawSteelSection&)> spoil;
};

class SteelSectionRefusal : public SteelSectionTest, public ::testing::WithParamInterface<RefusalRow>
{
};

// Nothing is drawn, one command-line line says why.
TEST_P(SteelSectionRefusal, DrawsNothing)
{
    GetParam().spoil(m_engine);
    EXPECT_EQ(m_engine.DrawWorking(CKmPoint3d()), 0);
    EXPECT_TRUE(db().entityIds(db().modelSpaceId()).empty());
    EXPECT_GE(printed().Find(L"断面钢筋"), 0);
    EXPECT_EQ(m_engine.m_pBoxSection, nullptr);
}

const RefusalRow kRefusals[] = {
    {"NoCell", [](CKxDrawSteelSection& e) { e.m_SectionData.iRoomNum = 0; }},
    {"ElevenCells", [](CKxDrawSteelSection& e) { e.m_SectionData.iRoomNum = 11; }},
    {"MissingDiameterMark", [](CKxDrawSteelSection& e) { e.m_pSteelMark[12] = nullptr; }},
    {"MissingLabelMark", [](CKxDrawSteelSection& e) { e.m_pSteelMark[10] = nullptr; }},
    {"MissingFlangeHaunchMark", [](CKxDrawSteelSection& e) { e.m_pSteelMark[27] = nullptr; }},
    {"MissingRightStirrupMark", [](CKxDrawSteelSection& e) { e.m_pSteelMark[14] = nullptr; }},
    {"MissingMiddleStirrupMark",
     [](CKxDrawSteelSection& e) {
         e.m_SectionData.InitSampleMultiData();
         e.m_pSteelMark[17] = nullptr;
     }},
    {"ZeroSideSpacing", [](CKxDrawSteelSection& e) { e.m_objSteel.m_LongitudinalSteel.m_dSideSpace = 0.0; }},
    {"ZeroCellSpacing", [](CKxDrawSteelSection& e) { e.m_objSteel.m_LongitudinalSteel.m_dBottomSpace = 0.0; }},
    {"NegativeFlangeSpacing", [](CKxDrawSteelSection& e) { e.m_objSteel.m_LongitudinalSteel.m_dArmSpace = -0.1; }},
    {"ZeroWebRangeSpacing", [](CKxDrawSteelSection& e) { e.m_objSteel.m_LongitudinalSteel.m_dWebSpace = 0.0; }},
    {"MissingTFrame", [](CKxDrawSteelSection& e) { e.m_iTFrame = 1; }},
    {"ZeroScale", [](CKxDrawSteelSection& e) { e.m_dViewScale[2] = 0.0; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SteelSectionRefusal, ::testing::ValuesIn(kRefusals), RowName());

// Without a flange haunch, slot 27 is not needed.
TEST_F(SteelSectionTest, FlangeHaunchMarkOnlyNeededWithAFlangeHaunch)
{
    m_engine.m_SectionData.dArmChopWid2 = 0.0;
    m_engine.m_SectionData.dArmChopHei2 = 0.0;
    m_engine.m_pSteelMark[27] = nullptr;
    EXPECT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
}

// 0.6 m web at 1:50, covers 0.03, stirrup 16, face bars 12: 489.3 mm across
// the web at 100 mm give 5 spaces of 97.86 mm.
TEST_F(SteelSectionTest, UnadjustedWebSpacingEvensOutTheWeb)
{
    m_engine.m_SectionData.dSideWebWid = 0.6;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const double od16 = m_marks[13].GetSteelOutDiam();
    const double od12 = m_marks[5].GetSteelOutDiam();
    const double across = 600.0 - 60.0 - 2 * od16 - od12;
    EXPECT_EQ(m_engine.m_iWebCount, 5);
    EXPECT_NEAR(m_engine.m_dWebSpace * kScale, across / 5, 1e-9);
    EXPECT_NEAR(m_engine.m_dWebSpace * kScale, 97.86, 0.01);
    EXPECT_NEAR(m_engine.m_dWebOuterCover * kScale, 30.0, 1e-9);
    EXPECT_NEAR(m_engine.m_dSteelOutDiam[12] * kScale, od16, 1e-9);
    EXPECT_NEAR(m_engine.m_dSteelDiam[12] * kScale, 16.0, 1e-9);
}

// Adjusted webs: on the thinnest web, cover + count x spacing + cover fills
// the thickness, for side and middle webs alike.
TEST_F(SteelSectionTest, AdjustedWebCoversFillTheThinnestWeb)
{
    UseThreeCells(m_engine.m_SectionData);
    m_engine.m_objSteel.m_SteelProtection.m_iWebAutoAdjust = 1;
    m_engine.m_SectionData.dWebSlope = 0.0;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKxWebWidth& webs = m_engine.m_objContour.m_TrigidContour[0].m_WebWidth;
    const double od = m_engine.m_dSteelOutDiam[12] * 2 + m_engine.m_dSteelOutDiam[6] / 2 + m_engine.m_dSteelOutDiam[7] / 2;
    const double side = m_engine.m_dWebOuterCover + m_engine.m_dWebInnerCover + od +
                        m_engine.m_iWebCount * m_engine.m_dWebSpace;
    EXPECT_NEAR(side * kScale, webs.LastSideThick(1) * 1000.0, 1e-6);
    const double mid = 2 * m_engine.m_dMidWebCover + 2 * m_engine.m_dSteelOutDiam[12] + m_engine.m_dSteelOutDiam[7] +
                       m_engine.m_iMidWebCount * m_engine.m_dMidWebSpace;
    EXPECT_NEAR(mid * kScale, webs.LastMidThick() * 1000.0, 1.0 + 1e-6);
}

TEST_F(SteelSectionTest, DefaultSingleCellCageHaunchBarsAndLabels)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    // 12 cage lines and 8 haunch bars (flange part and haunch part per side,
    // top and bottom at each side web).
    EXPECT_EQ(barLines().size(), 20u);
    // The two cage labels: slot 10 (N11) and slot 11 (N12).
    EXPECT_EQ(textsEqualTo(L"N11"), 1);
    EXPECT_EQ(textsEqualTo(L"N12"), 1);
    EXPECT_EQ(entities(cadhost::ObjectType::Polyline, L"KW-轮廓").size(), 2u);
}

TEST_F(SteelSectionTest, TwoStageTopHaunchesDrawNoCellHaunchBarsAndNoTopSlabDots)
{
    m_engine.m_SectionData.dTopChopWid2 = 0.3;
    m_engine.m_SectionData.dTopChopHei2 = 0.2;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(barLines().size(), 16u);
    const size_t drawn = DrawnCount();
    EXPECT_EQ(m_engine.DrawTransverse(), 0);
    // The cage drawn a second time over the first goes again.
    EraseDrawn(drawn, DrawnCount());
    EXPECT_EQ(m_engine.m_arrTopBar.GetSize(), 0);
    EXPECT_GT(m_engine.m_arrBotBar.GetSize(), 2);
}

// Lapped top-slab bottom bar: its two drawn legs give slot 10's length in
// metres, drawing units / (1000 / 50).
TEST_F(SteelSectionTest, LappedTopSlabBottomBarLengthInMetres)
{
    m_engine.m_objSteel.m_TransverseSteel.m_iLapMode = 0;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKrBoxSection& s = *m_engine.m_pBoxSection;
    const double drop = s.dTopThick - (m_engine.m_dTopUnderCover + m_engine.m_dSteelOutDiam[9] +
                                       m_engine.m_dSteelOutDiam[2] / 2 - 0.4);
    const CKmPoint3d crown(s.ptCrown.x, s.ptCrown.y - drop, 0.0);
    double drawn = 0.0;
    int legs = 0;
    for (const cadhost::DbObject* object : barLines()) {
        const auto* line = static_cast<const cadhost::LineEntity*>(object);
        if (Point(line->startPoint()) == crown || Point(line->endPoint()) == crown) {
            drawn += lineLength(object);
            ++legs;
        }
    }
    EXPECT_EQ(legs, 2);
    EXPECT_GT(drawn, 0.0);
    EXPECT_NEAR(m_marks[10].m_dLength, drawn / 20.0, 1e-9);
}

// Lapped haunch bars: slot 28 and 29 get the left side-web bars' lengths,
// 26 and 27 the flange bars'; a bar of 100 units at 1:50 is 5.0 m.
TEST_F(SteelSectionTest, LappedHaunchBarLengthsInMetres)
{
    m_engine.m_objSteel.m_ChopSteel.m_iLapMode = 0;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    for (int slot : {26, 27, 28, 29}) {
        ASSERT_GT(m_marks[slot].m_dLength, 0.0) << slot;
        bool found = false;
        for (const cadhost::DbObject* line : barLines())
            found = found || std::fabs(lineLength(line) / 20.0 - m_marks[slot].m_dLength) < 1e-9;
        EXPECT_TRUE(found) << slot;
    }
}

// Anchored haunch bars: the concrete chamfer plus two anchorages of the
// nominal diameter.
TEST_F(SteelSectionTest, AnchoredCellHaunchBarLengths)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKrBoxSection& s = *m_engine.m_pBoxSection;
    const double anchor = 2 * m_engine.m_objSteel.m_ChopSteel.m_iAnchorMultiple * 16.0 / 1000.0;
    EXPECT_NEAR(m_marks[28].m_dLength, CKmCurrency::GetDistance(s.ptWebTopLeft, s.ptTopChopLeft) / 20.0 + anchor, 1e-9);
    EXPECT_NEAR(m_marks[29].m_dLength, CKmCurrency::GetDistance(s.ptWebBotLeft, s.ptBotChopLeft) / 20.0 + anchor, 1e-9);
}

// Dense bottom range 0.5 at 0.1: 5 dense steps, so 6 bars with the last web-zone bar.
TEST_F(SteelSectionTest, BottomDenseZoneCounts)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(m_engine.m_iBotBarCount1, m_engine.m_iWebCount + 1);
    EXPECT_EQ(m_engine.m_iBotBarCount2, 6);
    // From the corner bar: the web zone, then five dense steps of 0.1 m (2 units).
    const CKmPointArray& bot = m_engine.m_arrBotBar;
    const int last = 1 + m_engine.m_iBotBarCount1;
    for (int i = last; i < last + 5; ++i)
        EXPECT_NEAR(bot[i + 1].x - bot[i].x, 2.0, 1e-9) << i;
}

// Flange dense range 0.7 at 0.1: seven steps of 2 units out from the corner bar.
TEST_F(SteelSectionTest, FlangeDenseZoneTakesSevenSteps)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKmPointArray& arm = m_engine.m_arrArmLeftBar;
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(arm[i].x - arm[i + 1].x, 2.0, 1e-9) << i;
    EXPECT_GT(std::fabs(arm[7].x - arm[8].x - 2.0), 1e-6);
    EXPECT_TRUE(arm[arm.GetSize() - 1] == m_engine.m_pBoxSection->ptTopLeft);
    // The last flange dot falls on the tip bar's abscissa.
    EXPECT_NEAR(arm[arm.GetSize() - 2].x, m_engine.m_CtrlPoint.m_ptKey[0].x, 1e-9);
}

struct CellRow
{
    const char* name;
    int cells;
};

class SteelSectionCells : public SteelSectionTest, public ::testing::WithParamInterface<CellRow>
{
};

// The slab arrays run by ascending x between the deck edges and the bottom corners.
TEST_P(SteelSectionCells, SlabArraysSortedBetweenTheCorners)
{
    if (GetParam().cells == 3)
        UseThreeCells(m_engine.m_SectionData);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d(100, 50, 0)), 1);
    const CKrBoxSection& s = *m_engine.m_pBoxSection;
    ExpectSortedUnique(m_engine.m_arrBotBar, s.ptBotLeft, s.ptBotRight);
    ExpectSortedUnique(m_engine.m_arrTopBar, s.ptTopLeft, s.ptTopRight);
    // Top-layer dots lie on the deck bar line.
    const CKmPoint3d* key = m_engine.m_CtrlPoint.m_ptKey;
    for (int i = 1; i < m_engine.m_arrTopBar.GetSize() - 1; ++i) {
        const CKmPoint3d& p = m_engine.m_arrTopBar[i];
        const CKmPoint3d& edge = p.x < key[4].x ? key[0] : key[1];
        EXPECT_NEAR(CKmCurrency::GetLinePointByCoordinate(edge, key[4], p.x, 1).y, p.y, 1e-6) << i;
    }
    // Dots are symmetric where the section is: as many left of the crown as right in one cell.
    EXPECT_GT(entities(cadhost::ObjectType::Polyline, kBarLayer).size() +
                  entities(cadhost::ObjectType::Hatch, kBarLayer).size() +
                  entities(cadhost::ObjectType::Circle, kBarLayer).size(),
              static_cast<size_t>(m_engine.m_arrTopBar.GetSize() + m_engine.m_arrBotBar.GetSize() - 4));
}

const CellRow kCells[] = {{"OneCell", 1}, {"ThreeCells", 3}};
INSTANTIATE_TEST_SUITE_P(Cases, SteelSectionCells, ::testing::ValuesIn(kCells), RowName());

TEST_F(SteelSectionTest, ThreeCellsDrawMiddleWebBarsAndHaunchPairs)
{
    UseThreeCells(m_engine.m_SectionData);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    // 12 cage lines + 2 face bars per middle web; 8 side haunch bars + 4 per middle web.
    EXPECT_EQ(barLines().size(), 12u + 2 * 2 + 8 + 4 * 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_LT(m_engine.m_CtrlPoint.m_ptRoom[i][0].x, m_engine.m_CtrlPoint.m_ptRoom[i][1].x);
        EXPECT_LT(m_engine.m_ptRoomBarEnd[i][2].x, m_engine.m_ptRoomBarEnd[i][3].x);
    }
    EXPECT_TRUE(m_engine.m_CtrlPoint.m_ptRoom[2][0] == CKmPoint3d());
}

TEST_F(SteelSectionTest, SingleCellLeavesMiddleWebPointsAtTheOrigin)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d(10, 10, 0)), 1);
    for (int i = 0; i < CKxDrawSteelSection::kMidWebRows; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_TRUE(m_engine.m_CtrlPoint.m_ptRoom[i][j] == CKmPoint3d());
            EXPECT_TRUE(m_engine.m_CtrlPoint.m_ptMidWebLeft[i][j] == CKmPoint3d());
        }
    }
}

TEST_F(SteelSectionTest, FlatDeckTopBarLineIsLevel)
{
    m_engine.m_SectionData.dSlopeLeft = 0.0;
    m_engine.m_SectionData.dSlopeRight = 0.0;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKmPoint3d* key = m_engine.m_CtrlPoint.m_ptKey;
    EXPECT_NEAR(key[0].y, key[4].y, 1e-9);
    EXPECT_NEAR(key[1].y, key[4].y, 1e-9);
}

// Without a flange haunch the flange underside line runs straight from the tip to the web corner.
TEST_F(SteelSectionTest, FlangeWithoutHaunchHasStraightUndersideLine)
{
    m_engine.m_SectionData.dArmChopWid2 = 0.0;
    m_engine.m_SectionData.dArmChopHei2 = 0.0;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKmPoint3d* key = m_engine.m_CtrlPoint.m_ptKey;
    EXPECT_TRUE(key[9] == CKmPoint3d());
    EXPECT_TRUE(key[10] == CKmPoint3d());
    const CKrBoxSection& s = *m_engine.m_pBoxSection;
    const double rise = key[5].y - CKmCurrency::GetLinePointByCoordinate(s.ptArmEndLeft, s.ptArmRootLeft, key[5].x, 1).y;
    const CKmPoint3d root(s.ptArmRootLeft.x, s.ptArmRootLeft.y + rise, 0.0);
    EXPECT_NEAR(CKmCurrency::GetLinePointByCoordinate(key[5], root, key[7].x, 1).y, key[7].y, 1e-9);
    // One flange bar per side.
    EXPECT_EQ(barLines().size(), 18u);
}

// Factor 2 about the origin: key points double, control points stay.
TEST_F(SteelSectionTest, ScaleOperatorScalesKeyPointsNotControlPoints)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKxSectionCtrlPoint before = m_engine.m_CtrlPoint;
    const CKmPoint3d firstBot = m_engine.m_arrBotBar[1];
    const double od = m_engine.m_dSteelOutDiam[3];
    const double diam = m_engine.m_dSteelDiam[3];
    m_engine.m_BoxSection.ptTopLeft = CKmPoint3d(100, -50, 0);
    m_engine.ScaleOperator(CKmPoint3d(), 2.0);
    EXPECT_TRUE(m_engine.m_pBoxSection->ptTopLeft == CKmPoint3d(200, -100, 0));
    EXPECT_TRUE(m_engine.m_arrBotBar[1] == CKmPoint3d(firstBot.x * 2, firstBot.y * 2, 0));
    EXPECT_DOUBLE_EQ(m_engine.m_dSteelOutDiam[3], 2 * od);
    EXPECT_DOUBLE_EQ(m_engine.m_dSteelDiam[3], diam);
    for (int k = 0; k < CKxSectionCtrlPoint::kKeyCount; ++k)
        EXPECT_TRUE(m_engine.m_CtrlPoint.m_ptKey[k] == before.m_ptKey[k]) << k;
}

struct WebFeetRow
{
    const char* name;
    std::function<void(CKrBoxSectionData&)> edit;
};

class InclinedWebFeet : public SteelSectionTest, public ::testing::WithParamInterface<WebFeetRow>
{
};

// Under the soffit the flanges, the inclined webs' feet, the bottom width
// (printed as its bar chain adds up, 586.2) and the other flange tile the
// deck: their printed texts add up to the deck's width printed above, the
// feet with the decimals that takes ("19.1", not "19" beside "586.2").
TEST_P(InclinedWebFeet, RowUnderTheSoffitAddsUpToTheDeck)
{
    GetParam().edit(m_engine.m_SectionData);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKrBoxSection& s = *m_engine.m_pBoxSection;
    struct Part
    {
        double x0, x1, printed;
    };
    std::vector<Part> row0;
    double deck = -1.0, rowY = NAN;
    std::vector<const cadhost::Dimension*> dims;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension))
        dims.push_back(static_cast<const cadhost::Dimension*>(o));
    const auto printed = [](const cadhost::Dimension* dim) {
        return std::wcstod(dim->shownText(db()).GetString(), nullptr);
    };
    for (const cadhost::Dimension* dim : dims) {
        const double x0 = std::min(dim->xLine1.x, dim->xLine2.x), x1 = std::max(dim->xLine1.x, dim->xLine2.x);
        if (std::fabs(x0 - s.ptBotLeft.x) < 1e-9 && std::fabs(x1 - s.ptBotRight.x) < 1e-9 && dim->dimLine.y < s.ptBotLeft.y)
            rowY = dim->dimLine.y;
        if (std::fabs(x0 - s.ptTopLeft.x) < 1e-9 && std::fabs(x1 - s.ptTopRight.x) < 1e-9 && dim->dimLine.y > s.ptCrown.y)
            deck = printed(dim);
    }
    ASSERT_FALSE(std::isnan(rowY));
    ASSERT_GT(deck, 0.0);
    for (const cadhost::Dimension* dim : dims) {
        if (std::fabs(dim->dimLine.y - rowY) < 1e-6)
            row0.push_back({std::min(dim->xLine1.x, dim->xLine2.x), std::max(dim->xLine1.x, dim->xLine2.x), printed(dim)});
    }
    std::sort(row0.begin(), row0.end(), [](const Part& a, const Part& b) { return a.x0 < b.x0; });
    // Two flange parts, a foot, the bottom width, a foot, two flange parts.
    ASSERT_EQ(row0.size(), 7u);
    EXPECT_NEAR(row0.front().x0, s.ptTopLeft.x, 1e-9);
    EXPECT_NEAR(row0.back().x1, s.ptTopRight.x, 1e-9);
    double sum = 0.0;
    for (size_t i = 0; i < row0.size(); ++i) {
        if (i > 0)
        {
            EXPECT_NEAR(row0[i].x0, row0[i - 1].x1, 1e-9) << i;
        }
        sum += row0[i].printed;
    }
    EXPECT_NEAR(sum, deck, 1e-9);
    // Each foot prints its own width to a tenth.
    EXPECT_NEAR(row0[2].printed, (row0[2].x1 - row0[2].x0) * kScale / 10.0, 0.1 + 1e-9);
    EXPECT_NEAR(row0[4].printed, (row0[4].x1 - row0[4].x0) * kScale / 10.0, 0.1 + 1e-9);
}

const WebFeetRow kWebFeet[] = {
    {"OneWaySlope", [](CKrBoxSectionData&) {}},
    {"CrownedDeck",
     [](CKrBoxSectionData& d) {
         d.dSlopeLeft = d.dSlopeRight = 0.02;
         d.dCrownPos = d.dTopWid / 2;
     }},
    {"FlatLeftHalf",
     [](CKrBoxSectionData& d) {
         d.dWebSlope = 8.0;
         d.dSlopeLeft = 0.0;
         d.dCrownPos = d.dTopWid / 2;
     }},
    {"SteepWebsDeepSection",
     [](CKrBoxSectionData& d) {
         d.dWebSlope = 4.0;
         d.dDepth = 3.1;
         d.dSlopeLeft = 0.0;
         d.dCrownPos = d.dTopWid / 2;
     }},
    {"GentleWebsShallowSection",
     [](CKrBoxSectionData& d) {
         d.dWebSlope = 10.0;
         d.dSlopeLeft = 0.0;
         d.dCrownPos = d.dTopWid / 2;
         d.dDepth = 1.9;
     }},
};
INSTANTIATE_TEST_SUITE_P(Cases, InclinedWebFeet, ::testing::ValuesIn(kWebFeet), RowName());

// A second DrawWorking starts again from the handed-over data: the same results and the same entities again.
TEST_F(SteelSectionTest, RepeatedDrawWorkingEqualsTheFirst)
{
    UseThreeCells(m_engine.m_SectionData);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKxDrawSteelSection first = m_engine;
    const size_t entityCount = db().entityIds(db().modelSpaceId()).size();
    // The second drawing stands alone, as the first did: chain texts keep
    // clear of the texts already drawn, so a drawing on top would differ.
    EraseDrawn(0, entityCount);
    m_engine.ScaleOperator(CKmPoint3d(), 2.0);
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(DrawnCount(), entityCount);
    using Member = CKmPointArray CKxDrawSteelSection::*;
    for (Member member : {&CKxDrawSteelSection::m_arrTopBar, &CKxDrawSteelSection::m_arrBotBar,
                          &CKxDrawSteelSection::m_arrArmLeftBar, &CKxDrawSteelSection::m_arrArmRightBar}) {
        const CKmPointArray& a = first.*member;
        const CKmPointArray& b = m_engine.*member;
        ASSERT_EQ(a.GetSize(), b.GetSize());
        for (int i = 0; i < a.GetSize(); ++i)
            EXPECT_TRUE(a[i] == b[i]) << i;
    }
    for (int k = 0; k < CKxSectionCtrlPoint::kKeyCount; ++k)
        EXPECT_TRUE(first.m_CtrlPoint.m_ptKey[k] == m_engine.m_CtrlPoint.m_ptKey[k]) << k;
    EXPECT_EQ(first.m_iBotBarCount2, m_engine.m_iBotBarCount2);
    EXPECT_DOUBLE_EQ(first.m_dSteelOutDiam[3], m_engine.m_dSteelOutDiam[3]);
    // The owner's views are never scaled.
    EXPECT_DOUBLE_EQ(m_engine.m_objSteel.m_LongitudinalSteel.m_dWebSpace, 0.1);
}

// The labels of a section drawn again elsewhere step off that drawing's bar
// lines only: those of the drawing before, which stood just beside the new
// ones, block no place of a label, as they do not for a fresh engine.
TEST_F(SteelSectionTest, RedrawnLabelsStepOffTheirOwnBarLinesOnly)
{
    UseThreeCells(m_engine.m_SectionData);
    const CKxDrawSteelSection fresh = m_engine;
    const auto texts = [] {
        std::vector<std::pair<CString, cadhost::Point3>> out;
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
            const auto* text = static_cast<const cadhost::TextEntity*>(t);
            out.emplace_back(text->textString(), text->position());
        }
        return out;
    };
    for (const CKmPoint3d& shift : {CKmPoint3d(0.3, 0.2, 0.0), CKmPoint3d(-0.25, 0.45, 0.0), CKmPoint3d(0.5, -0.3, 0.0)}) {
        EraseDrawn(0, DrawnCount());
        ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
        EraseDrawn(0, DrawnCount());
        ASSERT_EQ(m_engine.DrawWorking(shift), 1);
        const auto redrawn = texts();
        EraseDrawn(0, DrawnCount());
        CKxDrawSteelSection once = fresh;
        LendMarks(once);
        ASSERT_EQ(once.DrawWorking(shift), 1);
        const auto drawn = texts();
        ASSERT_EQ(redrawn.size(), drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_TRUE(redrawn[i].first == drawn[i].first) << i;
            EXPECT_EQ(redrawn[i].second.x, drawn[i].second.x) << drawn[i].first.ToUtf8() << " " << shift.x;
            EXPECT_EQ(redrawn[i].second.y, drawn[i].second.y) << drawn[i].first.ToUtf8() << " " << shift.y;
        }
    }
}

// A copy reads its own box section.
TEST_F(SteelSectionTest, CopyPointsAtItsOwnSection)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    const CKxDrawSteelSection copy = m_engine;
    EXPECT_EQ(copy.m_pBoxSection, &copy.m_BoxSection);
    EXPECT_EQ(copy.m_arrBotBar.GetSize(), m_engine.m_arrBotBar.GetSize());
}

// Webs of one thickness with adjustment on: the dense zones keep the
// web-range spacing instead of a spacing of 0.
TEST_F(SteelSectionTest, AdjustedUniformWebsKeepTheWebRangeSpacing)
{
    m_engine.m_objSteel.m_SteelProtection.m_iWebAutoAdjust = 1;
    CKxWebWidth& webs = m_engine.m_objContour.m_TrigidContour[0].m_WebWidth;
    for (double& t : webs.m_adSideThick)
        t = 0.6;
    m_engine.m_SectionData.dSideWebWid = 0.6;
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    EXPECT_EQ(m_engine.m_iBotBarCount1, m_engine.m_iWebCount + 1);
    EXPECT_EQ(m_engine.m_iBotBarCount2, 6);
}

// A cell shorter than one spacing: half its length from each side, where
// both sides meet one bar in the middle (two there were one bar drawn and
// counted twice).
TEST_F(SteelSectionTest, CellShorterThanOneSpacingMeetsInTheMiddle)
{
    ASSERT_EQ(m_engine.DrawWorking(CKmPoint3d()), 1);
    CKmPointArray line, out;
    line.Add(m_engine.m_CtrlPoint.m_ptKey[17]);
    line.Add(m_engine.m_CtrlPoint.m_ptKey[18]);
    const CKmPoint3d start(0.0, 0.0, 0.0), end(1.0, 0.0, 0.0); // 50 mm at 1:50
    EXPECT_EQ(m_engine.DrawRoomBotPointBar(start, end, line, out), 1);
    ASSERT_EQ(out.GetSize(), 3);
    EXPECT_NEAR(out[1].x, 0.5, 1e-12);
    EXPECT_NEAR(out[2].x, 1.0, 1e-12);
    // The top slab's cell alike.
    CKmPointArray top;
    EXPECT_EQ(m_engine.DrawRoomTopPointBar(start, end, line, top), 1);
    ASSERT_EQ(top.GetSize(), 3);
    EXPECT_NEAR(top[1].x, 0.5, 1e-12);
}

} // namespace
