#include "CKxBoxSectionMarkSet.h"

#include "CKxProjectSteel.h"

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using Kind = CKxSteelMarkTable::Kind;

void Make(CKxSteelMarkTable& table, int slot, Kind kind, const CKxSteelDiameter& bar)
{
    table.Create(slot, kind, bar.iGrade, bar.iDiameter);
}

void Code(CKxSteelMarkTable& table, int slot, int number, char letter = ' ')
{
    if (CKdSteelMark* mark = table.Mark(slot))
        mark->SetSteelCode(number, letter);
}

void Use(CKxSteelMarkTable& table, int slot, bool used)
{
    if (CKdSteelMark* mark = table.Mark(slot))
        mark->SetExist(used ? 1 : 0);
}
} // namespace

int CKxBoxSectionMarkSet::DiamEntry(int slot)
{
    if (slot >= SlotTopTop && slot <= SlotSideOuter)
        return slot + 1;
    if (slot >= SlotSideInner && slot <= SlotStirrupLeft)
        return slot - 1;
    if (slot == SlotArmChop)
        return 13;
    if (slot >= SlotTopChop && slot <= SlotAuxiliary)
        return slot - 14;
    return 0;
}

void CKxBoxSectionMarkSet::Create(CKxSteelMarkTable& table, const CKxProjectSteel& steel, int cellCount,
                                  bool bottomClosed, const Options& options)
{
    using L = CKxLongitudinalSteel;
    using T = CKxTransverseSteel;
    const auto& lon = steel.m_LongitudinalSteel.m_Bars;
    const auto& tra = steel.m_TransverseSteel.m_Bars;
    const CKxSteelDiameter& stirrup = steel.m_Stirrup.m_Bar;
    const Kind line = CKxSteelMarkTable::KindLine;
    const Kind hoop = CKxSteelMarkTable::KindHoop;

    Make(table, SlotTopTop, line, lon[L::TopTopBar]);
    Make(table, SlotTopBottom, line, lon[L::TopBottomBar]);
    Make(table, SlotBottomTop, line, lon[L::BottomTopBar]);
    Make(table, SlotBottomBottom, line, lon[L::BottomBottomBar]);
    Make(table, SlotArmBottom, line, lon[L::ArmBottomBar]);
    Make(table, SlotSideOuter, line, lon[L::SideOuterBar]);
    Make(table, SlotSideOuterA, line, lon[L::SideOuterBar]);
    Make(table, SlotSideOuterB, line, lon[L::SideOuterBar]);
    Make(table, SlotSideInner, line, lon[L::SideInnerBar]);
    Make(table, SlotTransTopTop, line, tra[T::TopTopBar]);
    Make(table, SlotTransTopBottom, line, tra[T::TopBottomBar]);
    Make(table, SlotTransBottomTop, bottomClosed ? options.m_eClosedLoopKind : line, tra[T::BottomTopBar]);
    Make(table, SlotTransBottomBottom, line, tra[T::BottomBottomBar]);
    for (int slot = SlotStirrupLeft; slot <= SlotStirrupMid; ++slot)
        Make(table, slot, hoop, stirrup);
    for (int j = 1; j <= kMaxMidWebs; ++j) {
        if (j < cellCount) {
            Make(table, SlotStirrupMid + j, hoop, stirrup);
        } else {
            // A new mark's grade and diameter, not in use.
            CKdSteelMark* mark = table.Create(SlotStirrupMid + j, hoop, 1, 12);
            mark->SetExist(0);
        }
    }
    Make(table, SlotArmChop, line, steel.m_ChopSteel.m_ArmChopBar);
    Make(table, SlotArmChopA, line, steel.m_ChopSteel.m_ArmChopBar);
    Make(table, SlotTopChop, line, steel.m_ChopSteel.m_TopChopBar);
    Make(table, SlotBottomChop, line, steel.m_ChopSteel.m_BottomChopBar);
    Make(table, SlotAuxiliary, line, steel.m_AuxiliarySteel.m_Bar);
}

void CKxBoxSectionMarkSet::Number(CKxSteelMarkTable& table, bool bottomClosed, bool armChopMode3,
                                  const Options& options)
{
    for (int slot = SlotTopTop; slot <= SlotSideOuter; ++slot)
        Code(table, slot, slot + 1);
    Code(table, SlotSideOuterA, 6, 'a');
    Use(table, SlotSideOuterA, true);
    Code(table, SlotSideOuterB, 6, 'b');
    Use(table, SlotSideOuterB, options.m_bSideOuterB);
    Code(table, SlotSideInner, 7);
    Code(table, SlotTransTopTop, 8);
    Code(table, SlotTransTopBottom, 9);
    Code(table, SlotTransBottomTop, 10);
    const int c = StirrupNumber(bottomClosed);
    Code(table, SlotTransBottomBottom, c - 1);
    Code(table, SlotStirrupLeft, c);
    Code(table, SlotStirrupLeft + 1, c, 'a');
    Use(table, SlotStirrupLeft + 1, true);
    Code(table, SlotStirrupLeft + 2, c, 'b');
    Use(table, SlotStirrupLeft + 2, false);
    Code(table, SlotStirrupMid, c, 'c');
    Use(table, SlotStirrupMid, false);
    // Middle web j takes the j-th letter after "a"; its use flag stays.
    for (int j = 1; j <= kMaxMidWebs; ++j)
        Code(table, SlotStirrupMid + j, c, static_cast<char>('a' + j));
    const int chop = c + 1 + options.m_iFreeNumbers;
    Code(table, SlotArmChop, chop);
    if (armChopMode3)
        Code(table, SlotArmChopA, chop, 'a');
    Use(table, SlotArmChopA, armChopMode3);
    Code(table, SlotTopChop, chop + 1);
    Code(table, SlotBottomChop, chop + 2);
    Code(table, SlotAuxiliary, chop + 3);
}

GIRDERPLOT_END_NAMESPACE
