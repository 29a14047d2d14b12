#pragma once
// Detail sheet of the cantilever web tendons (code "F"): the one-bend
// elevation, the side one-bend elevation (one arc over the pier) and the
// straight plan, two blocks a row, one parameter table. Drawn from the five
// detail parameters and the first tendon's reserved length e (segment
// boundary to anchor).
#include "CKxPretensionSample.h"

class CKxWebStrandSheet;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxDrawWebSample : public CKxPretensionSample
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

    void ParamInit();
    void ParamCopy(const CKxDrawWebSample& src);
    void ParamClear();
    // W, A, B and R times the factor; the angle stays.
    virtual void ParamScale(double factor);

    void DrawVDown1Bend(const CKmPoint3d& position);
    void DrawVSideDown1Bend(const CKmPoint3d& position);
    void DrawPLine(const CKmPoint3d& position);

    CString GetVDown1BendNum() const;
    CString GetVSideDown1BendNum() const;
    CString GetPLineNum() const;

    CKxWebStrandSheet* const m_pSheet;
    double m_dWidth = 7.0;  // W, segment boundary to pier centre line
    double m_dDepth = 0.2;  // A, level run below the slab top (h0)
    double m_dDrop = 0.4;   // B, anchor below the level run (h1)
    double m_dRadius = 8.0; // R
    double m_dAngle = 0.17453292519943295;

protected:
    int GetBundleCount() const override;
    CKxStrandBundle& GetBundle(int index) override;
    CString GetCode() const override { return L"F"; }
    CString GetSheetName() const override { return L"腹板钢束大样"; }
    std::vector<Shape> GetShapes() override;
    bool GetTwoColumns() const override { return true; }
    CString GetTableTitle(int) const override { return L"腹板钢束参数表"; }
    void ResetParam(double factor) override;
    void AddFamilyNotes(CStringArray& lines) const override;
    void AddLaterNotes(CStringArray& lines) const override;

private:
    double Reserved() const;
};

GIRDERPLOT_END_NAMESPACE
