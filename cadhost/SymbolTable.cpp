#include "SymbolTable.h"

#include <CString.h>

#include <cwctype>

namespace cadhost {

std::wstring SymbolTable::key(const CString& name)
{
    std::wstring k = name.str();
    for (wchar_t& c : k)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return k;
}

ObjectId SymbolTable::getAt(const CString& name) const
{
    const auto it = m_byName.find(key(name));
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
