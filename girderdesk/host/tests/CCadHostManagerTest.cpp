#include "CCadHostManager.h"
#include "CGetAutoCADVerInfo.h"
#include "CKxHostLink.h"
#include "CKxPlatformCommand.h"
#include "HostTestEnv.h"
#include "MessageSink.h"
#include "Process.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class HostConfig : public testing::Test
{
protected:
    CRecordingMessageSink sink;
    CScopedMessageSink installed{sink};
    HostTestEnv env;
};

std::string Lines(const std::vector<std::string>& paths, const std::string& tail)
{
    std::string out;
    for (const std::string& p : paths)
        out += p + tail + "\r\n";
    return out;
}
} // namespace

TEST_F(HostConfig, AMissingAppConfigNamesTheProgramFolder)
{
    CCadHostManager manager(env.ProgramFolder());
    EXPECT_EQ(manager.LoadAppConfig(), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text,
              L"以下目录缺少配置文件AppConfig.xml，请从软件安装目录复制或直接从安装目录启动本程序！\n\n" +
                  env.ProgramFolder());
    EXPECT_EQ(sink.Messages()[0].title, L"缺少配置");
    EXPECT_EQ(sink.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(manager.m_hostEntries.empty());
    EXPECT_TRUE(manager.m_arxPaths.empty());
}

TEST_F(HostConfig, AMalformedAppConfigIsMissingToo)
{
    env.WriteAppConfig("<Config><autoCAD version=\"R23.0\"</Config>");
    CCadHostManager manager(env.ProgramFolder());
    EXPECT_EQ(manager.LoadAppConfig(), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].title, L"缺少配置");
}

TEST_F(HostConfig, EntriesReadKindByKindInDocumentOrderWithTheLetterAtIndexThree)
{
    // Installed: AutoCAD R23.0 only.
    env.RegisterAutoCad(L"R23.0", L"ACAD-7001:804", env.Executable("acad23/acad"));
    env.WriteAppConfig(R"(<?xml version="1.0" encoding="UTF-8"?>
<Config>
  <zwCAD version="2024" caption="中望CAD 2024" arxTail="_ZW24.arx"/>
  <Hosts>
    <autoCAD version="R23.0" caption="AutoCAD 2019" arxTail="_AC19.arx"/>
    <gstarCAD version="R20" caption="浩辰CAD 2020" arxTail="_GC20.arx"/>
  </Hosts>
  <autoCAD version="R18.0" caption="AutoCAD 2010" arxTail="_AC10.arx"/>
  <Arx path="/opt/brenmor/plot"/>
  <Plugins><Arx path="/opt/brenmor/lib"/><Arx/></Plugins>
</Config>)");
    CCadHostManager manager(env.ProgramFolder());
    ASSERT_EQ(manager.LoadAppConfig(), 1);
    EXPECT_TRUE(sink.Messages().empty());
    ASSERT_EQ(manager.m_hostEntries.size(), 4u);
    const auto& e = manager.m_hostEntries;
    EXPECT_EQ(e[0].m_strVersion, "R23.0");
    EXPECT_EQ(e[0].m_nType, 0);
    EXPECT_EQ(e[1].m_strVersion, "R18.0");
    EXPECT_EQ(e[2].m_strVersion, "R20");
    EXPECT_EQ(e[2].m_nType, 1);
    EXPECT_EQ(e[3].m_strCaption, "中望CAD 2024");
    EXPECT_EQ(e[3].m_nType, 2);
    // The letter: X (every installation counts as a 64-bit one, and so does
    // a release not installed).
    EXPECT_EQ(e[0].m_strArxTail, "_ACX19.arx");
    EXPECT_EQ(e[1].m_strArxTail, "_ACX10.arx");
    EXPECT_EQ(e[3].m_strArxTail, "_ZWX24.arx");
    EXPECT_TRUE(e[0].m_bInstalled);
    EXPECT_FALSE(e[1].m_bInstalled);
    EXPECT_EQ(manager.m_nInstalledCount, 1);
    EXPECT_EQ(manager.m_arxPaths, (std::vector<std::string>{"/opt/brenmor/plot", "/opt/brenmor/lib", ""}));
}

TEST_F(HostConfig, AnAutoCad2007EntryKeepsTheLetterOfTheEntryBefore)
{
    env.WriteAppConfig(R"(<C><autoCAD version="R17.0" caption="AutoCAD 2007" arxTail="_AC07.arx"/>
<autoCAD version="R23.0" caption="AutoCAD 2019" arxTail="_AC19.arx"/>
<autoCAD version="R17.1" caption="AutoCAD 2007" arxTail="_AC08.arx"/></C>)");
    CCadHostManager manager(env.ProgramFolder());
    ASSERT_EQ(manager.LoadAppConfig(), 1);
    ASSERT_EQ(manager.m_hostEntries.size(), 3u);
    EXPECT_EQ(manager.m_hostEntries[0].m_strArxTail, "_ACN07.arx"); // first read: N
    EXPECT_EQ(manager.m_hostEntries[2].m_strArxTail, "_ACX08.arx");
}

