#pragma once
// Detail sheet of the mid-span top-slab closure tendons (code "ZH"): the
// one-bend elevation and the straight and anti-Z plans, two blocks a row,
// one parameter table. Drawn from the eight detail parameters, the first
// tendon's top-slab distance t and joint reserve s, and the project's
// top-slab distance and joint reserve, which place the labels.
#include "CKxPretensionSample.h"

class CKxMidTStrandSheet;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawMidTSample : public CKxPretensionSample
{
public:
    enum ShapeId
    {
        VDown1Bend = 0,
        PLine = 1,
        PAntiZ = 2
    };

    CKxDrawMidTSample();
    ~CKxDrawMidTSample() override;

    void ParamInit();
    void ParamCopy(const CKxDrawMidTSample& src);
    void ParamClear();
    // The six lengths times the factor; both angles stay.
    virtual void ParamScale(double factor);

    void DrawVDown1Bend(const CKmPoint3d& position);
    void DrawPLine(const CKmPoint3d& position);
    void DrawPAntiZ(const CKmPoint3d& position);
    // The elevation from the slab-top point over the block centre.
    KxOneBend AnalyseDown1BendPoint(const CKmPoint3d& base) const;
    KxAntiZ AnalysePAntiZPoint(const CKmPoint3d& base) const;

    CString GetVDown1BendNum() const;
    CString GetPLineNum() const;
    CString GetPAntiZNum() const;

    CKxMidTStrandSheet* const m_pSheet;
    double m_dLength = 7.0;  // segment boundary to mid-span centre line
    double m_dDrop = 0.4;    // jacking end below the vertex (h1)
    double m_dRadius = 8.0;
    double m_dAngle = 0.17453292519943295;
    double m_dPOffset = 0.4;
    double m_dPRadius = 8.0;
    double m_dPAngle = 0.17453292519943295;
    double m_dPLead = 1.5;

protected:
    int GetBundleCount() const override;
    CKxStrandBundle& GetBundle(int index) override;
    CString GetCode() const override { return L"ZH"; }
    CString GetSheetName() const override { return L"中跨顶板合拢钢束大样"; }
    std::vector<Shape> GetShapes() const override;
    bool GetTwoColumns() const override { return true; }
    CString GetTableTitle(int) const override { return L"中跨顶板钢束参数表"; }
    void ResetParam(double factor) override;
    void DrawShape(int id, const CKmPoint3d& position) override;
    void AddFamilyNotes(CStringArray& lines) const override;

private:
    // The first tendon's top-slab distance and joint reserve, the latter as
    // drawn (DrawnReserve).
    void Reserves(double& top, double& joint) const;
    // The sheet's dimensions of the one-bend elevation past "h1" (the
    // preview draws fewer, its own).
    void DimVDown1Bend(double xl, double xr, double y1, double a, double b, const CKmPoint3d& t0, const KxFillet& x,
                       const CKmPoint3d& t4);
};

GIRDERPLOT_END_NAMESPACE
