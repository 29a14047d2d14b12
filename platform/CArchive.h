#pragma once
// The Windows framework's binary archive, byte for byte: little-endian,
// unaligned values without separators, wide strings as FF FE FF + length +
// UTF-16LE units. Buffered over a CFile (or CMemFile) that the caller owns.
// Every error throws CArchiveException; a read never goes past the data.
#include "CString.h"
#include "PlatformException.h"
#include "WinTypes.h"

#include <cstdint>
#include <vector>

class CFile;

class CArchive
{
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // nBufSize bytes are buffered between the archive and the file.
    CArchive(CFile* file, UINT mode, int nBufSize = 4096);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    // A storing archive that was not closed flushes (errors are swallowed
    // here: call Close to see them), unless bNoFlushOnDelete was given.
    ~CArchive();

    BOOL IsLoading() const { return m_loading ? TRUE : FALSE; }
    BOOL IsStoring() const { return m_loading ? FALSE : TRUE; }
    CFile* GetFile() const { return m_file; }

    // Writes the buffer to the file (storing only).
    void Flush();
    // Flushes a storing archive and detaches it from the file; the file
    // stays open.
    void Close();
    // Detaches without flushing or throwing.
    void Abort();

    // Raw bytes. Read returns the number of bytes read (fewer only at the
    // end of the data); Write throws on a loading archive.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Reads exactly count bytes or throws endOfFile.
    void ReadExact(void* buffer, UINT count);

    // Wide string in the framework's form (FF FE FF marker, length, UTF-16LE).
    void WriteString(const CString& text);
    // Reads the wide form, or the 8-bit form (no marker, GBK bytes).
    CString ReadCString();

    // Integers: 1, 2, 4 or 8 bytes as the type says (LONG/DWORD are the
    // 4-byte kinds). long, unsigned long (so int64_t and size_t) and bool
    // are refused at compile time: their Windows width differs or the
    // system stores them as int32, so the caller must say which it means.
    CArchive& operator<<(BYTE v);
    CArchive& operator<<(char v);
    CArchive& operator<<(signed char v);
    CArchive& operator<<(short v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(int v);
    CArchive& operator<<(unsigned int v);
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;
    CArchive& operator<<(long long v);
    CArchive& operator<<(unsigned long long v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    // One UTF-16 code unit; a character outside the BMP throws
    // CInvalidArgException.
    CArchive& operator<<(wchar_t v);
    CArchive& operator<<(const CString& v);
    CArchive& operator<<(const wchar_t* v);
    CArchive& operator<<(bool) = delete;

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(char& v);
    CArchive& operator>>(signed char& v);
    CArchive& operator>>(short& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(int& v);
    CArchive& operator>>(unsigned int& v);
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;
    CArchive& operator>>(long long& v);
    CArchive& operator>>(unsigned long long& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(wchar_t& v);
    CArchive& operator>>(CString& v);
    CArchive& operator>>(bool&) = delete;

private:
    void CheckStoring() const;
    void CheckLoading() const;
    void FillBuffer();
    BYTE LoadByte();
    WORD LoadWord();
    DWORD LoadDword();

    CFile* m_file = nullptr;
    bool m_loading = false;
    bool m_noFlushOnDelete = false;
    bool m_closed = false;
    size_t m_bufSize = 4096;
    std::vector<BYTE> m_buffer; // pending output, or input not yet consumed
    size_t m_readPos = 0;       // next unread byte of m_buffer when loading
    bool m_fileAtEnd = false;
};
