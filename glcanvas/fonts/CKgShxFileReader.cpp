#include "CKgShxFileReader.h"

#include "CKgFontRecord.h"
#include "CodePage.h"
#include "PlatformException.h"

#include <cstring>
#include <string>

namespace
{
const char kHeader[] = "AutoCAD-86 ";
const int kHeaderSize = 11;
const int kMaxMark = 256;

// A bigfont entry's bytes (trail first, then lead) as one UTF-16 unit through
// the code page of the fonts (GBK); a single byte or a pair that is no
// character of the code page keeps its raw value.
std::uint16_t BigfontCode(unsigned char trail, unsigned char lead)
{
    if (lead == 0)
        return trail;
    const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    const std::wstring w = CodePage::GbkToWide(std::string_view(bytes, 2));
    if (w.size() == 1 && w[0] != 0xFFFD && static_cast<std::uint32_t>(w[0]) <= 0xFFFF)
        return static_cast<std::uint16_t>(w[0]);
    return static_cast<std::uint16_t>((lead << 8) | trail);
}
}  // namespace

bool CKgShxFileReader::ReadExact(void* buffer, std::uint64_t count)
{
    if (count == 0)
        return true;
    if (GetPosition() + count > m_fileLength)
        return false;
    return CFile::Read(buffer, static_cast<UINT>(count)) == count;
}

bool CKgShxFileReader::ReadWord(std::uint16_t& value)
{
    unsigned char b[2];
    if (!ReadExact(b, 2))
        return false;
    value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool CKgShxFileReader::Read(const wchar_t* path, CKgFontRecord* record)
{
    if (!record || !path)
        return false;
    m_record = record;
    m_scratch.clear();
    try
    {
        if (!Open(CString(path), CFile::modeRead))
            return false;
        m_fileLength = GetLength();
        const bool ok = ReadFileHeader() && ReadFileMark() && ReadAlpha() && ReadTable();
        Close();
        if (!ok)
            return false;
    }
    catch (const CPlatformException&)
    {
        if (IsOpen())
            Abort();
        return false;
    }
    for (const CKgFontCode& code : m_scratch)
        record->AppendCode(code);
    m_scratch.clear();
    return true;
}

bool CKgShxFileReader::ReadFileHeader()
{
    char header[kHeaderSize];
    return ReadExact(header, kHeaderSize) && std::memcmp(header, kHeader, kHeaderSize) == 0;
}

bool CKgShxFileReader::ReadFileMark()
{
    std::string mark;
    while (static_cast<int>(mark.size()) < kMaxMark)
    {
        char c;
        if (!ReadExact(&c, 1))
            return false;
        mark.push_back(c);
        const size_t n = mark.size();
        if (n >= 5 && mark[n - 1] == 0x1A && mark[n - 2] == '\n' && mark[n - 3] == '\r')
        {
            if (mark.find("shapes") != std::string::npos)
                m_kind = KindShapes;
            else if (mark.find("bigfont") != std::string::npos)
                m_kind = KindBigfont;
            else if (mark.find("unifont") != std::string::npos)
                m_kind = KindUnifont;
            else
                return false;
            return true;
        }
    }
    return false;
}

bool CKgShxFileReader::ReadAlpha()
{
    switch (m_kind)
    {
    case KindShapes: return ReadShapesAlpha();
    case KindBigfont: return ReadBigfontAlpha();
    default: return false;
    }
}

bool CKgShxFileReader::ReadShapesAlpha()
{
    return ReadWord(m_first) && ReadWord(m_last) && ReadWord(m_count);
}

bool CKgShxFileReader::ReadBigfontAlpha()
{
    std::uint16_t unused;
    return ReadWord(unused) && ReadWord(m_count) && ReadWord(unused) && ReadWord(m_first) && ReadWord(m_last);
}

bool CKgShxFileReader::ReadTable()
{
    switch (m_kind)
    {
    case KindShapes: return ReadShapesTable();
    case KindBigfont: return ReadBigfontTable();
    default: return false;
    }
}

bool CKgShxFileReader::ReadShapesTable()
{
    for (int i = 0; i < m_count; ++i)
    {
        CKgFontCode code;
        if (!ReadWord(code.m_code) || !ReadWord(code.m_length))
            return false;
        m_scratch.push_back(code);
    }
    for (CKgFontCode& code : m_scratch)
    {
        code.MemoryMalloc(code.m_length);
        if (!ReadExact(code.m_data.data(), code.m_length))
            return false;
    }
    return true;
}

bool CKgShxFileReader::ReadBigfontTable()
{
    std::vector<std::uint32_t> offsets;
    for (int i = 0; i < m_count; ++i)
    {
        unsigned char bytes[2];
        CKgFontCode code;
        std::uint16_t low, high;
        if (!ReadExact(bytes, 2) || !ReadWord(code.m_length) || !ReadWord(low) || !ReadWord(high))
            return false;
        code.m_code = BigfontCode(bytes[0], bytes[1]);
        offsets.push_back(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16));
        m_scratch.push_back(code);
    }
    for (size_t i = 0; i < m_scratch.size(); ++i)
    {
        CKgFontCode& code = m_scratch[i];
        if (static_cast<std::uint64_t>(offsets[i]) + code.m_length > m_fileLength)
            return false;
        code.MemoryMalloc(code.m_length);
        Seek(offsets[i], CFile::begin);
        if (!ReadExact(code.m_data.data(), code.m_length))
            return false;
    }
    return true;
}
