// The whole project check (the data checks and the tendon layout checks) on
// the default project, as the GUI runs it before drawing and the project
// file's read runs it on each damaged copy in the fuzz test.
#include "CKxProject.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_CheckDefaultProject(benchmark::State& state)
{
    const CKxProject project;
    int messages = 0;
    for (auto _ : state)
    {
        CStringArray found;
        messages = project.GetDataErrorInfo(found);
        benchmark::DoNotOptimize(found.GetData());
    }
    state.counters["messages"] = messages;
}
BENCHMARK(BM_CheckDefaultProject)->Unit(benchmark::kMillisecond);
} // namespace
