#pragma once
// One row of the bar property table: the sizes, hook and bend allowances,
// area and mass of one nominal bar diameter. Lengths in mm, area in cm2,
// mass in kg/m. A default row holds the values of the 6 mm bar.

class CKrSteelTableData
{
public:
    int iDiameter = 6;          // nominal diameter, the search key
    double dOutDiam = 7;        // outer diameter of a ribbed bar
    double dInnerDiam = 5.75;   // inner diameter of a ribbed bar
    // Hook increments by grade group: [0] HPB300, [1] HRB400, [2] HRBF400 and RRB400.
    double dIncrea90[3] = {0, 66, 67};
    double dIncrea135[3] = {0, 47, 51};
    double dIncrea180 = 0;      // HPB300 only
    double dDecrea45 = 3;       // all grades
    double dDecrea90Plain = 0;  // HPB300
    double dDecrea90Set = 8;    // other grades, caller's selector nonzero
    double dDecrea90Clear = 27; // other grades, selector zero
    double dArea = 0.283;
    double dDensity = 0.222;
};
