#include "CTextArchive.h"

#include "CStdioFile.h"
#include "NumberText.h"
#include "WinCrt.h"


CTextArchive::CTextArchive(CStdioFile* file, unsigned int mode) : m_pFile(file), m_nMode(mode) {}

CTextArchive::~CTextArchive() = default;

void CTextArchive::Close()
{
    if (m_pFile)
        m_pFile->Close();
}

namespace
{
// "%.7f" without trailing zeros and point, independent of the locale.
CString FormatReal(double value)
{
    return CString(NumberText::RealToTrimmedText(value));
}
}

void CTextArchive::WriteString(const CString& text)
{
    m_pFile->WriteString((text + L"\n").GetString());
}

void CTextArchive::WriteNote(const CString& text)
{
    WriteString(GetNoteHeader() + text);
}

void CTextArchive::WriteItems(const WriteItem* items, int count)
{
    CString line;
    bool first = true;
    for (int k = 0; k + 1 < count; k += 2)
    {
        if (items[k].kind != WriteItem::Integer)
            break;
        const int code = static_cast<int>(items[k].i);
        const WriteItem& v = items[k + 1];
        const double real = v.kind == WriteItem::Real ? v.d : static_cast<double>(v.kind == WriteItem::Char ? v.c : v.i);
        CString text;
        switch (code)
        {
        case 1:
            text.Format(L"%d", v.kind == WriteItem::Real ? static_cast<long long>(v.d) : (v.kind == WriteItem::Char ? v.c : v.i));
            break;
        case 2:
            text = FormatReal(static_cast<float>(real));
            break;
        case 3:
            text = FormatReal(real);
            break;
        case 4:
            if (v.kind == WriteItem::Text)
                text = v.s.empty() ? CString() : CString(v.s[0]);
            else
                text = CString(static_cast<wchar_t>(v.kind == WriteItem::Char ? v.c : v.i));
            break;
        case 5:
        case 6:
            // A blank line would be skipped by readers and put every later
            // value out of step: an empty text is written as its marker.
            text = v.s.empty() ? CString(EmptyTextMarker) : CString(v.s);
            break;
        default: // 0 ends the list; an unknown code ends it too
            k = count;
            continue;
        }
        if (!first)
            line += GetSeperatorChar();
        line += text;
        first = false;
    }
    WriteString(line);
}

int CTextArchive::ReadString(CString& text)
{
    for (;;)
    {
        if (m_pFile->GetPosition() == m_pFile->GetLength())
            return 0;
        CString line;
        if (!m_pFile->ReadString(line))
            return 0;
        ++m_iLineCount;
        line.Trim();
        if (line.IsEmpty() || line.Left(2) == GetNoteHeader())
            continue;
        text = line;
        return 1;
    }
}

int CTextArchive::GetStringArray(CStringArray& tokens, const CString& line)
{
    static const std::wstring separators = L" ,;\t\n";
    tokens.RemoveAll();
    const std::wstring& s = line.str();
    size_t pos = s.find_first_not_of(separators);
    while (pos != std::wstring::npos)
    {
        const size_t end = s.find_first_of(separators, pos);
        tokens.Add(CString(s.substr(pos, end == std::wstring::npos ? std::wstring::npos : end - pos)));
        pos = end == std::wstring::npos ? end : s.find_first_not_of(separators, end);
    }
    return static_cast<int>(tokens.GetSize());
}

namespace
{
// Stores a number read for an item into whatever variable the pair names.
void StoreNumber(const CTextArchive::ReadItem& target, double real, long long integer, bool isInteger)
{
    switch (target.kind)
    {
    case CTextArchive::ReadItem::IntPtr:
        *static_cast<int*>(target.p) = isInteger ? static_cast<int>(integer) : static_cast<int>(real);
        break;
    case CTextArchive::ReadItem::DoublePtr:
        *static_cast<double*>(target.p) = isInteger ? static_cast<double>(integer) : real;
        break;
    case CTextArchive::ReadItem::FloatPtr:
        *static_cast<float*>(target.p) = static_cast<float>(isInteger ? static_cast<double>(integer) : real);
        break;
    default:
        break;
    }
}
}

int CTextArchive::ReadItems(const ReadItem* items, int count)
{
    CString line;
    if (!ReadString(line))
        return 0;
    CStringArray tokens;
    const int tokenCount = GetStringArray(tokens, line);
    int token = 0;
    for (int k = 0; k + 1 < count && token < tokenCount; k += 2, ++token)
    {
        if (items[k].kind != ReadItem::Code)
            break;
        const int code = items[k].code;
        const ReadItem& target = items[k + 1];
        const CString& text = tokens[token];
        if (code == 1)
            StoreNumber(target, 0.0, _wtoi(text.GetString()), true);
        else if (code == 2 || code == 3)
            StoreNumber(target, code == 2 ? static_cast<float>(_wtof(text.GetString())) : _wtof(text.GetString()), 0, false);
        else if (code == 4)
        {
            if (target.kind == ReadItem::CharPtr)
                *static_cast<wchar_t*>(target.p) = text.GetAt(0);
        }
        else if (code == 5)
            continue; // a C text is skipped
        else if (code == 6)
        {
            if (target.kind == ReadItem::StringPtr)
                *static_cast<CString*>(target.p) = text == EmptyTextMarker ? CString() : text;
        }
        else
            break; // 0 ends the list
    }
    return 1;
}

CTextArchive& CTextArchive::operator<<(const CString& text)
{
    Write(6, text, 0);
    return *this;
}

CTextArchive& CTextArchive::operator<<(int value)
{
    Write(1, value, 0);
    return *this;
}

CTextArchive& CTextArchive::operator<<(double value)
{
    Write(3, value, 0);
    return *this;
}

CTextArchive& CTextArchive::operator<<(wchar_t value)
{
    Write(4, value, 0);
    return *this;
}

CTextArchive& CTextArchive::operator>>(int& value)
{
    Read(1, &value, 0);
    return *this;
}

CTextArchive& CTextArchive::operator>>(double& value)
{
    Read(3, &value, 0);
    return *this;
}
