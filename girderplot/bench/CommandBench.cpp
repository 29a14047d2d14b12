// Times each drawing command of the plug-in's command table on the default
// project, in a fresh drawing per run, with a private registry holding the
// current project; a command that asks gets the answer of its table row.
// Each reports the entities it drew, per second of CPU time and the time per
// entity.
#include "CGirderPlotApp.h"

#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"

#include "HostApplication.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// A private state folder with the default project made current; removed at exit.
class DefaultProject
{
public:
    DefaultProject()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "girderplot-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        ::setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").c_str(), 1);
        ::setenv("BOXGIRDER_REGISTRY_MACHINE", (m_folder / "machine.reg").c_str(), 1);
        CKxProject project;
        m_path = CString::FromUtf8((m_folder / "default.bxp").string());
        m_ok = CKxProjectFile::WriteFile(m_path, &project) == CKxProjectFile::FileOk;
        // The same project with the solid zero block (type stored 1).
        project.m_Contour.m_ZeroBlock.m_iZeroBlockType = 1;
        m_solidPath = CString::FromUtf8((m_folder / "solid.bxp").string());
        m_ok = m_ok && CKxProjectFile::WriteFile(m_solidPath, &project) == CKxProjectFile::FileOk;
        CKxSystem::SetCurrentProjectFile(m_path);
        cadhost::host().editor().setOutput([](const CString&) {});
    }
    ~DefaultProject()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    bool ok() const { return m_ok; }
    const CString& path() const { return m_path; }
    const CString& solidPath() const { return m_solidPath; }

private:
    std::filesystem::path m_folder;
    CString m_path;
    CString m_solidPath;
    bool m_ok = false;
};

const DefaultProject& Project()
{
    static const DefaultProject project;
    return project;
}

// `project`: the current project of these runs (null: the default one).
void RunCommand(benchmark::State& state, const CGirderPlotApp::CommandEntry& command, const CString* project = nullptr)
{
    if (!Project().ok()) {
        state.SkipWithError("the default project could not be written");
        return;
    }
    CKxSystem::SetCurrentProjectFile(project != nullptr ? *project : Project().path());
    for (auto _ : state) {
        state.PauseTiming();
        cadhost::host().newDrawing();
        cadhost::host().editor().pendingInput().clear();
        cadhost::host().editor().queueInput(command.answer);
        state.ResumeTiming();
        command.function();
    }
    const double entities = static_cast<double>(
        cadhost::host().workingDatabase().entityIds(cadhost::host().workingDatabase().modelSpaceId()).size());
    state.counters["entities"] = entities;
    // Per second of CPU time, and its inverse, the time per entity.
    state.counters["entities/s"] =
        benchmark::Counter(entities * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["s/entity"] = benchmark::Counter(entities * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace

int main(int argc, char** argv)
{
    int count = 0;
    const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
    for (int row = 0; row < count; ++row) {
        const CGirderPlotApp::CommandEntry& command = table[row];
        const std::string name = "BM_" + CString(command.localName).ToUtf8();
        benchmark::RegisterBenchmark(name.c_str(), [&command](benchmark::State& state) { RunCommand(state, command); })
            ->Unit(benchmark::kMillisecond);
        // LHGJ also on the solid zero block, drawn by a generator of its own.
        if (CString(command.localName) == L"LHGJ")
            benchmark::RegisterBenchmark("BM_LHGJ_TypeTwo",
                                         [&command](benchmark::State& state) {
                                             RunCommand(state, command, &Project().solidPath());
                                         })
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
