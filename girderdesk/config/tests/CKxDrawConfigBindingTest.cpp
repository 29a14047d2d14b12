// Loading the editor library for one call: missing library or export, the
// buffer the editor gets, and the path after it handed a name back.
#include "CKxDrawConfigBinding.h"
#include "CKxSystem.h"
#include "MessageSink.h"
#include "TestFiles.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace
{
class Binding : public testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("FAKE_DRAWCONFIG_SEEN", (m_folder / "seen.txt").string().c_str(), 1);
        ::unsetenv("FAKE_DRAWCONFIG_NAME");
    }
    void TearDown() override
    {
        ::unsetenv("FAKE_DRAWCONFIG_SEEN");
        ::unsetenv("FAKE_DRAWCONFIG_NAME");
    }
    std::string Seen() const { return ReadFileBytes(m_folder / "seen.txt"); }

    TestFolder m_folder;
    CRecordingMessageSink m_sink;
    CScopedMessageSink m_scoped{m_sink};
};

TEST_F(Binding, MissingLibraryIsReported)
{
    CString path = L"/cfg/a.xml";
    EXPECT_EQ(CKxDrawConfigBinding::EditConfig(nullptr, path, L"/nowhere/DrawConfig10UN.so", nullptr), 0);
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].text, L"系统安装错误，没有找到必要的程序文件！\n");
    EXPECT_EQ(m_sink.Messages()[0].title, L"安装错误");
    EXPECT_EQ(m_sink.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(path, L"/cfg/a.xml");
}

TEST_F(Binding, LibraryWithoutTheExportIsReported)
{
    CString path = L"/cfg/a.xml";
    EXPECT_EQ(CKxDrawConfigBinding::EditConfig(nullptr, path, FAKE_DRAWCONFIG_NOEXPORT, nullptr), 0);
    ASSERT_EQ(m_sink.Messages().size(), 1u);
    EXPECT_EQ(m_sink.Messages()[0].text, L"系统安装错误，程序文件版本错误！");
    EXPECT_EQ(m_sink.Messages()[0].title, L"安装错误");
}

TEST_F(Binding, EditorGetsThePathAndTheFileNameInTheBuffer)
{
    CString path = CString::FromUtf8((m_folder / "cfg" / "a.xml").string());
    EXPECT_EQ(CKxDrawConfigBinding::EditConfig(nullptr, path, FAKE_DRAWCONFIG, nullptr), 1);
    EXPECT_EQ(Seen(), (m_folder / "cfg" / "a.xml").string() + "\na.xml\n128\n");
    EXPECT_EQ(path, CString::FromUtf8((m_folder / "cfg" / "a.xml").string())) << "the same name changes nothing";
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(Binding, AnotherNameHandedBackSelectsThatFileInTheSameFolder)
{
    ::setenv("FAKE_DRAWCONFIG_NAME", "other.xml", 1);
    CString path = L"/cfg/sub/a.xml";
    EXPECT_EQ(CKxDrawConfigBinding::EditConfig(nullptr, path, FAKE_DRAWCONFIG, nullptr), 1);
    EXPECT_EQ(path, L"/cfg/sub/other.xml");

    CString windowsPath = L"C:\\cfg\\a.xml";
    EXPECT_EQ(CKxDrawConfigBinding::EditConfig(nullptr, windowsPath, FAKE_DRAWCONFIG, nullptr), 1);
    EXPECT_EQ(windowsPath, L"C:\\cfg\\other.xml");
}

TEST_F(Binding, FolderWithoutFileNameStartsWithAnEmptyBuffer)
{
    CString path = L"/cfg/";
    EXPECT_EQ(CKxDrawConfigBinding::EditConfig(nullptr, path, FAKE_DRAWCONFIG, nullptr), 1);
    EXPECT_EQ(Seen(), "/cfg/\n\n128\n");
    EXPECT_EQ(path, L"/cfg/");
}

TEST_F(Binding, NameTooLongForTheBufferIsNotHandedOver)
{
    const std::string longName(130, 'n');
    CString path = CString::FromUtf8("/cfg/" + longName + ".xml");
    EXPECT_EQ(CKxDrawConfigBinding::EditConfig(nullptr, path, FAKE_DRAWCONFIG, nullptr), 1);
    EXPECT_EQ(Seen(), "/cfg/" + longName + ".xml\n\n128\n");
    EXPECT_EQ(path, CString::FromUtf8("/cfg/" + longName + ".xml"));
}

TEST(DrawConfigLibrary, ExportsEditParamConfig)
{
    void* library = ::dlopen(DRAWCONFIG_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    EXPECT_NE(::dlsym(library, "EditParamConfig"), nullptr);
    ::dlclose(library);
    EXPECT_EQ(CKxDrawConfigBinding::LibraryPath(L"/opt/boxgirder"), L"/opt/boxgirder/DrawConfig10UN.so");
    EXPECT_EQ(CKxDrawConfigBinding::LibraryPath(L"/opt/boxgirder/"), L"/opt/boxgirder/DrawConfig10UN.so");
}
}

namespace
{
// The installation's location comes from the default location here (the
// machine hive of the test holds none).
class ProjectConfig : public testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("BOXGIRDER_REGISTRY_MACHINE", (m_folder / "machine.reg").string().c_str(), 1);
        ::setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").string().c_str(), 1);
        m_previous = CKxSystem::GetDefaultLocation();
        std::filesystem::create_directories(m_folder / "install" / "Config");
        CKxSystem::SetDefaultLocation(CString::FromUtf8((m_folder / "install").string()));
    }
    void TearDown() override
    {
        CKxSystem::SetDefaultLocation(m_previous);
        ::unsetenv("BOXGIRDER_REGISTRY_MACHINE");
        ::unsetenv("BOXGIRDER_REGISTRY_USER");
    }
    TestFolder m_folder;
    CString m_previous;
};

// Without an effective configuration the editor is handed the named one
// still to be made (its OK writes it), or the folder when the name is unusable.
TEST_F(ProjectConfig, NoEffectiveConfigurationGivesTheNamedFileToMake)
{
    const CString project = CString::FromUtf8((m_folder / "p.bxp").string());
    const CString folder = CString::FromUtf8((m_folder / "install" / "Config").string()) + L"/";
    EXPECT_EQ(CKxDrawConfigBinding::ConfigPathForProject(project, L"缺省"), folder + L"缺省.xml");
    EXPECT_EQ(CKxDrawConfigBinding::ConfigPathForProject(project, L""), folder);
    EXPECT_EQ(CKxDrawConfigBinding::ConfigPathForProject(project, L"../x"), folder);
    WriteFileBytes(m_folder / "install" / "Config" / "缺省.xml", "<配置数据/>");
    EXPECT_EQ(CKxDrawConfigBinding::ConfigPathForProject(project, L"缺省"),
              CString::FromUtf8((m_folder / "install" / "Config" / "缺省.xml").string()));
    WriteFileBytes(m_folder / "p.xml", "<配置数据/>");
    EXPECT_EQ(CKxDrawConfigBinding::ConfigPathForProject(project, L"缺省"),
              CString::FromUtf8((m_folder / "p.xml").string()));
}
}
