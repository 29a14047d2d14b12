#include "CKxSystem.h"
#include "DataBytes.h"
#include "Registry.h"
#include "RowName.h"
#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{
const CString InstallKey = L"SOFTWARE\\Brenmor软件\\Brenmor变截面箱梁绘图系统";
const CString UserKey = L"Software\\Brenmor软件\\Brenmor变截面箱梁绘图系统";

// Both hives in the test's own folder; no default installation unless a
// test sets one.
class SystemTest : public ::testing::Test
{
protected:
    SystemTest() : m_savedDefault(CKxSystem::GetDefaultLocation()) { CKxSystem::SetDefaultLocation(CString()); }
    ~SystemTest() override { CKxSystem::SetDefaultLocation(m_savedDefault); }

    void SetLocation(const CRegistryValue& value)
    {
        ASSERT_EQ(CRegistry::SetValue(HKEY_LOCAL_MACHINE, InstallKey, L"Location", value), CRegistry::Ok);
    }
    CString Folder(const std::string& name = std::string()) const
    {
        return CString((name.empty() ? m_folder.path() : m_folder / name).string());
    }
    void Touch(const std::filesystem::path& path)
    {
        std::filesystem::create_directories(path.parent_path());
        WriteFileBytes(path, "<x/>");
    }

    TestFolder m_folder;
    ScopedEnv m_machine{"BOXGIRDER_REGISTRY_MACHINE", (m_folder / "machine.reg").string()};
    ScopedEnv m_user{"BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").string()};
    CString m_savedDefault;
};

struct FolderRow
{
    const char* name;
    const wchar_t* location;
    const wchar_t* config;
    const wchar_t* font;
};

class SystemFolders : public SystemTest, public ::testing::WithParamInterface<FolderRow>
{
};

struct ConfigRow
{
    const char* name;
    const wchar_t* project;
    const wchar_t* config;
};

class SystemConfigFile : public ::testing::TestWithParam<ConfigRow>
{
};
} // namespace

TEST_P(SystemFolders, FoldersBelowTheLocation)
{
    const FolderRow& row = GetParam();
    SetLocation(CRegistryValue::String(row.location));
    EXPECT_EQ(CKxSystem::GetSystemLocation(), CString(row.location));
    EXPECT_EQ(CKxSystem::GetConfigLocation(), CString(row.config));
    EXPECT_EQ(CKxSystem::GetFontLocation(), CString(row.font));
}

INSTANTIATE_TEST_SUITE_P(
    System, SystemFolders,
    ::testing::Values(FolderRow{"Plain", L"/opt/app", L"/opt/app/Config", L"/opt/app/Font"},
                      FolderRow{"TrailingSlash", L"/opt/app/", L"/opt/app/Config", L"/opt/app/Font"},
                      FolderRow{"TrailingBackslash", L"C:\\App\\", L"C:\\App\\Config", L"C:\\App\\Font"}),
    RowName());

TEST_F(SystemTest, AllFourFolders)
{
    SetLocation(CRegistryValue::String(L"/srv/箱梁"));
    EXPECT_EQ(CKxSystem::GetConfigLocation(), CString(L"/srv/箱梁/Config"));
    EXPECT_EQ(CKxSystem::GetHelpLocation(), CString(L"/srv/箱梁/Help"));
    EXPECT_EQ(CKxSystem::GetSupportLocation(), CString(L"/srv/箱梁/Support"));
    EXPECT_EQ(CKxSystem::GetFontLocation(), CString(L"/srv/箱梁/Font"));
}

TEST_F(SystemTest, MissingLocationIsNull)
{
    EXPECT_EQ(CKxSystem::GetSystemLocation(), CString(L"NULL"));
    EXPECT_EQ(CKxSystem::GetFontLocation(), CString(L"NULL/Font"));
}

TEST_F(SystemTest, ExpandStringLocationReadsAsMissing)
{
    SetLocation(CRegistryValue::ExpandString(L"/opt/app"));
    EXPECT_EQ(CKxSystem::GetSystemLocation(), CString(L"NULL"));
    SetLocation(CRegistryValue::Dword(5));
    EXPECT_EQ(CKxSystem::GetSystemLocation(), CString(L"NULL"));
}

TEST_F(SystemTest, MissingLocationFallsBackToAnExistingDefaultFolder)
{
    CKxSystem::SetDefaultLocation(Folder());
    EXPECT_EQ(CKxSystem::GetSystemLocation(), Folder());
    CKxSystem::SetDefaultLocation(Folder("not-there"));
    EXPECT_EQ(CKxSystem::GetSystemLocation(), CString(L"NULL"));
    // A location in the registry wins over the default.
    CKxSystem::SetDefaultLocation(Folder());
    SetLocation(CRegistryValue::String(L"/opt/app"));
    EXPECT_EQ(CKxSystem::GetSystemLocation(), CString(L"/opt/app"));
}

