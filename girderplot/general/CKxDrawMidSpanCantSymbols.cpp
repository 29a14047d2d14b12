#include "CKxDrawMidSpanCantSymbols.h"

#include "CKxProjectContour.h"

GIRDERPLOT_BEGIN_NAMESPACE

KxSpanSymbols::KxSpanSymbols(const CKxProjectContour& contour, int frame)
{
    const CKxTrigidContour& t = contour.m_TrigidContour[frame];
    const CKxLongitudinalStag& stag = t.m_LongitudinalStag;
    n = stag.UsedSegmentCount();
    L = stag.m_adSegmentLength;
    Lz = stag.m_dZeroBlockLength;
    Lm = stag.m_dMidClosureLength;
    Ls = stag.m_dSideClosureLength;
    Lc = stag.m_dSideCastLength;
    J = stag.m_dExpansionJoint;
    Sm = contour.m_SpanLayout.m_dMidSpan;
    Ss = contour.m_SpanLayout.m_dSideSpan;
    Hr = t.m_BeamDepth.m_dPierHeigh;
    Hm = t.m_BeamDepth.m_dMidHeigh;
    cs = t.m_BeamDepth.m_iVaryStart;
    Tr = t.m_BasePlateThick.m_dPierThick;
    Tm = t.m_BasePlateThick.m_dMidThick;
    const CKxZeroBlock& z = t.m_ZeroBlock;
    W0 = z.m_dCrossBeamWidth;
    Tz = z.m_dBotThick;
    tL = z.m_adOneTopChop[0], tV = z.m_adOneTopChop[1], tT = z.m_adOneTopChop[2];
    bL = z.m_adOneBotChop[0], bV = z.m_adOneBotChop[1], bT = z.m_adOneBotChop[2];
    const CKxBoxGriderSection& s = contour.m_BoxGriderSection;
    W = s.m_dTopWidth, w1 = s.m_dArmChop1Width, w2 = s.m_dArmChop2Width, Tt = s.m_dTopThick;
    c = s.m_iBoxCount;
    cw = s.m_dRoomTopChopWidth, ch = s.m_dRoomTopChopHeigh;
    bw = s.m_dRoomBotChopWidth, bh = s.m_dRoomBotChopHeigh;
    const CKxMidSpanDiaphragm& d = contour.m_MidSpanDiaphragm;
    Dw = d.m_dWidth;
    DtL = d.m_adTopChop[0], DtV = d.m_adTopChop[1], DtT = d.m_adTopChop[2];
    DbL = d.m_adBotChop[0], DbV = d.m_adBotChop[1], DbT = d.m_adBotChop[2];
    De = d.m_iExist;
    const CKxGirderChannels& m = contour.m_GirderChannels[2];
    Mw = m.m_dWidth, Mh = m.m_dHeigh, Mch = m.m_dChopWidth, Mcv = m.m_dChopHeigh;
    Me = m.m_iExist;
    Ad = contour.m_AirVent.m_dDiameter;
    At = contour.m_AirVent.m_dDistance;
    Wd = contour.m_WeepHole.m_dDiameter;
    wing = w1 + w2;
    Dh = Dw / 2.0 + DbL;
}

GIRDERPLOT_END_NAMESPACE
