// girderplot_drawcheck [--gap F] [--lines] DRAWING.dxf ...: runs the sheets'
// drawing check (the ducts' and the title blocks' rules included) on DXF drawings and prints each
// finding, then a count per kind and file. --gap: the least gap between dimension texts, a fraction of
// their height, instead of the check's own. --lines: the lines through
// dimension texts are listed and counted too.
// Exit status 0 when no drawing has a finding, 1 when one has, 2 when a
// drawing cannot be read or no drawing is named.
#include "DrawingCheck.h"
#include "DuctCheck.h"
#include "TitleBlockCheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    int first = 1;
    double gap = drawcheck::kDimensionTextGap;
    if (argc > 2 && std::strcmp(argv[1], "--gap") == 0)
    {
        char* end = nullptr;
        gap = std::strtod(argv[2], &end);
        if (end == argv[2] || *end != '\0' || !(gap >= 0.0))
        {
            std::fprintf(stderr, "--gap takes a fraction of the text height, not \"%s\"\n", argv[2]);
            return 2;
        }
        first = 3;
    }
    bool lines = false;
    if (argc > first && std::strcmp(argv[first], "--lines") == 0)
    {
        lines = true;
        ++first;
    }
    if (argc <= first)
    {
        std::fprintf(stderr, "usage: girderplot_drawcheck [--gap F] [--lines] DRAWING.dxf ...\n");
        return 2;
    }
    int status = 0;
    for (int i = first; i < argc; ++i)
    {
        std::vector<drawcheck::Finding> findings;
        std::string error;
        if (!drawcheck::CheckDxfFile(argv[i], findings, error, {}, gap))
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 2;
            continue;
        }
        std::vector<drawcheck::Finding> ducts;
        if (!drawcheck::CheckDucts(argv[i], ducts, error))
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 2;
            continue;
        }
        findings.insert(findings.end(), ducts.begin(), ducts.end());
        std::vector<drawcheck::Finding> titles;
        if (!drawcheck::CheckTitleBlocks(argv[i], titles, error))
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 2;
            continue;
        }
        findings.insert(findings.end(), titles.begin(), titles.end());
        if (lines)
        {
            std::vector<drawcheck::Finding> struck;
            if (!drawcheck::CheckLinesThroughTexts(argv[i], struck, error))
            {
                std::fprintf(stderr, "%s\n", error.c_str());
                status = 2;
                continue;
            }
            findings.insert(findings.end(), struck.begin(), struck.end());
        }
        std::fputs(drawcheck::FindingsText(findings).c_str(), stdout);
        std::printf("%s: %zu findings", argv[i], findings.size());
        for (auto kind : {drawcheck::FindingKind::OverlappingTexts, drawcheck::FindingKind::OutsideDrawingArea,
                          drawcheck::FindingKind::DuplicateEntities, drawcheck::FindingKind::ChainDoesNotAddUp,
                          drawcheck::FindingKind::CrowdedDimensionTexts,
                          drawcheck::FindingKind::LineThroughDimensionText,
                          drawcheck::FindingKind::DuctOutOfConcrete, drawcheck::FindingKind::DuctsTooClose,
                          drawcheck::FindingKind::TextInTitleBlock,
                          drawcheck::FindingKind::PrintedValueNotMeasured})
            std::printf(", %s %d", drawcheck::KindName(kind), drawcheck::CountOf(findings, kind));
        std::printf("\n");
        if (!findings.empty() && status == 0)
            status = 1;
    }
    return status;
}
