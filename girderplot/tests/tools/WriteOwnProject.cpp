// write_own_project FILE.bxp: an engineer's own bridge for the main job's
// check: the default project with two mid spans (66 + 120 + 120 + 66 m),
// refused when the project's own check finds an error in it.
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CStringArray.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: write_own_project FILE.bxp\n");
        return 2;
    }
    CKxProject project;
    project.m_General.m_SpanLayout.m_iMidSpanCount = 2;
    CStringArray messages;
    project.GetDataErrorInfo(messages);
    for (int i = 0; i < messages.GetSize(); ++i)
        if (!messages[i].IsEmpty() && messages[i][0] == L'E')
        {
            std::fprintf(stderr, "write_own_project: the project check refuses it: %s\n",
                         messages[i].ToUtf8().c_str());
            return 1;
        }
    const CString path = CString::FromUtf8(argv[1]);
    if (CKxProjectFile::WriteFile(path, &project) != CKxProjectFile::FileOk)
    {
        std::fprintf(stderr, "write_own_project: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
