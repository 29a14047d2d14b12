#pragma once
// Text file read and written line by line, as the Windows framework's
// standard I/O file in text mode. Lines are stored in GBK (the 8-bit code
// page of the Windows files); "\n" is written as LF, and a CR before LF is
// dropped on reading.
#include "CFile.h"

#include <vector>

class CStdioFile : public CFile
{
public:
    CStdioFile() = default;
    // Opens the file or throws CFileException.
    CStdioFile(const CString& path, UINT openFlags);

    bool Open(const CString& path, UINT openFlags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;

    // Reads the next line without its line end; FALSE at the end of the file.
    BOOL ReadString(CString& line);
    // Writes the text as it is ("\n" inside it ends a line).
    void WriteString(const wchar_t* text);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    std::uint64_t Seek(std::int64_t offset, UINT from) override;
    std::uint64_t GetPosition() const override;

private:
    void DropReadAhead();

    std::vector<BYTE> m_readAhead; // bytes read from the file, not yet used
    size_t m_readPos = 0;
};
