#pragma once
// Bearing mesh: square layers of bar mesh on the steel plate embedded in the
// girder bottom above a bearing; its length equals its width. Lengths in metres.
#include "CKxDataOperator.h"
#include "CKxSteelDiameter.h"

class CKxSupportSteelNet : public CKxDataOperator
{
public:
    CKxSupportSteelNet() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSupportSteelNet& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the spacing, the layer spacing and the width; bar and layer count stay.
    void ParamScale(double factor) override;

    CKxSteelDiameter m_Bar{CKrEnum::SteelHRB400, 12}; // mesh bar
    double m_dSpace = 0.1;                            // spacing of the bars within a layer
    int m_iLayerCount = 4;                            // mesh layers
    double m_dLayerSpace = 0.1;                       // distance between the layers
    double m_dWidth = 1.2;                            // width, which is also the length

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
