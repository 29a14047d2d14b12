#pragma once
// Fixture of the end cross-beam sheet tests: the rebar sheet fixture with a
// generator handed everything as HLGJ hands it over, kept after it drew so
// that its members and marks can be looked at.
#include "CKxDrawSteelCrossBeam.h"

#include "SteelSheetTestUtil.h"

#include <memory>

namespace plottest {

class CrossBeamTest : public SteelSheetTest
{
protected:
    // Whatever a test leaves drawn passes the drawing check.
    CrossBeamTest() { m_checkAtEnd = true; m_checkOutsideAtEnd = true; }

    // Where HLGJ puts page 1: two rows of 265 + 200 below the origin.
    static constexpr double kPageY = -930.0;

    // A generator handed over as HLGJ hands it (frame values, cast-in-place
    // scale for views 1 and 2, section scale for view 3, the project views)
    // that drew at (0, kPageY), in a fresh drawing when one was drawn before;
    // DrawWorking's result, false also when the project could not be read.
    bool Draw(const Edit& edit = {});
    // The generator as Draw left it.
    CKxDrawSteelCrossBeam& Beam() { return *m_beam; }

    using SteelSheetTest::CountEntities;
    static int CountEntities(cadhost::ObjectType type, const wchar_t* layer);
    // The drawing-area check of page k (0-based) of the sheet at kPageY.
    static void ExpectPageInsideArea(int page, int atLeast);

    std::unique_ptr<CKxDrawSteelCrossBeam> m_beam;
};

} // namespace plottest
