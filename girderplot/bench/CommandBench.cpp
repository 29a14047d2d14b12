// Times each drawing command of the plug-in on the default project, in a
// fresh drawing per run, with a private registry holding the current project.
// Commands added to the plug-in add their case here.
#include "CKxDrawCommand.h"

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
        const CString path = CString::FromUtf8((m_folder / "default.bxp").string());
        m_ok = CKxProjectFile::WriteFile(path, &project) == CKxProjectFile::FileOk;
        CKxSystem::SetCurrentProjectFile(path);
        cadhost::host().editor().setOutput([](const CString&) {});
    }
    ~DefaultProject()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    bool ok() const { return m_ok; }

private:
    std::filesystem::path m_folder;
    bool m_ok = false;
};

const DefaultProject& Project()
{
    static const DefaultProject project;
    return project;
}

void RunCommand(benchmark::State& state, void (*command)(), const wchar_t* answer)
{
    if (!Project().ok()) {
        state.SkipWithError("the default project could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        cadhost::host().newDrawing();
        cadhost::host().editor().pendingInput().clear();
        cadhost::host().editor().queueInput(answer);
        state.ResumeTiming();
        command();
    }
    state.counters["entities"] = static_cast<double>(
        cadhost::host().workingDatabase().entityIds(cadhost::host().workingDatabase().modelSpaceId()).size());
}

void BM_DM1(benchmark::State& state) { RunCommand(state, CKxDrawCommand::DoCommand_DM1, L"Y"); }
void BM_DM2(benchmark::State& state) { RunCommand(state, CKxDrawCommand::DoCommand_DM2, L"Y"); }
void BM_YBGZ(benchmark::State& state) { RunCommand(state, CKxDrawCommand::DoCommand_YBGZ, L""); }
void BM_LDGJ(benchmark::State& state) { RunCommand(state, CKxDrawCommand::DoCommand_LDGJ, L""); }
void BM_HGBGJ(benchmark::State& state) { RunCommand(state, CKxDrawCommand::DoCommand_HGBGJ, L""); }
void BM_HLDGJ(benchmark::State& state) { RunCommand(state, CKxDrawCommand::DoCommand_HLDGJ, L""); }
void BM_XJGJ(benchmark::State& state) { RunCommand(state, CKxDrawCommand::DoCommand_XJGJ, L""); }
void BM_DYT(benchmark::State& state) { RunCommand(state, CKxDrawCommand::DoCommand_DYT, L""); }
} // namespace

BENCHMARK(BM_DM1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DM2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YBGZ)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LDGJ)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HGBGJ)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HLDGJ)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XJGJ)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DYT)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
