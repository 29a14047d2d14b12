#include "NotAFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

const NotAFileRow kNotAFileRows[3] = {
    {"Fifo", NotAFile::Fifo},
    {"Folder", NotAFile::Folder},
    {"LinkToDevice", NotAFile::LinkToDevice},
};

void MakeNotAFile(NotAFile kind, const std::filesystem::path& path)
{
    switch (kind)
    {
    case NotAFile::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
        break;
    case NotAFile::Folder:
        std::filesystem::create_directory(path);
        break;
    case NotAFile::LinkToDevice:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    }
}

namespace
{
void Blocked(int)
{
    static const char text[] = "\nA read blocked on a path that names no regular file.\n";
    [[maybe_unused]] const ssize_t n = ::write(2, text, sizeof text - 1);
    ::_exit(3);
}
} // namespace

BlockingAlarm::BlockingAlarm(unsigned seconds)
{
    std::signal(SIGALRM, Blocked);
    ::alarm(seconds);
}

BlockingAlarm::~BlockingAlarm()
{
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}