TEST_F(SystemTest, BuildStagesTheDefaultInstallation)
{
    const std::filesystem::path staged(m_savedDefault.ToUtf8());
    ASSERT_FALSE(m_savedDefault.IsEmpty());
    for (const char* sub : {"Config", "Help", "Support", "Font"})
        EXPECT_TRUE(std::filesystem::is_directory(staged / sub)) << staged / sub;
}

TEST_F(SystemTest, LongLocationIsReadWhole)
{
    const CString longPath = L"/opt/" + CString(L'深', 200) + L"/app";
    SetLocation(CRegistryValue::String(longPath));
    EXPECT_EQ(CKxSystem::GetSystemLocation(), longPath);
}

TEST_F(SystemTest, RegeditStringBelowASubKey)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_LOCAL_MACHINE, InstallKey + L"\\Paths", L"Fonts", CRegistryValue::String(L"/f")),
              CRegistry::Ok);
    EXPECT_EQ(CKxSystem::GetRegeditString(L"Paths", L"Fonts", L"none", 0), CString(L"/f"));
    EXPECT_EQ(CKxSystem::GetRegeditString(L"Paths", L"Other", L"none", 0), CString(L"none"));
    EXPECT_EQ(CKxSystem::GetRegeditString(L"Missing", L"Fonts", L"none", 0), CString(L"none"));
}

TEST_F(SystemTest, SetRegeditStringNeedsAnExistingKey)
{
    EXPECT_FALSE(CKxSystem::SetRegeditString(CString(), L"Location", L"/x", 0));
    EXPECT_FALSE(CRegistry::KeyExists(HKEY_LOCAL_MACHINE, InstallKey));

    ASSERT_EQ(CRegistry::CreateKey(HKEY_LOCAL_MACHINE, InstallKey), CRegistry::Ok);
    EXPECT_TRUE(CKxSystem::SetRegeditString(CString(), L"Location", L"/x", 0));
    EXPECT_EQ(CKxSystem::GetSystemLocation(), CString(L"/x"));

    ASSERT_EQ(CRegistry::CreateKey(HKEY_CURRENT_USER, UserKey), CRegistry::Ok);
    EXPECT_TRUE(CKxSystem::SetRegeditString(CString(), L"Look", L"dark", 1));
    CRegistryValue value;
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, UserKey, L"Look", value), CRegistry::Ok);
    EXPECT_EQ(value, CRegistryValue::String(L"dark"));
}

TEST_F(SystemTest, CurrentProjectRoundTrip)
{
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), CString());
    EXPECT_TRUE(CKxSystem::IsNoProjectFile(CKxSystem::GetCurrentProjectFile()));

    CKxSystem::SetCurrentProjectFile(L"/data/桥/a.bxp");
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), CString(L"/data/桥/a.bxp"));
    EXPECT_FALSE(CKxSystem::IsNoProjectFile(CKxSystem::GetCurrentProjectFile()));
    CRegistryValue value;
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, UserKey, L"CurrentFile", value), CRegistry::Ok);
    EXPECT_EQ(value.type, REG_SZ);

    CKxSystem::SetCurrentProjectFile(L"NULL");
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), CString(L"NULL"));
    EXPECT_TRUE(CKxSystem::IsNoProjectFile(CKxSystem::GetCurrentProjectFile()));
}

TEST_F(SystemTest, LongCurrentProjectPathSurvives)
{
    const CString longPath = L"/data/" + CString(L'x', 300) + L"/项目.bxp";
    CKxSystem::SetCurrentProjectFile(longPath);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), longPath);
}

TEST_F(SystemTest, CurrentProjectOfAnotherTypeReadsAsEmpty)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, UserKey, L"CurrentFile", CRegistryValue::Dword(1)), CRegistry::Ok);
    EXPECT_EQ(CKxSystem::GetCurrentProjectFile(), CString());
}

TEST(SystemProject, AtMostFourCharactersMeanNoProject)
{
    EXPECT_TRUE(CKxSystem::IsNoProjectFile(L""));
    EXPECT_TRUE(CKxSystem::IsNoProjectFile(L"NULL"));
    EXPECT_TRUE(CKxSystem::IsNoProjectFile(L".bxp"));
    EXPECT_FALSE(CKxSystem::IsNoProjectFile(L"a.bxp"));
}

