#include "CKxProjectDocument.h"

#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "DeskTestEnv.h"
#include "MessageSink.h"
#include "RowName.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace
{
// Records what the document tells the windows and answers the save dialog.
struct Windows : CKxDocumentWindows
{
    void ProjectChanged(CKxProject* project) override { calls.push_back(L"changed"), changed = project; }
    void SketchItemChanged(int item, int zoom) override
    {
        calls.push_back(L"sketch " + std::to_wstring(item) + L" " + std::to_wstring(zoom));
    }
    bool AskSavePath(CString& path) override
    {
        ++asked;
        path = answer;
        return !answer.IsEmpty();
    }
    std::vector<std::wstring> calls;
    CKxProject* changed = nullptr;
    CString answer;
    int asked = 0;
};

class ProjectDocument : public testing::Test
{
protected:
    CString PathOf(const char* name) const { return CString::FromUtf8((env.folder / name).string()); }
    // A project file whose format number is patched to 7.
    CString NewerFile()
    {
        const CString path = PathOf("newer.bxp");
        CKxProject project;
        project.ParamInit();
        EXPECT_EQ(CKxProjectFile::WriteFile(path, &project), CKxProjectFile::FileOk);
        std::string bytes = ReadFileBytes(path.ToUtf8());
        bytes[0] = 7;
        EXPECT_TRUE(WriteFileBytes(path.ToUtf8(), bytes));
        return path;
    }

    DeskTestEnv env;
    CRecordingMessageSink sink;
    CScopedMessageSink scoped{sink};
    Windows windows;
    CKxProjectDocument doc{&windows};
};
} // namespace

TEST_F(ProjectDocument, NewPublishesNullAndTellsTheWindows)
{
    CKxSystem::SetCurrentProjectFile(L"/somewhere/old.bxp");
    doc.Project().m_General.m_SpanLayout.m_dSideSpan = 50.0;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
    EXPECT_EQ(doc.Project().m_General.m_SpanLayout.m_dSideSpan, 66.0);
    EXPECT_EQ(windows.calls, (std::vector<std::wstring>{L"changed", L"sketch 1 1"}));
    EXPECT_EQ(windows.changed, &doc.Project());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

TEST_F(ProjectDocument, SaveOfANewProjectAsksWritesFormatSixThenPublishes)
{
    doc.OnNewDocument();
    doc.SetModifiedFlag();
    windows.answer = PathOf("bridge.bxp");
    ASSERT_TRUE(doc.OnFileSave());
    EXPECT_EQ(windows.asked, 1);
    const std::string bytes = ReadFileBytes(windows.answer.ToUtf8());
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x06\x00\x00\x00", 4));
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), windows.answer);
    EXPECT_EQ(doc.GetPathName(), windows.answer);
    EXPECT_FALSE(doc.IsModified());

    // The next save writes to the path without asking.
    doc.Project().m_General.m_SpanLayout.m_dSideSpan = 70.0;
    ASSERT_TRUE(doc.OnFileSave());
    EXPECT_EQ(windows.asked, 1);
    CKxProject reread;
    ASSERT_EQ(CKxProjectFile::ReadFile(windows.answer, &reread), CKxProjectFile::FileOk);
    EXPECT_EQ(reread.m_General.m_SpanLayout.m_dSideSpan, 70.0);
}

TEST_F(ProjectDocument, CancelledSaveChangesNothing)
{
    doc.OnNewDocument();
    EXPECT_FALSE(doc.OnFileSave());
    EXPECT_EQ(windows.asked, 1);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

TEST_F(ProjectDocument, FailedWriteKeepsPathAndPublishedValue)
{
    doc.OnNewDocument();
    windows.answer = PathOf("no-such-folder/bridge.bxp");
    EXPECT_FALSE(doc.OnFileSave());
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].title, L"无法保存");
}

TEST_F(ProjectDocument, OpenPublishesThePathAndTellsTheWindows)
{
    const CString path = PathOf("open.bxp");
    CKxProject project;
    project.ParamInit();
    project.m_General.m_SpanLayout.m_dMidSpan = 100.0;
    ASSERT_EQ(CKxProjectFile::WriteFile(path, &project), CKxProjectFile::FileOk);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.Project().m_General.m_SpanLayout.m_dMidSpan, 100.0);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), path);
    EXPECT_EQ(windows.calls, (std::vector<std::wstring>{L"changed", L"sketch 1 1"}));
    EXPECT_TRUE(sink.Messages().empty());
}

// How a refused file is made from a good one.
enum class Bad
{
    Newer,     // format number 7
    Damaged,   // cut in half
    Empty,     // no bytes
    Random,    // 4 KB of pseudo-random bytes
    PartNewer  // the project's own version 99: a part newer than this program
};

struct FailedOpenRow
{
    const char* name;
    Bad bad;
    const wchar_t* text; // before "\n当前文件：" and the path
    const wchar_t* title;
};

