// The host program: loads the plug-ins listed in acad.rx, runs the commands
// given on its command line or in a script, and saves the drawing as DXF.
// In its automation mode it runs the command texts GirderDesk sends instead.
#include "HostApplication.h"
#include "HostAutomation.h"

#include <MessageSink.h>

#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <iostream>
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
    kExitUsage = 64,
};

void usage()
{
    std::fputs("usage: cadhost [-o DRAWING.dxf] [-s SCRIPT] [--rx LIST] [--answer yes|no|ok|cancel] [-i]\n"
               "               [COMMAND [ANSWER ...] ...]\n"
               "       cadhost [-o DRAWING.dxf] [--rx LIST] -a [--kind KIND --release RELEASE]\n"
               "Loads the plug-ins of LIST (acad.rx in the working folder by default), runs the\n"
               "commands with their answers, then saves the drawing as DXF when -o is given.\n"
               "With -a (or started without commands by a program registered as an installed\n"
               "host) it serves GirderDesk's automation channel as that KIND (AutoCAD, GstarCAD,\n"
               "ZWCAD) and RELEASE (from the registry unless given) until asked to quit.\n",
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

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path output, script, rxFile = "acad.rx";
    bool rxGiven = false, interactive = false, help = false, outputGiven = false, automation = false;
    HostIdentity identity;
    int presetAnswer = 0;
    std::vector<CString> words;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "-h" || a == "--help") {
            help = true;
        } else if (a == "-o" || a == "--output" || a == "-s" || a == "--script" || a == "--rx" || a == "--answer" ||
                   a == "--kind" || a == "--release") {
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
            else if ((presetAnswer = answerId(v)) == 0) {
                std::fprintf(stderr, "cadhost: unknown answer %s\n", v);
                return kExitUsage;
            }
        } else if (a == "-i") {
            interactive = true;
        } else if (a == "-a" || a == "--automation") {
            automation = true;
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
    // Started bare by a program that finds installed hosts in the registry.
    if (!identity.valid() && (automation || (!help && !interactive && script.empty() && words.empty()))) {
        identity = HostIdentity::FromRegistry("/proc/self/exe");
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
    if (automation) {
        HostAutomation channel(app, identity);
        if (!channel.Start()) {
            app.unloadPlugins();
            return kExitUsage;
        }
        std::signal(SIGTERM, onStopSignal);
        std::signal(SIGINT, onStopSignal);
        std::fprintf(stderr, "cadhost: serving %s %s\n", identity.kind.c_str(), identity.release.c_str());
        channel.Run();
        const int code = saveOutput(kExitOk);
        app.unloadPlugins();
        return code;
    }
    if (!script.empty()) {
        bool ok = false;
        const auto scriptWords = HostApplication::readScript(script, &ok);
        if (!ok) {
            std::fprintf(stderr, "cadhost: cannot read script %s\n", script.string().c_str());
            app.unloadPlugins();
            return kExitUsage;
        }
        words.insert(words.end(), scriptWords.begin(), scriptWords.end());
    }
    // A failing or unknown command was reported on the command line; what was
    // drawn before it is still saved.
    int code = kExitOk;
    if (const HostStatus run = app.runWords(words, &error); run != HostStatus::Ok)
        code = run == HostStatus::UnknownCommand ? kExitUnknownCommand : kExitCommandFailed;
    code = saveOutput(code);
    app.unloadPlugins();
    return code;
}
