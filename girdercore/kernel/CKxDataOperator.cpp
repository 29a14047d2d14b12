#include "CKxDataOperator.h"

#include "CArchive.h"
#include "CKxVersionTooNew.h"
#include "CTextArchive.h"
#include "MessageSink.h"
#include "PlatformException.h"

#include <vector>

namespace
{
// Tells the user that the stored object is newer than this program, then
// ends the read: payloads carry no length, so nothing behind it is in step.
[[noreturn]] void RefuseNewerVersion(int storedVersion, int classVersion)
{
    ShowMessageBox(L"因系统安装的程序版本太低而无法读取，请联系开发商升级！", L"版本过低", MB_OK | MB_ICONINFORMATION);
    throw CKxVersionTooNew(storedVersion, classVersion);
}
}

CKxDataOperator::~CKxDataOperator() = default;

int CKxDataOperator::GetDataErrorInfo(CString*, int, int&) const
{
    return 0;
}

int CKxDataOperator::GetDataErrorInfo(CStringArray& messages) const
{
    std::vector<CString> buffer(MaxDataErrorInfo);
    int count = 0;
    const int added = GetDataErrorInfo(buffer.data(), MaxDataErrorInfo, count);
    for (int i = 0; i < added; ++i)
        messages.Add(buffer[i]);
    return added;
}

int CKxDataOperator::GetDataErrorInfo(CStringArray& messages, int& droppedCount) const
{
    const int added = GetDataErrorInfo(messages);
    droppedCount = 0;
    if (added < MaxDataErrorInfo)
        return added;
    // The collection is full: count every message with a buffer that
    // grows until it no longer fills up; the checks are const and repeatable.
    constexpr int MaxCapacity = 1 << 22;
    for (int capacity = 2 * MaxDataErrorInfo;; capacity *= 2)
    {
        std::vector<CString> buffer(capacity);
        int count = 0;
        const int total = GetDataErrorInfo(buffer.data(), capacity, count);
        if (total < capacity || capacity >= MaxCapacity)
        {
            droppedCount = total - added;
            return added;
        }
    }
}

int CKxDataOperator::AddDataErrorInfo(const CString& message, CString* messages, int maxCount, int& count) const
{
    if (count < 0 || count >= maxCount || !messages)
        return 0;
    messages[count] = message;
    ++count;
    return 1;
}

void CKxDataOperator::ParamScale(double) {}

void CKxDataOperator::StoringOnVer01(CTextArchive&) const {}
void CKxDataOperator::StoringOnVer01(CArchive&) const {}
int CKxDataOperator::LoadingOnVer01(CTextArchive&) { return 1; }
int CKxDataOperator::LoadingOnVer01(CArchive&) { return 1; }
void CKxDataOperator::StoringOnVer02(CArchive&) const {}
int CKxDataOperator::LoadingOnVer02(CArchive&) { return 1; }
void CKxDataOperator::StoringOnVer03(CArchive&) const {}
int CKxDataOperator::LoadingOnVer03(CArchive&) { return 1; }

void CKxDataOperator::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        Loading(ar);
    else
        Storing(ar);
}

void CKxDataOperator::Serialize(CTextArchive& ar)
{
    if (ar.IsLoading())
        Loading(ar);
    else
        Storing(ar);
}

void CKxDataOperator::Storing(CArchive& ar) const
{
    ar << static_cast<std::int32_t>(m_iVersion);
    switch (m_iVersion)
    {
    case 1: StoringOnVer01(ar); break;
    case 2: StoringOnVer02(ar); break;
    case 3: StoringOnVer03(ar); break;
    default: break;
    }
}

void CKxDataOperator::Loading(CArchive& ar)
{
    std::int32_t version = 0;
    ar >> version;
    if (version < 1 || version > MaxFutureVersion)
        throw CArchiveException(CArchiveException::badSchema, "stored object version no program writes");
    if (version > ReadableVersion())
        RefuseNewerVersion(version, m_iVersion);
    switch (version)
    {
    case 1: LoadingOnVer01(ar); break;
    case 2: LoadingOnVer02(ar); break;
    case 3: LoadingOnVer03(ar); break;
    default: break;
    }
}

void CKxDataOperator::Storing(CTextArchive& ar) const
{
    ar.Write(1, m_iVersion, 0);
    if (m_iVersion == 1)
        StoringOnVer01(ar);
}

void CKxDataOperator::Loading(CTextArchive& ar)
{
    int version = 0;
    ar.Read(1, &version, 0);
    if (version > m_iVersion)
        RefuseNewerVersion(version, m_iVersion);
    if (version == 1)
        LoadingOnVer01(ar);
}

CKxDataOperator& CKxDataOperator::operator*=(double f)
{
    ParamScale(f);
    return *this;
}

CKxDataOperator& CKxDataOperator::operator/=(double f)
{
    ParamScale(1.0 / f);
    return *this;
}

bool CKxDataOperator::operator==(const CKxDataOperator& other) const
{
    return m_iVersion == other.m_iVersion;
}
