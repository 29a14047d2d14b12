#include "SupportPath.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace cadhost {

std::vector<std::filesystem::path>& supportFolders()
{
    static std::vector<std::filesystem::path> folders = [] {
        std::vector<std::filesystem::path> list;
        if (const char* env = std::getenv("CADHOST_SUPPORT_PATH")) {
            std::string all(env);
            size_t start = 0;
            while (start <= all.size()) {
                const size_t end = all.find(':', start);
                const std::string part = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
                if (!part.empty())
                    list.emplace_back(part);
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
        }
#ifdef CADHOST_SUPPORT_DIR
        list.emplace_back(CADHOST_SUPPORT_DIR);
#endif
        return list;
    }();
    return folders;
}

std::filesystem::path findSupportFile(const std::filesystem::path& name)
{
    std::error_code ec;
    if (name.empty() || std::filesystem::exists(name, ec) || name.has_parent_path())
        return name;
    for (const auto& folder : supportFolders()) {
        const auto candidate = folder / name;
        if (std::filesystem::exists(candidate, ec))
            return candidate;
    }
    std::string lower = name.string();
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "acad.lin" || lower == "acadiso.lin")
        return findSupportFile("cadhost.lin");
    return name;
}

} // namespace cadhost
