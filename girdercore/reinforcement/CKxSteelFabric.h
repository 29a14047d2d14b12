#pragma once
// Rebar mesh of the box section: a bar diameter in mm (no grade) and the
// spacing of the mesh bars in metres.
#include "CKxDataOperator.h"

class CKxSteelFabric : public CKxDataOperator
{
public:
    CKxSteelFabric() = default;

    void ParamInit();
    // Diameter 16 mm (as a cleared bar setting), spacing 0.
    void ParamClear();
    void ParamCopy(const CKxSteelFabric& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the spacing; the diameter stays.
    void ParamScale(double factor) override;

    int m_iDiameter = 6;   // mesh bar diameter, mm
    double m_dSpace = 0.1; // spacing of the mesh bars

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
