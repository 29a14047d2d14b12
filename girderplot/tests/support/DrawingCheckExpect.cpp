#include "DrawingCheckExpect.h"
#include "DrawingCheck.h"

#include <iostream>

namespace drawcheck
{

::testing::AssertionResult PassesDrawingCheck(const cadhost::Database& db)
{
    const std::vector<Finding> findings = CheckDrawing(db);
    if (findings.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << findings.size() << " findings of the drawing check:\n"
                                         << FindingsText(findings);
}

::testing::AssertionResult WithinKnownFindings(const cadhost::Database& db, const KnownFindings& known)
{
    const std::vector<Finding> findings = CheckDrawing(db);
    const std::pair<FindingKind, int> limits[] = {
        {FindingKind::OverlappingTexts, known.overlappingTexts},
        {FindingKind::OutsideDrawingArea, known.outsideDrawingArea},
        {FindingKind::DuplicateEntities, known.duplicateEntities},
        {FindingKind::ChainDoesNotAddUp, known.chainsNotAddingUp},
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
        std::cout << "[drawing check] " << findings.size() << " known findings:\n" << FindingsText(findings);
    if (over.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "more findings of the drawing check than known:\n"
                                         << over << FindingsText(findings);
}

} // namespace drawcheck
