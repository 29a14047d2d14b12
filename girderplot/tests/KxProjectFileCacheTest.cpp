// The project reading of the commands: a file read again unchanged gives the
// project it gave, a file changed in any way since is read anew, and a file
// that cannot be read leaves the caller's project as it was.
#include "KxProjectFileCache.h"

#include "PlotTestUtil.h"

#include "CKxProject.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <vector>

namespace {

using plottest::PlotTest;

// The sheet scale the tests tell projects apart by; it does not change a
// file's size.
double SectionScale(const CKxProject& project)
{
    return project.m_General.m_DrawScale.m_dGeneralSection;
}

std::vector<char> Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the bytes into the file as it stands (the same inode).
void Overwrite(const std::filesystem::path& file, const std::vector<char>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class KxProjectFileCacheTest : public PlotTest
{
protected:
    CKxProjectFile::ErrorStatus Read(const std::filesystem::path& file, CKxProject& project) const
    {
        return KxProjectFileCache::Read(CString::FromUtf8(file.string()), &project);
    }
    std::filesystem::path WriteScale(const std::string& name, double scale) const
    {
        return WriteProject(name, [scale](CKxProject& p) { p.m_General.m_DrawScale.m_dGeneralSection = scale; });
    }
};

struct ChangeRow
{
    const char* name;
    // Changes the file read before (scale 80) so that it holds scale 120, or
    // removes or damages it; `spare` is a free path in the test's folder.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& spare,
                       const std::function<std::filesystem::path(double)>& write)>
        change;
    CKxProjectFile::ErrorStatus status;
    double scale; // the scale the caller's project then holds
};

void PrintTo(const ChangeRow& row, std::ostream* os)
{
    *os << row.name;
}

class ChangedFile : public KxProjectFileCacheTest, public ::testing::WithParamInterface<ChangeRow>
{};

TEST_P(ChangedFile, IsReadAgain)
{
    const ChangeRow& row = GetParam();
    const std::filesystem::path file = WriteScale("bridge.bxp", 80);
    CKxProject first;
    ASSERT_EQ(Read(file, first), CKxProjectFile::FileOk);
    ASSERT_EQ(SectionScale(first), 80);

    row.change(file, m_folder / "spare.bxp", [&](double scale) { return WriteScale("bridge.bxp", scale); });
    CKxProject again;
    again.m_General.m_DrawScale.m_dGeneralSection = 55; // the caller's own value
    EXPECT_EQ(Read(file, again), row.status);
    EXPECT_EQ(SectionScale(again), row.scale);
}

INSTANTIATE_TEST_SUITE_P(
    KxProjectFileCache, ChangedFile,
    ::testing::Values(
        ChangeRow{"WrittenAnewWithTheSameSize",
                  [](auto&, auto&, auto& write) { write(120); }, CKxProjectFile::FileOk, 120},
        ChangeRow{"OverwrittenInPlaceWithTheSameSize",
                  [](auto& file, auto& spare, auto&) {
                      CKxProject other;
                      other.m_General.m_DrawScale.m_dGeneralSection = 120;
                      ASSERT_EQ(CKxProjectFile::WriteFile(CString::FromUtf8(spare.string()), &other),
                                CKxProjectFile::FileOk);
                      ASSERT_EQ(std::filesystem::file_size(spare), std::filesystem::file_size(file));
                      Overwrite(file, Bytes(spare));
                  },
                  CKxProjectFile::FileOk, 120},
        ChangeRow{"Removed", [](auto& file, auto&, auto&) { std::filesystem::remove(file); },
                  CKxProjectFile::FileNotOpened, 55},
        ChangeRow{"CutShort",
                  [](auto& file, auto&, auto&) {
                      std::vector<char> bytes = Bytes(file);
                      bytes.resize(bytes.size() / 2);
                      Overwrite(file, bytes);
                  },
                  CKxProjectFile::FileDamaged, 55},
        ChangeRow{"ReplacedByAFolder",
                  [](auto& file, auto&, auto&) {
                      std::filesystem::remove(file);
                      std::filesystem::create_directory(file);
                  },
                  CKxProjectFile::FileNotOpened, 55}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KxProjectFileCacheTest, AnUnchangedFileGivesItsProjectAgainWhateverTheCallerChanged)
{
    const std::filesystem::path file = WriteScale("bridge.bxp", 80);
    CKxProject project;
    ASSERT_EQ(Read(file, project), CKxProjectFile::FileOk);
    project.m_General.m_DrawScale.m_dGeneralSection = 33;
    ASSERT_EQ(Read(file, project), CKxProjectFile::FileOk);
    EXPECT_EQ(SectionScale(project), 80);
    // A second project file read in between does not stand for the first.
    const std::filesystem::path other = WriteScale("other.bxp", 150);
    ASSERT_EQ(Read(other, project), CKxProjectFile::FileOk);
    EXPECT_EQ(SectionScale(project), 150);
    ASSERT_EQ(Read(file, project), CKxProjectFile::FileOk);
    EXPECT_EQ(SectionScale(project), 80);
}

TEST_F(KxProjectFileCacheTest, AFileWithItsStampUnchangedIsNotParsedAgain)
{
    // Other bytes of the same size in the same file, its modification time
    // set back: nothing the stamp sees has changed, so the kept project is
    // given (this is what spares the commands the parsing).
    const std::filesystem::path file = WriteScale("bridge.bxp", 80);
    const std::filesystem::path spare = WriteScale("spare.bxp", 120);
    CKxProject project;
    ASSERT_EQ(Read(file, project), CKxProjectFile::FileOk);
    const auto modified = std::filesystem::last_write_time(file);
    Overwrite(file, Bytes(spare));
    std::filesystem::last_write_time(file, modified);
    ASSERT_EQ(Read(file, project), CKxProjectFile::FileOk);
    EXPECT_EQ(SectionScale(project), 80);
}

} // namespace
