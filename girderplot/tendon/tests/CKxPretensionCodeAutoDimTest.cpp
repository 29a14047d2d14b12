// The tendon code label placer on an empty drawing: merging, order, groups,
// the blocks of modes 0 and 2, the aligned texts of mode 1, and blocks moved
// clear of every block placed before them.
#include "CKxPretensionCodeAutoDim.h"

#include "KxLabelRoom.h"
#include "PlotTestUtil.h"
#include "RowName.h"

#include "CurveEntities.h"
#include "Entity.h"
#include "TextEntities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace plottest
{
namespace
{

using Cell = CKxPretensionCodeDimCell;
using Cells = CKxPretensionCodeAutoDim::CellArray;

Cell At(double x, double y, const wchar_t* code, int side = 1)
{
    return Cell(CKmPoint3d(x, y, 0.0), code, side);
}

Cell Along(double x, double y, double dx, double dy, const wchar_t* code)
{
    Cell c = At(x, y, code);
    c.m_ptDirect = CKmPoint3d(x + dx, y + dy, 0.0);
    return c;
}

Cells Make(std::initializer_list<Cell> cells)
{
    Cells a;
    for (const Cell& c : cells)
        a.Add(c);
    return a;
}

struct Text
{
    CString text;
    cadhost::Extents3 box;
    double rotation;
};

class CodeAutoDimTest : public PlotTest
{
protected:
    // Whatever a test leaves drawn passes the drawing check.
    CodeAutoDimTest() { m_checkAtEnd = true; }

    static std::vector<Text> Texts()
    {
        std::vector<Text> out;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text))
        {
            const auto* t = static_cast<const cadhost::TextEntity*>(o);
            out.push_back({t->textString(), t->geomExtents(db()), t->rotation()});
        }
        return out;
    }
    static std::vector<const cadhost::LineEntity*> Lines()
    {
        std::vector<const cadhost::LineEntity*> out;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Line))
            out.push_back(static_cast<const cadhost::LineEntity*>(o));
        return out;
    }
    // Horizontal lines, by their y.
    static std::vector<double> LevelLines()
    {
        std::vector<double> ys;
        for (const cadhost::LineEntity* l : Lines())
            if (std::fabs(l->startPoint().y - l->endPoint().y) < 1e-9 &&
                std::fabs(l->startPoint().x - l->endPoint().x) > 1.0)
                ys.push_back(l->startPoint().y);
        std::sort(ys.begin(), ys.end());
        return ys;
    }
    static const Text* Find(const std::vector<Text>& texts, const CString& s)
    {
        for (const Text& t : texts)
            if (t.text == s)
                return &t;
        return nullptr;
    }
    int Run(const Cells& cells, int mode, double gap = -1.0, int join = 0)
    {
        CKxPretensionCodeAutoDim placer;
        placer.SetCells(cells);
        placer.SetMode(mode);
        if (gap >= 0.0)
            placer.SetGap(gap);
        placer.SetJoinWithSpace(join);
        const int result = placer.DoAutoDim();
        m_cells.RemoveAll();
        m_cells.Append(placer.Cells());
        return result;
    }
    Cells m_cells;
};

