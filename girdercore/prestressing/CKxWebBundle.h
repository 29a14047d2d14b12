#pragma once
// Cantilever web tendon (悬浇腹板束): symmetric about a pier axis like a top
// tendon, each end stopping the reserved length short of its segment's end.
// Keys 2001..2999, code prefix "F". No plan row.
#include "CKxStrandBundle.h"

class CKxWebBundle : public CKxStrandBundle
{
public:
    CKxWebBundle() = default;

    void ParamInit();
    // Clears the reserved length to 0, not to its default.
    void ParamClear();
    void ParamCopy(const CKxWebBundle& src) { *this = src; }
    void ParamScale(double factor) override;

    double GetReserved() const { return m_dReserved; }
    int SetReserved(double reserved);

    int GetStrandRowItem(CKxStrandTableRowItem& row) override;
    // S = 2 x (zero block / 2 + segments 1..n - reserved length); segments
    // beyond the segment count are not summed. 0 without a contour.
    int GetSampleHorizLen(double& length) override;
    int GetDefaultMinKey() override { return 2001; }
    CString GetBundleCode() override;
    int GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points) override;

    // Derived quantities; 0 (outputs unchanged) for a bend angle outside
    // (0, 90) degrees.
    int GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                double& h2, double& h3);
    int GetSideDown1BendVOtherParam(double& l1, double& l2, double& h1, double& h2, double& h3);

    virtual int GetStrandRowItemVert(CKxStrandTableRowItem& row);
    // 0 without specifications.
    virtual int GetStrandRowItemCut(CKxStrandTableRowItem& row);

    double m_dReserved = 0.15; // metres each end stops short of its segment's end

protected:
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
