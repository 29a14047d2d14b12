#include "ResourceTable.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace
{
std::vector<const CResourceTable*>& Chain()
{
    static std::vector<const CResourceTable*> chain;
    return chain;
}

const CResourceTable*& CurrentTable()
{
    static const CResourceTable* current = nullptr;
    return current;
}
} // namespace

void CResourceTable::AddText(UINT id, const CString& text)
{
    m_entries[id] = Entry{Kind::Text, text, {}};
}

void CResourceTable::AddImage(UINT id, const std::string& fileName)
{
    m_entries[id] = Entry{Kind::Image, CString(), fileName};
}

CResourceTable::Kind CResourceTable::KindOf(UINT id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? Kind::None : it->second.kind;
}

CString CResourceTable::Text(UINT id) const
{
    const auto it = m_entries.find(id);
    return it != m_entries.end() && it->second.kind == Kind::Text ? it->second.text : CString();
}

std::string CResourceTable::ImagePath(UINT id) const
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || it->second.kind != Kind::Image)
        return {};
    // A file name never leaves the Res/ folder.
    const std::filesystem::path name(it->second.file);
    if (name.empty() || name.is_absolute() || name.filename() != name)
        return {};
    const std::filesystem::path path = std::filesystem::path(ResFolder()) / name;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path.string() : std::string();
}

std::string CResourceTable::ResFolder()
{
    if (const char* env = std::getenv("BOXGIRDER_RES_DIR"); env && *env)
        return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "Res";
    // A program staged in the installation folder has Res/ beside it.
    const std::filesystem::path beside = exe.parent_path() / "Res";
    if (std::filesystem::is_directory(beside, ec))
        return beside.string();
    return (exe.parent_path().parent_path() / "Res").string();
}

void CResourceTable::Register(const CResourceTable* table)
{
    auto& chain = Chain();
    if (table && std::find(chain.begin(), chain.end(), table) == chain.end())
        chain.push_back(table);
}

void CResourceTable::Unregister(const CResourceTable* table)
{
    auto& chain = Chain();
    chain.erase(std::remove(chain.begin(), chain.end(), table), chain.end());
    if (CurrentTable() == table)
        CurrentTable() = nullptr;
}

const CResourceTable* CResourceTable::Current()
{
    return CurrentTable();
}

const CResourceTable* CResourceTable::SetCurrent(const CResourceTable* table)
{
    const CResourceTable* previous = CurrentTable();
    CurrentTable() = table;
    return previous;
}

const CResourceTable* CResourceTable::Find(UINT id, Kind kind)
{
    if (const CResourceTable* current = CurrentTable(); current && current->KindOf(id) == kind)
        return current;
    for (const CResourceTable* table : Chain())
        if (table->KindOf(id) == kind)
            return table;
    return nullptr;
}
