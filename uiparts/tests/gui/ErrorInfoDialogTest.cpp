#include "CKuErrorInfoDialog.h"
#include "CKuErrorInfoShow.h"
#include "GuiKeys.h"
#include "GuiScript.h"
#include "Screenshot.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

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

    CKuErrorInfoDialog* dialog = nullptr;
    wxUIActionSimulator sim;
    wxPoint rightBefore, pageSizeBefore;
    wxSize clientBefore;
    GuiScript script;
    script.Then(
        [&]
        {
            dialog = ShownWindow<CKuErrorInfoDialog>();
            return dialog != nullptr;
        });
    script.Then(
        [&]
        {
            // The message view: wait until it is on the screen.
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
            sim.MouseMove(ScreenCentre(dialog->FindWindow(CKuErrorInfoDialog::IDC_DETAILS)));
            PumpFor(100);
            sim.MouseClick();
            return true;
        });
    script.Then([&] { return dialog->IsDetailsView(); });
    script.Then(
        [&]
        {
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
            clientBefore = client;
            rightBefore = right.GetPosition();
            pageSizeBefore = wxPoint(page.width, page.height);
            dialog->SetClientSize(client + wxSize(100, 60));
            return true;
        });
    script.Then(
        [&]
        {
            if (dialog->GetClientSize() == clientBefore)
                return false;
            const wxSize grown = dialog->GetClientSize() - clientBefore;
            const wxRect right = dialog->FindWindow(CKuErrorInfoDialog::IDC_RIGHT)->GetRect();
            const wxRect page = dialog->GetBrowser()->GetRect();
            EXPECT_EQ(right.GetPosition(), rightBefore + wxPoint(grown.x, grown.y));
            EXPECT_EQ(wxPoint(page.width, page.height), pageSizeBefore + wxPoint(grown.x, grown.y));
            SaveScreenshot(dialog, "resized");
            wxWindow* rightButton = dialog->FindWindow(CKuErrorInfoDialog::IDC_RIGHT);
            sim.MouseMove(ScreenCentre(rightButton));
            rightButton->SetFocus();
            return true;
        });
    script.Then(
        [&]
        {
            EXPECT_TRUE(PressKeyNow(0xff1b)); // Escape
            return true;
        });

    script.Begin(30,
                 [&]
                 {
                     if (dialog)
                         dialog->EndModal(wxID_CANCEL);
                 });
    const CKuErrorInfoShow::Result answer =
        show.ShowError(CKuErrorInfoShow::StyleYesNoCancel, L"腹板高度为零", 12, L"除零", 1);
    script.Stop();
    EXPECT_TRUE(script.Done()) << "stopped before step " << script.StepReached();
    EXPECT_EQ(answer, CKuErrorInfoShow::ResultCancel);
}

// Style 1: a click on the right button answers "否".
TEST(ErrorInfoDialog, StyleOneAnswersNoFromTheRightButton)
{
    CKuErrorInfoShow show;
    show.SetEnableTitleBrief(0);
    show.SetSoftName(L"箱梁设计");
    CKuErrorInfoDialog* dialog = nullptr;
    wxUIActionSimulator sim;
    GuiScript script;
    script.Then(
        [&]
        {
            dialog = ShownWindow<CKuErrorInfoDialog>();
            return dialog != nullptr;
        });
    script.Then(
        [&]
        {
            dialog->Move(40, 40);
            FlushWindow(dialog);
            EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("箱梁设计"));
            EXPECT_FALSE(Shown(dialog, CKuErrorInfoDialog::IDC_LEFT));
            EXPECT_FALSE(Shown(dialog, CKuErrorInfoDialog::IDC_DETAILS)); // the call allows no details
            EXPECT_EQ(Label(dialog, CKuErrorInfoDialog::IDC_MIDDLE), wxString::FromUTF8("是"));
            sim.MouseMove(ScreenCentre(dialog->FindWindow(CKuErrorInfoDialog::IDC_RIGHT)));
            PumpFor(100);
            sim.MouseClick();
            return true;
        });
    script.Begin(30,
                 [&]
                 {
                     if (dialog)
                         dialog->EndModal(wxID_CANCEL);
                 });
    const auto answer = show.ShowError(CKuErrorInfoShow::StyleYesNo, L"是否继续？", 3, L"t", 0);
    script.Stop();
    EXPECT_TRUE(script.Done()) << "stopped before step " << script.StepReached();
    EXPECT_EQ(answer, CKuErrorInfoShow::ResultNo);
}
} // namespace
