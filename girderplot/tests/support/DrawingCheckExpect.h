#pragma once
// The drawing check as GoogleTest assertions of the sheet tests:
//   EXPECT_TRUE(drawcheck::PassesDrawingCheck(db()));
// and, for a sheet whose layout is still being mended, a ratchet that prints
// every finding and fails only when a kind has more findings than known:
//   EXPECT_TRUE(drawcheck::WithinKnownFindings(db(), {.overlappingTexts = 30}));
#include <gtest/gtest.h>

#include <filesystem>

namespace cadhost
{
class Database;
}

namespace drawcheck
{

struct KnownFindings
{
    int overlappingTexts = 0;
    int outsideDrawingArea = 0;
    int duplicateEntities = 0;
    int chainsNotAddingUp = 0;
    int crowdedDimensionTexts = 0;
    int printedValuesNotMeasured = 0;
};

// Success when the drawing has no finding; else the findings, one per line.
::testing::AssertionResult PassesDrawingCheck(const cadhost::Database& db);
// Success when no kind has more findings than known; the findings are printed either way.
::testing::AssertionResult WithinKnownFindings(const cadhost::Database& db, const KnownFindings& known);
// The same for a saved DXF drawing; a drawing that cannot be read fails.
::testing::AssertionResult PassesDrawingCheck(const std::filesystem::path& drawing);
::testing::AssertionResult WithinKnownFindings(const std::filesystem::path& drawing, const KnownFindings& known);

} // namespace drawcheck
