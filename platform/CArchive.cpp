#include "CArchive.h"

#include "CFile.h"
#include "CodePage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace
{
// Strings are read in pieces of this many bytes, so a damaged length can
// never make the archive allocate more than the data really holds.
constexpr size_t kStringChunk = 64 * 1024;

template <typename U>
void PutLe(BYTE* out, U value)
{
    for (size_t i = 0; i < sizeof(U); ++i)
        out[i] = static_cast<BYTE>(static_cast<std::uint64_t>(value) >> (8 * i));
}

template <typename U>
U GetLe(const BYTE* in)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        U v;
        std::memcpy(&v, in, sizeof v);
        return v;
    }
    std::uint64_t v = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        v |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return static_cast<U>(v);
}

[[noreturn]] void Throw(CArchiveException::Cause cause, const std::string& message)
{
    throw CArchiveException(cause, message);
}
}

CArchive::CArchive(CFile* file, UINT mode, int nBufSize)
    : m_file(file),
      m_loading((mode & load) != 0),
      m_noFlushOnDelete((mode & bNoFlushOnDelete) != 0),
      m_bufSize(nBufSize < 128 ? 128 : static_cast<size_t>(nBufSize))
{
    if (!m_file)
        Throw(CArchiveException::genericException, "archive without a file");
    m_buffer.reserve(m_bufSize);
}

CArchive::~CArchive()
{
    if (!m_closed && !m_loading && !m_noFlushOnDelete)
    {
        try
        {
            Flush();
        }
        catch (...)
        {
        }
    }
}

