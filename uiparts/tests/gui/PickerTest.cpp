#include "CKuMaterialCmbs.h"
#include "CKuRealEdit.h"
#include "EventWait.h"
#include "Screenshot.h"
#include "Simulate.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/uiaction.h>

namespace
{
class PickerTest : public testing::Test
{
protected:
    PickerTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "pickers", wxPoint(30, 30), wxSize(420, 220));
        m_frame->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ++m_ownerEvents; });
        m_grade = new CKuRebarGradeCmb;
        m_grade->Create(m_frame, 101, wxPoint(10, 10), wxSize(180, -1));
        m_diameter = new CKuRebarDiameterCmb;
        m_diameter->Create(m_frame, 102, wxPoint(210, 10), wxSize(180, -1));
        m_concrete = new CKuConcreteCmb;
        m_concrete->Create(m_frame, 103, wxPoint(10, 70), wxSize(180, -1));
        m_edit = new CKuRealEdit;
        m_edit->Create(m_frame, 104, wxPoint(210, 70), wxSize(180, -1));
        m_grade->AttachDiameter(m_diameter);
        m_frame->Show();
        FlushWindow(m_frame);
    }
    ~PickerTest() override
    {
        m_frame->Destroy();
        FlushWindow(nullptr);
    }

    wxFrame* m_frame = nullptr;
    CKuRebarGradeCmb* m_grade = nullptr;
    CKuRebarDiameterCmb* m_diameter = nullptr;
    CKuConcreteCmb* m_concrete = nullptr;
    CKuRealEdit* m_edit = nullptr;
    int m_ownerEvents = 0;
    wxUIActionSimulator m_sim;
};

TEST_F(PickerTest, ChoosingHPB235OverA25RefillsTheDiametersAndSelects8)
{
    EXPECT_EQ(m_grade->InitCmbList(CKuRebarGradeCmb::HRB335), 1);
    EXPECT_EQ(m_diameter->InitCmbList(CKuRebarGradeCmb::HRB335, 25), 11);
    EXPECT_EQ(m_concrete->InitCmbList(50), 7);
    EXPECT_EQ(m_concrete->GetStringSelection(), "C50");
    // The user clicks into the grade box and takes the item above by key.
    ClickOn(m_grade);
    ASSERT_TRUE(WaitUntil([&] { return wxWindow::FindFocus() == m_grade; })) << "the box took no focus";
    m_sim.Char(WXK_UP);
    m_sim.Char(WXK_RETURN);
    WaitUntil([&] { return m_grade->GetGrade() == CKuRebarGradeCmb::HPB235; });
    EXPECT_EQ(m_grade->GetGrade(), CKuRebarGradeCmb::HPB235);
    EXPECT_EQ(m_diameter->GetCount(), 8u);
    EXPECT_EQ(m_diameter->GetDiameter(), 8);
    EXPECT_EQ(m_ownerEvents, 0) << "the grade list keeps its selection change to itself";
    SaveScreenshot(m_frame);
}

TEST_F(PickerTest, TheNumericEditDropsWhatCannotMakeANumber)
{
    m_edit->SetFocus();
    ClickOn(m_edit);
    m_sim.Text("-12");
    Settle();
    EXPECT_EQ(m_edit->GetValue(), "-12");
    m_edit->SetInsertionPoint(0);
    m_sim.Text("5");
    Settle();
    EXPECT_EQ(m_edit->GetValue(), "-12") << "no digit before the sign";
    m_edit->SetInsertionPoint(1);
    m_sim.Text("5.");
    Settle();
    EXPECT_EQ(m_edit->GetValue(), "-5.12");
    m_edit->SetInsertionPointEnd();
    m_sim.Text(".-");
    Settle();
    EXPECT_EQ(m_edit->GetValue(), "-5.12");
    m_edit->SelectAll();
    m_sim.Text("+");
    Settle();
    EXPECT_EQ(m_edit->GetValue(), "+");
    m_edit->SetNegativeFlag(0);
    m_edit->SelectAll();
    m_sim.Text("-3");
    Settle();
    EXPECT_EQ(m_edit->GetValue(), "3");
}
} // namespace
