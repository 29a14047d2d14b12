#pragma once
// Text form of the data objects: lines of items joined by ",", note lines
// beginning "//" that readers skip. Works over a text file that the caller
// opens, owns and closes; copies of an archive share the file.
//
// Item codes of Write and Read, given as pairs (code, value) ended by 0:
//   1 int     written "%d", read as a decimal with sign (no digits: 0)
//   2 float   written and read as a real (no data object uses it)
//   3 double  written "%.7f" without trailing zeros and point (2.5, 100, 0),
//             read as a decimal with optional exponent (no number: 0)
//   4 wchar_t written "%c", read as the first character of the token
//   5 C text  written "%s", skipped on reading
//   6 CString written unchanged, read as the whole token
// An empty text (codes 5 and 6) is written as two double quotes and reads
// back empty: as a blank line it would be skipped and every later value
// read out of step.
// Reading cuts a data line into tokens at runs of " ,;\t\n", so a text
// with a blank or a comma reads back as its first token only.
#include "CArray.h"
#include "CString.h"

#include <string>

class CStdioFile;

class CTextArchive
{
public:
    enum Mode : unsigned int { store = 0, load = 1 };
    // How an empty text item is written.
    static constexpr const wchar_t* EmptyTextMarker = L"\"\"";

    CTextArchive(CStdioFile* file, unsigned int mode);
    CTextArchive(const CTextArchive&) = default;
    CTextArchive& operator=(const CTextArchive&) = default;
    // Neither closes nor deletes the file.
    virtual ~CTextArchive();

    int IsLoading() const { return m_nMode == load ? 1 : 0; }
    int IsStoring() const { return m_nMode == store ? 1 : 0; }
    CStdioFile* GetFile() const { return m_pFile; }
    // Lines read so far, blank and note lines included.
    int GetLineCount() const { return m_iLineCount; }
    // Closes the file; the file object stays.
    void Close();

    // Writes "//", the note and a line end.
    void WriteNote(const CString& text);

    // One value of a Write or Read list, captured with its type.
    struct WriteItem
    {
        enum Kind { Integer, Real, Char, Text };
        WriteItem(int v) : kind(Integer), i(v) {}
        WriteItem(long v) : kind(Integer), i(v) {}
        WriteItem(unsigned int v) : kind(Integer), i(v) {}
        WriteItem(double v) : kind(Real), d(v) {}
        WriteItem(float v) : kind(Real), d(v) {}
        WriteItem(wchar_t v) : kind(Char), c(v) {}
        WriteItem(const wchar_t* v) : kind(Text), s(v ? v : L"") {}
        WriteItem(const CString& v) : kind(Text), s(v.str()) {}
        Kind kind;
        long long i = 0;
        double d = 0.0;
        wchar_t c = 0;
        std::wstring s;
    };
    struct ReadItem
    {
        enum Kind { Code, IntPtr, DoublePtr, FloatPtr, CharPtr, StringPtr };
        ReadItem(int code) : kind(Code), code(code) {}
        ReadItem(int* p) : kind(IntPtr), p(p) {}
        ReadItem(double* p) : kind(DoublePtr), p(p) {}
        ReadItem(float* p) : kind(FloatPtr), p(p) {}
        ReadItem(wchar_t* p) : kind(CharPtr), p(p) {}
        ReadItem(CString* p) : kind(StringPtr), p(p) {}
        Kind kind;
        int code = 0;
        void* p = nullptr;
    };

    // Write(1, 5, 3, 2.5, 0) writes the line "5,2.5".
    template <typename... Args>
    void Write(int code, const Args&... rest)
    {
        const WriteItem items[] = {WriteItem(code), WriteItem(rest)...};
        WriteItems(items, static_cast<int>(sizeof...(Args)) + 1);
    }
    // Read(1, &i, 3, &d, 0) reads the next data line into i and d. Returns 0
    // at the end of the file (nothing changed), else 1; variables without a
    // token keep their values.
    template <typename... Args>
    int Read(int code, Args... rest)
    {
        const ReadItem items[] = {ReadItem(code), ReadItem(rest)...};
        return ReadItems(items, static_cast<int>(sizeof...(Args)) + 1);
    }

    CTextArchive& operator<<(const CString& text);
    CTextArchive& operator<<(int value);
    CTextArchive& operator<<(double value);
    CTextArchive& operator<<(wchar_t value);
    CTextArchive& operator>>(int& value);
    CTextArchive& operator>>(double& value);

protected:
    CString GetSeperatorChar() const { return L","; }
    CString GetNoteHeader() const { return L"//"; }
    // Writes the text and a line end.
    void WriteString(const CString& text);
    // Next data line, trimmed; skips blank and note lines. 0 at the end.
    int ReadString(CString& text);
    // Cuts line into tokens at runs of " ,;\t\n"; returns their number.
    int GetStringArray(CStringArray& tokens, const CString& line);

    CStdioFile* m_pFile = nullptr;
    unsigned int m_nMode = store;
    int m_iLineCount = 0;

private:
    void WriteItems(const WriteItem* items, int count);
    int ReadItems(const ReadItem* items, int count);
};
