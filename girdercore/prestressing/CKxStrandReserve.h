#pragma once
// Reserve distances (metres) of the four closure-tendon families: duct
// clearances from the slab and set-backs of the jacking ends.
#include "CKxDataOperator.h"

class CKxStrandReserve : public CKxDataOperator
{
public:
    CKxStrandReserve() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxStrandReserve& src) { *this = src; }
    // All nine distances.
    void ParamScale(double factor) override;

    double m_dSideTopSlab = 0.16;      // side-span top: duct below the top slab's surface
    double m_dSideTopBeamEnd = 0.15;   // side-span top: jacking end from the girder end
    double m_dSideTopNoBeamEnd = 0.3;  // side-span top: jacking end from its construction joint
    double m_dMidTopSlab = 0.16;       // mid-span top: duct below the top slab's surface
    double m_dMidTopNoBeamEnd = 0.3;   // mid-span top: jacking end from its construction joint
    double m_dSideBotSlab = 0.15;      // side-span bottom: duct above the bottom face
    double m_dSideBotNoBeamEnd = 0.3;  // side-span bottom: jacking end from its construction joint
    double m_dMidBotSlab = 0.15;       // mid-span bottom: duct above the bottom face
    double m_dMidBotNoBeamEnd = 0.3;   // mid-span bottom: jacking end from its construction joint

protected:
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CArchive& ar) override;
};
