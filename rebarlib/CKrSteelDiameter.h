#pragma once
// A bar choice as data classes hold it: grade (a CKrEnum::SteelGrade value,
// kept as the int that project files store) and nominal diameter in mm.
#include "CKrEnum.h"

class CKrSteelDiameter
{
public:
    // Defaults: HRB400, 16 mm.
    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKrSteelDiameter& other);

    bool operator==(const CKrSteelDiameter&) const = default;

    int iGrade = CKrEnum::SteelHRB400;
    int iDiameter = 16;
};
