#include "HostApplication.h"
#include "SampleDrawing.h"
#include "RowName.h"

#include <TestFolder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

using namespace cadhost;

namespace {

class HostWithPlugin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host().newDrawing();
        std::ofstream rx(dir / "acad.rx", std::ios::binary);
        rx << CADHOST_TEST_PLUGIN << "\r\n\r\n";
    }
    void TearDown() override { host().unloadPlugins(); }

    int count(ObjectType type)
    {
        Database& db = host().workingDatabase();
        int n = 0;
        for (ObjectId id : db.entityIds(db.modelSpaceId()))
            n += db.object(id)->type() == type;
        return n;
    }

    TestFolder folder;
    std::filesystem::path dir = folder.path();
};

} // namespace

TEST_F(HostWithPlugin, LoadsListedPluginAndRegistersItsCommands)
{
    CString error;
    ASSERT_EQ(host().loadPluginList(dir / "acad.rx", &error), HostStatus::Ok) << error.ToUtf8();
    ASSERT_EQ(host().loadedPlugins().size(), 1u);
    ASSERT_NE(host().commands().lookup(L"drawline"), nullptr);
    ASSERT_NE(host().commands().lookup(L"TEST_ASKLINE"), nullptr);
    EXPECT_EQ(host().commands().lookup(L"askline")->group, CString(L"CADHOSTTEST"));

    host().unloadPlugins();
    EXPECT_EQ(host().commands().lookup(L"DRAWLINE"), nullptr);
    EXPECT_EQ(host().commands().lookup(L"ASKLINE"), nullptr);
    // The plug-in forgot this one; the host took it away with the library.
    EXPECT_EQ(host().commands().lookup(L"FAILCMD"), nullptr);
}

TEST_F(HostWithPlugin, FailingCommandIsReportedNotFatal)
{
    ASSERT_EQ(host().loadPluginList(dir / "acad.rx"), HostStatus::Ok);
    CString error;
    EXPECT_EQ(host().runWords({L"DRAWLINE", L"FAILCMD", L"DRAWLINE"}, &error), HostStatus::CommandFailed);
    EXPECT_NE(error.Find(L"no project"), -1);
    EXPECT_EQ(count(ObjectType::Line), 1);
}

struct KeywordRun
{
    const char* name;
    std::vector<CString> words;
    int lines;
    int dimensions;
};

class HostKeywordAnswers : public HostWithPlugin, public ::testing::WithParamInterface<KeywordRun>
{
};

