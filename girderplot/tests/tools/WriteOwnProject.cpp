// write_own_project FILE.bxp: an engineer's own bridge for the main job's
// check: the default project with two mid spans and longer side spans
// (70 + 120 + 120 + 70 m), refused when the project's own check finds an
// error in it. With --no-diaphragm the mid-span diaphragm is switched off.
#include "CKxProject.h"
#include "CKxProjectFile.h"
#include "CArray.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const bool noDiaphragm = argc == 3 && std::string(argv[1]) == "--no-diaphragm";
    if (argc != 2 && !noDiaphragm)
    {
        std::fprintf(stderr, "usage: write_own_project [--no-diaphragm] FILE.bxp\n");
        return 2;
    }
    const char* file = argv[argc - 1];
    CKxProject project;
    project.m_General.m_SpanLayout.m_iMidSpanCount = 2;
    // A side span 4 m longer: the side cast-in-place segment takes the 4 m.
    project.m_General.m_SpanLayout.m_dSideSpan = 70.0;
    project.m_Contour.m_LongitudinalStag.m_dSideCastLength += 4.0;
    if (noDiaphragm)
        project.m_Contour.m_MidSpanDiaphragm.m_iExist = 0;
    CStringArray messages;
    project.GetDataErrorInfo(messages);
    for (int i = 0; i < messages.GetSize(); ++i)
        // The default tendons' layout findings (they name a tendon) come
        // with every girder drawn from it; the girder itself must pass.
        if (!messages[i].IsEmpty() && messages[i][0] == L'E' && messages[i].Find(L"钢束") < 0)
        {
            std::fprintf(stderr, "write_own_project: the project check refuses it: %s\n",
                         messages[i].ToUtf8().c_str());
            return 1;
        }
    const CString path = CString::FromUtf8(file);
    if (CKxProjectFile::WriteFile(path, &project) != CKxProjectFile::FileOk)
    {
        std::fprintf(stderr, "write_own_project: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
