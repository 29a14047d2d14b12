#include "SaveTemporary.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Short enough that a temporary's name is a valid name too.
std::string Stem(const std::filesystem::path& target)
{
    return target.filename().string().substr(0, 200);
}

// Digits at the front of text, taken off; false when there are none.
bool TakeNumber(std::string_view& text, long long& number)
{
    std::size_t n = 0;
    number = 0;
    while (n < text.size() && n < 18 && text[n] >= '0' && text[n] <= '9')
        number = number * 10 + (text[n++] - '0');
    if (n == 0 || (n < text.size() && text[n] >= '0' && text[n] <= '9'))
        return false;
    text.remove_prefix(n);
    return true;
}

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The process id in the name of one of our temporaries of the file stem, or 0.
long long SaverOf(std::string_view name, const std::string& stem)
{
    if (!TakePrefix(name, stem))
        return 0;
    struct Form
    {
        std::string_view before, between, after;
    };
    static const Form kForms[] = {{".saving-", "-", ".tmp"}, {".tmp", "_", ""}, {".~", "-", ".tmp"}};
    for (const Form& form : kForms)
    {
        std::string_view rest = name;
        long long pid = 0, counter = 0;
        if (TakePrefix(rest, form.before) && TakeNumber(rest, pid) && TakePrefix(rest, form.between) &&
            TakeNumber(rest, counter) && rest == form.after && pid > 0)
            return pid;
    }
    return 0;
}

bool Runs(long long pid)
{
    if (pid > 0x7fffffff)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}
} // namespace

void RemoveStaleSaveTemporaries(const std::filesystem::path& target)
{
    const std::string stem = Stem(target);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error))
    {
        const std::filesystem::path& path = entries->path();
        const long long pid = SaverOf(path.filename().string(), stem);
        if (pid == 0 || pid == ::getpid() || Runs(pid))
            continue;
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        ::unlink(path.c_str());
    }
}

int CreateSaveTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    static std::atomic<unsigned> counter{0};
    RemoveStaleSaveTemporaries(target);
    const std::string stem = Stem(target);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = target.parent_path() / (stem + ".saving-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter.fetch_add(1)) + ".tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}
