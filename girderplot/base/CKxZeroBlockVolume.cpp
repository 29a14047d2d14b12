#include "CKxZeroBlockVolume.h"
#include "KxHaunchFit.h"

#include "CKxBasePlateThick.h"
#include "CKxProjectContour.h"
#include "CKxZeroBlock.h"

#include "CKrBoxSection.h"

#include "CKmRealOperator.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Gross (outline with the cells filled) and net (outline less the cells)
// area of the contour's cross-section with the station's values; both 0
// when the section cannot be analysed.
struct SectionAreas
{
    double gross = 0.0;
    double net = 0.0;
};

SectionAreas AreasOf(const CKxBoxGriderSection& section, double crown, const CKxTransSlope& slope, double depth,
                     double topThick, double bottomThick, double sideWeb, double midWeb, bool ownTopThick)
{
    CKrBoxSection box;
    section.FillBoxSectionData(box);
    box.dCrownPos = crown;
    box.dSlopeLeft = slope.m_dLeftSlope;
    box.dSlopeRight = slope.m_dRightSlope;
    box.dDepth = depth;
    if (ownTopThick)
        box.dTopThick = topThick;
    box.dBotThick = bottomThick;
    box.dSideWebWid = sideWeb;
    box.dMidWebWid = midWeb;
    if (!box.AnalyseSectionPoint(CKmPoint3d()))
        return {};
    return {box.GetSectionArea(0), box.GetSectionArea(1)};
}

// Box width between the webs' outer faces at the flange roots.
double BoxWidth(const CKxBoxGriderSection& section)
{
    return section.m_dTopWidth - 2.0 * (section.m_dArmChop1Width + section.m_dArmChop2Width);
}
} // namespace

CKxZeroBlockVolume::CKxZeroBlockVolume(const CKxProjectContour& contour, int frame)
    : m_pContour(&contour), m_iFrame(frame)
{
}

double CKxZeroBlockVolume::GetCubage() const
{
    const CKxProjectContour& contour = *m_pContour;
    const CKxBoxGriderSection& section = contour.m_BoxGriderSection;
    const CKxTrigidContour& frame = contour.m_TrigidContour[m_iFrame];
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    const double rootDepth = frame.m_BeamDepth.m_dPierHeigh;
    const double L0 = frame.m_LongitudinalStag.m_dZeroBlockLength;
    const double W1 = z.m_dSideDiaphragmWidth;
    const double w = z.m_dMidDiaphragmLength;
    const int n = section.m_iBoxCount;
    const double tw = z.SideThick(1), tm = z.m_dMidWebWidth;
    const SectionAreas a = AreasOf(section, section.m_dTopWidth / 2.0, contour.m_TransSlope, rootDepth,
                                   z.m_dTopThick, z.m_dBotThick, tw, tm, true);
    // Clear width of all cells at the top, under the zero-block-side haunches.
    const double clear = BoxWidth(section) - 2.0 * tw - (n - 1) * tm;
    // Haunches of a chamber lower than both shrink to meet, as drawn.
    const double f = KxHaunchFit::Shrink(rootDepth - z.m_dTopThick - z.m_dBotThick, z.m_adZeroBotChop[1],
                                         z.m_adZeroTopChop[1]);
    const double haunch = (z.m_adZeroTopChop[0] * z.m_adZeroTopChop[1] / 2.0 +
                           z.m_adZeroBotChop[0] * z.m_adZeroBotChop[1] / 2.0) *
                          f * f;
    switch (z.m_iZeroBlockType) {
    case 0:
        return 2.0 * (a.gross * W1 + a.net * (L0 / 2.0 - W1) + haunch * clear);
    case 1:
        return a.gross * L0;
    case 2:
        return 2.0 * (a.gross * (W1 + w / 2.0) + a.net * (L0 / 2.0 - W1 - w / 2.0) + 2.0 * haunch * clear);
    case 3: {
        // The hollow block and its middle block, drawn 2w long and hm high,
        // as wide as the middle diaphragm but no wider than the cells.
        const double hollow = 2.0 * (a.gross * W1 + a.net * (L0 / 2.0 - W1) + haunch * clear);
        const double across = std::min(z.m_dMidDiaphragmWidth, std::max(clear, 0.0));
        return hollow + 2.0 * w * z.m_dMidDiaphragmHeigh * across;
    }
    default:
        return 0.0;
    }
}

