#include "CCadHostManager.h"

#include "CadHostKinds.h"
#include "MessageSink.h"
#include "Process.h"

#include <tinyxml2.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
// Every element of that name below node, in document order.
void Collect(const tinyxml2::XMLNode* node, const char* name, std::vector<const tinyxml2::XMLElement*>& out)
{
    for (const tinyxml2::XMLElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement())
    {
        if (std::string(e->Name()) == name)
            out.push_back(e);
        Collect(e, name, out);
    }
}

std::string Attribute(const tinyxml2::XMLElement* e, const char* name)
{
    const char* value = e->Attribute(name);
    return value ? value : "";
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return CString::FromUtf8(a).CompareNoCase(CString::FromUtf8(b).GetString()) == 0;
}
} // namespace

CCadHostManager::CCadHostManager(const CString& programFolder) : m_programFolder(programFolder) {}

int CCadHostManager::LoadAppConfig()
{
    const bool wow64 = CGetAutoCADVerInfo::IsWow64();
    const std::string file = (std::filesystem::path(m_programFolder.ToUtf8()) / "AppConfig.xml").string();
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS)
    {
        CString text;
        text.Format(kMissingConfig, m_programFolder.GetString());
        ShowMessageBox(text, kMissingConfigTitle, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    // One letter for the whole reading: an "AutoCAD 2007" entry keeps the
    // letter of the entry before it.
    char letter = 'N';
    for (int kind = 0; kind < CadHostKinds::kKindCount; ++kind)
    {
        std::vector<const tinyxml2::XMLElement*> nodes;
        Collect(&doc, CadHostKinds::ByEntryKind(kind)->element, nodes);
        for (const tinyxml2::XMLElement* node : nodes)
        {
            CadHostEntry entry;
            entry.m_nType = kind;
            entry.m_strVersion = Attribute(node, "version");
            entry.m_strCaption = Attribute(node, "caption");
            entry.m_strArxTail = Attribute(node, "arxTail");
            if (entry.m_strVersion.empty() || entry.m_strCaption.empty())
            {
                ShowMessageBox(kBadEntry, kLaunchTitle, MB_OK | MB_ICONINFORMATION);
                return 0;
            }
            const CString version = CString::FromUtf8(entry.m_strVersion);
            if (entry.m_strCaption != "AutoCAD 2007")
            {
                letter = wow64 ? 'X' : 'N';
                for (int i = 0; i < m_verInfo.GetCount(); ++i)
                    if (m_verInfo.m_releases[i] == version)
                    {
                        letter = m_verInfo.m_bView32[i] || !wow64 ? 'N' : 'X';
                        break;
                    }
            }
            // A tail too short for index 3 takes the letter at its end.
            entry.m_strArxTail.insert(std::min<std::size_t>(3, entry.m_strArxTail.size()), 1, letter);
            entry.m_bInstalled = m_verInfo.IsVersionInstalled(version);
            if (entry.m_bInstalled)
                ++m_nInstalledCount;
            m_hostEntries.push_back(entry);
        }
    }
    std::vector<const tinyxml2::XMLElement*> arx;
    Collect(&doc, "Arx", arx);
    for (const tinyxml2::XMLElement* node : arx)
        m_arxPaths.push_back(Attribute(node, "path"));
    return 1;
}

void CCadHostManager::RescanHosts()
{
    m_verInfo = CGetAutoCADVerInfo();
    m_nInstalledCount = 0;
    for (CadHostEntry& entry : m_hostEntries)
    {
        entry.m_bInstalled = m_verInfo.IsVersionInstalled(CString::FromUtf8(entry.m_strVersion));
        if (entry.m_bInstalled)
            ++m_nInstalledCount;
    }
}

int CCadHostManager::GetHostExePath(const CString& release, CString& path, int kind) const
{
    path.Empty();
    const CadHostKinds::Kind* k = CadHostKinds::ByEntryKind(kind);
    if (k)
    {
        const CString name = CString::FromUtf8(k->name);
        for (int i = 0; i < m_verInfo.GetCount(); ++i)
            if (m_verInfo.m_kinds[i] == name && m_verInfo.m_releases[i] == release)
            {
                path = m_verInfo.m_exePaths[i];
                return 1;
            }
    }
    ShowMessageBox(kNoExePath, kLaunchTitle, MB_OK | MB_ICONINFORMATION);
    return 0;
}

int CCadHostManager::LaunchHost(const CString& release, int kind)
{
    const CadHostEntry* entry = nullptr;
    for (const CadHostEntry& e : m_hostEntries)
        if (e.m_nType == kind && EqualNoCase(e.m_strVersion, release.ToUtf8()))
        {
            entry = &e;
            break;
        }
    if (!entry)
    {
        ShowMessageBox(kNoTail, kLaunchTitle, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    std::string content;
    for (const std::string& path : m_arxPaths)
    {
        const std::string line = path + entry->m_strArxTail + "\r\n";
        if (line.size() > kMaxLine)
        {
            ShowMessageBox(kLineTooLong, kLaunchTitle, MB_OK | MB_ICONINFORMATION);
            return 0;
        }
        content += line;
    }
    // Whole or not at all: a host never reads half a list.
    const std::filesystem::path folder(m_programFolder.ToUtf8());
    const std::filesystem::path target = folder / "acad.rx";
    const std::filesystem::path temporary = folder / ("acad.rx." + std::to_string(::getpid()) + ".tmp");
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        written = out && out.write(content.data(), static_cast<std::streamsize>(content.size())) && out.flush();
    }
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, target, error);
    if (!written || error)
    {
        std::filesystem::remove(temporary, error);
        ShowMessageBox(kCannotCreate, kLaunchTitle, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    // The entry's own spelling of the release, as the registry has it.
    CString exe;
    if (!GetHostExePath(CString::FromUtf8(entry->m_strVersion), exe, kind))
        return 0;
    std::vector<CString> arguments;
    if (!m_projectFolder.IsEmpty())
        arguments = {L"--project-folder", m_projectFolder};
    const CProcess::StartResult started = CProcess::Start(exe, arguments, m_programFolder);
    if (!started.ok())
    {
        CString text;
        text.Format(kCannotStart, CString::FromUtf8(started.error).GetString());
        ShowMessageBox(text, kLaunchTitle, MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    m_lastStarted = started.pid;
    return 1;
}
