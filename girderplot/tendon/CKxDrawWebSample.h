#pragma once
// Detail sheet of the cantilever web tendons (code "F"): the one-bend
// elevation, the side one-bend elevation (one arc over the pier) and the
// straight plan, two blocks a row, one parameter table. Drawn from the five
// detail parameters and the first tendon's reserved length e (segment
// boundary to anchor).
#include "CKxPretensionSampleOf.h"

class CKxWebStrandSheet;

GIRDERPLOT_BEGIN_NAMESPACE

// The detail parameters of the cantilever web sheet.
struct CKxWebSampleParam
{
    double m_dWidth = 7.0;  // W, segment boundary to pier centre line
    double m_dDepth = 0.2;  // A, level run below the slab top (h0)
    double m_dDrop = 0.4;   // B, anchor below the level run (h1)
    double m_dRadius = 8.0; // R
    double m_dAngle = 0.17453292519943295;

    // W, A, B and R times the factor; the angle stays.
    void Scale(double factor);
    // Every parameter 0.
    static CKxWebSampleParam Cleared();
};

class CKxDrawWebSample : public CKxPretensionSampleOf<CKxPretensionSample, CKxWebSampleParam, CKxWebStrandSheet>
{
public:
    enum ShapeId
    {
        VDown1Bend = 0,
        VSideDown1Bend = 1,
        PLine = 2
    };

    CKxDrawWebSample();
    ~CKxDrawWebSample() override;

    void DrawVDown1Bend(const CKmPoint3d& position);
    void DrawVSideDown1Bend(const CKmPoint3d& position);
    void DrawPLine(const CKmPoint3d& position);

    CString GetVDown1BendNum() const;
    CString GetVSideDown1BendNum() const;
    CString GetPLineNum() const;

protected:
    CString GetCode() const override { return L"F"; }
    CString GetSheetName() const override { return L"腹板钢束大样"; }
    std::vector<Shape> GetShapes() override;
    bool GetTwoColumns() const override { return true; }
    CString GetTableTitle(int) const override { return L"腹板钢束参数表"; }
    void AddFamilyNotes(CStringArray& lines) const override;
    void AddLaterNotes(CStringArray& lines) const override;

private:
    double Reserved() const;
};

GIRDERPLOT_END_NAMESPACE