double CKxZeroBlockVolume::GetOneCubage() const
{
    const CKxProjectContour& contour = *m_pContour;
    const CKxBoxGriderSection& section = contour.m_BoxGriderSection;
    // The laws are prepared on a copy: the contour stays as handed over.
    CKxTrigidContour frame = contour.m_TrigidContour[m_iFrame];
    frame.InitModulus();
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const CKxWebWidth& webs = frame.m_WebWidth;
    const double crown = contour.m_TransSlope.m_dCrownDist;
    const double H = frame.m_BeamDepth.m_dPierHeigh;
    const double tb0 = frame.m_BasePlateThick.m_dPierThick;
    const double L1 = stag.m_adSegmentLength[0];
    const double x1 = stag.GetCantiLength(1) - L1;

    const double A0 = AreasOf(section, crown, contour.m_TransSlope, H, 0.0, tb0, webs.SideThick(0, 1),
                              webs.m_adMidThick[0], false)
                          .net;
    const double A1 = AreasOf(section, crown, contour.m_TransSlope, frame.GetBeamDepth(x1), 0.0,
                              frame.GetPlateThick(x1), webs.SideThick(1, 1), webs.m_adMidThick[1], false)
                          .net;
    const double V = (A0 + A1) / 2.0 * L1;
    return 2.0 * (V + GetOneHaunchShare());
}

double CKxZeroBlockVolume::GetOneHaunchShare() const
{
    const CKxProjectContour& contour = *m_pContour;
    const CKxBoxGriderSection& section = contour.m_BoxGriderSection;
    CKxTrigidContour frame = contour.m_TrigidContour[m_iFrame];
    frame.InitModulus();
    const CKxWebWidth& webs = frame.m_WebWidth;
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    // Facing haunches of a cell lower than both shrink to meet, as drawn.
    const double f = OneHaunchFit(frame, section.m_dTopThick);
    const double a1 = z.m_adOneTopChop[0] * f, b1 = z.m_adOneTopChop[1] * f, c1 = z.m_adOneTopChop[2];
    const double i1 = z.m_adOneBotChop[0] * f, j1 = z.m_adOneBotChop[1] * f, k1 = z.m_adOneBotChop[2];
    if (CKmRealOperator::RealCompare(frame.m_LongitudinalStag.m_dZeroBlockLength, z.m_dCrossBeamWidth + 2.0 * a1,
                                     -1.0, 0.0) != -1)
        return 0.0;
    const int n = section.m_iBoxCount;
    const double H = frame.m_BeamDepth.m_dPierHeigh;
    const double clear = BoxWidth(section) - 2.0 * webs.SideThick(0, 1) - (n - 1) * webs.m_adMidThick[0];
    const double h = H - section.m_dTopThick - frame.m_BasePlateThick.m_dPierThick;
    return ((a1 * b1 + i1 * j1) * clear + (a1 * c1 + i1 * k1) * h * n) / 2.0;
}

double CKxZeroBlockVolume::OneHaunchFit(const CKxTrigidContour& frame, double topThick)
{
    const CKxLongitudinalStag& stag = frame.m_LongitudinalStag;
    const CKxZeroBlock& z = frame.m_ZeroBlock;
    const double Z = stag.m_dZeroBlockLength, s0 = stag.m_adSegmentLength[0];
    const double Hp = frame.m_BeamDepth.m_dPierHeigh;
    const double x1 = frame.GetCantileverSectX(1);
    const double H1 = frame.GetBeamDepth(x1);
    const double face = z.m_dCrossBeamWidth / 2.0;
    const double top = z.m_adOneTopChop[1], bottom = z.m_adOneBotChop[1], reach = z.m_adOneBotChop[0];
    // Clear height of the cell `r` from the cross beam's face (u from the pier).
    auto height = [&](double r) {
        const double u = face + r;
        const double depth = s0 > 0.0 ? Hp + (H1 - Hp) * (u - Z / 2.0) / s0 : Hp;
        return depth - topThick - frame.GetPlateThick(x1 + (Z / 2.0 + s0 - u));
    };
    double f = KxHaunchFit::Shrink(height(reach), bottom, top);
    for (int pass = 0; pass < 10 && f < 1.0; ++pass)
        f = KxHaunchFit::Shrink(height(reach * f), bottom, top);
    return f;
}

GIRDERPLOT_END_NAMESPACE