TEST_F(HostConfig, AnEmptySecondCaptionStopsTheReading)
{
    env.WriteAppConfig(R"(<C><autoCAD version="R23.0" caption="AutoCAD 2019" arxTail="_AC19.arx"/>
<autoCAD version="R24.0" caption="" arxTail="_AC21.arx"/>
<zwCAD version="2024" caption="中望CAD 2024" arxTail="_ZW24.arx"/>
<Arx path="/opt/brenmor/plot"/></C>)");
    CCadHostManager manager(env.ProgramFolder());
    EXPECT_EQ(manager.LoadAppConfig(), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"配置文件中autoCAD的\"version\"或\"caption\"项有误，请检查！");
    EXPECT_EQ(sink.Messages()[0].title, L"Brenmor大跨度变截面箱梁设计绘图CAD系统");
    ASSERT_EQ(manager.m_hostEntries.size(), 1u);
    EXPECT_EQ(manager.m_hostEntries[0].m_strVersion, "R23.0");
    EXPECT_TRUE(manager.m_arxPaths.empty());
}

TEST_F(HostConfig, TheScanKeepsTheFirstProductOfAReleaseAndSortsWithinEachKind)
{
    const std::string acad = env.Executable("a/acad");
    env.RegisterAutoCad(L"R24.0", L"ACAD-8001:804", acad);
    env.RegisterAutoCad(L"R23.0", L"ACAD-7002:804", acad);
    env.RegisterAutoCad(L"R23.0", L"ACAD-7001:804", env.Executable("b/acad")); // second product: left out
    env.RegisterAutoCad(L"R23.1", L"ACAD-7101:804", "/no/such/acad");          // no executable: left out
    // A location naming its executable, ".EXE" in any case, is kept as it is.
    const std::string upper = env.Executable("z/ZWCAD.EXE");
    HostTestEnv::Register(L"Software\\ZWSOFT\\ZWCAD", L"2024", L"zh-CN", L"Location", upper);
    // A folder gets the kind's program name.
    env.Executable("g/gcad");
    HostTestEnv::Register(L"Software\\GstarSoft\\GstarCAD", L"R20", L"zh-CN", L"LOCATION",
                          (env.folder / "g").string() + "/");
    HostTestEnv::Register(L"Software\\GstarSoft\\GstarCAD", L"R19", L"zh-CN", L"LOCATION", (env.folder / "g").string());

    const CGetAutoCADVerInfo info;
    ASSERT_EQ(info.GetCount(), 5);
    const std::vector<CString> kinds{L"AutoCAD", L"AutoCAD", L"GstarCAD", L"GstarCAD", L"ZWCAD"};
    const std::vector<CString> releases{L"R23.0", L"R24.0", L"R19", L"R20", L"2024"};
    EXPECT_EQ(info.m_kinds, kinds);
    EXPECT_EQ(info.m_releases, releases);
    EXPECT_EQ(info.m_products[0], L"ACAD-7002:804");
    EXPECT_EQ(info.m_exePaths[0], CString::FromUtf8(acad));
    EXPECT_EQ(info.m_exePaths[3], CString::FromUtf8((env.folder / "g").string() + "/gcad"));
    EXPECT_EQ(info.m_exePaths[4], CString::FromUtf8(upper));
    for (bool view32 : info.m_bView32)
        EXPECT_FALSE(view32);
    EXPECT_TRUE(info.IsVersionInstalled(L"R24.0"));
    EXPECT_FALSE(info.IsVersionInstalled(L"r24.0"));
    EXPECT_FALSE(info.IsVersionInstalled(L"R23.1"));
}

