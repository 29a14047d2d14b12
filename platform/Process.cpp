#include "Process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

CProcess::CaptureResult CProcess::RunCaptured(const CString& program, const std::vector<CString>& arguments,
                                              int timeoutMs, std::size_t maxOutput)
{
    CaptureResult result;
    const std::string path = program.ToUtf8();
    if (path.find('/') == std::string::npos)
    {
        result.error = "not a program path: " + path;
        return result;
    }
    std::vector<std::string> args{path};
    for (const CString& a : arguments)
        args.push_back(a.ToUtf8());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    {
        result.error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0)
    {
        ::close(pipeFds[0]);
        result.error = "cannot start " + path + ": " + std::strerror(rc);
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[65536];
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            result.timedOut = true;
            break;
        }
        pollfd fd{pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
        {
            result.timedOut = true;
            break;
        }
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (result.output.size() + static_cast<std::size_t>(n) > maxOutput)
        {
            result.tooLong = true;
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    // Killed before the pipe closes: a child still writing must not die of
    // SIGPIPE first, which would report a broken pipe instead of the kill.
    if (result.timedOut || result.tooLong)
        ::kill(pid, SIGKILL);
    ::close(pipeFds[0]);
    result.status = Wait(pid);
    return result;
}
