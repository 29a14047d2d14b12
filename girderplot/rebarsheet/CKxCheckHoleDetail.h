#pragma once
// The detail "检查孔钢筋构造" of a check hole in a bottom slab, shared by the
// side-span cast segment (its slab top may slope over the bottom-slab
// transition) and the zero block (flat slab): the elevation cut through the
// hole with ring, vertical and radial bars, the plan, their labels and
// dimensions, and the bar counts and lengths. A record holds the slab at the
// hole, the bar settings, the mark slots and the few placement constants in
// which the two sheets differ. Lengths are drawing units of the elevation
// (the plan's offsets use its own scale), x along the girder, y up.
#include "KxPlotBuild.h"

#include "CKxDocument.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CString.h"

#include <limits>

class CKxProjectContour;
class CKxProjectSteel;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxSteelMarkTable;

class CKxCheckHoleDetail : public CKxDocument
{
public:
    struct Record
    {
        // Slab at the hole: depth on the hole's axis and the rise of the top
        // face per unit length towards -x (a ratio; 0 flat). The bottom face
        // is flat.
        double m_dDiameter = 0.0;
        double m_dThickness = 0.0;
        double m_dTopRise = 0.0;
        // The top slopes only this far left and right of the axis (the ends
        // of the slab's transition) and is flat beyond.
        double m_dSlopeLeft = std::numeric_limits<double>::infinity();
        double m_dSlopeRight = std::numeric_limits<double>::infinity();
        // The slab is drawn from the axis -m_dLeftReach D to +m_dRightReach D.
        double m_dLeftReach = 1.5;
        double m_dRightReach = 1.5;

        // Bar settings ("径向钢筋长度", "环向钢筋的平面环数", ...).
        double m_dRadialLength = 0.0;
        int m_iPlanRings = 0;
        int m_iVertRings = 0;
        double m_dPlanCover = 0.0;
        double m_dVertCover = 0.0;
        double m_dRingSpace = 0.0;
        int m_iVertBarCount = 0;

        // Mark slots of the ring, vertical and radial bars.
        int m_iRingSlot = 0;
        int m_iVertSlot = 0;
        int m_iRadialSlot = 0;

        // Scale denominators of the elevation and of the plan.
        double m_dFacadeScale = 50.0;
        double m_dPlanScale = 50.0;

        // Placement constants in which the sheets differ (drawing units).
        // Elevation: drawn length of a radial bar over its real length; the
        // top radial bar below (true) or above its ring line.
        double m_dRadialDrawn = 1.0;
        bool m_bTopRadialBelow = false;
        // Radial bars a third of the way to the next ring level (else 3 /
        // scale off theirs).
        bool m_bRadialMidLevel = false;
        // Code circles this far above the slab top; radial leaders start this
        // far above the lowest ring.
        double m_dCodeRise = 6.0;
        double m_dRadialCodeLift = 0.06;
        // Level chains: x from the axis of the measured line, and the gap to
        // the extension lines, left and right.
        double m_dLevelDimLeft = 0.0;
        double m_dLevelDimGapLeft = 0.0;
        double m_dLevelDimRight = 0.0;
        double m_dLevelDimGapRight = 0.0;
        // Vertical-bar label: tick run along x, leader y above the slab
        // bottom, leader end beyond the slab's right end.
        double m_dTickRun = 2.0;
        double m_dVertLeaderY = -4.0;
        double m_dVertLeaderEnd = 2.5;
        // Plan: centre below the plan's origin, tick run of the vertical-bar
        // label and the gap after its leader, the radial leaders' gathering
        // point beyond the bars' ends, and whether the radial code circle is
        // set beyond that point (else the leaders end on the circle).
        double m_dPlanCentreDrop = 47.0;
        double m_dPlanTickRun = 1.0;
        double m_dPlanCodeGap = 0.4;
        double m_dPlanGather = 4.0;
        bool m_bPlanCircleBeyond = true;
    };

