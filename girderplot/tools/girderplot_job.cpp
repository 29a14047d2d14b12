// Helper of the main job (scripts/run.sh):
//
//   girderplot_job project FILE.bxp   writes the default project to FILE and
//                                     makes it the current project in the
//                                     registry (the user hive in use)
//   girderplot_job current FILE.bxp   makes the project FILE (read as a
//                                     check that it is one) the current
//                                     project in the registry
//   girderplot_job absent FILE.bxp    prints the commands that have no
//                                     sheet for the project, one a line:
//                                     the command, a space, the reason
//   girderplot_job count FILE.dxf     prints the number of model-space
//                                     entities of a drawing
//   girderplot_job commands           prints the plug-in's command table, one
//                                     command a line with the answer the
//                                     main job gives its prompt, if any
//
// Exit status 0 on success, 1 with a message on stderr otherwise.
#include "CGirderPlotApp.h"
#include "KxNothingToDraw.h"

#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CKxSystem.h"

#include "Database.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
int MakeCurrent(const CString& path)
{
    CKxSystem::SetCurrentProjectFile(path);
    if (CKxSystem::GetCurrentProjectFile() != path) {
        std::fprintf(stderr, "girderplot_job: the current project could not be written to the registry\n");
        return 1;
    }
    return 0;
}

// The project, written or read, by its absolute path.
CString AbsolutePath(const std::filesystem::path& file)
{
    std::error_code error;
    return CString::FromUtf8(std::filesystem::absolute(file, error).string());
}

int ReportStatus(const CString& path, CKxProjectFile::ErrorStatus status)
{
    std::fprintf(stderr, "girderplot_job: %s: %s\n", path.ToUtf8().c_str(),
                 CString(CKxProjectFile::GetStatusText(status)).ToUtf8().c_str());
    return 1;
}

int WriteProject(const std::filesystem::path& file)
{
    const CString path = AbsolutePath(file);
    CKxProject project;
    const CKxProjectFile::ErrorStatus status = CKxProjectFile::WriteFile(path, &project);
    if (status != CKxProjectFile::FileOk)
        return ReportStatus(path, status);
    return MakeCurrent(path);
}

int UseProject(const std::filesystem::path& file)
{
    const CString path = AbsolutePath(file);
    CKxProject project;
    const CKxProjectFile::ErrorStatus status = CKxProjectFile::ReadFile(path, &project);
    if (status != CKxProjectFile::FileOk)
        return ReportStatus(path, status);
    return MakeCurrent(path);
}

int PrintAbsent(const std::filesystem::path& file)
{
    const CString path = AbsolutePath(file);
    CKxProject project;
    const CKxProjectFile::ErrorStatus status = CKxProjectFile::ReadFile(path, &project);
    if (status != CKxProjectFile::FileOk)
        return ReportStatus(path, status);
    int count = 0;
    const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
    for (int row = 0; row < count; ++row) {
        const CString why = KxNothingToDraw(table[row].localName, project);
        if (!why.IsEmpty())
            std::printf("%s %s\n", CString(table[row].localName).ToUtf8().c_str(), why.ToUtf8().c_str());
    }
    return 0;
}

int CountEntities(const std::filesystem::path& file)
{
    cadhost::Database db;
    const cadhost::DbStatus status = db.readDxfFile(file);
    if (status != cadhost::DbStatus::Ok) {
        std::fprintf(stderr, "girderplot_job: cannot read %s: %s\n", file.string().c_str(),
                     CString(cadhost::statusText(status)).ToUtf8().c_str());
        return 1;
    }
    std::printf("%zu\n", db.entityIds(db.modelSpaceId()).size());
    return 0;
}
int PrintCommands()
{
    int count = 0;
    const CGirderPlotApp::CommandEntry* table = CGirderPlotApp::CommandTable(&count);
    for (int row = 0; row < count; ++row) {
        CString line = table[row].localName;
        if (table[row].answer[0] != L'\0')
            line += L" " + CString(table[row].answer);
        std::printf("%s\n", line.ToUtf8().c_str());
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "project")
        return WriteProject(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "current")
        return UseProject(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "absent")
        return PrintAbsent(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "count")
        return CountEntities(argv[2]);
    if (argc == 2 && std::string(argv[1]) == "commands")
        return PrintCommands();
    std::fputs("usage: girderplot_job project FILE.bxp | current FILE.bxp | absent FILE.bxp | count FILE.dxf | commands\n", stderr);
    return 64;
}
