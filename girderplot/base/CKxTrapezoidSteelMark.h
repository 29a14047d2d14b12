#pragma once
// Rebar mark of a closed stirrup whose outline is a general quadrilateral:
// three side lengths and three angles, the fourth side closing the figure.
// Each side holds a first and a second length (metres) when it varies along
// the set. Its cut length adds a straight hook and a bend allowance per
// steel grade to the four mean sides.
#include "KxPlotBuild.h"

#include "CKdSteelMark.h"

GIRDERPLOT_BEGIN_NAMESPACE

class CKxTrapezoidSteelMark : public CKdSteelMark
{
public:
    static constexpr int kSideCount = 4;

    CKxTrapezoidSteelMark() { InitTrapezoid(); }

    // The base mark's defaults, sides and angles 0, no side texts, hook 10 d,
    // lap on.
    void InitTrapezoid();
    // sides: side 0 first, side 0 second, side 1 first ... (8 values);
    // a sets the direction of side 0, c that of side 1, b is the turn from
    // side 1 to side 2 (radians). 0 with nothing changed for null sides, else 1.
    int SetSideParams(const double* sides, double a, double b, double c);
    // The eight side values and the three angles. Returns 1.
    int GetSideParams(double* sides, double* a, double* b, double* c) const;
    // Cut length into the base mark (metres): hook, grade allowance, the four
    // mean sides and, with m_iAddLap, ten diameters more; negative when a
    // side varies.
    void CalcLength();
    // The side's replacement text, else its length in `unit` with `decimals`
    // decimals ("first~second" when it varies); "" for a side outside 0 to 3.
    CString GetSideText(CKdEnum::Unit unit, int decimals, int side) const;

    // Bend allowance of a grade in bar diameters (0 for grades without one).
    static double GradeAllowance(int grade);

    double m_dSide[kSideCount][2] = {};
    // Angles a, c, b, c (radians), as SetSideParams stores them.
    double m_dSideAngle[kSideCount] = {};
    CString m_strSide[kSideCount];
    double m_dHookFactor = 10.0; // straight hook in bar diameters
    int m_iAddLap = 1;           // non-zero: ten bar diameters of lap more
};

GIRDERPLOT_END_NAMESPACE
