// The codes of the cells' face rows stand in their cells on every bridge:
// the mid-span section (as the closure and cast-segment sheets cut it) at
// the sheets' section scale, of one to five cells. A crowded cell's slab
// layers give the faces' codes their places (on five cells at 1:100 a
// face's code stood on a top-slab code), and no text stands on another.
#include "CKxDrawSteelSection.h"

#include "KxBoxSection.h"
#include "PlotTestUtil.h"

#include "ReferenceBridges.h"
#include "ReviewBridges.h"

#include "CKrBoxSection.h"
#include "CKxProject.h"
#include "TextEntities.h"

#include "RowName.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <ostream>
#include <vector>

namespace refbridge
{
void PrintTo(const ReferenceBridge& bridge, std::ostream* os)
{
    *os << bridge.name;
}
} // namespace refbridge

namespace
{

using plottest::PlotTest;

constexpr int kFaceSlot = 8;

// The least distance from p to the closed polygon's edges, negative outside.
double DepthInside(const CKmPointArray& polygon, const CKmPoint3d& p)
{
    const int n = polygon.GetSize();
    bool inside = false;
    double least = 1e300;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const CKmPoint3d& a = polygon[j];
        const CKmPoint3d& b = polygon[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
        least = std::min(least, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return inside ? least : -least;
}

class CellFaceCodes : public PlotTest, public ::testing::WithParamInterface<refbridge::ReferenceBridge>
{
protected:
    CellFaceCodes() { m_checkAtEnd = true; }
};

TEST_P(CellFaceCodes, StandInTheirCells)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    CKxProjectContour contour;
    CKxProjectSteel steel;
    ASSERT_EQ(contour.GetDataFromProject(&project), 1);
    ASSERT_EQ(steel.GetDataFromProject(&project), 1);
    CKxDocument owner;
    ASSERT_EQ(owner.InitDocumentCondition(), 1);
    std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots> marks;
    for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i) {
        marks[i].SetSteelCode(i + 1, ' ');
        marks[i].SetSteelDiam(1, 16);
    }

    // The mid-span section of the first T-frame.
    const CKxTrigidContour& frame = contour.m_TrigidContour[0];
    CKrBoxSectionData data;
    KxBoxSection::Fill(contour, data);
    data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
    data.dBotThick = frame.m_BasePlateThick.m_dMidThick;
    data.dSideWebWid = frame.m_WebWidth.LastSideThick(1);
    data.dMidWebWid = frame.m_WebWidth.LastMidThick();
    CKxDrawSteelSection engine;
    for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i)
        engine.m_pSteelMark[i] = &marks[i];
    engine.m_objContour = contour;
    engine.m_objSteel = steel;
    engine.m_SectionData = data;
    engine.m_dEndDepth = data.dDepth;
    engine.InitByDocument(&owner);
    engine.m_dViewScale[0] = project.m_General.m_DrawScale.m_dSteelSegment;
    engine.m_dViewScale[2] = project.m_General.m_DrawScale.m_dSteelSection;
    ASSERT_EQ(engine.DrawWorking(CKmPoint3d(0, 0, 0)), 1);

    // Each cell holds a code of its faces.
    const CKrBoxSection& s = *engine.m_pBoxSection;
    const CString code = marks[kFaceSlot].GetSteelCode();
    std::vector<CKmPoint3d> codes;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-标注")) {
        const auto* t = static_cast<const cadhost::TextEntity*>(o);
        if (t->textString() == code)
            codes.emplace_back(t->alignmentPoint().x, t->alignmentPoint().y, 0.0);
    }
    for (int room = 0; room < s.iRoomNum; ++room) {
        CKmPointArray cell;
        ASSERT_GT(s.GetRoomPointArray(cell, room), 2);
        int inside = 0;
        for (const CKmPoint3d& c : codes)
            inside += DepthInside(cell, c) > 0.0 ? 1 : 0;
        EXPECT_GE(inside, 1) << "cell " << room + 1 << " of " << s.iRoomNum;
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, CellFaceCodes, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
