#include "HostApplication.h"

#include "PluginApi.h"

#include <dlfcn.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>

namespace cadhost {

struct HostApplication::Plugin
{
    std::filesystem::path path;
    void* handle = nullptr;
    PluginEntryPoint entry = nullptr;
    std::vector<CommandInfo> commands;  // registered while it initialised
};

HostApplication& host()
{
    static HostApplication instance;
    return instance;
}

HostApplication::HostApplication() : m_db(std::make_unique<Database>()) {}

HostApplication::~HostApplication()
{
    unloadPlugins();
}

void HostApplication::newDrawing()
{
    m_db = std::make_unique<Database>();
}

HostStatus HostApplication::loadPluginList(const std::filesystem::path& rxFile, CString* error)
{
    std::ifstream in(rxFile, std::ios::binary);
    if (!in) {
        if (error)
            error->Format(L"cannot read the plug-in list %s", CString(rxFile.string()).GetString());
        return HostStatus::PluginLoadFailed;
    }
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos)
            continue;
        std::string entry = line.substr(start);
        // Paths written on Windows may use backslashes.
        for (char& c : entry)
            if (c == '\\')
                c = '/';
        std::filesystem::path library(entry);
        // A bare name must not send dlopen searching the library path.
        if (library.is_relative())
            library = (rxFile.parent_path().empty() ? std::filesystem::path(".") : rxFile.parent_path()) / library;
        const HostStatus status = loadPlugin(library, error);
        if (status != HostStatus::Ok)
            return status;
    }
    return HostStatus::Ok;
}

HostStatus HostApplication::loadPlugin(const std::filesystem::path& library, CString* error)
{
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error)
            error->Format(L"cannot load plug-in %s: %s", CString(library.string()).GetString(),
                          CString(dlerror()).GetString());
        return HostStatus::PluginLoadFailed;
    }
    auto entry = reinterpret_cast<PluginEntryPoint>(dlsym(handle, kPluginEntryPointName));
    if (!entry) {
        dlclose(handle);
        if (error)
            error->Format(L"plug-in %s has no entry point %s", CString(library.string()).GetString(),
                          CString(kPluginEntryPointName).GetString());
        return HostStatus::PluginLoadFailed;
    }
    auto plugin = std::make_unique<Plugin>(Plugin{library, handle, entry, {}});
    const size_t before = m_commands.commands().size();
    const int result = entry(kInitApp, plugin.get());
    const auto& all = m_commands.commands();
    plugin->commands.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
    if (result != kRetOk) {
        entry(kUnloadApp, plugin.get());
        for (const CommandInfo& c : plugin->commands)
            m_commands.removeCommand(c.group, c.globalName);
        dlclose(handle);
        if (error)
            error->Format(L"plug-in %s refused to initialise", CString(library.string()).GetString());
        return HostStatus::PluginLoadFailed;
    }
    m_plugins.push_back(std::move(plugin));
    return HostStatus::Ok;
}

void HostApplication::unloadPlugins()
{
    while (!m_plugins.empty()) {
        auto& plugin = m_plugins.back();
        plugin->entry(kUnloadApp, plugin.get());
        // Their functions live in the library about to close.
        for (const CommandInfo& c : plugin->commands)
            m_commands.removeCommand(c.group, c.globalName);
        dlclose(plugin->handle);
        m_plugins.pop_back();
    }
}

std::vector<std::filesystem::path> HostApplication::loadedPlugins() const
{
    std::vector<std::filesystem::path> paths;
    for (const auto& p : m_plugins)
        paths.push_back(p->path);
    return paths;
}

HostStatus HostApplication::runCommand(const CString& name, CString* error)
{
    const CommandInfo* command = m_commands.lookup(name);
    if (!command) {
        CString message;
        message.Format(L"Unknown command \"%s\".", name.GetString());
        m_editor.print(message + L"\n");
        if (error)
            *error = message;
        return HostStatus::UnknownCommand;
    }
    m_editor.print(L"Command: " + name + L"\n");
    try {
        command->function();
    } catch (const std::exception& e) {
        CString message;
        message.Format(L"Command %s failed: %s", name.GetString(), CString(e.what()).GetString());
        m_editor.print(message + L"\n");
        if (error)
            *error = message;
        return HostStatus::CommandFailed;
    } catch (...) {
        CString message;
        message.Format(L"Command %s failed.", name.GetString());
        m_editor.print(message + L"\n");
        if (error)
            *error = message;
        return HostStatus::CommandFailed;
    }
    return HostStatus::Ok;
}

HostStatus HostApplication::runWords(const std::vector<CString>& words, CString* error)
{
    auto& queue = m_editor.pendingInput();
    queue.assign(words.begin(), words.end());
    while (!queue.empty()) {
        CString name = queue.front();
        queue.pop_front();
        name.Trim();
        if (name.IsEmpty())
            continue;
        const HostStatus status = runCommand(name, error);
        if (status != HostStatus::Ok) {
            queue.clear();
            return status;
        }
    }
    return HostStatus::Ok;
}

std::vector<CString> HostApplication::readScript(const std::filesystem::path& script, bool* ok)
{
    std::vector<CString> words;
    std::ifstream in(script, std::ios::binary);
    if (ok)
        *ok = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream fields(line);
        std::string w;
        bool any = false;
        while (fields >> w) {
            words.emplace_back(w);
            any = true;
        }
        if (!any)
            words.emplace_back();
    }
    return words;
}

} // namespace cadhost
