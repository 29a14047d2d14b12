#include "CrossBeamTestUtil.h"

#include "CKmPoint3d.h"

#include <string>
#include <vector>

namespace plottest {

bool CrossBeamTest::Draw(const Edit& edit)
{
    // A second project is drawn alone, not over the first.
    if (m_beam)
        cadhost::host().newDrawing();
    if (!PrepareSheet(edit))
        return false;
    m_beam = std::make_unique<CKxDrawSteelCrossBeam>();
    m_sheet->HandOverCrossBeam(*m_beam);
    return m_beam->DrawWorking(CKmPoint3d(0.0, kPageY, 0.0));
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
