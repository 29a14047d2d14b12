#pragma once
// The active drawing's file as the host's window keeps it: where it was
// opened from or saved to, whether it changed since, and the path the first
// Save offers (the project's folder and the name of the command that drew
// first). Toolkit-free; the window asks it before every File command.
#include <cstdint>
#include <filesystem>
#include <string>

namespace cadhost
{

class Database;

class HostDrawingFile
{
public:
    // A new, empty drawing ("Drawing1.dxf" until named).
    void Reset(const Database& drawing);
    // A drawing read from or written to that path: unchanged from then on.
    void Opened(const Database& drawing, const std::filesystem::path& path);
    void Saved(const Database& drawing, const std::filesystem::path& path) { Opened(drawing, path); }
    // A command ran in the drawing: its name (the first word) names the file
    // when it is the first one.
    void CommandRan(const std::string& commandText);

    bool HasPath() const { return !m_path.empty(); }
    const std::filesystem::path& Path() const { return m_path; }
    // Objects were made since it was new, opened or saved (every command
    // that draws or erases makes some).
    bool IsModified(const Database& drawing) const;
    // The name ActiveDocument answers and the caption shows.
    std::string Name() const;
    // Where Save As starts: the path, else the project's folder (when one
    // is known) and the command's name.
    std::filesystem::path SuggestedPath(const std::filesystem::path& projectFolder) const;

private:
    std::filesystem::path m_path;
    std::string m_command;
    std::uint64_t m_savedState = 0;
};

} // namespace cadhost
