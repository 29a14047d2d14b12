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

void BM_WriteAndReadDefaultProjectFile(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("boxgirder-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const CString path = CString::FromUtf8((folder / "default.bxp").string());
    CKxProject project;
    CKxProject read;
    for (auto _ : state)
    {
        if (CKxProjectFile::WriteFile(path, &project) != CKxProjectFile::FileOk ||
            CKxProjectFile::ReadFile(path, &read) != CKxProjectFile::FileOk)
            state.SkipWithError("file round trip failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteAndReadDefaultProjectFile)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
