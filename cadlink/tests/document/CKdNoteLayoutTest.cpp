// Whole notes numbered, wrapped by the host's text measure, spread over
// columns and placed in a rectangle. With the note defaults (height 3.0, width
// factor 0.75) a narrow character is 1.575 wide and a wide one 2.25.
#include "CKdNoteLayout.h"
#include "TableTestUtil.h"

#include "CKmExtents3d.h"
#include "RowName.h"

using namespace tabletest;

namespace {

constexpr double kNarrow = 1.575;
constexpr double kWide = 2.25;
constexpr double kTol = 1e-9;

CStringArray makeNotes(std::initializer_list<const wchar_t*> notes)
{
    CStringArray out;
    for (const wchar_t* note : notes)
        out.Add(note);
    return out;
}

cadhost::Extents3 unionOf(const std::vector<DrawnText>& all)
{
    cadhost::Extents3 box;
    for (const DrawnText& t : all)
        box.add(t.box);
    return box;
}

} // namespace

using NoteLayout = TableTest;

struct FitCase
{
    const char* name;
    double maxWidth;
    int guess;
    bool grow;
    int expected;
};

class NoteLayoutFit : public TableTest, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(NoteLayoutFit, LongestPrefixNarrowerThanTheWidth)
{
    const FitCase& c = GetParam();
    const CStringArray notes;
    CKdNoteLayout layout(&notes, &m_doc.m_objParamDocument);
    double width = -1.0;
    EXPECT_EQ(layout.FitLength(L"ABCDEFGH", c.maxWidth, c.guess, width, c.grow), c.expected);
    if (c.expected > 0) {
        EXPECT_NEAR(width, c.expected * kNarrow, kTol);
    }
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteLayoutFit,
                         ::testing::Values(FitCase{"FromNothingUpwards", 5.0, 0, true, 3},
                                           FitCase{"FromTheWholeDownwards", 5.0, 8, true, 3},
                                           FitCase{"ShrinkingThenGrowing", 5.0, 2, false, 3},
                                           FitCase{"NotOneCharacterFits", 1.0, 8, true, 0},
                                           FitCase{"WholeTextFits", 100.0, 8, true, 8}),
                         RowName());

TEST_F(NoteLayout, MeasuresWithTheNoteSizes)
{
    const CStringArray notes;
    CKdNoteLayout layout(&notes, &m_doc.m_objParamDocument);
    const CKdNoteLayout::TextSize size = layout.MeasureText(L"1、注");
    EXPECT_NEAR(size.width, kNarrow + 2 * kWide, kTol);
    EXPECT_NEAR(size.height, 3.0, kTol);
    EXPECT_EQ(layout.MeasureText(L"").width, 0.0);
}

// Width 11: the first line takes the number and three characters (10.575);
// the rest hangs under the text after the number, three characters a line.
TEST_F(NoteLayout, WrappedNoteHangsUnderItsText)
{
    const CStringArray notes = makeNotes({L"一二三四五六七八九十"});
    CKmExtents3d rect;
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawNoteExtend(&notes, rect, 11.0, CKdEnum::NoteFree, static_cast<CKdEnum::AlignMode>(0), &ids),
              1);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 5u);
    const wchar_t* expected[] = {L"1、一二三", L"四五六", L"七八九", L"十"};
    const double prefix = kNarrow + kWide;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawn[i].text, CString(expected[i])) << i;
        EXPECT_NEAR(drawn[i].at.x, i == 0 ? 0.0 : prefix, kTol) << i;
        // Lines of one note are the gap 4.0 plus a line height apart.
        EXPECT_NEAR(drawn[i].at.y, -7.0 * i, kTol) << i;
        EXPECT_LT(drawn[i].box.maxPoint().x, 11.0) << i;
    }
    EXPECT_EQ(drawn[4].text, CString(L"注、"));
}

TEST_F(NoteLayout, NoteWithinTheWidthStaysWhole)
{
    // "1、" and four wide characters: 12.825, within 0.001 of the width.
    const CStringArray notes = makeNotes({L"一二三四", L""});
    CKmExtents3d rect;
    CKdObjectIdArray ids;
    m_doc.DrawNoteExtend(&notes, rect, 12.8255, CKdEnum::NoteFree, static_cast<CKdEnum::AlignMode>(0), &ids);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, CString(L"1、一二三四"));
    // An empty note is its number alone.
    EXPECT_EQ(drawn[1].text, CString(L"2、"));
    EXPECT_NEAR(drawn[1].at.y, -7.0, kTol);
}

// One column: line tops 0, -7, -14; the title's lower-left corner lies 1.0
// left of and 4.0 above the block's upper-left corner.
TEST_F(NoteLayout, OneColumnWithTitleAbove)
{
    const CStringArray notes = makeNotes({L"A", L"B", L"C"});
    CKmExtents3d rect;
    CKdObjectIdArray ids;
    m_doc.DrawNoteExtend(&notes, rect, 100.0, CKdEnum::NoteFree, static_cast<CKdEnum::AlignMode>(10), &ids);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(drawn[i].at.x, 0.0, kTol);
        EXPECT_NEAR(drawn[i].at.y, -7.0 * i, kTol);
    }
    EXPECT_NEAR(drawn[3].box.minPoint().x, -1.0, kTol);
    EXPECT_NEAR(drawn[3].box.minPoint().y, 4.0, kTol);
    // Alignments outside 1 to 9 leave the rectangle as it was.
    EXPECT_TRUE(rect.ExtentsNull());
}

