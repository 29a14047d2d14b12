#pragma once
// Byte-for-byte comparison with a reference file kept in a tests/golden/
// folder. With BOXGIRDER_UPDATE_GOLDEN=1 in the environment the reference is
// rewritten from the bytes first (review the diff before committing it). On a
// mismatch the bytes go to "<reference>.out" beside the reference and the
// failure names both paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

::testing::AssertionResult MatchesGolden(const std::filesystem::path& reference, const std::string& bytes);
