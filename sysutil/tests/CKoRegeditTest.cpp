#include "CKoRegedit.h"
#include "RowName.h"
#include "TestFolder.h"

#include <CString.h>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

extern char** environ;

namespace
{
const wchar_t kKey[] = L"SOFTWARE\\Brenmor软件\\Brenmor变截面箱梁绘图系统";
const char kChildVariable[] = "SYSUTIL_REGISTRY_CHILD_HIVE";

// Points both hives at files of a fresh folder for the test's duration.
class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Keep("BOXGIRDER_REGISTRY_USER", m_oldUser);
        Keep("BOXGIRDER_REGISTRY_MACHINE", m_oldMachine);
        ::setenv("BOXGIRDER_REGISTRY_USER", (m_dir / "user.reg").c_str(), 1);
        ::setenv("BOXGIRDER_REGISTRY_MACHINE", (m_dir / "machine.reg").c_str(), 1);
    }
    void TearDown() override
    {
        Restore("BOXGIRDER_REGISTRY_USER", m_oldUser);
        Restore("BOXGIRDER_REGISTRY_MACHINE", m_oldMachine);
    }

    TestFolder m_dir;

private:
    static void Keep(const char* name, std::optional<std::string>& old)
    {
        if (const char* v = std::getenv(name))
            old = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& old)
    {
        if (old)
            ::setenv(name, old->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::optional<std::string> m_oldUser, m_oldMachine;
};

CString ReadText(const wchar_t* name)
{
    CString text = L"<none>";
    CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, name, text);
    return text;
}
}

TEST_F(RegistryTest, TextRoundTripsWithoutTerminator)
{
    const CString path = L"D:\\工程\\箱梁\\一号桥.bxp";
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"CurrentFile", path.GetString(), true));
    CRegistryValue raw;
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kKey, L"CurrentFile", raw), CRegistry::Ok);
    EXPECT_EQ(raw.type, REG_SZ);
    EXPECT_EQ(raw.text, path) << "no terminating NUL in the data";
    EXPECT_EQ(ReadText(L"CurrentFile"), path);
    EXPECT_TRUE(CKoRegedit::ValueExist(HKEY_CURRENT_USER, kKey, L"currentfile"));
}

TEST_F(RegistryTest, LongTextsReadWhole)
{
    const CString longPath = CString(L'长', 300) + L".bxp";
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"CurrentFile", longPath.GetString(), true));
    EXPECT_EQ(ReadText(L"CurrentFile"), longPath);
}

TEST_F(RegistryTest, CallerBufferNeedsRoomForTheNul)
{
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"v", L"abcd", true));
    wchar_t small[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_FALSE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"v", small, sizeof small));
    EXPECT_EQ(small[0], L'x');
    wchar_t fits[5] = {};
    ASSERT_TRUE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"v", fits, sizeof fits));
    EXPECT_STREQ(fits, L"abcd");
}

TEST_F(RegistryTest, WriteWithoutCreateOnMissingKeyCreatesNothing)
{
    EXPECT_FALSE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, L"Software\\Missing", L"v", L"t", false));
    EXPECT_FALSE(CKoRegedit::KeyExist(HKEY_CURRENT_USER, L"Software\\Missing"));
    EXPECT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, L"Software\\Missing", L"v", L"t", true));
    EXPECT_TRUE(CKoRegedit::KeyExist(HKEY_CURRENT_USER, L"Software\\Missing"));
    EXPECT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, L"Software\\Missing", L"w", 7, false));
}

struct RealText
{
    const char* name;
    double value;
    const wchar_t* text;
};

class RegistryReal : public RegistryTest, public ::testing::WithParamInterface<RealText> {};

TEST_P(RegistryReal, WritesSevenDecimalsWithoutTrailingZeros)
{
    const RealText& c = GetParam();
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"r", c.value, true));
    EXPECT_EQ(ReadText(L"r"), c.text);
    double back = 12345.0;
    ASSERT_TRUE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"r", back));
    EXPECT_NEAR(back, c.value, 5e-8);
}

INSTANTIATE_TEST_SUITE_P(Registry, RegistryReal,
    ::testing::Values(RealText{"E", 2.71828182846, L"2.7182818"},
                      RealText{"Hundred", 100.0, L"100"},
                      RealText{"OneAndHalf", 1.5, L"1.5"},
                      RealText{"Two", 2.0, L"2"},
                      RealText{"Zero", 0.0, L"0"},
                      RealText{"Eighth", 0.125, L"0.125"},
                      RealText{"NegativeHalf", -0.5, L"-0.5"},
                      RealText{"TinyPositive", 1e-8, L"0"},
                      RealText{"TinyNegativeKeepsSign", -1e-8, L"-0"}),
    RowName());

