// The cast segment's bar schedule, quantity table and concrete volume.
#include "CKxDrawSteelCast.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxPlotConstants.h"

#include "CKrBoxSection.h"
#include "CKrBoxSectionData.h"
#include "CKxTrigidContour.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// One side-span cast-in-place segment at each end of the bridge.
constexpr int kCastSegmentCount = 2;
} // namespace

bool CKxDrawSteelCast::LeftOutOfTables(int slot) const
{
    return CKxBoxSectionMarkSet::LeftOut(slot, m_BottomClosed != 0);
}

bool CKxDrawSteelCast::DrawCastDetailTable(const CKmPoint3d& p, double)
{
    // The flange views measured bar c+8 in their drawing units.
    if (CKdSteelMark* mark = m_SteelMark.Mark(SlotThickenLong))
        mark->m_dLength *= m_dViewScale[kFacadeView] / 1000.0;
    return m_SteelMark.DrawDetailTable(*this, p, L"本梁段钢筋明细表",
                                       [this](int slot) { return LeftOutOfTables(slot); });
}

bool CKxDrawSteelCast::DrawTotalTable(const CKmPoint3d& p, double)
{
    return m_SteelMark.DrawTotalTable(*this, p, kCastSegmentCount, m_Steel.m_Concrete.GetConcreteGrade(),
                                      GetCastConcreteCubage(), [this](int slot) { return LeftOutOfTables(slot); });
}

double CKxDrawSteelCast::GetCastConcreteCubage() const
{
    // Everything in metres.
    CKxProjectContour contour = m_Contour;
    contour.ParamScale(m_dViewScale[kFacadeView] / 1000.0);
    const double f = 1000.0 / m_dViewScale[kFacadeView];
    const CKxTrigidContour& rigid = contour.m_TrigidContour[m_TrigidIndex];
    const CKxLongitudinalStag& stag = rigid.m_LongitudinalStag;
    const CKxSideSpanCast& cast = contour.m_SideSpanCast;
    const CKxBoxGriderSection& box = contour.m_BoxGriderSection;
    const CKxExpaJointRabet& rabbet = contour.m_ExpaJointRabet;

    CKrBoxSectionData data;
    SegmentSectionData(contour, data);
    data.dCrownPos = data.dTopWid / 2.0;
    data.dTopThick = box.m_dTopThick;
    data.dBotThick = rigid.m_BasePlateThick.m_dMidThick;
    data.dSideWebWid = rigid.m_WebWidth.LastSideThick(1);
    data.dMidWebWid = rigid.m_WebWidth.LastMidThick();
    CKrBoxSection standard;
    static_cast<CKrBoxSectionData&>(standard) = data;
    standard.AnalyseSectionPoint(CKmPoint3d());
    const double aStd = standard.GetSectionArea(1);

    data.dTopThick = cast.m_dTopThick;
    data.dBotThick = cast.m_dBotThick;
    data.dSideWebWid = cast.SideThick(1);
    data.dMidWebWid = cast.m_dMidWebWidth;
    CKrBoxSection end;
    static_cast<CKrBoxSectionData&>(end) = data;
    end.AnalyseSectionPoint(CKmPoint3d());
    const double aEnd = end.GetSectionArea(1);
    const double aSolid = end.GetSectionArea(0);

    // The standard part of B-B, from the end of the top-slab transition to the joint.
    double lStd = stag.m_dSideCastLength - stag.m_dExpansionJoint - cast.m_dCrossBeamWidth - cast.m_dTopTransLength;
    if (m_InnerFacadePoints.GetSize() > 5)
        lStd = (m_InnerFacadePoints[4].x - m_InnerFacadePoints[5].x) / f;
    double v = aStd * lStd;
    v += (aStd + aEnd) / 2.0 * cast.m_dTopTransLength;
    v += aSolid * cast.m_dCrossBeamWidth;
    v -= rabbet.m_dStartWidth * rabbet.m_dStartDepth * box.m_dTopWidth;
    // Both flanges' thickening: the constant part and half the transition.
    const double a = (box.m_dArmChop1Width + box.m_dArmChop2Width) * cast.m_dArmThickenHeigh;
    v += 2.0 * a * cast.m_dArmThickenLength + 2.0 * a * cast.m_dArmThickenTransLength / 2.0;
    return v;
}

GIRDERPLOT_END_NAMESPACE
