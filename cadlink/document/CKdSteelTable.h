#pragma once
// The drawing layer's reinforcing-bar property table: sizes, hook additions,
// bend deductions, area and mass of 17 nominal diameters (6 to 50 mm). A fixed
// value built in the constructor from the rebar library's rows, so every
// build of the table answers alike. Lengths mm, area cm2, mass kg/m.
#include "KdDocumentBuild.h"

#include "KdDrawBackEnd.h"

#include "CArray.h"

KDDOCUMENT_BEGIN_NAMESPACE

// One row, keyed by the nominal diameter. The default row is the 6 mm bar.
class CKdSteelTableData
{
public:
    int m_iDiameter = 6;
    double m_dOutDiam = 7;
    double m_dInnerDiam = 5.75;
    // Hook additions: [0] grade 0, [1] grade 1, [2] grades 2 and 3.
    double m_dIncrea90[3] = {0, 66, 67};
    double m_dIncrea135[3] = {0, 47, 51};
    double m_dIncrea180 = 0;      // grade 0 only
    double m_dDecrea45 = 3;       // all grades
    double m_dDecrea90 = 0;       // grade 0
    double m_dDecrea90Flag = 27;  // grades 1 to 3, caller's flag set
    double m_dDecrea90Bar = 8;    // grades 1 to 3, flag clear: the bend of an ordinary bar
    double m_dArea = 0.283;
    double m_dDensity = 0.222;
};

class CKdSteelTable
{
public:
    CKdSteelTable();

    // Grade 0 answers d itself without a lookup; other grades the row's
    // value, 0.0 when no row has d.
    double GetOutDiam(int d, CKdEnum::SteelGrade g) const;
    double GetInnerDiam(int d, CKdEnum::SteelGrade g) const;
    // Hook addition for angle 90 or 135 (by grade) or 180 (grade 0 only);
    // 0.0 for any other angle, grade or diameter.
    double GetIncrea(int d, int angle, CKdEnum::SteelGrade g) const;
    // Bend deduction: angle 45 for every grade; angle 90 by grade, the ribbed
    // grades choosing by flag (non-zero: m_dDecrea90Flag, 0: m_dDecrea90Bar).
    // 0.0 for any other angle or diameter.
    double GetDecrea(int d, int angle, CKdEnum::SteelGrade g, int flag) const;
    double GetArea(int d) const;
    double GetDensity(int d) const;
    // Mass per unit area of a mesh of bars d at spacings a and b (kg/m2 for
    // spacings in metres); 0.0 when a x b is zero or no row has d.
    double GetGridDensity(int d, double a, double b) const;

protected:
    void InitiSteelValue();

private:
    const CKdSteelTableData* Find(int d) const;

    CArray<CKdSteelTableData, CKdSteelTableData&> m_objData;
};

KDDOCUMENT_END_NAMESPACE
