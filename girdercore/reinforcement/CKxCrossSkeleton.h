#pragma once
// Skeleton bars of the end cross beam: welded bar frames and the strengthening
// layers of the top and bottom slab, counted in the rabbet zone (within the
// expansion-joint rabbet) and outside it. Lengths in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxCrossSkeleton : public CKxDataOperator
{
public:
    CKxCrossSkeleton() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxCrossSkeleton& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the cantilever length and the indent; the bar and the counts stay.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_Bar{CKrEnum::SteelHRB400, 28}; // bar of the skeleton pieces and strengthening bars
    int m_iRabbetPieceCount = 8;                      // skeleton pieces in the rabbet zone
    int m_iOtherPieceCount = 9;                       // skeleton pieces outside it
    int m_iRabbetTopLayers = 3;                       // top-slab strengthening layers in the rabbet zone
    int m_iOtherTopLayers = 2;                        // top-slab strengthening layers outside it
    double m_dTopArmLength = 2.0;                     // cantilever length of the top-slab strengthening bars
    int m_iRabbetBottomLayers = 2;                    // bottom-slab strengthening layers in the rabbet zone
    int m_iOtherBottomLayers = 3;                     // bottom-slab strengthening layers outside it
    double m_dBottomIndent = 0.1;                     // set-back of the bottom-slab strengthening bars

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
