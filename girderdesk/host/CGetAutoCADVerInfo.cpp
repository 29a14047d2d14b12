#include "CGetAutoCADVerInfo.h"

#include "CadHostKinds.h"
#include "Registry.h"

#include <unistd.h>

#include <algorithm>
#include <numeric>

CGetAutoCADVerInfo::CGetAutoCADVerInfo()
{
    ScanRegistry();
}

int CGetAutoCADVerInfo::ScanRegistry()
{
    for (int kind = 0; kind < CadHostKinds::kKindCount; ++kind)
    {
        const CString key = CadHostKinds::ByEntryKind(kind)->registryKey;
        if (CRegistry::KeyExists(HKEY_LOCAL_MACHINE, key))
            ScanHostKey(key, false, kind);
    }
    SortByRelease();
    return 1;
}

void CGetAutoCADVerInfo::ScanHostKey(const CString& key, bool view32, int kind)
{
    const CadHostKinds::Kind& k = *CadHostKinds::ByEntryKind(kind);
    const CString kindName = CString::FromUtf8(k.name);
    std::vector<CString> releases;
    if (CRegistry::EnumSubkeys(HKEY_LOCAL_MACHINE, key, releases) != CRegistry::Ok)
        return;
    for (const CString& release : releases)
    {
        const CString releaseKey = key + L"\\" + release;
        std::vector<CString> products;
        if (CRegistry::EnumSubkeys(HKEY_LOCAL_MACHINE, releaseKey, products) != CRegistry::Ok)
            continue;
        for (const CString& product : products)
        {
            CRegistryValue location;
            if (CRegistry::QueryValue(HKEY_LOCAL_MACHINE, releaseKey + L"\\" + product, k.locationValue, location) !=
                    CRegistry::Ok ||
                location.type == REG_DWORD)
                continue;
            const std::string exe = CadHostKinds::ExecutableOf(k, location.text.ToUtf8());
            if (exe.empty() || ::access(exe.c_str(), X_OK) != 0)
                continue;
            bool recorded = false;
            for (std::size_t i = 0; i < m_kinds.size() && !recorded; ++i)
                recorded = m_kinds[i] == kindName && m_releases[i] == release;
            if (recorded)
                continue;
            m_kinds.push_back(kindName);
            m_releases.push_back(release);
            m_products.push_back(product);
            m_exePaths.push_back(CString::FromUtf8(exe));
            m_bView32.push_back(view32);
        }
    }
}

void CGetAutoCADVerInfo::SortByRelease()
{
    const std::size_t n = m_kinds.size();
    for (const CString& kind : std::vector<CString>(m_kinds))
    {
        std::vector<std::size_t> slots;
        for (std::size_t i = 0; i < n; ++i)
            if (m_kinds[i] == kind)
                slots.push_back(i);
        std::vector<std::size_t> order = slots;
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b)
                         {
                             const int r = m_releases[a].Compare(m_releases[b].GetString());
                             return r != 0 ? r < 0 : m_products[a].Compare(m_products[b].GetString()) < 0;
                         });
        std::vector<CString> releases, products, exes;
        std::vector<bool> views;
        for (std::size_t i : order)
        {
            releases.push_back(m_releases[i]);
            products.push_back(m_products[i]);
            exes.push_back(m_exePaths[i]);
            views.push_back(m_bView32[i]);
        }
        for (std::size_t j = 0; j < slots.size(); ++j)
        {
            m_releases[slots[j]] = releases[j];
            m_products[slots[j]] = products[j];
            m_exePaths[slots[j]] = exes[j];
            m_bView32[slots[j]] = views[j];
        }
    }
}

bool CGetAutoCADVerInfo::IsVersionInstalled(const CString& release) const
{
    return std::find(m_releases.begin(), m_releases.end(), release) != m_releases.end();
}
