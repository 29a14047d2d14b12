#include "CKxSystem.h"

#include "CKoRegedit.h"
#include "Registry.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

#ifndef BOXGIRDER_STAGE_DIR
#define BOXGIRDER_STAGE_DIR ""
#endif

const wchar_t* const CKxSystem::InstallKey = L"SOFTWARE\\Brenmor软件\\Brenmor变截面箱梁绘图系统";
const wchar_t* const CKxSystem::SystemName = L"Brenmor变截面箱梁绘图系统";

namespace
{
std::mutex g_defaultLocationMutex;
CString g_defaultLocation = CString(BOXGIRDER_STAGE_DIR);

CString KeyPath(const CString& subKey)
{
    CString key(CKxSystem::InstallKey);
    if (!subKey.IsEmpty())
        key += L"\\" + subKey;
    return key;
}

CString CurrentProjectKey()
{
    CString key;
    key.Format(L"Software\\Brenmor软件\\%s", CKxSystem::SystemName);
    return key;
}

CString JoinFolder(const CString& location, const wchar_t* folder)
{
    CString path = location;
    if (path.IsEmpty() || (path.Right(1) != L"/" && path.Right(1) != L"\\"))
        path += L"/";
    return path + folder;
}
}

CString CKxSystem::GetRegeditString(const CString& subKey, const CString& valueName, CString defaultValue, int)
{
    CRegistryValue value;
    if (CRegistry::QueryValue(HKEY_LOCAL_MACHINE, KeyPath(subKey), valueName, value) != CRegistry::Ok)
        return defaultValue;
    if (value.type != REG_SZ || value.text.IsEmpty())
        return defaultValue;
    return value.text;
}

bool CKxSystem::SetRegeditString(const CString& subKey, const CString& valueName, const CString& value, int currentUser)
{
    const HKEY root = currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    return CRegistry::SetValue(root, KeyPath(subKey), valueName, CRegistryValue::String(value), false) == CRegistry::Ok;
}

void CKxSystem::SetDefaultLocation(const CString& folder)
{
    std::lock_guard<std::mutex> lock(g_defaultLocationMutex);
    g_defaultLocation = folder;
}

CString CKxSystem::GetDefaultLocation()
{
    std::lock_guard<std::mutex> lock(g_defaultLocationMutex);
    return g_defaultLocation;
}

CString CKxSystem::GetSystemLocation()
{
    const CString location = GetRegeditString(CString(), L"Location", L"NULL", 0);
    if (location != L"NULL")
        return location;
    const CString fallback = GetDefaultLocation();
    if (!fallback.IsEmpty() && PathExists(fallback))
        return fallback;
    return location;
}

CString CKxSystem::GetConfigLocation()
{
    return JoinFolder(GetSystemLocation(), L"Config");
}

CString CKxSystem::GetHelpLocation()
{
    return JoinFolder(GetSystemLocation(), L"Help");
}

CString CKxSystem::GetSupportLocation()
{
    return JoinFolder(GetSystemLocation(), L"Support");
}

CString CKxSystem::GetFontLocation()
{
    return JoinFolder(GetSystemLocation(), L"Font");
}

void CKxSystem::SetCurrentProjectFile(const CString& path)
{
    CKoRegedit::WriteVal(HKEY_CURRENT_USER, CurrentProjectKey(), L"CurrentFile", path.GetString(), true);
}

CString CKxSystem::GetCurrentProjectFile()
{
    CString path;
    CKoRegedit::ReadVal(HKEY_CURRENT_USER, CurrentProjectKey(), L"CurrentFile", path);
    return path;
}

double CKxSystem::GetDuctClearSpacing()
{
    double spacing = 0.0;
    if (!CKoRegedit::ReadVal(HKEY_CURRENT_USER, CurrentProjectKey(), L"DuctClearSpacing", spacing) ||
        !(spacing >= 0.0 && std::isfinite(spacing)))
        return DefaultDuctClearSpacing;
    return spacing;
}

bool CKxSystem::SetDuctClearSpacing(double spacing)
{
    if (!(spacing >= 0.0 && std::isfinite(spacing)))
        return false;
    return CKoRegedit::WriteVal(HKEY_CURRENT_USER, CurrentProjectKey(), L"DuctClearSpacing", spacing, true);
}

bool CKxSystem::IsNoProjectFile(const CString& path)
{
    return path.GetLength() <= 4;
}

CString CKxSystem::GetConfigFileExt(bool withDot)
{
    return withDot ? CString(L".xml") : CString(L"xml");
}

CString CKxSystem::GetConfigFileByProjectFile(const CString& projectPath)
{
    if (projectPath.GetLength() <= 5)
        return CString();
    CString ext = projectPath.Right(4);
    ext.MakeLower();
    if (ext != L".bxp")
        return CString();
    return projectPath.Left(projectPath.GetLength() - 3) + GetConfigFileExt(false);
}

CString CKxSystem::GetProjectConfigFile(const CString& projectPath, const CString& configName)
{
    const CString own = GetConfigFileByProjectFile(projectPath);
    if (PathExists(own))
        return own;
    CString named;
    named.Format(L"%s/%s.%s", GetConfigLocation().GetString(), configName.GetString(), GetConfigFileExt(false).GetString());
    if (PathExists(named))
        return named;
    return CString();
}

bool CKxSystem::PathExists(const CString& path)
{
    if (path.IsEmpty())
        return false;
    CString native = path;
    native.Replace(L'\\', L'/');
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(native.ToUtf8()), error);
}