class FailedOpen : public ProjectDocument, public testing::WithParamInterface<FailedOpenRow>
{
protected:
    CString BadFile(Bad bad)
    {
        const CString path = PathOf("bad.bxp");
        CKxProject project;
        project.ParamInit();
        EXPECT_EQ(CKxProjectFile::WriteFile(path, &project), CKxProjectFile::FileOk);
        std::string bytes = ReadFileBytes(path.ToUtf8());
        switch (bad)
        {
        case Bad::Newer:
            bytes[0] = 7;
            break;
        case Bad::Damaged:
            bytes.resize(bytes.size() / 2);
            break;
        case Bad::Empty:
            bytes.clear();
            break;
        case Bad::Random:
        {
            bytes.assign(4096, '\0');
            unsigned state = 12345;
            for (char& c : bytes)
                c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
            break;
        }
        case Bad::PartNewer:
            bytes[4] = 99;
            break;
        }
        EXPECT_TRUE(WriteFileBytes(path.ToUtf8(), bytes));
        return path;
    }
};

TEST_P(FailedOpen, OneMessageNamingTheFileAndTheProjectKept)
{
    const FailedOpenRow& row = GetParam();
    // An opened project first.
    const CString own = PathOf("own.bxp");
    doc.OnNewDocument();
    doc.Project().m_General.m_SpanLayout.m_dSideSpan = 55.0;
    ASSERT_TRUE(doc.DoSave(own));
    windows.calls.clear();

    const CString bad = BadFile(row.bad);
    const std::string badBytes = ReadFileBytes(bad.ToUtf8());

    EXPECT_FALSE(doc.OnOpenDocument(bad));
    ASSERT_EQ(sink.Messages().size(), 1u) << "one message, the project parts' own held back";
    EXPECT_EQ(sink.Messages()[0].text, CString(row.text) + L"\n当前文件：" + bad);
    EXPECT_EQ(sink.Messages()[0].title, row.title);
    EXPECT_EQ(sink.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(doc.Project().m_General.m_SpanLayout.m_dSideSpan, 55.0);
    EXPECT_EQ(doc.GetPathName(), own);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), own);
    EXPECT_TRUE(windows.calls.empty());

    // The next save goes to the project's own file, not over the one refused.
    doc.Project().m_General.m_SpanLayout.m_dSideSpan = 56.0;
    ASSERT_TRUE(doc.OnFileSave());
    EXPECT_EQ(ReadFileBytes(bad.ToUtf8()), badBytes);
    CKxProject reread;
    ASSERT_EQ(CKxProjectFile::ReadFile(own, &reread), CKxProjectFile::FileOk);
    EXPECT_EQ(reread.m_General.m_SpanLayout.m_dSideSpan, 56.0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailedOpen,
    testing::Values(
        FailedOpenRow{"FormatSeven", Bad::Newer, L"数据文件版本高于系统所支持的最高版本，请升级本软件！", L"版本不兼容"},
        FailedOpenRow{"Damaged", Bad::Damaged, L"数据文件已损坏或不完整，无法读取", L"无法打开"},
        FailedOpenRow{"Empty", Bad::Empty, L"该文件不是项目数据文件", L"无法打开"},
        FailedOpenRow{"RandomBytes", Bad::Random, L"该文件不是项目数据文件", L"无法打开"},
        FailedOpenRow{"PartNewerThanTheProgram", Bad::PartNewer,
                      L"数据文件版本高于系统所支持的最高版本，请升级本软件！", L"版本不兼容"}),
    RowName());

// "CurrentFile" names the file from any folder: a relative name is
// published, and kept, as the absolute path.
TEST_F(ProjectDocument, RelativePathsArePublishedAbsolute)
{
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(env.folder.path());
    doc.OnNewDocument();
    const bool saved = doc.DoSave(L"default.bxp");
    const CString savedPath = doc.GetPathName();
    const CString publishedAfterSave = CKxSystem::GetCurrentProjectFile();
    doc.OnNewDocument();
    const bool opened = doc.OnOpenDocument(L"./default.bxp");
    std::filesystem::current_path(before);
    const CString absolute = PathOf("default.bxp");
    ASSERT_TRUE(saved);
    EXPECT_EQ(savedPath, absolute);
    EXPECT_EQ(publishedAfterSave, absolute);
    ASSERT_TRUE(opened);
    EXPECT_EQ(doc.GetPathName(), absolute);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), absolute);
}

TEST_F(ProjectDocument, FailedOpenOfANewProjectLeavesNullAndSaveStillAsks)
{
    doc.OnNewDocument();
    const CString bad = NewerFile();
    const std::string badBytes = ReadFileBytes(bad.ToUtf8());
    EXPECT_FALSE(doc.OnOpenDocument(bad));
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_FALSE(doc.OnFileSave()); // asks; cancelled
    EXPECT_EQ(windows.asked, 1);
    EXPECT_EQ(ReadFileBytes(bad.ToUtf8()), badBytes);
}

TEST_F(ProjectDocument, MissingFileFailsWithItsOwnText)
{
    doc.OnNewDocument();
    EXPECT_FALSE(doc.OnOpenDocument(PathOf("missing.bxp")));
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"无法打开数据文件\n当前文件：" + PathOf("missing.bxp"));
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), L"NULL");
}
