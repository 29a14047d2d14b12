#include "CKxFlangeParts.h"

void CKxFlangeParts::ScaleParts(double dScale)
{
    const double factor = 1000.0 / dScale;
    m_objSection *= factor;
    m_objStag *= factor;
    m_objRabet *= factor;
    m_objDepth *= factor;
    m_objCast *= factor;
}

CKxFlangeEndStrip CKxFlangeParts::EndStrip() const
{
    CKxFlangeEndStrip strip;
    strip.slotWidth = m_objRabet.m_dStartWidth;
    strip.slotDepth = m_objRabet.m_dStartDepth;
    strip.depth = m_objDepth.m_dMidHeigh;
    strip.tip = m_objSection.m_dArmEndHeigh;
    strip.chamfer1 = m_objSection.m_dArmChop1Heigh;
    strip.chamfer2 = m_objSection.m_dArmChop2Heigh;
    strip.thicken = m_objCast.m_dArmThickenHeigh;
    strip.constLength = m_objCast.m_dArmThickenLength;
    strip.transLength = m_objCast.m_dArmThickenTransLength;
    strip.firstChamfer = m_objSection.GetArmChopMode() == CKrEnum::ChopTwoStep;
    return strip;
}
