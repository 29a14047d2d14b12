#include "CStdioFile.h"

#include <algorithm>

CStdioFile::CStdioFile(const CString& path, UINT openFlags)
{
    CFileException error;
    if (!Open(path, openFlags, &error))
        throw error;
}

bool CStdioFile::Open(const CString& path, UINT openFlags, CFileException* error)
{
    DropReadAhead();
    return CFile::Open(path, openFlags, error);
}

void CStdioFile::Close()
{
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Abort();
}

// Moves the file back to the first byte not yet handed out.
void CStdioFile::DropReadAhead()
{
    const size_t unused = m_readAhead.size() - m_readPos;
    m_readAhead.clear();
    m_readPos = 0;
    if (unused && IsOpen())
        CFile::Seek(-static_cast<std::int64_t>(unused), current);
}

BOOL CStdioFile::ReadString(CString& line)
{
    std::string bytes;
    bool any = false;
    for (;;)
    {
        if (m_readPos == m_readAhead.size())
        {
            m_readAhead.resize(4096);
            const UINT n = CFile::Read(m_readAhead.data(), static_cast<UINT>(m_readAhead.size()));
            m_readAhead.resize(n);
            m_readPos = 0;
            if (n == 0)
                break;
        }
        const auto first = m_readAhead.begin() + static_cast<std::ptrdiff_t>(m_readPos);
        const auto nl = std::find(first, m_readAhead.end(), BYTE('\n'));
        bytes.append(first, nl);
        any = true;
        m_readPos = static_cast<size_t>(nl - m_readAhead.begin());
        if (nl != m_readAhead.end())
        {
            ++m_readPos;
            break;
        }
    }
    if (!any)
        return FALSE;
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    line = CString::FromGbk(bytes);
    return TRUE;
}

void CStdioFile::WriteString(const wchar_t* text)
{
    const std::string bytes = CString(text).ToGbk();
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    DropReadAhead();
    return CFile::Read(buffer, count);
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    DropReadAhead();
    CFile::Write(buffer, count);
}

std::uint64_t CStdioFile::Seek(std::int64_t offset, UINT from)
{
    DropReadAhead();
    return CFile::Seek(offset, from);
}

std::uint64_t CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - (m_readAhead.size() - m_readPos);
}
