// Note blocks drawn from marked lines: numbering, indents, multi-line text,
// two columns and grouping.
#include "CKdNoteDraw.h"
#include "TableTestUtil.h"

#include "CKmExtents3d.h"

#include "Group.h"
#include "RowName.h"

using namespace tabletest;

namespace {

CStringArray makeLines(std::initializer_list<const wchar_t*> lines)
{
    CStringArray out;
    for (const wchar_t* line : lines)
        out.Add(line);
    return out;
}

struct NumberCase
{
    const char* name;
    int punctuation;
    std::vector<const wchar_t*> lines;
    std::vector<const wchar_t*> expected;
};

class NoteNumbering : public ::testing::TestWithParam<NumberCase>
{
};

} // namespace

TEST_P(NoteNumbering, NumbersOnlyMarkedItems)
{
    const NumberCase& c = GetParam();
    CKdParamNote config;
    config.m_nPunctuation = c.punctuation;
    CKdNoteDraw drawer;
    drawer.m_pParamNote = &config;
    CStringArray lines;
    for (const wchar_t* line : c.lines)
        lines.Add(line);
    drawer.NumberNotes(lines);
    ASSERT_EQ(lines.GetSize(), static_cast<int>(c.expected.size()));
    for (int i = 0; i < lines.GetSize(); ++i)
        EXPECT_EQ(lines[i], CString(c.expected[i])) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteNumbering,
    ::testing::Values(
        NumberCase{"ItemsAndContinuation", 2, {L"[*]A", L"B", L"[*]C"}, {L"[*]1、A", L"B", L"[*]2、C"}},
        NumberCase{"BlankPunctuation", 0, {L"[*]A", L"[*]C"}, {L"[*]1 A", L"[*]2 C"}},
        NumberCase{"EmptyLinesDropped", 2, {L"", L"[*]X", L"", L""}, {L"[*]1、X"}},
        NumberCase{"MTextItemNumbered", 3, {L"{M}[*]X", L"{M}Y", L"[*]Z"}, {L"{M}[*]1.X", L"{M}Y", L"[*]2.Z"}},
        NumberCase{"MarkerElsewhereIgnored", 2, {L"A[*]", L" [*]B", L"[M][*]C"}, {L"A[*]", L" [*]B", L"[M][*]C"}}),
    RowName());

using DocumentNote = TableTest;

// Title at (100, 50): items start 1.0 right and 4.0 below it, one line every 4.0;
// the continuation is indented by 3.5.
TEST_F(DocumentNote, ItemsContinuationsAndPitch)
{
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawNote(CKmPoint3d(100, 50, 0), makeLines({L"[*]A", L"B", L"[*]C"}), 1000, 1000, &ids), 1);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].text, CString(L"注"));
    EXPECT_EQ(drawn[1].text, CString(L"1、A"));
    EXPECT_EQ(drawn[2].text, CString(L"B"));
    EXPECT_EQ(drawn[3].text, CString(L"2、C"));
    EXPECT_NEAR(drawn[0].at.x, 100.0, 1e-9);
    EXPECT_NEAR(drawn[0].at.y, 50.0, 1e-9);
    EXPECT_NEAR(drawn[1].at.x, 101.0, 1e-9);
    EXPECT_NEAR(drawn[1].at.y, 46.0, 1e-9);
    EXPECT_NEAR(drawn[2].at.x, 104.5, 1e-9);
    EXPECT_NEAR(drawn[2].at.y, 42.0, 1e-9);
    EXPECT_NEAR(drawn[3].at.x, 101.0, 1e-9);
    EXPECT_NEAR(drawn[3].at.y, 38.0, 1e-9);
    for (const DrawnText& t : drawn) {
        EXPECT_EQ(t.layer, layerId(CKdEnum::LayerNote));
        EXPECT_DOUBLE_EQ(t.height, 3.0);
        // Middle-left: the box's vertical middle on the placed point.
        EXPECT_NEAR((t.box.minPoint().y + t.box.maxPoint().y) / 2.0, t.at.y, 1e-9);
        EXPECT_NEAR(t.box.minPoint().x, t.at.x, 1e-9);
    }
    EXPECT_EQ(db().clayer(), layerId(CKdEnum::LayerNote));
}

