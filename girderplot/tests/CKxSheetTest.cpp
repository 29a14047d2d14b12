// Reading the current project: the registry's value, the command-line lines,
// the title-block path, the two answers to a missing project and the start
// of the GUI.
#include "CKxSheet.h"
#include "RowName.h"

#include "PlotTestUtil.h"

#include "CArchive.h"
#include "CFile.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"

#include "NamedMutex.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using plottest::PlotTest;

const wchar_t* const kNoProject =
    L"没有当前项目，请先启动Brenmor变截面箱梁设计绘图系统主界面并打开一个项目文件，然后执行绘图！";

class CKxSheetTest : public PlotTest
{
protected:
    // A GUI program in the installation folder that leaves a mark beside itself.
    std::filesystem::path InstallFakeGui() const
    {
        const std::filesystem::path program = m_installation / "GirderDesk";
        std::ofstream(program) << "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return m_installation / "started";
    }
    static bool AppearsSoon(const std::filesystem::path& file)
    {
        for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return std::filesystem::exists(file);
    }

    CKxSheet m_sheet;
};

TEST_F(CKxSheetTest, ReadsTheCurrentProjectAndNamesItOnTheCommandLine)
{
    const auto path = WriteProject("bridge.bxp", [](CKxProject& p) {
        p.m_General.m_DrawControl.m_strDrawStyle = L"桥梁";
        p.m_General.m_DrawControl.m_iGroup = 0;
        p.m_General.m_DrawScale.m_dGeneralSection = 80;
    });
    SetCurrentProject(path);

    EXPECT_EQ(m_sheet.GetProjectFileName(), CString::FromUtf8(path.string()));
    ASSERT_EQ(m_sheet.ReadProject(), 1);
    EXPECT_EQ(m_sheet.m_strProjectFile, CString::FromUtf8(path.string()));
    EXPECT_EQ(m_sheet.m_strConfigName, L"桥梁");
    EXPECT_EQ(m_sheet.m_iMakeGroup, 0);
    EXPECT_EQ(m_sheet.m_pDrawScale->m_dGeneralSection, 80);
    EXPECT_EQ(printed(), L"当前项目：" + CString::FromUtf8(path.string()) +
                             L"\n配置名称：桥梁（有同名配置时，本配置无效）\n正在绘图......\n");
    EXPECT_TRUE(m_messages.Messages().empty());
}

