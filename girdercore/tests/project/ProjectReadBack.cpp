#include "ProjectReadBack.h"

#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "DataBytes.h"

#include <gtest/gtest.h>

CKxProject ReadBack(const CKxProject& source)
{
    TestFolder folder;
    const CString path = CString::FromUtf8((folder / "view.bxp").string());
    CKxProject written = source;
    EXPECT_EQ(CKxProjectFile::WriteFile(path, &written), CKxProjectFile::FileOk);
    CKxProject project;
    project.ParamClear();
    EXPECT_EQ(CKxProjectFile::ReadFile(path, &project), CKxProjectFile::FileOk);
    return project;
}
