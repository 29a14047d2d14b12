#include "HostDrawingFile.h"

#include "Database.h"

namespace cadhost
{

void HostDrawingFile::Reset(const Database& drawing)
{
    m_path.clear();
    m_command.clear();
    m_savedState = drawing.handseed();
}

void HostDrawingFile::Opened(const Database& drawing, const std::filesystem::path& path)
{
    m_path = path;
    m_savedState = drawing.handseed();
}

void HostDrawingFile::CommandRan(const std::string& commandText)
{
    if (!m_command.empty() || HasPath())
        return;
    const std::size_t start = commandText.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return;
    const std::size_t end = commandText.find_first_of(" \t\r\n", start);
    std::string name = commandText.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A name is a file name: no folders in it.
    for (char& c : name)
        if (c == '/' || c == '\\')
            c = '_';
    if (name != "." && name != "..")
        m_command = name;
}

bool HostDrawingFile::IsModified(const Database& drawing) const
{
    return drawing.handseed() != m_savedState;
}

std::string HostDrawingFile::Name() const
{
    if (HasPath())
        return m_path.filename().string();
    return (m_command.empty() ? std::string("Drawing1") : m_command) + ".dxf";
}

std::filesystem::path HostDrawingFile::SuggestedPath(const std::filesystem::path& projectFolder) const
{
    if (HasPath())
        return m_path;
    // A folder written on Windows may hold backslashes.
    std::string folder = projectFolder.string();
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    return std::filesystem::path(folder) / Name();
}

} // namespace cadhost
