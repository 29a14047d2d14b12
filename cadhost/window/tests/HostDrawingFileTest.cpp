#include "HostDrawingFile.h"

#include "CurveEntities.h"
#include "Database.h"

#include <gtest/gtest.h>

using namespace cadhost;

namespace
{
void drawLine(Database& db)
{
    db.appendEntity(db.modelSpaceId(), std::make_unique<LineEntity>(Point3{}, Point3{1, 0, 0}));
}
} // namespace

TEST(HostDrawingFile, NewDrawingIsUnchangedUntilACommandDraws)
{
    Database db;
    HostDrawingFile file;
    file.Reset(db);
    EXPECT_FALSE(file.IsModified(db));
    EXPECT_EQ(file.Name(), "Drawing1.dxf");
    drawLine(db);
    EXPECT_TRUE(file.IsModified(db));
    file.Saved(db, "/tmp/x/YBGZ.dxf");
    EXPECT_FALSE(file.IsModified(db));
    EXPECT_EQ(file.Name(), "YBGZ.dxf");
    drawLine(db);
    EXPECT_TRUE(file.IsModified(db));
}

struct SuggestionCase
{
    const char* commands[2];
    const char* folder;
    const char* expected;
};

class HostDrawingFileSuggestion : public testing::TestWithParam<SuggestionCase>
{
};

// The first Save offers the project's folder and the first command's name.
TEST_P(HostDrawingFileSuggestion, OffersProjectFolderAndFirstCommand)
{
    Database db;
    HostDrawingFile file;
    file.Reset(db);
    for (const char* command : GetParam().commands)
        if (command)
            file.CommandRan(command);
    EXPECT_EQ(file.SuggestedPath(GetParam().folder).string(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostDrawingFileSuggestion,
    testing::Values(SuggestionCase{{"YBGZ ", "DYT "}, "/home/u/bridge", "/home/u/bridge/YBGZ.dxf"},
                    SuggestionCase{{"  DM1 Y ", nullptr}, "/p", "/p/DM1.dxf"},
                    SuggestionCase{{nullptr, nullptr}, "/p/", "/p/Drawing1.dxf"},
                    // Written on Windows, and no folder known.
                    SuggestionCase{{"QBGJ", nullptr}, "D:\\work", "D:/work/QBGJ.dxf"},
                    SuggestionCase{{"QBGJ", nullptr}, "", "QBGJ.dxf"},
                    // A command text never names a folder.
                    SuggestionCase{{"../../etc/x", nullptr}, "/p", "/p/.._.._etc_x.dxf"}));

TEST(HostDrawingFile, SavedPathWinsOverTheSuggestion)
{
    Database db;
    HostDrawingFile file;
    file.Reset(db);
    file.CommandRan("YBGZ");
    file.Opened(db, "/a/opened.dxf");
    file.CommandRan("DYT");
    EXPECT_EQ(file.SuggestedPath("/p").string(), "/a/opened.dxf");
    file.Reset(db);
    EXPECT_EQ(file.SuggestedPath("/p").string(), "/p/Drawing1.dxf");
}