TEST_P(SystemConfigFile, ConfigFileBesideTheProject)
{
    EXPECT_EQ(CKxSystem::GetConfigFileByProjectFile(GetParam().project), CString(GetParam().config));
}

INSTANTIATE_TEST_SUITE_P(
    System, SystemConfigFile,
    ::testing::Values(ConfigRow{"Windows", L"D:\\P\\a.bxp", L"D:\\P\\a.xml"},
                      ConfigRow{"UpperCaseExtension", L"D:\\P\\a.BXP", L"D:\\P\\a.xml"},
                      ConfigRow{"KeepsPathCase", L"/Data/Bridge.Bxp", L"/Data/Bridge.xml"},
                      ConfigRow{"OtherExtension", L"D:\\P\\a.txt", L""},
                      ConfigRow{"FiveCharacters", L"a.bxp", L""},
                      ConfigRow{"SixCharacters", L"ab.bxp", L"ab.xml"},
                      ConfigRow{"Empty", L"", L""}),
    RowName());

TEST(SystemProject, ConfigFileExtension)
{
    EXPECT_EQ(CKxSystem::GetConfigFileExt(true), CString(L".xml"));
    EXPECT_EQ(CKxSystem::GetConfigFileExt(false), CString(L"xml"));
}

TEST_F(SystemTest, ProjectConfigBesideTheProjectBeforeTheConfigFolder)
{
    SetLocation(CRegistryValue::String(Folder("install")));
    const auto project = m_folder / "projects" / "a.bxp";
    const CString projectPath(project.string());
    Touch(m_folder / "install" / "Config" / "缺省.xml");

    // Only the named configuration exists.
    EXPECT_EQ(CKxSystem::GetProjectConfigFile(projectPath, L"缺省"), Folder("install") + L"/Config/缺省.xml");
    // The project's own configuration wins, whatever the name.
    Touch(m_folder / "projects" / "a.xml");
    EXPECT_EQ(CKxSystem::GetProjectConfigFile(projectPath, L"缺省"), CString((m_folder / "projects" / "a.xml").string()));
    EXPECT_EQ(CKxSystem::GetProjectConfigFile(projectPath, L"其他"), CString((m_folder / "projects" / "a.xml").string()));
}

TEST_F(SystemTest, ProjectConfigMissingEverywhereIsEmpty)
{
    SetLocation(CRegistryValue::String(Folder("install")));
    const CString projectPath((m_folder / "a.bxp").string());
    EXPECT_EQ(CKxSystem::GetProjectConfigFile(projectPath, L"缺省"), CString());
    // No project path and an empty name: nothing is found either.
    EXPECT_EQ(CKxSystem::GetProjectConfigFile(CString(), CString()), CString());
}

TEST_F(SystemTest, ProjectPathWithBackslashesFindsItsConfig)
{
    Touch(m_folder / "sub" / "b.xml");
    const CString windowsStyle = Folder() + L"\\sub\\b.bxp";
    EXPECT_EQ(CKxSystem::GetProjectConfigFile(windowsStyle, L"缺省"), Folder() + L"\\sub\\b.xml");
}

// The ducts' clear spacing is a setting of the user's hive: 6 cm until one
// is written; a value that is negative or no number reads as 6 cm, and
// such a value is not written.
TEST_F(SystemTest, DuctClearSpacingDefaultsToSixCentimetres)
{
    EXPECT_DOUBLE_EQ(CKxSystem::GetDuctClearSpacing(), 0.06);
    ASSERT_TRUE(CKxSystem::SetDuctClearSpacing(0.08));
    EXPECT_DOUBLE_EQ(CKxSystem::GetDuctClearSpacing(), 0.08);
    EXPECT_TRUE(CKxSystem::SetDuctClearSpacing(0.0));
    EXPECT_DOUBLE_EQ(CKxSystem::GetDuctClearSpacing(), 0.0);
}

TEST_F(SystemTest, DuctClearSpacingRefusesNegativeAndNotANumber)
{
    ASSERT_TRUE(CKxSystem::SetDuctClearSpacing(0.05));
    EXPECT_FALSE(CKxSystem::SetDuctClearSpacing(-0.01));
    EXPECT_FALSE(CKxSystem::SetDuctClearSpacing(std::nan("")));
    EXPECT_DOUBLE_EQ(CKxSystem::GetDuctClearSpacing(), 0.05);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, UserKey, L"DuctClearSpacing", CRegistryValue::String(L"-0.02")),
              CRegistry::Ok);
    EXPECT_DOUBLE_EQ(CKxSystem::GetDuctClearSpacing(), 0.06);
}
