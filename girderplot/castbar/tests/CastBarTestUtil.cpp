#include "CastBarTestUtil.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "BlockReference.h"
#include "Database.h"
#include "TextEntities.h"

#include "CKdDraw.h"

namespace plottest {

void CastBarTest::SetUp()
{
    PlotTest::SetUp();
    std::filesystem::create_directories(m_installation / "Support");
    ASSERT_EQ(cadhost::Database().saveAs(m_installation / "Support" / "TK.dxf"), cadhost::DbStatus::Ok);
}

void CastBarTest::UseProject(const Edit& edit)
{
    SetCurrentProject(WriteProject("project" + std::to_string(++m_projects) + ".bxp", edit));
}

bool CastBarTest::PrepareClosure(const Edit& edit)
{
    UseProject(edit);
    m_sheet = std::make_unique<CKxSteelSheet>();
    if (!m_sheet->GetProjectData())
        return false;
    m_sheet->InitDocumentCondition();
    m_sheet->SetControlParam();
    m_sheet->m_objContour.ContourInit();
    m_sheet->m_objContour.m_TrigidContour[0].InitModulus();
    m_closure = std::make_unique<CKxDrawSteelClosure>();
    m_closure->m_dFrameWidth = m_sheet->m_dSheetWidth;
    m_closure->m_dFrameHeight = m_sheet->m_dSheetHeight;
    m_closure->m_dFrameMarginX = m_sheet->m_dSheetMarginX;
    m_closure->m_dFrameMarginY = m_sheet->m_dSheetMarginY;
    m_closure->m_Contour = m_sheet->m_objContour;
    m_closure->m_Steel = m_sheet->m_objSteel;
    m_closure->InitByDocument(m_sheet.get());
    for (int v = 0; v < 3; ++v)
        m_closure->m_dViewScale[v] = 50.0;
    return true;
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

std::vector<std::pair<double, double>> CastBarTest::FramePlaces()
{
    std::vector<std::pair<double, double>> places;
    const CKdObjectId tk = CKdDraw::GetBlockId(L"TK");
    for (const cadhost::DbObject* r : entities(cadhost::ObjectType::BlockReference)) {
        const auto* ref = static_cast<const cadhost::BlockReference*>(r);
        if (ref->blockId() == tk.ConvertTo())
            places.emplace_back(ref->position().x, ref->position().y);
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
