#pragma once
// Mid-span top-slab closure tendon: symmetric about the mid-span section,
// straight at depth E0 with one down bend at each end to the jacking end,
// which stands the set-back short of the joint at the pier-side end of the
// section's segment. Keys 4001..4999, code prefix "ZH".
#include "CKxStrandBundle.h"

class CKxMidTBundle : public CKxStrandBundle
{
public:
    CKxMidTBundle() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxMidTBundle& src) { *this = src; }
    void ParamScale(double factor) override;

    double GetTReserved() const { return m_dTReserved; }
    int SetTReserved(double value);
    double GetReserved() const { return m_dReserved; }
    int SetReserved(double value);

    int GetStrandRowItem(CKxStrandTableRowItem& row) override;
    // L = 2 x (closure / 2 + segments m..N - set-back); 0 without a contour.
    int GetSampleHorizLen(double& length) override;
    int GetDefaultMinKey() override { return 4001; }
    CString GetBundleCode() override;
    int GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points) override;

    // 0 (outputs unchanged) for an angle outside (0, 90) degrees.
    int GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                double& h2, double& h3);
    int GetAntiZPOtherParam(double& o1, double& o2, double& o3, double& o4, double& o5, double& o6, double& o7,
                            double& o8, double& o9);

    virtual int GetStrandRowItemVert(CKxStrandTableRowItem& row);
    virtual int GetStrandRowItemPara(CKxStrandTableRowItem& row);
    // The code cell reads "T" and the tendon number; 0 without specifications.
    virtual int GetStrandRowItemCut(CKxStrandTableRowItem& row);

    double m_dTReserved = 0.16; // duct below the girder top (stored; the geometry uses E0)
    double m_dReserved = 0.3;   // jacking end short of the construction joint

protected:
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
