#pragma once
// Detail sheet of the side-span top-slab closure tendons (code "BH"): the
// elevation bent down at both ends and the straight, anti-Z and two-bend
// plans, one block a row, an elevation and a plan parameter table. Drawn
// from the eleven detail parameters and the first tendon's top reserve t
// and end reserves e1 (girder end) and e2 (construction joint).
#include "CKxDrawSideSample.h"

class CKxSideTStrandSheet;

GIRDERPLOT_BEGIN_NAMESPACE

// The detail parameters of the side-span top-slab closure sheet.
struct CKxSideTSampleParam
{
    double m_dWidth = 13.0;   // W, drawn length
    double m_dDrop1 = 0.9;    // d1, beam-end drop
    double m_dRadius1 = 8.0;  // R1
    double m_dAngle1 = 0.2617993877991494; // a
    double m_dDrop2 = 0.9;    // d2, non-beam-end drop
    double m_dRadius2 = 8.0;  // R2
    double m_dAngle2 = 0.2617993877991494; // b
    double m_dPOffset = 0.4;  // o, plan shift
    double m_dPRadius = 8.0;  // R, plan bends
    double m_dPAngle = 0.17453292519943295; // c
    double m_dPLead = 1.5;    // s, plan lead

    // The eight lengths times the factor; the three angles stay.
    void Scale(double factor);
    // Every parameter 0.
    static CKxSideTSampleParam Cleared();
};

class CKxDrawSideTSample : public CKxDrawSideSampleOf<CKxSideTSampleParam, CKxSideTStrandSheet>
{
public:
    enum ShapeId
    {
        VDown2Bend = 0,
        PLine = 1,
        PAntiZ = 2,
        PTwoBend = 3
    };

    CKxDrawSideTSample();
    ~CKxDrawSideTSample() override;

    void DrawVDown2Bend(const CKmPoint3d& position);
    void DrawPLine(const CKmPoint3d& position);
    void DrawPAntiZ(const CKmPoint3d& position);
    void DrawPTwoBend(const CKmPoint3d& position);
    // The plan anti-Z from the point on the anchor line over the block centre.
    KxAntiZ AnalysePAntiZPoint(const CKmPoint3d& origin) const;

    CString GetVDown2BendNum() const;
    CString GetPLineNum() const;
    CString GetPAntiZNum() const;
    CString GetPTwoBendNum() const;

protected:
    void GetPParamLineRange(double& w, double& h) const override;
    void GetPParamAntiZRRange(double& w, double& h) const override;
    std::vector<Shape> GetShapes() override;
    void AddFamilyNotes(CStringArray& lines) const override;

private:
    // The first tendon's reserves, drawing units while shapes are drawn; the
    // end reserves as drawn (DrawnReserve).
    void Reserves(double& top, double& beamEnd, double& noBeamEnd) const;
    // The sheet's dimensions of the two-bend elevation and of the two-bend
    // plan (the preview draws fewer, its own).
    void DimVDown2Bend(double xl, double xr, double y0, double y1, const CKmPoint3d& q0, const CKmPoint3d& q7,
                       const CKmPoint3d& v1, const CKmPoint3d& v2, const KxFillet& f1, const KxFillet& f2);
    void DimPTwoBend(const std::vector<CKmPoint3d>& q, double y0);
};

GIRDERPLOT_END_NAMESPACE
