#include "KxDownBendFit.h"

#include "CKxStrandBundle.h"
#include "CString.h"

#include <cmath>

bool DownBendPastMiddle(CKxStrandBundle& bundle)
{
    const double* e = bundle.m_VertData.m_adValue;
    const double degrees = e[CKxStrandVertData::E3];
    const int style = bundle.GetVStrandStyle();
    double s = 0.0;
    if ((style != CKxStrandVertData::VertDown1Bend && style != CKxStrandVertData::VertSideDown1Bend) ||
        bundle.GetContourData() == nullptr || !CKxStrandBundle::BendAngleUsable(degrees) ||
        !bundle.GetSampleHorizLen(s))
        return false;
    if (style == CKxStrandVertData::VertSideDown1Bend)
        return !SideBendFits(s, e[CKxStrandVertData::E2], degrees * CKxStrandBundle::DegToRad);
    // With a usable angle and a length, the quantities are refused only
    // for a bend past the middle.
    return !bundle.Down1BendQuantities();
}

double SideBendHalfRun(double radius, double angle) { return radius * std::sin(angle); }

bool SideBendFits(double length, double radius, double angle)
{
    return length / 2.0 - SideBendHalfRun(radius, angle) >= -kDownBendFitTolerance;
}

CString DownBendPastMiddleMessage(CKxStrandBundle& bundle)
{
    return L"E钢束" + bundle.GetBundleCode() + L"竖弯段超过钢束半长，预留长度过大";
}
