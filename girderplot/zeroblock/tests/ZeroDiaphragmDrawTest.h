#pragma once
// The diaphragm generators' fixture: a project written with an edit, the
// generator handed over as LHGJ hands it and drawn one row below the zero
// block, at (0, kDiaRowY).
#include "ZeroBlockTexts.h"

#include "CKxSteelSheet.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include "Dimension.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plottest
{
constexpr double kDiaRowY = -1860.0;

template <class Dia>
class ZeroDiaphragmDrawTest : public ZeroBlockTextTest
{
protected:
    using Edit = std::function<void(CKxProject&)>;

    void SetUp() override
    {
        ZeroBlockTextTest::SetUp();
        InstallEmptyTitleBlock();
        m_checkAtEnd = true;
    }

    void UseProject(const Edit& edit = {})
    {
        SetCurrentProject(WriteProject("project" + std::to_string(++m_projects) + ".bxp", edit));
    }

    // `tune` changes the generator just before it draws. Each draw stands
    // alone: what an earlier one drew is erased first.
    bool Draw(const Edit& edit = {}, const std::function<void(Dia&)>& tune = {})
    {
        EraseDrawing();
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

    // Dimension texts set by the drawing (the measured ones are empty).
    static std::vector<CString> DimensionTexts()
    {
        std::vector<CString> texts;
        for (const cadhost::DbObject* e : entities(cadhost::ObjectType::Dimension))
        {
            const CString& t = static_cast<const cadhost::Dimension*>(e)->dimensionText();
            if (!t.IsEmpty())
                texts.push_back(t);
        }
        return texts;
    }

    // Every entity of the drawing, any kind.
    static size_t EntityCount()
    {
        size_t n = 0;
        for (int t = static_cast<int>(cadhost::ObjectType::Point);
             t <= static_cast<int>(cadhost::ObjectType::Dimension); ++t)
            n += entities(static_cast<cadhost::ObjectType>(t)).size();
        return n;
    }

    // Vertical dimension lines of E—E that cross its top slab: between the
    // flange tips and from below the tips' level to above it.
    std::vector<std::string> DimensionsThroughTheSlab() const
    {
        const auto& s = m_dia->m_boxSection;
        const double left = s.ptTopLeft.x;
        const double right = s.ptTopRight.x;
        const double tip = std::min(s.ptTopLeft.y, s.ptTopRight.y);
        std::vector<std::string> through;
        for (const cadhost::DbObject* o : entities(cadhost::ObjectType::Dimension))
        {
            const auto* d = static_cast<const cadhost::Dimension*>(o);
            const double x = d->dimLine.x;
            const double lo = std::min(d->xLine1.y, d->xLine2.y);
            const double hi = std::max(d->xLine1.y, d->xLine2.y);
            const bool vertical =
                d->kind() == cadhost::DimensionKind::Rotated
                    ? std::fabs(std::fabs(d->rotation) - 1.5707963267948966) < 1e-6
                    : d->kind() == cadhost::DimensionKind::Aligned && std::fabs(d->xLine1.x - d->xLine2.x) < 1e-6;
            // Only E—E's: its page, the section's height.
            if (!vertical || x < -100.0 || x > 630.0 || hi < s.ptBotLeft.y || lo > s.ptCrown.y)
                continue;
            if (x > left + 1e-6 && x < right - 1e-6 && lo < tip - 1.0 && hi > tip)
                through.push_back("x " + std::to_string(x) + ", y " + std::to_string(lo) + ".." + std::to_string(hi));
        }
        return through;
    }

    // Pages 1 to 4 of the diaphragm row inside their drawing areas.
    static void ExpectPagesInside()
    {
        for (int page = 0; page < 4; ++page)
        {
            std::vector<std::string> outside;
            EXPECT_GT(CheckPageArea(630.0 * page, kDiaRowY, outside), 10) << page;
            for (const std::string& o : outside)
                ADD_FAILURE() << "page " << page + 1 << " outside its drawing area: " << o;
        }
    }

    // The driver with its preamble and hand-over open to the fixture.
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
} // namespace plottest
