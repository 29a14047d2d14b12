#pragma once
// Detail sheet of the mid-span bottom-slab closure tendons (code "Z"): the
// one-bend upward elevation over the bottom slab, the straight and the
// anti-Z plans, one block a row, one parameter table. Drawn from the eight
// detail parameters, fixed slab steps in drawing units and the first
// tendon's bottom-slab distance c and joint reserve s.
#include "CKxPretensionSample.h"

class CKxMidBStrandSheet;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawMidBSample : public CKxPretensionSample
{
public:
    enum ShapeId
    {
        VUpward1Bend = 0,
        PLine = 1,
        PAntiZ = 2
    };

    CKxDrawMidBSample();
    ~CKxDrawMidBSample() override;

    void ParamInit();
    void ParamCopy(const CKxDrawMidBSample& src);
    void ParamClear();
    // The six lengths times the factor; both angles stay.
    virtual void ParamScale(double factor);

    void DrawVUpward1Bend(const CKmPoint3d& position);
    void DrawPLine(const CKmPoint3d& position);
    void DrawPAntiZ(const CKmPoint3d& position);
    // The bottom-slab line's five points from the base (no drawing).
    void AnalyseBoxBLine(const CKmPoint3d& base, CKmPoint3d slab[5]) const;
    // The tendon over the slab: jacking end, the bend, then the slab points
    // raised by c (eight points T0 to T7 as path start, bends and end).
    void AnalyseUpward1BendPoint(const CKmPoint3d slab[5], CKmPoint3d& start, std::vector<KxFillet>& bends,
                                 CKmPoint3d& end) const;
    KxAntiZ AnalysePAntiZPoint(const CKmPoint3d& base) const;

    CString GetVUpward1BendNum() const;
    CString GetPLineNum() const;
    CString GetPAntiZNum() const;

    CKxMidBStrandSheet* const m_pSheet;
    double m_dLength = 8.715; // segment boundary to mid-span centre line
    double m_dRise = 0.55;    // jacking end above the vertex (h1)
    double m_dRadius = 8.0;
    double m_dAngle = 0.17453292519943295;
    double m_dPOffset = 0.4;
    double m_dPRadius = 8.0;
    double m_dPAngle = 0.17453292519943295;
    double m_dPLead = 1.5;

protected:
    int GetBundleCount() const override;
    CKxStrandBundle& GetBundle(int index) override;
    CString GetCode() const override { return L"Z"; }
    CString GetSheetName() const override { return L"中跨底板合拢钢束大样"; }
    std::vector<Shape> GetShapes() const override;
    bool GetTwoColumns() const override { return false; }
    CString GetTableTitle(int) const override { return L"中跨底板合拢钢束参数表"; }
    void ResetParam(double factor) override;
    void DrawShape(int id, const CKmPoint3d& position) override;
    void AddFamilyNotes(CStringArray& lines) const override;

private:
    // The first tendon's bottom-slab distance and joint reserve, the latter
    // as drawn (DrawnReserve).
    void Reserves(double& bottom, double& joint) const;
    // The sheet's dimensions of the one-bend elevation (the preview draws
    // fewer, its own): J the segment boundary, T0/T7 the tendon's ends, T6
    // its last corner, X its bend, c the bottom-slab distance, yb the row.
    void DimVUpward1Bend(const CKmPoint3d& j, const CKmPoint3d& t0, const CKmPoint3d& t7, const CKmPoint3d& t6,
                         const KxFillet& x, double c, double yb);
};

GIRDERPLOT_END_NAMESPACE
