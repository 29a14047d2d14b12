#pragma once
// The small value types the plug-in exports beside its drivers: the rebar
// driver's 100 bar-mark slots, a bar-mark subclass, a tendon item and an
// empty slope view.
#include "KxPlotBuild.h"

#include "CKdSteelMark.h"

#include <array>

#if KXPLOT_PREVIEW_BUILD
class CKgCircle;
#endif

GIRDERPLOT_BEGIN_NAMESPACE

// 100 bar-mark slots and the number in use; copies are deep.
class CKxSteelNumber
{
public:
    static constexpr int kMarkCount = 100;

    // Return 1 and change nothing.
    int AnalyseNumber() { return 1; }
    int InitSampleData() { return 1; }

    std::array<CKdSteelMark, kMarkCount> m_objSteelMark;
    int m_iSteelCount = 0;
};

// A bar mark of the plug-in; nothing beyond the drawing library's mark.
class CKxSteelMark : public CKdSteelMark
{
};

// Three numbers of one tendon in a tendon-section drawing; the preview's
// tendon section view keeps with them the duct circle it drew (its family,
// row and position).
struct CKxBundleItem
{
#if KXPLOT_PREVIEW_BUILD
    CKgCircle* m_pCircle = nullptr; // the drawing database's
#endif
    int m_iItem1 = 0;
    int m_iItem2 = 0;
    int m_iItem3 = 0;
};

// Transverse-slope view; empty in the plug-in (the preview draws with it).
class CKxTransSlopView
{
};

GIRDERPLOT_END_NAMESPACE
