// Bar diameters, covers and web spacings, and the three spacing rules.
#include "CKxDrawSteelSection.h"

#include "CKrAnalyzeSpace.h"
#include "CKxWebWidth.h"
#include "KxPlotConstants.h"

#include "CKmRealOperator.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// A remainder below this many millimetres of the structure is merged with a
// regular space and split in two.
constexpr double kShortRemainder = 60.0;

// Mark slot behind each diameter slot 1 to 16.
constexpr int kDiamSlotMark[CKxDrawSteelSection::kDiamSlots] = {-1, 0, 1, 2, 3, 4, 5, 8, 9,
                                                                   10, 11, 12, 13, 26, 28, 29, 30};

bool IsZero(double x)
{
    return CKmRealOperator::RealCompare(x, 0.0, kCountTolerance, 0.0) == 0;
}

bool Less(double a, double b)
{
    return CKmRealOperator::RealCompare(a, b, kCountTolerance, 0.0) < 0;
}

// a / b truncated towards zero, a quotient within 5e-9 of a whole number
// counting as that number.
int WholePart(double q)
{
    return static_cast<int>(q >= 0.0 ? std::floor(q + kCountTolerance) : std::ceil(q - kCountTolerance));
}
} // namespace

int CKxDrawSteelSection::UnifyDiam()
{
    for (int k = 1; k < kDiamSlots; ++k) {
        if (!m_pSteelMark[kDiamSlotMark[k]])
            return 0;
    }
    m_dSteelDiam[0] = m_dSteelOutDiam[0] = 0.0;
    for (int k = 1; k < kDiamSlots; ++k) {
        const CKdSteelMark* mark = m_pSteelMark[kDiamSlotMark[k]];
        m_dSteelDiam[k] = mark->GetSteelDiam();
        m_dSteelOutDiam[k] = mark->GetSteelOutDiam();
    }
    // Closed bottom-slab bars: the bottom layer is the top layer's bar.
    if (m_objSteelDraw.m_TransverseSteel.m_iBottomClosed)
        m_dSteelOutDiam[11] = m_dSteelOutDiam[10];
    const double n = Scale();
    for (int k = 1; k < kDiamSlots; ++k) {
        m_dSteelDiam[k] /= n;
        m_dSteelOutDiam[k] /= n;
    }
    return 1;
}

int CKxDrawSteelSection::AnalyseProtect(int)
{
    const CKxSteelProtection& c = m_objSteelDraw.m_SteelProtection;
    const double* od = m_dSteelOutDiam;
    const double n = Scale();
    m_dArmUnderCover = c.m_dArmBottomCover;
    m_dTopCover = c.m_dTopSlabTopCover;
    m_dTopUnderCover = c.m_dTopSlabBottomCover;

    // Covers of an inclined web measured horizontally: the normal cover times sqrt(1 + 1 / slope^2).
    const double slope = m_SectionData.dWebSlope;
    const double k = IsZero(slope) ? 0.0 : 1.0 / (slope * slope);
    const double incline = std::sqrt(1.0 + k);
    const double designSpace = m_objSteelDraw.m_LongitudinalSteel.m_dWebSpace * n;

    if (c.m_iWebAutoAdjust) {
        // Whole millimetres of the structure: the leftover of the thinnest
        // web goes into the covers so that the bars across it close evenly.
        double r1 = (c.m_dSideWebOuterCover * incline + od[12] + od[6] / 2) * n;
        double r2 = (c.m_dSideWebInnerCover * incline + od[12] + od[7] / 2) * n;
        double s = designSpace;
        int count = 0;
        const CKxWebWidth& webs = WebWidth();
        if (CKrAnalyzeSpace::UniformSpaceByAdjustReserve(webs.LastSideThick(1) * n, r1, r2, s, count)) {
            m_dWebOuterCover = r1 / n - od[12] - od[6] / 2;
            m_dWebInnerCover = r2 / n - od[12] - od[7] / 2;
            m_dWebSpace = s / n;
            m_iWebCount = count;
            // Each face of a middle web takes half of its leftover.
            double left = (c.m_dMidWebCover + od[12] + od[7] / 2) * n;
            double right = left;
            if (CKrAnalyzeSpace::UniformSpaceByAdjustReserve(webs.LastMidThick() * n, left, right, s, count)) {
                m_dMidWebCover = left / n - od[12] - od[7] / 2;
                m_dMidWebSpace = s / n;
                m_iMidWebCount = count;
                return 1;
            }
        }
        // A spacing that rounds to no whole millimetre: the covers as given.
    }
    m_dWebOuterCover = c.m_dSideWebOuterCover;
    m_dWebInnerCover = c.m_dSideWebInnerCover;
    double a = m_SectionData.GetWebWidth() * 1000.0 -
               (m_dWebOuterCover + m_dWebInnerCover + 2 * od[12] + od[6] / 2 + od[7] / 2) * n;
    AnalyseSpaceByAverage(a, designSpace, m_dWebSpace, m_iWebCount);
    m_dWebSpace /= n;
    m_dMidWebCover = c.m_dMidWebCover;
    a = m_SectionData.dMidWebWid * 1000.0 - 2 * (m_dMidWebCover + od[12] + od[7] / 2) * n;
    AnalyseSpaceByAverage(a, designSpace, m_dMidWebSpace, m_iMidWebCount);
    m_dMidWebSpace /= n;
    return 1;
}

int CKxDrawSteelSection::AnalyseSpaceByAdjustOneEnds(double a, double b, int& n, double& e, int& m)
{
    n = 0;
    e = 0.0;
    m = 0;
    if (IsZero(a) || IsZero(b))
        return 0;
    const int c = WholePart(a / b);
    if (Less(a, b)) {
        e = a;
        m = 1;
    } else if (IsZero(a / b - c)) {
        n = c;
    } else {
        const double r = a - b * c;
        if (Less(r, kShortRemainder)) {
            e = (r + b) / 2;
            n = c - 1;
            m = 2;
        } else {
            e = r;
            n = c;
            m = 1;
        }
    }
    return 1;
}

int CKxDrawSteelSection::AnalyseSpaceByAdjustTwoEnds(double a, double b, int& n, double& e, int& m)
{
    n = 0;
    e = 0.0;
    m = 0;
    if (IsZero(a) || IsZero(b))
        return 0;
    const int c = WholePart(a / b);
    if (IsZero(a / b - c)) {
        n = c;
        return 1;
    }
    const double h = (a - b * c) / 2;
    if (Less(h, kShortRemainder)) {
        e = (h + b) / 2;
        n = c - 2;
        m = 2;
    } else {
        e = h;
        n = c;
        m = 1;
    }
    return 1;
}

int CKxDrawSteelSection::AnalyseSpaceByAverage(double a, double b, double& s, int& n)
{
    s = 0.0;
    n = 0;
    if (IsZero(a) || IsZero(b))
        return 0;
    const int c = WholePart(a / b);
    if (IsZero(a / b - c)) {
        n = c;
        s = b;
    } else {
        // Rounded up, so that the spacing never exceeds the design one; a
        // negative length keeps one space rather than dividing by none.
        n = c + 1 > 1 ? c + 1 : 1;
        s = a / n;
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE
