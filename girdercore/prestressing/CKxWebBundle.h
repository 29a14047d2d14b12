#pragma once
// Cantilever web tendon (悬浇腹板束): symmetric about a pier axis like a top
// tendon, each end stopping the reserved length short of its segment's end.
// Keys 2001..2999, code prefix "F". No plan row.
#include "CKxCantileverBundle.h"

class CKxWebBundle : public CKxCantileverBundle
{
public:
    // Each end stops 0.15 m short of its segment's end.
    CKxWebBundle() : CKxCantileverBundle(0.15) {}

    void ParamInit();
    void ParamCopy(const CKxWebBundle& src) { *this = src; }

    int GetStrandRowItem(CKxStrandTableRowItem& row) override;
    // S = 2 x (zero block / 2 + segments 1..n - reserved length); segments
    // beyond the segment count are not summed. 0 without a contour.
    int GetSampleHorizLen(double& length) override;
    int GetDefaultMinKey() override { return 2001; }
    CString GetBundleCode() override;
    int GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points) override;

    // Derived quantities; 0 (outputs unchanged) for a bend angle outside
    // (0, 90) degrees.
    int GetSideDown1BendVOtherParam(double& l1, double& l2, double& h1, double& h2, double& h3);

    // 0 without specifications.
    virtual int GetStrandRowItemCut(CKxStrandTableRowItem& row);
protected:
    // The cells of the side one-down-bend elevation.
    int AddKindVertCells(CKxStrandTableRowItem& row, double s) override;
};
