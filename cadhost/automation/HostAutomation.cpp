#include "HostAutomation.h"

#include "CadHostKinds.h"
#include "HostApplication.h"

#include <Registry.h>

#include <chrono>
#include <cstdio>
#include <system_error>

namespace cadhost
{

volatile int HostAutomation::s_stopSignal = 0;

bool HostIdentity::valid() const
{
    return CadHostKinds::ByName(kind) && !release.empty();
}

std::vector<std::string> HostIdentity::programIds() const
{
    const CadHostKinds::Kind* k = CadHostKinds::ByName(kind);
    if (!k)
        return {};
    std::vector<std::string> ids{k->programId};
    if (k->entryKind == 0)
        if (const std::string suffix = CadHostKinds::ReleaseSuffix(release); !suffix.empty())
            ids.push_back(k->programId + suffix);
    return ids;
}

HostIdentity HostIdentity::FromRegistry(const std::filesystem::path& program)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::weakly_canonical(program, error);
    for (int e = 0; e < CadHostKinds::kKindCount; ++e)
    {
        const CadHostKinds::Kind& kind = *CadHostKinds::ByEntryKind(e);
        std::vector<CString> releases;
        if (CRegistry::EnumSubkeys(HKEY_LOCAL_MACHINE, kind.registryKey, releases) != CRegistry::Ok)
            continue;
        for (const CString& release : releases)
        {
            const CString releaseKey = CString(kind.registryKey) + L"\\" + release;
            std::vector<CString> products;
            if (CRegistry::EnumSubkeys(HKEY_LOCAL_MACHINE, releaseKey, products) != CRegistry::Ok)
                continue;
            for (const CString& product : products)
            {
                CRegistryValue location;
                if (CRegistry::QueryValue(HKEY_LOCAL_MACHINE, releaseKey + L"\\" + product, kind.locationValue,
                                          location) != CRegistry::Ok ||
                    location.type == REG_DWORD)
                    continue;
                const std::string exe = CadHostKinds::ExecutableOf(kind, location.text.ToUtf8());
                if (!exe.empty() && std::filesystem::weakly_canonical(exe, error) == self && !error)
                    return {kind.name, release.ToUtf8()};
                // The first product of a release is the one recorded.
                break;
            }
        }
    }
    return {};
}

HostAutomation::HostAutomation(HostApplication& app, HostIdentity identity)
    : m_app(app), m_identity(std::move(identity)), m_server(*this)
{
}

HostAutomation::~HostAutomation()
{
    m_server.Stop();
}

bool HostAutomation::Start()
{
    m_app.newDrawing();
    if (!m_server.Serve(m_identity.programIds()))
    {
        std::fprintf(stderr, "cadhost: cannot serve the automation channel of %s %s: %s\n", m_identity.kind.c_str(),
                     m_identity.release.c_str(), m_server.Failure().c_str());
        return false;
    }
    return true;
}

void HostAutomation::Run()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            while (m_jobs.empty() && !m_quit && !s_stopSignal)
                m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_jobs.empty() || s_stopSignal)
                break;
            job = m_jobs.front();
            m_jobs.pop_front();
        }
        if (m_runner)
            m_runner(job.save, job.text, [&] { RunJob(job); });
        else
            RunJob(job);
    }
    m_server.Stop();
}

void HostAutomation::RunJob(const Job& job)
{
    CadHostChannel::JobState done;
    done.number = job.number;
    done.state = CadHostChannel::JobState::Ended;
    if (job.save)
    {
        const SaveResult saved = m_app.workingDatabase().saveDrawing(std::filesystem::path(job.text));
        if (saved.status != DbStatus::Ok)
        {
            done.state = CadHostChannel::JobState::Failed;
            done.text = "cannot write " + job.text + ": " + saved.reason;
        }
        else
        {
            std::lock_guard lock(m_mutex);
            m_documentName = std::filesystem::path(job.text).filename().string();
        }
    }
    else
    {
        std::vector<CString> words;
        for (const std::string& w : SplitCommandText(job.text))
            words.push_back(CString::FromUtf8(w));
        CString error;
        if (m_app.runWords(words, &error) != HostStatus::Ok)
        {
            done.state = CadHostChannel::JobState::Failed;
            done.text = error.ToUtf8();
        }
    }
    std::lock_guard lock(m_mutex);
    // A later job queued meanwhile is the last one and still runs.
    if (m_last.number == job.number)
        m_last = done;
}

void HostAutomation::SetDocumentName(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    m_documentName = name;
}

std::string HostAutomation::WindowState()
{
    std::lock_guard lock(m_mutex);
    return m_windowState;
}

void HostAutomation::SetWindowState(bool shown, int x, int y, int width, int height)
{
    std::lock_guard lock(m_mutex);
    m_windowState = shown ? "1 " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
                                std::to_string(height)
                          : "0";
}

bool HostAutomation::SetProjectFolder(const std::string& folder)
{
    std::lock_guard lock(m_mutex);
    m_projectFolder = folder;
    return true;
}

std::string HostAutomation::ProjectFolder()
{
    std::lock_guard lock(m_mutex);
    return m_projectFolder;
}

void HostAutomation::RequestStop()
{
    std::lock_guard lock(m_mutex);
    m_quit = true;
    m_jobs.clear();
    m_wake.notify_all();
}

std::string HostAutomation::Version()
{
    return CadHostKinds::VersionTextOf(m_identity.release);
}

bool HostAutomation::ActiveDocument(std::string& name)
{
    std::lock_guard lock(m_mutex);
    name = m_documentName;
    return true;
}

int HostAutomation::Queue(bool save, const std::string& text)
{
    std::lock_guard lock(m_mutex);
    const int number = ++m_lastNumber;
    m_jobs.push_back({save, text, number});
    m_last = {CadHostChannel::JobState::Running, number, std::string()};
    m_wake.notify_all();
    return number;
}

int HostAutomation::QueueCommand(const std::string& text, std::string& why)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_quit)
        {
            why = "the host is ending";
            return 0;
        }
    }
    if (text.find_first_not_of(' ') == std::string::npos)
    {
        why = "empty command text";
        return 0;
    }
    return Queue(false, text);
}

int HostAutomation::QueueSave(const std::string& path, std::string& why)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_quit)
        {
            why = "the host is ending";
            return 0;
        }
    }
    if (path.empty() || path[0] != '/')
    {
        why = "the drawing path must be absolute";
        return 0;
    }
    return Queue(true, path);
}

CadHostChannel::JobState HostAutomation::LastJob()
{
    std::lock_guard lock(m_mutex);
    return m_last;
}

void HostAutomation::Quit()
{
    std::lock_guard lock(m_mutex);
    m_quit = true;
    m_wake.notify_all();
}

std::vector<std::string> HostAutomation::SplitCommandText(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text)
    {
        if (c == ' ' || c == '\n' || c == '\r')
        {
            words.push_back(word);
            word.clear();
        }
        else
            word.push_back(c);
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

} // namespace cadhost