void CArchive::Flush()
{
    if (m_closed)
        Throw(CArchiveException::genericException, "archive is closed");
    try
    {
        if (m_loading)
        {
            // Give back what was read ahead, so the file stands where the
            // archive's reader stands.
            const size_t unused = m_buffer.size() - m_readPos;
            if (unused)
                m_file->Seek(-static_cast<std::int64_t>(unused), 1);
            m_buffer.clear();
            m_readPos = 0;
            m_fileAtEnd = false;
        }
        else if (!m_buffer.empty())
        {
            m_file->Write(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            m_buffer.clear();
        }
    }
    catch (const CFileException& e)
    {
        Throw(CArchiveException::genericException, e.what());
    }
}

void CArchive::Close()
{
    if (m_closed)
        return;
    Flush();
    m_closed = true;
}

void CArchive::Abort()
{
    m_buffer.clear();
    m_readPos = 0;
    m_closed = true;
}

void CArchive::CheckStoring() const
{
    if (m_closed)
        Throw(CArchiveException::genericException, "archive is closed");
    if (m_loading)
        Throw(CArchiveException::readOnly, "storing into a loading archive");
}

void CArchive::CheckLoading() const
{
    if (m_closed)
        Throw(CArchiveException::genericException, "archive is closed");
    if (!m_loading)
        Throw(CArchiveException::writeOnly, "loading from a storing archive");
}

void CArchive::FillBuffer()
{
    m_buffer.resize(m_bufSize);
    UINT n = 0;
    try
    {
        n = m_file->Read(m_buffer.data(), static_cast<UINT>(m_bufSize));
    }
    catch (const CFileException& e)
    {
        m_buffer.clear();
        m_readPos = 0;
        Throw(CArchiveException::genericException, e.what());
    }
    m_buffer.resize(n);
    m_readPos = 0;
    if (n == 0)
        m_fileAtEnd = true;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    CheckLoading();
    auto* dst = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count)
    {
        if (m_readPos == m_buffer.size())
        {
            if (m_fileAtEnd)
                break;
            FillBuffer();
            if (m_buffer.empty())
                break;
        }
        const size_t n = std::min<size_t>(count - done, m_buffer.size() - m_readPos);
        std::memcpy(dst + done, m_buffer.data() + m_readPos, n);
        m_readPos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    // Most values lie whole in the buffer read ahead.
    if (m_loading && !m_closed && m_buffer.size() - m_readPos >= count)
    {
        std::memcpy(buffer, m_buffer.data() + m_readPos, count);
        m_readPos += count;
        return;
    }
    if (Read(buffer, count) != count)
        Throw(CArchiveException::endOfFile, "unexpected end of archive");
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckStoring();
    const auto* src = static_cast<const BYTE*>(buffer);
    m_buffer.insert(m_buffer.end(), src, src + count);
    if (m_buffer.size() >= m_bufSize)
        Flush();
}

// Length forms shared by the wide and the 8-bit string: one byte below 255,
// FF + 16 bits below 65534, FF FFFF + 32 bits below 0xFFFFFFFF.
void CArchive::WriteString(const CString& text)
{
    const std::u16string units = text.ToUtf16();
    const std::uint64_t length = units.size();
    BYTE head[3 + 1 + 2 + 4 + 8];
    size_t n = 0;
    head[n++] = 0xFF;
    PutLe<WORD>(head + n, 0xFFFE);
    n += 2;
    if (length < 0xFF)
        head[n++] = static_cast<BYTE>(length);
    else
    {
        head[n++] = 0xFF;
        if (length < 0xFFFE)
        {
            PutLe<WORD>(head + n, static_cast<WORD>(length));
            n += 2;
        }
        else
        {
            PutLe<WORD>(head + n, 0xFFFF);
            n += 2;
            if (length < 0xFFFFFFFFu)
            {
                PutLe<DWORD>(head + n, static_cast<DWORD>(length));
                n += 4;
            }
            else
            {
                PutLe<DWORD>(head + n, 0xFFFFFFFFu);
                n += 4;
                PutLe<std::uint64_t>(head + n, length);
                n += 8;
            }
        }
    }
    Write(head, static_cast<UINT>(n));
    std::vector<BYTE> payload(units.size() * 2);
    for (size_t i = 0; i < units.size(); ++i)
        PutLe<char16_t>(payload.data() + 2 * i, units[i]);
    for (size_t at = 0; at < payload.size(); at += kStringChunk)
        Write(payload.data() + at, static_cast<UINT>(std::min(kStringChunk, payload.size() - at)));
}

BYTE CArchive::LoadByte()
{
    BYTE v = 0;
    *this >> v;
    return v;
}

WORD CArchive::LoadWord()
{
    WORD v = 0;
    *this >> v;
    return v;
}

DWORD CArchive::LoadDword()
{
    DWORD v = 0;
    *this >> v;
    return v;
}

CString CArchive::ReadCString()
{
    // The wide form starts with FF FFFE; the length that follows (or the
    // 8-bit form's length) is FF-escaped into ever wider integers.
    bool wide = false;
    std::uint64_t length = LoadByte();
    if (length == 0xFF)
    {
        length = LoadWord();
        if (length == 0xFFFE)
        {
            wide = true;
            length = LoadByte();
            if (length == 0xFF)
                length = LoadWord();
        }
        if (length == 0xFFFF)
        {
            length = LoadDword();
            if (length == 0xFFFFFFFFu)
            {
                unsigned long long q = 0;
                *this >> q;
                length = q;
            }
        }
    }

    const size_t unitSize = wide ? 2 : 1;
    std::vector<BYTE> bytes;
    if (length > std::numeric_limits<std::uint64_t>::max() / 2)
        Throw(CArchiveException::endOfFile, "string longer than the archive");
    std::uint64_t left = length * unitSize;
    while (left > 0)
    {
        const size_t piece = static_cast<size_t>(std::min<std::uint64_t>(left, kStringChunk));
        const size_t old = bytes.size();
        bytes.resize(old + piece);
        ReadExact(bytes.data() + old, static_cast<UINT>(piece));
        left -= piece;
    }

    if (!wide)
        return CString::FromGbk(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::u16string units(static_cast<size_t>(length), u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = GetLe<char16_t>(bytes.data() + 2 * i);
    return CString::FromUtf16(units);
}

namespace
{
template <typename U, typename T>
void StoreLe(CArchive& ar, T value)
{
    BYTE bytes[sizeof(U)];
    PutLe<U>(bytes, static_cast<U>(value));
    ar.Write(bytes, sizeof(U));
}

template <typename U>
U LoadLe(CArchive& ar)
{
    BYTE bytes[sizeof(U)];
    ar.ReadExact(bytes, sizeof(U));
    return GetLe<U>(bytes);
}

}

CArchive& CArchive::operator<<(BYTE v) { StoreLe<std::uint8_t>(*this, v); return *this; }
CArchive& CArchive::operator<<(char v) { StoreLe<std::uint8_t>(*this, static_cast<unsigned char>(v)); return *this; }
CArchive& CArchive::operator<<(signed char v) { StoreLe<std::uint8_t>(*this, static_cast<unsigned char>(v)); return *this; }
CArchive& CArchive::operator<<(short v) { StoreLe<std::uint16_t>(*this, static_cast<std::uint16_t>(v)); return *this; }
CArchive& CArchive::operator<<(WORD v) { StoreLe<std::uint16_t>(*this, v); return *this; }
CArchive& CArchive::operator<<(int v) { StoreLe<std::uint32_t>(*this, static_cast<std::uint32_t>(v)); return *this; }
CArchive& CArchive::operator<<(unsigned int v) { StoreLe<std::uint32_t>(*this, v); return *this; }
CArchive& CArchive::operator<<(long long v) { StoreLe<std::uint64_t>(*this, static_cast<std::uint64_t>(v)); return *this; }
CArchive& CArchive::operator<<(unsigned long long v) { StoreLe<std::uint64_t>(*this, v); return *this; }
CArchive& CArchive::operator<<(float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    StoreLe<std::uint32_t>(*this, bits);
    return *this;
}
CArchive& CArchive::operator<<(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    StoreLe<std::uint64_t>(*this, bits);
    return *this;
}
CArchive& CArchive::operator<<(wchar_t v)
{
    if (static_cast<std::uint32_t>(v) > 0xFFFF)
        throw CInvalidArgException("character outside the 16-bit range cannot be archived as one unit");
    StoreLe<std::uint16_t>(*this, static_cast<std::uint16_t>(v));
    return *this;
}
CArchive& CArchive::operator<<(const CString& v) { WriteString(v); return *this; }
CArchive& CArchive::operator<<(const wchar_t* v) { WriteString(CString(v)); return *this; }

CArchive& CArchive::operator>>(BYTE& v) { v = LoadLe<std::uint8_t>(*this); return *this; }
CArchive& CArchive::operator>>(char& v) { v = static_cast<char>(LoadLe<std::uint8_t>(*this)); return *this; }
CArchive& CArchive::operator>>(signed char& v) { v = static_cast<signed char>(LoadLe<std::uint8_t>(*this)); return *this; }
CArchive& CArchive::operator>>(short& v) { v = static_cast<short>(LoadLe<std::uint16_t>(*this)); return *this; }
CArchive& CArchive::operator>>(WORD& v) { v = LoadLe<std::uint16_t>(*this); return *this; }
CArchive& CArchive::operator>>(int& v) { v = static_cast<std::int32_t>(LoadLe<std::uint32_t>(*this)); return *this; }
CArchive& CArchive::operator>>(unsigned int& v) { v = LoadLe<std::uint32_t>(*this); return *this; }
CArchive& CArchive::operator>>(long long& v) { v = static_cast<long long>(LoadLe<std::uint64_t>(*this)); return *this; }
CArchive& CArchive::operator>>(unsigned long long& v) { v = LoadLe<std::uint64_t>(*this); return *this; }
CArchive& CArchive::operator>>(float& v)
{
    const std::uint32_t bits = LoadLe<std::uint32_t>(*this);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}
CArchive& CArchive::operator>>(double& v)
{
    const std::uint64_t bits = LoadLe<std::uint64_t>(*this);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}
CArchive& CArchive::operator>>(wchar_t& v) { v = static_cast<wchar_t>(LoadLe<std::uint16_t>(*this)); return *this; }
CArchive& CArchive::operator>>(CString& v) { v = ReadCString(); return *this; }
