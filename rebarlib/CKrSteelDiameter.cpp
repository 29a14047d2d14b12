#include "CKrSteelDiameter.h"

void CKrSteelDiameter::ParamInit()
{
    *this = CKrSteelDiameter();
}

void CKrSteelDiameter::ParamClear()
{
    // Clearing gives the defaults too: a bar choice is never empty.
    *this = CKrSteelDiameter();
}

void CKrSteelDiameter::ParamCopy(const CKrSteelDiameter& other)
{
    *this = other;
}
