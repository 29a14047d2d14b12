#pragma once
// The eleven drawing scales of a project, each the denominator N of 1:N
// (200 means 1:200). Drawing scales are never scaled.
#include "CKxDataOperator.h"

class CKxDrawScale : public CKxDataOperator
{
public:
    static constexpr int ScaleCount = 11;

    CKxDrawScale() = default;

    void ParamInit();
    // Sets all eleven scales to 0.
    void ParamClear();
    void ParamCopy(const CKxDrawScale& src) { *this = src; }

    // One message per scale that is not above 0, in member order: the
    // generators divide by it.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;

    double m_dGeneralFacade = 200;   // general construction: elevation and plan
    double m_dGeneralSection = 100;  // general construction: cross-sections
    double m_dGeneralZeroBlock = 100; // general construction: zero-block views
    double m_dGeneralCast = 100;     // general construction: cast-in-place segment views
    double m_dStrandFacade = 200;    // tendon layout: elevation
    double m_dStrandSection = 100;   // tendon layout: cross-sections
    double m_dSteelSection = 50;     // reinforcement: cross-sections
    double m_dSteelSegment = 50;     // reinforcement: cantilever segments and zero block
    double m_dSteelCast = 50;        // reinforcement: cast-in-place segment
    double m_dSteelClosure = 50;     // reinforcement: closure segments
    double m_dSteelDiaphragm = 50;   // reinforcement: diaphragms

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;

public:
    // The eleven members in storing order.
    static double CKxDrawScale::* const Scales[ScaleCount];
};
