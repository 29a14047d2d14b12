#include "CrossBeamTestUtil.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "Database.h"
#include "TextEntities.h"

namespace plottest {

void CrossBeamTest::SetUp()
{
    PlotTest::SetUp();
    InstallEmptyTitleBlock();
}

void CrossBeamTest::UseProject(const Edit& edit)
{
    SetCurrentProject(WriteProject("project" + std::to_string(++m_projects) + ".bxp", edit));
}

bool CrossBeamTest::Draw(const Edit& edit)
{
    UseProject(edit);
    m_sheet = std::make_unique<CKxSteelSheet>();
    if (!m_sheet->GetProjectData())
        return false;
    CKxSteelSheet& sheet = *m_sheet;
    sheet.InitDocumentCondition();
    sheet.SetControlParam();
    sheet.SetCurDimstyle(sheet.m_dViewScale[2]);
    sheet.m_objContour.ContourInit();
    sheet.m_objContour.m_TrigidContour[0].InitModulus();
    m_beam = std::make_unique<CKxDrawSteelCrossBeam>();
    CKxDrawSteelCrossBeam& g = *m_beam;
    g.m_dFrameWidth = sheet.m_dSheetWidth;
    g.m_dFrameHeight = sheet.m_dSheetHeight;
    g.m_dFrameMarginX = sheet.m_dSheetMarginX;
    g.m_dFrameMarginY = sheet.m_dSheetMarginY;
    sheet.m_dViewScale[0] = sheet.m_pDrawScale->m_dSteelCast;
    sheet.m_dViewScale[1] = sheet.m_pDrawScale->m_dSteelCast;
    sheet.m_dViewScale[2] = sheet.m_pDrawScale->m_dSteelSection;
    g.m_projContour = sheet.m_objContour;
    g.m_projSteel = sheet.m_objSteel;
    g.InitByDocument(&sheet);
    return g.DrawWorking(CKmPoint3d(0.0, kPageY, 0.0));
}

std::vector<std::pair<double, double>> CrossBeamTest::TextPlaces(const CString& text)
{
    std::vector<std::pair<double, double>> places;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* entity = static_cast<const cadhost::TextEntity*>(t);
        if (entity->textString() == text)
            places.emplace_back(entity->position().x, entity->position().y);
    }
    return places;
}

int CrossBeamTest::CountTextContaining(const CString& part)
{
    return static_cast<int>(TextPlacesContaining(part).size());
}

std::vector<std::pair<double, double>> CrossBeamTest::TextPlacesContaining(const CString& part)
{
    std::vector<std::pair<double, double>> places;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* entity = static_cast<const cadhost::TextEntity*>(t);
        if (entity->textString().Find(part) >= 0)
            places.emplace_back(entity->position().x, entity->position().y);
    }
    return places;
}

int CrossBeamTest::CountEntities()
{
    int count = 0;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        count += db().object(id)->isErased() ? 0 : 1;
    return count;
}

int CrossBeamTest::CountEntities(cadhost::ObjectType type, const wchar_t* layer)
{
    return static_cast<int>(entities(type, layer).size());
}

void CrossBeamTest::ExpectPageInsideArea(int page, int atLeast)
{
    std::vector<std::string> outside;
    const int inside = CheckPageArea(630.0 * page, kPageY, outside);
    EXPECT_GE(inside, atLeast) << "page " << page + 1;
    for (const std::string& o : outside)
        ADD_FAILURE() << "page " << page + 1 << " outside its drawing area: " << o;
}

} // namespace plottest