class EmptyInEveryMode : public CodeAutoDimTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(EmptyInEveryMode, ReturnsZeroAndDrawsNothing)
{
    EXPECT_EQ(Run(Cells(), GetParam()), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, EmptyInEveryMode, ::testing::Values(0, 1, 2));

TEST_F(CodeAutoDimTest, UnknownModeDrawsNothing)
{
    EXPECT_EQ(Run(Make({At(0, 0, L"A")}), 3), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Texts().empty());
}

// A, B, C at one anchor: one cell "A|B|C", a block of three rows with A at
// the bottom and no separator: bottom line, leader and one tick. The rows
// keep the gap that separated codes have, so they do not touch.
TEST_F(CodeAutoDimTest, CodesAtOneAnchorStackInOneBlockFirstCodeLowest)
{
    ASSERT_EQ(Run(Make({At(10, -20, L"A"), At(10, -20, L"B"), At(10, -20, L"C")}), 0), 1);
    ASSERT_EQ(m_cells.GetSize(), 1);
    EXPECT_EQ(m_cells[0].m_strCode, CString(L"A|B|C"));
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    const Text* a = Find(texts, L"A");
    const Text* b = Find(texts, L"B");
    const Text* c = Find(texts, L"C");
    ASSERT_TRUE(a && b && c);
    const double gap = b->box.minPoint().y - a->box.maxPoint().y;
    EXPECT_GT(gap, 0.25);
    EXPECT_NEAR(c->box.minPoint().y - b->box.maxPoint().y, gap, 1e-9);
    // The level without SetGap is 5.0.
    EXPECT_EQ(LevelLines(), std::vector<double>{5.0});
    EXPECT_EQ(Lines().size(), 3u);
    // Side 1: the block extends to the left of the leader.
    EXPECT_LT(a->box.maxPoint().x, 10.0);
}

// Merged codes and codes of separate anchors at one x stand at one pitch.
TEST_F(CodeAutoDimTest, MergedRowsHaveThePitchOfSeparatedCodes)
{
    ASSERT_EQ(Run(Make({At(0, -20, L"A"), At(0, -20, L"B"), At(100, -20, L"L"), At(100, -14, L"U")}), 0), 1);
    const std::vector<Text> texts = Texts();
    const Text* a = Find(texts, L"A");
    const Text* b = Find(texts, L"B");
    const Text* low = Find(texts, L"L");
    const Text* up = Find(texts, L"U");
    ASSERT_TRUE(a && b && low && up);
    EXPECT_NEAR(b->box.minPoint().y - a->box.minPoint().y, up->box.minPoint().y - low->box.minPoint().y, 1e-9);
}

TEST_F(CodeAutoDimTest, JoinWithSpaceGivesOneRow)
{
    ASSERT_EQ(Run(Make({At(10, -20, L"A"), At(10, -20, L"B"), At(10, -20, L"C")}), 0, 5.0, 1), 1);
    ASSERT_EQ(m_cells.GetSize(), 1);
    EXPECT_EQ(m_cells[0].m_strCode, CString(L"A B C"));
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, CString(L"A B C"));
}

// Equal x, different y: one block, the lower anchor's code at the bottom, a
// separator, the leader from the lower anchor up to the separator and a tick
// at each anchor.
TEST_F(CodeAutoDimTest, AnchorsAtOneXFormOneBlockWithSeparatorLeaderAndTicks)
{
    ASSERT_EQ(Run(Make({At(0, -10, L"LOW"), At(0, -4, L"UP")}), 0, 20.0), 1);
    ASSERT_EQ(m_cells.GetSize(), 2);
    EXPECT_EQ(m_cells[0].m_strCode, CString(L"UP"));
    const std::vector<Text> texts = Texts();
    const Text* low = Find(texts, L"LOW");
    const Text* up = Find(texts, L"UP");
    ASSERT_TRUE(low && up);
    EXPECT_LT(low->box.maxPoint().y, up->box.minPoint().y);
    const std::vector<double> levels = LevelLines();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_DOUBLE_EQ(levels[0], 20.0);
    EXPECT_GT(levels[1], low->box.maxPoint().y - 1e-9);
    EXPECT_LT(levels[1], up->box.minPoint().y);
    int leaders = 0;
    int ticks = 0;
    for (const cadhost::LineEntity* l : Lines())
    {
        const auto s = l->startPoint();
        const auto e = l->endPoint();
        if (std::fabs(s.y - e.y) < 1e-9)
            continue;
        if (std::fabs(s.x) < 1e-9 && std::fabs(e.x) < 1e-9)
        {
            ++leaders;
            EXPECT_DOUBLE_EQ(s.y, -10.0);
            EXPECT_DOUBLE_EQ(e.y, levels[1]);
        }
        else
        {
            ++ticks;
            EXPECT_NEAR(std::hypot(e.x - s.x, e.y - s.y), 1.5, 1e-9);
        }
    }
    EXPECT_EQ(leaders, 1);
    EXPECT_EQ(ticks, 2);
}

// More cells of side 0: right to left, the blocks extend to the right.
TEST_F(CodeAutoDimTest, SideZeroMajorityRunsRightToLeft)
{
    ASSERT_EQ(Run(Make({At(0, 0, L"A", 0), At(50, 0, L"B", 0), At(100, 0, L"C", 1)}), 0), 1);
    ASSERT_EQ(m_cells.GetSize(), 3);
    EXPECT_EQ(m_cells[0].m_strCode, CString(L"C"));
    EXPECT_EQ(m_cells[2].m_strCode, CString(L"A"));
    const std::vector<Text> texts = Texts();
    const Text* a = Find(texts, L"A");
    ASSERT_TRUE(a);
    EXPECT_GT(a->box.minPoint().x, 0.0);
}

