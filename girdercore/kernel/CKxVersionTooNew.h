#pragma once
// Thrown by the versioned loading of a data object whose stored version is
// above its class's version: the payload layout is unknown, so nothing
// behind that point can be read in step and the whole read stops. The
// message to the user has already been shown when this is thrown; the file
// operation that began the read turns it into its "file too new" status.
#include <exception>

class CKxVersionTooNew : public std::exception
{
public:
    CKxVersionTooNew(int storedVersion, int classVersion)
        : m_iStoredVersion(storedVersion), m_iClassVersion(classVersion) {}

    const char* what() const noexcept override { return "stored object version above its class version"; }

    int m_iStoredVersion; // version found in the stream
    int m_iClassVersion;  // highest version this build reads
};
