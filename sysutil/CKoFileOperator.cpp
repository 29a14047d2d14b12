#include "CKoFileOperator.h"

#include <CString.h>
#include <CodePage.h>

#include <dirent.h>

#include <cwctype>
#include <memory>
#include <string>

namespace
{
wchar_t Fold(wchar_t c)
{
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

// Wildcard match of a whole name: "*" any run, "?" one character.
bool Matches(std::wstring_view pattern, std::wstring_view name)
{
    std::size_t p = 0, n = 0;
    std::size_t starP = std::wstring_view::npos, starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && (pattern[p] == L'?' || Fold(pattern[p]) == Fold(name[n])))
        {
            ++p;
            ++n;
        }
        else if (p < pattern.size() && pattern[p] == L'*')
        {
            starP = p++;
            starN = n;
        }
        else if (starP != std::wstring_view::npos)
        {
            p = starP + 1;
            n = ++starN;
        }
        else
            return false;
    }
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}
}

int CKoFileOperator::FindFileOnDirect(CString* names, int maxCount, const CString& folder, const CString& pattern)
{
    std::wstring search = (folder + pattern).str();
    for (wchar_t& c : search)
        if (c == L'\\')
            c = L'/';
    const std::size_t sep = search.rfind(L'/');
    const std::wstring dirPath = sep == std::wstring::npos ? L"." : (sep == 0 ? L"/" : search.substr(0, sep));
    std::wstring mask = sep == std::wstring::npos ? search : search.substr(sep + 1);
    if (mask == L"*.*")
        mask = L"*";
    if (mask.empty())
        return 0;

    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(CodePage::WideToUtf8(dirPath).c_str()), ::closedir);
    if (!dir)
        return 0;
    int stored = 0;
    while (const dirent* entry = ::readdir(dir.get()))
    {
        if (stored >= maxCount || !names)
            break;
        const std::wstring name = CodePage::Utf8ToWide(entry->d_name);
        if (Matches(mask, name))
            names[stored++] = CString(name);
    }
    return stored;
}

bool CKoFileOperator::IsPlainFileName(const CString& name)
{
    const std::wstring& text = name.str();
    if (text.empty() || text == L"." || text == L"..")
        return false;
    for (wchar_t c : text)
    {
        if (c == L'/' || c == L'\\' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}
