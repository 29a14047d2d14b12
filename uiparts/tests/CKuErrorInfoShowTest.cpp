#include "CKuErrorInfoShow.h"

#include <gtest/gtest.h>

namespace
{
TEST(ErrorInfoShow, DefaultsAreOneBlankNamesAndEverySwitchOn)
{
    const CKuErrorInfoShow show;
    EXPECT_EQ(show.GetSoftName(), CString(L" "));
    EXPECT_EQ(show.GetInfoPath(), CString(L" "));
    EXPECT_EQ(show.GetEnableTitleBrief(), 1);
    EXPECT_EQ(show.GetEnableDescrip(), 1);
    EXPECT_EQ(show.GetEnableResize(), 1);
    EXPECT_EQ(show.GetEnableShow(), 1);
    EXPECT_EQ(show.GetTitleIcon(), nullptr);
    int w = -1, h = -1;
    show.GetDetailsWnd(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(ErrorInfoShow, ACopyCarriesEverySetting)
{
    CKuErrorInfoShow show;
    show.SetSoftName(L"箱梁设计");
    show.SetInfoPath(L"help\\");
    show.SetDetailsWnd(640, 480);
    show.SetEnableResize(0);
    show.SetEnableShow(0);
    CKuErrorInfoShow copy;
    copy = show;
    EXPECT_EQ(copy.GetSoftName(), CString(L"箱梁设计"));
    EXPECT_EQ(copy.GetInfoPath(), CString(L"help\\"));
    EXPECT_EQ(copy.GetDetailsWndWidth(), 640);
    EXPECT_EQ(copy.GetDetailsWndHeight(), 480);
    EXPECT_EQ(copy.GetEnableResize(), 0);
    EXPECT_EQ(CKuErrorInfoShow(show).GetEnableShow(), 0);
}

TEST(ErrorInfoShow, ShowSwitchOffAnswersAtOnceWithoutAWindow)
{
    CKuErrorInfoShow show;
    show.SetEnableShow(0);
    EXPECT_EQ(show.ShowError(CKuErrorInfoShow::StyleOk, L"x", 12, L"t", 1), CKuErrorInfoShow::ResultOk);
    EXPECT_EQ(show.ShowError(CKuErrorInfoShow::StyleYesNo, L"x", 12, L"t", 1), CKuErrorInfoShow::ResultYes);
    EXPECT_EQ(show.ShowError(CKuErrorInfoShow::StyleYesNoCancel, L"x", 12, L"t", 0), CKuErrorInfoShow::ResultYes);
    EXPECT_EQ(show.ShowError(static_cast<CKuErrorInfoShow::Style>(7), L"x", 12, L"t", 0), CKuErrorInfoShow::ResultOk);
}
} // namespace
