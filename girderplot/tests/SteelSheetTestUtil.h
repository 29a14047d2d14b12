#pragma once
// Fixture of the rebar sheet tests: projects written with the defaults
// (changed by an edit), a sheet that read the current project and set up its
// document as the commands do, with its hand-overs open to the tests, and
// the host's drawing read back (texts, entities).
#include "CKxSteelSheet.h"

#include "PlotTestUtil.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plottest {

class SteelSheetTest : public PlotTest
{
protected:
    using Edit = std::function<void(CKxProject&)>;

    // The driver with its preamble and hand-overs open to the fixture.
    class Sheet : public CKxSteelSheet
    {
    public:
        using CKxSteelSheet::HandOverCrossBeam;
        using CKxSteelSheet::HandOverSheet;
        using CKxSteelSheet::Preamble;
    };

    // An empty title block in the installation's support folder, so that
    // every page's frame is inserted.
    void SetUp() override;

    // Writes the project and makes it current.
    void UseProject(const Edit& edit = {});
    // The project written and made current, and m_sheet a new sheet that
    // read it and set up its document (with the section dimension style);
    // false when the project could not be read.
    bool PrepareSheet(const Edit& edit = {});

    static int CountText(const CString& text);
    // Single-line and multi-line texts that contain the part.
    static int CountTextContaining(const CString& part);
    // Insertion points of the single-line texts that read `text`.
    static std::vector<std::pair<double, double>> TextPlaces(const CString& text);
    // Insertion points of the single-line texts that contain the part.
    static std::vector<std::pair<double, double>> TextPlacesContaining(const CString& part);
    // Entities of the model space that are not erased.
    static int CountEntities();

    std::unique_ptr<Sheet> m_sheet;

private:
    int m_projects = 0;
};

} // namespace plottest
