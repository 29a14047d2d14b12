#pragma once
// Binary file with the members of the Windows framework file: open flags,
// unbuffered Read/Write, Seek and lengths. CMemFile holds its bytes in
// memory instead of a file. Failures throw CFileException.
#include "CString.h"
#include "PlatformException.h"
#include "WinTypes.h"

#include <cstdint>
#include <vector>

class CFile
{
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,     // create, truncating an existing file ...
        modeNoTruncate = 0x2000, // ... unless this is set too
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(const CString& path, UINT openFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    // Closes the file when it is still open.
    virtual ~CFile();

    // Returns false when the file cannot be opened; error (optional) then
    // holds the cause.
    virtual bool Open(const CString& path, UINT openFlags, CFileException* error = nullptr);
    // Takes over a descriptor opened elsewhere (closing a file still open),
    // with the path its messages name.
    void Attach(int fd, const CString& path);
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();
    virtual bool IsOpen() const;

    // Reads up to count bytes; returns the number read (0 at the end).
    virtual UINT Read(void* buffer, UINT count);
    // Writes all count bytes or throws CFileException.
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();

    // Returns the new position from the start.
    virtual std::uint64_t Seek(std::int64_t offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    std::uint64_t SeekToEnd() { return Seek(0, end); }
    virtual std::uint64_t GetPosition() const;
    virtual std::uint64_t GetLength() const;
    virtual void SetLength(std::uint64_t length);

    const CString& GetFilePath() const { return m_path; }
    CString GetFileName() const;

protected:
    [[noreturn]] void ThrowError(CFileException::Cause cause, const char* what) const;

    int m_fd = -1;
    CString m_path;
};

// A file held in memory: starts empty (for storing) or with given bytes
// (for loading).
class CMemFile : public CFile
{
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}

    bool Open(const CString& path, UINT openFlags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;
    bool IsOpen() const override { return true; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Flush() override {}
    std::uint64_t Seek(std::int64_t offset, UINT from) override;
    std::uint64_t GetPosition() const override { return m_position; }
    std::uint64_t GetLength() const override { return m_bytes.size(); }
    void SetLength(std::uint64_t length) override;

    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
    std::uint64_t m_position = 0;
};