    // Counts and lengths of the three bars for `cells` holes (one per cell).
    struct Bars
    {
        int m_iRingCount = 0;
        // Innermost ring, the second and the third.
        double m_dRingLength[3] = {0.0, 0.0, 0.0};
        int m_iVertCount = 0;
        // Vertical bars at the outermost ring right (lower top on a slope)
        // and left of the hole.
        double m_dVertLength = 0.0;
        double m_dVertLengthLeft = 0.0;
        int m_iRadialCount = 0;
        double m_dRadialLength = 0.0;
    };

    // The detail draws with a copy of the owner's document settings and
    // reads the codes of the record's slots from `marks` (kept by address).
    CKxCheckHoleDetail(const CKxDocument& owner, const Record& record, const CKxSteelMarkTable& marks);

    // Records of the two sheets from their views in drawing units. The cast:
    // slots 34 to 36, the hole at "检查孔距离梁段值" from the girder end,
    // flat at the end cross beam's bottom thickness within its width, sloped
    // over the bottom slab's transition, flat at the mid-span thickness
    // beyond. The zero block: slots 31 to 33, flat at its bottom thickness.
    // A cast detail drawn at its own scale 1:detailScale (0: drawScale)
    // takes the views' lengths from drawScale to it.
    static Record CastRecord(const CKxProjectContour& contour, const CKxProjectSteel& steel, int rigid,
                             double drawScale, double detailScale = 0.0);
    static Record ZeroBlockRecord(const CKxProjectContour& contour, const CKxProjectSteel& steel, int rigid,
                                  double facadeScale, double planScale);

    // The reason the record cannot be drawn or counted ("" when it can): a
    // diameter, ring count or level count below one, a negative spacing.
    CString Refusal() const;

    // y of the slab top at x for the axis point `axis` on the top face:
    // sloped over the transition, flat past its ends (Depth).
    double TopY(const CKmPoint3d& axis, double x) const;
    // Slab depth at `offset` from the axis (+x right), flat past the ends
    // of the sloped part.
    double Depth(double offset) const;
    // Key points K0..K7: top left and right ends, bottom left and right
    // ends, left hole wall bottom and top, right wall bottom and top.
    void KeyPoints(const CKmPoint3d& axis, CKmPoint3d (&k)[8]) const;
    // Bars per cell times `cells`; nothing for a refused record.
    Bars Count(int cells) const;
    // Writes Count into the marks of the three slots (missing slots are
    // skipped): counts, lengths, ring SteelValues[0..1] (second and third
    // ring), vertical SteelValues[0] (left).
    void SetSteelLenCount(CKxSteelMarkTable& marks, int cells) const;

    // Main title at origin, the elevation's title W/9 left and 12 below, the
    // elevation with its slab top on the axis 35 below that title's x. One
    // command-line line and nothing drawn for a refused record. Always 0.
    int DrawFacade(const CKmPoint3d& origin);
    // Title 12 below origin and the plan centred m_dPlanCentreDrop below it.
    // Refused as DrawFacade. Always 0.
    int DrawPlan(const CKmPoint3d& origin);

    const Record& GetRecord() const { return m_Record; }

    // Filled by DrawFacade: K0..K7, and the inner and outer ends of the left
    // radial bars (top level, then from the lowest level up).
    CKmPoint3d m_KeyPoints[8];
    CKmPointArray m_RadialInner;
    CKmPointArray m_RadialOuter;
    // Filled by DrawPlan: the hole's centre.
    CKmPoint3d m_PlanCentre;

private:
    CString Code(int slot) const;
    bool Exists(int slot) const;
    void DrawArrow(const CKmPoint3d& at, double rotation) const;
    // Centre of the vertical bars' code circle in the plan centred there.
    CKmPoint3d VerticalCodeCentre(const CKmPoint3d& centre) const;
    // Radial bars per layer (and vertical bars per ring): 0 without rings.
    int BarsPerRing() const;
    // Distance between ring levels, 0 for one level.
    static double LevelStep(double height, int levels);

    Record m_Record;
    const CKxSteelMarkTable* m_pMarks = nullptr;
};

GIRDERPLOT_END_NAMESPACE
