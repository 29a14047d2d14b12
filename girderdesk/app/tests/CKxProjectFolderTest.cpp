#include "CKxProjectFolder.h"

#include "CKxSystem.h"
#include "DeskTestEnv.h"
#include "MessageSink.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
class ProjectFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        saved = CKxSystem::GetDefaultLocation();
        std::filesystem::create_directories(env.folder / "install" / "Config");
        WriteFileBytes(env.folder / "install" / "Config" / "标准.xml", "<config/>");
        CKxSystem::SetDefaultLocation(CString::FromUtf8((env.folder / "install").string()));
        std::filesystem::create_directories(env.folder / "work");
        project = CString::FromUtf8((env.folder / "work" / "a.bxp").string());
    }
    void TearDown() override { CKxSystem::SetDefaultLocation(saved); }

    DeskTestEnv env;
    CRecordingMessageSink sink;
    CScopedMessageSink scoped{sink};
    CString saved;
    CString project;
};
} // namespace

TEST_F(ProjectFolder, LocalConfigIsMadeBesideTheProjectOnce)
{
    EXPECT_TRUE(CKxProjectFolder::CanCreateLocalConfig(project));
    EXPECT_FALSE(CKxProjectFolder::CanDeleteLocalConfig(project));
    ASSERT_TRUE(CKxProjectFolder::CreateLocalConfig(project, L"标准"));
    EXPECT_EQ(ReadFileBytes(env.folder / "work" / "a.xml"), "<config/>");
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, CKxProjectFolder::kCreated);
    EXPECT_EQ(sink.Messages()[0].title, L"创建配置");
    // The second time the command is disabled.
    EXPECT_FALSE(CKxProjectFolder::CanCreateLocalConfig(project));
    EXPECT_TRUE(CKxProjectFolder::CanDeleteLocalConfig(project));
}

TEST_F(ProjectFolder, MissingSystemConfigIsReported)
{
    EXPECT_FALSE(CKxProjectFolder::CreateLocalConfig(project, L"没有"));
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"项目所设置的系统配置不存在，无法创建本地配置！");
    EXPECT_EQ(sink.Messages()[0].title, L"无法创建");
    EXPECT_FALSE(std::filesystem::exists(env.folder / "work" / "a.xml"));
}

TEST_F(ProjectFolder, FailedCopyIsReportedNotAnnouncedAsDone)
{
    const CString elsewhere = CString::FromUtf8((env.folder / "gone" / "b.bxp").string());
    EXPECT_FALSE(CKxProjectFolder::CreateLocalConfig(elsewhere, L"标准"));
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_NE(sink.Messages()[0].text.Find(L"无法在项目文件夹下创建本地配置"), -1);
    EXPECT_EQ(sink.Messages()[0].title, L"创建配置");
}

TEST_F(ProjectFolder, DeleteAsksFirst)
{
    WriteFileBytes(env.folder / "work" / "a.xml", "<local/>");
    sink.QueueAnswer(IDNO);
    EXPECT_FALSE(CKxProjectFolder::DeleteLocalConfig(project));
    EXPECT_TRUE(std::filesystem::exists(env.folder / "work" / "a.xml"));
    sink.QueueAnswer(IDYES);
    EXPECT_TRUE(CKxProjectFolder::DeleteLocalConfig(project));
    EXPECT_FALSE(std::filesystem::exists(env.folder / "work" / "a.xml"));
    ASSERT_EQ(sink.Messages().size(), 2u);
    EXPECT_EQ(sink.Messages()[0].text, L"本地同名配置删除后无法恢复，确认需要删除？");
    EXPECT_EQ(sink.Messages()[0].type, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(ProjectFolder, ShortPathsDisableEverything)
{
    EXPECT_FALSE(CKxProjectFolder::CanCreateLocalConfig(L"a.bxp"));
    EXPECT_FALSE(CKxProjectFolder::CanOpenFolder(L"a.bxp"));
    EXPECT_TRUE(CKxProjectFolder::CanOpenFolder(L"/a.bxp"));
    EXPECT_FALSE(CKxProjectFolder::OpenFolder(L""));
}

TEST_F(ProjectFolder, OpenFolderStartsTheFileManagerOnTheFolder)
{
    const std::filesystem::path manager = env.folder / "manager.sh";
    const std::filesystem::path out = env.folder / "shown.txt";
    WriteFileBytes(manager, "#!/bin/sh\nprintf '%s' \"$1\" > '" + out.string() + "'\n");
    std::filesystem::permissions(manager, std::filesystem::perms::owner_all);
    ASSERT_TRUE(CKxProjectFolder::OpenFolder(project, CString::FromUtf8(manager.string())));
    for (int i = 0; i < 100 && ReadFileBytes(out).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadFileBytes(out), (env.folder / "work").string());
}
