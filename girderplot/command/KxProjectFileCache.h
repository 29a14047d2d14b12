#pragma once
// The project files the commands read, kept as read: every command reads the
// current project again, and a file unchanged since (the same file, its
// modification time and size) is not parsed again. One file is kept, the one
// read last with success.
#include "KxPlotBuild.h"

#include "CKxProjectFile.h"

class CKxProject;
class CString;

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxProjectFileCache
{
// CKxProjectFile::ReadFile(path, project), with its results and the project
// it gives, from the kept copy when the file is unchanged.
CKxProjectFile::ErrorStatus Read(const CString& path, CKxProject* project);
} // namespace KxProjectFileCache

GIRDERPLOT_END_NAMESPACE
