// Saving a drawing to disk: why a save fails, and what it keeps of the file it
// replaces (the mode; never the target of a link); a large file is replaced whole.
#include "CurveEntities.h"
#include "Database.h"
#include "DxfWriter.h"

#include <RowName.h>
#include <TestFiles.h>
#include <TestFolder.h>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>

using namespace cadhost;

namespace {

class DatabaseSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{}, Point3{10, 0, 0}));
    }
    // The names in the test's folder, sorted: no temporary file is left.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    Database db;
    TestFolder folder;
};

mode_t modeOf(const std::filesystem::path& path)
{
    struct stat st{};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// A folder of its own under the system's temporary folder that every user may
// enter, wherever the checkout and the build lie; removed at the end.
class SharedTempFolder
{
public:
    SharedTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cadhost-save-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::all, ec);
    }
    ~SharedTempFolder()
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ec))
            if (entry.is_directory(ec))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    SharedTempFolder(const SharedTempFolder&) = delete;
    SharedTempFolder& operator=(const SharedTempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Told by the child when the user "nobody" cannot enter the test's folder.
constexpr const char* kUnreachable = "folder unreachable for other users";

// The reason a save gives, as a user without root rights would see it: root
// writes into read-only folders, so the save runs in a child as "nobody" then.
std::string reasonAsUser(const Database& db, const std::filesystem::path& folder, const std::filesystem::path& path)
{
    if (::geteuid() != 0)
        return db.saveDrawing(path).reason;
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const std::string reason =
            ::access(folder.c_str(), X_OK) == 0 ? db.saveDrawing(path).reason : std::string(kUnreachable);
        const ssize_t n = ::write(pipe[1], reason.data(), reason.size());
        ::_exit(n == static_cast<ssize_t>(reason.size()) ? 0 : 3);
    }
    ::close(pipe[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, static_cast<size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? reason : "child failed";
}

struct FailureCase
{
    const char* name;
    const char* file;  // inside the test's folder, made by `prepare`
    void (*prepare)(const std::filesystem::path& folder);
    const char* reason;
};

const FailureCase kFailures[] = {
    {"FolderMissing", "missing/drawing.dxf", [](const std::filesystem::path&) {}, "the folder does not exist"},
    {"TargetIsAFolder", "sheets", [](const std::filesystem::path& f) { std::filesystem::create_directory(f / "sheets"); },
     "it is a folder"},
    {"ReadOnlyFolder", "locked/drawing.dxf",
     [](const std::filesystem::path& f) {
         std::filesystem::create_directory(f / "locked");
         std::filesystem::permissions(f / "locked", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_exec |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::group_exec |
                                                        std::filesystem::perms::others_read |
                                                        std::filesystem::perms::others_exec);
     },
     "permission denied"},
    {"ReadOnlyFile", "kept.dxf",
     [](const std::filesystem::path& f) {
         std::ofstream(f / "kept.dxf") << "old";
         std::filesystem::permissions(f / "kept.dxf", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
     },
     "permission denied"},
};

class DatabaseSaveFailure : public DatabaseSave, public ::testing::WithParamInterface<FailureCase>
{
};

} // namespace

TEST_P(DatabaseSaveFailure, SaysWhy)
{
    const FailureCase& c = GetParam();
    // "nobody" must reach the folder to meet the read-only one: the test's own
    // folder under the system's temporary folder, not one inside the build.
    const SharedTempFolder shared;
    ASSERT_FALSE(shared.path().empty()) << "no temporary folder";
    c.prepare(shared.path());
    const std::string reason = reasonAsUser(db, shared.path(), shared.path() / c.file);
    if (reason == kUnreachable)
        GTEST_SKIP() << "the user nobody cannot enter " << shared.path();
    EXPECT_EQ(reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, DatabaseSaveFailure, ::testing::ValuesIn(kFailures), RowName());

TEST_F(DatabaseSave, ReadOnlyFileIsKept)
{
    const auto path = folder / "kept.dxf";
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const SaveResult saved = db.saveDrawing(path);
    EXPECT_EQ(saved.status, DbStatus::WriteFailed);
    EXPECT_EQ(saved.reason, "permission denied");
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(modeOf(path), 0440u);
    EXPECT_EQ(names(), std::vector<std::string>{"kept.dxf"});
}

TEST_F(DatabaseSave, FullDiskSaysSo)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this machine";
    const SaveResult saved = db.saveDrawing("/dev/full");
    EXPECT_EQ(saved.status, DbStatus::WriteFailed);
    EXPECT_EQ(saved.reason, "the disk is full");
}

TEST_F(DatabaseSave, ReplacedFileKeepsItsMode)
{
    const auto path = folder / "real.dxf";
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_EQ(db.saveAs(path), DbStatus::Ok);
    EXPECT_EQ(ReadFileBytes(path).substr(0, 11), "  0\nSECTION");
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(names(), std::vector<std::string>{"real.dxf"});
}

// Another user's link in a shared folder leads a save to a file of theirs: the
// link is replaced by the drawing, the file it names is never written.
struct PlantedLinkCase
{
    const char* name;
    const char* link;   // what the link names, relative to the folder
    bool targetExists;
};

const PlantedLinkCase kPlantedLinks[] = {
    {"ToAFile", "victim.dxf", true},
    {"ToAFileInAnotherFolder", "other/victim.dxf", true},
    {"ToAMissingFile", "other/absent.dxf", false},
    {"ToAFolder", "other", true},
};

void PrintTo(const PlantedLinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlantedLink : public DatabaseSave, public ::testing::WithParamInterface<PlantedLinkCase>
{
};

TEST_P(PlantedLink, IsReplacedAndItsTargetLeftUntouched)
{
    const PlantedLinkCase& c = GetParam();
    std::filesystem::create_directory(folder / "other");
    for (const char* victim : {"victim.dxf", "other/victim.dxf"}) {
        ASSERT_TRUE(WriteFileBytes(folder / victim, "secret"));
        std::filesystem::permissions(folder / victim,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    const auto link = folder / "drawing.dxf";
    std::filesystem::create_symlink(folder / c.link, link);

    const SaveResult saved = db.saveDrawing(link);
    ASSERT_EQ(saved.status, DbStatus::Ok) << saved.reason;
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(link), DxfWriter(db).write());
    for (const char* victim : {"victim.dxf", "other/victim.dxf"}) {
        EXPECT_EQ(ReadFileBytes(folder / victim), "secret") << victim;
        EXPECT_EQ(modeOf(folder / victim), 0600u) << victim;
    }
    EXPECT_EQ(std::filesystem::exists(folder / c.link), c.targetExists);
    EXPECT_EQ(names(), (std::vector<std::string>{"drawing.dxf", "other", "victim.dxf"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantedLink, ::testing::ValuesIn(kPlantedLinks), RowName());

TEST_F(DatabaseSave, AFilePlantedAtATemporaryNameIsNeverWritten)
{
    // A hard link to another file where an earlier save put its temporary file.
    const auto path = folder / "drawing.dxf";
    ASSERT_TRUE(WriteFileBytes(folder / "victim.dxf", "secret"));
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    std::filesystem::create_hard_link(folder / "victim.dxf", folder / "drawing.dxf.tmp");
    ASSERT_EQ(db.saveAs(path), DbStatus::Ok);
    EXPECT_EQ(ReadFileBytes(path), DxfWriter(db).write());
    EXPECT_EQ(ReadFileBytes(folder / "victim.dxf"), "secret");
    EXPECT_EQ(ReadFileBytes(folder / "drawing.dxf.tmp"), "secret");
}

TEST_F(DatabaseSave, FailedSaveLeavesTheOldFileWhole)
{
    const auto path = folder / "kept.dxf";
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    // A child whose files may not grow past 16 bytes: the write fails midway.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        const SaveResult saved = db.saveDrawing(path);
        ::_exit(saved.status == DbStatus::WriteFailed && saved.reason == std::strerror(EFBIG) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"kept.dxf"});
}

TEST_F(DatabaseSave, LargeFileIsReplacedWholeAndTheSaveRepeats)
{
    // Larger than a file whose replaced pages are released in the background.
    const auto path = folder / "large.dxf";
    const std::string large(5u << 20, 'x');
    ASSERT_TRUE(WriteFileBytes(path, large));
    const std::string expected = DxfWriter(db).write();
    ASSERT_EQ(db.saveAs(path), DbStatus::Ok);
    EXPECT_EQ(ReadFileBytes(path), expected);
    ASSERT_TRUE(WriteFileBytes(path, large));
    ASSERT_EQ(db.saveAs(path), DbStatus::Ok);
    ASSERT_EQ(db.saveAs(path), DbStatus::Ok);
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_EQ(names(), std::vector<std::string>{"large.dxf"});
}

// A save killed midway (here by the signal of a file grown past the child's
// limit) leaves its temporary; the next save removes it and keeps the files
// that are not its own: another drawing's temporary, a running save's.
TEST_F(DatabaseSave, SaveAfterAKilledSaveLeavesNoTemporary)
{
    const auto path = folder / "target.dxf";
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{16, 16};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        db.saveDrawing(path);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    ASSERT_EQ(names().size(), 2u) << "the killed save left no temporary";
    EXPECT_NE(names()[1].find("target.dxf.saving-" + std::to_string(child) + "-"), std::string::npos) << names()[1];
    ASSERT_TRUE(WriteFileBytes(folder / "target.dxf.tmp2147483646_3", "earlier naming"));
    ASSERT_TRUE(WriteFileBytes(folder / "other.dxf.saving-2147483646-0.tmp", "another drawing's"));
    const std::string running = "target.dxf.saving-" + std::to_string(::getppid()) + "-0.tmp";
    ASSERT_TRUE(WriteFileBytes(folder / running, "a running save's"));

    ASSERT_EQ(db.saveDrawing(path).status, DbStatus::Ok);
    EXPECT_EQ(ReadFileBytes(path), DxfWriter(db).write());
    EXPECT_EQ(names(), (std::vector<std::string>{"other.dxf.saving-2147483646-0.tmp", "target.dxf", running}));
}