// A driver starts from the defaults, whatever an earlier driver read and
// changed: the preview draws them when no project can be read.
TEST_F(CKxSheetTest, ADriverStartsFromTheDefaultsWhateverAnEarlierOneRead)
{
    const auto stored = [this](CKxProject project, const char* name) {
        const std::filesystem::path path = m_folder / name;
        EXPECT_EQ(CKxProjectFile::WriteFile(CString::FromUtf8(path.string()), &project), CKxProjectFile::FileOk);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    SetCurrentProject(WriteProject("bridge.bxp", [](CKxProject& p) {
        p.m_General.m_DrawScale.m_dGeneralSection = 80;
        p.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
    }));
    ASSERT_EQ(m_sheet.ReadProject(), 1);
    m_sheet.m_pDrawScale->m_dGeneralSection = 40;

    const CKxSheet next;
    EXPECT_EQ(next.m_pDrawScale, &next.m_objProject.m_General.m_DrawScale);
    EXPECT_EQ(stored(next.m_objProject, "next.bxp"), stored(CKxProject(), "defaults.bxp"));
}

TEST_F(CKxSheetTest, AMissingFileIsReportedInsteadOfDrawing)
{
    const std::filesystem::path path = m_folder / "gone.bxp";
    SetCurrentProject(path);
    EXPECT_EQ(m_sheet.ReadProject(), 0);
    EXPECT_EQ(m_sheet.m_strProjectFile, CString::FromUtf8(path.string()));
    EXPECT_GE(printed().Find(L"当前项目："), 0);
    EXPECT_GE(printed().Find(L"无法打开数据文件"), 0);
    EXPECT_LT(printed().Find(L"正在绘图"), 0);
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(CKxSheetTest, ANewerProjectFileNamesTheVersionProblem)
{
    const std::filesystem::path path = m_folder / "newer.bxp";
    {
        CFile file;
        ASSERT_TRUE(file.Open(CString::FromUtf8(path.string()), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        ar << static_cast<int32_t>(7);
        ar.Close();
    }
    SetCurrentProject(path);
    EXPECT_EQ(m_sheet.ReadProject(), 0);
    EXPECT_GE(printed().Find(L"数据文件版本高于系统所支持的最高版本，请升级本软件！"), 0);
    EXPECT_LT(printed().Find(L"正在绘图"), 0);
}

struct FramePathCase
{
    const char* name;
    const wchar_t* frameFile;
    int pathMode;
    bool inFolder;           // project given with its folder, else as a bare file name
    const wchar_t* expected; // "<folder>" stands for the project's folder with its separator
};

class FramePath : public CKxSheetTest, public ::testing::WithParamInterface<FramePathCase>
{
};

TEST_P(FramePath, RelativeTitleBlocksStartAtTheProjectFolder)
{
    const FramePathCase& c = GetParam();
    const auto path = WriteProject("bridge.bxp", [&](CKxProject& p) {
        p.m_General.m_DrawControl.m_strFrameFile = c.frameFile;
        p.m_General.m_DrawControl.m_iFramePathMode = c.pathMode;
    });
    const std::filesystem::path previous = std::filesystem::current_path();
    if (c.inFolder) {
        SetCurrentProject(path);
    } else {
        std::filesystem::current_path(m_folder);
        SetCurrentProject("bridge.bxp");
    }
    const int read = m_sheet.ReadProject();
    std::filesystem::current_path(previous);
    ASSERT_EQ(read, 1);
    CString expected = c.expected;
    expected.Replace(L"<folder>", CString::FromUtf8(m_folder.string() + "/"));
    EXPECT_EQ(m_sheet.m_strFrameFile, expected);
}

INSTANTIATE_TEST_SUITE_P(
    CKxSheet, FramePath,
    ::testing::Values(FramePathCase{"RelativeBesideProject", L"frames\\A3.dwg", 1, true, L"<folder>frames\\A3.dwg"},
                      FramePathCase{"AbsoluteKeptAsStored", L"/frames/A3.dwg", 0, true, L"/frames/A3.dwg"},
                      FramePathCase{"EmptyStaysEmpty", L"", 1, true, L""},
                      FramePathCase{"BareProjectNameUsesItsFolder", L"frames\\A3.dwg", 1, false,
                                    L"frames\\A3.dwg"}),
    RowName());

TEST_F(CKxSheetTest, NoProjectWhileTheGuiRunsAsksToOpenOneThere)
{
    CNamedMutex gui(CKxSheet::kGuiMutexName);
    ASSERT_TRUE(gui.IsOwner());
    const auto started = InstallFakeGui();
    EXPECT_EQ(m_sheet.ReadProject(), 0);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    const auto& box = m_messages.Messages()[0];
    EXPECT_EQ(box.text, kNoProject);
    EXPECT_EQ(box.title, L"缺少项目");
    EXPECT_EQ(box.type, MB_OK | MB_ICONINFORMATION);
    EXPECT_FALSE(std::filesystem::exists(started));
    EXPECT_TRUE(printed().IsEmpty());
}

TEST_F(CKxSheetTest, NoProjectAndNoGuiAnsweredNoStartsNothing)
{
    const auto started = InstallFakeGui();
    for (const wchar_t* none : {L"NULL", L"", L"abcd"}) {
        CKxSystem::SetCurrentProjectFile(none);
        m_messages.QueueAnswer(IDNO);
        EXPECT_EQ(m_sheet.ReadProject(), 0);
    }
    ASSERT_EQ(m_messages.Messages().size(), 3u);
    const auto& box = m_messages.Messages()[0];
    EXPECT_EQ(box.text, CString(kNoProject) + L"\n\n需要现在启动界面程序吗？");
    EXPECT_EQ(box.title, L"缺少项目");
    EXPECT_EQ(box.type, MB_YESNO | MB_ICONQUESTION);
    // The presence test leaves no mutex behind.
    EXPECT_FALSE(CNamedMutex::IsHeld(CKxSheet::kGuiMutexName));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(started));
}

TEST_F(CKxSheetTest, NoProjectAndNoGuiAnsweredYesStartsTheGuiOfTheInstallation)
{
    const auto started = InstallFakeGui();
    m_messages.QueueAnswer(IDYES);
    EXPECT_EQ(m_sheet.ReadProject(), 0);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].answer, IDYES);
    EXPECT_TRUE(AppearsSoon(started));
}

} // namespace
