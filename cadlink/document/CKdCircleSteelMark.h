#pragma once
// A circular ring closed by a lap of m_dLapFactor bar diameters; its diameter
// is a pair (first, second; metres) so that it may vary along the set.
// CAD build only.
#include "CKdSteelMark.h"

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS

KDDOCUMENT_BEGIN_NAMESPACE

class CKdCircleSteelMark : public CKdSteelMark
{
public:
    CString GetDiameterText(CKdEnum::Unit unit, int decimals) const;
    // The lap length, m_iDiameter x m_dLapFactor millimetres, in `unit`.
    CString GetLinkText(CKdEnum::Unit unit, int decimals) const;
    // Cut length into m_dLength: the perimeter at the mean diameter plus the
    // lap; negative when the diameter varies.
    void CalCircleSteelLen();

    double m_dDiamFrom = 0.0;
    double m_dDiamTo = 0.0;
    double m_dLapFactor = 10.0;
    CString m_strDiameter;
};

KDDOCUMENT_END_NAMESPACE

#endif
