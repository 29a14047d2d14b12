// Bar-line control points of the section and their checking drawing.
#include "CKxDrawSteelSection.h"

#include "CKxWebWidth.h"
#include "SectionBarGeometry.h"

GIRDERPLOT_BEGIN_NAMESPACE

using namespace sectionbar;

int CKxDrawSteelSection::AnalyseSectionPoint()
{
    using K = CKxSectionCtrlPoint;
    const CKrBoxSection& s = *m_pBoxSection;
    const CKxSteelProtection& c = m_objSteelDraw.m_SteelProtection;
    const double* od = m_dSteelOutDiam;
    CKmPoint3d* key = m_CtrlPoint.m_ptKey;

    const double aTT = m_dTopCover + od[8] + od[1] / 2;
    const double aBB = c.m_dBotSlabBottomCover + od[11] + od[4] / 2;
    const double aWO = m_dWebOuterCover + od[12] + od[3] / 2;
    const double aAU = m_dArmUnderCover + od[13] + od[5] / 2;
    const double aWR = m_dWebOuterCover + od[12] + od[6] / 2;
    const double aWI = m_dWebInnerCover + od[12] + od[7] / 2;
    const double aTB = m_dTopUnderCover + od[9] + od[2] / 2;
    const double aBT = c.m_dBotSlabTopCover + od[10] + od[3] / 2;
    const double aMW = m_dMidWebCover + od[12] + od[7] / 2;
    const double t = c.m_dArmEndCover;

    // Top-slab top bar line.
    key[K::TopLeft] = Moved(AtX(s.ptTopLeft, s.ptCrown, s.ptTopLeft.x + t), 0, -aTT);
    key[K::TopCrown] = Moved(s.ptCrown, 0, -aTT);
    key[K::TopRight] = Moved(AtX(s.ptTopRight, s.ptCrown, s.ptTopRight.x - t), 0, -aTT);
    // Lower corners on the outer web bar lines.
    key[K::BotLeft] = Moved(AtY(s.ptArmRootLeft, s.ptBotLeft, s.ptBotLeft.y + aBB), aWO, 0);
    key[K::BotRight] = Moved(AtY(s.ptArmRootRight, s.ptBotRight, s.ptBotRight.y + aBB), -aWO, 0);
    // Flange underside.
    const CKmPoint3d rootLeft = Moved(s.ptArmRootLeft, 0, aAU);
    const CKmPoint3d rootRight = Moved(s.ptArmRootRight, 0, aAU);
    const CKmPoint3d webLeft = Moved(s.ptArmRootLeft, aWR, 0);
    const CKmPoint3d webRight = Moved(s.ptArmRootRight, -aWR, 0);
    if (m_SectionData.GetArmChopMode() == CKrEnum::ChopTwoStep) {
        key[K::ArmLeft] = Moved(AtX(s.ptArmEndLeft, s.ptArmChopLeft, s.ptArmEndLeft.x + t), 0, aAU);
        key[K::ArmRight] = Moved(AtX(s.ptArmEndRight, s.ptArmChopRight, s.ptArmEndRight.x - t), 0, aAU);
        key[K::HaunchLeft] = Moved(s.ptArmChopLeft, 0, aAU);
        key[K::HaunchRight] = Moved(s.ptArmChopRight, 0, aAU);
        Cross(key[K::HaunchLeft], rootLeft, webLeft, key[K::BotLeft], key[K::ArmWebLeft]);
        Cross(key[K::HaunchRight], rootRight, webRight, key[K::BotRight], key[K::ArmWebRight]);
    } else {
        key[K::ArmLeft] = Moved(AtX(s.ptArmEndLeft, s.ptArmRootLeft, s.ptArmEndLeft.x + t), 0, aAU);
        key[K::ArmRight] = Moved(AtX(s.ptArmEndRight, s.ptArmRootRight, s.ptArmEndRight.x - t), 0, aAU);
        Cross(key[K::ArmLeft], rootLeft, webLeft, key[K::BotLeft], key[K::ArmWebLeft]);
        Cross(key[K::ArmRight], rootRight, webRight, key[K::BotRight], key[K::ArmWebRight]);
    }
    // Inner bar lines of the side webs lie inside the webs.
    key[K::WebInTopLeft] = Moved(s.ptWebTopLeft, -aWI, 0);
    key[K::WebInBotLeft] = Moved(s.ptWebBotLeft, -aWI, 0);
    key[K::WebInTopRight] = Moved(s.ptWebTopRight, aWI, 0);
    key[K::WebInBotRight] = Moved(s.ptWebBotRight, aWI, 0);
    key[K::TopSlabLeft] = Moved(s.ptTopChopLeft, 0, aTB);
    key[K::TopSlabRight] = Moved(s.ptTopChopRight, 0, aTB);
    key[K::BotSlabLeft] = Moved(s.ptBotChopLeft, 0, -aBT);
    key[K::BotSlabRight] = Moved(s.ptBotChopRight, 0, -aBT);

    const int webs = m_SectionData.iRoomNum - 1;
    const bool twoStage = m_SectionData.GetRoomChopMode() == CKrEnum::ChopTwoStep;
    const int roof = twoStage ? 4 : 3;
    for (int i = 0; i < webs; ++i) {
        CKmPoint3d* left = m_CtrlPoint.m_ptMidWebLeft[i];
        CKmPoint3d* right = m_CtrlPoint.m_ptMidWebRight[i];
        left[0] = Moved(s.ptMidWebLeft[i][0], 0, -aBT);
        right[0] = Moved(s.ptMidWebRight[i][0], 0, -aBT);
        for (int j = 1; j <= 2; ++j) {
            left[j] = Moved(s.ptMidWebLeft[i][j], aMW, 0);
            right[j] = Moved(s.ptMidWebRight[i][j], -aMW, 0);
        }
        left[roof] = Moved(s.ptMidWebLeft[i][roof], 0, aTB);
        right[roof] = Moved(s.ptMidWebRight[i][roof], 0, aTB);
    }

    // Inner lines start at the height of the outer corners.
    key[K::WebInTopLeft] = AtY(key[K::WebInTopLeft], key[K::WebInBotLeft], key[K::ArmWebLeft].y);
    key[K::WebInTopRight] = AtY(key[K::WebInTopRight], key[K::WebInBotRight], key[K::ArmWebRight].y);

    CKmPoint3d* corner = m_CtrlPoint.m_ptCorner;
    Cross(key[K::TopLeft], key[K::TopCrown], key[K::ArmWebLeft], key[K::BotLeft], corner[0]);
    Cross(key[K::TopLeft], key[K::TopCrown], key[K::WebInTopLeft], key[K::WebInBotLeft], corner[1]);
    Cross(key[K::BotLeft], key[K::BotRight], key[K::WebInTopLeft], key[K::WebInBotLeft], corner[2]);
    Cross(key[K::TopRight], key[K::TopCrown], key[K::ArmWebRight], key[K::BotRight], corner[3]);
    Cross(key[K::TopRight], key[K::TopCrown], key[K::WebInTopRight], key[K::WebInBotRight], corner[4]);
    Cross(key[K::BotLeft], key[K::BotRight], key[K::WebInTopRight], key[K::WebInBotRight], corner[5]);

    // With web adjustment the bars close on the thinnest middle web: both
    // face lines move in by half the difference.
    const double shift = c.m_iWebAutoAdjust
                             ? (m_SectionData.dMidWebWid * 1000.0 / Scale() - WebWidth().LastMidThick()) / 2
                             : 0.0;
    auto topHalf = [&](double x, CKmPoint3d& a) {
        a = Compare(x, key[K::TopCrown].x) == 1 ? key[K::TopRight] : key[K::TopLeft];
    };
    for (int i = 0; i < webs; ++i) {
        const CKmPoint3d* left = m_CtrlPoint.m_ptMidWebLeft[i];
        const CKmPoint3d* right = m_CtrlPoint.m_ptMidWebRight[i];
        CKmPoint3d* room = m_CtrlPoint.m_ptRoom[i];
        CKmPoint3d top;
        const CKmPoint3d l1 = Moved(left[1], shift, 0), l2 = Moved(left[2], shift, 0);
        topHalf(left[1].x, top);
        Cross(top, key[K::TopCrown], l1, l2, room[0]);
        Cross(key[K::BotLeft], key[K::BotRight], l1, l2, room[2]);
        const CKmPoint3d r1 = Moved(right[1], -shift, 0), r2 = Moved(right[2], -shift, 0);
        topHalf(right[1].x, top);
        Cross(top, key[K::TopCrown], r1, r2, room[1]);
        Cross(key[K::BotLeft], key[K::BotRight], r1, r2, room[3]);
    }
    return 1;
}

