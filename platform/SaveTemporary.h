#pragma once
// The temporary file of a save: made beside the file it will replace, written
// whole, then renamed over it. Named "<name>.saving-<pid>-<n>.tmp" so that a
// user who finds one after a crash sees what it is and whose save left it;
// the next save beside the same file removes those of saves whose process no
// longer runs.
#include <filesystem>

// Creates a new temporary for target (never an existing file, nor one a
// planted link leads to: O_EXCL, O_NOFOLLOW) with the rights a new file
// gets, after removing the stale temporaries of target. Its descriptor for
// writing, or -1 with errno.
int CreateSaveTemporary(const std::filesystem::path& target, std::filesystem::path& temporary);

// Removes the temporaries of target in its folder that this user's saves
// left and whose process no longer runs, in this naming and the two earlier
// ones ("<name>.tmp<pid>_<n>", "<name>.~<pid>-<n>.tmp"). Nothing else is
// touched: another file's temporaries, a running save's, links, folders.
void RemoveStaleSaveTemporaries(const std::filesystem::path& target);
