#pragma once
// Bar-line control points of one box cross-section: where the centre lines of
// the longitudinal bars run, in drawing units of the section view. Filled by
// CKxDrawSteelSection::AnalyseSectionPoint; every point starts at the origin.
#include "KxPlotBuild.h"

#include "CKmPoint3d.h"

GIRDERPLOT_BEGIN_NAMESPACE

struct CKxSectionCtrlPoint
{
    static constexpr int kKeyCount = 21;
    static constexpr int kMidWebRows = 9;

    // Indices of m_ptKey.
    enum Key
    {
        TopLeft = 0,      // top-slab top bar line at the left flange tip
        TopRight = 1,
        BotLeft = 2,      // left outer web bar line at the bottom-slab bottom bars
        BotRight = 3,
        TopCrown = 4,     // top-slab top bar line under the crown
        ArmLeft = 5,      // flange underside bar line at the left tip
        ArmRight = 6,
        ArmWebLeft = 7,   // flange underside bar line x left outer web bar line
        ArmWebRight = 8,
        HaunchLeft = 9,   // flange underside bar line at the flange-haunch start
        HaunchRight = 10,
        WebInTopLeft = 11, // left side web's inner bar line, upper end
        WebInTopRight = 12,
        WebInBotLeft = 13, // left side web's inner bar line, lower end
        WebInBotRight = 14,
        TopSlabLeft = 15, // top-slab bottom bar line at the left top haunch end
        TopSlabRight = 16,
        BotSlabLeft = 17, // bottom-slab top bar line at the left bottom haunch end
        BotSlabRight = 18,
    };

    CKmPoint3d m_ptKey[kKeyCount];
    // Per middle web: [0] bottom-slab top bar line at the face, [1] and [2]
    // lower and upper point of the face's bar line, [3] (single-stage top
    // haunch) or [4] (two-stage) top-slab bottom bar line at the face.
    CKmPoint3d m_ptMidWebLeft[kMidWebRows][5];
    CKmPoint3d m_ptMidWebRight[kMidWebRows][5];
    // Bar-line corners: [0] top x left outer web, [1] top x left inner web,
    // [2] bottom x left inner web, [3] to [5] the same on the right.
    CKmPoint3d m_ptCorner[6];
    // Per middle web: top bar line x left-face line, x right-face line, then
    // the bottom bar line x left-face line, x right-face line.
    CKmPoint3d m_ptRoom[kMidWebRows][4];
};

GIRDERPLOT_END_NAMESPACE
