// The plug-in as the host sees it: loaded from an acad.rx list, its commands
// in the group "KNBOXPLOT" with global names "KDRF_<local name>", and gone
// again after unloading.
#include "CGirderPlotApp.h"
#include "RowName.h"

#include "PlotTestUtil.h"

#include "PluginApi.h"

#include "CurveEntities.h"

#include <algorithm>
#include <fstream>

namespace {

using plottest::PlotTest;

class GirderPlotAppTest : public PlotTest
{
protected:
    void TearDown() override
    {
        cadhost::host().unloadPlugins();
        PlotTest::TearDown();
    }

    static std::vector<const cadhost::CommandInfo*> ourCommands()
    {
        std::vector<const cadhost::CommandInfo*> found;
        for (const cadhost::CommandInfo& info : cadhost::host().commands().commands())
            if (info.group == CGirderPlotApp::kGroupName)
                found.push_back(&info);
        return found;
    }

    std::filesystem::path writeRx() const
    {
        const std::filesystem::path rx = m_folder / "acad.rx";
        std::ofstream(rx, std::ios::binary) << GIRDERPLOT_PLUGIN << "\r\n";
        return rx;
    }
};

TEST_F(GirderPlotAppTest, LoadedFromAcadRxRegistersTheTableInItsGroup)
{
    CString error;
    ASSERT_EQ(cadhost::host().loadPluginList(writeRx(), &error), cadhost::HostStatus::Ok) << error.ToUtf8();

    int count = 0;
    const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
    ASSERT_GE(count, 2);
    const auto registered = ourCommands();
    ASSERT_EQ(static_cast<int>(registered.size()), count);
    for (int row = 0; row < count; ++row) {
        const cadhost::CommandInfo* info = cadhost::host().commands().lookup(table[row].localName);
        ASSERT_NE(info, nullptr) << CString(table[row].localName).ToUtf8();
        EXPECT_EQ(info->group, L"KNBOXPLOT");
        EXPECT_EQ(info->globalName, L"KDRF_" + CString(table[row].localName));
        EXPECT_EQ(info->flags, cadhost::kCmdTransparent);
    }
    EXPECT_NE(cadhost::host().commands().lookup(L"_KDRF_DM1"), nullptr);
    EXPECT_NE(cadhost::host().commands().lookup(L"DM2"), nullptr);
}

TEST_F(GirderPlotAppTest, UnloadingRemovesEveryCommandOfThePlugin)
{
    ASSERT_EQ(cadhost::host().loadPluginList(writeRx()), cadhost::HostStatus::Ok);
    ASSERT_FALSE(ourCommands().empty());
    cadhost::host().unloadPlugins();
    EXPECT_TRUE(ourCommands().empty());
    EXPECT_EQ(cadhost::host().commands().lookup(L"DM1"), nullptr);
    EXPECT_TRUE(cadhost::host().loadedPlugins().empty());
}

TEST_F(GirderPlotAppTest, UnloadLeavesACommandItDidNotRegister)
{
    // A command of the same group and name registered before the plug-in
    // loads is not the plug-in's: the plug-in's own row is refused and its
    // unload must not take the other one away.
    auto other = [] {};
    cadhost::CommandStack& stack = cadhost::host().commands();
    ASSERT_TRUE(stack.addCommand(L"KNBOXPLOT", L"KDRF_DM1", L"DM1", cadhost::kCmdModal, other));

    CGirderPlotApp app;
    EXPECT_EQ(app.Dispatch(cadhost::kInitApp), cadhost::kRetOk);
    EXPECT_EQ(stack.lookup(L"DM1")->function, static_cast<cadhost::CommandFunction>(other));
    EXPECT_NE(stack.lookup(L"DM2"), nullptr);
    EXPECT_EQ(app.Dispatch(cadhost::kUnloadApp), cadhost::kRetOk);
    ASSERT_NE(stack.lookup(L"DM1"), nullptr);
    EXPECT_EQ(stack.lookup(L"DM2"), nullptr);
    stack.removeGroup(L"KNBOXPLOT");
}

struct HostRunCase
{
    const char* name;
    std::vector<CString> words; // the host's command line after the program name
    double pitch;               // between the tops of consecutive sections
    bool dimensioned;
};

class HostRun : public GirderPlotAppTest, public ::testing::WithParamInterface<HostRunCase>
{
};

TEST_P(HostRun, SectionCommandsDrawTheDefaultProject)
{
    const HostRunCase& c = GetParam();
    SetCurrentProject(WriteProject("default.bxp"));
    ASSERT_EQ(cadhost::host().loadPluginList(writeRx()), cadhost::HostStatus::Ok);
    CString error;
    ASSERT_EQ(cadhost::host().runWords(c.words, &error), cadhost::HostStatus::Ok) << error.ToUtf8();
    // 15 sections of one cell each; the outer outlines are the open polylines.
    std::vector<double> tops;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Polyline, L"KW-结构")) {
        const auto* p = static_cast<const cadhost::PolylineEntity*>(o);
        if (p->isClosed())
            continue;
        double top = -1e300;
        for (const auto& v : p->vertices())
            top = std::max(top, v.y);
        tops.push_back(top);
    }
    ASSERT_EQ(tops.size(), 15u);
    std::sort(tops.rbegin(), tops.rend());
    for (size_t i = 0; i < tops.size(); ++i)
        EXPECT_NEAR(tops[i], -c.pitch * i, 1e-6) << i;
    EXPECT_EQ(entities(cadhost::ObjectType::Dimension).empty(), !c.dimensioned);
    EXPECT_GE(printed().Find(L"正在绘图......"), 0);
    SaveDrawing(std::string("host_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    GirderPlotApp, HostRun,
    ::testing::Values(HostRunCase{"Dm1Yes", {L"DM1", L"Y"}, 37.2, true},
                      HostRunCase{"Dm2No", {L"DM2", L"N"}, 102.0, false},
                      HostRunCase{"Dm1EmptyAnswerIsYes", {L"DM1", L""}, 37.2, true}),
    RowName());

TEST_F(GirderPlotAppTest, OtherHostMessagesSucceedWithoutRegistering)
{
    CGirderPlotApp app;
    for (int message : {0, 3, 4, 5, 6, 15, 99})
        EXPECT_EQ(app.Dispatch(message), cadhost::kRetOk) << message;
    EXPECT_TRUE(ourCommands().empty());
}

} // namespace
