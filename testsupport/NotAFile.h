#pragma once
// Paths that name no regular file, for the readers of a path a user gives:
// each must refuse them with a message, never block on them. A BlockingAlarm
// ends the test program when a read under it does block.
#include <filesystem>

enum class NotAFile
{
    Fifo, // a named pipe nobody writes into
    Folder,
    LinkToDevice, // a symbolic link to /dev/zero, which never ends
};

struct NotAFileRow
{
    const char* name;
    NotAFile kind;
};

// One row of each kind, for INSTANTIATE_TEST_SUITE_P(..., testing::ValuesIn(kNotAFileRows), RowName()).
extern const NotAFileRow kNotAFileRows[3];

// Makes the kind of thing at path (which must not exist).
void MakeNotAFile(NotAFile kind, const std::filesystem::path& path);

// While it lives, a read that blocks for `seconds` ends the program with a
// message and exit status 3.
class BlockingAlarm
{
public:
    explicit BlockingAlarm(unsigned seconds = 30);
    ~BlockingAlarm();
    BlockingAlarm(const BlockingAlarm&) = delete;
    BlockingAlarm& operator=(const BlockingAlarm&) = delete;
};
