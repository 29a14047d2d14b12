#include "CKxLawEquation.h"

#include "CKmCurrency.h"
#include "CKmRealOperator.h"
#include "WinCrt.h"

#include <cmath>

namespace
{
// The number at the start of text (0.0 when none), read in the "C" locale;
// false for a value that is not finite.
bool LeadingNumber(const CString& text, double& value)
{
    value = _wtof(text.GetString());
    return std::isfinite(value);
}
} // namespace

bool CKxLawEquation::Parse(const CString& text, double& coef, double& power, double& constant)
{
    CString s = text;
    s.Remove(L' ');
    s.Trim();
    s.MakeUpper();
    const int equal = s.Find(L'=');
    if (equal >= 0)
        s = s.Mid(equal + 1);

    const int plus = s.Find(L'+');
    if (plus < 0)
        return false;
    double a = 0.0;
    if (!LeadingNumber(s.Mid(plus + 1), a))
        return false;
    s = s.Left(plus);

    const int caret = s.Find(L'^');
    if (caret < 0)
        return false;
    double p = 0.0;
    if (!LeadingNumber(s.Mid(caret + 1), p))
        return false;
    s = s.Left(caret);

    if (s.GetLength() < 2 || s.GetAt(s.GetLength() - 1) != L'X')
        return false;
    s = s.Left(s.GetLength() - 1);
    if (!s.IsEmpty() && s.GetAt(s.GetLength() - 1) == L'*')
        s = s.Left(s.GetLength() - 1);
    double b = 0.0;
    if (!LeadingNumber(s, b))
        return false;

    coef = b;
    power = p;
    constant = a;
    return true;
}

void CKxLawEquation::ArcCentre(double L, double mid, double pier, double R, double& centreX, double& centreY)
{
    const CKmPoint3d p1(0.0, mid, 0.0);
    const CKmPoint3d p2(L, pier, 0.0);
    const double chord = p1.DistanceTo(p2);
    if (chord == 0.0)
    {
        // One point: the circle of radius R whose lowest point it is.
        centreX = 0.0;
        centreY = mid + R;
        return;
    }
    double radicand = R * R - chord * chord / 4.0;
    if (radicand < 0.0 && ArcSpansChord(L, mid, pier, R))
        radicand = 0.0; // R equals half the chord within the tolerance
    const double d = std::sqrt(radicand);
    const CKmPoint3d centre = CKmCurrency::GetLinePointByRoate(p1, p2, chord / 2.0, d, KM_PI / 2.0);
    centreX = centre.x;
    centreY = centre.y;
}

bool CKxLawEquation::ArcSpansChord(double L, double mid, double pier, double R)
{
    const double chord = std::hypot(L, pier - mid);
    return CKmRealOperator::RealCompare(R, chord / 2.0, -1, -1) >= 0;
}

double CKxLawEquation::Value(int mode, double x, double power, double radius, double coef, double constant)
{
    if (mode == ModeArc)
    {
        const double dx = x - coef;
        return constant - std::sqrt(radius * radius - dx * dx);
    }
    return std::pow(x, power) * coef + constant;
}
