#include "HostApplication.h"
#include "RegularFile.h"

#include "Notices.h"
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

namespace {

// Sends a message to a plug-in; false (with what it said) when it threw.
template <class P>
bool callEntry(P& plugin, int message, CString* what, int* result = nullptr)
{
    try {
        const int r = plugin.entry(message, &plugin);
        if (result)
            *result = r;
        return true;
    } catch (const std::exception& e) {
        if (what)
            *what = CString(e.what());
    } catch (...) {
        if (what)
            *what = L"unknown exception";
    }
    if (what && what->IsEmpty())
        *what = L"exception";
    return false;
}

} // namespace

HostApplication& host()
{
    static HostApplication instance;
    return instance;
}

HostApplication::HostApplication() : m_db(std::make_unique<Database>())
{
    setNoticeSink([this](const CString& text) { m_editor.print(text); });
}

HostApplication::~HostApplication()
{
    unloadPlugins();
    setNoticeSink({});
}

void HostApplication::newDrawing()
{
    m_db = std::make_unique<Database>();
}

void HostApplication::replaceDrawing(std::unique_ptr<Database> drawing)
{
    if (drawing)
        m_db = std::move(drawing);
}

const wchar_t* statusText(DbStatus status, HostLanguage language)
{
    if (language == HostLanguage::English)
        return statusText(status);
    switch (status) {
    case DbStatus::Ok: return L"成功";
    case DbStatus::FileNotFound: return L"文件不存在";
    case DbStatus::BadFile: return L"不是可读的图形文件";
    case DbStatus::NotFound: return L"未找到";
    case DbStatus::DuplicateName: return L"名称重复";
    case DbStatus::InvalidName: return L"名称无效";
    case DbStatus::WrongObject: return L"对象错误或已删除";
    case DbStatus::WriteFailed: return L"文件无法写入";
    case DbStatus::Truncated: return L"文件提前结束";
    case DbStatus::ReferenceCycle: return L"块插入了自身";
    case DbStatus::NotFinite: return L"数值不是有限数";
    case DbStatus::NotRegularFile: return L"不是普通文件（文件夹、管道或设备）";
    }
    return L"未知";
}

HostStatus HostApplication::loadPluginList(const std::filesystem::path& rxFile, CString* error)
{
    std::string bytes;
    const bool read = ReadRegularFile(rxFile.string(), bytes).ok();
    std::istringstream in(bytes);
    if (!read) {
        if (error)
            error->Format(L"cannot read the plug-in list %s", CString(rxFile.string()).GetString());
        return HostStatus::PluginLoadFailed;
    }
    std::string line;
    bool first = true;
    HostStatus result = HostStatus::Ok;
    while (std::getline(in, line)) {
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);  // UTF-8 byte-order mark
        first = false;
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
        CString why;
        const HostStatus status = loadPlugin(library, &why);
        if (status == HostStatus::PluginThrew) {
            m_editor.print(why + L"\n");
            if (result == HostStatus::Ok && error)
                *error = why;
            result = status;
            continue;
        }
        if (status != HostStatus::Ok) {
            if (error)
                *error = why;
            return status;
        }
    }
    return result;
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
    int result = kRetOk;
    CString thrown;
    if (!callEntry(*plugin, kInitApp, &thrown, &result))
        result = -1;
    const auto& all = m_commands.commands();
    plugin->commands.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
    if (result != kRetOk) {
        if (thrown.IsEmpty())
            callEntry(*plugin, kUnloadApp, nullptr);
        for (const CommandInfo& c : plugin->commands)
            m_commands.removeCommand(c.group, c.globalName);
        dlclose(handle);
        if (error) {
            if (thrown.IsEmpty())
                error->Format(L"plug-in %s refused to initialise", CString(library.string()).GetString());
            else
                error->Format(L"plug-in %s failed while loading and is left out: %s",
                              CString(library.string()).GetString(), thrown.GetString());
        }
        return thrown.IsEmpty() ? HostStatus::PluginLoadFailed : HostStatus::PluginThrew;
    }
    m_plugins.push_back(std::move(plugin));
    return HostStatus::Ok;
}

