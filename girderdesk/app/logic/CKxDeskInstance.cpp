#include "CKxDeskInstance.h"

#include "MessageSink.h"
#include "NamedMutex.h"

#include <filesystem>
#include <system_error>

CKxDeskInstance::CKxDeskInstance() = default;
CKxDeskInstance::~CKxDeskInstance() = default;

bool CKxDeskInstance::Claim()
{
    if (!m_mutex)
        m_mutex = std::make_unique<CNamedMutex>(kMutexName);
    if (m_mutex->AlreadyExists())
    {
        ShowMessageBox(kRunningText, kRunningTitle, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    return true;
}

bool CKxDeskInstance::OwnsMutex() const
{
    return m_mutex && m_mutex->IsOwner();
}

CString CKxDeskInstance::ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return CString();
    return CString::FromUtf8(self.parent_path().string());
}

bool CKxDeskInstance::RemoveHostList(const CString& folder)
{
    const std::filesystem::path list = std::filesystem::path(folder.ToUtf8()) / "acad.rx";
    std::error_code error;
    if (!std::filesystem::is_regular_file(list, error))
        return false;
    return std::filesystem::remove(list, error);
}
