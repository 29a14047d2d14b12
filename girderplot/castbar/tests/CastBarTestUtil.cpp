#include "CastBarTestUtil.h"

#include "CKxDrawScale.h"

#include "CKmPoint3d.h"

namespace plottest {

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

} // namespace plottest
