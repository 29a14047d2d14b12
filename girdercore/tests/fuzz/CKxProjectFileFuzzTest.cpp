// Reads truncated and corrupted copies of a valid project file: every read
// either succeeds with a project that validates and stores again, or fails
// with a status and leaves the caller's project as it was.
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "MessageSink.h"
#include "ProjectFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace
{
// Under the sanitizers the project check of a file read costs several times as
// much: there BOXGIRDER_FUZZ_STRIDE=n runs it on every nth case only. Every
// damaged file is still read, and what it read stored and read again. The
// stride is odd, so that the random walk's checked cases still hold cut files
// (every fourth).
size_t FuzzStride()
{
    const char* given = std::getenv("BOXGIRDER_FUZZ_STRIDE");
    const long stride = given ? std::strtol(given, nullptr, 10) : 1;
    return stride > 1 ? static_cast<size_t>(stride) | 1 : 1;
}

class ProjectFileFuzz : public ::testing::Test
{
protected:
    // Reads bytes into a copy of the changed project and checks the outcome;
    // `checkProject` runs the project check on what was read.
    void ReadCleanly(const Bytes& bytes, const std::string& what, bool checkProject = true)
    {
        CKxProject project = m_original;
        const CKxProjectFile::ErrorStatus status = ReadProjectBytes(bytes, project);
        switch (status)
        {
        case CKxProjectFile::FileOk:
        {
            ++m_read;
            CStringArray messages;
            if (checkProject)
                project.GetDataErrorInfo(messages);
            CKxProject again;
            ASSERT_EQ(ReadProjectBytes(ProjectFileBytes(project), again), CKxProjectFile::FileOk) << what;
            EXPECT_TRUE(SamePayload(again, project)) << what;
            break;
        }
        case CKxProjectFile::FileTooNew:
        case CKxProjectFile::FileDamaged:
        case CKxProjectFile::FileNotProject:
            ++m_refused;
            EXPECT_EQ(StoredBytes(project), m_originalBytes) << what << ": the project was changed by a failed read";
            break;
        default:
            ADD_FAILURE() << what << ": status " << status;
        }
    }

    CRecordingMessageSink m_sink; // the kernel's version box, unseen
    CScopedMessageSink m_scope{m_sink};
    const CKxProject m_original = ChangedProject();
    const Bytes m_originalBytes = StoredBytes(m_original);
    const Bytes m_file = ProjectFileBytes(CKxProject());
    int m_read = 0;
    int m_refused = 0;
};
} // namespace

TEST_F(ProjectFileFuzz, TruncationsFail)
{
    // Every length within the first objects, then a prime stride through
    // the rest: each read goes up to its cut, so all lengths cost n^2.
    int cuts = 0;
    for (size_t length = 0; length < m_file.size(); length += length < 512 ? 1 : 13)
    {
        const Bytes cut(m_file.begin(), m_file.begin() + static_cast<std::ptrdiff_t>(length));
        ReadCleanly(cut, "cut to " + std::to_string(length));
        ++cuts;
    }
    EXPECT_EQ(m_read, 0);
    EXPECT_EQ(m_refused, cuts);
}

TEST_F(ProjectFileFuzz, OneBitFlippedInEveryByteReadsOrFailsCleanly)
{
    const size_t stride = FuzzStride();
    for (size_t offset = 0; offset < m_file.size(); ++offset)
    {
        // The flipped bit walks through all eight positions.
        const int bit = static_cast<int>((offset * 3) % 8);
        Bytes flipped = m_file;
        flipped[offset] ^= static_cast<BYTE>(1u << bit);
        ReadCleanly(flipped, "bit " + std::to_string(bit) + " of byte " + std::to_string(offset), offset % stride == 0);
    }
    EXPECT_GT(m_read, 0);
    EXPECT_GT(m_refused, 0);
}

TEST_F(ProjectFileFuzz, RandomDamageReadsOrFailsCleanly)
{
    std::mt19937 random(20261214); // fixed seed: the same cases every run
    std::uniform_int_distribution<size_t> offsetOf(0, m_file.size() - 1);
    std::uniform_int_distribution<int> byteOf(0, 255);
    std::uniform_int_distribution<int> damageOf(1, 8);
    const size_t stride = FuzzStride();
    for (size_t round = 0; round < 3000; ++round)
    {
        Bytes damaged = m_file;
        const int damages = damageOf(random);
        for (int i = 0; i < damages; ++i)
        {
            const size_t offset = offsetOf(random);
            // Counts and lengths are most fragile at their extremes.
            const int kind = byteOf(random) % 3;
            damaged[offset] = kind == 0 ? BYTE{0xFF} : kind == 1 ? BYTE{0x00} : static_cast<BYTE>(byteOf(random));
        }
        if (round % 4 == 0)
            damaged.resize(offsetOf(random));
        ReadCleanly(damaged, "round " + std::to_string(round), round % stride == 0);
    }
    EXPECT_GT(m_refused, 0);
}
