#include "CommandStack.h"

#include <algorithm>

namespace cadhost {

namespace {
bool same(const CString& a, const CString& b)
{
    return a.CompareNoCase(b.GetString()) == 0;
}
} // namespace

bool CommandStack::addCommand(const CString& group, const CString& globalName, const CString& localName, int flags,
                              CommandFunction function)
{
    if (globalName.IsEmpty() || function == nullptr)
        return false;
    const CString local = localName.IsEmpty() ? globalName : localName;
    for (const CommandInfo& c : m_commands) {
        if (!same(c.group, group))
            continue;
        if (same(c.globalName, globalName) || same(c.localName, local))
            return false;
    }
    m_commands.push_back({group, globalName, local, flags, function});
    return true;
}

bool CommandStack::removeCommand(const CString& group, const CString& globalName)
{
    const auto it = std::find_if(m_commands.begin(), m_commands.end(), [&](const CommandInfo& c) {
        return same(c.group, group) && same(c.globalName, globalName);
    });
    if (it == m_commands.end())
        return false;
    m_commands.erase(it);
    return true;
}

int CommandStack::removeGroup(const CString& group)
{
    const auto before = m_commands.size();
    std::erase_if(m_commands, [&](const CommandInfo& c) { return same(c.group, group); });
    return static_cast<int>(before - m_commands.size());
}

const CommandInfo* CommandStack::lookup(const CString& name) const
{
    const bool globalOnly = name.GetLength() > 1 && name[0] == L'_';
    const CString key = globalOnly ? name.Mid(1) : name;
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
        if (same(it->globalName, key) || (!globalOnly && same(it->localName, key)))
            return &*it;
    }
    return nullptr;
}

} // namespace cadhost
