#include "KxDownBendFit.h"

#include "CKxStrandBundle.h"
#include "CString.h"

#include <cmath>

bool DownBendPastMiddle(CKxStrandBundle& bundle)
{
    const double* e = bundle.m_VertData.m_adValue;
    const double degrees = e[CKxStrandVertData::E3];
    double s = 0.0;
    if (bundle.GetVStrandStyle() != CKxStrandVertData::VertDown1Bend || bundle.GetContourData() == nullptr ||
        !CKxStrandBundle::BendAngleUsable(degrees) || !bundle.GetSampleHorizLen(s))
        return false;
    const double a = degrees * CKxStrandBundle::DegToRad;
    const double bend = e[CKxStrandVertData::E1] / std::tan(a) + e[CKxStrandVertData::E2] * std::tan(a / 2.0);
    return s / 2.0 - bend < -kDownBendFitTolerance;
}

CString DownBendPastMiddleMessage(CKxStrandBundle& bundle)
{
    return L"E钢束" + bundle.GetBundleCode() + L"竖弯段超过钢束半长，预留长度过大";
}
