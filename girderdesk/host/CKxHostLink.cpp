#include "CKxHostLink.h"

#include "CadHostKinds.h"
#include "MessageSink.h"

int g_nCadPlatform = 0;

CString CKxHostLink::ProgramId(int platform) const
{
    const CadHostKinds::Kind* kind = CadHostKinds::ByPlatform(platform);
    if (!kind)
        return CString();
    CString id = CString::FromUtf8(kind->programId);
    if (kind->entryKind == 0 && !m_strAcadProgIdSuffix.IsEmpty())
        id += m_strAcadProgIdSuffix;
    return id;
}

CadHostClient& CKxHostLink::Connection(int platform)
{
    switch (platform)
    {
    case 1:
        return m_zwcadApp;
    case 2:
        return m_gcadApp;
    default:
        return m_acadApp;
    }
}

int CKxHostLink::Attach(int platform, CadHostClient* connection)
{
    const CString id = ProgramId(platform);
    if (id.IsEmpty())
        return 0;
    CadHostClient temporary;
    CadHostClient& client = connection ? *connection : temporary;
    if (!client.Attach(id.ToUtf8()))
        return 0;
    std::string version;
    if (!client.Version(version))
        return 0;
    return CadHostKinds::VersionNumber(version);
}

int CKxHostLink::Check(int platform, bool showMessages)
{
    CadHostClient& connection = Connection(platform);
    if (connection.IsAttached() && connection.Ping())
        return 1;
    const int version = Attach(platform, &connection);
    const CadHostKinds::Kind* kind = CadHostKinds::ByPlatform(platform);
    if (kind && version != 0 && CadHostKinds::Accepts(*kind, version))
        return 1;
    connection.Detach();
    if (showMessages)
        ShowMessageBox(platform == 0 && version != 0 ? kAutoCadVersion : kNoHost, kTitle, MB_OK | MB_ICONINFORMATION);
    return 0;
}
