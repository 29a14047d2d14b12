#include "CKxTrigidContour.h"

#include "CKmRealOperator.h"
#include "CKxLawEquation.h"

void CKxTrigidContour::ParamInit()
{
    *this = CKxTrigidContour();
}

void CKxTrigidContour::ParamClear()
{
    m_iVersion = 1;
    m_LongitudinalStag.ParamClear();
    m_BeamDepth.ParamClear();
    m_BasePlateThick.ParamClear();
    m_WebWidth.ParamClear();
    m_ZeroBlock.ParamClear();
    m_GirderChannels.ParamClear();
}

void CKxTrigidContour::ParamScale(double factor)
{
    m_LongitudinalStag.ParamScale(factor);
    m_BeamDepth.ParamScale(factor);
    m_BasePlateThick.ParamScale(factor);
    m_WebWidth.ParamScale(factor);
    m_ZeroBlock.ParamScale(factor);
    m_GirderChannels.ParamScale(factor);
}

void CKxTrigidContour::ContourInit()
{
    if (CKmRealOperator::RealEqual(m_ZeroBlock.m_dCrossBeamWidth, 0.0, -1, -1))
        m_ZeroBlock.m_dCrossBeamWidth = m_LongitudinalStag.m_dZeroBlockLength;
}

double CKxTrigidContour::GetVaryStartX() const
{
    return m_LongitudinalStag.GetVaryZoneStart(m_BeamDepth.m_iVaryStart);
}

double CKxTrigidContour::GetZeroBlockFaceX() const
{
    return m_LongitudinalStag.GetCantiLength(1);
}

double CKxTrigidContour::GetPlateVaryEndX() const
{
    if (m_BasePlateThick.m_iOwnVaryLength == 1)
        return GetVaryStartX() + m_BasePlateThick.m_dVaryLength;
    return GetZeroBlockFaceX();
}

int CKxTrigidContour::InitModulus()
{
    const double L = m_LongitudinalStag.GetVaryZoneLength(m_BeamDepth.m_iVaryStart);
    m_BeamDepth.InitModulus(L);
    m_BasePlateThick.InitModulus(m_BasePlateThick.m_iOwnVaryLength == 1 ? m_BasePlateThick.m_dVaryLength : L);
    m_WebWidth.FinishThick(m_LongitudinalStag.m_adSegmentLength, m_LongitudinalStag.m_iSegmentCount);
    return 1;
}

int CKxTrigidContour::InitModulusExtend()
{
    const double L = m_LongitudinalStag.GetVaryZoneLength(m_BeamDepth.m_iVaryStart);
    m_BeamDepth.InitModulusExtend(L);
    m_BasePlateThick.InitModulusExtend(m_BasePlateThick.m_iOwnVaryLength == 1 ? m_BasePlateThick.m_dVaryLength
                                                                              : L);
    m_WebWidth.FinishThick(m_LongitudinalStag.m_adSegmentLength, m_LongitudinalStag.m_iSegmentCount);
    return 1;
}

double CKxTrigidContour::GetBeamDepth(double x) const
{
    const double b = GetVaryStartX();
    if (x <= b)
        return m_BeamDepth.m_dMidHeigh;
    if (x >= GetZeroBlockFaceX())
        return m_BeamDepth.m_dPierHeigh;
    return m_BeamDepth.GetHeigh(x - b);
}

double CKxTrigidContour::GetPlateThick(double x) const
{
    const double b = GetVaryStartX();
    if (x <= b)
        return m_BasePlateThick.m_dMidThick;
    if (x >= GetPlateVaryEndX())
        return m_BasePlateThick.m_dPierThick;
    return m_BasePlateThick.GetThick(x - b);
}

double CKxTrigidContour::GetWebWidth(double x, int sideWeb, int form) const
{
    const double E = GetZeroBlockFaceX();
    if (x <= 0.5 * m_LongitudinalStag.m_dMidClosureLength)
        return sideWeb ? m_WebWidth.LastSideThick(form) : m_WebWidth.LastMidThick();
    if (x >= E)
        return sideWeb ? m_WebWidth.SideThick(0, form) : m_WebWidth.m_adMidThick[0];
    return m_WebWidth.GetWebWidth(E - x, sideWeb, m_LongitudinalStag.m_adSegmentLength,
                                  m_LongitudinalStag.m_iSegmentCount, form);
}

double CKxTrigidContour::GetCantileverSectX(int n) const
{
    const double T = GetZeroBlockFaceX();
    if (n <= 0)
        return T;
    return T - m_LongitudinalStag.GetPrevCantiLength(n);
}
