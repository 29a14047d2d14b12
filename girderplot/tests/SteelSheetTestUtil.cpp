#include "SteelSheetTestUtil.h"

#include "Database.h"
#include "TextEntities.h"

#include <string>

namespace plottest {

void SteelSheetTest::SetUp()
{
    PlotTest::SetUp();
    InstallEmptyTitleBlock();
}

void SteelSheetTest::UseProject(const Edit& edit)
{
    SetCurrentProject(WriteProject("project" + std::to_string(++m_projects) + ".bxp", edit));
}

bool SteelSheetTest::PrepareSheet(const Edit& edit)
{
    UseProject(edit);
    m_sheet = std::make_unique<Sheet>();
    return m_sheet->Preamble(true);
}

int SteelSheetTest::CountText(const CString& text)
{
    return static_cast<int>(TextPlaces(text).size());
}

int SteelSheetTest::CountTextContaining(const CString& part)
{
    int count = static_cast<int>(TextPlacesContaining(part).size());
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::MText)) {
        const CString s = static_cast<const cadhost::MTextEntity*>(t)->contents();
        count += s.Find(part) >= 0 ? 1 : 0;
    }
    return count;
}

std::vector<std::pair<double, double>> SteelSheetTest::TextPlaces(const CString& text)
{
    std::vector<std::pair<double, double>> places;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* entity = static_cast<const cadhost::TextEntity*>(t);
        if (entity->textString() == text)
            places.emplace_back(entity->position().x, entity->position().y);
    }
    return places;
}

std::vector<std::pair<double, double>> SteelSheetTest::TextPlacesContaining(const CString& part)
{
    std::vector<std::pair<double, double>> places;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* entity = static_cast<const cadhost::TextEntity*>(t);
        if (entity->textString().Find(part) >= 0)
            places.emplace_back(entity->position().x, entity->position().y);
    }
    return places;
}

int SteelSheetTest::CountEntities()
{
    int count = 0;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        count += db().object(id)->isErased() ? 0 : 1;
    return count;
}

} // namespace plottest
