#pragma once
// Base of the two mid-span closure tendons (top and bottom slab): symmetric
// about the mid-span section, each jacking end standing the set-back short
// of the joint at the pier-side end of the section's segment. A kind adds
// its slab clearance and its elevation style. Stored: the kind's clearance,
// the set-back, then the tendon base.
#include "CKxStrandBundle.h"

class CKxMidSpanBundle : public CKxStrandBundle
{
public:
    void ParamClear();
    void ParamScale(double factor) override;

    double GetReserved() const { return m_dReserved; }
    int SetReserved(double value) { return SetValue(m_dReserved, value); }

    // Elevation, plan and cutting rows in turn.
    int GetStrandRowItem(CKxStrandTableRowItem& row) override;
    // L = 2 x (closure / 2 + segments m..N - set-back); 0 without a contour.
    int GetSampleHorizLen(double& length) override;

    // Anti-Z right plan quantities; 0 (outputs unchanged) for an angle
    // outside (0, 90) degrees.
    int GetAntiZPOtherParam(double& o1, double& o2, double& o3, double& o4, double& o5, double& o6, double& o7,
                            double& o8, double& o9);

    virtual int GetStrandRowItemVert(CKxStrandTableRowItem& row) = 0;
    virtual int GetStrandRowItemPara(CKxStrandTableRowItem& row) = 0;
    // The code cell reads "T" and the tendon number; 0 without
    // specifications.
    virtual int GetStrandRowItemCut(CKxStrandTableRowItem& row);

    double m_dReserved = 0.3; // jacking end short of the construction joint

protected:
    CKxMidSpanBundle() = default;

    // The kind's elevation style, the one its tables accept.
    virtual int ElevationStyle() const = 0;
    // The anti-Z right plan cells: code, the shift, R2, the angle, L7, then
    // L8..L14 and the two heights; labels = {shift, angle, height, height}.
    int AddAntiZPlanCells(CKxStrandTableRowItem& row, const wchar_t* const (&labels)[4]);

    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