TEST_P(HostKeywordAnswers, CommandTakesTheAnswerThatFollowsIt)
{
    ASSERT_EQ(host().loadPluginList(dir / "acad.rx"), HostStatus::Ok);
    ASSERT_EQ(host().runWords(GetParam().words), HostStatus::Ok);
    EXPECT_EQ(count(ObjectType::Line), GetParam().lines);
    EXPECT_EQ(count(ObjectType::Dimension), GetParam().dimensions);
    EXPECT_TRUE(host().editor().pendingInput().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Host, HostKeywordAnswers,
    ::testing::Values(KeywordRun{"Yes", {L"ASKLINE", L"Y"}, 1, 1}, KeywordRun{"No", {L"askline", L"N"}, 1, 0},
                      KeywordRun{"FullKeywordLowerCase", {L"ASKLINE", L"no"}, 1, 0},
                      KeywordRun{"EmptyTakesDefault", {L"ASKLINE", L""}, 1, 1},
                      KeywordRun{"CancelDrawsNothing", {L"ASKLINE", L"^C"}, 0, 0},
                      KeywordRun{"WrongAnswerAskedAgain", {L"ASKLINE", L"maybe", L"N"}, 1, 0},
                      KeywordRun{"AnswersRunOutCancels", {L"ASKLINE"}, 0, 0},
                      KeywordRun{"NextCommandAfterAnswer", {L"ASKLINE", L"Y", L"DRAWLINE", L"test_drawline"}, 3, 1}),
    RowName());

TEST_F(HostWithPlugin, UnknownCommandStopsWithMessage)
{
    ASSERT_EQ(host().loadPluginList(dir / "acad.rx"), HostStatus::Ok);
    CString error;
    EXPECT_EQ(host().runWords({L"DRAWLINE", L"NOSUCH", L"DRAWLINE"}, &error), HostStatus::UnknownCommand);
    EXPECT_NE(error.Find(L"NOSUCH"), -1);
    EXPECT_EQ(count(ObjectType::Line), 1);
}

TEST_F(HostWithPlugin, MissingPluginFailsCleanly)
{
    std::ofstream(dir / "bad.rx") << (dir / "no_such_plugin.so").string() << "\n";
    CString error;
    EXPECT_EQ(host().loadPluginList(dir / "bad.rx", &error), HostStatus::PluginLoadFailed);
    EXPECT_NE(error.Find(L"no_such_plugin"), -1);
    EXPECT_TRUE(host().loadedPlugins().empty());
    EXPECT_EQ(host().loadPluginList(dir / "missing.rx"), HostStatus::PluginLoadFailed);
}

TEST_F(HostWithPlugin, ScriptLinesGiveWordsAndEmptyAnswers)
{
    std::ofstream(dir / "run.scr", std::ios::binary) << "ASKLINE\r\n\r\nASKLINE N\r\n";
    bool ok = false;
    const auto words = HostApplication::readScript(dir / "run.scr", &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(host().loadPluginList(dir / "acad.rx"), HostStatus::Ok);
    ASSERT_EQ(host().runWords(words), HostStatus::Ok);
    EXPECT_EQ(count(ObjectType::Line), 2);
    EXPECT_EQ(count(ObjectType::Dimension), 1);
}

TEST_F(HostWithPlugin, RefusedScriptedAnswerCancelsOnlyItsCommand)
{
    ASSERT_EQ(host().loadPluginList(dir / "acad.rx"), HostStatus::Ok);
    CString error;
    EXPECT_EQ(host().runWords({L"ASKLINE", L"maybe", L"DRAWLINE"}, &error), HostStatus::AnswerRefused);
    EXPECT_NE(error.Find(L"ASKLINE"), -1);
    EXPECT_NE(error.Find(L"maybe"), -1);
    // ASKLINE drew nothing; DRAWLINE ran as a command.
    EXPECT_EQ(count(ObjectType::Line), 1);
    EXPECT_EQ(count(ObjectType::Dimension), 0);
    EXPECT_TRUE(host().editor().pendingInput().empty());
}

TEST_F(HostWithPlugin, InteractiveAnswerIsAskedAgain)
{
    ASSERT_EQ(host().loadPluginList(dir / "acad.rx"), HostStatus::Ok);
    std::vector<CString> typed{L"maybe", L"N"};
    host().editor().setInteractiveSource([&](const CString&) -> std::optional<CString> {
        if (typed.empty())
            return std::nullopt;
        CString w = typed.front();
        typed.erase(typed.begin());
        return w;
    });
    EXPECT_EQ(host().runWords({L"ASKLINE"}), HostStatus::Ok);
    host().editor().setInteractiveSource(nullptr);
    EXPECT_EQ(count(ObjectType::Line), 1);
}

TEST_F(HostWithPlugin, PluginThrowingWhileLoadingIsLeftOut)
{
    std::ofstream(dir / "two.rx", std::ios::binary) << "\xEF\xBB\xBF" << CADHOST_THROWING_PLUGIN << "\r\n"
                                                      << CADHOST_TEST_PLUGIN << "\r\n";
    setenv("CADHOST_TEST_THROW", "load", 1);
    const int printed = host().editor().transcript().GetLength();
    CString error;
    EXPECT_EQ(host().loadPluginList(dir / "two.rx", &error), HostStatus::PluginThrew);
    EXPECT_NE(error.Find(L"missing configuration"), -1);
    unsetenv("CADHOST_TEST_THROW");
    EXPECT_EQ(host().loadedPlugins().size(), 1u);
    EXPECT_EQ(host().commands().lookup(L"THROWLOADED"), nullptr);
    EXPECT_NE(host().commands().lookup(L"DRAWLINE"), nullptr);
    EXPECT_NE(host().editor().transcript().Mid(printed).Find(L"missing configuration"), -1);
}

TEST_F(HostWithPlugin, PluginThrowingWhileUnloadingIsReported)
{
    std::ofstream(dir / "one.rx", std::ios::binary) << CADHOST_THROWING_PLUGIN << "\n";
    ASSERT_EQ(host().loadPluginList(dir / "one.rx"), HostStatus::Ok);
    setenv("CADHOST_TEST_THROW", "unload", 1);
    const int printed = host().editor().transcript().GetLength();
    host().unloadPlugins();
    unsetenv("CADHOST_TEST_THROW");
    EXPECT_TRUE(host().loadedPlugins().empty());
    EXPECT_EQ(host().commands().lookup(L"THROWLOADED"), nullptr);
    EXPECT_NE(host().editor().transcript().Mid(printed).Find(L"cannot let go"), -1);
}

// The window speaks Chinese: every status it can report has its own words
// there, none falls through to "未知".
TEST(HostStatusText, EveryStatusHasChineseWords)
{
    for (int s = static_cast<int>(DbStatus::Ok); s <= static_cast<int>(DbStatus::NotRegularFile); ++s)
    {
        const std::wstring chinese = statusText(static_cast<DbStatus>(s), HostLanguage::Chinese);
        EXPECT_NE(chinese, L"未知") << "status " << s << " (" << CString(statusText(static_cast<DbStatus>(s))).ToUtf8()
                                   << ")";
    }
}