// Three wide blocks 3 apart: the second is raised 1 above the first; the
// third meets only the first at its level and, once raised, the second: it
// ends 1 above the second.
TEST_F(CodeAutoDimTest, MovedBlockIsTestedAgainUntilClear)
{
    ASSERT_EQ(Run(Make({At(0, 0, L"AAAAAA"), At(3, 0, L"BBBBBB"), At(6, 0, L"CCCCCC")}), 0), 1);
    const std::vector<Text> texts = Texts();
    const Text* a = Find(texts, L"AAAAAA");
    const Text* b = Find(texts, L"BBBBBB");
    const Text* c = Find(texts, L"CCCCCC");
    ASSERT_TRUE(a && b && c);
    const std::vector<double> levels = LevelLines();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_DOUBLE_EQ(levels[0], 5.0);
    EXPECT_NEAR(levels[1], a->box.maxPoint().y + 1.0, 1e-9);
    EXPECT_NEAR(levels[2], b->box.maxPoint().y + 1.0, 1e-9);
    EXPECT_GT(c->box.minPoint().y, b->box.maxPoint().y);
}

// Mode 2: blocks hang the gap below the lowest anchor; one that meets an
// earlier block goes below it.
TEST_F(CodeAutoDimTest, HangingBlocksGoBelowEarlierOnes)
{
    ASSERT_EQ(Run(Make({At(0, 0, L"AAAAAA"), At(3, 0, L"BBBBBB")}), 2, 2.0), 1);
    const std::vector<Text> texts = Texts();
    const Text* a = Find(texts, L"AAAAAA");
    const Text* b = Find(texts, L"BBBBBB");
    ASSERT_TRUE(a && b);
    // One row of height 3: the first block's bottom line 2 + 3 below the anchor.
    const std::vector<double> levels = LevelLines();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_DOUBLE_EQ(levels[1], -5.0);
    EXPECT_LT(b->box.maxPoint().y, a->box.minPoint().y);
}

// Mode 1: codes at one anchor on one direction line (either side) join with
// "、"; another direction keeps its own text.
TEST_F(CodeAutoDimTest, AlignedCodesOnOneLineJoin)
{
    ASSERT_EQ(Run(Make({Along(0, 0, 10, 0, L"F1"), Along(0, 0, -4, 0, L"F2"), Along(0, 0, 0, 10, L"F3")}), 1), 1);
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(Find(texts, L"F1、F2"));
    EXPECT_TRUE(Find(texts, L"F3"));
}

struct AlignedRow
{
    const char* name;
    double dx;
    double dy;
};

class AlignedReadsLeftToRight : public CodeAutoDimTest, public ::testing::WithParamInterface<AlignedRow>
{
};

