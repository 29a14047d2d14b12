#pragma once
// Reinforcement of the end cross beam, the solid diaphragm at each girder end
// on the end bearings: its bearing mesh and seven kinds of bar, counted
// separately in the rabbet zone where the settings say so.
#include "CKxCrossAuxiliary.h"
#include "CKxCrossChannels.h"
#include "CKxCrossProtection.h"
#include "CKxCrossSide.h"
#include "CKxCrossSkeleton.h"
#include "CKxCrossStirrup.h"
#include "CKxCrossTension.h"
#include "CKxDataOperator.h"
#include "CKxSupportSteelNet.h"

class CKxSteelCross : public CKxDataOperator
{
public:
    CKxSteelCross() = default;

    // Each hands the operation to the members in member order.
    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSteelCross& src) { *this = src; }

    // The members' messages in member order, sharing one buffer.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales every member by its own rule, in member order.
    void ParamScale(double factor) override;

    CKxSupportSteelNet m_SupportSteelNet; // bearing mesh
    CKxCrossProtection m_Protection;      // covers
    CKxCrossSkeleton m_Skeleton;          // skeleton bars
    CKxCrossStirrup m_Stirrup;            // stirrups
    CKxCrossSide m_Side;                  // side-face bars
    CKxCrossTension m_Tension;            // tension bars
    CKxCrossChannels m_Channels;          // manhole bars
    CKxCrossAuxiliary m_Auxiliary;        // erection bars

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
