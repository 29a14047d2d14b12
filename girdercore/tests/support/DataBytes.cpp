#include "DataBytes.h"

#include "CArchive.h"
#include "CArray.h"
#include "CFile.h"
#include "CKxDataOperator.h"
#include "CStdioFile.h"
#include "CTextArchive.h"

#include <cstring>

Bytes StoredBytes(const CKxDataOperator& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Serialize on a storing archive only reads the object.
        const_cast<CKxDataOperator&>(object).Serialize(ar);
        ar.Close();
    }
    return file.Bytes();
}

size_t LoadBytes(CKxDataOperator& object, const Bytes& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
    return bytes.size() - RemainingBytes(ar);
}

size_t RemainingBytes(CArchive& ar)
{
    size_t remaining = 0;
    BYTE chunk[256];
    while (const UINT n = ar.Read(chunk, sizeof(chunk)))
        remaining += n;
    return remaining;
}

::testing::AssertionResult SamePayload(const CKxDataOperator& a, const CKxDataOperator& b)
{
    const Bytes x = StoredBytes(a);
    const Bytes y = StoredBytes(b);
    if (x == y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stored bytes differ:\n  " << Hex(x) << "\n  " << Hex(y);
}

Bytes Int32Bytes(std::int32_t value)
{
    Bytes b(4);
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<BYTE>(u >> (8 * i));
    return b;
}

Bytes DoubleBytes(double value)
{
    std::uint64_t u = 0;
    std::memcpy(&u, &value, 8);
    Bytes b(8);
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<BYTE>(u >> (8 * i));
    return b;
}

Bytes StringBytes(const std::wstring& text)
{
    Bytes b = {0xFF, 0xFE, 0xFF};
    const size_t n = text.size();
    if (n < 255)
        b.push_back(static_cast<BYTE>(n));
    else
    {
        b.push_back(0xFF);
        b.push_back(static_cast<BYTE>(n));
        b.push_back(static_cast<BYTE>(n >> 8));
    }
    for (wchar_t c : text)
    {
        b.push_back(static_cast<BYTE>(c & 0xFF));
        b.push_back(static_cast<BYTE>((c >> 8) & 0xFF));
    }
    return b;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::string Hex(const Bytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (i)
            s += ' ';
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

std::vector<CString> Messages(const CKxDataOperator& object)
{
    CStringArray array;
    object.GetDataErrorInfo(array);
    std::vector<CString> list;
    for (int i = 0; i < array.GetSize(); ++i)
        list.push_back(array[i]);
    return list;
}

std::string TextForm(const CKxDataOperator& object)
{
    TestFolder folder;
    const auto path = folder / "object.txt";
    {
        CStdioFile file(CString(path.string()), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        CTextArchive ar(&file, CTextArchive::store);
        const_cast<CKxDataOperator&>(object).Serialize(ar);
        file.Close();
    }
    return ReadFileBytes(path);
}

void LoadText(CKxDataOperator& object, const std::string& text)
{
    TestFolder folder;
    const auto path = folder / "object.txt";
    WriteFileBytes(path, text);
    CStdioFile file(CString(path.string()), CFile::modeRead | CFile::typeText);
    CTextArchive ar(&file, CTextArchive::load);
    object.Serialize(ar);
    file.Close();
}
