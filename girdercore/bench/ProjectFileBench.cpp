// Writing and reading the default project: through the archive forms over
// memory (the format's own cost) and through the path forms (with the
// temporary file, its flush to disk and the rename).
#include "CArchive.h"
#include "CFile.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace
{
std::vector<BYTE> DefaultBytes()
{
    CKxProject project;
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    CKxProjectFile::WriteFile(ar, &project);
    ar.Close();
    return memory.Bytes();
}

void BM_WriteDefaultProjectToMemory(benchmark::State& state)
{
    CKxProject project;
    for (auto _ : state)
    {
        CMemFile memory;
        CArchive ar(&memory, CArchive::store);
        CKxProjectFile::WriteFile(ar, &project);
        ar.Close();
        benchmark::DoNotOptimize(memory.Bytes().data());
    }
}
BENCHMARK(BM_WriteDefaultProjectToMemory);

void BM_ReadDefaultProjectFromMemory(benchmark::State& state)
{
    const std::vector<BYTE> bytes = DefaultBytes();
    CKxProject project;
    for (auto _ : state)
    {
        CMemFile memory(bytes);
        CArchive ar(&memory, CArchive::load);
        if (CKxProjectFile::ReadFile(ar, &project) != CKxProjectFile::FileOk)
            state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDefaultProjectFromMemory);

// A folder of its own for the file benchmarks, removed at the end.
class BenchFolder
{
public:
    BenchFolder()
        : m_path(std::filesystem::temp_directory_path() / ("boxgirder-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(m_path); }
    CString File() const { return CString::FromUtf8((m_path / "default.bxp").string()); }

private:
    std::filesystem::path m_path;
};

// Temporary file, flush to disk and rename included.
void BM_WriteDefaultProjectFile(benchmark::State& state)
{
    const BenchFolder folder;
    CKxProject project;
    for (auto _ : state)
        if (CKxProjectFile::WriteFile(folder.File(), &project) != CKxProjectFile::FileOk)
            state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteDefaultProjectFile)->Unit(benchmark::kMicrosecond);

void BM_ReadDefaultProjectFile(benchmark::State& state)
{
    const BenchFolder folder;
    CKxProject project;
    CKxProjectFile::WriteFile(folder.File(), &project);
    for (auto _ : state)
        if (CKxProjectFile::ReadFile(folder.File(), &project) != CKxProjectFile::FileOk)
            state.SkipWithError("read failed");
}
BENCHMARK(BM_ReadDefaultProjectFile)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
