#include "CKrBoxSectionData.h"

#include <CKmRealOperator.h>

#include <algorithm>
#include <cmath>

namespace
{
bool IsZero(double v)
{
    return CKmRealOperator::IsZero(v, -1, -1);
}
} // namespace

int CKrBoxSectionData::InitData()
{
    // The last width entry is never read and keeps its value.
    const double lastRoomWid = dRoomWid[9];
    *this = CKrBoxSectionData();
    dRoomWid[9] = lastRoomWid;
    return 1;
}

int CKrBoxSectionData::ZeroData()
{
    const int webWidMode = iWebWidMode;
    const double lastRoomWid = dRoomWid[9];
    dTopWid = dCrownPos = dSlopeLeft = dSlopeRight = dDepth = dArmEndHei = 0;
    dTopThick = dBotThick = 0;
    dArmChopWid1 = dArmChopHei1 = dArmChopWid2 = dArmChopHei2 = 0;
    dSideWebWid = dMidWebWid = dWebSlope = 0;
    iRoomNum = 0;
    std::fill(std::begin(dRoomWid), std::end(dRoomWid), 0.0);
    dRoomWid[9] = lastRoomWid;
    dTopChopWid = dTopChopHei = dTopChopWid2 = dTopChopHei2 = 0;
    dBotChopWid = dBotChopHei = 0;
    iMidChopMode = 0;
    dSpecChopWid = dSpecChopHei = 0;
    iChopHeiMode = 0;
    iWebWidMode = webWidMode;
    return 1;
}

int CKrBoxSectionData::Scale(double factor)
{
    for (double* v : {&dTopWid, &dCrownPos, &dDepth, &dArmEndHei, &dTopThick, &dBotThick,
                      &dArmChopWid1, &dArmChopHei1, &dArmChopWid2, &dArmChopHei2, &dSideWebWid,
                      &dMidWebWid, &dTopChopWid, &dTopChopHei, &dTopChopWid2, &dTopChopHei2,
                      &dBotChopWid, &dBotChopHei, &dSpecChopWid, &dSpecChopHei})
        *v *= factor;
    const int widths = std::clamp(iRoomNum - 1, 0, MAX_ROOM_NUM - 1);
    for (int i = 0; i < widths; ++i)
        dRoomWid[i] *= factor;
    return 1;
}

CKrEnum::TransverseSlope CKrBoxSectionData::GetTransverseSlopeMode() const
{
    if (IsZero(dSlopeLeft) && IsZero(dSlopeRight))
        return CKrEnum::SlopeFlat;
    if (CKmRealOperator::RealEqual(dSlopeLeft, -dSlopeRight, -1, -1))
        return CKrEnum::SlopeSingle;
    return CKrEnum::SlopeCrown;
}

CKrEnum::ChopMode CKrBoxSectionData::GetArmChopMode() const
{
    return IsZero(dArmChopWid2) && IsZero(dArmChopHei2) ? CKrEnum::ChopOneStep
                                                        : CKrEnum::ChopTwoStep;
}

CKrEnum::ChopMode CKrBoxSectionData::GetRoomChopMode() const
{
    return IsZero(dTopChopWid2) && IsZero(dTopChopHei2) ? CKrEnum::ChopOneStep
                                                        : CKrEnum::ChopTwoStep;
}

CKrEnum::WebDirect CKrBoxSectionData::GetWebDirectMode() const
{
    return IsZero(dWebSlope) ? CKrEnum::WebVertical : CKrEnum::WebInclined;
}

double CKrBoxSectionData::GetWebWidth() const
{
    // The inclined-web test is exact: any nonzero slope has a finite factor.
    if (iWebWidMode != 0 && dWebSlope != 0.0)
        return dSideWebWid * std::sqrt(1.0 / (dWebSlope * dWebSlope) + 1.0);
    return dSideWebWid;
}

double CKrBoxSectionData::GetLastRoomWidth() const
{
    if (iRoomNum <= 0 || iRoomNum > MAX_ROOM_NUM)
        return 0.0;
    double width = dTopWid - 2.0 * (dArmChopWid1 + dArmChopWid2);
    for (int i = 0; i <= iRoomNum - 2; ++i)
        width -= dRoomWid[i];
    return width;
}

int CKrBoxSectionData::InitSampleSingleData(CKrEnum::TransverseSlope, CKrEnum::ChopMode,
                                            CKrEnum::ChopMode)
{
    dTopWid = 12.25;
    dCrownPos = 0;
    dSlopeLeft = 0.02;
    dSlopeRight = 0;
    dDepth = 2.2;
    dArmEndHei = 0.18;
    dTopThick = 0.28;
    dBotThick = 0.3;
    dArmChopWid1 = 2.0;
    dArmChopHei1 = 0.4;
    dArmChopWid2 = 1.0;
    dArmChopHei2 = 0.65;
    iWebWidMode = 0;
    dSideWebWid = 0.4;
    dMidWebWid = 0;
    dWebSlope = 8.0;
    iRoomNum = 1;
    dRoomWid[0] = 0;
    dTopChopWid = 1.2;
    dTopChopHei = 0.4;
    dTopChopWid2 = 0;
    dTopChopHei2 = 0;
    dBotChopWid = 0.6;
    dBotChopHei = 0.3;
    iChopHeiMode = 0;
    return 1;
}

int CKrBoxSectionData::InitSampleMultiData()
{
    dTopWid = 23.75;
    dCrownPos = 11.0;
    dSlopeLeft = 0.02;
    dSlopeRight = 0.015;
    dDepth = 2.2;
    dArmEndHei = 0.18;
    dTopThick = 0.25;
    dBotThick = 0.4;
    dArmChopWid1 = 2.0;
    dArmChopHei1 = 0.4;
    dArmChopWid2 = 1.0;
    dArmChopHei2 = 0.65;
    iWebWidMode = 0;
    dSideWebWid = 0.6;
    dMidWebWid = 0.6;
    dWebSlope = 8.0;
    iRoomNum = 3;
    dRoomWid[0] = 5.5;
    dRoomWid[1] = 5.5;
    dTopChopWid = 0.4;
    dTopChopHei = 0.6;
    dTopChopWid2 = 0.35;
    dTopChopHei2 = 0.3;
    dBotChopWid = 0.2;
    dBotChopHei = 0.2;
    iChopHeiMode = 0;
    return 1;
}
