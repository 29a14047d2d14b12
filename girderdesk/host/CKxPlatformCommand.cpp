#include "CKxPlatformCommand.h"

#include "CCadHostManager.h"
#include "CKxHostLink.h"
#include "CadHostKinds.h"
#include "MessageSink.h"

int CKxPlatformCommand::PlatformOf(int command)
{
    switch (command)
    {
    case 32842:
        return 0;
    case 32841:
        return 1;
    case 32843:
        return 2;
    default:
        return -1;
    }
}

int CKxPlatformCommand::Run(int platform, CCadHostManager& manager, CKxHostLink& link, const Chooser& choose)
{
    const CadHostKinds::Kind* kind = CadHostKinds::ByPlatform(platform);
    if (!kind)
        return 0;
    g_nCadPlatform = platform;
    manager.RescanHosts();
    if (manager.m_nInstalledCount < 1)
    {
        CString hint;
        hint.Format(kRegisterHint, manager.ProgramFolder().GetString());
        if (platform == 2)
            ShowMessageBox(kNoGstarCad + hint, kNoGstarCadTitle, MB_OK | MB_ICONINFORMATION);
        else
            ShowMessageBox(kNoAutoCad + hint, kNoAutoCadTitle, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    std::vector<CString> versions, captions;
    for (const CadHostEntry& entry : manager.m_hostEntries)
        if (entry.m_nType == kind->entryKind && entry.m_bInstalled)
        {
            versions.push_back(CString::FromUtf8(entry.m_strVersion));
            captions.push_back(CString::FromUtf8(entry.m_strCaption));
        }
    const int k = choose ? choose(captions) : 0;
    if (k < 1 || k > static_cast<int>(versions.size()))
        return 0;
    const CString& version = versions[static_cast<std::size_t>(k - 1)];
    const int started = manager.LaunchHost(version, kind->entryKind);
    if (platform == 0)
        link.m_strAcadProgIdSuffix = CString::FromUtf8(CadHostKinds::ReleaseSuffix(version.ToUtf8()));
    return started;
}
