#include "Invariant.h"

#include <filesystem>
#include <string>

void InvariantFailed(const char* file, int line, const char* check, const char* what)
{
    throw InvariantError(std::filesystem::path(file).filename().string() + ":" + std::to_string(line) + ": " + what +
                         " (" + check + ")");
}
