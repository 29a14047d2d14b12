#pragma once
// A bar setting of the project: steel grade (a CKrEnum::SteelGrade value,
// kept as a plain int) and nominal diameter in mm. Embedded wherever a bar
// is chosen; a diameter is not a length, so scaling leaves it.
#include "CKrSteelDiameter.h"
#include "CKxDataOperator.h"

// The grade and diameter are the rebar library's iGrade and iDiameter, so a
// bar setting serves wherever the library takes a CKrSteelDiameter.
class CKxSteelDiameter : public CKxDataOperator, public CKrSteelDiameter
{
public:
    CKxSteelDiameter() = default;
    CKxSteelDiameter(int grade, int diameter);
    // Copies grade and diameter; the version stays 1.

    // All three give grade 1 (HRB400), 16 mm, version 1.
    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSteelDiameter& src) { *this = src; }

    // The kernel's comparison (class versions only).
    using CKxDataOperator::operator==;

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
