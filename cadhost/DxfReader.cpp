#include "Database.h"

namespace cadhost {

DbStatus Database::readDxfFile(const std::filesystem::path& path)
{
    return std::filesystem::exists(path) ? DbStatus::BadFile : DbStatus::FileNotFound;
}

} // namespace cadhost
