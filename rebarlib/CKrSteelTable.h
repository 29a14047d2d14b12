#pragma once
// The reinforcing-bar property table: 17 nominal diameters from 6 to 50 mm,
// looked up by diameter (mm) and grade. Built once in the constructor and
// never changed; a diameter, angle or grade that the table lacks answers 0.
#include "CKrEnum.h"
#include "CKrSteelTableData.h"

#include <CArray.h>

class CKrSteelTable
{
public:
    CKrSteelTable();
    CKrSteelTable(const CKrSteelTable&) = delete;
    CKrSteelTable& operator=(const CKrSteelTable&) = delete;

    // Grade 0 (plain bar) answers d itself; other grades the ribbed size.
    double GetOutDiam(int d, CKrEnum::SteelGrade grade) const;
    double GetInnerDiam(int d, CKrEnum::SteelGrade grade) const;
    // Hook increment for angle 90, 135 or 180 (180 for grade 0 only).
    double GetIncrea(int d, int angle, CKrEnum::SteelGrade grade) const;
    // Bend decrement for angle 45 or 90; selector picks between the two
    // 90-degree values of the ribbed grades.
    double GetDecrea(int d, int angle, CKrEnum::SteelGrade grade, int selector) const;
    double GetArea(int d) const;     // cm2
    double GetDensity(int d) const;  // kg/m
    // Mass per square metre (kg/m2) of a two-way mesh at spacings a and b (m).
    double GetGridDensity(int d, double a, double b) const;

protected:
    void InitiSteelValue();

private:
    const CKrSteelTableData* Find(int d) const;

    CArray<CKrSteelTableData, CKrSteelTableData&> m_arrData;
};
