#pragma once
// Project-file bytes for the tests: written and read through the archive
// forms of the project file over memory.
#include "CKxProjectFile.h"
#include "DataBytes.h"

class CKxProject;

// The bytes of a project file holding project.
Bytes ProjectFileBytes(const CKxProject& project);
// Reads a project file's bytes into project; returns the status.
CKxProjectFile::ErrorStatus ReadProjectBytes(const Bytes& bytes, CKxProject& project);
// A project whose every part differs from the defaults, to see that a read
// replaces or keeps all of it.
CKxProject ChangedProject();
