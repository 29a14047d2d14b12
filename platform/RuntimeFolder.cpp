#include "RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace RuntimeFolder
{
std::string Path(std::string* why)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder;
    if (runtime && *runtime == '/')
        folder = std::string(runtime) + "/boxgirder";
    else
        folder = "/tmp/boxgirder-" + std::to_string(::getuid());
    const auto refuse = [&](const std::string& reason)
    {
        if (why)
            *why = "the runtime folder " + folder + " " + reason;
        return std::string();
    };
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return refuse(std::string("cannot be made: ") + std::strerror(errno));
    struct stat st{};
    if (::lstat(folder.c_str(), &st) != 0)
        return refuse(std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISDIR(st.st_mode))
        return refuse("is not a folder");
    // Another user who made it first could reach everything inside.
    if (st.st_uid != ::getuid())
        return refuse("belongs to another user (uid " + std::to_string(st.st_uid) + ")");
    return folder;
}

std::string SafeFileName(std::string_view utf8)
{
    std::string out;
    for (unsigned char c : utf8)
    {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '{' || c == '}' || (c == '.' && !out.empty());
        if (keep)
            out.push_back(static_cast<char>(c));
        else
        {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}
}
