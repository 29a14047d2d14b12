// What the tendon base reads of the project contour.
#include "CKxStrandBundle.h"

#include "CKrBoxSection.h"
#include "CKxProjectContour.h"
#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>

CKxTrigidContour* CKxStrandBundle::GetTrigidContour()
{
    if (m_pContour == nullptr || m_iContourIndex != 0)
        return nullptr;
    return &m_pContour->m_TrigidContour[m_iContourIndex];
}

namespace
{
// Bottom-slab width of the box section at a station with these depth, slab
// and web thicknesses (horizontal side-web width).
double BottomWidth(CKrBoxSectionData data, double depth, double slab, double sideWeb, double midWeb)
{
    data.dDepth = depth;
    data.dBotThick = slab;
    data.iWebWidMode = 0;
    data.dSideWebWid = sideWeb;
    data.dMidWebWid = midWeb;
    CKrBoxSection section;
    static_cast<CKrBoxSectionData&>(section) = data;
    if (!section.AnalyseSectionPoint(CKmPoint3d(0, 0, 0)))
        return 0.0;
    return section.GetBasePlatWid();
}
} // namespace

int CKxStrandBundle::ConstructPlanBotLine(CKmPoint3dArray& line)
{
    CKxTrigidContour* contour = GetTrigidContour();
    if (contour == nullptr)
        return line.GetSize();
    line.Add(CKmPoint3d(0, 0, 0));
    CKrBoxSectionData data;
    m_pContour->m_BoxGriderSection.FillBoxSectionData(data);
    data.dCrownPos = m_pContour->m_TransSlope.m_dCrownDist;
    data.dSlopeLeft = m_pContour->m_TransSlope.m_dLeftSlope;
    data.dSlopeRight = m_pContour->m_TransSlope.m_dRightSlope;
    contour->InitModulus();
    const CKxLongitudinalStag& stag = contour->m_LongitudinalStag;
    const CKxWebWidth& web = contour->m_WebWidth;
    const double slope = m_pContour->m_BoxGriderSection.m_dWebSlope;
    // The side web's horizontal width at web section k.
    auto sideWeb = [&](int k) {
        double t = web.SideThick(k, -1);
        if (web.ObliqueVerWid() && slope != 0.0)
            t = t * std::sqrt(1.0 + slope * slope) / slope;
        return t;
    };
    const int count = std::min(stag.UsedSegmentCount(), CKxWebWidth::MaxSectCount - 1);
    const double w0 = BottomWidth(data, contour->m_BeamDepth.m_dPierHeigh, contour->m_BasePlateThick.m_dPierThick,
                                  sideWeb(0), web.m_adMidThick[0]);
    double x = stag.m_dZeroBlockLength / 2.0;
    line.Add(CKmPoint3d(x, 0, 0));
    double y = 0.0;
    for (int k = 1; k <= count; ++k)
    {
        const double station = contour->GetCantileverSectX(k);
        const double wk = BottomWidth(data, contour->GetBeamDepth(station), contour->GetPlateThick(station),
                                      sideWeb(k), web.m_adMidThick[k]);
        x += stag.m_adSegmentLength[k - 1];
        y = (w0 - wk) / 2.0;
        line.Add(CKmPoint3d(x, y, 0));
    }
    line.Add(CKmPoint3d(x + stag.m_dMidClosureLength / 2.0, y, 0));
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
