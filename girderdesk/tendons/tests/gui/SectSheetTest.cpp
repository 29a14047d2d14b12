// The key-section sheet 钢束断面布置 opened from the project tree on the
// default project: a place ticked with "Y" shows its duct at once, "n" hides
// one; OK stores the grids' keys and marks the project, Cancel leaves it.
#include "CKgCircle.h"
#include "CKxDrawPretensionSectView.h"
#include "CKxPretensionSectSheet.h"
#include "CKxProject.h"
#include "DeskDialogs.h"
#include "Screenshot.h"

#include <wx/notebook.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int kFirstRow = 2;

std::vector<int> Keys(const CArray<int, int>& list)
{
    std::vector<int> keys;
    for (int i = 0; i < list.GetSize(); ++i)
        keys.push_back(list[i]);
    return keys;
}

bool Holds(const CArray<int, int>& list, int key)
{
    const std::vector<int> keys = Keys(list);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The ducts of a cell: how many, how many shown, and their colours.
struct Ducts
{
    int count = 0;
    int shown = 0;
    std::vector<int> colours;
};

Ducts DuctsOf(const CKxPretensionSectPage& page, int side, int row, int place)
{
    Ducts ducts;
    const auto& all = page.View().m_aDuct;
    for (int i = 0; i < all.GetSize(); ++i)
        if (all[i].m_pCircle && all[i].m_iItem1 == side && all[i].m_iItem2 == row && all[i].m_iItem3 == place)
        {
            ++ducts.count;
            ducts.shown += all[i].m_pCircle->Visible() ? 1 : 0;
            ducts.colours.push_back(all[i].m_pCircle->ColorIndex());
        }
    return ducts;
}
} // namespace

using SectSheet = DeskDialogs;

TEST_F(SectSheet, TickedPlacesShowTheirDuctsAndOkStoresTheKeys)
{
    const CKxStrandKeySheet before = Project().m_Pretension.m_StrandKeySheet;
    const int topCount = Project().m_Pretension.m_TopStrandSheet.GetSize();
    const int webCount = Project().m_Pretension.m_WebStrandSheet.GetSize();
    const bool middleWeb = Project().m_Contour.m_BoxGriderSection.m_iBoxCount > 1;
    const int topKey = Project().m_Pretension.m_TopStrandSheet.m_aBundle[1].GetBundleKey();
    const int webKey = Project().m_Pretension.m_WebStrandSheet.m_aBundle[0].GetBundleKey();
    ASSERT_FALSE(Holds(before.m_aSideWebInner, topKey));
    ASSERT_TRUE(Holds(before.m_aSideWebOut, webKey));

    OpenFromTree<CKxPretensionSectSheet>(
        L"钢束断面布置",
        [&](CKxPretensionSectSheet& sheet)
        {
            EXPECT_EQ(sheet.GetTitle(), L"钢束断面布置");
            ASSERT_EQ(sheet.Tabs()->GetPageCount(), 3u);
            EXPECT_EQ(sheet.Tabs()->GetPageText(0), L"墩顶断面");
            EXPECT_EQ(sheet.Tabs()->GetPageText(1), L"梁端断面");
            EXPECT_EQ(sheet.Tabs()->GetPageText(2), L"跨中断面");
            CKxPretensionSectPage& page = *sheet.Page(0);
            CKuGridCtrl* left = page.Grid(0);
            CKuGridCtrl* right = page.Grid(1);
            ASSERT_EQ(left->GetRowCount(), topCount + 2);
            ASSERT_EQ(right->GetRowCount(), webCount + 2);
            EXPECT_EQ(left->GetItemText(0, 1), L"悬浇顶板钢束");
            EXPECT_EQ(right->GetItemText(0, 1), L"悬浇腹板钢束");
            EXPECT_EQ(left->GetColumnWidth(3) > 0, middleWeb);
            EXPECT_EQ(left->GetItemText(1, 3), middleWeb ? L"中腹板处" : L"");
            // Web tendons: inside of the side web and box centre read-only.
            EXPECT_FALSE(right->IsCellEditable(kFirstRow, 2));
            EXPECT_FALSE(right->IsCellEditable(kFirstRow, 4));
            EXPECT_TRUE(right->IsCellEditable(kFirstRow, 1));
            EXPECT_EQ(right->GetItemText(kFirstRow, 1), L"y");

            // The second top tendon inside the side web: hidden, then "Y"
            // shows it; the selected cell's ducts in colour 3.
            const Ducts hidden = DuctsOf(page, 0, 1, 1);
            ASSERT_GT(hidden.count, 0);
            EXPECT_EQ(hidden.shown, 0);
            TypeInGridCell(left, kFirstRow + 1, 2, "Y");
            EXPECT_EQ(left->GetItemText(kFirstRow + 1, 2), L"Y");
            const Ducts ticked = DuctsOf(page, 0, 1, 1);
            EXPECT_EQ(ticked.shown, ticked.count);
            EXPECT_EQ(ticked.colours, std::vector<int>(ticked.count, 3));

            // The first web tendon outside the side web: "n" hides it; the
            // right grid's selection in colour 4, the left one's back to 1.
            ASSERT_GT(DuctsOf(page, 1, 0, 0).shown, 0);
            TypeInGridCell(right, kFirstRow, 1, "n");
            const Ducts web = DuctsOf(page, 1, 0, 0);
            EXPECT_EQ(web.shown, 0);
            EXPECT_EQ(web.colours, std::vector<int>(web.count, 4));
            ClickGridCell(left, kFirstRow, 1);
            EXPECT_EQ(DuctsOf(page, 0, 1, 1).colours, std::vector<int>(ticked.count, 1));
            SaveScreenshot(&sheet, "pier_top");
            sheet.Tabs()->SetSelection(1);
            deskgui::Settle();
            SaveScreenshot(&sheet, "beam_end");
            sheet.Tabs()->SetSelection(2);
            deskgui::Settle();
            SaveScreenshot(&sheet, "mid_span");
            ClickOn(sheet.FindWindow(wxID_OK));
        });

    const CKxStrandKeySheet& after = Project().m_Pretension.m_StrandKeySheet;
    EXPECT_TRUE(Holds(after.m_aSideWebInner, topKey));
    EXPECT_FALSE(Holds(after.m_aSideWebOut, webKey));
    // The side-span and mid-span top tendons stay at the box centre.
    EXPECT_EQ(Keys(after.m_aBoxCenter), Keys(before.m_aBoxCenter));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(SectSheet, CancelLeavesTheKeySheet)
{
    const CKxStrandKeySheet before = Project().m_Pretension.m_StrandKeySheet;
    OpenFromTree<CKxPretensionSectSheet>(L"钢束断面布置",
                                         [&](CKxPretensionSectSheet& sheet)
                                         {
                                             TypeInGridCell(sheet.Page(0)->Grid(0), kFirstRow + 1, 2, "y");
                                             TypeInGridCell(sheet.Page(0)->Grid(1), kFirstRow, 1, "n");
                                             ClickOn(sheet.FindWindow(wxID_CANCEL));
                                         });
    const CKxStrandKeySheet& after = Project().m_Pretension.m_StrandKeySheet;
    EXPECT_EQ(Keys(after.m_aSideWebOut), Keys(before.m_aSideWebOut));
    EXPECT_EQ(Keys(after.m_aSideWebInner), Keys(before.m_aSideWebInner));
    EXPECT_EQ(Keys(after.m_aMidWeb), Keys(before.m_aMidWeb));
    EXPECT_EQ(Keys(after.m_aBoxCenter), Keys(before.m_aBoxCenter));
    EXPECT_FALSE(doc->IsModified());
}
