#pragma once
// The host program's window, in a library of its own that only the windowed
// host loads (the headless host never maps the toolkit): what the program
// hands over, and the one entry point the library exports.
#include <CString.h>

#include <vector>

namespace cadhost
{

class HostApplication;
class HostAutomation;

struct HostWindowLaunch
{
    HostApplication* app = nullptr;
    // The automation channel, started; null when the host serves none. The
    // window runs its jobs and stops it when it closes.
    HostAutomation* automation = nullptr;
    // The program (argv[0]) and the host's path, for the toolkit and the fonts.
    const char* program = "cadhost";
    const char* executable = "";
    // Commands with their answers to run once the window shows.
    const std::vector<CString>* words = nullptr;
    // Message boxes stay on the terminal (a preset answer was given).
    bool keepConsoleMessages = false;
    // The project's folder, where Open and Save As start until the channel
    // tells another; empty when none was given.
    const char* projectFolder = "";
};

// The exported entry point: shows the window on the active drawing and runs
// until it is closed (or the channel is asked to quit); the program's exit code.
using HostWindowEntry = int (*)(const HostWindowLaunch* launch);
inline constexpr const char* kHostWindowEntryName = "cadhostRunWindow";
inline constexpr const char* kHostWindowLibrary = "libcadhost_window.so";

} // namespace cadhost