// A rectangle lower than two lines and a gap: every line a column of its own,
// level with the first, 3.0 apart.
TEST_F(NoteLayout, ColumnsNoHigherThanTheRectangle)
{
    const CStringArray notes = makeNotes({L"A", L"B", L"C"});
    CKmExtents3d rect(CKmPoint3d(0, 0, 0), CKmPoint3d(100, 8, 0));
    CKdObjectIdArray ids;
    CKmExtents3d unchanged = rect;
    ASSERT_EQ(m_doc.DrawNoteExtend(&notes, unchanged, 100.0, CKdEnum::NoteInExtents,
                                   static_cast<CKdEnum::AlignMode>(0), &ids),
              1);
    const std::vector<DrawnText> drawn = texts(ids);
    ASSERT_EQ(drawn.size(), 4u);
    const double lineWidth = 2 * kNarrow + kWide;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(drawn[i].at.x, i * (lineWidth + 3.0), kTol) << i;
        EXPECT_NEAR(drawn[i].at.y, 0.0, kTol) << i;
    }
}

struct PlaceCase
{
    const char* name;
    int align;
    double x; // anchor of the block, as a fraction of its width from the left
    double y; // from the bottom
};

class NoteLayoutPlace : public TableTest, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(NoteLayoutPlace, BlockAnchorOnTheRectangleAnchor)
{
    const PlaceCase& c = GetParam();
    const CStringArray notes = makeNotes({L"第一条附注", L"B"});
    CKmExtents3d rect(CKmPoint3d(10, 20, 0), CKmPoint3d(210, 120, 0));
    CKdObjectIdArray ids;
    ASSERT_EQ(m_doc.DrawNoteExtend(&notes, rect, 100.0, CKdEnum::NoteFree, static_cast<CKdEnum::AlignMode>(c.align),
                                   &ids),
              1);
    const cadhost::Extents3 block = unionOf(texts(ids));
    const double bx = block.minPoint().x + c.x * (block.maxPoint().x - block.minPoint().x);
    const double by = block.minPoint().y + c.y * (block.maxPoint().y - block.minPoint().y);
    EXPECT_NEAR(bx, 10.0 + c.x * 200.0, 1e-6);
    EXPECT_NEAR(by, 20.0 + c.y * 100.0, 1e-6);
    // The rectangle comes back as the placed block, title included.
    EXPECT_NEAR(rect.MinPoint().x, block.minPoint().x, 1e-6);
    EXPECT_NEAR(rect.MaxPoint().y, block.maxPoint().y, 1e-6);
    EXPECT_NEAR(rect.Width(), block.maxPoint().x - block.minPoint().x, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteLayoutPlace,
                         ::testing::Values(PlaceCase{"TopLeft", 1, 0.0, 1.0}, PlaceCase{"TopCentre", 2, 0.5, 1.0},
                                           PlaceCase{"TopRight", 3, 1.0, 1.0}, PlaceCase{"MiddleLeft", 4, 0.0, 0.5},
                                           PlaceCase{"Centre", 5, 0.5, 0.5}, PlaceCase{"MiddleRight", 6, 1.0, 0.5},
                                           PlaceCase{"BottomLeft", 7, 0.0, 0.0},
                                           PlaceCase{"BottomCentre", 8, 0.5, 0.0},
                                           PlaceCase{"BottomRight", 9, 1.0, 0.0}),
                         RowName());

TEST_F(NoteLayout, RefusesMissingNotesAndUnknownModes)
{
    const CStringArray notes = makeNotes({L"A"});
    CKmExtents3d rect;
    EXPECT_EQ(m_doc.DrawNoteExtend(nullptr, rect, 100.0, CKdEnum::NoteFree, CKdEnum::AlignTopLeft), 0);
    EXPECT_EQ(m_doc.DrawNoteExtend(&notes, rect, 100.0, static_cast<CKdEnum::DrawMode>(3), CKdEnum::AlignTopLeft),
              0);
    EXPECT_TRUE(texts().empty());
}

// A width smaller than the number itself still ends: the rest of the note is
// taken whole.
TEST_F(NoteLayout, WidthBelowTheNumberStillEnds)
{
    const CStringArray notes = makeNotes({L"一二三"});
    CKmExtents3d rect;
    CKdObjectIdArray ids;
    for (double width : {0.0, -5.0, 1.0}) {
        ids.RemoveAll();
        ASSERT_EQ(m_doc.DrawNoteExtend(&notes, rect, width, CKdEnum::NoteFree, CKdEnum::AlignTopLeft, &ids), 1);
        CString all;
        for (const DrawnText& t : texts(ids))
            all += t.text;
        EXPECT_EQ(all, CString(L"1、一二三注、")) << width;
    }
}
