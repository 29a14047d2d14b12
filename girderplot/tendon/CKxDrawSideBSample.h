#pragma once
// Detail sheet of the side-span bottom-slab closure tendons (code "B"): the
// two-bend upward elevation over the falling bottom slab and the straight,
// right anti-Z, left anti-Z and step-bend plans, one block a row, an
// elevation and a plan parameter table. Drawn from the thirteen detail
// parameters, fixed slab steps in drawing units and the first tendon's
// bottom-slab distance c and joint reserve a.
#include "CKxDrawSideSample.h"

class CKxSideBStrandSheet;

GIRDERPLOT_BEGIN_NAMESPACE

// The detail parameters of the side-span bottom-slab closure sheet.
struct CKxSideBSampleParam
{
    double m_dLength = 17.0;  // L, girder end line to segment boundary
    double m_dRise1 = 0.4;    // r1
    double m_dRadius1 = 8.0;  // R1
    double m_dAngle1 = 0.17453292519943295;
    double m_dRise2 = 0.4;    // r2
    double m_dRadius2 = 8.0;  // R2
    double m_dAngle2 = 0.17453292519943295;
    double m_dEndOffset = 0.15; // s, girder-end jacking end from the girder end line
    double m_dPOffset = 0.5;  // w
    double m_dPRadius = 8.0;  // R3
    double m_dPAngle = 0.17453292519943295;
    double m_dPLead = 1.5;    // t
    double m_dPOffset2 = 0.5; // w2

    // The ten lengths times the factor; the three angles stay.
    void Scale(double factor);
    // Every parameter 0.
    static CKxSideBSampleParam Cleared();
};

class CKxDrawSideBSample : public CKxDrawSideSampleOf<CKxSideBSampleParam, CKxSideBStrandSheet>
{
public:
    enum ShapeId
    {
        VUpward2Bend = 0,
        PLine = 1,
        PRAntiZ = 2,
        PLAntiZ = 3,
        PStepBend = 4
    };

    CKxDrawSideBSample();
    ~CKxDrawSideBSample() override;

    void DrawVUpward2Bend(const CKmPoint3d& position);
    void DrawPLine(const CKmPoint3d& position);
    void DrawPRAntiZ(const CKmPoint3d& position);
    void DrawPLAntiZ(const CKmPoint3d& position);
    void DrawStepBend(const CKmPoint3d& position);
    // The bottom-slab line's eight points from the base (no drawing).
    void AnalyseBoxBLine(const CKmPoint3d& base, CKmPoint3d slab[8]) const;
    // The tendon over the slab: girder-end jacking end, first bend, the slab
    // points 4 to 6 raised by c, second bend, far jacking end.
    void AnalyseVUpward2Bend(const CKmPoint3d slab[8], CKmPoint3d& start, std::vector<KxFillet>& bends,
                             CKmPoint3d& end) const;
    KxAntiZ AnalysePRAntiZPoint(const CKmPoint3d& base) const;
    KxAntiZ AnalysePLAntiZPoint(const CKmPoint3d& base) const;
    // The two steps: bends 0 and 1 shift by w, bends 2 and 3 by w2 more.
    void AnalyseStepBendPoint(const CKmPoint3d& base, CKmPoint3d& start, KxFillet bends[4], CKmPoint3d& end) const;

    CString GetVUpward2BendNum() const;
    CString GetPRAntiZNum() const;
    CString GetPLAntiZNum() const;
    CString GetPStepBend() const;

protected:
    std::vector<Shape> GetShapes() override;
    void AddFamilyNotes(CStringArray& lines) const override;

private:
    // The first tendon's bottom-slab distance and joint reserve, the latter
    // as drawn (DrawnReserve).
    void Reserves(double& bottom, double& joint) const;
    // The sheet's dimensions of the step bend P0 to P13 (the preview draws
    // fewer, its own).
    void DimStepBend(const std::vector<CKmPoint3d>& p);
    // The sheet's dimensions of the two-bend elevation past "h1".
    void DimVUpward2Bend(const CKmPoint3d& g, const CKmPoint3d& j, const CKmPoint3d& p0,
                         const std::vector<KxFillet>& bends, const CKmPoint3d& p10, double c, double bottom);
};

GIRDERPLOT_END_NAMESPACE
