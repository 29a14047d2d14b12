#pragma once
// The line types of one .lin file, read once and read again when the file
// changes (its device, inode, size or modification time).
#include <CString.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace cadhost {

struct LinetypeDefinition
{
    CString name;
    CString description;
    std::vector<double> dashes;
    bool bad = false;  // its pattern line is missing or unreadable
};

class LinetypeFile
{
public:
    // The file's line types, or null when it cannot be read.
    static std::shared_ptr<const LinetypeFile> open(const std::filesystem::path& path);

    // The first line type of that name (case-insensitive), or null.
    const LinetypeDefinition* find(const CString& name) const;

private:
    static std::shared_ptr<const LinetypeFile> parse(const std::filesystem::path& path);

    std::vector<LinetypeDefinition> m_types;
    std::vector<std::wstring> m_upperNames;
};

} // namespace cadhost
