#include "Database.h"
#include "SampleDrawing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace cadhost;

namespace {
std::string readAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

TEST(DxfWriter, AllKindsSavedTwiceGiveSameBytes)
{
    const auto tk = test::outputFolder() / "TK.dxf";
    test::writeTitleBlock(tk);
    Database db;
    const auto counts = test::buildAllKinds(db, tk);
    ASSERT_EQ(counts.model.at("INSERT"), 3);  // the title block came in
    const auto path = test::saveWithCounts(db, "all_kinds", counts);
    const std::string first = readAll(path);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(db.saveAs(path.string() + ".again"), DbStatus::Ok);
    EXPECT_EQ(first, readAll(path.string() + ".again"));
    std::filesystem::remove(path.string() + ".again");

    Database other;
    test::buildAllKinds(other, tk);
    ASSERT_EQ(other.saveAs(path.string() + ".other"), DbStatus::Ok);
    EXPECT_EQ(first, readAll(path.string() + ".other"));
    std::filesystem::remove(path.string() + ".other");
}
