#pragma once
// Fixture of the mid-span diaphragm sheet's tests: a project written with
// the defaults (changed by an edit), read by a rebar sheet as HGBGJ reads it,
// and a generator handed everything as HGBGJ hands it over, kept after it
// drew so that its marks and views can be looked at; a census of the drawing.
#include "CKxDrawMidSpanDiaphragm.h"
#include "CKxSteelSheet.h"

#include "PlotTestUtil.h"

#include "TextEntities.h"

#include "CKmPoint3d.h"

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace plottest {

// A rebar sheet whose set-up steps the tests run one by one.
class TestSteelSheet : public CKxSteelSheet
{
public:
    using CKxSteelSheet::HandOverMidSpanDiaphragm;
    using CKxSteelSheet::Preamble;
};

class DiaphragmTest : public PlotTest
{
protected:
    DiaphragmTest() { m_checkAtEnd = true; m_checkOutsideAtEnd = true; }

    using Edit = std::function<void(CKxProject&)>;
    // Code, count and length (m) of one existing mark.
    using MarkSummary = std::tuple<CString, int, double>;

    // A fresh drawing, the project written and read by a new sheet, and a
    // new generator handed over; false when the project could not be read.
    bool Prepare(const Edit& edit = {});
    // Prepare, then the sheet drawn at the origin: DrawWorking's result.
    bool Draw(const Edit& edit = {}, const CKmPoint3d& origin = CKmPoint3d());

    CKxDrawMidSpanDiaphragm& Sheet() { return *m_diaphragm; }
    const CKdSteelMark& Mark(int slot) const;
    // Codes of the existing marks in slot order, as the schedule lists them.
    std::vector<CString> ExistingCodes() const;
    std::vector<MarkSummary> Summary() const;

    static int CountEntities();
    static std::vector<const cadhost::TextEntity*> TextEntities(const CString& text);
    static int CountText(const CString& text) { return static_cast<int>(TextEntities(text).size()); }
    // How often each dimension's override text occurs.
    static std::map<CString, int> DimensionTexts();
    // Every text with its insertion point, in creation order.
    static std::vector<std::tuple<CString, double, double>> TextPlaces();

    std::unique_ptr<TestSteelSheet> m_sheet;
    std::unique_ptr<CKxDrawMidSpanDiaphragm> m_diaphragm;

private:
    int m_projects = 0;
};

} // namespace plottest
