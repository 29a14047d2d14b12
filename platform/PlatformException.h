#pragma once
// Exceptions of the platform layer: the framework's invalid-argument and
// archive exceptions. Both derive from std::exception so a caller may catch
// either the precise type or everything from the platform at once.
#include <exception>
#include <string>

class CPlatformException : public std::exception
{
public:
    explicit CPlatformException(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// Thrown by array and string accessors given an index outside their range.
class CInvalidArgException : public CPlatformException
{
public:
    using CPlatformException::CPlatformException;
};

// Ends a binary-archive or file operation; m_cause tells why.
class CArchiveException : public CPlatformException
{
public:
    enum Cause
    {
        none = 0,
        genericException = 1, // cannot open, read or write the file
        readOnly = 2,         // storing into a loading archive
        endOfFile = 3,        // read past the end of the data
        writeOnly = 4,        // loading from a storing archive
        badIndex = 5,
        badClass = 6,
        badSchema = 7         // stored data this build cannot read
    };

    CArchiveException(Cause cause, std::string message)
        : CPlatformException(std::move(message)), m_cause(cause) {}

    Cause m_cause = none;
};

// Thrown by CFile and its kinds when a file cannot be opened, read or
// written; m_cause tells why, m_strFileName which file.
class CFileException : public CPlatformException
{
public:
    enum Cause
    {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14
    };

    CFileException() : CPlatformException(std::string()) {}
    CFileException(Cause cause, std::string message, std::string fileName = std::string())
        : CPlatformException(std::move(message)), m_cause(cause), m_strFileName(std::move(fileName)) {}

    Cause m_cause = none;
    std::string m_strFileName; // UTF-8
};
