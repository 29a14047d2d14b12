#include "CantileverTestUtil.h"

#include <string>

namespace plottest {

void CantileverTest::SetUp()
{
    DiaphragmTest::SetUp();
    InstallEmptyTitleBlock();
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

} // namespace plottest
