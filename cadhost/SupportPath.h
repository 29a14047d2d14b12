#pragma once
// Where the host finds its support files (line-type files and the like) when
// a name without folder is given: the working folder first, then the folders
// of $CADHOST_SUPPORT_PATH (separated by ':'), then the host's own support/ folder.
// The host ships its line types as cadhost.lin; the usual names "acad.lin" and
// "acadiso.lin" find that file when no file of their own name is on the path.
#include <filesystem>
#include <vector>

namespace cadhost {

std::vector<std::filesystem::path>& supportFolders();
// The file found for the name, or the name unchanged when none is found.
std::filesystem::path findSupportFile(const std::filesystem::path& name);

} // namespace cadhost
