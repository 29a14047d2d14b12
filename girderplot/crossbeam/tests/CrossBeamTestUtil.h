#pragma once
// Fixture of the end cross-beam sheet tests: projects written with the
// defaults (changed by an edit), a sheet that read them and a generator
// handed everything as HLGJ hands it over, kept after it drew so that its
// members and marks can be looked at.
#include "CKxDrawSteelCrossBeam.h"
#include "CKxSteelSheet.h"

#include "PlotTestUtil.h"

#include "CKmPoint3d.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plottest {

class CrossBeamTest : public PlotTest
{
protected:
    using Edit = std::function<void(CKxProject&)>;
    // Where HLGJ puts page 1: two rows of 265 + 200 below the origin.
    static constexpr double kPageY = -930.0;

    // An empty title block, so that every page's frame is inserted.
    void SetUp() override;

    // Writes the project and makes it current.
    void UseProject(const Edit& edit = {});
    // A generator handed over as HLGJ hands it (frame values, cast-in-place
    // scale for views 1 and 2, section scale for view 3, the project views)
    // that drew at (0, kPageY); DrawWorking's result, false also when the
    // project could not be read.
    bool Draw(const Edit& edit = {});
    // The generator as Draw left it.
    CKxDrawSteelCrossBeam& Beam() { return *m_beam; }

    static std::vector<std::pair<double, double>> TextPlaces(const CString& text);
    // Single-line texts that contain the part, and where they stand.
    static int CountTextContaining(const CString& part);
    static std::vector<std::pair<double, double>> TextPlacesContaining(const CString& part);
    static int CountEntities();
    static int CountEntities(cadhost::ObjectType type, const wchar_t* layer);
    // The drawing-area check of page k (0-based) of the sheet at kPageY.
    static void ExpectPageInsideArea(int page, int atLeast);

    std::unique_ptr<CKxSteelSheet> m_sheet;
    std::unique_ptr<CKxDrawSteelCrossBeam> m_beam;

private:
    int m_projects = 0;
};

} // namespace plottest
