#include "DrawingCheckExpect.h"
#include "DrawingCheck.h"
#include "DuctCheck.h"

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
        {FindingKind::DuctOutOfConcrete, 0},
        {FindingKind::DuctsTooClose, 0},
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

// The drawing check with the ducts' rules.
std::vector<Finding> WholeCheck(const cadhost::Database& db)
{
    std::vector<Finding> findings = CheckDrawing(db);
    const std::vector<Finding> ducts = CheckDucts(db);
    findings.insert(findings.end(), ducts.begin(), ducts.end());
    return findings;
}

bool WholeCheck(const std::filesystem::path& drawing, std::vector<Finding>& findings, std::string& error)
{
    std::vector<Finding> ducts;
    if (!CheckDxfFile(drawing, findings, error) || !CheckDucts(drawing, ducts, error))
        return false;
    findings.insert(findings.end(), ducts.begin(), ducts.end());
    return true;
}

} // namespace

::testing::AssertionResult PassesDrawingCheck(const cadhost::Database& db)
{
    return Passes(WholeCheck(db));
}

::testing::AssertionResult WithinKnownFindings(const cadhost::Database& db, const KnownFindings& known)
{
    return Within(WholeCheck(db), known);
}

::testing::AssertionResult PassesDrawingCheck(const std::filesystem::path& drawing)
{
    std::vector<Finding> findings;
    std::string error;
    if (!WholeCheck(drawing, findings, error))
        return ::testing::AssertionFailure() << error;
    return Passes(findings);
}

::testing::AssertionResult WithinKnownFindings(const std::filesystem::path& drawing, const KnownFindings& known)
{
    std::vector<Finding> findings;
    std::string error;
    if (!WholeCheck(drawing, findings, error))
        return ::testing::AssertionFailure() << error;
    return Within(findings, known);
}

} // namespace drawcheck
