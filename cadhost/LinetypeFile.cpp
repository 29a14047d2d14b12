#include "LinetypeFile.h"
#include "RegularFile.h"

#include <FileStamp.h>
#include <NumberText.h>

#include <cwctype>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

namespace cadhost {

namespace {
std::wstring upper(const CString& s)
{
    std::wstring u = s.str();
    for (wchar_t& c : u)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return u;
}

void dropCarriageReturn(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

// The dashes of a pattern line ("A,1.5,-0.5"); false when it is not one.
bool readDashes(const std::string& pattern, std::vector<double>& dashes)
{
    if (pattern.empty() || (pattern[0] != 'A' && pattern[0] != 'a'))
        return false;
    std::stringstream fields(pattern.substr(1));
    const NumberText::CLocaleScope cLocale;  // "0.5" whatever the user's locale
    std::string field;
    while (std::getline(fields, field, ',')) {
        if (field.find('[') != std::string::npos)
            break;  // shapes and texts in a line type are not drawn here
        const size_t b = field.find_first_not_of(" \t");
        if (b == std::string::npos)
            continue;
        try {
            dashes.push_back(std::stod(field.substr(b)));
        } catch (...) {
            return false;
        }
    }
    return true;
}

struct Cached
{
    FileStamp stamp;
    std::shared_ptr<const LinetypeFile> file;
};
} // namespace

std::shared_ptr<const LinetypeFile> LinetypeFile::open(const std::filesystem::path& path)
{
    static std::mutex guard;
    static std::map<std::filesystem::path, Cached> cache;
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp)
        return nullptr;
    const std::lock_guard<std::mutex> lock(guard);
    const auto it = cache.find(path);
    if (it != cache.end() && it->second.stamp == *stamp)
        return it->second.file;
    auto file = parse(path);
    if (file)
        cache[path] = Cached{*stamp, file};
    else
        cache.erase(path);
    return file;
}

std::shared_ptr<const LinetypeFile> LinetypeFile::parse(const std::filesystem::path& path)
{
    // A pipe or a device in the file's place is refused, never waited on.
    std::string bytes;
    if (!ReadRegularFile(path.string(), bytes).ok())
        return nullptr;
    std::istringstream in(bytes);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        dropCarriageReturn(line);
        lines.push_back(std::move(line));
    }
    auto file = std::make_shared<LinetypeFile>();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line[0] != '*')
            continue;
        const size_t comma = line.find(',');
        LinetypeDefinition type;
        type.name = CString(line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1));
        type.description = CString(comma == std::string::npos ? std::string() : line.substr(comma + 1));
        // The line after the name is its pattern, whatever it holds.
        type.bad = i + 1 == lines.size() || !readDashes(lines[i + 1], type.dashes);
        file->m_upperNames.push_back(upper(type.name));
        file->m_types.push_back(std::move(type));
    }
    return file;
}

const LinetypeDefinition* LinetypeFile::find(const CString& name) const
{
    const std::wstring wanted = upper(name);
    for (size_t i = 0; i < m_types.size(); ++i)
        if (m_upperNames[i] == wanted)
            return &m_types[i];
    return nullptr;
}

} // namespace cadhost
