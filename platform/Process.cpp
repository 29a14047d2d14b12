#include "Process.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

CProcess::StartResult CProcess::Start(const CString& program, const std::vector<CString>& arguments,
                                      const CString& workingFolder)
{
    StartResult result;
    const std::string path = program.ToUtf8();
    if (path.empty())
    {
        result.error = "no program given";
        return result;
    }
    std::vector<std::string> args;
    args.reserve(arguments.size() + 1);
    args.push_back(path);
    for (const CString& a : arguments)
        args.push_back(a.ToUtf8());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string folder = workingFolder.ToUtf8();
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    pid_t pid = -1;
    const bool search = path.find('/') == std::string::npos;
    const int rc = search ? posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ)
                          : posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
    {
        result.error = "cannot start " + path + (folder.empty() ? "" : " in " + folder) + ": " + std::strerror(rc);
        return result;
    }
    result.pid = pid;
    return result;
}

int CProcess::Wait(pid_t pid)
{
    int status = 0;
    for (;;)
    {
        if (::waitpid(pid, &status, 0) >= 0)
            break;
        if (errno != EINTR)
            return -1;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}
