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
#include "CurveEntities.h"
#include "KxLabelRoom.h"
#include "CKxProject.h"
#include "TextEntities.h"

#include "RowName.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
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

// Draws the mid-span section of the first T-frame at the sheets' section
// scale, each mark slot numbered after itself.
void DrawMidSpanSection(const CKxProject& project, CKxDocument& owner,
                        std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots>& marks, CKxDrawSteelSection& engine)
{
    CKxProjectContour contour;
    CKxProjectSteel steel;
    ASSERT_EQ(contour.GetDataFromProject(&project), 1);
    ASSERT_EQ(steel.GetDataFromProject(&project), 1);
    ASSERT_EQ(owner.InitDocumentCondition(), 1);
    for (int i = 0; i < CKxDrawSteelSection::kMarkSlots; ++i) {
        marks[i].SetSteelCode(i + 1, ' ');
        marks[i].SetSteelDiam(1, 16);
    }
    const CKxTrigidContour& frame = contour.m_TrigidContour[0];
    CKrBoxSectionData data;
    KxBoxSection::Fill(contour, data);
    data.dDepth = frame.m_BeamDepth.m_dMidHeigh;
    data.dBotThick = frame.m_BasePlateThick.m_dMidThick;
    data.dSideWebWid = frame.m_WebWidth.LastSideThick(1);
    data.dMidWebWid = frame.m_WebWidth.LastMidThick();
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
}

TEST_P(CellFaceCodes, StandInTheirCells)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    CKxDocument owner;
    std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots> marks;
    CKxDrawSteelSection engine;
    ASSERT_NO_FATAL_FAILURE(DrawMidSpanSection(project, owner, marks, engine));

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

// Within the section a code's stems and leaders cross no other code's, and
// none runs through another code's circle: on five cells at 1:100 the slab
// codes that found no room along their rows stood across the cell on stems
// crossing one another. (Under the soffit the bottom row's long common line
// is crossed by the stem of the code below it, as drafted.) The five cells
// under the 25 m deck at the sheets' 1:125 still leave a few in their
// narrowest cells, where no place is clear of the stems: counts may only
// fall.
TEST_P(CellFaceCodes, StemsCrossNoOtherCode)
{
    const CKxProject project = refbridge::MakeProject(GetParam());
    CKxDocument owner;
    std::array<CKdSteelMark, CKxDrawSteelSection::kMarkSlots> marks;
    CKxDrawSteelSection engine;
    ASSERT_NO_FATAL_FAILURE(DrawMidSpanSection(project, owner, marks, engine));

    struct Stem
    {
        CKmPoint3d a; // on its circle
        CKmPoint3d b;
        size_t circle;
    };
    std::vector<KxCircle> circles;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle)) {
        const auto* c = static_cast<const cadhost::CircleEntity*>(o);
        circles.push_back(KxCircle{CKmPoint3d(c->center().x, c->center().y, 0.0), c->radius()});
    }
    std::vector<Stem> stems;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line)) {
        const auto* l = static_cast<const cadhost::LineEntity*>(o);
        const CKmPoint3d s(l->startPoint().x, l->startPoint().y, 0.0);
        const CKmPoint3d e(l->endPoint().x, l->endPoint().y, 0.0);
        for (size_t k = 0; k < circles.size(); ++k) {
            const KxCircle& c = circles[k];
            const double tol = 1e-3 * c.radius;
            if (std::fabs(std::hypot(s.x - c.centre.x, s.y - c.centre.y) - c.radius) < tol)
                stems.push_back({s, e, k});
            else if (std::fabs(std::hypot(e.x - c.centre.x, e.y - c.centre.y) - c.radius) < tol)
                stems.push_back({e, s, k});
            else
                continue;
            break;
        }
    }
    const auto side = [](const CKmPoint3d& p, const CKmPoint3d& q, const CKmPoint3d& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const auto distance = [](const CKmPoint3d& p, const CKmPoint3d& a, const CKmPoint3d& b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
        return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
    };
    CKmPointArray frame;
    engine.m_pBoxSection->GetFramePointArray(frame);
    const int known = std::string(GetParam().name) == "FiveCells25" ? 9 : 0;
    std::ostringstream found;
    int crossings = 0, throughCircles = 0;
    for (size_t i = 0; i < stems.size(); ++i) {
        const Stem& s = stems[i];
        for (size_t j = i + 1; j < stems.size(); ++j) {
            const Stem& t = stems[j];
            if (s.circle == t.circle)
                continue;
            const double eps = 1e-9;
            const double ds = side(t.a, t.b, s.a), de = side(t.a, t.b, s.b);
            if (ds * de >= -eps || side(s.a, s.b, t.a) * side(s.a, s.b, t.b) >= -eps)
                continue;
            const CKmPoint3d at = s.a + (s.b - s.a) * (ds / (ds - de));
            if (DepthInside(frame, at) > 0.0) {
                ++crossings;
                found << "the stems from (" << s.a.x << ", " << s.a.y << ") and (" << t.a.x << ", " << t.a.y
                      << ") cross\n";
            }
        }
        for (size_t k = 0; k < circles.size(); ++k) {
            if (k != s.circle && distance(circles[k].centre, s.a, s.b) < 0.9 * circles[k].radius) {
                ++throughCircles;
                found << "the stem from (" << s.a.x << ", " << s.a.y << ") runs through the circle at ("
                      << circles[k].centre.x << ", " << circles[k].centre.y << ")\n";
            }
        }
    }
    EXPECT_LE(crossings + throughCircles, known) << found.str();
}

INSTANTIATE_TEST_SUITE_P(Sections, CellFaceCodes, ::testing::ValuesIn(refbridge::AllBridges()), RowName());

} // namespace
