// The one sheet edit of the item commands, driven through its runner: for
// three sheets of different kinds, a value that does not read keeps the
// sheet open with the field named and selected and the project unchanged;
// the mended value is handed back on OK (the project marked modified);
// Cancel changes nothing.
#include "CKxLongStagSheet.h"
#include "CKxPretensionBasicSheet.h"
#include "CKxProjectInfoSheet.h"
#include "DefaultDesk.h"
#include "EventWait.h"
#include "GirderDeskIds.h"
#include "KxSheetEdit.h"
#include "ModalDriver.h"
#include "Screenshot.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <typeinfo>

namespace
{
struct SheetCase
{
    const char* name;
    int command;
    const std::type_info* sheet;
    int page; // the page window that holds the field (ids repeat across pages)
    int field;
    const wchar_t* label;
    double (*value)(const CKxProject&); // the project's value behind the field
    const wchar_t* good;
    double goodValue;
};

double DeckWidth(const CKxProject& p)
{
    return p.m_Contour.m_BoxGriderSection.m_dTopWidth;
}
double ZeroBlockLength(const CKxProject& p)
{
    return p.m_Contour.m_LongitudinalStag.m_dZeroBlockLength;
}
double WorkLength(const CKxProject& p)
{
    return p.m_Pretension.m_StrandSpecifications.m_dWorkLen;
}

const SheetCase kCases[] = {
    {"ProjectInfo", kIdProjectInfo, &typeid(CKxProjectInfoSheet), CKxProjectInfoSheet::kIdGeneralPage,
     CKxProjectInfoSheet::kIdDeckWidth, L"桥面宽度", &DeckWidth, L"13.25", 13.25},
    {"LongStag", kIdLongStag, &typeid(CKxLongStagSheet), 329, CKxLongStagSheet::kIdZeroBlock, L"零号块长度",
     &ZeroBlockLength, L"12.5", 12.5},
    {"PretensionBasic", kIdTendonBasic, &typeid(CKxPretensionBasicSheet), wxID_ANY, CKxPretensionBasicPage1::kIdWorkLen,
     L"工作长度", &WorkLength, L"0.85", 0.85},
};

class SheetEdit : public deskgui::DefaultDesk, public testing::WithParamInterface<SheetCase>
{
protected:
    void TearDown() override
    {
        SetSheetRunner({});
        DefaultDesk::TearDown();
    }

    // The field of the case in the sheet on screen.
    static wxTextCtrl* Field(wxDialog& sheet)
    {
        wxWindow* scope = &sheet;
        if (GetParam().page != wxID_ANY)
            scope = sheet.FindWindow(GetParam().page);
        auto* field = scope ? dynamic_cast<wxTextCtrl*>(scope->FindWindow(GetParam().field)) : nullptr;
        EXPECT_NE(field, nullptr) << "no field " << GetParam().field;
        return field;
    }

    // Replaces the field's text as a user does: the pointer onto it, all
    // selected, the keys typed.
    static void Type(wxTextCtrl* field, const wchar_t* text)
    {
        ShowFieldOf(field);
        MovePointerOnto(field);
        field->SetFocus();
        field->SelectAll();
        WaitForIdle();
        wxUIActionSimulator user;
        user.Text(wxString(text).utf8_str());
        WaitUntil([&] { return field->GetValue() == wxString(text); }, std::chrono::seconds(10));
    }

    // Turns the sheet's notebook to the page that holds the field.
    static void ShowFieldOf(wxTextCtrl* field)
    {
        for (wxWindow* inner = field; inner && !inner->IsTopLevel(); inner = inner->GetParent())
            if (auto* book = dynamic_cast<wxBookCtrlBase*>(inner->GetParent()))
                if (const int page = book->FindPage(inner); page != wxNOT_FOUND)
                    book->SetSelection(static_cast<size_t>(page));
        WaitForPaint(field);
    }

    static void Press(wxDialog& sheet, int button)
    {
        ClickOn(sheet.FindWindow(button));
        WaitForIdle();
    }

