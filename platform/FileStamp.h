#pragma once
// What tells a file from its later versions: a file written anew (a new
// inode, or another device), touched or resized no longer matches.
#include <sys/types.h>

#include <filesystem>
#include <optional>

struct stat;

struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    long long size = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const struct stat& status);
// The stamp of whatever the path names (links followed); none when it
// cannot be seen.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);
