#pragma once
// Side and middle web thickness (腹板厚度) at the section points of one
// cantilever: point 0 at the zero-block face, point k at the joint after
// segment k. Linear between points; a 0 inside the table is a gap that
// FillThick closes. Metres.
#include "CKxDataOperator.h"

class CKxWebWidth : public CKxDataOperator
{
public:
    // Capacity of each table.
    static constexpr int MaxSectCount = 30;

    CKxWebWidth() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxWebWidth& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // All 30 entries of both tables; mode, count and slope stay.
    void ParamScale(double factor) override;

    // Side-web value at a point in a form: -1 as stored, 0 normal to the
    // web, any other value the horizontal width (CKxSectionRule).
    double SideThick(int index, int form) const;
    double LastSideThick(int form) const;
    double LastMidThick() const;
    void SetSideThick(int index, double value);
    int ObliqueVerWid() const;
    // Thickness at distance d from the zero-block face, interpolated between
    // the points placed by lengths (lengths[i] from point i to i + 1);
    // 0.0 outside the points.
    double GetWebWidth(double d, int side, const double* lengths, int lengthCount, int form) const;
    // Point count = segmentCount + 1 (within the capacity), then fills the
    // side and the middle table; returns the middle fill's result.
    int FinishThick(const double* lengths, int segmentCount);
    // Fills the gaps of one table; 0 (nothing changed) when its first or
    // last entry in use is 0, else 1.
    int FillThick(const double* lengths, int segmentCount, double* values) const;
    // Entry n of each table takes the nearest non-zero entry below it (down
    // to entry 1) when it is 0. Returns 1.
    int AutoAdjust(int n);

    // Points in use, held within the capacity.
    int UsedSectCount() const;

    int m_iWebWidthMode = 0; // 腹板厚度方式: 0 horizontal widths, 1 normal thicknesses
    int m_iSectCount = 15;   // points in use
    double m_adMidThick[MaxSectCount] = {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.0, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6};
    double m_dWebSlope = 0.0; // copy of the cross-section's web slope; not stored
    double m_adSideThick[MaxSectCount] = {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.0, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6};

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    // Both loaders refuse a point count outside 0..30 with
    // CArchiveException(badSchema) and then leave the object unchanged.
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