// Every label reads from left to right: its text direction points right
// (or straight up), whatever the direction of its line.
TEST_P(AlignedReadsLeftToRight, TextDirectionPointsRight)
{
    const AlignedRow& row = GetParam();
    ASSERT_EQ(Run(Make({Along(0, 0, row.dx, row.dy, L"T1")}), 1), 1);
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    const double c = std::cos(texts[0].rotation);
    const double s = std::sin(texts[0].rotation);
    EXPECT_TRUE(c > 1e-9 || (std::fabs(c) < 1e-9 && s > 0.0)) << texts[0].rotation;
    // Along the line, beyond the anchor on its side.
    const double along = ((texts[0].box.minPoint().x + texts[0].box.maxPoint().x) / 2.0) * row.dx +
                         ((texts[0].box.minPoint().y + texts[0].box.maxPoint().y) / 2.0) * row.dy;
    EXPECT_GT(along, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Directions, AlignedReadsLeftToRight,
                         ::testing::Values(AlignedRow{"Right", 10, 0}, AlignedRow{"DownRight", 10, -3},
                                           AlignedRow{"UpRight", 10, 3}, AlignedRow{"Left", -10, 0},
                                           AlignedRow{"DownLeft", -10, -3}, AlignedRow{"UpLeft", -10, 3},
                                           AlignedRow{"Up", 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The join flag set after a run applies from the next run only.
TEST_F(CodeAutoDimTest, JoinFlagAppliesToLaterRuns)
{
    CKxPretensionCodeAutoDim placer;
    placer.SetCells(Make({At(0, 0, L"A"), At(0, 0, L"B")}));
    ASSERT_EQ(placer.DoAutoDim(), 1);
    EXPECT_EQ(placer.Cells()[0].m_strCode, CString(L"A|B"));
    placer.SetJoinWithSpace(1);
    // Apart from the first run's label.
    placer.SetCells(Make({At(50, 0, L"A"), At(50, 0, L"B")}));
    ASSERT_EQ(placer.DoAutoDim(), 1);
    EXPECT_EQ(placer.Cells()[0].m_strCode, CString(L"A B"));
}

// Placers sharing a room: the blocks of a later run keep clear of an earlier
// run's texts, which a run alone does not know of.
TEST_F(CodeAutoDimTest, LaterRunsKeepClearOfTheRoomsTexts)
{
    KxLabelRoom room;
    for (const Cell& cell : {At(0, 0, L"AAAA"), At(1, 0, L"BBBB")})
    {
        CKxPretensionCodeAutoDim placer;
        placer.SetRoom(&room);
        placer.SetCells(Make({cell}));
        ASSERT_EQ(placer.DoAutoDim(), 1);
    }
    const std::vector<Text> texts = Texts();
    const Text* a = Find(texts, L"AAAA");
    const Text* b = Find(texts, L"BBBB");
    ASSERT_TRUE(a && b);
    EXPECT_GT(b->box.minPoint().y, a->box.maxPoint().y);
}

// Blocks of two runs side by side on one row, their underlines half a unit
// apart: the later one keeps clear enough that the two codes do not read
// as one word ("2BH12BH2").
TEST_F(CodeAutoDimTest, BlocksSideBySideKeepTheirCodesApart)
{
    KxLabelRoom room;
    for (const Cell& cell : {At(0, 0, L"2BH1", 0), At(8.64, -1, L"2BH2", 0)})
    {
        CKxPretensionCodeAutoDim placer;
        placer.SetRoom(&room);
        placer.SetCells(Make({cell}));
        ASSERT_EQ(placer.DoAutoDim(), 1);
    }
    const std::vector<Text> texts = Texts();
    const Text* a = Find(texts, L"2BH1");
    const Text* b = Find(texts, L"2BH2");
    ASSERT_TRUE(a && b);
    const bool apartInX = b->box.minPoint().x - a->box.maxPoint().x >= 3.0;
    const bool apartInY = b->box.minPoint().y >= a->box.maxPoint().y;
    EXPECT_TRUE(apartInX || apartInY) << a->box.maxPoint().x << " " << b->box.minPoint().x;
}

// A block whose far side would leave the room's page stands on the other
// side of its leader; one whose place is taken steps up off what holds it.
struct RoomRow
{
    const char* name;
    CKmExtents3d page;
    CKmExtents3d taken; // a text already in the room; null: none
    bool right;         // the block stands right of its leader at x = 0
    double lowest;      // its text's least y
};

class PlacerInARoom : public CodeAutoDimTest, public ::testing::WithParamInterface<RoomRow>
{
};

TEST_P(PlacerInARoom, BlockFindsTheFirstFreePlace)
{
    const RoomRow& row = GetParam();
    KxLabelRoom room;
    room.SetPage(row.page);
    if (!row.taken.ExtentsNull())
        room.AddFixed(KxUprightRect(row.taken));
    CKxPretensionCodeAutoDim placer;
    placer.SetRoom(&room);
    placer.SetCells(Make({At(0, 0, L"AAAA")}));
    ASSERT_EQ(placer.DoAutoDim(), 1);
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].box.minPoint().x > -1e-9, row.right);
    EXPECT_GE(texts[0].box.minPoint().y, row.lowest);
    EXPECT_LE(texts[0].box.maxPoint().y, row.page.MaxPoint().y);
}

const RoomRow kRoomRows[] = {
    // Side 1 blocks stand left of their leader, their row at 5.
    {"Free", CKmExtents3d(CKmPoint3d(-50, -50, 0), CKmPoint3d(50, 50, 0)), CKmExtents3d(), false, 5.0},
    {"PageEdgeTurnsIt", CKmExtents3d(CKmPoint3d(-2, -50, 0), CKmPoint3d(50, 50, 0)), CKmExtents3d(), true, 5.0},
    {"TakenPlaceRaisesIt", CKmExtents3d(CKmPoint3d(-50, -50, 0), CKmPoint3d(50, 50, 0)),
     CKmExtents3d(CKmPoint3d(-20, 4, 0), CKmPoint3d(-1, 12, 0)), false, 12.0},
};

INSTANTIATE_TEST_SUITE_P(Room, PlacerInARoom, ::testing::ValuesIn(kRoomRows), RowName());

// A chain's line through a block's place raises the block off it; one just
// past the block's far end, within the room blocks side by side keep from
// each other, leaves it at its row (side 1: left of its leader at x = 0, the
// text's foot half a unit over the row at 5).
struct LineRow
{
    const char* name;
    CKmPoint3d a, b; // the line
    bool raised;     // the block stands above the line's top
};

void PrintTo(const LineRow& row, std::ostream* os) { *os << row.name; }

class PlacerBesideLines : public CodeAutoDimTest, public ::testing::WithParamInterface<LineRow>
{
};

TEST_P(PlacerBesideLines, BlockMeetsALineOnlyWhereItStands)
{
    const LineRow& row = GetParam();
    KxLabelRoom room;
    KxLabelRoom lines;
    lines.AddLine(row.a, row.b);
    CKxPretensionCodeAutoDim placer;
    placer.SetRoom(&room);
    placer.SetLineRoom(&lines);
    placer.SetCells(Make({At(0, 0, L"AAAA")}));
    ASSERT_EQ(placer.DoAutoDim(), 1);
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    if (row.raised)
        EXPECT_GT(texts[0].box.minPoint().y, std::max(row.a.y, row.b.y));
    else
        EXPECT_NEAR(texts[0].box.minPoint().y, 5.5, 1e-9);
    EXPECT_LT(texts[0].box.maxPoint().x, 0.0);
}

const LineRow kLineRows[] = {
    {"LineThroughItsTextRaisesIt", CKmPoint3d(-50, 6, 0), CKmPoint3d(50, 6, 0), true},
    {"ExtensionLineThroughItRaisesIt", CKmPoint3d(-3, 0, 0), CKmPoint3d(-3, 8, 0), true},
    {"LineJustPastItsEndLeavesIt", CKmPoint3d(0.2, 0, 0), CKmPoint3d(0.2, 8, 0), false},
};

INSTANTIATE_TEST_SUITE_P(Lines, PlacerBesideLines, ::testing::ValuesIn(kLineRows), RowName());

// A block with no free place in the room (a page too small for any) stands
// where a placer without a room puts it (here one 100 units along), is
// reported by its code and stands in the room for what comes after it.
TEST_F(CodeAutoDimTest, BlockWithNoFreePlaceStaysAndIsReported)
{
    CKxPretensionCodeAutoDim alone;
    alone.SetCells(Make({At(100, 0, L"AAAA")}));
    ASSERT_EQ(alone.DoAutoDim(), 1);

    KxLabelRoom room;
    room.SetPage(CKmExtents3d(CKmPoint3d(-1, -1, 0), CKmPoint3d(1, 1, 0)));
    CKxPretensionCodeAutoDim placer;
    placer.SetRoom(&room);
    placer.SetCells(Make({At(0, 0, L"AAAA")}));
    ASSERT_EQ(placer.DoAutoDim(), 1);

    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[1].box.minPoint().x, texts[0].box.minPoint().x - 100.0, 1e-9);
    EXPECT_NEAR(texts[1].box.minPoint().y, texts[0].box.minPoint().y, 1e-9);
    EXPECT_NEAR(texts[1].box.maxPoint().y, texts[0].box.maxPoint().y, 1e-9);
    ASSERT_EQ(room.Unplaced().size(), 1u);
    EXPECT_EQ(room.Unplaced()[0], CString(L"AAAA"));
    EXPECT_EQ(room.Count(), 1);
    const cadhost::Extents3& drawn = texts[1].box;
    const CKmExtents3d box(CKmPoint3d(drawn.minPoint().x, drawn.minPoint().y, 0),
                           CKmPoint3d(drawn.maxPoint().x, drawn.maxPoint().y, 0));
    EXPECT_FALSE(room.IsClear(KxUprightRect(box), 0.0));
}

} // namespace
} // namespace plottest
