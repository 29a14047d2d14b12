#include "Registry.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const CString kInstallKey = L"SOFTWARE\\Brenmor软件\\Brenmor变截面箱梁绘图系统";

class RegistryTest : public testing::Test
{
protected:
    RegistryTest()
    {
        Keep("BOXGIRDER_REGISTRY_USER", m_user);
        Keep("BOXGIRDER_REGISTRY_MACHINE", m_machine);
        setenv("BOXGIRDER_REGISTRY_USER", UserHive().c_str(), 1);
        setenv("BOXGIRDER_REGISTRY_MACHINE", MachineHive().c_str(), 1);
    }
    ~RegistryTest() override
    {
        Restore("BOXGIRDER_REGISTRY_USER", m_user);
        Restore("BOXGIRDER_REGISTRY_MACHINE", m_machine);
    }

    std::string UserHive() const { return (m_folder / "user/user.reg").string(); }
    std::string MachineHive() const { return (m_folder / "etc/machine.reg").string(); }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    static void Keep(const char* name, std::optional<std::string>& slot)
    {
        if (const char* v = std::getenv(name))
            slot = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot)
    {
        if (slot)
            setenv(name, slot->c_str(), 1);
        else
            unsetenv(name);
    }

    TestFolder m_folder;
    std::optional<std::string> m_user, m_machine;
};

TEST_F(RegistryTest, TypedValuesReadBackWithTheirType)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, kInstallKey, L"CurrentFile",
                                  CRegistryValue::String(L"D:\\桥\\a=b%1.bxp\nline")), CRegistry::Ok);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, kInstallKey, L"Path",
                                  CRegistryValue::ExpandString(L"%HOME%\\x")), CRegistry::Ok);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, kInstallKey, L"Count", CRegistryValue::Dword(0xFFFFFFFEu)),
              CRegistry::Ok);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, kInstallKey, L"", CRegistryValue::String(L"default")),
              CRegistry::Ok);

    CRegistryValue v;
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kInstallKey, L"CurrentFile", v), CRegistry::Ok);
    EXPECT_EQ(v, CRegistryValue::String(L"D:\\桥\\a=b%1.bxp\nline"));
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kInstallKey, L"Path", v), CRegistry::Ok);
    EXPECT_EQ(v, CRegistryValue::ExpandString(L"%HOME%\\x"));
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kInstallKey, L"Count", v), CRegistry::Ok);
    EXPECT_EQ(v, CRegistryValue::Dword(0xFFFFFFFEu));
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kInstallKey, L"", v), CRegistry::Ok);
    EXPECT_EQ(v.text, L"default");

    // Overwriting changes the type too.
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, kInstallKey, L"count", CRegistryValue::String(L"3")),
              CRegistry::Ok);
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kInstallKey, L"Count", v), CRegistry::Ok);
    EXPECT_EQ(v, CRegistryValue::String(L"3"));
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"Software\\Vendor\\App", L"Location",
                                  CRegistryValue::String(L"/opt/app")), CRegistry::Ok);
    CRegistryValue v;
    EXPECT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, L"SOFTWARE\\vendor\\APP\\", L"LOCATION", v), CRegistry::Ok);
    EXPECT_EQ(v.text, L"/opt/app");
    EXPECT_TRUE(CRegistry::KeyExists(HKEY_CURRENT_USER, L"software\\VENDOR"));
    std::vector<CString> names;
    ASSERT_EQ(CRegistry::EnumSubkeys(HKEY_CURRENT_USER, L"SOFTWARE", names), CRegistry::Ok);
    EXPECT_EQ(names, std::vector<CString>{L"Vendor"});
}

TEST_F(RegistryTest, HivesAreSeparate)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_LOCAL_MACHINE, kInstallKey, L"Location", CRegistryValue::String(L"/opt/bg")),
              CRegistry::Ok);
    CRegistryValue v;
    EXPECT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kInstallKey, L"Location", v), CRegistry::KeyNotFound);
    EXPECT_EQ(CRegistry::QueryValue(HKEY_LOCAL_MACHINE, kInstallKey, L"Location", v), CRegistry::Ok);
    EXPECT_EQ(CRegistry::HivePath(HKEY_LOCAL_MACHINE), MachineHive());
    EXPECT_EQ(CRegistry::SetValue(HKEY_CLASSES_ROOT, L"x", L"y", CRegistryValue::Dword(1)), CRegistry::BadArgument);
}

