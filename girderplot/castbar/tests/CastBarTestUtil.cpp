#include "CastBarTestUtil.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "Database.h"
#include "TextEntities.h"

namespace plottest {

void CastBarTest::SetUp()
{
    PlotTest::SetUp();
    InstallEmptyTitleBlock();
}

void CastBarTest::UseProject(const Edit& edit)
{
    SetCurrentProject(WriteProject("project" + std::to_string(++m_projects) + ".bxp", edit));
}

bool CastBarTest::PrepareSheet(const Edit& edit)
{
    UseProject(edit);
    m_sheet = std::make_unique<Sheet>();
    return m_sheet->Preamble(true);
}

bool CastBarTest::PrepareClosure(const Edit& edit)
{
    if (!PrepareSheet(edit))
        return false;
    m_closure = std::make_unique<CKxDrawSteelClosure>();
    m_sheet->HandOverSheet(*m_closure, m_sheet->m_pDrawScale->m_dSteelClosure);
    return true;
}

bool CastBarTest::PrepareCast(const Edit& edit)
{
    if (!PrepareSheet(edit))
        return false;
    m_cast = std::make_unique<CKxDrawSteelCast>();
    CKxDrawSteelCast& c = *m_cast;
    m_sheet->HandOverSheet(c, m_sheet->m_pDrawScale->m_dSteelCast);
    // DrawWorking's first steps: page 0 with E—E, the views at the elevation scale.
    return c.DrawSectionPage(CKmPoint3d());
}

int CastBarTest::CountText(const CString& text)
{
    return static_cast<int>(TextPlaces(text).size());
}

int CastBarTest::CountTextContaining(const CString& part)
{
    int count = 0;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const CString s = static_cast<const cadhost::TextEntity*>(t)->textString();
        count += s.Find(part) >= 0 ? 1 : 0;
    }
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::MText)) {
        const CString s = static_cast<const cadhost::MTextEntity*>(t)->contents();
        count += s.Find(part) >= 0 ? 1 : 0;
    }
    return count;
}

std::vector<std::pair<double, double>> CastBarTest::TextPlaces(const CString& text)
{
    std::vector<std::pair<double, double>> places;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* entity = static_cast<const cadhost::TextEntity*>(t);
        if (entity->textString() == text)
            places.emplace_back(entity->position().x, entity->position().y);
    }
    return places;
}

std::vector<std::pair<double, double>> CastBarTest::TextPlacesContaining(const CString& part)
{
    std::vector<std::pair<double, double>> places;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* entity = static_cast<const cadhost::TextEntity*>(t);
        if (entity->textString().Find(part) >= 0)
            places.emplace_back(entity->position().x, entity->position().y);
    }
    return places;
}

int CastBarTest::CountEntities()
{
    int count = 0;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        count += db().object(id)->isErased() ? 0 : 1;
    return count;
}

} // namespace plottest
