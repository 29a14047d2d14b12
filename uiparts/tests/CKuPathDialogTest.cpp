#include "CKuPathDialog.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
// Stands in for the user at the chooser: notes what it was shown and
// answers with a preset folder, or cancels.
class ScriptedPicker : public CKuPathDialog
{
public:
    using CKuPathDialog::CKuPathDialog;

    bool cancel = false;
    CString answer;
    CString shownTitle;
    CString shownStart;
    int shows = 0;

protected:
    bool ShowChooser(const CString& title, const CString& startFolder, UINT, CString& chosen) override
    {
        ++shows;
        shownTitle = title;
        shownStart = startFolder;
        if (cancel)
            return false;
        chosen = answer;
        return true;
    }
};

CString Utf8(const std::filesystem::path& p)
{
    return CString::FromUtf8(p.string());
}

TEST(PathDialog, DefaultsAndCopies)
{
    ScriptedPicker picker;
    EXPECT_EQ(picker.GetTitle(), CString(L"选择文件夹"));
    EXPECT_EQ(picker.GetFlagStyle(), 0x50u);
    CKuPathDialog stored(L"/tmp", L"桥梁", 0x10);
    CKuPathDialog copy = stored;
    EXPECT_EQ(copy.GetInitPath(), CString(L"/tmp"));
    EXPECT_EQ(copy.GetTitle(), CString(L"桥梁"));
    EXPECT_EQ(copy.GetFlagStyle(), 0x10u);
}

TEST(PathDialog, TheChooserShowsTheTitleOrOpenAndStartsAtTheStoredFolder)
{
    TestFolder folder;
    ScriptedPicker picker;
    picker.cancel = true;
    CString path;
    picker.DoModal(path);
    EXPECT_EQ(picker.shownTitle, CString(L"选择文件夹"));
    EXPECT_TRUE(picker.shownStart.IsEmpty());

    picker.SetTitle(L"");
    picker.SetInitPath(Utf8(folder.path()));
    picker.DoModal(path);
    EXPECT_EQ(picker.shownTitle, CString(L"Open"));
    EXPECT_EQ(picker.shownStart, Utf8(folder.path()));

    picker.SetInitPath(Utf8(folder / "missing"));
    picker.DoModal(path);
    EXPECT_TRUE(picker.shownStart.IsEmpty()) << "a folder that is gone is not offered";
}

TEST(PathDialog, OnlyAChosenFolderReachesTheCaller)
{
    TestFolder folder;
    std::ofstream(folder / "file.txt") << "x";
    ScriptedPicker picker;
    CString path = L"unchanged";

    picker.cancel = true;
    EXPECT_EQ(picker.DoModal(path), 0);
    EXPECT_EQ(path, CString(L"unchanged"));

    picker.cancel = false;
    picker.answer = Utf8(folder / "file.txt");
    EXPECT_EQ(picker.DoModal(path), 0);
    EXPECT_EQ(path, CString(L"unchanged"));

    picker.answer = Utf8(folder.path());
    EXPECT_NE(picker.DoModal(path), 0);
    EXPECT_EQ(path, Utf8(folder.path()));
    EXPECT_EQ(picker.GetResult(), Utf8(folder.path()));
    EXPECT_EQ(picker.shows, 3);
}
} // namespace
