// LDGJ's pages keep their title strips and schedules clear: on the wide
// (four pages) and the compact (three pages) sheet, at the section scales
// 1:40, 1:50 and 1:100 and with one to three cells (three on a deck wide
// enough for them, the segments then at 1:100), no entity but the title
// block reaches into the strip under a page's drawing area, no bar shape
// meets the schedule or the quantity table, and the drawing check finds
// nothing.
#include "CantileverTestUtil.h"
#include "DrawingCheck.h"
#include "DrawingCheckExpect.h"
#include "PageRoom.h"

#include "CKxDrawScale.h"

#include "Entity.h"
#include "CurveEntities.h"
#include "TextEntities.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

namespace plottest
{
namespace
{

// The strip's top above a frame's insertion point, and the least gap the
// notes keep from it.
constexpr double kStripTop = 22.0;
constexpr double kNotesClear = 5.0;

struct RoomCase
{
    int segment; // 2: wide sheet, 13: compact sheet
    double sectionScale;
    int cells;
    bool openBottom = false;
    friend void PrintTo(const RoomCase& c, std::ostream* os)
    {
        *os << "segment " << c.segment << " 1:" << c.sectionScale << " cells " << c.cells
            << (c.openBottom ? " open bottom" : "");
    }
};

// The cell count on a deck wide enough for it, in a project the program
// accepts.
void UseCells(CKxProject& p, int cells)
{
    SetCells(p.m_Contour.m_BoxGriderSection, p.m_General.m_TransSlope, cells);
    if (cells >= 3)
        p.m_General.m_DrawScale.m_dSteelSegment = 100.0;
    EXPECT_EQ(DataCheckErrors(p), std::vector<CString>()) << cells << " cells";
}

class CantileverPageRoomTest : public CantileverTest, public ::testing::WithParamInterface<RoomCase>
{
};

TEST_P(CantileverPageRoomTest, ShapesStayOutOfTheTitleStripAndTheSchedules)
{
    const RoomCase c = GetParam();
    ASSERT_EQ(DrawSegment(c.segment,
                          [&](CKxProject& p)
                          {
                              p.m_General.m_DrawScale.m_dSteelSection = c.sectionScale;
                              if (c.openBottom)
                                  p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0;
                              UseCells(p, c.cells);
                          }),
              1);
    // The plans of a 17 m deck, drawn at 1:100, leave segment 2 the compact page too.
    ASSERT_EQ(Cantilever().m_LayoutWide, c.segment == 2 && c.cells < 3 ? 1 : 0);
    EXPECT_TRUE(drawcheck::KeepsTitleStripsAndSchedulesClear(db()));
    // ... nor past the sides of its page (the compact sheet's stirrup row ran
    // off page 3's left edge with three cells).
    const auto findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::OutsideDrawingArea), 0)
        << drawcheck::FindingsText(findings);
    EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
    // The notes keep the 5 above the strip the default pages keep (1:40
    // pushed page 0's to 1 above it).
    const auto frames = FramePlaces();
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
    {
        const cadhost::Extents3 e = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        const double x = (e.minPoint().x + e.maxPoint().x) / 2.0;
        for (const auto& [fx, fy] : frames)
            if (x > fx && x < fx + 420.0)
            {
                EXPECT_GE(e.minPoint().y - (fy + kStripTop), kNotesClear) << "page at " << fx;
            }
    }
    SaveDrawing("cantilever_room_" + std::string(c.segment == 13 ? "compact" : "wide") + "_" +
                std::to_string(static_cast<int>(c.sectionScale)) + "_cells" + std::to_string(c.cells) +
                (c.openBottom ? "_open" : ""));
}

// Where the rows of shapes 1-6 leave page 0 (1:40), they lead page 3's
// column: each of their label codes stands once on page 3, above code 6a's.
TEST_F(CantileverTest, ShapesOneToSixLeadPageThreeWhenTheSectionIsLarge)
{
    for (const double scale : {50.0, 40.0})
    {
        ASSERT_EQ(DrawSegment(2, [&](CKxProject& p) { p.m_General.m_DrawScale.m_dSteelSection = scale; }), 1);
        const double left = 3.0 * 630.0 + 25.0;
        std::vector<double> heights;
        for (const wchar_t* code : {L"1", L"2", L"3", L"4", L"5", L"6", L"6a"})
        {
            int onPage3 = 0;
            double y = 0.0;
            for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-标注"))
            {
                const auto* t = static_cast<const cadhost::TextEntity*>(o);
                if (t->textString() == CString(code) && t->position().x > left && t->position().x < left + 380.0)
                {
                    ++onPage3;
                    y = t->position().y;
                }
            }
            EXPECT_EQ(onPage3, scale == 40.0 || CString(code) == L"6a" ? 1 : 0) << scale;
            heights.push_back(y);
        }
        if (scale == 40.0)
        {
            EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend())) << "codes 1 to 6a top down";
        }
    }
}

