#pragma once
// Private registry hives and runtime folder for one test, in its own folder.
#include "TestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class ScopedEnv
{
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

struct DeskTestEnv
{
    TestFolder folder;
    ScopedEnv machine{"BOXGIRDER_REGISTRY_MACHINE", (folder / "machine.reg").string()};
    ScopedEnv user{"BOXGIRDER_REGISTRY_USER", (folder / "user.reg").string()};
    bool runCreated = std::filesystem::create_directory(folder / "run");
    ScopedEnv run{"XDG_RUNTIME_DIR", (folder / "run").string()};
};
