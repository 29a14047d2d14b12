#pragma once
// Starts programs without a shell: posix_spawn with an argument vector and a
// working folder. Texts are passed as UTF-8.
#include "CString.h"

#include <string>
#include <sys/types.h>
#include <vector>

class CProcess
{
public:
    struct StartResult
    {
        pid_t pid = -1;    // the child's id when started
        std::string error; // why the start failed (UTF-8), empty on success
        bool ok() const { return pid > 0; }
    };

    // Starts program with arguments (without argv[0], which is the program
    // itself) in workingFolder (empty: the current folder). A program
    // without a slash is searched on PATH. The child inherits the
    // environment.
    static StartResult Start(const CString& program, const std::vector<CString>& arguments,
                             const CString& workingFolder = CString());

    // Waits for the child; returns its exit status, 128 + signal when a
    // signal ended it, or -1 when pid is not a child.
    static int Wait(pid_t pid);

    // What a captured run gave.
    struct CaptureResult
    {
        std::string error;   // why the program could not be started (UTF-8), empty when it ran
        int status = -1;     // as Wait: exit status, 128 + signal
        bool timedOut = false;   // killed at the time limit
        bool tooLong = false;    // killed when its output passed the byte limit
        std::string output;      // what it wrote to its standard output
        bool ran() const { return error.empty(); }
    };

    // Runs program with arguments, its standard input empty, its standard
    // output captured and no other descriptor of ours inherited; kills it
    // (SIGKILL) when it runs longer than timeoutMs or writes more than
    // maxOutput bytes. Always waits for the child before returning.
    static CaptureResult RunCaptured(const CString& program, const std::vector<CString>& arguments, int timeoutMs,
                                     std::size_t maxOutput);
};
