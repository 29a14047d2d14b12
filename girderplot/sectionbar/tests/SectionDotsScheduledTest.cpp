// Every longitudinal bar a cross-section draws as a dot is billed: the dots
// of the slabs, the flanges and the webs equal the bars the section writes
// into its marks (the slots the segment sheets' schedules bill), on decks of
// one, three and five cells, at the joints of the first and the last segment.
// Decks of more than one cell still draw dots that no mark bills (their
// surplus is registered per row and may only fall).
#include "CKxDrawSteelSection.h"

#include "PlotTestUtil.h"

#include "ReferenceBridges.h"
#include "ReviewBridges.h"

#include "CKxProject.h"

#include "CurveEntities.h"
#include "HatchEntity.h"

#include "RowName.h"

#include <array>
#include <ostream>
#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace
{

using plottest::PlotTest;

// The marks of the longitudinal bars: top slab over and under, bottom slab
// over and under, flange under, and the webs' upper, foot, transition and
// inner bars.
constexpr int kDotSlots = 9;

struct DotsRow
{
    const char* name;
    const char* bridge;
    bool review; // one of the review bridges, else a reference bridge
    int segment;
    // Dots drawn beyond the bars billed, still known: the top slab's and
    // the haunches' of decks of more than one cell.
    int knownSurplus;
};

void PrintTo(const DotsRow& row, std::ostream* os) { *os << row.name; }

const DotsRow kRows[] = {
    {"DefaultFirst", "Default", false, 1, 0},
    {"DefaultLast", "Default", false, 14, 0},
    {"ThreeCellsFirst", "ThreeCells17At100", true, 1, 12},
    {"ThreeCellsLast", "ThreeCells17At100", true, 14, 26},
    {"FiveCellsFirst", "FiveCells25At100", true, 1, 20},
    {"FiveCellsLast", "FiveCells25At100", true, 14, 42},
    {"FourCellsInclinedFirst", "FourCellsInclined", false, 1, 4},
    {"Webs5Last", "Spans75_130_75Webs5", true, 15, 0},
};

class SectionDotsScheduled : public PlotTest, public ::testing::WithParamInterface<DotsRow>
{
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        m_checkAtEnd = false;
        ASSERT_EQ(m_owner.InitDocumentCondition(), 1);
        for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i) {
            m_marks[i].SetSteelCode(i + 1, ' ');
            m_marks[i].SetSteelDiam(1, 16);
        }
    }

    // The dots drawn, by their middles: solid fills (hatches) and filled
    // circles (two half-circle arcs of a width).
    static int DrawnDots()
    {
        std::set<std::pair<long long, long long>> at;
        const auto add = [&at](const cadhost::DbObject* o) {
            const cadhost::Extents3 box = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
            if (!box.isValid())
                return;
            const double x = (box.minPoint().x + box.maxPoint().x) / 2.0;
            const double y = (box.minPoint().y + box.maxPoint().y) / 2.0;
            at.emplace(std::llround(x * 1e4), std::llround(y * 1e4));
        };
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Hatch))
            add(o);
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline)) {
            const auto* p = static_cast<const cadhost::PolylineEntity*>(o);
            if (p->numVerts() == 2 && p->isClosed() && p->constantWidth() > 0.0)
                add(o);
        }
        return static_cast<int>(at.size());
    }

    CKxDocument m_owner;
    std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots> m_marks;
};

TEST_P(SectionDotsScheduled, DotsDrawnAreTheBarsBilled)
{
    const DotsRow& row = GetParam();
    const refbridge::ReferenceBridge* bridge =
        row.review ? refbridge::FindReviewBridge(row.bridge) : refbridge::FindReferenceBridge(row.bridge);
    ASSERT_NE(bridge, nullptr);
    const CKxProject project = refbridge::MakeProject(*bridge);
    CKxProjectContour contour;
    CKxProjectSteel steel;
    ASSERT_EQ(contour.GetDataFromProject(&project), 1);
    ASSERT_EQ(steel.GetDataFromProject(&project), 1);
    CKxTrigidContour rigid = contour.m_TrigidContour[0];
    rigid.InitModulus();
    ASSERT_LE(row.segment, rigid.m_LongitudinalStag.UsedSegmentCount());

    // The section at the joint before the segment, as the segment sheets cut it.
    CKrBoxSectionData data;
    contour.m_BoxGriderSection.FillBoxSectionData(data);
    data.dCrownPos = contour.m_TransSlope.m_dCrownDist;
    data.dSlopeLeft = contour.m_TransSlope.m_dLeftSlope;
    data.dSlopeRight = contour.m_TransSlope.m_dRightSlope;
    double station = rigid.m_LongitudinalStag.GetCantiLength(1);
    for (int i = 0; i < row.segment - 1; ++i)
        station -= rigid.m_LongitudinalStag.m_adSegmentLength[i];
    data.dDepth = rigid.GetBeamDepth(station);
    data.dBotThick = rigid.GetPlateThick(station);
    data.dSideWebWid = rigid.m_WebWidth.SideThick(row.segment - 1, 1);
    data.dMidWebWid = rigid.m_WebWidth.m_adMidThick[row.segment - 1];

    CKxDrawSteelSection engine;
    for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i)
        engine.m_pSteelMark[i] = &m_marks[i];
    engine.m_objContour = contour;
    engine.m_objSteel = steel;
    engine.m_iSegment = row.segment;
    engine.m_SectionData = data;
    engine.m_dEndDepth = rigid.GetBeamDepth(rigid.GetCantileverSectX(row.segment));
    engine.InitByDocument(&m_owner);
    const double scale = project.m_General.m_DrawScale.m_dSteelSection;
    engine.m_dViewScale[0] = project.m_General.m_DrawScale.m_dSteelSegment;
    engine.m_dViewScale[2] = scale;
    ASSERT_EQ(engine.DrawWorking(CKmPoint3d(0, 0, 0)), 1);

    int billed = 0;
    std::string slots;
    for (int i = 0; i < kDotSlots; ++i) {
        billed += m_marks[i].m_iCount1;
        slots += " " + std::to_string(m_marks[i].m_iCount1);
    }
    ASSERT_GT(billed, 0);
    EXPECT_EQ(DrawnDots() - billed, row.knownSurplus) << row.name << ": billed per slot" << slots;
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionDotsScheduled, ::testing::ValuesIn(kRows), RowName());

} // namespace
