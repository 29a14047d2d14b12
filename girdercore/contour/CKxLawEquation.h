#pragma once
// Shared rules of the girder depth and bottom-slab thickness laws: the
// equation text y = b*x^p + a, the centre of the arc law, and the value of
// a law at a distance x (metres) from the start of its varying zone.
#include "CString.h"

class CKxLawEquation
{
public:
    // Equation modes of both laws.
    enum Mode { ModeEquation = 0, ModePower = 1, ModeArc = 2 };

    // Parses "y=b*x^p+a" (blanks and case free, "y=" and "*" optional).
    // Returns true and fills the three values only for an accepted text;
    // a refused text leaves them as they were.
    static bool Parse(const CString& text, double& coef, double& power, double& constant);

    // Centre of the arc of radius R through (0, mid) and (L, pier), on the
    // left of the chord (above it for a pier deeper than mid-span). Without
    // such an arc (R shorter than half the chord) the result is not a number.
    static void ArcCentre(double L, double mid, double pier, double R, double& centreX, double& centreY);
    // True when an arc of radius R spans the chord from (0, mid) to (L, pier).
    static bool ArcSpansChord(double L, double mid, double pier, double R);

    // Mode 2: the lower arc of the circle about (coef, constant); any other
    // mode: x^p * coef + constant.
    static double Value(int mode, double x, double power, double radius, double coef, double constant);
};
