#pragma once
// The binary project file (.bxp): the format number 6 as int32, then the
// project in its version frame, in the Windows framework's archive layout.
// Only static members. Every reading form reads into a scratch project and
// hands it over only when the whole read succeeded, so a failed read leaves
// the caller's project as it was.
class CArchive;
class CKxProject;
class CString;

class CKxProjectFile
{
public:
    enum ErrorStatus
    {
        FileOk = 0,         // the operation completed
        FileNotCreated = 1, // the file cannot be created or written (the old file, if any, is kept)
        FileNotOpened = 2,  // the file cannot be opened for reading
        FileTooNew = 3,     // format number above 6, or an object version above its class's
        FileDamaged = 4,    // the data ends early or holds values no writer produces
        FileNotProject = 5  // shorter than a format number, or one no project file has (below 1 or
                            // far above this build's): not a project file
    };

    // Highest format number this build reads; every file is written with it.
    static constexpr int FormatVersion = 6;
    // Format numbers above this are no newer project file but other bytes.
    static constexpr int MaxFutureFormat = 1000;

    // Writes a temporary file in the target's folder and renames it over the
    // target when it is complete, so a failed write keeps the old file; a
    // symbolic link in the target's place is replaced, not followed. On
    // FileNotCreated, reason (optional) gets why in a user's words ("磁盘已满",
    // "没有写入权限", "文件夹不存在"), or stays empty.
    static ErrorStatus WriteFile(const CString& path, CKxProject* project, CString* reason = nullptr);
    static ErrorStatus ReadFile(const CString& path, CKxProject* project);

    // Archive forms on an archive the caller owns (neither flushed nor
    // closed). Writing into a loading archive throws CArchiveException
    // (readOnly), reading from a storing one CArchiveException (writeOnly).
    static ErrorStatus WriteFile(CArchive& ar, CKxProject* project);
    static ErrorStatus ReadFile(CArchive& ar, CKxProject* project);
    // WriteFile when the archive is storing, else ReadFile.
    static ErrorStatus SerializeFile(CArchive& ar, CKxProject* project);

    // A sentence for the user about a status, for a report or a log.
    static const wchar_t* GetStatusText(ErrorStatus status);
    // The words for a user of why a file could not be written, by the cause
    // of the platform's file exception ("磁盘已满" for diskFull); empty for
    // causes without any.
    static const wchar_t* GetReasonText(int fileExceptionCause);
};
