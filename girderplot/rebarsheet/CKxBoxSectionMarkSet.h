#pragma once
// The bar marks of a box cross-section that every segment rebar sheet shares,
// slots 0 to 30 of its mark table: the slab and web longitudinal bars
// (1 ... 7 with 6a, 6b), the slab transverse bars (8 ... 11), the web stirrups
// (c, c a, and c b, c c ... by middle web), the cantilever and cell chamfer
// bars and the erection bar. c is the stirrup number: 11 when the bottom-slab
// transverse bars are closed (bars 10 and 11 then print 10), else 12.
#include "CKxSteelMarkTable.h"
#include "KxPlotBuild.h"

class CKxProjectSteel;

GIRDERPLOT_BEGIN_NAMESPACE

class CKxBoxSectionMarkSet
{
public:
    static constexpr int kSlotCount = 31;
    // Slots of the set.
    enum Slot
    {
        SlotTopTop = 0,
        SlotTopBottom = 1,
        SlotBottomTop = 2,
        SlotBottomBottom = 3,
        SlotArmBottom = 4,
        SlotSideOuter = 5,
        SlotSideOuterA = 6,
        SlotSideOuterB = 7,
        SlotSideInner = 8,
        SlotTransTopTop = 9,
        SlotTransTopBottom = 10,
        SlotTransBottomTop = 11,
        SlotTransBottomBottom = 12,
        SlotStirrupLeft = 13,
        SlotStirrupRight = 14,
        SlotStirrupMid = 16, // middle web j (1 to 9) in SlotStirrupMid + j
        SlotArmChop = 26,
        SlotArmChopA = 27,
        SlotTopChop = 28,
        SlotBottomChop = 29,
        SlotAuxiliary = 30,
    };
    static constexpr int kMaxMidWebs = 9;

    // What differs between the sheets that use the set.
    struct Options
    {
        // Numbers left free between the stirrups c and the cantilever chamfer bar.
        int m_iFreeNumbers = 0;
        // Bar 6b (slot 7) in use.
        bool m_bSideOuterB = false;
        // Kind of bar 10 (slot 11) when the bottom-slab bars are closed.
        CKxSteelMarkTable::Kind m_eClosedLoopKind = CKxSteelMarkTable::KindHoop;
    };

    // Stirrup number c.
    static int StirrupNumber(bool bottomClosed) { return bottomClosed ? 11 : 12; }

    // Creates slots 0 to 30 with their kinds, grades and diameters; middle-web
    // stirrups beyond the cells (j >= cellCount) exist no longer.
    static void Create(CKxSteelMarkTable& table, const CKxProjectSteel& steel, int cellCount, bool bottomClosed,
                       const Options& options);
    // Numbers, letters and use flags of slots 0 to 30. armChopMode3: the
    // section has a second cantilever chamfer (bar c+f+1 a in use).
    static void Number(CKxSteelMarkTable& table, bool bottomClosed, bool armChopMode3, const Options& options);
    // Entry of the section engine's outer-diameter table that holds the bar
    // of a slot: 1-6 for slots 0-5, 7-12 for slots 8-13, 13 for slot 26,
    // 14-16 for slots 28-30; 0 for the others.
    static int DiamEntry(int slot);
    // True for the slot that the schedule and quantities leave out: slot 12
    // when the bottom-slab bars are closed (the loop of slot 11 replaces it).
    static bool LeftOut(int slot, bool bottomClosed) { return bottomClosed && slot == SlotTransBottomBottom; }
};

GIRDERPLOT_END_NAMESPACE
