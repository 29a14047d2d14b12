#pragma once
// Opening a file a user named, for reading, without blocking on what is not
// a regular file: a FIFO, a device, a socket or a folder (or a link to one)
// is refused before anything is read from it, and opening never waits for a
// writer at the other end of a FIFO.
#include <string>

struct RegularFileOpen
{
    int fd = -1;             // close-on-exec and blocking; -1 when refused or closed
    int error = 0;           // errno of a failed look or open
    bool notRegular = false; // the path names something other than a regular file
    bool folder = false;     // ... a folder

    bool ok() const { return !notRegular && error == 0; }
};

// Opens the regular file at path (links followed) read-only; the caller
// closes the descriptor.
RegularFileOpen OpenRegularFile(const std::string& path);

// Reads the whole regular file at path into bytes; the open's outcome (its
// descriptor already closed), error holding errno when a read failed.
RegularFileOpen ReadRegularFile(const std::string& path, std::string& bytes);
