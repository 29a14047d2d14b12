#pragma once
// Mid-span top-slab closure tendon: symmetric about the mid-span section,
// straight at depth E0 with one down bend at each end to the jacking end,
// which stands the set-back short of the joint at the pier-side end of the
// section's segment. Keys 4001..4999, code prefix "ZH".
#include "CKxMidSpanBundle.h"

class CKxMidTBundle : public CKxMidSpanBundle
{
public:
    CKxMidTBundle() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxMidTBundle& src) { *this = src; }
    void ParamScale(double factor) override;

    double GetTReserved() const { return m_dTReserved; }
    int SetTReserved(double value) { return SetValue(m_dTReserved, value); }

    int GetDefaultMinKey() override { return 4001; }
    CString GetBundleCode() override;
    int GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points) override;

    // 0 (outputs unchanged) for an angle outside (0, 90) degrees.
    int GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                double& h2, double& h3);

    int GetStrandRowItemVert(CKxStrandTableRowItem& row) override;
    int GetStrandRowItemPara(CKxStrandTableRowItem& row) override;

    double m_dTReserved = 0.16; // duct below the girder top (stored; the geometry uses E0)

protected:
    int ElevationStyle() const override { return CKxStrandVertData::VertDown1Bend; }
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
