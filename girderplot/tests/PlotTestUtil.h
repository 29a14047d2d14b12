#pragma once
// Fixture of the plug-in's tests: a fresh host drawing, a private registry
// (user and machine hive), runtime folder and installation folder per test,
// message boxes recorded and answered from a queue, and helpers to write
// projects and to look at what was drawn.
#include "CKxProject.h"

#include "Database.h"
#include "DbObject.h"
#include "DrawingCheckExpect.h"
#include "ReferenceBridges.h"
#include "HostApplication.h"

#include "MessageSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plottest {

// A rebar sheet's page: its drawing area and the pitch of the pages.
struct PageArea
{
    double width = 380.0;
    double height = 265.0;
    double marginX = 25.0;
    double marginY = 22.0;
    double pitch = 630.0;
};

// A part of a chain of dimensions across y: its measured stretch, its text
// as printed ("" for the measurement) and the box the text fills.
struct ChainPartAt
{
    double x = 0.0; // of the measured points
    double low = 0.0;
    double high = 0.0;
    CString text;
    double textLow = 0.0; // the text's box along y
    double textHigh = 0.0;
};

using refbridge::DataCheckErrors;
// The errors of the default project changed by `edit`.
std::vector<CString> DataCheckErrors(const std::function<void(CKxProject&)>& edit);

using refbridge::CloseSpans;

// Sets the cell count of a cross-section; three or more cells get a deck
// wide enough for their top haunches, as the data check asks (17 m for
// three, 4 m more per further cell), with the crown in its middle.
void SetCells(CKxBoxGriderSection& section, CKxTransSlope& slope, int cells);
// The same on a project's cross-section and cross slope.
void SetCells(CKxProject& project, int cells);
// The same on a contour, after checking that the default project with that
// cross-section is one the program accepts.
void SetCells(CKxProjectContour& contour, int cells);

class PlotTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static cadhost::Database& db() { return cadhost::host().workingDatabase(); }
    // Non-erased model-space entities of a kind, optionally on one layer only.
    static std::vector<const cadhost::DbObject*> entities(cadhost::ObjectType type, const wchar_t* layer = nullptr);
    static CString layerName(const cadhost::DbObject* entity);
    // What the command line showed since the test started.
    CString printed() const;

    // Writes a project (the defaults, changed by `edit`) into the test folder.
    std::filesystem::path WriteProject(const std::string& name,
                                       const std::function<void(CKxProject&)>& edit = {}) const;
    static void SetCurrentProject(const std::filesystem::path& path);
    // Saves the drawing into the audited output folder.
    static void SaveDrawing(const std::string& name);
    // An empty title block "TK" in the installation's Support folder, so
    // that every page's frame is inserted.
    void InstallEmptyTitleBlock() const;
    // Insertion points of the title block "TK", in creation order.
    static std::vector<std::pair<double, double>> FramePlaces();
    // Entities (block references and the notes' layer "KW-附注" aside) whose
    // middle lies on the page whose frame is at (x0, y0), pages `pitch`
    // apart; those that leave its drawing area (width x height from the
    // frame's (marginX, marginY)) are described in `outside`. Returns how
    // many lie on the page.
    static int CheckPageArea(double x0, double y0, std::vector<std::string>& outside,
                             const PageArea& area = PageArea());
    // The parts of vertical chains that have an end at y = `axis` (the
    // half-width chains of a plan that meet at its axis), by rising x, the
    // part above the axis before the one below.
    static std::vector<ChainPartAt> ChainPartsEndingAt(double axis);
    // The top and bottom chain parts that meet at `axis` (the half widths
    // aside), two on each side of the plan: each text stands on its own
    // part's side of the axis, and with `alike` both print the same text.
    static void ExpectChainsMeetEachOnItsSide(double axis, bool alike);
    // The y where a plan's half-width dimensions ("1175/2" above, "575.0/2"
    // below) meet: the lower end of the highest one; NaN without them.
    static double HalfWidthAxis();

    // The drawing check at the end of the test, in suites whose views make
    // up the rebar sheets: findings beyond m_knownAtEnd fail the test. Views
    // drawn at a test's reference point rather than on their page leave the
    // drawing area by design, so that kind counts only with m_checkOutsideAtEnd.
    bool m_checkAtEnd = false;
    bool m_checkOutsideAtEnd = false;
    drawcheck::KnownFindings m_knownAtEnd;
    // That check on the drawing as it stands now; `what` names it in a failure.
    void ExpectEndCheck(const char* what) const;
    // Erases every model-space entity, so that the next draw stands alone;
    // the drawing's layers and styles stay.
    static void EraseModelSpace();

    std::filesystem::path m_folder;       // private to the test
    std::filesystem::path m_installation; // the registry's "Location"
    CRecordingMessageSink m_messages;

private:
    std::unique_ptr<CScopedMessageSink> m_installedSink;
    std::vector<std::pair<std::string, std::string>> m_savedEnvironment;
    int m_transcriptStart = 0;
};

} // namespace plottest