// E—E at 1:100: the compact sheet's low middle cell (three cells) has no
// room for its face code under the centre line's caption, so the caption
// reads along one line under the soffit, at the centre line's lower end; the
// wide sheet's deep middle cell keeps the caption upright in the cell.
TEST_F(CantileverTest, LowMiddleCellPutsTheCentreLineCaptionUnderTheSoffit)
{
    for (const int segment : {13, 2})
    {
        ASSERT_EQ(DrawSegment(segment,
                              [](CKxProject& p)
                              {
                                  p.m_General.m_DrawScale.m_dSteelSection = 100.0;
                                  UseCells(p, 3);
                              }),
                  1);
        std::vector<const cadhost::TextEntity*> captions;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-标注"))
        {
            const auto* t = static_cast<const cadhost::TextEntity*>(o);
            if (t->textString() == CString(L"箱梁中心线"))
                captions.push_back(t);
        }
        if (segment == 2)
        {
            EXPECT_TRUE(captions.empty()) << "the deep cell keeps the upright caption";
            continue;
        }
        ASSERT_EQ(captions.size(), 1u);
        const cadhost::Point3 at = captions[0]->alignmentPoint();
        // The centre line of E—E ends at the caption's middle, just left of it.
        int ending = 0;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line, L"KW-中心"))
        {
            const auto* l = static_cast<const cadhost::LineEntity*>(o);
            const cadhost::Point3 low = l->startPoint().y < l->endPoint().y ? l->startPoint() : l->endPoint();
            if (std::abs(low.y - at.y) < 1e-6 && at.x - low.x > 0.0 && at.x - low.x < 2.0)
                ++ending;
        }
        EXPECT_EQ(ending, 1);
        // ... under the section's outline that the line crosses.
        const cadhost::Extents3 caption = captions[0]->geomExtents(db());
        double soffit = 1e300;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-轮廓"))
        {
            const cadhost::Extents3 e = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
            if (e.minPoint().x < at.x && e.maxPoint().x > at.x && e.maxPoint().y > caption.maxPoint().y &&
                e.minPoint().y < soffit && e.maxPoint().y - e.minPoint().y > 10.0)
                soffit = e.minPoint().y;
        }
        ASSERT_LT(soffit, 1e299) << "no outline over the caption";
        EXPECT_LT(caption.maxPoint().y, soffit);
    }
}

// E—E at 1:100 on the compact sheet: a face code with no room of its own in
// a crowded cell (one cell: the right face; two cells: the left cell) gets it
// from the slab codes there stepping aside with their stems; three cells on
// their 17 m deck (segments at 1:100) find room in each cell. No two code
// circles of the sheet overlap, on E—E nor on the elevations (B-B's bottom
// code under a thin slab at 1:100 keeps under the auxiliary bars' code).
TEST_F(CantileverTest, CrowdedCellsOfTheCompactSectionKeepTheirCodeCirclesApart)
{
    for (const int cells : {1, 2, 3})
    {
        ASSERT_EQ(DrawSegment(13,
                              [&](CKxProject& p)
                              {
                                  p.m_General.m_DrawScale.m_dSteelSection = 100.0;
                                  UseCells(p, cells);
                              }),
                  1);
        std::vector<const cadhost::CircleEntity*> circles;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Circle, L"KW-标注"))
            circles.push_back(static_cast<const cadhost::CircleEntity*>(o));
        ASSERT_GT(circles.size(), 20u) << cells;
        int overlapping = 0;
        std::ostringstream pairs;
        for (size_t i = 0; i < circles.size(); ++i)
        {
            for (size_t j = i + 1; j < circles.size(); ++j)
            {
                const cadhost::Point3 a = circles[i]->center();
                const cadhost::Point3 b = circles[j]->center();
                if (std::hypot(a.x - b.x, a.y - b.y) < circles[i]->radius() + circles[j]->radius() - 1e-6)
                {
                    ++overlapping;
                    pairs << " (" << a.x << ", " << a.y << ")/(" << b.x << ", " << b.y << ")";
                }
            }
        }
        EXPECT_EQ(overlapping, 0) << cells << " cells, circles at" << pairs.str();
        EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
        SaveDrawing("cantilever_crowded_cells" + std::to_string(cells));
    }
}

std::vector<RoomCase> RoomCases()
{
    std::vector<RoomCase> cases;
    // Three cells stand on a 17 m deck, whose section at 1:40 is wider than
    // a page; at 1:50 the deep segment 2 leaves its shapes no rows under it.
    for (int segment : {2, 13})
        for (double scale : {40.0, 50.0, 100.0})
            for (int cells : {1, 2, 3})
                if (cells < 3 || scale > (segment == 2 ? 50.0 : 40.0))
                    cases.push_back({segment, scale, cells, false});
    // Open bottom bars add shape 11 to the column.
    for (int segment : {2, 13})
        for (double scale : {40.0, 100.0})
            cases.push_back({segment, scale, scale > 40.0 ? 3 : 2, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sheets, CantileverPageRoomTest, ::testing::ValuesIn(RoomCases()),
                         [](const ::testing::TestParamInfo<RoomCase>& i)
                         {
                             const RoomCase& c = i.param;
                             return std::string(c.segment == 13 ? "Segment13" : "Segment2") + "OneTo" +
                                    std::to_string(static_cast<int>(c.sectionScale)) + "Cells" +
                                    std::to_string(c.cells) + (c.openBottom ? "OpenBottom" : "");
                         });

} // namespace
} // namespace plottest
