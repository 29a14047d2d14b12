// LDGJ's pages keep their title strips and schedules clear: on the wide
// (four pages) and the compact (three pages) sheet, at the section scales
// 1:40, 1:50 and 1:100 and with one to three cells, no entity but the title
// block reaches into the strip under a page's drawing area, and no bar shape
// meets the schedule or the quantity table.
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
    int knownOverlaps = 0; // overlapping texts the drawing check still finds
    friend void PrintTo(const RoomCase& c, std::ostream* os)
    {
        *os << "segment " << c.segment << " 1:" << c.sectionScale << " cells " << c.cells
            << (c.openBottom ? " open bottom" : "");
    }
};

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
                              p.m_Contour.m_BoxGriderSection.m_iBoxCount = c.cells;
                              if (c.openBottom)
                                  p.m_Steel.m_SteelGeneral.m_Transverse.m_iBottomClosed = 0;
                          }),
              1);
    ASSERT_EQ(Cantilever().m_LayoutWide, c.segment == 13 ? 0 : 1);
    EXPECT_TRUE(drawcheck::KeepsTitleStripsAndSchedulesClear(db()));
    // ... nor past the sides of its page (the compact sheet's stirrup row ran
    // off page 3's left edge with three cells).
    const auto findings = drawcheck::CheckDrawing(db());
    EXPECT_EQ(drawcheck::CountOf(findings, drawcheck::FindingKind::OutsideDrawingArea), 0)
        << drawcheck::FindingsText(findings);
    EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {.overlappingTexts = c.knownOverlaps}));
    // The notes keep the 5 above the strip the default pages keep (1:40
    // pushed page 0's to 1 above it).
    const auto frames = FramePlaces();
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text, L"KW-附注"))
    {
        const cadhost::Extents3 e = static_cast<const cadhost::Entity*>(o)->geomExtents(db());
        const double x = (e.minPoint().x + e.maxPoint().x) / 2.0;
        for (const auto& [fx, fy] : frames)
            if (x > fx && x < fx + 420.0)
                EXPECT_GE(e.minPoint().y - (fy + kStripTop), kNotesClear) << "page at " << fx;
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
            EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend())) << "codes 1 to 6a top down";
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
                                  p.m_Contour.m_BoxGriderSection.m_iBoxCount = 3;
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

// Overlapping texts still known: E—E of the compact sheet at 1:100 with
// three narrow cells, whose middle cell leaves its face code (mark 7) no
// clear place inside it nor outside the section within reach. The circles of
// its face code and of the right cell's still overlap their slab codes'
// circles (two pairs each; the right cell's texts stay apart).
int KnownOverlaps(int segment, double scale, int cells);

// E—E at 1:100 on the compact sheet: a face code with no room of its own in
// a crowded cell (one cell: the right face; two cells: the left cell) gets it
// from the slab codes there stepping aside with their stems; with three cells
// the left cell's stands outside the section on a stem instead. No two code
// circles of the sheet overlap but the known ones of the middle and right cells.
TEST_F(CantileverTest, CrowdedCellsOfTheCompactSectionKeepTheirCodeCirclesApart)
{
    for (const int cells : {1, 2, 3})
    {
        ASSERT_EQ(DrawSegment(13,
                              [&](CKxProject& p)
                              {
                                  p.m_General.m_DrawScale.m_dSteelSection = 100.0;
                                  p.m_Contour.m_BoxGriderSection.m_iBoxCount = cells;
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
        static const int knownCirclePairs[] = {0, 0, 4};
        EXPECT_EQ(overlapping, knownCirclePairs[cells - 1]) << cells << " cells, circles at" << pairs.str();
        EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {.overlappingTexts = KnownOverlaps(13, 100.0, cells)}));
        SaveDrawing("cantilever_crowded_cells" + std::to_string(cells));
    }
}

int KnownOverlaps(int segment, double scale, int cells)
{
    if (segment != 13 || scale != 100.0)
        return 0;
    static const int compact[] = {0, 0, 1};
    return compact[cells - 1];
}

std::vector<RoomCase> RoomCases()
{
    std::vector<RoomCase> cases;
    for (int segment : {2, 13})
        for (double scale : {40.0, 50.0, 100.0})
            for (int cells : {1, 2, 3})
                cases.push_back({segment, scale, cells, false, KnownOverlaps(segment, scale, cells)});
    // Open bottom bars add shape 11 to the column.
    for (int segment : {2, 13})
        for (double scale : {40.0, 100.0})
            cases.push_back({segment, scale, 3, true, KnownOverlaps(segment, scale, 3)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sheets, CantileverPageRoomTest, ::testing::ValuesIn(RoomCases()),
                         [](const ::testing::TestParamInfo<RoomCase>& i)
                         {
                             const RoomCase& c = i.param;
                             return std::string(c.segment == 13 ? "Compact" : "Wide") + "OneTo" +
                                    std::to_string(static_cast<int>(c.sectionScale)) + "Cells" +
                                    std::to_string(c.cells) + (c.openBottom ? "OpenBottom" : "");
                         });

} // namespace
} // namespace plottest