TEST_F(HostConfig, NoHostInstalled)
{
    env.WriteAppConfig(R"(<C><autoCAD version="R23.0" caption="AutoCAD 2019" arxTail="_AC19.arx"/></C>)");
    CCadHostManager manager(env.ProgramFolder());
    ASSERT_EQ(manager.LoadAppConfig(), 1);
    EXPECT_EQ(manager.m_verInfo.GetCount(), 0);
    EXPECT_FALSE(manager.m_hostEntries[0].m_bInstalled);
    EXPECT_EQ(manager.m_nInstalledCount, 0);
    CKxHostLink link;
    int asked = 0;
    EXPECT_EQ(CKxPlatformCommand::Run(2, manager, link, [&](const std::vector<CString>&) { return ++asked; }), 0);
    EXPECT_EQ(g_nCadPlatform, 2); // switched all the same
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    // What to do here follows: register the installation's own host.
    CString hint;
    hint.Format(CKxPlatformCommand::kRegisterHint, env.ProgramFolder().GetString());
    EXPECT_EQ(sink.Messages()[0].text, CKxPlatformCommand::kNoGstarCad + hint);
    EXPECT_NE(sink.Messages()[0].text.Find(env.ProgramFolder() + L"/cadhost --register"), -1);
    g_nCadPlatform = 0;
}

// The hosts are looked up again when the platform menu opens: one registered
// while GirderDesk runs is offered without a restart.
TEST_F(HostConfig, AHostRegisteredWhileRunningIsOfferedAtTheNextPlatformCommand)
{
    env.WriteAppConfig(R"(<C><autoCAD version="R23.0" caption="AutoCAD 2019" arxTail="_AC19.arx"/></C>)");
    CCadHostManager manager(env.ProgramFolder());
    ASSERT_EQ(manager.LoadAppConfig(), 1);
    ASSERT_EQ(manager.m_nInstalledCount, 0);
    env.RegisterAutoCad(L"R23.0", L"cadhost", env.Executable("staged/cadhost"));
    CKxHostLink link;
    std::vector<CString> offered;
    EXPECT_EQ(CKxPlatformCommand::Run(0, manager, link,
                                      [&](const std::vector<CString>& captions)
                                      {
                                          offered = captions;
                                          return 0;
                                      }),
              0);
    EXPECT_EQ(offered, std::vector<CString>{L"AutoCAD 2019"});
    EXPECT_TRUE(manager.m_hostEntries[0].m_bInstalled);
    EXPECT_EQ(manager.m_nInstalledCount, 1);
    EXPECT_TRUE(sink.Messages().empty());
    g_nCadPlatform = 0;
}

