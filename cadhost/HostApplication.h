#pragma once
// The running host: working drawing, command stack, command line and loaded
// plug-ins. One instance per process, reached through host(); plug-ins use it
// to register commands and to draw into the working database.
#include "CommandStack.h"
#include "Database.h"
#include "Editor.h"

#include <CString.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace cadhost {

enum class HostStatus
{
    Ok = 0,
    PluginLoadFailed,   // a listed plug-in cannot be loaded or has no entry point
    UnknownCommand,     // a word given as command names no registered command
    SaveFailed,         // the drawing could not be written
    CommandFailed,      // a command ended with an exception
    AnswerRefused,      // a scripted answer was refused: that command was cancelled
    PluginThrew,        // a plug-in threw while it initialised: it was left out
    CommandReported,    // a command ended but reported what it could not draw
};

// The language of the host's own messages on its command line: English for
// the terminal (scripts read it), Chinese for the window.
enum class HostLanguage
{
    English,
    Chinese,
};

class HostApplication
{
public:
    HostApplication();
    ~HostApplication();
    HostApplication(const HostApplication&) = delete;
    HostApplication& operator=(const HostApplication&) = delete;

    Database& workingDatabase() { return *m_db; }
    // Starts a new empty drawing.
    void newDrawing();
    // Makes a drawing read elsewhere the working one (a null one is ignored).
    void replaceDrawing(std::unique_ptr<Database> drawing);
    HostLanguage language() const { return m_language; }
    void setLanguage(HostLanguage language) { m_language = language; }
    CommandStack& commands() { return m_commands; }
    Editor& editor() { return m_editor; }

    // Plug-ins: reads the list (one path a line; CR LF or LF ends a line; relative
    // paths are taken from the list's folder; a UTF-8 byte-order mark is skipped)
    // and loads each one in order. A plug-in that throws while it initialises is
    // reported on the command line and left out; the others still load, and the
    // result is then PluginThrew (with its message in `error`).
    HostStatus loadPluginList(const std::filesystem::path& rxFile, CString* error = nullptr);
    HostStatus loadPlugin(const std::filesystem::path& library, CString* error = nullptr);
    // Sends the unload message to every plug-in (last loaded first) and closes them;
    // commands a plug-in left registered are removed before its library goes.
    void unloadPlugins();
    std::vector<std::filesystem::path> loadedPlugins() const;

    // Runs commands from a list of words: a command name, then the answers to its
    // prompts; words its prompts did not take start the next command. Stops at
    // the first unknown or failing command (with a message on the command line);
    // a command whose scripted answer was refused is cancelled, the run goes on
    // with the next word as a command and ends with AnswerRefused; a command
    // that printed errors lets the run go on, which then ends with
    // CommandReported and those errors (the first result of either kind wins).
    HostStatus runWords(const std::vector<CString>& words, CString* error = nullptr);
    // Runs one registered command with the queued input. A command that
    // draws nothing in a layout (refused, cancelled, failed) leaves the
    // drawing as it was: what it made on the way is rolled back.
    HostStatus runCommand(const CString& name, CString* error = nullptr);

    // Script files: whitespace separates answers; an empty line is an empty answer.
    static std::vector<CString> readScript(const std::filesystem::path& script, bool* ok = nullptr);

private:
    struct Plugin;
    std::unique_ptr<Database> m_db;
    CommandStack m_commands;
    Editor m_editor;
    std::vector<std::unique_ptr<Plugin>> m_plugins;
    HostLanguage m_language = HostLanguage::English;
};

// A database status in the host's language.
const wchar_t* statusText(DbStatus status, HostLanguage language);

// The process's host.
HostApplication& host();

} // namespace cadhost
