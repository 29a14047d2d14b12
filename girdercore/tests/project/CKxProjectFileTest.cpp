// The project file: its byte layout, the status of every failure, a read
// that fails leaving the caller's project untouched, and a write that fails
// keeping the old file.
#include "CArchive.h"
#include "CFile.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "MessageSink.h"
#include "GoldenFile.h"
#include "NotAFile.h"
#include "ProjectFiles.h"
#include "RowName.h"
#include "SaveTemporary.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
Bytes ReadAll(const fs::path& path)
{
    const std::string text = ReadFileBytes(path);
    return Bytes(text.begin(), text.end());
}

void WriteAll(const fs::path& path, const Bytes& bytes)
{
    WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
}

CString PathText(const fs::path& path)
{
    return CString::FromUtf8(path.string());
}

Bytes WithInt32At(Bytes bytes, size_t offset, std::int32_t value)
{
    const Bytes v = Int32Bytes(value);
    std::copy(v.begin(), v.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

// Stored size of a wide string of n UTF-16 units below 255.
size_t StringSize(const wchar_t* text)
{
    return 4 + 2 * std::wcslen(text);
}

// Sizes of the parts in their version frames, from their payload tables.
size_t GeneralSize()
{
    const size_t projectInfo = 4 + StringSize(L"Halvern高速公路") + StringSize(L"Halvern特大桥") +
                               StringSize(L"Brenmor大跨度变截面箱梁绘图系统测试数据");
    const size_t spanLayout = 4 + 4 + 8 + 8 + 4;
    const size_t supportSet = 4 + 8 + 4 + 4 + 8 + 8;
    const size_t transSlope = 4 + 3 * 8;
    const size_t drawControl = 4 + StringSize(L"缺省") + 4 + StringSize(L"") + 4;
    const size_t drawScale = 4 + 11 * 8;
    return 4 + projectInfo + spanLayout + supportSet + transSlope + drawControl + drawScale;
}

size_t ContourSize()
{
    const size_t stag = 4 + 5 * 8 + 4 + 14 * 8; // fourteen used segments
    const size_t rabbet = 4 + 4 * 8;
    const size_t depth = 4 + 4 + 6 * 8 + 4;
    const size_t slab = 4 + 2 * 4 + 5 * 8;
    const size_t box = 4 + 8 + 4 + 15 * 8 + 8 + 4 + 2 * 8 + 4;
    const size_t web = 4 + 2 * 4 + 60 * 8;
    const size_t cast = 4 + 10 * 8;
    const size_t zero = 4 + 4 + 29 * 8 + 4 + 2 * 8;
    const size_t vent = 4 + 2 * 8, weep = 4 + 2 * 8, check = 4 + 2 * 8, drip = 4 + 3 * 8;
    const size_t channels = 3 * (4 + 2 * 4 + 6 * 8 + 4);
    const size_t diaphragm = 4 + 7 * 8 + 4;
    return 4 + stag + rabbet + depth + slab + box + web + cast + zero + vent + weep + check + drip + channels + diaphragm;
}

size_t SteelSize()
{
    // General rebar settings: covers, concrete, mesh, stirrups, longitudinal,
    // transverse, erection, cantilever-thickening, check-hole and chamfer bars.
    const size_t general = 4 + (4 + 11 * 8 + 4 + 4 + 8) + (4 + 4) + (4 + 12) + (4 + 20) + (4 + 7 * 12 + 9 * 8) +
                           (4 + 84) + (4 + 12 + 3 * 8 + 4) + (4 + 24) + (4 + 80) + (4 + 44);
    const size_t mesh = 4 + 12 + 8 + 4 + 8 + 8;
    const size_t cross = 4 + mesh + (4 + 6 * 8) + (4 + 12 + 4 * 4 + 8 + 2 * 4 + 8) + (4 + 12 + 8 + 4 + 2 * 8 + 2 * 4) +
                         (4 + 20) + (4 + 12 + 2 * 8 + 4) + (4 + 20) + (4 + 16);
    const size_t diaphragm = 4 + 12 + 8 + 12 + 4 * 8 + 8;
    return 4 + general + cross + diaphragm + mesh;
}

// One tendon in its frame: key, count, number, wchar suffix and section,
// the elevation and plan records (style and nine values each), then the
// kind's own distances.
size_t TendonSize(size_t ownDistances)
{
    const size_t shape = 4 + 4 + 9 * 8;
    return 4 + (4 + 4 + 4 + 2 + 4) + 2 * shape + ownDistances * 8;
}

size_t SheetSize(size_t tendons, size_t ownDistances)
{
    return 4 + 4 + tendons * TendonSize(ownDistances);
}

size_t PretensionSize()
{
    // Diameter, working length, stress, modulus, strand count and the nine
    // reserve distances in their frame.
    const size_t specifications = 4 + 4 + 3 * 8 + 4 + (4 + 9 * 8);
    // Top, web, side-span top, mid-span top, side-span bottom, mid-span bottom.
    const size_t sheets = SheetSize(15, 1) + SheetSize(12, 1) + SheetSize(3, 3) + SheetSize(1, 2) + SheetSize(7, 2) +
                          SheetSize(12, 2);
    const size_t keys = 4 + 4 * 4 + (39 + 31 + 10 + 4) * 4;
    return 4 + specifications + sheets + keys;
}

// Reads the project file with a message sink that records the kernel's box.
struct Reader
{
    CRecordingMessageSink sink;
    CScopedMessageSink scope{sink};
};
} // namespace

TEST(ProjectFile, StartsWithFormatAndProjectVersionAndPlacesEachPart)
{
    const CKxProject project;
    const Bytes bytes = ProjectFileBytes(project);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(Hex(Bytes(bytes.begin(), bytes.begin() + 8)), Hex({0x06, 0, 0, 0, 0x01, 0, 0, 0}));

    const size_t general = 8;
    const size_t contour = general + GeneralSize();
    const size_t steel = contour + ContourSize();
    const size_t pretension = steel + SteelSize();
    const size_t end = pretension + PretensionSize();
    EXPECT_EQ(end, 13260u);
    ASSERT_EQ(bytes.size(), end);
    EXPECT_EQ(Bytes(bytes.begin() + general, bytes.begin() + contour), StoredBytes(project.m_General));
    EXPECT_EQ(Bytes(bytes.begin() + contour, bytes.begin() + steel), StoredBytes(project.m_Contour));
    EXPECT_EQ(Bytes(bytes.begin() + steel, bytes.begin() + pretension), StoredBytes(project.m_Steel));
    EXPECT_EQ(Hex(Bytes(bytes.begin() + steel, bytes.begin() + steel + 4)), Hex(Int32Bytes(2)));
    EXPECT_EQ(Bytes(bytes.begin() + pretension, bytes.end()), StoredBytes(project.m_Pretension));
}

// The default project's file, byte for byte: every object in the version
// a reader of the file format knows (the strand specifications in version
// 1, 4 + 108 bytes, at the start of the prestressing part).
TEST(ProjectFile, DefaultProjectIsTheReferenceFile)
{
    const Bytes bytes = ProjectFileBytes(CKxProject());
    EXPECT_EQ(bytes.size(), 13260u);
    EXPECT_TRUE(MatchesGolden("../golden/default_project.bxp", std::string(bytes.begin(), bytes.end())));
    const size_t specifications = bytes.size() - PretensionSize() + 4;
    EXPECT_EQ(Hex(Bytes(bytes.begin() + specifications, bytes.begin() + specifications + 4)), Hex(Int32Bytes(1)));
}

// A file written while the strand specifications stored the ducts' clear
// spacing as version 2 (eight more bytes) still reads whole, and is written
// back in version 1.
TEST(ProjectFile, StrandSpecificationsOfVersionTwoReadAndAreWrittenAsVersionOne)
{
    CKxProject changed;
    changed.m_Pretension.m_StrandSpecifications.m_dWorkLen = 0.75;
    changed.m_Pretension.m_StrandSpecifications.m_StrandReserve.m_dMidBotNoBeamEnd = 0.45;
    const Bytes current = ProjectFileBytes(changed);
    const size_t specifications = current.size() - PretensionSize() + 4;
    const size_t payloadEnd = specifications + 4 + 4 + 3 * 8 + 4 + (4 + 9 * 8);
    Bytes older = WithInt32At(current, specifications, 2);
    const Bytes spacing = DoubleBytes(0.08);
    older.insert(older.begin() + static_cast<std::ptrdiff_t>(payloadEnd), spacing.begin(), spacing.end());
    CKxProject back;
    ASSERT_EQ(ReadProjectBytes(older, back), CKxProjectFile::FileOk);
    EXPECT_TRUE(SamePayload(back, changed));
    EXPECT_EQ(ProjectFileBytes(back), current);
}

TEST(ProjectFile, WriteReadWriteGivesIdenticalBytes)
{
    TestFolder folder;
    const fs::path first = folder / "first.bxp";
    const fs::path second = folder / "second.bxp";
    CKxProject project;
    ASSERT_EQ(CKxProjectFile::WriteFile(PathText(first), &project), CKxProjectFile::FileOk);

    CKxProject back = ChangedProject();
    ASSERT_EQ(CKxProjectFile::ReadFile(PathText(first), &back), CKxProjectFile::FileOk);
    EXPECT_TRUE(SamePayload(back, project));
    ASSERT_EQ(CKxProjectFile::WriteFile(PathText(second), &back), CKxProjectFile::FileOk);
    EXPECT_EQ(ReadAll(first), ReadAll(second));
    EXPECT_EQ(ReadAll(first), ProjectFileBytes(project));
}

TEST(ProjectFile, ChangedProjectComesBackWhole)
{
    TestFolder folder;
    const fs::path path = folder / "changed.bxp";
    CKxProject changed = ChangedProject();
    ASSERT_EQ(CKxProjectFile::WriteFile(PathText(path), &changed), CKxProjectFile::FileOk);
    CKxProject back;
    ASSERT_EQ(CKxProjectFile::ReadFile(PathText(path), &back), CKxProjectFile::FileOk);
    EXPECT_TRUE(SamePayload(back, changed));
}

TEST(ProjectFile, OlderFormatNumbersReadAsSix)
{
    const CKxProject changed = ChangedProject();
    for (const std::int32_t format : {1, 5})
    {
        CKxProject back;
        EXPECT_EQ(ReadProjectBytes(WithInt32At(ProjectFileBytes(changed), 0, format), back), CKxProjectFile::FileOk)
            << format;
        EXPECT_TRUE(SamePayload(back, changed)) << format;
    }
}

TEST(ProjectFile, NewerFormatIsRefusedByEveryReadingFormAndLeavesTheProject)
{
    TestFolder folder;
    const fs::path path = folder / "newer.bxp";
    const Bytes newer = WithInt32At(ProjectFileBytes(CKxProject()), 0, 7);
    WriteAll(path, newer);
    const CKxProject original = ChangedProject();

    CKxProject viaPath = original;
    EXPECT_EQ(CKxProjectFile::ReadFile(PathText(path), &viaPath), CKxProjectFile::FileTooNew);
    EXPECT_TRUE(SamePayload(viaPath, original));

    CKxProject viaArchive = original;
    EXPECT_EQ(ReadProjectBytes(newer, viaArchive), CKxProjectFile::FileTooNew);
    EXPECT_TRUE(SamePayload(viaArchive, original));

    CKxProject viaSerialize = original;
    CMemFile file(newer);
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(CKxProjectFile::SerializeFile(ar, &viaSerialize), CKxProjectFile::FileTooNew);
    EXPECT_TRUE(SamePayload(viaSerialize, original));
    // Nothing behind the format number was read.
    EXPECT_EQ(RemainingBytes(ar), newer.size() - 4);
}

TEST(ProjectFile, NewerPartVersionStopsTheReadAndLeavesTheProject)
{
    // The reinforcement part is at version 2: a 3 there is from a newer program.
    Bytes bytes = ProjectFileBytes(CKxProject());
    const size_t steel = 8 + GeneralSize() + ContourSize();
    bytes = WithInt32At(bytes, steel, 3);
    const CKxProject original = ChangedProject();
    CKxProject project = original;
    Reader reader;
    EXPECT_EQ(ReadProjectBytes(bytes, project), CKxProjectFile::FileTooNew);
    EXPECT_TRUE(SamePayload(project, original));
    ASSERT_EQ(reader.sink.Messages().size(), 1u);
    EXPECT_EQ(reader.sink.Messages()[0].title, CString(L"版本过低"));
}

// A part's version overwritten by other bytes (a damaged file) is damage,
// not a newer program: no message asking for an upgrade.
TEST(ProjectFile, GarbledPartVersionIsDamageNotANewerFile)
{
    const size_t steel = 8 + GeneralSize() + ContourSize();
    for (const std::int32_t version : {0x70a41f8e, 1001})
    {
        const Bytes bytes = WithInt32At(ProjectFileBytes(CKxProject()), steel, version);
        const CKxProject original = ChangedProject();
        CKxProject project = original;
        Reader reader;
        EXPECT_EQ(ReadProjectBytes(bytes, project), CKxProjectFile::FileDamaged) << version;
        EXPECT_TRUE(SamePayload(project, original));
        EXPECT_TRUE(reader.sink.Messages().empty()) << reader.sink.Messages()[0].text.ToUtf8();
    }
}

TEST(ProjectFile, TruncatedFileFailsCleanlyAndLeavesTheProject)
{
    TestFolder folder;
    const fs::path path = folder / "short.bxp";
    Bytes bytes = ProjectFileBytes(CKxProject());
    bytes.resize(bytes.size() / 2);
    WriteAll(path, bytes);
    const CKxProject original = ChangedProject();
    CKxProject project = original;
    EXPECT_EQ(CKxProjectFile::ReadFile(PathText(path), &project), CKxProjectFile::FileDamaged);
    EXPECT_TRUE(SamePayload(project, original));

    // No format number at all: not a project file.
    WriteAll(path, Bytes{});
    EXPECT_EQ(CKxProjectFile::ReadFile(PathText(path), &project), CKxProjectFile::FileNotProject);
    EXPECT_TRUE(SamePayload(project, original));
}

// Bytes whose first four are no format number a project file has (below 1,
// or far above the newest) are not a project file, not a newer one.
TEST(ProjectFile, OtherBytesAreNotAProjectFile)
{
    TestFolder folder;
    const fs::path path = folder / "other.bxp";
    const CKxProject original = ChangedProject();
    for (const std::int32_t format : {0, -1, 1001, 0x70a41f8e})
    {
        WriteAll(path, WithInt32At(ProjectFileBytes(CKxProject()), 0, format));
        CKxProject project = original;
        EXPECT_EQ(CKxProjectFile::ReadFile(PathText(path), &project), CKxProjectFile::FileNotProject) << format;
        EXPECT_TRUE(SamePayload(project, original));
    }
    WriteAll(path, WithInt32At(ProjectFileBytes(CKxProject()), 0, 1000));
    CKxProject project = original;
    EXPECT_EQ(CKxProjectFile::ReadFile(PathText(path), &project), CKxProjectFile::FileTooNew);
    EXPECT_EQ(CString(CKxProjectFile::GetStatusText(CKxProjectFile::FileNotProject)), CString(L"该文件不是项目数据文件"));
}

TEST(ProjectFile, OutOfRangeCountIsDamage)
{
    // The segment count follows the format, the project's and the general
    // part's frames and the segmentation's version and five lengths.
    const size_t segmentCount = 8 + GeneralSize() + 4 + 4 + 5 * 8;
    Bytes bytes = ProjectFileBytes(CKxProject());
    ASSERT_EQ(Hex(Bytes(bytes.begin() + segmentCount, bytes.begin() + segmentCount + 4)), Hex(Int32Bytes(14)));
    const CKxProject original = ChangedProject();
    for (const std::int32_t count : {-1, 31, 0x7FFFFFFF})
    {
        CKxProject project = original;
        EXPECT_EQ(ReadProjectBytes(WithInt32At(bytes, segmentCount, count), project), CKxProjectFile::FileDamaged)
            << count;
        EXPECT_TRUE(SamePayload(project, original)) << count;
    }
}

TEST(ProjectFile, MissingFileAndMissingFolder)
{
    TestFolder folder;
    CKxProject project = ChangedProject();
    EXPECT_EQ(CKxProjectFile::ReadFile(PathText(folder / "none.bxp"), &project), CKxProjectFile::FileNotOpened);
    EXPECT_EQ(CKxProjectFile::ReadFile(PathText(folder.path()), &project), CKxProjectFile::FileNotOpened);
    EXPECT_EQ(CKxProjectFile::WriteFile(PathText(folder / "no" / "such.bxp"), &project),
              CKxProjectFile::FileNotCreated);
    EXPECT_TRUE(SamePayload(project, ChangedProject()));
}

TEST(ProjectFile, WriteReplacesTheOldFileAndLeavesNoTemporary)
{
    TestFolder folder;
    const fs::path path = folder / "project.bxp";
    WriteAll(path, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    CKxProject project = ChangedProject();
    ASSERT_EQ(CKxProjectFile::WriteFile(PathText(path), &project), CKxProjectFile::FileOk);
    EXPECT_EQ(ReadAll(path), ProjectFileBytes(project));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(ProjectFile, FailedWriteKeepsTheOldProject)
{
    // A folder in the project's place cannot be replaced by the file: the
    // write fails after writing the whole temporary file.
    TestFolder folder;
    const fs::path path = folder / "busy.bxp";
    fs::create_directory(path);
    WriteAll(path / "inside", Bytes{42});
    CKxProject project;
    EXPECT_EQ(CKxProjectFile::WriteFile(PathText(path), &project), CKxProjectFile::FileNotCreated);
    EXPECT_EQ(ReadAll(path / "inside"), Bytes{42});
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left behind";
}

// A link planted in a shared folder, to another user's file elsewhere: the
// save replaces the link by the project and never writes the file it named.
TEST(ProjectFile, WriteThroughAPlantedLinkReplacesTheLinkNotItsTarget)
{
    TestFolder folder;
    fs::create_directory(folder / "theirs");
    fs::create_directory(folder / "shared");
    const fs::path theirs = folder / "theirs" / "private.bxp";
    const fs::path link = folder / "shared" / "project.bxp";
    WriteAll(theirs, Bytes{1, 2, 3});
    fs::permissions(theirs, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(theirs, link);
    CKxProject project = ChangedProject();
    ASSERT_EQ(CKxProjectFile::WriteFile(PathText(link), &project), CKxProjectFile::FileOk);
    EXPECT_EQ(ReadAll(theirs), (Bytes{1, 2, 3}));
    EXPECT_EQ(fs::status(theirs).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(link), ProjectFileBytes(project));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder / "shared"))
        ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left behind";
}

// A link to a missing file is replaced too; nothing is made where it pointed.
TEST(ProjectFile, WriteThroughADanglingLinkMakesNoFileAtItsTarget)
{
    TestFolder folder;
    const fs::path missing = folder / "missing.bxp";
    const fs::path link = folder / "link.bxp";
    fs::create_symlink(missing, link);
    CKxProject project;
    ASSERT_EQ(CKxProjectFile::WriteFile(PathText(link), &project), CKxProjectFile::FileOk);
    EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(link), ProjectFileBytes(project));
}

TEST(ProjectFile, ArchiveFormsRefuseTheWrongDirection)
{
    CKxProject project;
    CMemFile loading(ProjectFileBytes(project));
    CArchive in(&loading, CArchive::load);
    try
    {
        CKxProjectFile::WriteFile(in, &project);
        ADD_FAILURE() << "no exception";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }

    CMemFile storing;
    CArchive out(&storing, CArchive::store);
    try
    {
        CKxProjectFile::ReadFile(out, &project);
        ADD_FAILURE() << "no exception";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
}

TEST(ProjectFile, SerializeFileWritesOnAStoringArchive)
{
    CKxProject project = ChangedProject();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_EQ(CKxProjectFile::SerializeFile(ar, &project), CKxProjectFile::FileOk);
        ar.Close();
    }
    EXPECT_EQ(file.Bytes(), ProjectFileBytes(project));
    CKxProject back;
    CMemFile in(file.Bytes());
    CArchive ar(&in, CArchive::load);
    EXPECT_EQ(CKxProjectFile::SerializeFile(ar, &back), CKxProjectFile::FileOk);
    EXPECT_TRUE(SamePayload(back, project));
}

namespace
{
class ProjectFileNotAFile : public testing::TestWithParam<NotAFileRow>
{
};
} // namespace

// A project path naming a pipe, a folder or a device is refused at once and
// the project stays as it was.
TEST_P(ProjectFileNotAFile, IsRefusedWithoutBlocking)
{
    TestFolder folder;
    const fs::path path = folder / "x.bxp";
    MakeNotAFile(GetParam().kind, path);
    CKxProject project = ChangedProject();
    BlockingAlarm alarm;
    EXPECT_EQ(CKxProjectFile::ReadFile(PathText(path), &project), CKxProjectFile::FileNotOpened);
    EXPECT_TRUE(SamePayload(project, ChangedProject()));
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectFileNotAFile, testing::ValuesIn(kNotAFileRows), RowName());

namespace
{
// Files of the folder other than the project itself.
std::vector<std::string> OthersThan(const fs::path& folder, const std::string& name)
{
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != name)
            others.push_back(entry.path().filename().string());
    return others;
}
} // namespace

