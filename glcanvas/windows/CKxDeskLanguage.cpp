#include "CKxDeskLanguage.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <clocale>

namespace
{
bool g_loaded = false;
bool g_chineseMessages = false;

// The first Chinese locale the system has, for LC_MESSAGES only.
bool SetChineseMessages()
{
    for (const char* name : {"zh_CN.UTF-8", "zh_CN.utf8", "zh_CN"})
    {
        if (std::setlocale(LC_MESSAGES, name))
            return true;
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
