#include "CKuInPlaceEdit.h"
#include "GridInputFixture.h"
#include "MessageSink.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace
{
CStringArray Items(std::initializer_list<const wchar_t*> texts)
{
    CStringArray items;
    for (const wchar_t* t : texts)
        items.Add(t);
    return items;
}

TEST(GridEditing, ATypedLetterReplacesTheText)
{
    InputGrid t;
    t.grid.SetItemText(2, 2, L"old");
    t.grid.SetFocusCell(2, 2);
    t.grid.OnChar('x', 0);
    ASSERT_NE(t.Editor(), nullptr);
    EXPECT_EQ(t.Editor()->text, CString(L"x"));
    t.Editor()->UserTypes(L'y');
    t.Editor()->UserPresses(VK_RETURN);
    EXPECT_EQ(t.grid.GetItemText(2, 2), CString(L"xy"));
    EXPECT_TRUE(t.grid.GetModified(2, 2));
    EXPECT_EQ(t.state.Codes().back(), GN_ENDLABELEDIT);
}

TEST(GridEditing, SpaceSelectsAllAndTypesNothing)
{
    InputGrid t;
    t.grid.SetItemText(2, 2, L"old");
    t.grid.SetFocusCell(2, 2);
    t.grid.OnChar(' ', 0);
    ASSERT_NE(t.Editor(), nullptr);
    EXPECT_EQ(t.Editor()->text, CString(L"old"));
    EXPECT_EQ(t.Editor()->selStart, 0);
    EXPECT_EQ(t.Editor()->selEnd, 3);
}

TEST(GridEditing, AClickOnTheFocusCellPutsTheCaretAtTheEndAndArrowsStayInTheEditor)
{
    InputGrid t;
    t.grid.SetItemText(2, 2, L"old");
    t.Click(2, 2);
    ASSERT_EQ(t.Editor(), nullptr);
    t.Click(2, 2);
    ASSERT_NE(t.Editor(), nullptr);
    EXPECT_EQ(t.Editor()->selStart, 3);
    EXPECT_EQ(t.Editor()->selEnd, 3);
    EXPECT_EQ(t.Editor()->rect, CRect(100, 40, 149, 59));
    EXPECT_FALSE(t.grid.GetInPlaceEditor()->OnKeyDown(VK_LEFT, 0));
    EXPECT_FALSE(t.grid.GetInPlaceEditor()->IsEnded());
}

TEST(GridEditing, EscapeRestoresTheTextWithoutMarkingTheCellModified)
{
    InputGrid t;
    t.grid.SetItemText(2, 2, L"old");
    t.grid.SetFocusCell(2, 2);
    t.grid.OnChar('n', 0);
    t.Editor()->UserTypes(L'e');
    t.Editor()->UserPresses(VK_ESCAPE);
    EXPECT_EQ(t.grid.GetItemText(2, 2), CString(L"old"));
    EXPECT_FALSE(t.grid.GetModified(2, 2));
    EXPECT_FALSE(t.grid.GetModified());
}

TEST(GridEditing, TabStoresAndOpensTheNextCellWithItsTextSelected)
{
    InputGrid t;
    t.grid.SetItemText(2, 3, L"next");
    t.grid.SetFocusCell(2, 2);
    t.grid.OnChar('7', 0);
    FakeInPlaceWindow* first = t.Editor();
    first->UserPresses(VK_TAB);
    EXPECT_TRUE(first->closed);
    EXPECT_EQ(t.grid.GetItemText(2, 2), CString(L"7"));
    EXPECT_EQ(t.grid.GetFocusCell(), CKuCellID(2, 3));
    ASSERT_NE(t.Editor(), nullptr);
    EXPECT_NE(t.Editor(), first);
    EXPECT_EQ(t.grid.GetInPlaceEditor()->GetCol(), 3);
    EXPECT_EQ(t.Editor()->text, CString(L"next"));
    EXPECT_EQ(t.Editor()->selStart, 0);
    EXPECT_EQ(t.Editor()->selEnd, 4);
    // The first editor goes once the events in hand are done.
    t.state.RunPosted();
    EXPECT_NE(t.Editor(), nullptr);
}

TEST(GridEditing, ATypedTextWidensTheEditorUpToTheClientArea)
{
    InputGrid t;
    t.grid.SetFocusCell(2, 4);
    t.grid.OnChar('a', 0);
    for (int i = 0; i < 120; ++i)
        t.Editor()->UserTypes(L'a');
    EXPECT_EQ(t.Editor()->rect.left, 200);
    EXPECT_EQ(t.Editor()->rect.right, 400);
}

TEST(GridEditing, NoEditStartsOnAReadOnlyCellOrWithoutAnEditorWindow)
{
    InputGrid t;
    t.grid.SetReadOnly(2, 2);
    t.grid.SetFocusCell(2, 2);
    t.state.notifications.clear();
    t.grid.OnChar('x', 0);
    EXPECT_EQ(t.Editor(), nullptr);
    EXPECT_TRUE(t.state.notifications.empty());
    t.state.windowsCanBeMade = false;
    t.grid.SetFocusCell(3, 2);
    t.grid.OnChar('x', 0);
    EXPECT_EQ(t.grid.GetInPlaceEditor(), nullptr);
    EXPECT_EQ(t.grid.GetItemText(3, 2), CString());
}

TEST(GridTitleTip, ShowsOnlyTextsWiderThanTheirCellAndHidesOnLeavingOrAKey)
{
    InputGrid t;
    t.grid.SetItemText(2, 2, L"fits");
    t.grid.SetItemText(3, 2, L"a text far too wide for fifty pixels");
    t.grid.OnMouseMove(0, InputGrid::At(2, 2));
    EXPECT_FALSE(t.state.tipShown);
    t.grid.OnMouseMove(0, InputGrid::At(3, 2));
    ASSERT_TRUE(t.state.tipShown);
    EXPECT_EQ(t.state.tipText, CString(L"a text far too wide for fifty pixels"));
    EXPECT_EQ(t.state.tipRect.left, 100);
    EXPECT_EQ(t.state.tipRect.top, 60);
    EXPECT_EQ(t.state.tipRect.Width(), 2 * 38);
    t.grid.OnMouseMove(0, CPoint(140, 70)); // still over the cell
    EXPECT_TRUE(t.state.tipShown);
    t.grid.OnMouseMove(0, InputGrid::At(5, 2));
    EXPECT_FALSE(t.state.tipShown);
    t.grid.OnMouseMove(0, InputGrid::At(3, 2));
    ASSERT_TRUE(t.state.tipShown);
    t.grid.SetFocusCell(3, 2);
    t.grid.OnKeyDown(VK_DOWN, 0);
    EXPECT_FALSE(t.state.tipShown);
    // Never while another program is active.
    t.state.applicationActive = false;
    t.grid.OnMouseMove(0, InputGrid::At(3, 2));
    EXPECT_FALSE(t.state.tipShown);
}

TEST(GridTitleTip, AMergedCellOffersItsMastersTextOverTheMergedRectangle)
{
    InputGrid t;
    t.grid.SetItemText(2, 1, L"a master text much wider than the two merged cells together");
    t.grid.SetCellCombine(2, 1, 0, 1, 0);
    t.grid.OnMouseMove(0, InputGrid::At(2, 2));
    ASSERT_TRUE(t.state.tipShown);
    EXPECT_EQ(t.state.tipRect.left, 50);
    EXPECT_EQ(t.state.tipText, CString(L"a master text much wider than the two merged cells together"));
}

TEST(GridMerge, EditingACoveredCellEditsTheMaster)
{
    InputGrid t;
    t.grid.SetItemText(2, 1, L"m");
    t.grid.SetCellCombine(2, 1, 1, 1, 0);
    t.Click(3, 2);
    t.Click(3, 2);
    ASSERT_NE(t.Editor(), nullptr);
    EXPECT_EQ(t.grid.GetInPlaceEditor()->GetRow(), 2);
    EXPECT_EQ(t.grid.GetInPlaceEditor()->GetCol(), 1);
    EXPECT_EQ(t.Editor()->text, CString(L"m"));
    EXPECT_EQ(t.Editor()->rect, CRect(49, 39, 149, 79));
    t.state.notifications.clear();
    t.Editor()->UserTypes(L'2');
    t.Editor()->UserPresses(VK_RETURN);
    EXPECT_EQ(t.grid.GetItemText(2, 1), CString(L"m2"));
    EXPECT_EQ(t.grid.GetItemText(3, 2), CString());
    ASSERT_EQ(t.state.notifications.size(), 1u);
    EXPECT_EQ(t.state.notifications[0].hdr.code, GN_ENDLABELEDIT);
    EXPECT_EQ(t.state.notifications[0].row, 2);
    EXPECT_EQ(t.state.notifications[0].column, 1);
    EXPECT_EQ(t.grid.GetFocusCell(), CKuCellID(3, 2));
}

TEST(GridMerge, AZeroSizeMergeLocksTheCellAndUndoKeepsTheLock)
{
    InputGrid t;
    t.grid.SetCellCombine(4, 2, 0, 0, 1);
    EXPECT_FALSE(t.grid.IsCellEditable(4, 2));
    t.grid.UndoCellCombine(4, 2);
    EXPECT_FALSE(t.grid.IsCellEditable(4, 2));
}

TEST(GridMerge, ALockedMergeKeepsItsTextsThroughTypingDeleteCutAndPaste)
{
    InputGrid t;
    for (int r = 2; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            t.grid.SetItemText(r, c, L"k");
    t.grid.SetCellCombine(2, 1, 1, 1, 1);
    t.grid.SetFocusCell(3, 2);
    t.grid.OnChar('x', 0);
    EXPECT_EQ(t.Editor(), nullptr);
    t.grid.OnKeyDown(VK_DELETE, 0);
    t.grid.SetSelectedRange(2, 1, 3, 2);
    t.grid.OnEditCut();
    const std::string text = "a\tb\nc\td";
    EXPECT_FALSE(t.grid.PasteTextToGrid(CKuCellID(2, 1), &text));
    for (int r = 2; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(t.grid.GetItemText(r, c), CString(L"k")) << r << "," << c;
    EXPECT_FALSE(t.grid.GetModified());
}

TEST(GridMerge, UndoFreesTheCellsOfAMerge)
{
    InputGrid t;
    t.grid.SetCellCombine(2, 1, 1, 2, 1);
    EXPECT_EQ(t.grid.GetMergedRange(3, 3), CKuCellRange(2, 1, 3, 3));
    t.grid.SetCellCombine(3, 3, 1, 0, 0); // overlaps: refused
    EXPECT_EQ(t.grid.GetMergedRange(4, 3), CKuCellRange(4, 3, 4, 3));
    t.grid.UndoCellCombine(3, 2); // not the master: nothing
    EXPECT_EQ(t.grid.GetMergedRange(3, 3), CKuCellRange(2, 1, 3, 3));
    t.grid.UndoCellCombine(2, 1);
    EXPECT_EQ(t.grid.GetMergedRange(3, 3), CKuCellRange(3, 3, 3, 3));
    EXPECT_TRUE(t.grid.IsCellEditable(3, 3));
    EXPECT_EQ(t.grid.GetCellP(2, 1)->m_hideRightLine, 0);
    EXPECT_EQ(t.grid.GetCellP(3, 3)->m_hideBottomLine, 0);
}

TEST(GridMerge, MergesOfNonFixedCellsStayOutOfTheFixedCellsAndTheOtherWay)
{
    InputGrid t;
    t.grid.SetCellCombine(0, 1, 1, 0, 0);
    EXPECT_EQ(t.grid.GetMergedRange(0, 1), CKuCellRange(0, 1, 0, 1));
    t.grid.SetCellCombine(8, 3, 2, 0, 0); // leaves the grid
    EXPECT_EQ(t.grid.GetMergedRange(8, 3), CKuCellRange(8, 3, 8, 3));
    // In the fixed columns below the fixed rows: accepted.
    t.grid.SetFixedCellCombine(3, 0, 2, 0);
    EXPECT_EQ(t.grid.GetMergedRange(5, 0), CKuCellRange(3, 0, 5, 0));
    EXPECT_EQ(t.grid.GetCellP(3, 0)->m_hideBottomLine, 0);
    // Ending in a non-fixed cell: refused.
    t.grid.SetFixedCellCombine(0, 1, 1, 1);
    EXPECT_EQ(t.grid.GetMergedRange(1, 2), CKuCellRange(1, 2, 1, 2));
}

TEST(GridDropDown, OpensOnTheFirstItemThatBeginsWithTheText)
{
    InputGrid t;
    t.grid.SetComboBox(2, 2);
    t.grid.SetComboBoxItems(2, 2, Items({L"1", L"12", L"2", L"3"}));
    t.grid.SetItemText(2, 2, L"1");
    t.grid.SetFocusCell(2, 2);
    t.grid.OnChar(' ', 0);
    ASSERT_NE(t.Editor(), nullptr);
    EXPECT_EQ(t.Editor()->items.GetSize(), 4);
    EXPECT_EQ(t.Editor()->curSel, 0);
    t.Editor()->UserPresses(VK_ESCAPE);
    t.grid.SetItemText(2, 2, L"9");
    t.grid.OnChar(' ', 0);
    EXPECT_EQ(t.Editor()->curSel, -1);
    EXPECT_EQ(t.Editor()->GetText(), CString(L"9"));
}

TEST(GridDropDown, AChoiceIsForwardedWithItsTextAndStored)
{
    InputGrid t;
    t.grid.SetComboBox(2, 2);
    t.grid.SetComboBoxItems(2, Items({L"a", L"b", L"c"}));
    t.grid.SetFocusCell(2, 2);
    t.grid.OnChar(' ', 0);
    t.Editor()->UserChooses(-1);
    EXPECT_TRUE(t.state.choices.empty());
    t.Editor()->UserChooses(2);
    ASSERT_EQ(t.state.choices.size(), 1u);
    EXPECT_EQ(t.state.choices[0].row, 2);
    EXPECT_EQ(t.state.choices[0].column, 2);
    EXPECT_EQ(t.state.choices[0].text, CString(L"c"));
    // Arrows move through the items unless Ctrl is held.
    EXPECT_FALSE(t.grid.GetInPlaceEditor()->OnKeyDown(VK_DOWN, 0));
    t.Editor()->UserPresses(VK_DOWN, MK_CONTROL);
    EXPECT_EQ(t.grid.GetItemText(2, 2), CString(L"c"));
    EXPECT_EQ(t.grid.GetFocusCell(), CKuCellID(3, 2));
}

TEST(GridDropDown, MixedListFormsShowTheMessageAndChangeNothing)
{
    CRecordingMessageSink sink;
    CScopedMessageSink scoped(sink);
    InputGrid t;
    t.grid.SetComboBoxItems(1, 2, Items({L"cell"}));
    t.grid.SetComboBoxItems(2, Items({L"column"}));
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, CString(L"不能同时设置两种格式!"));
    EXPECT_EQ(sink.Messages()[0].type & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(t.grid.GetComboBoxItems(1, 2)[0], CString(L"cell"));
    EXPECT_EQ(t.grid.GetComboBoxItems(0, 2).GetSize(), 0);

    InputGrid u;
    u.grid.SetComboBoxItems(2, Items({L"column"}));
    u.grid.SetComboBoxItems(1, 2, Items({L"cell"}));
    EXPECT_EQ(sink.Messages().size(), 2u);
    EXPECT_EQ(u.grid.GetComboBoxItems(1, 2)[0], CString(L"column"));
}

TEST(GridDropDown, PerCellListsBeyondTheTableAreRefused)
{
    InputGrid t;
    t.grid.SetComboBoxItems(4096, 0, Items({L"x"}));
    t.grid.SetComboBoxItems(0, 256, Items({L"x"}));
    EXPECT_EQ(t.grid.GetComboBoxItems(4096, 0).GetSize(), 0);
    EXPECT_EQ(t.grid.GetComboBoxItems(1, 0).GetSize(), 0);
}
} // namespace
