#pragma once
// Private registry hives and runtime folder for one test, in its own folder.
#include "ScopedEnv.h"
#include "TestFolder.h"

#include <filesystem>
#include <string>

struct DeskTestEnv
{
    TestFolder folder;
    ScopedEnv machine{"BOXGIRDER_REGISTRY_MACHINE", (folder / "machine.reg").string()};
    ScopedEnv user{"BOXGIRDER_REGISTRY_USER", (folder / "user.reg").string()};
    bool runCreated = std::filesystem::create_directory(folder / "run");
    ScopedEnv run{"XDG_RUNTIME_DIR", (folder / "run").string()};
};