int CKxDrawSteelSection::DrawControlPoint()
{
    using K = CKxSectionCtrlPoint;
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    for (int k : {K::TopLeft, K::TopCrown, K::TopRight, K::BotLeft, K::BotRight, K::ArmLeft, K::ArmRight,
                  K::ArmWebLeft, K::ArmWebRight, K::HaunchLeft, K::HaunchRight, K::WebInTopLeft, K::WebInTopRight,
                  K::TopSlabLeft, K::TopSlabRight, K::WebInBotLeft, K::WebInBotRight, K::BotSlabLeft,
                  K::BotSlabRight})
        DrawPointBar(key[k], 1.0);
    for (const CKmPoint3d& p : m_CtrlPoint.m_ptCorner)
        DrawPointBar(p, 1.0);
    for (int i = 0; i < m_SectionData.iRoomNum - 1; ++i) {
        for (int j = 0; j < 4; ++j)
            DrawPointBar(m_CtrlPoint.m_ptMidWebLeft[i][j], 1.0);
        for (int j = 0; j < 4; ++j)
            DrawPointBar(m_CtrlPoint.m_ptMidWebRight[i][j], 1.0);
        for (int j = 0; j < 4; ++j)
            DrawPointBar(m_CtrlPoint.m_ptRoom[i][j], 1.0);
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE
