#include "DrawingCheckExpect.h"
#include "DrawingCheck.h"

#include <iostream>

namespace drawcheck
{

namespace
{

::testing::AssertionResult Passes(const std::vector<Finding>& findings)
{
    if (findings.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << findings.size() << " findings of the drawing check:\n"
                                         << FindingsText(findings);
}

::testing::AssertionResult Within(const std::vector<Finding>& findings, const KnownFindings& known)
{
    const std::pair<FindingKind, int> limits[] = {
        {FindingKind::OverlappingTexts, known.overlappingTexts},
        {FindingKind::OutsideDrawingArea, known.outsideDrawingArea},
        {FindingKind::DuplicateEntities, known.duplicateEntities},
        {FindingKind::ChainDoesNotAddUp, known.chainsNotAddingUp},
        {FindingKind::CrowdedDimensionTexts, known.crowdedDimensionTexts},
        {FindingKind::PrintedValueNotMeasured, known.printedValuesNotMeasured},
    };
    std::string over;
    for (const auto& [kind, limit] : limits)
    {
        const int n = CountOf(findings, kind);
        if (n > limit)
            over += std::string(KindName(kind)) + ": " + std::to_string(n) + " where " + std::to_string(limit) +
                    " are known\n";
    }
    if (!findings.empty())
    {
        std::cout << "[drawing check] " << findings.size() << " findings:";
        for (const auto& [kind, limit] : limits)
            std::cout << " " << KindName(kind) << " " << CountOf(findings, kind) << " (known " << limit << ")";
        std::cout << "\n" << FindingsText(findings);
    }
    if (over.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "more findings of the drawing check than known:\n"
                                         << over << FindingsText(findings);
}

} // namespace

::testing::AssertionResult PassesDrawingCheck(const cadhost::Database& db)
{
    return Passes(CheckDrawing(db));
}

::testing::AssertionResult WithinKnownFindings(const cadhost::Database& db, const KnownFindings& known)
{
    return Within(CheckDrawing(db), known);
}

::testing::AssertionResult PassesDrawingCheck(const std::filesystem::path& drawing)
{
    std::vector<Finding> findings;
    std::string error;
    if (!CheckDxfFile(drawing, findings, error))
        return ::testing::AssertionFailure() << error;
    return Passes(findings);
}

::testing::AssertionResult WithinKnownFindings(const std::filesystem::path& drawing, const KnownFindings& known)
{
    std::vector<Finding> findings;
    std::string error;
    if (!CheckDxfFile(drawing, findings, error))
        return ::testing::AssertionFailure() << error;
    return Within(findings, known);
}

} // namespace drawcheck
