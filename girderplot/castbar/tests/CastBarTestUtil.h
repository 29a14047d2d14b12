#pragma once
// Fixture of the cast-in-place and closure sheet tests: projects written with
// the defaults (changed by an edit), the host's drawing read back (texts,
// title-block frames) and a closure or cast generator handed everything as
// HLDGJ or XJGJ hands it over, kept after it drew so that its marks can be
// looked at.
#include "CKxDrawSteelCast.h"
#include "CKxDrawSteelClosure.h"
#include "CKxSteelSheet.h"

#include "PlotTestUtil.h"

#include "CKmPoint3d.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plottest {

class CastBarTest : public PlotTest
{
protected:
    using Edit = std::function<void(CKxProject&)>;

    // An empty title block in the installation's support folder, so that
    // every page's frame is inserted.
    void SetUp() override;

    // Writes the project and makes it current.
    void UseProject(const Edit& edit = {});
    // A sheet that read the current project and set up its document, and a
    // closure generator handed over as HLDGJ does (mid-span kind with the
    // kinds flag of the project); false when the project could not be read.
    bool PrepareClosure(const Edit& edit = {});
    // A cast generator handed over as XJGJ hands it, through its cross
    // section (at page 1's main view) and the scaling to drawing units; no
    // other view drawn. False when the project could not be read or the
    // section failed.
    bool PrepareCast(const Edit& edit = {});

    static int CountText(const CString& text);
    // Texts that contain the part.
    static int CountTextContaining(const CString& part);
    static std::vector<std::pair<double, double>> TextPlaces(const CString& text);
    // Insertion points of the single-line texts that contain the part.
    static std::vector<std::pair<double, double>> TextPlacesContaining(const CString& part);
    static int CountEntities();

    // The driver with its preamble and hand-over open to the fixture.
    class Sheet : public CKxSteelSheet
    {
    public:
        using CKxSteelSheet::HandOverSheet;
        using CKxSteelSheet::Preamble;
    };

    std::unique_ptr<Sheet> m_sheet;
    std::unique_ptr<CKxDrawSteelClosure> m_closure;
    std::unique_ptr<CKxDrawSteelCast> m_cast;

private:
    // A sheet that read the current project and set up its document.
    bool PrepareSheet(const Edit& edit);

    int m_projects = 0;
};

} // namespace plottest
