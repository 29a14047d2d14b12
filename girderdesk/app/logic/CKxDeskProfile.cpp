#include "CKxDeskProfile.h"

#include "CKxSystem.h"
#include "Registry.h"

#include <charconv>
#include <string>
#include <system_error>
#include <cstdint>
#include <cwchar>

int CKxDeskProfile::GetApplicationLook()
{
    CRegistryValue value;
    if (CRegistry::QueryValue(HKEY_CURRENT_USER, kKey, kLookValue, value) != CRegistry::Ok || value.type != REG_DWORD)
        return kDefaultLook;
    return static_cast<int>(value.number);
}

void CKxDeskProfile::SetApplicationLook(int look)
{
    CRegistry::SetValue(HKEY_CURRENT_USER, kKey, kLookValue, CRegistryValue::Dword(static_cast<DWORD>(look)));
}

std::optional<CKxWindowPlacement> CKxDeskProfile::GetWindowPlacement()
{
    CRegistryValue value;
    if (CRegistry::QueryValue(HKEY_CURRENT_USER, kKey, kPlacementValue, value) != CRegistry::Ok ||
        value.type != REG_SZ)
        return std::nullopt;
    CKxWindowPlacement placement;
    int maximized = 0;
    wchar_t rest = 0;
    if (std::swscanf(value.text.GetString(), L"%d,%d,%d,%d,%d%lc", &placement.x, &placement.y, &placement.width,
                     &placement.height, &maximized, &rest) != 5)
        return std::nullopt;
    const auto usable = [](int side) { return side >= kMinWindowSide && side <= kMaxWindowSide; };
    if (!usable(placement.width) || !usable(placement.height) || (maximized != 0 && maximized != 1))
        return std::nullopt;
    placement.maximized = maximized == 1;
    return placement;
}

void CKxDeskProfile::SetWindowPlacement(const CKxWindowPlacement& placement)
{
    CString text;
    text.Format(L"%d,%d,%d,%d,%d", placement.x, placement.y, placement.width, placement.height,
                placement.maximized ? 1 : 0);
    CRegistry::SetValue(HKEY_CURRENT_USER, kKey, kPlacementValue, CRegistryValue::String(text));
}

std::vector<CString> CKxDeskProfile::GetRecentFiles()
{
    std::vector<CString> files;
    for (int i = 1; i <= kRecentCount; ++i)
    {
        CString name;
        name.Format(L"File%d", i);
        CRegistryValue value;
        if (CRegistry::QueryValue(HKEY_CURRENT_USER, kRecentKey, name, value) == CRegistry::Ok &&
            value.type == REG_SZ && !value.text.IsEmpty())
            files.push_back(value.text);
    }
    return files;
}

std::optional<int> CKxDeskProfile::GetOutputPaneHeight()
{
    CRegistryValue value;
    if (CRegistry::QueryValue(HKEY_CURRENT_USER, kKey, kOutputHeightValue, value) != CRegistry::Ok ||
        value.type != REG_DWORD)
        return std::nullopt;
    const auto height = static_cast<std::int32_t>(value.number);
    if (height < kMinOutputHeight || height > kMaxWindowSide)
        return std::nullopt;
    return height;
}

void CKxDeskProfile::SetOutputPaneHeight(int height)
{
    CRegistry::SetValue(HKEY_CURRENT_USER, kKey, kOutputHeightValue, CRegistryValue::Dword(static_cast<DWORD>(height)));
}

void CKxDeskProfile::AddRecentFile(const CString& path)
{
    std::vector<CString> files{path};
    for (const CString& file : GetRecentFiles())
        if (file != path && static_cast<int>(files.size()) < kRecentCount)
            files.push_back(file);
    for (int i = 1; i <= kRecentCount; ++i)
    {
        CString name;
        name.Format(L"File%d", i);
        if (i <= static_cast<int>(files.size()))
            CRegistry::SetValue(HKEY_CURRENT_USER, kRecentKey, name, CRegistryValue::String(files[i - 1]));
        else
            CRegistry::DeleteValue(HKEY_CURRENT_USER, kRecentKey, name);
    }
}

CKxLook CKxLook::FromId(int id)
{
    CKxLook look;
    switch (id)
    {
    case 190:
        look.manager = VS2008;
        break;
    case 210:
        look.manager = Plain;
        look.smartDocking = false;
        break;
    case 211:
        look.manager = OfficeXP;
        look.smartDocking = false;
        break;
    case 212:
        look.manager = Windows;
        look.smartDocking = false;
        break;
    case 213:
        look.manager = Office2003;
        break;
    case 214:
        look.manager = VS2005;
        break;
    case 219:
        look.manager = Windows7;
        look.windows7Ribbon = true;
        break;
    case 215:
        look.style = Blue;
        break;
    case 216:
        look.style = Black;
        break;
    case 217:
        look.style = Silver;
        break;
    case 218:
        look.style = Aqua;
        break;
    default:
        look.smartDocking = false;
        break; // Office 2007 without a style
    }
    return look;
}

CString CKxDeskProfile::DuctClearSpacingText()
{
    CString text;
    text.Format(L"%g", CKxSystem::GetDuctClearSpacing());
    return text;
}

bool CKxDeskProfile::SetDuctClearSpacingText(const CString& text)
{
    const std::string typed = text.ToUtf8();
    const size_t begin = typed.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return false;
    const size_t end = typed.find_last_not_of(" \t") + 1;
    double spacing = 0.0;
    const auto [stop, error] = std::from_chars(typed.data() + begin, typed.data() + end, spacing);
    if (error != std::errc() || stop != typed.data() + end)
        return false;
    return CKxSystem::SetDuctClearSpacing(spacing);
}
