#include "GoldenFile.h"

#include "TestFiles.h"

#include <cstdlib>
#include <cstring>

::testing::AssertionResult MatchesGolden(const std::filesystem::path& reference, const std::string& bytes)
{
    const std::filesystem::path out = std::filesystem::path(reference).concat(".out");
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
