#include "CKxDeskLanguage.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdlib>

namespace
{
bool g_loaded = false;
bool g_chineseMessages = false;

// The first Chinese locale the system has, for LC_MESSAGES only. The
// message language list LANGUAGE, which gettext prefers to the locale (an
// English desktop session sets it), is made Chinese too.
bool SetChineseMessages()
{
    for (const char* name : {"zh_CN.UTF-8", "zh_CN.utf8", "zh_CN"})
    {
        if (std::setlocale(LC_MESSAGES, name))
        {
            ::setenv("LANGUAGE", "zh_CN", 1);
            return true;
        }
    }
    return false;
}
} // namespace

bool CKxDeskLanguage::Load()
{
    if (wxTranslations::Get() && g_loaded)
        return true;
    g_chineseMessages = SetChineseMessages();
    wxLogNull quiet; // a missing catalogue leaves the English texts, silently
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_CHINESE_SIMPLIFIED);
    g_loaded = translations->AddStdCatalog();
    wxTranslations::Set(translations);
    return g_loaded;
}

bool CKxDeskLanguage::HasChineseMessages()
{
    return g_chineseMessages;
}
