#pragma once
// The per-user folder for lock files and sockets, and the file names made
// from outside names inside it.
#include <string>
#include <string_view>

namespace RuntimeFolder
{
// $XDG_RUNTIME_DIR/boxgirder, or /tmp/boxgirder-<uid> (mode 0700, must be
// ours); empty when it cannot be made or is not safe, and then why, when asked.
std::string Path(std::string* why = nullptr);

// Letters, digits and - _ . { } stay (a point not first); every other byte
// becomes %XX, so a name never reaches another folder.
std::string SafeFileName(std::string_view utf8);
}
