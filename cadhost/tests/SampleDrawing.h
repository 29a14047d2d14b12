#pragma once
// Builds drawings for the tests: one with every entity kind, table record,
// dimension kind, block, group and layout the host offers.
#include "Database.h"

#include <filesystem>
#include <map>
#include <string>

namespace cadhost::test {

// Folder for files the tests write ($BOXGIRDER_TEST_OUT/dxf, else the temp folder).
std::filesystem::path outputFolder();
// Source folder of the host (for support files such as the line-type file).
std::filesystem::path supportFolder();

// Entity counts per DXF kind that a drawing should show in model space and in
// the named paper layout.
using KindCounts = std::map<std::string, int>;

struct SampleCounts
{
    KindCounts model;
    KindCounts paper;  // entities of the layout "Sheet-A"
    std::map<std::string, int> groups;  // entities per group
    std::string layouts;  // names of all layouts, comma-separated
};

// Fills a new database with every kind; `titleBlock` is attached as the
// external reference "TK" when not empty.
SampleCounts buildAllKinds(Database& db, const std::filesystem::path& titleBlock = {});

// Writes a small title-block drawing (frame, title texts, a logo block with
// an attribute definition) as DXF and returns its model-space counts.
SampleCounts writeTitleBlock(const std::filesystem::path& path);

// Writes `name`.dxf in the output folder with a `name`.counts file beside it
// that the independent DXF audit compares with (one "layout KIND count" a line).
std::filesystem::path saveWithCounts(const Database& db, const std::string& name, const SampleCounts& counts);

} // namespace cadhost::test
