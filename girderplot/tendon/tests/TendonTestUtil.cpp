#include "TendonTestUtil.h"

#include "DrawingCheck.h"

#include "Dimension.h"
#include "TextEntities.h"

namespace plottest {

void TendonTest::SetUp()
{
    PlotTest::SetUp();
    InstallEmptyTitleBlock();
}

bool TendonTest::PrepareDriver(const Edit& edit)
{
    const auto path = WriteProject("tendon" + std::to_string(++m_projects) + ".bxp", edit);
    SetCurrentProject(path);
    m_driver = std::make_unique<CKxPretensionSheet>();
    return m_driver->Prepare() != 0;
}

int TendonTest::CountText(const CString& text)
{
    int n = 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Text))
        n += static_cast<const cadhost::TextEntity*>(o)->textString() == text ? 1 : 0;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::MText))
        n += static_cast<const cadhost::MTextEntity*>(o)->contents() == text ? 1 : 0;
    return n;
}

std::vector<const cadhost::Dimension*> TendonTest::Dimensions(const CString& text)
{
    std::vector<const cadhost::Dimension*> found;
    for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension)) {
        const auto* d = static_cast<const cadhost::Dimension*>(o);
        if (d->dimensionText() == text)
            found.push_back(d);
    }
    return found;
}

::testing::AssertionResult KeepsTheTextGap(const cadhost::Database& db)
{
    const std::vector<drawcheck::Finding> findings = drawcheck::CheckDrawing(db, {}, 0.3);
    if (drawcheck::CountOf(findings, drawcheck::FindingKind::CrowdedDimensionTexts) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << drawcheck::FindingsText(findings);
}

} // namespace plottest