// A save killed after it made its temporary leaves it behind; the next save
// beside the same project removes it, and nothing else.
TEST(ProjectFile, SaveAfterAKilledSaveLeavesNoTemporary)
{
    TestFolder folder;
    const fs::path path = folder / "proj.bxp";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::filesystem::path temporary;
        if (CreateSaveTemporary(path, temporary) >= 0)
            ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(OthersThan(folder.path(), "proj.bxp").size(), 1u);
    // An earlier naming's leftover of a process long gone, another project's
    // temporary and a running save's stay or go as they should.
    WriteAll(folder / "proj.bxp.~2147483646-0.tmp", Bytes{1});
    WriteAll(folder / "other.bxp.saving-2147483646-0.tmp", Bytes{2});
    const std::string running = "proj.bxp.saving-" + std::to_string(::getppid()) + "-0.tmp";
    WriteAll(folder / running, Bytes{3});
    WriteAll(folder / "proj.bxp.saving-notes.tmp", Bytes{4});

    CKxProject project = ChangedProject();
    ASSERT_EQ(CKxProjectFile::WriteFile(PathText(path), &project), CKxProjectFile::FileOk);
    std::vector<std::string> left = OthersThan(folder.path(), "proj.bxp");
    std::sort(left.begin(), left.end());
    std::vector<std::string> kept{"other.bxp.saving-2147483646-0.tmp", "proj.bxp.saving-notes.tmp", running};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

// A full disk is named as the reason.
TEST(ProjectFile, FullDiskSaysSo)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // The writer's own reasons, through a write that fails as a full disk does.
    CFile full;
    ASSERT_TRUE(full.Open(CString(L"/dev/full"), CFile::modeWrite));
    CFileException::Cause cause = CFileException::none;
    try
    {
        const char byte = 0;
        full.Write(&byte, 1);
    }
    catch (const CFileException& e)
    {
        cause = e.m_cause;
    }
    EXPECT_EQ(cause, CFileException::diskFull);
    EXPECT_EQ(CString(CKxProjectFile::GetReasonText(cause)), CString(L"磁盘已满"));
}

// The same through a save onto a full file system: a small tmpfs in a mount
// namespace of a child process, where the machine allows one.
TEST(ProjectFile, SaveOntoAFullFileSystemSaysTheDiskIsFull)
{
    TestFolder folder;
    const fs::path mount = folder / "small";
    fs::create_directory(mount);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=4k") != 0)
            ::_exit(77);
        CKxProject project = ChangedProject();
        CString reason;
        const auto status = CKxProjectFile::WriteFile(PathText(mount / "proj.bxp"), &project, &reason);
        int left = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(mount))
            ++left;
        if (status == CKxProjectFile::FileNotCreated && reason == CString(L"磁盘已满") && left == 0)
            ::_exit(0);
        std::fprintf(stderr, "status %d, reason \"%s\", %d files left\n", static_cast<int>(status),
                     reason.ToUtf8().c_str(), left);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no tmpfs mount allowed here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not refused as a full disk, or a temporary left";
}
