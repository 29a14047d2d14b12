#pragma once
// Base of the two cantilever tendons (top and web): symmetric about a pier
// axis over the zero block and segments 1..n, with a reserved length at
// each end. Stored: the reserved length, then the tendon base.
#include "CKxStrandBundle.h"

class CKxCantileverBundle : public CKxStrandBundle
{
public:
    // Clears the reserved length to 0, not to its default.
    void ParamClear();
    void ParamScale(double factor) override;

    double GetReserved() const { return m_dReserved; }
    int SetReserved(double reserved) { return SetValue(m_dReserved, reserved); }

    // One-down-bend quantities of the tables; 0 (outputs unchanged) for a
    // bend angle outside (0, 90) degrees.
    int GetDown1BendVOtherParam(double& l1, double& l2, double& l3, double& l4, double& l5, double& l6,
                                double& h2, double& h3);

    // The elevation cells of the tables: a straight and a one-down-bend
    // tendon here, another style by the kind; 0 without a length.
    virtual int GetStrandRowItemVert(CKxStrandTableRowItem& row);

    // Metres each end stops short of its segment's end (the top tendon: of
    // a reserved duct only); the anchor offset of the one-down-bend elevation.
    double m_dReserved = 0.0;

protected:
    CKxCantileverBundle() = default;
    explicit CKxCantileverBundle(double reserved) : m_dReserved(reserved) {}

    // S = 2 x (zero block / 2 + segments 1..n - shortening); segments beyond
    // the segment count are not summed. 0 without a contour.
    int CantileverSampleLength(double shortening, double& length);
    // The cells of the kind's own elevation style over S; 0 for any style
    // the kind's tables do not show.
    virtual int AddKindVertCells(CKxStrandTableRowItem& row, double s) = 0;

    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
