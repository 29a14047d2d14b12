#pragma once
// The zero-block generators' fixture: a project written with an edit, the
// generator handed over as LHGJ hands it and drawn at (0, kZeroRowY).
#include "ZeroBlockTexts.h"

#include "CKxSteelSheet.h"

#include "CKxDrawScale.h"
#include "CKxProject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plottest
{
// Where LHGJ's zero-block row stands: three rows below the origin.
constexpr double kZeroRowY = -1395.0;

template <class Zero>
class ZeroBlockDrawTest : public ZeroBlockTextTest
{
protected:
    using Edit = std::function<void(CKxProject&)>;

    // `base` edits every project of the fixture before the test's own edit.
    explicit ZeroBlockDrawTest(Edit base = {}) : m_base(std::move(base)) {}

    void SetUp() override
    {
        ZeroBlockTextTest::SetUp();
        InstallEmptyTitleBlock();
        m_checkAtEnd = true;
    }

    void UseProject(const Edit& edit = {})
    {
        SetCurrentProject(WriteProject("project" + std::to_string(++m_projects) + ".bxp",
                                       [this, &edit](CKxProject& p)
                                       {
                                           if (m_base)
                                               m_base(p);
                                           if (edit)
                                               edit(p);
                                       }));
    }

    // The data check's errors on the project UseProject(edit) writes.
    std::vector<CString> EditErrors(const Edit& edit) const
    {
        return DataCheckErrors(
            [this, &edit](CKxProject& p)
            {
                if (m_base)
                    m_base(p);
                if (edit)
                    edit(p);
            });
    }

    // `tune` changes the generator just before it draws. Each draw stands
    // alone: what an earlier one drew is erased first.
    bool Draw(const Edit& edit = {}, const std::function<void(Zero&)>& tune = {})
    {
        EraseDrawing();
        UseProject(edit);
        m_sheet = std::make_unique<Sheet>();
        Sheet& sheet = *m_sheet;
        if (!sheet.Preamble(true))
            return false;
        m_zero = std::make_unique<Zero>();
        Zero& g = *m_zero;
        g.m_BottomClosed = sheet.m_bBotSlabClosed;
        sheet.HandOverSheet(g, sheet.m_pDrawScale->m_dSteelSegment);
        g.m_ContourOrigin = sheet.m_objContour;
        if (tune)
            tune(g);
        return g.DrawWorking(CKmPoint3d(0.0, kZeroRowY, 0.0));
    }

    const CKdSteelMark& Mark(int slot) const { return *m_zero->m_SteelMark.Mark(slot); }

    // The driver with its preamble and hand-over open to the fixture.
    class Sheet : public CKxSteelSheet
    {
    public:
        using CKxSteelSheet::HandOverSheet;
        using CKxSteelSheet::Preamble;
    };

    std::unique_ptr<Sheet> m_sheet;
    std::unique_ptr<Zero> m_zero;

private:
    Edit m_base;
    int m_projects = 0;
};
} // namespace plottest
