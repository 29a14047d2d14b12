#include "GoldenFile.h"

#include "TestFiles.h"

#include <cstdlib>
#include <cstring>

std::filesystem::path MismatchOutputPath(const std::filesystem::path& reference, const std::string& suffix)
{
    const char* out = std::getenv("BOXGIRDER_TEST_OUT");
    const std::filesystem::path base =
        out && *out ? std::filesystem::path(out) : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / "golden-out";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder / std::filesystem::path(reference.filename()).concat(suffix);
}

::testing::AssertionResult MatchesGolden(const std::filesystem::path& reference, const std::string& bytes)
{
    const std::filesystem::path out = MismatchOutputPath(reference, ".out");
    std::error_code ec;
    std::filesystem::remove(out, ec);
    if (const char* update = std::getenv("BOXGIRDER_UPDATE_GOLDEN"); update && std::strcmp(update, "1") == 0)
    {
        if (!WriteFileBytes(reference, bytes))
            return ::testing::AssertionFailure() << "cannot rewrite " << std::filesystem::absolute(reference);
    }
    if (!std::filesystem::exists(reference))
    {
        WriteFileBytes(out, bytes);
        return ::testing::AssertionFailure() << "missing reference " << std::filesystem::absolute(reference)
                                             << "; bytes written to " << std::filesystem::absolute(out);
    }
    if (ReadFileBytes(reference) == bytes)
        return ::testing::AssertionSuccess();
    WriteFileBytes(out, bytes);
    return ::testing::AssertionFailure() << "bytes differ from the reference\n  reference: "
                                         << std::filesystem::absolute(reference)
                                         << "\n  written:   " << std::filesystem::absolute(out);
}
