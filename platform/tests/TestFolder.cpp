#include "TestFolder.h"

#include <cstdlib>
#include <unistd.h>

TestFolder::TestFolder(const std::string& name)
{
    const char* out = std::getenv("BOXGIRDER_TEST_OUT");
    const std::filesystem::path base = out && *out ? std::filesystem::path(out) : std::filesystem::temp_directory_path();
    m_path = base / ("platform-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TestFolder::~TestFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}
