#include "DiaphragmTestUtil.h"

#include "Dimension.h"

#include <stdexcept>
#include <string>

namespace plottest {

bool DiaphragmTest::Prepare(const Edit& edit)
{
    cadhost::host().newDrawing();
    SetCurrentProject(WriteProject("project" + std::to_string(++m_projects) + ".bxp", edit));
    m_sheet = std::make_unique<TestSteelSheet>();
    m_diaphragm = std::make_unique<CKxDrawMidSpanDiaphragm>();
    if (!m_sheet->Preamble(true))
        return false;
    m_sheet->HandOverMidSpanDiaphragm(*m_diaphragm);
    return true;
}

bool DiaphragmTest::Draw(const Edit& edit, const CKmPoint3d& origin)
{
    if (!Prepare(edit))
        return false;
    return m_diaphragm->DrawWorking(origin);
}

const CKdSteelMark& DiaphragmTest::Mark(int slot) const
{
    const CKdSteelMark* mark = m_diaphragm->m_SteelMark.Mark(slot);
    if (!mark)
        throw std::logic_error("no mark in the slot");
    return *mark;
}

std::vector<CString> DiaphragmTest::ExistingCodes() const
{
    std::vector<CString> codes;
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot) {
        if (m_diaphragm->m_SteelMark.Exists(slot))
            codes.push_back(Mark(slot).GetSteelCode());
    }
    return codes;
}

std::vector<DiaphragmTest::MarkSummary> DiaphragmTest::Summary() const
{
    std::vector<MarkSummary> marks;
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot) {
        if (m_diaphragm->m_SteelMark.Exists(slot)) {
            const CKdSteelMark& m = Mark(slot);
            marks.emplace_back(m.GetSteelCode(), m.m_iCount1, m.m_dLength);
        }
    }
    return marks;
}

int DiaphragmTest::CountEntities()
{
    int count = 0;
    for (cadhost::ObjectId id : db().entityIds(db().modelSpaceId()))
        count += db().object(id)->isErased() ? 0 : 1;
    return count;
}

std::vector<const cadhost::TextEntity*> DiaphragmTest::TextEntities(const CString& text)
{
    std::vector<const cadhost::TextEntity*> found;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* entity = static_cast<const cadhost::TextEntity*>(t);
        if (entity->textString() == text)
            found.push_back(entity);
    }
    return found;
}

std::map<CString, int> DiaphragmTest::DimensionTexts()
{
    std::map<CString, int> texts;
    for (const cadhost::DbObject* d : entities(cadhost::ObjectType::Dimension))
        ++texts[static_cast<const cadhost::Dimension*>(d)->dimensionText()];
    return texts;
}

std::vector<std::tuple<CString, double, double>> DiaphragmTest::TextPlaces()
{
    std::vector<std::tuple<CString, double, double>> places;
    for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text)) {
        const auto* entity = static_cast<const cadhost::TextEntity*>(t);
        places.emplace_back(entity->textString(), entity->position().x, entity->position().y);
    }
    return places;
}

} // namespace plottest