TEST_F(DocumentNote, EmptyLineTakesNoPosition)
{
    CKdObjectIdArray ids;
    m_doc.DrawNote(CKmPoint3d(0, 0, 0), makeLines({L"", L"[*]X"}), 1000, 1000, &ids);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].text, CString(L"1、X"));
    EXPECT_NEAR(drawn[1].at.y, -4.0, 1e-9);
}

TEST_F(DocumentNote, MarkedLinesBecomeMultiLineText)
{
    CKdObjectIdArray ids;
    m_doc.DrawNote(CKmPoint3d(0, 0, 0), makeLines({L"{M}[*]X", L"{M}Y"}), 1000, 1000, &ids);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(drawn[1].mtext);
    EXPECT_EQ(drawn[1].text, CString(L"\\A1;1、X"));
    EXPECT_NEAR(drawn[1].at.x, 1.0, 1e-9);
    EXPECT_TRUE(drawn[2].mtext);
    EXPECT_EQ(drawn[2].text, CString(L"\\A1;Y"));
    EXPECT_NEAR(drawn[2].at.x, 4.5, 1e-9);
    EXPECT_NEAR(drawn[2].at.y, -8.0, 1e-9);
}

// Two lines in the first column: lines 3 to 5 start again at line 1's height,
// 5.0 right of the right-most end of lines 1 and 2.
TEST_F(DocumentNote, SecondColumnStartsBesideTheFirst)
{
    const CStringArray lines = makeLines({L"[*]短", L"[*]一行较长的附注", L"[*]C", L"[*]D", L"[*]E"});
    CKdObjectIdArray ids;
    m_doc.DrawNote(CKmPoint3d(0, 0, 0), lines, 1000, 2, &ids);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 6u);
    const double right = std::max(drawn[1].box.maxPoint().x, drawn[2].box.maxPoint().x);
    for (int i = 3; i <= 5; ++i) {
        EXPECT_NEAR(drawn[i].at.x, right + 5.0, 1e-9) << i;
        EXPECT_NEAR(drawn[i].at.y, -4.0 - 4.0 * (i - 3), 1e-9) << i;
    }

    CKdObjectIdArray single;
    m_doc.DrawNote(CKmPoint3d(0, -100, 0), lines, 1000, 1000, &single);
    const std::vector<DrawnText> column = texts(single);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(column[i].at.x, 1.0, 1e-9) << i;
    // The caller's lines are left as they were.
    EXPECT_EQ(lines[0], CString(L"[*]短"));
    EXPECT_EQ(lines.GetSize(), 5);
}

TEST_F(DocumentNote, IdsAppendedAfterWhatTheListHeld)
{
    CKdObjectIdArray ids;
    ids.Add(CKdObjectId());
    m_doc.DrawNote(CKmPoint3d(0, 0, 0), makeLines({L"[*]A"}), 1000, 1000, &ids);
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_TRUE(ids[0].IsNull());
    EXPECT_EQ(texts(ids)[0].text, CString(L"注"));
}

struct GroupCase
{
    const char* name;
    int makeGroup;
    bool grouped;
};

class DocumentNoteGroup : public TableTest, public ::testing::WithParamInterface<GroupCase>
{
};

// One rule for every drawing of the document: only the switch value 1 groups.
TEST_P(DocumentNoteGroup, GroupsOnlyWhenTheSwitchIsOne)
{
    m_doc.m_iMakeGroup = GetParam().makeGroup;
    const std::vector<cadhost::ObjectId> before = db().groupIds();
    m_doc.DrawNote(CKmPoint3d(0, 0, 0), makeLines({L"[*]A", L"B"}), 1000, 1000, nullptr);
    const std::vector<cadhost::ObjectId> after = db().groupIds();
    ASSERT_EQ(after.size(), before.size() + (GetParam().grouped ? 1 : 0));
    if (GetParam().grouped) {
        EXPECT_EQ(db().open<cadhost::Group>(after.back())->entityIds().size(), 3u);
    }
    EXPECT_EQ(texts().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Notes, DocumentNoteGroup,
                         ::testing::Values(GroupCase{"Off", 0, false}, GroupCase{"On", 1, true},
                                           GroupCase{"OtherValue", 2, false}),
                         RowName());
