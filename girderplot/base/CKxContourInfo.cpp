#include "CKxContourInfo.h"
#include "KxBoxSection.h"

#include "CKxZeroBlockVolume.h"

#include "CKrBoxSection.h"

#include "CKmRealOperator.h"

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
    double volume = (a0 + a1) / 2.0 * stag.m_adSegmentLength[n - 1];
    if (n != 1)
        return volume;

    // The segment-side chamfers of the zero block reach into segment 1 when
    // the block is shorter than its cross beam plus both top chamfers.
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    const CKxBoxGriderSection& s = m_BoxGriderSection;
    const double ht = z.m_adOneTopChop[0], vt = z.m_adOneTopChop[1], at = z.m_adOneTopChop[2];
    const double hb = z.m_adOneBotChop[0], vb = z.m_adOneBotChop[1], ab = z.m_adOneBotChop[2];
    const int cells = s.m_iBoxCount;
    const double w = s.m_dTopWidth - 2.0 * (s.m_dArmChop1Width + s.m_dArmChop2Width) -
                     2.0 * frame.m_WebWidth.SideThick(0, 1) - (cells - 1) * frame.m_WebWidth.m_adMidThick[0];
    const double h = frame.m_BeamDepth.m_dPierHeigh - s.m_dTopThick - frame.m_BasePlateThick.m_dPierThick;
    const double chamfers = (ht * vt + hb * vb) * w + (ht * at + hb * ab) * h * cells;
    if (CKmRealOperator::RealCompare(stag.m_dZeroBlockLength, z.m_dCrossBeamWidth + 2.0 * ht, -1.0, 0.0) == -1)
        volume += chamfers / 2.0;
    return volume;
}

double CKxContourInfo::GetCantileverCloseVolume(int side) const
{
    const CKxLongitudinalStag& stag = m_TrigidContour[0].m_LongitudinalStag;
    return GetCantileverSectArea(0.0, 0) * (side ? stag.m_dSideClosureLength : stag.m_dMidClosureLength);
}

GIRDERPLOT_END_NAMESPACE
