// The host program: loads the plug-ins listed in acad.rx, runs the commands
// given on its command line or in a script, and saves the drawing as DXF.
// In its automation mode it runs the command texts GirderDesk sends instead.
#include "HostApplication.h"
#include "HostAutomation.h"
#include "HostWindowEntry.h"

#include <CadHostKinds.h>
#include <MessageSink.h>
#include <Registry.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

using namespace cadhost;

namespace {

enum ExitCode
{
    kExitOk = 0,
    kExitPlugin = 1,
    kExitUnknownCommand = 2,
    kExitSave = 3,
    kExitCommandFailed = 4,
    kExitReported = 5,
    kExitNoWindow = 6,
    kExitUsage = 64,
};

void usage()
{
    std::fputs("usage: cadhost [-o DRAWING.dxf] [-s SCRIPT] [--rx LIST] [--answer yes|no|ok|cancel] [-i]\n"
               "               [--window] [COMMAND [ANSWER ...] ...]\n"
               "       cadhost [-o DRAWING.dxf] [--rx LIST] -a [--window] [--kind KIND --release RELEASE]\n"
               "               [--project-folder FOLDER]\n"
               "       cadhost --register [--kind KIND --release RELEASE]\n"
               "Loads the plug-ins of LIST (acad.rx in the working folder by default), runs the\n"
               "commands with their answers, then saves the drawing as DXF when -o is given.\n"
               "With -a (or started without commands by a program registered as an installed\n"
               "host) it serves GirderDesk's automation channel as that KIND (AutoCAD, GstarCAD,\n"
               "ZWCAD) and RELEASE (from the registry unless given) until asked to quit.\n"
               "With --window (and when started by GirderDesk on a display) the drawing is shown\n"
               "in the host's window, with its command line and File menu, until it is closed;\n"
               "its Open and Save As start in FOLDER (GirderDesk's project folder).\n"
               "--register records this program in the machine registry as an installed host\n"
               "(AutoCAD R23.0 unless given), where GirderDesk's platform commands find it.\n"
               "Exit codes: 0 done, 1 plug-in, 2 unknown command, 3 save, 4 command failed,\n"
               "5 a command reported what it could not draw, 6 no window, 64 usage.\n",
               stderr);
}

int answerId(const std::string& text)
{
    if (text == "yes") return IDYES;
    if (text == "no") return IDNO;
    if (text == "ok") return IDOK;
    if (text == "cancel") return IDCANCEL;
    return 0;
}

void onStopSignal(int)
{
    HostAutomation::s_stopSignal = 1;
}

// Records the program in the machine registry under its kind's key: release
// key, product "cadhost", location value = the program.
int registerHost(HostIdentity identity)
{
    if (identity.kind.empty())
        identity.kind = "AutoCAD";
    if (identity.release.empty())
        identity.release = "R23.0";
    const CadHostKinds::Kind* kind = CadHostKinds::ByName(identity.kind);
    if (!kind) {
        std::fprintf(stderr, "cadhost: --kind must be AutoCAD, GstarCAD or ZWCAD\n");
        return kExitUsage;
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "cadhost: cannot find this program: %s\n", error.message().c_str());
        return kExitUsage;
    }
    const CString key = CString(kind->registryKey) + L"\\" + CString::FromUtf8(identity.release) + L"\\cadhost";
    if (CRegistry::SetValue(HKEY_LOCAL_MACHINE, key, kind->locationValue,
                            CRegistryValue::String(CString::FromUtf8(self.string()))) != CRegistry::Ok) {
        std::fprintf(stderr, "cadhost: cannot write the machine registry %s\n",
                     CRegistry::HivePath(HKEY_LOCAL_MACHINE).c_str());
        return kExitUsage;
    }
    std::fprintf(stderr, "cadhost: registered %s as %s %s in %s\n", self.string().c_str(), identity.kind.c_str(),
                 identity.release.c_str(), CRegistry::HivePath(HKEY_LOCAL_MACHINE).c_str());
    return kExitOk;
}

// The window library's entry: beside the program first, then the build's.
HostWindowEntry loadWindow(std::string& why)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::filesystem::path> candidates{self.parent_path() / kHostWindowLibrary};
#ifdef CADHOST_WINDOW_LIBRARY
    candidates.emplace_back(CADHOST_WINDOW_LIBRARY);
#endif
    for (const auto& path : candidates) {
        if (!std::filesystem::exists(path, error))
            continue;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            why = dlerror();
            continue;
        }
        if (auto entry = reinterpret_cast<HostWindowEntry>(dlsym(handle, kHostWindowEntryName)))
            return entry;
        why = path.string() + " has no window entry";
    }
    if (why.empty())
        why = std::string(kHostWindowLibrary) + " not found beside the program";
    return nullptr;
}

