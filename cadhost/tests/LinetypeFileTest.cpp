#include "Database.h"
#include "SymbolRecords.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace cadhost;

namespace {
class LinetypeFolder
{
public:
    LinetypeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cadhost-lin-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
    }
    ~LinetypeFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::filesystem::path write(const std::string& text) const
    {
        const auto path = m_folder / "lines.lin";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::filesystem::path m_folder;
};

// The dashes of the line type loaded into a new drawing, or the status when it failed.
struct Loaded
{
    DbStatus status;
    std::vector<double> dashes;
    CString description;
};

Loaded load(const wchar_t* name, const std::filesystem::path& file)
{
    Database db;
    Loaded result{db.loadLinetypeFile(name, file), {}, {}};
    if (const auto* lt = db.open<LinetypeRecord>(db.linetypes().getAt(name))) {
        result.dashes = lt->dashes();
        result.description = lt->description();
    }
    return result;
}

struct LinRow
{
    const char* name;
    const char* text;
    const wchar_t* asked;
    DbStatus status;
    std::vector<double> dashes;
};

class LinetypeFileRows : public testing::TestWithParam<LinRow>
{
};

TEST_P(LinetypeFileRows, GiveTheLineTypeOrTheReason)
{
    const LinRow& row = GetParam();
    LinetypeFolder folder;
    const Loaded got = load(row.asked, folder.write(row.text));
    EXPECT_EQ(got.status, row.status);
    EXPECT_EQ(got.dashes, row.dashes);
}

const LinRow kLinRows[] = {
    {"Plain", "*DASH,Dashed __ __\nA,1.5,-0.5\n", L"dash", DbStatus::Ok, {1.5, -0.5}},
    {"WindowsLines", "*DASH,Dashed\r\nA,2,-1\r\n", L"DASH", DbStatus::Ok, {2, -1}},
    {"FirstOfTwoWins", "*DASH,one\nA,1,-1\n*dash,two\nA,3,-3\n", L"Dash", DbStatus::Ok, {1, -1}},
    {"SecondEntry", "*DOT,dots\nA,0,-1\n*DASH,d\nA,4,-2\n", L"DASH", DbStatus::Ok, {4, -2}},
    {"ShapeEndsTheDashes", "*GAS,gas\nA,5,-1,[\"GAS\",STANDARD],-2\n", L"GAS", DbStatus::Ok, {5, -1}},
    {"NoSuchName", "*DASH,d\nA,1,-1\n", L"DOT", DbStatus::NotFound, {}},
    {"PatternMissing", "*DOT,d\nA,0,-1\n*DASH,d", L"DASH", DbStatus::BadFile, {}},
    {"PatternNotAligned", "*DASH,d\nB,1,-1\n", L"DASH", DbStatus::BadFile, {}},
    {"DashNotANumber", "*DASH,d\nA,1,x\n", L"DASH", DbStatus::BadFile, {}},
    {"NameAfterANameIsItsPattern", "*DOT,d\n*DASH,d\nA,1,-1\n", L"DOT", DbStatus::BadFile, {}},
    {"NameAfterANameIsFound", "*DOT,d\n*DASH,d\nA,1,-1\n", L"DASH", DbStatus::Ok, {1, -1}},
    {"BadEntryBeforeIsSkipped", "*DOT,d\nB\n*DASH,d\nA,1,-1\n", L"DASH", DbStatus::Ok, {1, -1}},
};

INSTANTIATE_TEST_SUITE_P(Table, LinetypeFileRows, testing::ValuesIn(kLinRows),
                         [](const testing::TestParamInfo<LinRow>& info) { return std::string(info.param.name); });

TEST(LinetypeFile, AChangedFileIsReadAgain)
{
    LinetypeFolder folder;
    const auto path = folder.write("*DASH,first\nA,1,-1\n");
    EXPECT_EQ(load(L"DASH", path).dashes, (std::vector<double>{1, -1}));
    EXPECT_EQ(load(L"DASH", path).description, CString(L"first"));

    // Longer.
    folder.write("*DASH,second\nA,2,-2,3\n");
    EXPECT_EQ(load(L"DASH", path).dashes, (std::vector<double>{2, -2, 3}));

    // Same size; its time set a second later, as a later save gives it.
    const auto before = std::filesystem::last_write_time(path);
    folder.write("*DASH,second\nA,5,-5,6\n");
    std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
    const Loaded changed = load(L"DASH", path);
    EXPECT_EQ(changed.dashes, (std::vector<double>{5, -5, 6}));

    std::filesystem::remove(path);
    EXPECT_EQ(load(L"DASH", path).status, DbStatus::FileNotFound);
}
} // namespace
