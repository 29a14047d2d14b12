#pragma once
// Base of the two side-span closure tendon detail sheets, bottom slab (code
// "B") and top slab ("BH"): one block a row, an elevation and a plan
// parameter table, and the sheet's, tables' and shapes' titles made from
// the family's name; CKxDrawSideSampleOf adds a sheet's tendon table and
// its detail parameters as one record.
#include "CKxPretensionSampleOf.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawSideSample : public CKxPretensionSample
{
protected:
    // The tendon code and the name every title begins with ("边跨底板合拢钢束").
    CKxDrawSideSample(const wchar_t* code, const wchar_t* family);

    CString GetCode() const override { return m_code; }
    CString GetSheetName() const override;
    bool GetTwoColumns() const override { return false; }
    int GetTableCount() const override { return 2; }
    CString GetTableTitle(int table) const override;
    int GetTableRow(int table, CKxStrandBundle& bundle, CKxStrandTableRowItem& row) override;
    // The plan table's row of one of the family's tendons.
    virtual int GetPlanRow(CKxStrandBundle& bundle, CKxStrandTableRowItem& row) = 0;
    // The title of the elevation (or plan) shape of the style.
    CString GetShapeTitle(bool plan, int style) const;

private:
    const wchar_t* m_code;
    const wchar_t* m_family;
};

// A side-span sheet over its tendon table `Sheet` with its detail
// parameters as one record `P`, each default written once in P.
template <class P, class Sheet>
class CKxDrawSideSampleOf : public CKxPretensionSampleOf<CKxDrawSideSample, P, Sheet>
{
protected:
    // `sheet` the family's tendon table in the tendon data.
    CKxDrawSideSampleOf(const wchar_t* code, const wchar_t* family, Sheet CKxPretensionBundle::*sheet)
        : CKxPretensionSampleOf<CKxDrawSideSample, P, Sheet>(sheet, code, family)
    {
    }

    int GetPlanRow(CKxStrandBundle& bundle, CKxStrandTableRowItem& row) override
    {
        return static_cast<typename Sheet::BundleType&>(bundle).GetStrandRowItemPara(row);
    }
};

GIRDERPLOT_END_NAMESPACE
