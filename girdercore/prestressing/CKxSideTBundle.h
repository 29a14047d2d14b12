#pragma once
// Side-span top-slab closure tendon: from the girder end (beam end) to the
// construction joint on the pier side of segment "section number" (the
// non-beam end), straight below the top surface with one down bend at each
// end. Keys 3001..3999, code prefix "BH". Lengths in metres.
#include "CKxStrandBundle.h"

class CKxSideTBundle : public CKxStrandBundle
{
public:
    CKxSideTBundle() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSideTBundle& src) { *this = src; }
    void ParamScale(double factor) override;

    int SetTopReserved(double value) { return SetValue(m_dTopReserved, value); }
    int SetBeamReserved(double value) { return SetValue(m_dBeamReserved, value); }
    int SetNoBeamReserved(double value) { return SetValue(m_dNoBeamReserved, value); }
    double GetTopReserved() const { return m_dTopReserved; }
    double GetBeamReserved() const { return m_dBeamReserved; }
    double GetNoBeamReserved() const { return m_dNoBeamReserved; }

    // Elevation row, then the cutting row; the plan row is separate.
    int GetStrandRowItem(CKxStrandTableRowItem& row) override;
    // S = closure + cast segment - joint + segments n..N - both end
    // reserves (a section number below 1 sums from segment 1). 0 without a
    // contour.
    int GetSampleHorizLen(double& length) override;
    int GetDefaultMinKey() override { return 3001; }
    CString GetBundleCode() override;
    int GetVDown2BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points) override;
    int GetPAntiZRControlPoint(CKmPoint3dArray& line, CKmPoint3dArray& points) override;

    // Derived quantities; 0 (outputs unchanged) for an angle outside (0, 90).
    int GetDown2BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6, double& l7,
                                double& l8, double& l9, double& l10, double& h2, double& h3, double& h5,
                                double& h6);
    int GetAntiZPOtherParam(double& l12, double& l15, double& l16, double& l17, double& l18, double& l19,
                            double& l24, double& h8, double& h9);
    int GetTwoBendPOtherParam(double& l12, double& l14, double& l15, double& l16, double& l17, double& l18,
                              double& l19, double& l20, double& l21, double& l22, double& l23, double& l24,
                              double& h8, double& h9, double& h11, double& h12);

    virtual int GetStrandRowItemVert(CKxStrandTableRowItem& row);
    virtual int GetStrandRowItemPara(CKxStrandTableRowItem& row);
    // 0 without specifications.
    virtual int GetStrandRowItemCut(CKxStrandTableRowItem& row);

    double m_dTopReserved = 0.16;   // straight part below the top surface
    double m_dBeamReserved = 0.15;  // beam-end anchor from the girder end
    double m_dNoBeamReserved = 0.3; // non-beam-end anchor from the construction joint

protected:
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