namespace
{
// Two plug-in paths, an AutoCAD R23.0 installed as a script that notes its
// working folder and arguments.
class Launch : public HostConfig
{
protected:
    void SetUp() override
    {
        host = env.Executable("acad23/acad", "#!/bin/sh\npwd > \"$0.cwd\"\necho \"$#\" >> \"$0.cwd\"\n");
        env.RegisterAutoCad(L"R23.0", L"ACAD-7001:804", host);
        HostTestEnv::Register(L"Software\\ZWSOFT\\ZWCAD", L"2024", L"zh-CN", L"Location", env.Executable("zw/zwcad"));
    }
    void Configure(const std::vector<std::string>& paths, const std::string& tail = "_AC19.arx")
    {
        manager = CCadHostManager(env.ProgramFolder()); // scans what SetUp registered
        std::string xml = "<C><autoCAD version=\"R23.0\" caption=\"AutoCAD 2019\" arxTail=\"" + tail +
                          "\"/><autoCAD version=\"R24.0\" caption=\"AutoCAD 2021\" arxTail=\"_AC21.arx\"/>"
                          "<zwCAD version=\"2024\" caption=\"中望CAD 2024\" arxTail=\"_ZW24.arx\"/>";
        for (const std::string& p : paths)
            xml += "<Arx path=\"" + p + "\"/>";
        env.WriteAppConfig(xml + "</C>");
        ASSERT_EQ(manager.LoadAppConfig(), 1);
    }
    std::string Started()
    {
        for (int i = 0; i < 200 && !std::filesystem::exists(host + ".cwd"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (manager.LastStarted() > 0)
            CProcess::Wait(manager.LastStarted());
        return ReadFileBytes(host + ".cwd");
    }
    std::string RxFile() const { return ReadFileBytes(env.program / "acad.rx"); }

    std::string host;
    CCadHostManager manager{env.ProgramFolder()};
};
} // namespace

TEST_F(Launch, TwoPathsGiveExactlyTwoLinesAndTheHostStartsInTheProgramFolder)
{
    Configure({"/opt/brenmor/libgirderplot", "/opt/brenmor/库"});
    ASSERT_EQ(manager.LaunchHost(L"r23.0", 0), 1); // the release in any case
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(RxFile(), "/opt/brenmor/libgirderplot_ACX19.arx\r\n/opt/brenmor/库_ACX19.arx\r\n");
    // No arguments, the program folder as working folder.
    EXPECT_EQ(Started(), std::filesystem::canonical(env.program).string() + "\n0\n");
}

TEST_F(Launch, NoArxPathsWritesAnEmptyListAndStarts)
{
    Configure({});
    ASSERT_EQ(manager.LaunchHost(L"R23.0", 0), 1);
    EXPECT_TRUE(std::filesystem::exists(env.program / "acad.rx"));
    EXPECT_EQ(RxFile(), "");
    Started();
}

TEST_F(Launch, ALineOf260BytesIsWrittenOneByteMoreIsRefusedWithNothingWrittenOrStarted)
{
    const std::string path = "/" + std::string(249, 'p'); // 250 bytes
    Configure({"/short", path}, "_AC.arx");               // 8 bytes with the letter
    ASSERT_EQ(manager.LaunchHost(L"R23.0", 0), 1);
    EXPECT_EQ(RxFile(), Lines({"/short", path}, "_ACX.arx"));
    EXPECT_EQ(manager.m_hostEntries[0].m_strArxTail.size() + path.size() + 2, 260u);
    Started();
    std::filesystem::remove(host + ".cwd");

    CCadHostManager longer(env.ProgramFolder());
    env.WriteAppConfig("<C><autoCAD version=\"R23.0\" caption=\"AutoCAD 2019\" arxTail=\"_AC1.arx\"/>"
                       "<Arx path=\"/short\"/><Arx path=\"" +
                       path + "\"/></C>");
    ASSERT_EQ(longer.LoadAppConfig(), 1);
    EXPECT_EQ(longer.LaunchHost(L"R23.0", 0), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"arx文件名称过长。");
    EXPECT_EQ(sink.Messages()[0].title, L"Brenmor大跨度变截面箱梁设计绘图CAD系统");
    // The list of the last start stays whole; nothing started.
    EXPECT_EQ(RxFile(), Lines({"/short", path}, "_ACX.arx"));
    EXPECT_EQ(longer.LastStarted(), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(host + ".cwd"));
}

TEST_F(Launch, AnUnknownReleaseOrKindFindsNoTail)
{
    Configure({"/opt/brenmor/libgirderplot"});
    EXPECT_EQ(manager.LaunchHost(L"R99.0", 0), 0);
    EXPECT_EQ(manager.LaunchHost(L"R23.0", 2), 0); // a ZWCAD entry of that release there is not
    ASSERT_EQ(sink.Messages().size(), 2u);
    EXPECT_EQ(sink.Messages()[0].text, L"获取ARX后缀信息失败。");
    EXPECT_FALSE(std::filesystem::exists(env.program / "acad.rx"));
}

TEST_F(Launch, AnEntryWithoutInstallationWritesTheListButStartsNothing)
{
    Configure({"/opt/brenmor/libgirderplot"});
    EXPECT_EQ(manager.LaunchHost(L"R24.0", 0), 0);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"获取AutoCAD安装路径失败。");
    EXPECT_EQ(RxFile(), "/opt/brenmor/libgirderplot_ACX21.arx\r\n");
}

TEST_F(Launch, AReadOnlyProgramFolderCannotTakeTheList)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    Configure({"/opt/brenmor/libgirderplot"});
    ::chmod(env.program.c_str(), 0555);
    EXPECT_EQ(manager.LaunchHost(L"R23.0", 0), 0);
    ::chmod(env.program.c_str(), 0755);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, L"创建acad.rx文件失败。");
}

TEST_F(Launch, ThePlatformCommandOffersItsKindsInstalledEntriesAndSetsTheSuffix)
{
    Configure({"/opt/brenmor/libgirderplot"});
    CKxHostLink link;
    std::vector<CString> offered;
    ASSERT_EQ(CKxPlatformCommand::Run(0, manager, link,
                                      [&](const std::vector<CString>& captions)
                                      {
                                          offered = captions;
                                          return 1;
                                      }),
              1);
    EXPECT_EQ(offered, std::vector<CString>{L"AutoCAD 2019"}); // R24.0 is not installed
    EXPECT_EQ(link.m_strAcadProgIdSuffix, L".23");
    EXPECT_EQ(link.ProgramId(0), L"AutoCAD.Application.23");
    Started();
    // ZWCAD: its own entry; the AutoCAD suffix stays.
    EXPECT_EQ(CKxPlatformCommand::Run(1, manager, link,
                                      [&](const std::vector<CString>& captions)
                                      {
                                          offered = captions;
                                          return 0; // dismissed
                                      }),
              0);
    EXPECT_EQ(g_nCadPlatform, 1);
    EXPECT_EQ(offered, std::vector<CString>{L"中望CAD 2024"});
    EXPECT_EQ(link.m_strAcadProgIdSuffix, L".23");
    EXPECT_EQ(link.ProgramId(1), L"ZWCAD.Application");
    g_nCadPlatform = 0;
}
