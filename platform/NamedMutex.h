#pragma once
// Mutex named across processes, standing in for a Windows named mutex: an
// advisory lock (flock) on the file <dir>/<name>.lock, where dir is
// $XDG_RUNTIME_DIR/boxgirder or /tmp/boxgirder-<uid>. The lock goes with the
// object (and with the process when it ends). Characters of the name that
// are not safe in a file name are escaped, so a name never leaves the folder.
#include "CString.h"

class CNamedMutex
{
public:
    // Creates the mutex and tries to own it at once.
    explicit CNamedMutex(const CString& name);
    ~CNamedMutex();
    CNamedMutex(const CNamedMutex&) = delete;
    CNamedMutex& operator=(const CNamedMutex&) = delete;

    // True when this object owns the mutex; false when another object or
    // process held it already (the Windows "already exists" case) or the
    // lock file could not be made.
    bool IsOwner() const { return m_fd >= 0; }
    bool AlreadyExists() const { return m_alreadyExists; }

    // Whether some process (this one included) holds the mutex now.
    static bool IsHeld(const CString& name);
    // The lock file of a name.
    static std::string LockPath(const CString& name);

private:
    int m_fd = -1;
    bool m_alreadyExists = false;
};
