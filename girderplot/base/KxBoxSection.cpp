#include "KxBoxSection.h"

#include "CKxProjectContour.h"
#include "CKxTrigidContour.h"

#include "CKrBoxSectionData.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace KxBoxSection
{
void Fill(const CKxProjectContour& contour, CKrBoxSectionData& data)
{
    contour.m_BoxGriderSection.FillBoxSectionData(data);
    data.dCrownPos = contour.m_TransSlope.m_dCrownDist;
    data.dSlopeLeft = contour.m_TransSlope.m_dLeftSlope;
    data.dSlopeRight = contour.m_TransSlope.m_dRightSlope;
}

void Standard(const CKxProjectContour& contour, CKrBoxSectionData& data)
{
    Fill(contour, data);
    const CKxBoxGriderSection& s = contour.m_BoxGriderSection;
    const int n = s.m_iBoxCount;
    if (n >= 2 && n <= CKrBoxSectionData::MAX_ROOM_NUM)
        for (int i = 0; i < n; ++i)
            data.dRoomWid[i] = (i == 0 || i == n - 1) ? s.GetSideBoxWidth() : s.GetMiddleBoxWidth();
}

void ZeroBlock(const CKxTrigidContour& frame, int webForm, CKrBoxSectionData& data)
{
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    data.dDepth = frame.m_BeamDepth.m_dPierHeigh;
    data.dTopThick = z.m_dTopThick;
    data.dBotThick = z.m_dBotThick;
    data.dSideWebWid = z.SideThick(webForm);
    data.dMidWebWid = z.m_dMidWebWidth;
    if (data.GetRoomChopMode() == CKrEnum::ChopTwoStep) {
        data.dTopChopWid = z.m_dRoomTopChop1Width;
        data.dTopChopHei = z.m_dRoomTopChop1Heigh;
        data.dTopChopWid2 = z.m_dRoomTopChop2Width;
        data.dTopChopHei2 = z.m_dRoomTopChop2Heigh;
    } else {
        data.dTopChopWid = z.m_dRoomTopChopWidth;
        data.dTopChopHei = z.m_dRoomTopChopHeigh;
    }
    data.dBotChopWid = z.m_dRoomBotChopWidth;
    data.dBotChopHei = z.m_dRoomBotChopHeigh;
    data.iMidChopMode = z.m_iTopChopMode;
    data.dSpecChopWid = z.m_dSpecialChopWidth;
    data.dSpecChopHei = z.m_dSpecialChopHeigh;
}
} // namespace KxBoxSection

GIRDERPLOT_END_NAMESPACE
