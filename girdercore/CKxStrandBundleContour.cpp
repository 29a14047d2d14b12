// What the tendon base reads of the project contour.
#include "CKxStrandBundle.h"

#include "CKxProjectContour.h"
#include "CKxTrigidContour.h"

#include <algorithm>

CKxTrigidContour* CKxStrandBundle::GetTrigidContour()
{
    if (m_pContour == nullptr || m_iContourIndex != 0)
        return nullptr;
    return &m_pContour->m_TrigidContour[m_iContourIndex];
}

int CKxStrandBundle::ConstructPlanBotLine(CKmPoint3dArray& line)
{
    return line.GetSize();
}

double CKxStrandBundle::CantileverLength(int first, int last)
{
    const CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return 0.0;
    const CKxLongitudinalStag& stag = contour->m_LongitudinalStag;
    const int count = stag.UsedSegmentCount();
    double sum = 0.0;
    for (int k = std::max(first, 1); k <= std::min(last, count); ++k)
        sum += stag.m_adSegmentLength[k - 1];
    return sum;
}

int CKxStrandBundle::MidSpanJointStation(double& station)
{
    const CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return 0;
    const CKxLongitudinalStag& stag = contour->m_LongitudinalStag;
    station = stag.m_dMidClosureLength / 2.0 + CantileverLength(m_iSectionNum, stag.UsedSegmentCount());
    return 1;
}