// Appends the words of a script file (none when no file is named); false,
// with a message, when the file cannot be read.
bool appendScript(const std::filesystem::path& script, std::vector<CString>& words)
{
    if (script.empty())
        return true;
    bool ok = false;
    const auto scriptWords = HostApplication::readScript(script, &ok);
    if (!ok) {
        std::fprintf(stderr, "cadhost: cannot read script %s\n", script.string().c_str());
        return false;
    }
    words.insert(words.end(), scriptWords.begin(), scriptWords.end());
    return true;
}

bool displayAvailable()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path output, script, rxFile = "acad.rx";
    std::string projectFolder;
    bool rxGiven = false, interactive = false, help = false, outputGiven = false, automation = false;
    bool window = false, registering = false;
    HostIdentity identity;
    int presetAnswer = 0;
    std::vector<CString> words;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "-h" || a == "--help") {
            help = true;
        } else if (a == "-o" || a == "--output" || a == "-s" || a == "--script" || a == "--rx" || a == "--answer" ||
                   a == "--kind" || a == "--release" || a == "--project-folder") {
            const char* v = value();
            if (!v) {
                std::fprintf(stderr, "cadhost: %s needs a value\n", a.c_str());
                return kExitUsage;
            }
            if (a == "-o" || a == "--output")
                output = v, outputGiven = true;
            else if (a == "-s" || a == "--script")
                script = v;
            else if (a == "--rx")
                rxFile = v, rxGiven = true;
            else if (a == "--kind")
                identity.kind = v;
            else if (a == "--release")
                identity.release = v;
            else if (a == "--project-folder")
                projectFolder = v;
            else if ((presetAnswer = answerId(v)) == 0) {
                std::fprintf(stderr, "cadhost: unknown answer %s\n", v);
                return kExitUsage;
            }
        } else if (a == "-i") {
            interactive = true;
        } else if (a == "-a" || a == "--automation") {
            automation = true;
        } else if (a == "--window") {
            window = true;
        } else if (a == "--register") {
            registering = true;
        } else if (a.size() > 1 && a[0] == '-' && (a[1] == '-' || std::isalpha(static_cast<unsigned char>(a[1])))) {
            // Answers may be negative numbers ("-5", "-1,2"), never words with a dash.
            std::fprintf(stderr, "cadhost: unknown option %s\n", a.c_str());
            usage();
            return kExitUsage;
        } else {
            words.emplace_back(a);
        }
    }

    if (outputGiven && output.empty()) {
        std::fprintf(stderr, "cadhost: -o needs a drawing file name\n");
        return kExitUsage;
    }
    if (!output.empty()) {
        std::string ext = output.extension().string();
        for (char& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".dwg") {
            std::fprintf(stderr, "cadhost: %s: this host writes DXF drawings; name the output .dxf\n",
                         output.string().c_str());
            return kExitUsage;
        }
    }

    if (registering)
        return registerHost(identity);
    if (!identity.kind.empty() || !identity.release.empty()) {
        if (!identity.valid()) {
            std::fprintf(stderr, "cadhost: --kind must be AutoCAD, GstarCAD or ZWCAD and --release not empty\n");
            return kExitUsage;
        }
        automation = true;
    }
    if (automation && (interactive || !script.empty() || !words.empty())) {
        std::fprintf(stderr, "cadhost: the automation mode takes no commands, script or -i\n");
        return kExitUsage;
    }
    if (window && interactive) {
        std::fprintf(stderr, "cadhost: the window has its own command line; -i is for the terminal\n");
        return kExitUsage;
    }
    // Started bare by a program that finds installed hosts in the registry
    // (GirderDesk's platform commands): on a display it shows its window.
    if (!identity.valid() && (automation || (!help && !interactive && script.empty() && words.empty()))) {
        const bool bare = !automation && !window;
        identity = HostIdentity::FromRegistry("/proc/self/exe");
        if (identity.valid() && bare && displayAvailable())
            window = true;
        if (identity.valid())
            automation = true;
        else if (automation) {
            std::fprintf(stderr, "cadhost: this program is not registered as an installed host; give --kind and "
                                 "--release\n");
            return kExitUsage;
        }
    }

    CConsoleMessageSink messages(presetAnswer);
    CScopedMessageSink installed(messages);

    HostApplication& app = host();
    app.editor().setOutput([](const CString& text) {
        std::fputs(text.ToUtf8().c_str(), stdout);
        std::fflush(stdout);
    });
    if (isatty(STDERR_FILENO))
        app.editor().setProgressStream(stderr);
    if (interactive) {
        app.editor().setInteractiveSource([](const CString&) -> std::optional<CString> {
            std::string line;
            if (!std::getline(std::cin, line))
                return std::nullopt;
            return CString(line);
        });
    }

    // Saves the drawing when -o was given; the exit code, kExitSave when it failed.
    auto saveOutput = [&](int code) {
        if (!output.empty()) {
            const SaveResult saved = app.workingDatabase().saveDrawing(output);
            if (saved.status != DbStatus::Ok) {
                std::fprintf(stderr, "cadhost: cannot write %s: %s\n", output.string().c_str(),
                             saved.reason.c_str());
                return static_cast<int>(kExitSave);
            }
        }
        return code;
    };

    CString error;
    // A list that cannot even be looked at (a folder without search permission,
    // a loop of links) is reported as one that cannot be read.
    std::error_code rxError;
    const std::filesystem::file_status rxStatus = std::filesystem::status(rxFile, rxError);
    if (rxError && rxStatus.type() != std::filesystem::file_type::not_found) {
        std::fprintf(stderr, "cadhost: cannot read the plug-in list %s: %s\n", rxFile.string().c_str(),
                     rxError.message().c_str());
        return kExitPlugin;
    }
    if (std::filesystem::is_directory(rxStatus)) {
        std::fprintf(stderr, "cadhost: %s is a folder, not a plug-in list\n", rxFile.string().c_str());
        return kExitPlugin;
    }
    const bool rxExists = std::filesystem::exists(rxStatus);
    if (rxGiven || rxExists) {
        // A plug-in that refuses to load, or throws while it loads, ends the run.
        if (app.loadPluginList(rxFile, &error) != HostStatus::Ok) {
            std::fprintf(stderr, "cadhost: %s\n", error.ToUtf8().c_str());
            app.unloadPlugins();
            return kExitPlugin;
        }
    }
    if (app.loadedPlugins().empty())
        std::fprintf(stderr, "cadhost: no plug-in loaded (%s %s)\n", rxFile.string().c_str(),
                     rxExists ? "lists none" : "not found");
    if (help) {
        usage();
        std::fputs("Commands:\n", stderr);
        for (const CommandInfo& c : app.commands().commands())
            std::fprintf(stderr, "  %s (%s)\n", c.localName.ToUtf8().c_str(), c.group.ToUtf8().c_str());
        app.unloadPlugins();
        return kExitOk;
    }
    HostWindowEntry windowEntry = nullptr;
    if (window) {
        std::string why;
        windowEntry = loadWindow(why);
        if (!windowEntry) {
            std::fprintf(stderr, "cadhost: cannot show the window: %s\n", why.c_str());
            app.unloadPlugins();
            return kExitNoWindow;
        }
    }
    if (windowEntry) {
        std::unique_ptr<HostAutomation> channel;
        if (automation) {
            channel = std::make_unique<HostAutomation>(app, identity);
            // Before serving: a client may ask the program to stop as soon
            // as it can attach.
            std::signal(SIGTERM, onStopSignal);
            std::signal(SIGINT, onStopSignal);
            if (!channel->Start()) {
                app.unloadPlugins();
                return kExitUsage;
            }
            std::fprintf(stderr, "cadhost: serving %s %s in a window\n", identity.kind.c_str(),
                         identity.release.c_str());
        }
        if (!appendScript(script, words)) {
            app.unloadPlugins();
            return kExitUsage;
        }
        std::error_code selfError;
        const std::string self = std::filesystem::read_symlink("/proc/self/exe", selfError).string();
        HostWindowLaunch launch;
        launch.app = &app;
        launch.automation = channel.get();
        launch.program = argv[0];
        launch.executable = self.c_str();
        launch.words = &words;
        launch.keepConsoleMessages = presetAnswer != 0;
        launch.projectFolder = projectFolder.c_str();
        const int code = saveOutput(windowEntry(&launch));
        channel.reset();
        app.unloadPlugins();
        return code;
    }
    if (automation) {
        HostAutomation channel(app, identity);
        // Before serving: a client may ask the program to stop as soon as it
        // can attach.
        std::signal(SIGTERM, onStopSignal);
        std::signal(SIGINT, onStopSignal);
        if (!channel.Start()) {
            app.unloadPlugins();
            return kExitUsage;
        }
        std::fprintf(stderr, "cadhost: serving %s %s\n", identity.kind.c_str(), identity.release.c_str());
        channel.Run();
        const int code = saveOutput(kExitOk);
        app.unloadPlugins();
        return code;
    }
    if (!appendScript(script, words)) {
        app.unloadPlugins();
        return kExitUsage;
    }
    // A failing or unknown command was reported on the command line; what was
    // drawn before it is still saved.
    int code = kExitOk;
    if (const HostStatus run = app.runWords(words, &error); run != HostStatus::Ok)
        code = run == HostStatus::UnknownCommand    ? kExitUnknownCommand
               : run == HostStatus::CommandReported ? kExitReported
                                                    : kExitCommandFailed;
    code = saveOutput(code);
    app.unloadPlugins();
    return code;
}
