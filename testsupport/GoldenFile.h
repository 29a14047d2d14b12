#pragma once
// Byte-for-byte comparison with a reference file kept in a tests/golden/
// folder. With BOXGIRDER_UPDATE_GOLDEN=1 in the environment the reference is
// rewritten from the bytes first (review the diff before committing it). On a
// mismatch the bytes go to MismatchOutputPath(reference, ".out") and the
// failure names both paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Where a test keeps what differed from a reference: under the build's test
// output ($BOXGIRDER_TEST_OUT, else the system's temporary folder) in
// "golden-out/", never beside the reference, so a test run leaves the
// checkout as it was.
std::filesystem::path MismatchOutputPath(const std::filesystem::path& reference, const std::string& suffix);

::testing::AssertionResult MatchesGolden(const std::filesystem::path& reference, const std::string& bytes);