void HostApplication::unloadPlugins()
{
    while (!m_plugins.empty()) {
        auto& plugin = m_plugins.back();
        CString thrown;
        if (!callEntry(*plugin, kUnloadApp, &thrown)) {
            CString message;
            message.Format(L"plug-in %s failed while unloading: %s\n", CString(plugin->path.string()).GetString(),
                           thrown.GetString());
            m_editor.print(message);
        }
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
    const bool chinese = m_language == HostLanguage::Chinese;
    const CommandInfo* command = m_commands.lookup(name);
    if (!command) {
        CString message;
        message.Format(chinese ? L"未知命令“%s”。" : L"Unknown command \"%s\".", name.GetString());
        m_editor.print(message + L"\n");
        if (error)
            *error = message;
        return HostStatus::UnknownCommand;
    }
    m_editor.print((chinese ? L"命令：" : L"Command: ") + name + L"\n");
    m_editor.takeRefusedAnswer();
    m_editor.takeErrors();
    // A command that draws nothing (refused, cancelled, failed) leaves the
    // drawing as it was: the records it made on the way go again.
    struct Restore
    {
        HostApplication& app;
        const Database* db;
        Database::Mark mark;
        ~Restore()
        {
            if (&app.workingDatabase() == db && !db->drewSince(mark))
                app.workingDatabase().rollBack(mark);
        }
    } restore{*this, m_db.get(), m_db->mark()};
    try {
        command->function();
    } catch (const std::exception& e) {
        CString message;
        message.Format(chinese ? L"命令 %s 失败：%s" : L"Command %s failed: %s", name.GetString(),
                       CString(e.what()).GetString());
        m_editor.print(message + L"\n");
        if (error)
            *error = message;
        return HostStatus::CommandFailed;
    } catch (...) {
        CString message;
        message.Format(chinese ? L"命令 %s 失败。" : L"Command %s failed.", name.GetString());
        m_editor.print(message + L"\n");
        if (error)
            *error = message;
        return HostStatus::CommandFailed;
    }
    if (const CString refused = m_editor.takeRefusedAnswer(); !refused.IsEmpty()) {
        CString message;
        message.Format(chinese ? L"命令 %s 已取消：不接受回答“%s”。" : L"Command %s cancelled: answer \"%s\" not accepted.",
                       name.GetString(), refused.GetString());
        m_editor.print(message + L"\n");
        if (error)
            *error = message;
        return HostStatus::AnswerRefused;
    }
    if (CString errors = m_editor.takeErrors(); !errors.IsEmpty()) {
        errors.Trim();
        if (error)
            *error = errors;
        return HostStatus::CommandReported;
    }
    return HostStatus::Ok;
}

HostStatus HostApplication::runWords(const std::vector<CString>& words, CString* error)
{
    auto& queue = m_editor.pendingInput();
    queue.assign(words.begin(), words.end());
    HostStatus result = HostStatus::Ok;
    while (!queue.empty()) {
        CString name = queue.front();
        queue.pop_front();
        name.Trim();
        if (name.IsEmpty())
            continue;
        CString why;
        const HostStatus status = runCommand(name, &why);
        if (status == HostStatus::AnswerRefused || status == HostStatus::CommandReported) {
            if (result == HostStatus::Ok && error)
                *error = why;
            if (result == HostStatus::Ok)
                result = status;
            continue;
        }
        if (status != HostStatus::Ok) {
            if (error)
                *error = why;
            queue.clear();
            return status;
        }
    }
    return result;
}

std::vector<CString> HostApplication::readScript(const std::filesystem::path& script, bool* ok)
{
    std::vector<CString> words;
    std::string bytes;
    const bool read = ReadRegularFile(script.string(), bytes).ok();
    std::istringstream in(bytes);
    if (ok)
        *ok = read;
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