TEST_F(RegistryTest, KeysAreCreatedEnumeratedAndDeleted)
{
    EXPECT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"A\\B", L"v", CRegistryValue::Dword(1), false),
              CRegistry::KeyNotFound);
    EXPECT_FALSE(CRegistry::KeyExists(HKEY_CURRENT_USER, L"A"));
    ASSERT_EQ(CRegistry::CreateKey(HKEY_CURRENT_USER, L"A\\B"), CRegistry::Ok);
    ASSERT_EQ(CRegistry::CreateKey(HKEY_CURRENT_USER, L"A\\C"), CRegistry::Ok);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"A", L"one", CRegistryValue::Dword(1), false), CRegistry::Ok);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"A", L"two", CRegistryValue::Dword(2), false), CRegistry::Ok);

    std::vector<CString> names;
    ASSERT_EQ(CRegistry::EnumSubkeys(HKEY_CURRENT_USER, L"A", names), CRegistry::Ok);
    EXPECT_EQ(names, (std::vector<CString>{L"B", L"C"}));
    ASSERT_EQ(CRegistry::EnumValues(HKEY_CURRENT_USER, L"A", names), CRegistry::Ok);
    EXPECT_EQ(names, (std::vector<CString>{L"one", L"two"}));
    EXPECT_EQ(CRegistry::EnumValues(HKEY_CURRENT_USER, L"Z", names), CRegistry::KeyNotFound);

    EXPECT_EQ(CRegistry::DeleteKey(HKEY_CURRENT_USER, L"A"), CRegistry::HasSubkeys);
    EXPECT_EQ(CRegistry::DeleteKey(HKEY_CURRENT_USER, L"A\\Missing"), CRegistry::KeyNotFound);
    EXPECT_EQ(CRegistry::DeleteKey(HKEY_CURRENT_USER, L"a\\b"), CRegistry::Ok);
    EXPECT_FALSE(CRegistry::KeyExists(HKEY_CURRENT_USER, L"A\\B"));
    EXPECT_EQ(CRegistry::DeleteValue(HKEY_CURRENT_USER, L"A", L"ONE"), CRegistry::Ok);
    EXPECT_EQ(CRegistry::DeleteValue(HKEY_CURRENT_USER, L"A", L"one"), CRegistry::ValueNotFound);
    EXPECT_EQ(CRegistry::DeleteValue(HKEY_CURRENT_USER, L"Nope", L"one"), CRegistry::KeyNotFound);
    ASSERT_EQ(CRegistry::EnumValues(HKEY_CURRENT_USER, L"A", names), CRegistry::Ok);
    EXPECT_EQ(names, std::vector<CString>{L"two"});
}

TEST_F(RegistryTest, MissingHiveReadsAsEmpty)
{
    CRegistryValue v;
    EXPECT_EQ(CRegistry::QueryValue(HKEY_LOCAL_MACHINE, kInstallKey, L"Location", v), CRegistry::KeyNotFound);
    EXPECT_FALSE(CRegistry::KeyExists(HKEY_LOCAL_MACHINE, kInstallKey));
    EXPECT_FALSE(std::filesystem::exists(MachineHive()));
}

TEST_F(RegistryTest, DamagedHiveReadsAsEmptyAndIsKeptAsideOnWrite)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"K", L"v", CRegistryValue::Dword(5)), CRegistry::Ok);
    const std::string good = ReadFile(UserHive());
    // Cut the file in the middle of its last line.
    const std::string damaged = good.substr(0, good.size() - 2);
    std::ofstream(UserHive(), std::ios::binary | std::ios::trunc) << damaged;

    CRegistryValue v;
    EXPECT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, L"K", L"v", v), CRegistry::KeyNotFound);
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"K", L"w", CRegistryValue::Dword(6)), CRegistry::Ok);
    EXPECT_EQ(ReadFile(UserHive() + ".damaged"), damaged);
    EXPECT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, L"K", L"w", v), CRegistry::Ok);

    std::ofstream(UserHive(), std::ios::binary | std::ios::trunc) << "\x01\x02 not a hive\n";
    EXPECT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, L"K", L"w", v), CRegistry::KeyNotFound);
}

TEST_F(RegistryTest, WriteLeavesNoTemporaryFiles)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"K", L"v", CRegistryValue::Dword(i)), CRegistry::Ok);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(UserHive()).parent_path()))
        files += entry.path().filename().string().find(".tmp") != std::string::npos;
    EXPECT_EQ(files, 0);
}

// Children write, the parent reads: every write of every process arrives,
// none is lost to a concurrent read-modify-write.
TEST_F(RegistryTest, ProcessesSeeEachOthersWrites)
{
    const int children = 4;
    const int writes = 15;
    std::vector<pid_t> pids;
    for (int c = 0; c < children; ++c)
    {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            bool ok = true;
            for (int i = 0; i < writes; ++i)
            {
                CString name;
                name.Format(L"child%d-%d", c, i);
                ok = ok && CRegistry::SetValue(HKEY_CURRENT_USER, kInstallKey, name,
                                               CRegistryValue::Dword(static_cast<DWORD>(c * 100 + i))) == CRegistry::Ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        pids.push_back(pid);
    }
    for (pid_t pid : pids)
    {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<CString> names;
    ASSERT_EQ(CRegistry::EnumValues(HKEY_CURRENT_USER, kInstallKey, names), CRegistry::Ok);
    EXPECT_EQ(names.size(), static_cast<size_t>(children * writes));
    CRegistryValue v;
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kInstallKey, L"child3-14", v), CRegistry::Ok);
    EXPECT_EQ(v.number, 314u);
}

