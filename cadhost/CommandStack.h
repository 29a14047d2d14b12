#pragma once
// The host's registry of commands: each command belongs to a group and has a
// global and a local name; it is found by either name, case-insensitively
// (a leading "_" asks for the global name only).
#include <CString.h>

#include <vector>

namespace cadhost {

using CommandFunction = void (*)();

// Command flags; plug-ins pass 1 (transparent) or 0 (modal).
inline constexpr int kCmdModal = 0;
inline constexpr int kCmdTransparent = 1;

struct CommandInfo
{
    CString group;
    CString globalName;
    CString localName;
    int flags = kCmdModal;
    CommandFunction function = nullptr;
};

class CommandStack
{
public:
    // Registers a command; false (nothing changes) for an empty name, a null
    // function, or a global or local name the group already holds. A command of
    // another group with the same name is hidden until the new one is removed.
    bool addCommand(const CString& group, const CString& globalName, const CString& localName, int flags,
                    CommandFunction function);
    bool removeCommand(const CString& group, const CString& globalName);
    // Removes every command of a group; returns how many went.
    int removeGroup(const CString& group);
    // The command of that name (the last registered when several groups hold it).
    const CommandInfo* lookup(const CString& name) const;
    const std::vector<CommandInfo>& commands() const { return m_commands; }

private:
    std::vector<CommandInfo> m_commands;
};

} // namespace cadhost
