#pragma once
// Detail sheet of the cantilever top-slab tendons (code "T"): elevations of
// the straight, anti-Z and one-bend tendons and plans of the straight and
// anti-Z tendons, two blocks a row, one parameter table. The details are
// drawn from the ten detail parameters below (metres and radians until
// DrawWorking scales the lengths by f) and the first tendon's anchor
// setback k.
#include "CKxPretensionSampleOf.h"

class CKxTopStrandSheet;

GIRDERPLOT_BEGIN_NAMESPACE

// The detail parameters of the cantilever top-slab sheet.
struct CKxTopSampleParam
{
    double m_dLength = 7.0;                 // L, segment boundary to pier centre line
    double m_dDepth = 0.2;                  // h0, level run below the slab top
    double m_dOffset = 0.4;                 // a, anchor below the level run
    double m_dRadius = 8.0;                 // R, elevation bends
    double m_dAngle = 0.17453292519943295;  // t, elevation incline
    double m_dLead = 1.5;                   // s, anti-Z elevation lead
    double m_dPOffset = 0.4;                // b, plan shift
    double m_dPRadius = 8.0;                // R2
    double m_dPAngle = 0.17453292519943295; // u
    double m_dPLead = 1.5;                  // s2

    // The eight lengths times the factor; the two angles stay.
    void Scale(double factor);
    // Every parameter 0.
    static CKxTopSampleParam Cleared();
};

class CKxDrawTopSample : public CKxPretensionSampleOf<CKxPretensionSample, CKxTopSampleParam, CKxTopStrandSheet>
{
public:
    enum ShapeId
    {
        VLine = 0,
        VAntiZ = 1,
        VDown1Bend = 2,
        PLine = 3,
        PAntiZ = 4
    };

    CKxDrawTopSample();
    ~CKxDrawTopSample() override;

    void DrawVLine(const CKmPoint3d& position);
    void DrawVAntiZ(const CKmPoint3d& position);
    void DrawVDown1Bend(const CKmPoint3d& position);
    void DrawPLine(const CKmPoint3d& position);
    void DrawPAntiZ(const CKmPoint3d& position);
    // The anti-Z elevation from the slab-top point over the block centre.
    KxAntiZ AnalyseVAntiZPoint(const CKmPoint3d& start) const;
    KxAntiZ AnalysePAntiZPoint(const CKmPoint3d& start) const;

    CString GetVLineNum() const;
    CString GetVAntiZNum() const;
    CString GetVDown1BendNum() const;
    CString GetPLineNum() const;
    CString GetPAntiZNum() const;

protected:
    CString GetCode() const override { return L"T"; }
    CString GetSheetName() const override { return L"顶板钢束大样"; }
    std::vector<Shape> GetShapes() override;
    bool GetTwoColumns() const override { return true; }
    CString GetTableTitle(int) const override { return L"顶板钢束参数表"; }
    void AddFamilyNotes(CStringArray& lines) const override;

private:
    // The first tendon's anchor setback, drawing units while shapes are drawn.
    double Setback() const;
};

GIRDERPLOT_END_NAMESPACE
