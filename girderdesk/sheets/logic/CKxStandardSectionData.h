#pragma once
// The values of the standard section sheet (箱梁断面) while it runs: the
// depth and bottom-slab laws of its first page, its copies of the section
// (second page) and of the segmentation and web widths (third page).
#include "CKxBoxGriderSection.h"
#include "CKxLongitudinalStag.h"
#include "CKxWebWidth.h"
#include "CString.h"
#include "KxSheetMessage.h"

#include <vector>

class CKxProject;

// "y=a*x^p+c", each number with at most seven decimals.
CString FormatLawEquation(double coef, double power, double constant);

// Which controls of a law page 1 offers: the equation edit, the pier-top
// and mid-span edits, the exponent (enabled, visible), the arc radius
// (enabled and visible, in the exponent's place) and "抛物线指数同梁高".
struct KxLawControls
{
    bool equation = false;
    bool ends = false;
    bool powerEnabled = false;
    bool powerVisible = false;
    bool radius = false;
    bool powerSame = false;
};

class CKxStandardSectionData
{
public:
    using Cells = std::vector<std::vector<CString>>;
    // A grid cell (row from 1 below the header, column from 0); row 0: none.
    struct CellAt
    {
        int row = 0;
        int column = 0;
    };

    // Factor between a section value and the text of its sketch dimension,
    // as on the descriptor-driven pages.
    static constexpr double SectionValueScale = 1.0;

    int SetSheetData(const CKxProject& project);
    // OK is refused, with the message to show, while a law given by an
    // equation has an empty equation or one that does not parse.
    bool CanClose(KxSheetMessage& message) const;
    // Writes the laws, the section and the web widths back (after CanClose).
    int GetSheetData(CKxProject& project) const;

    // Check box "抛物线指数同梁高": the bottom-slab exponent follows the depth's.
    void ApplyPowerSame();

    KxLawControls DepthControls() const;
    // As the depth's; the exponent is entered only while it does not follow
    // the depth's.
    KxLawControls PlateControls() const;
    // "底板厚度变化段长度：" is entered for the position "输入变化长度" only.
    bool VaryLengthEnabled() const { return m_iPlatePosition == 1; }

    // Page 3: the middle-web column is wanted for more than one cell.
    bool WantsMiddleWeb() const { return m_Section.m_iBoxCount > 1; }
    // "斜边腹板：" is offered for inclined webs only.
    bool OffersWidthMeasure() const;
    // The grid: header "截面号", "梁段长", "边腹板宽" (and "中腹板宽" when
    // wanted), then one row per section; the first section has "------" as
    // segment length. Completes the last section's widths first.
    Cells WebRows();
    // Reads the side widths, and the middle widths when the grid has their
    // column and the section more than one cell. Returns the first cell
    // whose number does not read; the widths are then unchanged.
    CellAt ReadWebRows(const Cells& cells);
    // The tab chosen again after the section changed: adds the middle-web
    // column with the stored widths when it is wanted and missing; reads it
    // back and removes it when it is shown and no longer wanted.
    void RefreshWebColumns(Cells& cells);

    // Page 1.
    int m_iDepthLaw = 0;
    double m_dPierDepth = 0;
    double m_dMidDepth = 0;
    double m_dDepthPower = 0;
    int m_iVaryStart = 0;
    int m_iPlateLaw = 0;
    double m_dPierThick = 0;
    double m_dMidThick = 0;
    double m_dPlatePower = 0;
    int m_iPlatePosition = 0;
    double m_dVaryLength = 0;
    int m_iPowerSame = 0;
    CString m_strDepthEquation;
    CString m_strPlateEquation;
    double m_dDepthRadius = 0;
    double m_dPlateRadius = 0;

    // Pages 2 and 3.
    CKxBoxGriderSection m_Section;
    CKxLongitudinalStag m_Stag;
    CKxWebWidth m_WebWidth;

private:
    // Sections shown: one more than the segments, within the tables.
    int SectionCount() const;
    // Calls f(field, value) for every field the sheet copies one for one,
    // with the project value it edits (KxSheetFields.h).
    template <class Self, class Project, class F>
    static void VisitFields(Self& data, Project& project, F f);
};