TEST_F(RegistryTest, FloatAndHugeReals)
{
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"f", 0.25f, true));
    float f = 0;
    ASSERT_TRUE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"f", f));
    EXPECT_EQ(f, 0.25f);
    EXPECT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"big", 1e240, true));
    EXPECT_FALSE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"huge", 1e260, true))
        << "a printed form beyond 259 characters is refused";
    EXPECT_FALSE(CKoRegedit::ValueExist(HKEY_CURRENT_USER, kKey, L"huge"));
}

TEST_F(RegistryTest, IntegersAreDwordsAndTypesMustMatch)
{
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"n", -5, true));
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"u", DWORD(0xFFFFFFF0u), true));
    CRegistryValue raw;
    ASSERT_EQ(CRegistry::QueryValue(HKEY_CURRENT_USER, kKey, L"n", raw), CRegistry::Ok);
    EXPECT_EQ(raw.type, REG_DWORD);
    int n = 0;
    DWORD u = 0;
    ASSERT_TRUE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"n", n));
    ASSERT_TRUE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"u", u));
    EXPECT_EQ(n, -5);
    EXPECT_EQ(u, 0xFFFFFFF0u);

    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"t", L"12", true));
    int fromText = 99;
    EXPECT_FALSE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"t", fromText));
    EXPECT_EQ(fromText, 99);
    CString fromNumber = L"keep";
    double realFromNumber = 3.0;
    EXPECT_FALSE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"n", fromNumber));
    EXPECT_FALSE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"n", realFromNumber));
    EXPECT_EQ(fromNumber, L"keep");
    EXPECT_EQ(realFromNumber, 3.0);
}

TEST_F(RegistryTest, DeleteKeyAndValue)
{
    EXPECT_TRUE(CKoRegedit::DeleteValue(HKEY_CURRENT_USER, L"Software\\None", L"v"));
    EXPECT_FALSE(CKoRegedit::DeleteKey(HKEY_CURRENT_USER, L"Software\\None"));
    ASSERT_TRUE(CKoRegedit::CreateKey(HKEY_CURRENT_USER, L"Software\\A\\B"));
    EXPECT_TRUE(CKoRegedit::CreateKey(HKEY_CURRENT_USER, L"Software\\A\\B"));
    EXPECT_FALSE(CKoRegedit::DeleteKey(HKEY_CURRENT_USER, L"Software\\A")) << "it has a subkey";
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, L"Software\\A", L"v", 1, true));
    EXPECT_FALSE(CKoRegedit::DeleteValue(HKEY_CURRENT_USER, L"Software\\A", L"missing"));
    EXPECT_TRUE(CKoRegedit::DeleteValue(HKEY_CURRENT_USER, L"Software\\A", L"v"));
    EXPECT_FALSE(CKoRegedit::ValueExist(HKEY_CURRENT_USER, L"Software\\A", L"v"));
    EXPECT_TRUE(CKoRegedit::DeleteKey(HKEY_CURRENT_USER, L"Software\\A\\B"));
    EXPECT_TRUE(CKoRegedit::DeleteKey(HKEY_CURRENT_USER, L"Software\\A"));
    EXPECT_FALSE(CKoRegedit::KeyExist(HKEY_CURRENT_USER, L"Software\\A"));
}

// Run in a second process by the test below; does nothing otherwise.
TEST(RegistryChild, WritesTheCurrentFile)
{
    const char* hive = std::getenv(kChildVariable);
    if (!hive)
        GTEST_SKIP() << "runs only as the writer process of RegistryTest.ValueWrittenByAnotherProcess";
    ::setenv("BOXGIRDER_REGISTRY_USER", hive, 1);
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"CurrentFile", L"E:\\桥\\子进程.bxp", true));
    ASSERT_TRUE(CKoRegedit::WriteVal(HKEY_CURRENT_USER, kKey, L"Scale", 2.71828182846, true));
}

TEST_F(RegistryTest, ValueWrittenByAnotherProcessIsRead)
{
    const std::string hive = (m_dir / "user.reg").string();
    const std::string variable = std::string(kChildVariable) + "=" + hive;
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind(kChildVariable, 0) != 0)
            envText.emplace_back(*e);
    envText.push_back(variable);
    std::vector<char*> envp;
    for (auto& s : envText)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe";
    std::string filter = "--gtest_filter=RegistryChild.WritesTheCurrentFile";
    char* argv[] = {exe.data(), filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(ReadText(L"CurrentFile"), L"E:\\桥\\子进程.bxp");
    double scale = 0;
    ASSERT_TRUE(CKoRegedit::ReadVal(HKEY_CURRENT_USER, kKey, L"Scale", scale));
    EXPECT_EQ(scale, 2.7182818);
}