// Ways a hive file changes after a read; each leaves "v" at 2 or gone.
struct HiveChange
{
    const char* name;
    void (*change)(const std::string& hive);
    DWORD expected;          // the value read afterwards
    CRegistry::Status status; // the read's status
};

void WriteInPlace(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The hive's text with "v" at 2 instead of 1: the same size.
std::string TextWithTwo(const std::string& hive)
{
    std::string text = FileText(hive);
    const size_t at = text.find("dword v=1\n");
    EXPECT_NE(at, std::string::npos) << text;
    if (at != std::string::npos)
        text[at + 8] = '2';
    return text;
}

const HiveChange kHiveChanges[] = {
    {"WrittenByThisProcess",
     [](const std::string&) { CRegistry::SetValue(HKEY_CURRENT_USER, L"K", L"v", CRegistryValue::Dword(2)); }, 2,
     CRegistry::Ok},
    {"WrittenByAnotherProcess",
     [](const std::string&) {
         const pid_t pid = ::fork();
         if (pid == 0)
             ::_exit(CRegistry::SetValue(HKEY_CURRENT_USER, L"K", L"v", CRegistryValue::Dword(2)) == CRegistry::Ok ? 0 : 1);
         int status = 0;
         ASSERT_EQ(::waitpid(pid, &status, 0), pid);
         ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
     },
     2, CRegistry::Ok},
    {"EditedInPlaceToTheSameSize", [](const std::string& hive) { WriteInPlace(hive, TextWithTwo(hive)); }, 2,
     CRegistry::Ok},
    {"ReplacedByAFileOfTheSameSize",
     [](const std::string& hive) {
         WriteInPlace(hive + ".new", TextWithTwo(hive));
         std::filesystem::rename(hive + ".new", hive);
     },
     2, CRegistry::Ok},
    {"Removed", [](const std::string& hive) { std::filesystem::remove(hive); }, 0, CRegistry::KeyNotFound},
    {"Damaged", [](const std::string& hive) { WriteInPlace(hive, "boxgirder-registry 1\nkey K\ndword v="); }, 0,
     CRegistry::KeyNotFound},
};

void PrintTo(const HiveChange& change, std::ostream* os) { *os << change.name; }

class RegistryChangeTest : public RegistryTest, public testing::WithParamInterface<HiveChange>
{
};

// A hive read when its last change lies well past is kept for the next
// reads; every change of the file afterwards is read.
TEST_P(RegistryChangeTest, ReadAfterTheHiveChangedGivesTheChange)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"K", L"v", CRegistryValue::Dword(1)), CRegistry::Ok);
    std::filesystem::last_write_time(UserHive(), std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10));
    CRegistryValue v;
    for (int read = 0; read < 2; ++read)
    {
        ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, L"K", L"v", v), CRegistry::Ok);
        ASSERT_EQ(v.number, 1u);
    }

    ASSERT_NO_FATAL_FAILURE(GetParam().change(UserHive()));
    v = CRegistryValue();
    EXPECT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, L"K", L"v", v), GetParam().status);
    EXPECT_EQ(v.number, GetParam().expected);
    std::vector<CString> names;
    EXPECT_EQ(CRegistry::EnumValues(HKEY_CURRENT_USER, L"K", names), GetParam().status);
    EXPECT_EQ(CRegistry::KeyExists(HKEY_CURRENT_USER, L"K"), GetParam().status == CRegistry::Ok);
}

INSTANTIATE_TEST_SUITE_P(Changes, RegistryChangeTest, testing::ValuesIn(kHiveChanges),
                         [](const testing::TestParamInfo<HiveChange>& info) { return std::string(info.param.name); });

// A file edited within one tick of the file system's clock keeps its time:
// a hive read in the tick of its last change is read again, not kept.
TEST_F(RegistryTest, HiveEditedInTheTickOfItsReadIsReadAgain)
{
    ASSERT_EQ(CRegistry::SetValue(HKEY_CURRENT_USER, L"K", L"v", CRegistryValue::Dword(1)), CRegistry::Ok);
    const auto tick = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(UserHive(), tick);
    CRegistryValue v;
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, L"K", L"v", v), CRegistry::Ok);
    ASSERT_EQ(v.number, 1u);

    WriteInPlace(UserHive(), TextWithTwo(UserHive()));
    std::filesystem::last_write_time(UserHive(), tick);
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, L"K", L"v", v), CRegistry::Ok);
    EXPECT_EQ(v.number, 2u);
}
}
