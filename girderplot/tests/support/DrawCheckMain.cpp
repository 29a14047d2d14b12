// girderplot_drawcheck DRAWING.dxf ...: runs the sheets' drawing check on
// DXF drawings and prints each finding, then a count per kind and file.
// Exit status 0 when no drawing has a finding, 1 when one has, 2 when a
// drawing cannot be read or no drawing is named.
#include "DrawingCheck.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: girderplot_drawcheck DRAWING.dxf ...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i)
    {
        std::vector<drawcheck::Finding> findings;
        std::string error;
        if (!drawcheck::CheckDxfFile(argv[i], findings, error))
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 2;
            continue;
        }
        std::fputs(drawcheck::FindingsText(findings).c_str(), stdout);
        std::printf("%s: %zu findings", argv[i], findings.size());
        for (auto kind : {drawcheck::FindingKind::OverlappingTexts, drawcheck::FindingKind::OutsideDrawingArea,
                          drawcheck::FindingKind::DuplicateEntities, drawcheck::FindingKind::ChainDoesNotAddUp})
            std::printf(", %s %d", drawcheck::KindName(kind), drawcheck::CountOf(findings, kind));
        std::printf("\n");
        if (!findings.empty() && status == 0)
            status = 1;
    }
    return status;
}
