// LHGJ's diaphragm sheets (CKxDrawZeroDiaphragm1): four pages one row below
// the zero block, E—E with its bars, pads and meshes, labels and chains, the
// facades A-A and B-B, the marks' numbering, the notes and the refusals; the
// shared E—E bars (CKxDiaphragmSection) on a hand-made section.
#include "CKxDiaphragmSection.h"
#include "CKxDrawZeroDiaphragm1.h"
#include "CKxSteelSheet.h"

#include "PlotTestUtil.h"
#include "RowName.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "TextEntities.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plottest
{
namespace
{

using Dia = CKxDrawZeroDiaphragm1;
constexpr double kDiaRowY = -1860.0;

class ZeroDiaphragmTest : public PlotTest
{
protected:
    using Edit = std::function<void(CKxProject&)>;

    void SetUp() override
    {
        PlotTest::SetUp();
        InstallEmptyTitleBlock();
    }

    void UseProject(const Edit& edit = {})
    {
        SetCurrentProject(WriteProject("project" + std::to_string(++m_projects) + ".bxp", edit));
    }

    // The diaphragm generator handed over as LHGJ hands it, drawn at
    // (0, kDiaRowY); `tune` changes it just before it draws.
    bool Draw(const Edit& edit = {}, const std::function<void(Dia&)>& tune = {})
    {
        UseProject(edit);
        m_sheet = std::make_unique<Sheet>();
        Sheet& sheet = *m_sheet;
        if (!sheet.Preamble(true))
            return false;
        m_dia = std::make_unique<Dia>();
        sheet.HandOverSheet(*m_dia, sheet.m_pDrawScale->m_dSteelDiaphragm);
        if (tune)
            tune(*m_dia);
        return m_dia->DrawWorking(CKmPoint3d(0.0, kDiaRowY, 0.0));
    }

    static std::vector<std::pair<double, double>> TextPlaces(const CString& text, bool part = false)
    {
        std::vector<std::pair<double, double>> places;
        auto matches = [&](const CString& s) { return part ? s.Find(text) >= 0 : s == text; };
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::Text))
        {
            const auto* e = static_cast<const cadhost::TextEntity*>(t);
            if (!matches(e->textString()))
                continue;
            const bool aligned = e->horizontalMode() != 0 || e->verticalMode() != 0;
            const cadhost::Point3 p = aligned ? e->alignmentPoint() : e->position();
            places.emplace_back(p.x, p.y);
        }
        for (const cadhost::DbObject* t : entities(cadhost::ObjectType::MText))
        {
            const auto* e = static_cast<const cadhost::MTextEntity*>(t);
            if (matches(e->contents()))
                places.emplace_back(e->location().x, e->location().y);
        }
        return places;
    }

    // Split legs of E—E: those in a manhole band.
    int SplitLegs() const
    {
        Dia& d = *m_dia;
        CKmPoint3d left[Dia::kMaxCells][4];
        CKmPoint3d right[Dia::kMaxCells][4];
        d.AnalyseChannels(left, right);
        const CKxDiaphragmSection bars = d.SectionBars();
        int n = 0;
        for (int i = 0; i < d.m_ptSectVertBar.GetSize(); ++i)
            n += bars.InHoleBand(d.m_ptSectVertBar[i].x, left, right) ? 1 : 0;
        return n;
    }

    class Sheet : public CKxSteelSheet
    {
    public:
        using CKxSteelSheet::HandOverSheet;
        using CKxSteelSheet::Preamble;
    };

    std::unique_ptr<Sheet> m_sheet;
    std::unique_ptr<Dia> m_dia;
    int m_projects = 0;
};

TEST_F(ZeroDiaphragmTest, LhgjDrawsTheDiaphragmRow)
{
    UseProject();
    CKxSteelSheet sheet;
    ASSERT_TRUE(sheet.Do_LHGJ(CKmPoint3d()));
    const auto frames = FramePlaces();
    ASSERT_EQ(frames.size(), 9u);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_NEAR(frames[5 + k].first, 630.0 * k, 1e-9) << k;
        EXPECT_NEAR(frames[5 + k].second, kDiaRowY, 1e-9) << k;
    }
    EXPECT_EQ(TextPlaces(L"E—E（19#截面）").size(), 1u);
    for (int page = 0; page < 2; ++page)
    {
        std::vector<std::string> outside;
        EXPECT_GT(CheckPageArea(630.0 * page, kDiaRowY, outside), 10) << page;
        for (const std::string& o : outside)
            ADD_FAILURE() << "page " << page + 1 << " outside its drawing area: " << o;
    }
    SaveDrawing("LHGJ_diaphragm");
}

} // namespace
} // namespace plottest
