// One full redraw of QBGJ's drawing (all rebar sheets of the default project,
// the largest drawing) as the host's window shows it: the picture built once
// from the host's database, then drawn whole into a 1600 x 1000 view zoomed
// to its extents, off screen. Also the building of the picture itself.
#include "CGirderPlotApp.h"
#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"
#include "HostApplication.h"
#include "HostScene.h"
#include "OffscreenSurface.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace
{
constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// QBGJ drawn once on the default project, in a private registry.
class QbgjDrawing
{
public:
    QbgjDrawing()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cadhost-window-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        ::setenv("BOXGIRDER_REGISTRY_USER", (m_folder / "user.reg").c_str(), 1);
        ::setenv("BOXGIRDER_REGISTRY_MACHINE", (m_folder / "machine.reg").c_str(), 1);
        CKxProject project;
        const CString path = CString::FromUtf8((m_folder / "default.bxp").string());
        if (CKxProjectFile::WriteFile(path, &project) != CKxProjectFile::FileOk)
            return;
        CKxSystem::SetCurrentProjectFile(path);
        cadhost::host().editor().setOutput([](const CString&) {});
        int count = 0;
        const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
        for (int row = 0; row < count; ++row)
            if (CString(table[row].localName) == L"QBGJ")
            {
                cadhost::host().newDrawing();
                cadhost::host().editor().queueInput(table[row].answer);
                table[row].function();
                m_ok = true;
            }
    }
    ~QbgjDrawing()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    bool ok() const { return m_ok; }

private:
    std::filesystem::path m_folder;
    bool m_ok = false;
};

const QbgjDrawing& Drawing()
{
    static const QbgjDrawing drawing;
    return drawing;
}

std::wstring FontPath(const char* name)
{
    return (std::filesystem::path(BOXGIRDER_STAGE_DIR) / "Font" / name).wstring();
}

void BM_QbgjFullRedraw(benchmark::State& state)
{
    if (!Drawing().ok())
    {
        state.SkipWithError("QBGJ could not be drawn");
        return;
    }
    OffscreenSurface surface(kWidth, kHeight);
    CKgContext context(&surface);
    if (context.CreateContext() != CKgEnum::eOk)
    {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    context.ResizeWindow(kWidth, kHeight);
    CKgDatabase scene(FontPath("fsdb_e.shx").c_str(), FontPath("fsdb.shx").c_str());
    const int count = cadhost::BuildScene(cadhost::host().workingDatabase(), scene);
    CKmExtents3d extents;
    scene.GetGeomExtents(extents);
    context.ZoomAll(extents);
    // The first frame lays the texts out once; later frames draw from that.
    context.Ready();
    scene.Draw();
    context.Finish();
    for (auto _ : state)
    {
        context.Ready();
        scene.Draw();
        context.Finish();
        glFinish();
    }
    state.counters["host entities"] = static_cast<double>(
        cadhost::host().workingDatabase().entityIds(cadhost::host().workingDatabase().modelSpaceId()).size());
    state.counters["scene entities"] = count;
}
BENCHMARK(BM_QbgjFullRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_QbgjBuildScene(benchmark::State& state)
{
    if (!Drawing().ok())
    {
        state.SkipWithError("QBGJ could not be drawn");
        return;
    }
    CKgDatabase scene(FontPath("fsdb_e.shx").c_str(), FontPath("fsdb.shx").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(cadhost::BuildScene(cadhost::host().workingDatabase(), scene));
}
BENCHMARK(BM_QbgjBuildScene)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
