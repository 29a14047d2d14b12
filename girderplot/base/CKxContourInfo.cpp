#include "CKxContourInfo.h"
#include "KxBoxSection.h"

#include "CKxZeroBlockVolume.h"

#include "CKrBoxSection.h"


GIRDERPLOT_BEGIN_NAMESPACE

void CKxContourInfo::SetContour(const CKxProjectContour& contour)
{
    CKxProjectContour::operator=(contour);
    m_TrigidContour[0].InitModulus();
}

int CKxContourInfo::GetCantileverCount(int t) const
{
    return t == 0 ? m_TrigidContour[0].m_LongitudinalStag.UsedSegmentCount() : 0;
}

double CKxContourInfo::GetCantileverSectX(int n, int t) const
{
    return t == 0 ? m_TrigidContour[0].GetCantileverSectX(n) : 0.0;
}

double CKxContourInfo::GetBeamHeigh(double x, int t) const
{
    return t == 0 ? m_TrigidContour[0].GetBeamDepth(x) : 0.0;
}

double CKxContourInfo::GetPlateThick(double x, int t) const
{
    return t == 0 ? m_TrigidContour[0].GetPlateThick(x) : 0.0;
}

double CKxContourInfo::GetWebWidth(double x, int a, int t) const
{
    return t == 0 ? m_TrigidContour[0].GetWebWidth(x, a, 1) : 0.0;
}

double CKxContourInfo::GetCantileverSectArea(double x, int t) const
{
    if (t != 0)
        return 0.0;
    const CKxTrigidContour& frame = m_TrigidContour[0];
    CKrBoxSection box;
    KxBoxSection::Fill(*this, box);
    box.dDepth = frame.GetBeamDepth(x);
    box.dSideWebWid = frame.GetWebWidth(x, 1, 1);
    box.dMidWebWid = frame.GetWebWidth(x, 0, 1);
    box.dBotThick = frame.GetPlateThick(x);
    if (!box.AnalyseSectionPoint(CKmPoint3d()))
        return 0.0;
    return box.GetSectionArea(1);
}

double CKxContourInfo::GetCantileverVolume(int n, int t) const
{
    if (t != 0)
        return 0.0;
    if (n == 0)
        return CKxZeroBlockVolume(*this, 0).GetCubage();
    const CKxTrigidContour& frame = m_TrigidContour[0];
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    if (n < 0 || n > stag.UsedSegmentCount())
        return 0.0;
    const double a1 = GetCantileverSectArea(GetCantileverSectX(n, t), t);
    const double a0 = GetCantileverSectArea(GetCantileverSectX(n - 1, t), t);
    const double volume = (a0 + a1) / 2.0 * stag.m_adSegmentLength[n - 1];
    if (n != 1)
        return volume;
    // The segment-side haunches of the zero block reaching into segment 1.
    return volume + CKxZeroBlockVolume(*this, 0).GetOneHaunchShare();
}

double CKxContourInfo::GetCantileverCloseVolume(int side) const
{
    const CKxLongitudinalStag& stag = m_TrigidContour[0].m_LongitudinalStag;
    return GetCantileverSectArea(0.0, 0) * (side ? stag.m_dSideClosureLength : stag.m_dMidClosureLength);
}

GIRDERPLOT_END_NAMESPACE
