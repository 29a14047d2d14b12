#include "CKxSectionRule.h"

#include "CKmRealOperator.h"

#include <cmath>

namespace
{
bool Inclined(double slope)
{
    return !CKmRealOperator::RealEqual(slope, 0.0, -1, -1);
}
} // namespace

double CKxSectionRule::SideWebValue(double v, int mode, double slope, int form)
{
    if (form == FormStored || !Inclined(slope))
        return v;
    const double k = std::sqrt(slope * slope + 1.0) / slope;
    if (form == FormNormal)
        return mode == 0 ? v / k : v;
    return mode == 1 ? v * k : v;
}

int CKxSectionRule::ObliqueVerWid(int mode, double slope)
{
    return mode == 1 && Inclined(slope) ? 1 : 0;
}

double CKxSectionRule::TopChamfer(int mode, int sideCell, int atMiddleWeb, double main, double special)
{
    switch (mode)
    {
    case 1: return sideCell == 0 ? special : main;
    case 2: return sideCell != 0 && atMiddleWeb == 0 ? main : special;
    default: return main;
    }
}
