#pragma once
// Base of the two mid-span closure tendon detail sheets, bottom slab (code
// "Z") and top slab ("ZH"): their eight detail parameters, the family data
// that tells the two apart, and the straight and anti-Z plans both draw.
// Each sheet draws its own one-bend elevation. Lengths in drawing units
// once scaled, angles in radians.
#include "CKxPretensionSample.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawMidSample : public CKxPretensionSample
{
public:
    enum ShapeId
    {
        VOneBend = 0,
        PLine = 1,
        PAntiZ = 2
    };

    // The detail parameters. Length and jacking height differ by sheet and
    // have their defaults in the sheet's family data.
    struct Param
    {
        double m_dLength = 0.0;      // segment boundary to mid-span centre line
        double m_dJackHeight = 0.0;  // jacking end from the vertex (h1)
        double m_dRadius = 8.0;
        double m_dAngle = 0.17453292519943295;
        double m_dPOffset = 0.4;
        double m_dPRadius = 8.0;
        double m_dPAngle = 0.17453292519943295;
        double m_dPLead = 1.5;

        // The six lengths times the factor; both angles stay.
        void Scale(double factor);
    };

    ~CKxDrawMidSample() override;

    void ParamInit();
    void ParamCopy(const CKxDrawMidSample& src);
    void ParamClear();
    virtual void ParamScale(double factor);

    void DrawPLine(const CKmPoint3d& position);
    void DrawPAntiZ(const CKmPoint3d& position);
    KxAntiZ AnalysePAntiZPoint(const CKmPoint3d& base) const;

    CString GetPLineNum() const;
    CString GetPAntiZNum() const;

    Param m_p;

protected:
    // What tells the sheets apart beside their elevation drawer.
    struct Family
    {
        const wchar_t* code;
        const wchar_t* sheetName;
        const wchar_t* tableTitle;
        const wchar_t* vertTitle; // title patterns, "%s" the code list
        const wchar_t* planTitle;
        int vertStyle;            // elevation style of the one-bend shape
        Range vertRange;
        bool twoColumns;
        double previewSlab;       // the preview's slab distance (its joint reserve is 15)
        Param defaults;
        AntiZLabels antiZ;
    };

    explicit CKxDrawMidSample(const Family& family);

    CString GetCode() const override { return m_family.code; }
    CString GetSheetName() const override { return m_family.sheetName; }
    std::vector<Shape> GetShapes() override;
    bool GetTwoColumns() const override { return m_family.twoColumns; }
    CString GetTableTitle(int) const override { return m_family.tableTitle; }
    void ResetParam(double factor) override;
    void AddFamilyNotes(CStringArray& lines) const override;

    CString GetVertNum() const;
    // The first tendon's slab distance and joint reserve, the latter as drawn
    // (DrawnReserve); the preview's fixed values in the preview.
    void Reserves(double& slab, double& joint) const;
    // The first tendon's slab distance and its joint reserve as stored;
    // false when the family has no tendon.
    virtual bool FirstReserves(double& slab, double& joint) const = 0;
    virtual void DrawElevation(const CKmPoint3d& position) = 0;

private:
    const Family m_family;
};

// A mid-span sheet over its tendon table `Sheet`, `SlabOf` its tendons'
// slab distance.
template <class Sheet, double (Sheet::BundleType::*SlabOf)() const>
class CKxDrawMidSampleOf : public CKxDrawMidSample
{
public:
    Sheet* const m_pSheet;

protected:
    // `sheet` the family's tendon table in the tendon data.
    CKxDrawMidSampleOf(const Family& family, Sheet CKxPretensionBundle::*sheet)
        : CKxDrawMidSample(family), m_pSheet(&(m_Bundle.*sheet))
    {
    }

    int GetBundleCount() const override { return m_pSheet->GetSize(); }
    CKxStrandBundle& GetBundle(int index) override { return m_pSheet->m_aBundle[index]; }
    bool FirstReserves(double& slab, double& joint) const override
    {
        if (m_pSheet->GetSize() == 0)
            return false;
        slab = (m_pSheet->m_aBundle[0].*SlabOf)();
        joint = m_pSheet->m_aBundle[0].GetReserved();
        return true;
    }
};

GIRDERPLOT_END_NAMESPACE
