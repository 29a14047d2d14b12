// Appending 10^5 mixed entities (lines, polylines, texts, dimensions) and
// saving them as DXF; ezdxf_mixed.py writes the same content for comparison.
// Block files of nested blocks: a title block fanned out 16 levels deep with
// 10 references a level, saved; a chain of 20,000 blocks, read and inserted.
#include "CurveEntities.h"
#include "Database.h"
#include "Dimension.h"
#include "DxfWriter.h"
#include "TextEntities.h"
#include "BlockReference.h"
#include "DxfReader.h"
#include "NestedBlockFiles.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <memory>

using namespace cadhost;

namespace {

constexpr int kEntities = 100000;

// Entity i of the mixed set: a quarter of each kind, laid out on a grid.
void appendMixed(Database& db, int count)
{
    const ObjectId ms = db.modelSpaceId();
    for (int i = 0; i < count; ++i) {
        const double x = (i % 500) * 20.0, y = (i / 500) * 20.0;
        switch (i % 4) {
        case 0:
            db.appendEntity(ms, std::make_unique<LineEntity>(Point3{x, y, 0}, Point3{x + 10, y + 5, 0}));
            break;
        case 1: {
            auto pl = std::make_unique<PolylineEntity>();
            pl->addVertex({x, y, 0});
            pl->addVertex({x + 10, y, 0}, 0.3);
            pl->addVertex({x + 10, y + 10, 0});
            pl->addVertex({x, y + 10, 0});
            pl->setClosed(true);
            db.appendEntity(ms, std::move(pl));
            break;
        }
        case 2: {
            auto t = std::make_unique<TextEntity>();
            t->setTextString(L"N1 钢筋 φ16");
            t->setHeight(2.5);
            t->setWidthFactor(0.7);
            t->setHorizontalMode(kTextCenter);
            t->setVerticalMode(kTextVertMid);
            t->setAlignmentPoint({x + 5, y + 5, 0});
            db.appendEntity(ms, std::move(t));
            break;
        }
        default: {
            auto d = std::make_unique<Dimension>(DimensionKind::Aligned);
            d->xLine1 = {x, y, 0};
            d->xLine2 = {x + 15, y, 0};
            d->dimLine = {x + 7.5, y - 4, 0};
            db.appendEntity(ms, std::move(d));
            break;
        }
        }
    }
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_AppendMixed(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    double bytesPerEntity = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<Database>();
        const size_t before = heapInUse();
        state.ResumeTiming();
        appendMixed(*db, n);
        state.PauseTiming();
        bytesPerEntity = static_cast<double>(heapInUse() - before) / n;
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["bytes_per_entity"] = bytesPerEntity;
}
BENCHMARK(BM_AppendMixed)->Arg(kEntities)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SaveMixed(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Database db;
    appendMixed(db, n);
    const std::string path = "/tmp/cadhost_bench_mixed.dxf";
    for (auto _ : state) {
        if (db.saveAs(path) != DbStatus::Ok)
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_SaveMixed)->Arg(kEntities)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A drawing that references the fanned-out title block once, saved.
void BM_SaveFanOut(benchmark::State& state)
{
    const int levels = static_cast<int>(state.range(0)), references = static_cast<int>(state.range(1));
    Database side;
    if (DxfReader(side).read(test::fanOutBlockFile(levels, references)) != DbStatus::Ok) {
        state.SkipWithError("the block file was not read");
        return;
    }
    Database db;
    const ObjectId tk = db.insertBlock(L"TK", side, L"*Model_Space");
    db.appendEntity(db.modelSpaceId(), std::make_unique<BlockReference>(tk));
    for (auto _ : state)
        benchmark::DoNotOptimize(DxfWriter(db).write());
}
BENCHMARK(BM_SaveFanOut)->Args({16, 10})->Args({14, 4})->Unit(benchmark::kMillisecond);

// The chain read from its file and inserted as a title block.
void BM_ImportChain(benchmark::State& state)
{
    const std::string file = test::blockChainFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Database side;
        if (DxfReader(side).read(file) != DbStatus::Ok) {
            state.SkipWithError("the block file was not read");
            return;
        }
        Database db;
        benchmark::DoNotOptimize(db.insertBlock(L"TK", side, L"*Model_Space"));
    }
}
BENCHMARK(BM_ImportChain)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
