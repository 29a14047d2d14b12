#pragma once
// Fixture of the tendon detail sheet tests: a project written with the
// defaults (changed by an edit) made current, a tendon driver that read it
// and set its document up as DYT does, sheets handed over as DYT hands them,
// and probes that record the blocks a sheet draws.
#include "CKxPretensionSheet.h"
#include "CKxPretensionSample.h"

#include "PlotTestUtil.h"

#include "CKmPoint3d.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace cadhost {
class Database;
class Dimension;
}

namespace plottest {

class TendonTest : public PlotTest
{
protected:
    // Whatever a test leaves drawn passes the drawing check.
    TendonTest() { m_checkAtEnd = true; m_checkOutsideAtEnd = true; }

    using Edit = std::function<void(CKxProject&)>;

    // An empty title block, so that every page's frame is inserted.
    void SetUp() override;

    // Writes the project, makes it current and prepares the driver; false
    // when the project could not be read.
    bool PrepareDriver(const Edit& edit = {});
    // The sheet handed over as DYT hands it, with view scale 3 at 50.
    void HandOver(CKxPretensionSample& sample) const { m_driver->HandOver(sample); }

    // Texts and multi-line texts, by their whole content.
    static int CountText(const CString& text);
    // Dimensions whose text override is the text.
    static std::vector<const cadhost::Dimension*> Dimensions(const CString& text);

    std::unique_ptr<CKxPretensionSheet> m_driver;

private:
    int m_projects = 0;
};

// A sheet that records the blocks it draws: shape ids and positions.
template <class Sheet>
class Probe : public Sheet
{
public:
    using Sheet::AnalyseLayout;
    std::vector<int> m_ids;
    std::vector<CKmPoint3d> m_positions;

protected:
    void DrawShape(const typename Sheet::Shape& shape, const CKmPoint3d& position) override
    {
        m_ids.push_back(shape.id);
        m_positions.push_back(position);
        Sheet::DrawShape(shape, position);
    }
};

// Neighbouring dimension texts leave each other 0.3 of their height, so that
// "h2" over a short span does not read as one word with "h0" or "16" beside
// it; else the findings, one per line.
::testing::AssertionResult KeepsTheTextGap(const cadhost::Database& db);

// Sets the styles of a tendon: elevation and plan.
template <class Bundle>
void SetStyles(Bundle& bundle, int vertical, int plan)
{
    bundle.SetVStrandStyle(vertical);
    bundle.SetPStrandStyle(plan);
}

} // namespace plottest
