#include "CKxDeskInstance.h"

#include "DeskTestEnv.h"
#include "MessageSink.h"
#include "NamedMutex.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

TEST(DeskInstance, ASecondStartIsToldAndTheFirstRunsOn)
{
    DeskTestEnv env;
    CRecordingMessageSink sink;
    CScopedMessageSink scoped(sink);
    CKxDeskInstance first;
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_TRUE(CNamedMutex::IsHeld(L"{BOXPLOT_UI_MUTEX_EXE}"));
    {
        CKxDeskInstance second;
        EXPECT_FALSE(second.Claim());
        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].text, CKxDeskInstance::kRunningText);
        EXPECT_EQ(sink.Messages()[0].title, L"Brenmor变截面箱梁绘图系统");
        EXPECT_EQ(sink.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
    }
    EXPECT_TRUE(first.OwnsMutex());
    EXPECT_TRUE(CNamedMutex::IsHeld(L"{BOXPLOT_UI_MUTEX_EXE}"));
}

TEST(DeskInstance, ExitRemovesTheHostListOnlyWhenItExists)
{
    DeskTestEnv env;
    const CString folder = CString::FromUtf8(env.folder.path().string());
    WriteFileBytes(env.folder / "other.txt", "x");
    EXPECT_FALSE(CKxDeskInstance::RemoveHostList(folder));
    EXPECT_TRUE(std::filesystem::exists(env.folder / "other.txt"));
    WriteFileBytes(env.folder / "acad.rx", "/x/libgirderplot.so\r\n");
    EXPECT_TRUE(CKxDeskInstance::RemoveHostList(folder));
    EXPECT_FALSE(std::filesystem::exists(env.folder / "acad.rx"));
    EXPECT_TRUE(std::filesystem::exists(env.folder / "other.txt"));
}

TEST(DeskInstance, ProgramFolderIsTheTestsFolder)
{
    const CString folder = CKxDeskInstance::ProgramFolder();
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder.ToUtf8()) / "girderdesk_tests"));
}
