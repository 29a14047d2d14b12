#include "SymbolTable.h"

#include <CString.h>

#include <cwctype>

namespace cadhost {

namespace {
wchar_t folded(wchar_t c)
{
    if (c < 0x80)
        return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}
} // namespace

std::size_t SymbolTable::FoldedHash::operator()(std::wstring_view name) const
{
    std::size_t h = 14695981039346656037ull;
    for (wchar_t c : name)
        h = (h ^ static_cast<std::size_t>(folded(c))) * 1099511628211ull;
    return h;
}

bool SymbolTable::FoldedEqual::operator()(std::wstring_view a, std::wstring_view b) const
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

std::wstring SymbolTable::key(const CString& name)
{
    std::wstring k = name.str();
    for (wchar_t& c : k)
        c = folded(c);
    return k;
}

ObjectId SymbolTable::getAt(const CString& name) const
{
    const auto it = m_byName.find(std::wstring_view(name.str()));
    return it == m_byName.end() ? ObjectId{} : it->second;
}

void SymbolTable::add(const CString& name, ObjectId id)
{
    m_ids.push_back(id);
    m_byName[key(name)] = id;
}

void SymbolTable::hide(const CString& name)
{
    m_byName.erase(key(name));
}

} // namespace cadhost
