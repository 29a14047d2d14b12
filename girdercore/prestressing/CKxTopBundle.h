#pragma once
// Cantilever top-slab tendon (悬浇顶板束): symmetric about a pier axis, its
// two stressing ends at the far end of segment "section number" on both
// cantilevers. Keys 1001..1999, code prefix "T".
#include "CKxCantileverBundle.h"

class CKxTopBundle : public CKxCantileverBundle
{
public:
    CKxTopBundle() = default;

    void ParamInit();
    void ParamCopy(const CKxTopBundle& src) { *this = src; }

    int GetStrandRowItem(CKxStrandTableRowItem& row) override;
    // S = 2 x (zero block / 2 + segments 1..n [- reserved length for tendon
    // number 100]); segments beyond the segment count are not summed.
    // 0 without a contour.
    int GetSampleHorizLen(double& length) override;
    int GetDefaultMinKey() override { return 1001; }
    CString GetBundleCode() override;
    int GetVDown1BendControlPoint(CKmPoint3dArray& ends, CKmPoint3dArray& points) override;

    // Derived quantities of the tables; 0 (outputs unchanged) for a bend
    // angle outside (0, 90) degrees.
    int GetAntiZVOtherParam(double& l2, double& l3, double& l4, double& l5, double& l6, double& l7, double& l8,
                            double& h2, double& h3);
    int GetAntiZPOtherParam(double& l10, double& l11, double& l12, double& l13, double& l14, double& l15,
                            double& l16, double& h5, double& h6);

    virtual int GetStrandRowItemPara(CKxStrandTableRowItem& row);
    // 0 without specifications.
    virtual int GetStrandRowItemCut(CKxStrandTableRowItem& row);
protected:
    // The cells of the anti-Z elevation.
    int AddKindVertCells(CKxStrandTableRowItem& row, double s) override;
};