    // Runs the case's command with script inside its sheet; the sheet's type
    // is checked.
    void RunSheetCommand(ModalDriver::Script script)
    {
        int runs = 0;
        SetSheetRunner(
            [&](wxDialog& sheet, const std::function<int()>& showModal)
            {
                ++runs;
                EXPECT_TRUE(typeid(sheet) == *GetParam().sheet) << typeid(sheet).name();
                return ModalDriver::Run(showModal,
                                        [&](wxDialog& shown)
                                        {
                                            EXPECT_EQ(&shown, &sheet);
                                            shown.Move(20, 20);
                                            script(shown);
                                        });
            });
        wxCommandEvent command(wxEVT_MENU, GetParam().command);
        frame->ProcessWindowEvent(command);
        WaitForIdle();
        EXPECT_EQ(runs, 1) << "the command did not run its sheet through the runner";
    }
};

TEST_P(SheetEdit, AValueThatDoesNotReadKeepsTheSheetOpenWithTheFieldSelected)
{
    const double before = GetParam().value(Project());
    RunSheetCommand(
        [&](wxDialog& sheet)
        {
            wxTextCtrl* field = Field(sheet);
            ASSERT_NE(field, nullptr);
            Type(field, L"abc");
            Press(sheet, wxID_OK);
            EXPECT_TRUE(sheet.IsModal()) << "the sheet closed over a value that does not read";
            ASSERT_FALSE(sink.Messages().empty()) << "nothing was said";
            const CString said = sink.Messages().back().text;
            EXPECT_NE(said.Find(GetParam().label), -1) << "the message names no field: " << said.ToUtf8();
            EXPECT_EQ(wxWindow::FindFocus(), field) << "the bad field is not focused";
            long from = 0, to = 0;
            field->GetSelection(&from, &to);
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, field->GetLastPosition()) << "the bad text is not selected";
            EXPECT_EQ(GetParam().value(Project()), before);
            EXPECT_FALSE(doc->IsModified());
            SaveScreenshot(&sheet, "refused");

            Type(field, GetParam().good);
            Press(sheet, wxID_OK);
            EXPECT_FALSE(sheet.IsModal()) << "the mended sheet did not close";
        });
    EXPECT_DOUBLE_EQ(GetParam().value(Project()), GetParam().goodValue);
    EXPECT_TRUE(doc->IsModified());
}

TEST_P(SheetEdit, CancelLeavesTheProjectAsItWas)
{
    const double before = GetParam().value(Project());
    RunSheetCommand(
        [&](wxDialog& sheet)
        {
            wxTextCtrl* field = Field(sheet);
            ASSERT_NE(field, nullptr);
            Type(field, GetParam().good);
            Press(sheet, wxID_CANCEL);
        });
    EXPECT_EQ(GetParam().value(Project()), before);
    EXPECT_FALSE(doc->IsModified());
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetEdit, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

// The runner answers without showing the sheet: OK hands the sheet's copy
// back as it stands, Cancel drops it.
class SheetEditAnswered : public deskgui::DefaultDesk
{
protected:
    void TearDown() override
    {
        SetSheetRunner({});
        DefaultDesk::TearDown();
    }
};

TEST_F(SheetEditAnswered, OkHandsTheSheetsCopyBackAndCancelDropsIt)
{
    const double before = WorkLength(Project());
    for (const int answer : {wxID_CANCEL, wxID_OK})
    {
        SetSheetRunner(
            [answer](wxDialog& sheet, const std::function<int()>&)
            {
                auto* basic = dynamic_cast<CKxPretensionBasicSheet*>(&sheet);
                EXPECT_NE(basic, nullptr);
                if (basic)
                    basic->m_Specifications.m_dWorkLen = 0.95;
                return answer;
            });
        wxCommandEvent command(wxEVT_MENU, kIdTendonBasic);
        frame->ProcessWindowEvent(command);
        if (answer == wxID_CANCEL)
        {
            EXPECT_EQ(WorkLength(Project()), before);
            EXPECT_FALSE(doc->IsModified());
        }
    }
    EXPECT_EQ(WorkLength(Project()), 0.95);
    EXPECT_TRUE(doc->IsModified());
}
} // namespace
