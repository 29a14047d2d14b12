// The main job until the drawing pipeline replaces it: creates the default
// project, validates it, writes it as a project file, reads the file back
// and prints the check report of the project read and the file's size.
//
//   girdercore_demo [file.bxp]
//
// Without a file name the file goes to a temporary folder that is removed at
// the end. Exit status 0: the file was written and read back, and the
// project read stores the very bytes of the file.
#include "CArchive.h"
#include "CFile.h"
#include "CKxProject.h"
#include "CKxProjectFile.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace
{
void PrintReport(const char* title, const CKxProject& project)
{
    CStringArray messages;
    project.GetDataErrorInfo(messages);
    std::printf("%s: %d message(s)\n", title, static_cast<int>(messages.GetSize()));
    for (int i = 0; i < messages.GetSize(); ++i)
        std::printf("  %s\n", messages[i].ToUtf8().c_str());
}

std::vector<BYTE> FileBytes(const CString& path)
{
    CFile file;
    std::vector<BYTE> bytes;
    if (!file.Open(path, CFile::modeRead))
        return bytes;
    BYTE chunk[4096];
    while (const UINT n = file.Read(chunk, sizeof(chunk)))
        bytes.insert(bytes.end(), chunk, chunk + n);
    return bytes;
}

std::vector<BYTE> StoredBytes(CKxProject& project)
{
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    CKxProjectFile::WriteFile(ar, &project);
    ar.Close();
    return memory.Bytes();
}

int Run(const fs::path& path)
{
    const CString pathText = CString::FromUtf8(path.string());
    CKxProject project;
    PrintReport("Check report of the default project", project);

    CKxProjectFile::ErrorStatus status = CKxProjectFile::WriteFile(pathText, &project);
    if (status != CKxProjectFile::FileOk)
    {
        std::printf("Writing %s failed: status %d, %s\n", path.string().c_str(), static_cast<int>(status),
                    CString(CKxProjectFile::GetStatusText(status)).ToUtf8().c_str());
        return 1;
    }
    const std::vector<BYTE> written = FileBytes(pathText);
    std::printf("Wrote %s: %zu bytes\n", path.string().c_str(), written.size());

    CKxProject read;
    read.ParamClear();
    status = CKxProjectFile::ReadFile(pathText, &read);
    std::printf("Read it back: status %d, %s\n", static_cast<int>(status),
                CString(CKxProjectFile::GetStatusText(status)).ToUtf8().c_str());
    if (status != CKxProjectFile::FileOk)
        return 1;
    PrintReport("Check report of the project read back", read);

    const bool same = StoredBytes(read) == written;
    std::printf("The project read back stores %s bytes (%zu bytes)\n", same ? "the same" : "DIFFERENT", written.size());
    return same ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 2)
    {
        std::fprintf(stderr, "usage: %s [file.bxp]\n", argv[0]);
        return 2;
    }
    if (argc == 2)
        return Run(fs::path(argv[1]));

    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error) / ("boxgirder-demo-" + std::to_string(::getpid()));
    fs::create_directories(folder, error);
    if (error)
    {
        std::fprintf(stderr, "cannot create a temporary folder: %s\n", error.message().c_str());
        return 1;
    }
    const int result = Run(folder / "default.bxp");
    fs::remove_all(folder, error);
    return result;
}
