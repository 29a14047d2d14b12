#pragma once
// Longitudinal segmentation of one balanced cantilever (纵向分段): expansion
// joint, side-span cast segment and closure, zero block, mid-span closure
// and the cantilever cast segments numbered from the zero block. Metres.
#include "CKxDataOperator.h"

class CKxLongitudinalStag : public CKxDataOperator
{
public:
    // Capacity of the segment table.
    static constexpr int MaxSegmentCount = 30;

    CKxLongitudinalStag() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxLongitudinalStag& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the five lengths and all 30 segment entries; the count stays.
    void ParamScale(double factor) override;

    // Sum of the used segment lengths, plus half the mid-span closure when
    // withHalfClosure is non-zero (then: zero-block face to closure centre).
    double GetCantiLength(int withHalfClosure) const;
    // Sum of the first n used segment lengths (zero-block face to the joint
    // after segment n); 0 for n <= 0.
    double GetPrevCantiLength(int n) const;
    // Sum of the last n used segment lengths; 0 for n <= 0.
    double GetLastCantiLength(int n) const;
    // The depth law's varying zone for its start s (CKxBeamDepth::
    // m_iVaryStart), in stations from the centre of the mid-span closure:
    // s = 10 starts at the closure centre; any other s after the s segments
    // next to the closure (clamped to 0..count). Ends at the zero-block face.
    double GetVaryZoneStart(int start) const;
    double GetVaryZoneLength(int start) const;
    // Appends a diagnostic dump of every field.
    void OutputInfo(CString& text) const;

    // Used entries: the count held within the table's capacity.
    int UsedSegmentCount() const;

    double m_dExpansionJoint = 0.16;   // 伸缩缝宽
    double m_dSideCastLength = 5.0;    // 边跨现浇段长
    double m_dSideClosureLength = 2.0; // 边跨合拢段长
    double m_dZeroBlockLength = 5.0;   // 零号块长, centred on the pier axis
    double m_dMidClosureLength = 2.0;  // 中跨合拢段长
    // Entry 0 next to the zero block; entries from the count on mean nothing.
    double m_adSegmentLength[MaxSegmentCount] = {3.5, 3.5, 3.5, 3.5, 4.0, 4.0, 4.0,
                                                 4.0, 4.0, 4.5, 4.5, 4.5, 4.5, 4.5};
    int m_iSegmentCount = 14;

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    // Both loaders refuse a segment count outside 0..30 with
    // CArchiveException(badSchema) and then leave the object unchanged.
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
