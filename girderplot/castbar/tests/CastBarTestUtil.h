#pragma once
// Fixture of the cast-in-place and closure sheet tests: the rebar sheet
// fixture with a closure or cast generator handed everything as HLDGJ or
// XJGJ hands it over, kept after it drew so that its marks can be looked at.
#include "CKxDrawSteelCast.h"
#include "CKxDrawSteelClosure.h"

#include "SteelSheetTestUtil.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plottest {

// The cells on a deck wide enough for them (SetCells), at the scales such a
// deck needs to fit the pages: from three cells (17 m) the cast-in-place
// and closure views at 1:100 and the cross-sections at 1:75 (1:100 from
// four cells, 21 m).
void SetWideDeckCells(CKxProject& p, int cells);

class CastBarTest : public SteelSheetTest
{
protected:
    // Whatever a test leaves drawn passes the drawing check.
    CastBarTest() { m_checkAtEnd = true; }

    // A sheet that read the current project and set up its document, and a
    // closure generator handed over as HLDGJ does (mid-span kind with the
    // kinds flag of the project); false when the project could not be read.
    bool PrepareClosure(const Edit& edit = {});
    // A cast generator handed over as XJGJ hands it, through its cross
    // section (at page 1's main view) and the scaling to drawing units; no
    // other view drawn. False when the project could not be read or the
    // section failed.
    bool PrepareCast(const Edit& edit = {});

    // Pairs of label circles (circles on the dimension layer with a text
    // centred in them; those right of `minX` only) whose clear gap is below
    // `gap`: "11/11a 0.00 at (x, y)".
    static std::vector<std::string> MarkCirclesCloserThan(double gap, double minX = -1e300);
    // Pairs of bar dots (bar-layer polylines of two vertices less than one
    // apart) among the model-space entities from index `first` on whose
    // centres stand closer than the dot's diameter `dot`: "(x, y)/(x, y)";
    // the number of dots found into `found`.
    static std::vector<std::string> DotsCoveringEachOther(std::size_t first, double dot, std::size_t& found);

    std::unique_ptr<CKxDrawSteelClosure> m_closure;
    std::unique_ptr<CKxDrawSteelCast> m_cast;
};

// Whole sheets drawn on their pages: nothing they leave drawn runs out of a
// page's drawing area either.
class CastSheetTest : public CastBarTest
{
protected:
    CastSheetTest() { m_checkOutsideAtEnd = true; }
};

} // namespace plottest
