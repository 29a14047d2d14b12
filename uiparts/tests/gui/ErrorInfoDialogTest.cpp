#include "CKuErrorInfoDialog.h"
#include "CKuErrorInfoShow.h"
#include "EventWait.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "Simulate.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include <fstream>

namespace
{
wxString Label(wxWindow* dialog, int id)
{
    wxWindow* w = dialog->FindWindow(id);
    return w ? w->GetLabel() : wxString("<none>");
}

bool Shown(wxWindow* dialog, int id)
{
    wxWindow* w = dialog->FindWindow(id);
    return w && w->IsShown();
}

// Style 2 with a detail page: "详细" shows the page, a resize keeps the
// buttons at the corner, Escape closes the dialog without an answer button.
TEST(ErrorInfoDialog, DetailsShowThePageAndEscapeAnswersCancel)
{
    TestFolder folder;
    std::ofstream(folder / "12.html") << "<html><body><h3>Error 12</h3><p>The web height is zero.</p></body></html>";
    std::string infoPath = folder.path().string() + "/";
    for (char& c : infoPath)
        if (c == '/')
            c = '\\'; // as a Windows caller writes it

    CKuErrorInfoShow show;
    show.SetInfoPath(CString::FromUtf8(infoPath));
    show.SetDetailsWnd(560, 360);

    ModalDriver driver(
        [&](wxDialog& shown)
        {
            auto* dialog = dynamic_cast<CKuErrorInfoDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            dialog->Move(40, 40);
            SaveScreenshot(dialog, "message");
            EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("除零"));
            EXPECT_FALSE(dialog->HasFlag(wxMAXIMIZE_BOX));
            EXPECT_EQ(Label(dialog, CKuErrorInfoDialog::IDC_CODE), wxString::FromUTF8("错误编码：12"));
            EXPECT_EQ(Label(dialog, CKuErrorInfoDialog::IDC_DESCRIPTION), wxString::FromUTF8("错误描述：腹板高度为零"));
            EXPECT_EQ(Label(dialog, CKuErrorInfoDialog::IDC_LEFT), wxString::FromUTF8("是"));
            EXPECT_EQ(Label(dialog, CKuErrorInfoDialog::IDC_MIDDLE), wxString::FromUTF8("否"));
            EXPECT_EQ(Label(dialog, CKuErrorInfoDialog::IDC_RIGHT), wxString::FromUTF8("取消"));
            EXPECT_TRUE(Shown(dialog, CKuErrorInfoDialog::IDC_DETAILS));
            EXPECT_TRUE(Shown(dialog, CKuErrorInfoDialog::IDC_ICON));
            EXPECT_FALSE(Shown(dialog, CKuErrorInfoDialog::IDC_BROWSER));
            ClickOn(dialog->FindWindow(CKuErrorInfoDialog::IDC_DETAILS));
            ASSERT_TRUE(WaitUntil([&] { return dialog->IsDetailsView(); })) << "详细 showed no page";

            const wxImage shot = SaveScreenshot(dialog, "details");
            EXPECT_TRUE(shot.IsOk());
            EXPECT_EQ(dialog->GetSize(), wxSize(560, 360));
            EXPECT_TRUE(Shown(dialog, CKuErrorInfoDialog::IDC_BROWSER));
            EXPECT_FALSE(Shown(dialog, CKuErrorInfoDialog::IDC_CODE));
            EXPECT_FALSE(Shown(dialog, CKuErrorInfoDialog::IDC_DETAILS));
            EXPECT_FALSE(Shown(dialog, CKuErrorInfoDialog::IDC_FRAME));
            EXPECT_TRUE(Shown(dialog, CKuErrorInfoDialog::IDC_RIGHT));
            EXPECT_TRUE(dialog->HasFlag(wxMAXIMIZE_BOX));
            EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER));
            EXPECT_EQ(dialog->GetShownPage(), CString::FromUtf8((folder / "12.html").string()));
            EXPECT_NE(dialog->GetBrowser()->ToText().Find("The web height is zero."), wxNOT_FOUND);
            // The answer buttons sit at the bottom right, the page fills the rest.
            const wxSize client = dialog->GetClientSize();
            const wxRect right = dialog->FindWindow(CKuErrorInfoDialog::IDC_RIGHT)->GetRect();
            const wxRect page = dialog->GetBrowser()->GetRect();
            EXPECT_GT(right.x, client.x * 2 / 3);
            EXPECT_GT(right.y, page.GetBottom());
            EXPECT_GT(page.width, client.x * 3 / 4);

            // Grown, the buttons keep to the corner and the page grows.
            dialog->SetClientSize(client + wxSize(100, 60));
            ASSERT_TRUE(WaitUntil([&] { return dialog->GetClientSize() != client; })) << "the dialog kept its size";
            WaitForIdle();
            const wxSize grown = dialog->GetClientSize() - client;
            const wxRect rightAfter = dialog->FindWindow(CKuErrorInfoDialog::IDC_RIGHT)->GetRect();
            const wxRect pageAfter = dialog->GetBrowser()->GetRect();
            EXPECT_EQ(rightAfter.GetPosition(), right.GetPosition() + wxPoint(grown.x, grown.y));
            EXPECT_EQ(pageAfter.GetSize(), page.GetSize() + grown);
            SaveScreenshot(dialog, "resized");

            // Escape with the pointer over the dialog (the keyboard follows it).
            wxWindow* rightButton = dialog->FindWindow(CKuErrorInfoDialog::IDC_RIGHT);
            MovePointerOnto(rightButton);
            rightButton->SetFocus();
            Settle();
            EXPECT_TRUE(PressKeyNow(0xff1b));
            EXPECT_TRUE(WaitUntil([&] { return !dialog->IsModal(); })) << "Escape left the dialog open";
        });
    const CKuErrorInfoShow::Result answer =
        show.ShowError(CKuErrorInfoShow::StyleYesNoCancel, L"腹板高度为零", 12, L"除零", 1);
    EXPECT_TRUE(driver.Driven()) << "no dialog was shown";
    EXPECT_EQ(answer, CKuErrorInfoShow::ResultCancel);
}

// Style 1: a click on the right button answers "否".
TEST(ErrorInfoDialog, StyleOneAnswersNoFromTheRightButton)
{
    CKuErrorInfoShow show;
    show.SetEnableTitleBrief(0);
    show.SetSoftName(L"箱梁设计");
    ModalDriver driver(
        [&](wxDialog& shown)
        {
            auto* dialog = dynamic_cast<CKuErrorInfoDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            dialog->Move(40, 40);
            FlushWindow(dialog);
            EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("箱梁设计"));
            EXPECT_FALSE(Shown(dialog, CKuErrorInfoDialog::IDC_LEFT));
            EXPECT_FALSE(Shown(dialog, CKuErrorInfoDialog::IDC_DETAILS)); // the call allows no details
            EXPECT_EQ(Label(dialog, CKuErrorInfoDialog::IDC_MIDDLE), wxString::FromUTF8("是"));
            ClickOn(dialog->FindWindow(CKuErrorInfoDialog::IDC_RIGHT));
        });
    const auto answer = show.ShowError(CKuErrorInfoShow::StyleYesNo, L"是否继续？", 3, L"t", 0);
    EXPECT_TRUE(driver.Driven()) << "no dialog was shown";
    EXPECT_EQ(answer, CKuErrorInfoShow::ResultNo);
}
} // namespace
