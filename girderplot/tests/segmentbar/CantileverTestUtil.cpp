#include "CantileverTestUtil.h"

#include "BlockReference.h"
#include "Database.h"

#include "CKdDraw.h"

#include <filesystem>
#include <string>

namespace plottest {

void CantileverTest::SetUp()
{
    DiaphragmTest::SetUp();
    std::filesystem::create_directories(m_installation / "Support");
    ASSERT_EQ(cadhost::Database().saveAs(m_installation / "Support" / "TK.dxf"), cadhost::DbStatus::Ok);
}

void CantileverTest::UseProject(const Edit& edit)
{
    SetCurrentProject(WriteProject("cantilever" + std::to_string(++m_cantileverProjects) + ".bxp", edit));
}

bool CantileverTest::PrepareCantilever(const Edit& edit)
{
    cadhost::host().newDrawing();
    UseProject(edit);
    m_cantileverSheet = std::make_unique<TestCantileverSheet>();
    m_cantilever = std::make_unique<CKxDrawCantilever>();
    if (!m_cantileverSheet->Preamble(false))
        return false;
    m_cantileverSheet->HandOverCantilever(*m_cantilever);
    return true;
}

int CantileverTest::DrawSegment(int segment, const Edit& edit, const CKmPoint3d& origin)
{
    if (!PrepareCantilever(edit))
        return 0;
    return m_cantilever->DrawWorking(origin, segment, 0);
}

std::vector<std::pair<double, double>> CantileverTest::FramePlaces()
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

} // namespace plottest
