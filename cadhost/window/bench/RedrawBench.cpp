// One full redraw of a large drawing as the host's window shows it: the
// cached picture drawn whole into a 1600 x 1000 view zoomed to its extents,
// and zoomed in, off screen; against that the scene drawn entity by entity.
// Also the making of the scene and of the picture. The drawing is a DXF file
// read by the host (by default the plug-in's largest reference drawing, the
// tendon cross-sections; $CADHOST_BENCH_DRAWING names another), so the host
// needs no bridge code to time its window.
#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKmExtents3d.h"
#include "HostApplication.h"
#include "HostPicture.h"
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

// The drawing read once into the host's working database.
class BenchDrawing
{
public:
    BenchDrawing()
    {
        const char* given = std::getenv("CADHOST_BENCH_DRAWING");
        const std::filesystem::path path = given && *given ? given : CADHOST_BENCH_DRAWING;
        cadhost::host().newDrawing();
        m_ok = cadhost::host().workingDatabase().readDrawing(path).status == cadhost::DbStatus::Ok;
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

const BenchDrawing& Drawing()
{
    static const BenchDrawing drawing;
    return drawing;
}

std::wstring FontPath(const char* name)
{
    return (std::filesystem::path(BOXGIRDER_STAGE_DIR) / "Font" / name).wstring();
}

// The scene of the drawing in a 1600 x 1000 off-screen view zoomed to its extents,
// and the picture the window draws of it.
class DrawingView
{
public:
    DrawingView() : m_context(&m_surface), m_scene(FontPath("fsdb_e.shx").c_str(), FontPath("fsdb.shx").c_str())
    {
        if (m_context.CreateContext() != CKgEnum::eOk)
            return;
        m_context.ResizeWindow(kWidth, kHeight);
        m_count = cadhost::BuildScene(cadhost::host().workingDatabase(), m_scene);
        m_picture = new cadhost::HostPicture;
        m_shown.AppendEntity(m_picture);
        m_picture->Build(m_scene);
        m_scene.GetGeomExtents(m_extents);
        m_context.ZoomAll(m_extents);
        m_ok = true;
    }
    bool ok() const { return m_ok; }
    CKgContext& context() { return m_context; }
    CKgDatabase& scene() { return m_scene; }
    CKgDatabase& shown() { return m_shown; }
    const cadhost::HostPicture& picture() const { return *m_picture; }
    const CKmExtents3d& extents() const { return m_extents; }
    int count() const { return m_count; }

private:
    OffscreenSurface m_surface{kWidth, kHeight};
    CKgContext m_context;
    CKgDatabase m_scene;
    CKgDatabase m_shown;
    cadhost::HostPicture* m_picture = nullptr;
    CKmExtents3d m_extents;
    int m_count = 0;
    bool m_ok = false;
};

void Redraw(benchmark::State& state, CKgDatabase& (DrawingView::*database)(), double zoom)
{
    if (!Drawing().ok())
    {
        state.SkipWithError("the drawing could not be read");
        return;
    }
    DrawingView view;
    if (!view.ok())
    {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    if (zoom > 1.0)
    {
        // A part of the drawing about its centre, as after zooming in.
        const CKmPoint3d lo = view.extents().MinPoint(), hi = view.extents().MaxPoint();
        const CKmPoint3d c((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0.0);
        const CKmVector3d half((hi.x - lo.x) / 2 / zoom, (hi.y - lo.y) / 2 / zoom, 0.0);
        view.context().ZoomAll(CKmExtents3d(c - half, c + half));
    }
    // The first frame lays the texts out once; later frames draw from that.
    view.context().Ready();
    (view.*database)().Draw();
    view.context().Finish();
    for (auto _ : state)
    {
        view.context().Ready();
        (view.*database)().Draw();
        view.context().Finish();
        glFinish();
    }
    state.counters["host entities"] = static_cast<double>(
        cadhost::host().workingDatabase().entityIds(cadhost::host().workingDatabase().modelSpaceId()).size());
    state.counters["scene entities"] = view.count();
    state.counters["tiles"] = static_cast<double>(view.picture().Tiles().size());
}

// What the window draws: the cached picture, whole and zoomed in 8 times.
void BM_FullRedraw(benchmark::State& state)
{
    Redraw(state, &DrawingView::shown, 1.0);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ZoomedRedraw(benchmark::State& state)
{
    Redraw(state, &DrawingView::shown, 8.0);
}
BENCHMARK(BM_ZoomedRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every scene entity drawn vertex by vertex, as without the picture.
void BM_SceneRedraw(benchmark::State& state)
{
    Redraw(state, &DrawingView::scene, 1.0);
}
BENCHMARK(BM_SceneRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BuildScene(benchmark::State& state)
{
    if (!Drawing().ok())
    {
        state.SkipWithError("the drawing could not be read");
        return;
    }
    CKgDatabase scene(FontPath("fsdb_e.shx").c_str(), FontPath("fsdb.shx").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(cadhost::BuildScene(cadhost::host().workingDatabase(), scene));
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

// The picture made again, as after a command changed the drawing.
void BM_BuildPicture(benchmark::State& state)
{
    if (!Drawing().ok())
    {
        state.SkipWithError("the drawing could not be read");
        return;
    }
    CKgDatabase scene(FontPath("fsdb_e.shx").c_str(), FontPath("fsdb.shx").c_str());
    cadhost::BuildScene(cadhost::host().workingDatabase(), scene);
    cadhost::HostPicture picture;
    for (auto _ : state)
    {
        picture.Build(scene);
        benchmark::DoNotOptimize(picture.VertexCount());
    }
    state.counters["vertices"] = static_cast<double>(picture.VertexCount());
}
BENCHMARK(BM_BuildPicture)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
