// Bar data of the solid diaphragm: one wall, its bars counted per row of
// vertical bars along the bridge (both halves of the block), and the bar
// details of page 4. E—E's records in section units, the rest in facade
// units, as each view measured them.
#include "CKxDrawZeroDiaphragm2.h"

#include "KxDrawLines.h"
#include "KxPlotConstants.h"

#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdLineSteelMark.h"
#endif

#include "CKmCurrency.h"

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using KxDrawLines::At;

void CKxDrawZeroDiaphragm2::SetSteelLenCount()
{
    const CKrBoxSection& s = m_boxSection;
    const CKxZeroBlock& z = Rigid().m_ZeroBlock;
    const int c = CellCount();
    const double toSect = m_dViewScale[kFacadeView] / m_dViewScale[kSectionView];
    const double ms = m_Steel.m_SteelCross.m_Channels.m_dSpace;
    const double dc = m_Steel.m_SteelProtection.m_dDiaphragmCover;
    const double T = z.m_dCrossBeamWidth;
    const int rows = m_ptFacadeVertBar.GetSize();
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };

    // 1-2. Vertical bars: those in a manhole's band (cover included) are cut.
    const int nV = m_ptSectVertBar.GetSize();
    const int inside = VertBarsInHoles();
    SetRange(mark(SlotVert), 2 * rows * (nV - inside), m_dVertBarLen[0][1], m_dVertBarLen[0][0]);
    SetRange(mark(SlotVertLower), 2 * rows * inside, m_dVertBarLen[1][1], m_dVertBarLen[1][0]);
    SetRange(mark(SlotVertUpper), 2 * rows * inside, m_dVertBarLen[2][1], m_dVertBarLen[2][0]);

    // 3-4. Transverse bars: full width, beside and between the manholes.
    SetRange(mark(SlotTrans), 2 * rows * m_iTransBarCount1, m_dTransBarLen1[1], m_dTransBarLen1[0]);
    const int inner = (2 * rows * m_iTransBarCount2) / (c + 1);
    SetRange(mark(SlotTransSide), 2 * inner, m_dTransBarLen2[0][1], m_dTransBarLen2[0][0]);
    SetRange(mark(SlotTransMiddle), 2 * static_cast<int>(std::trunc((c - 1) * inner / 2.0)), m_dTransBarLen2[1][1],
             m_dTransBarLen2[1][0]);

    // 5-8. Facade chamfer bars and the transverse bars in the chamfer zones.
    CKmPointArray F;
    AnalyseChopLine(F);
    if (F.GetSize() == 4)
    {
        SetSingle(mark(SlotTopChop), 2 * nV, CKmCurrency::GetDistance(F[0], F[1]));
        SetSingle(mark(SlotBotChop), 2 * nV, CKmCurrency::GetDistance(F[2], F[3]));
    }
    if (m_iFacadeChopCount1 != 0)
    {
        const double y0 = s.ptCrown.y - m_Contour.m_BoxGriderSection.m_dTopThick * toSect;
        SetLevelRange(SlotTopChopDot, m_iFacadeChopCount1, y0 - z.m_adOneTopChop[1] * toSect, y0);
    }
    if (m_iFacadeChopCount2 != 0)
    {
        const double y1 = s.ptBotLeft.y + z.m_dBotThick * toSect;
        SetLevelRange(SlotBotChopDot, m_iFacadeChopCount2, y1, y1 + z.m_adOneBotChop[1] * toSect);
    }

    // 9-10. Plan chamfer bars and dots.
    SetPlanChopCounts(4 * c * m_ptTransBarStart.GetSize());

    // 11. Erection bars: facade rows times plan columns, less those in the
    // manholes.
    SetAuxCount(T);

    // 12-15. Manhole bars (counted with or without manholes).
    if (ms > 0.0)
        SetManholeCounts(static_cast<int>(std::trunc((T - dc) / ms + kCountTolerance)), T - dc);

    // 17. Bearing mesh.
    SetMeshCount();
}

bool CKxDrawZeroDiaphragm2::DrawAllSteel(const CKmPoint3d& P, double, const CKmPoint3d&)
{
#if !KXPLOT_PREVIEW_BUILD
    // Column 1 below the plans of page 3, under the bearing mesh when drawn;
    // columns 2 and 3 from the page's top, the mesh beside the chamfer bars.
    const CKmPoint3d S = DetailColumnTop(P);
    const double p1 = std::fabs(S.y - P.y) < 0.6 ? 10.0 : (S.y - P.y) / 6.0;
    const double top = P.y + m_dFrameMarginY + m_dFrameHeight - 25.0;
    DrawDetailColumns(S, p1, At(P.x + m_dFrameMarginX + 0.2 * m_dFrameWidth, top), true);
#else
    (void)P;
#endif
    return true;
}

GIRDERPLOT_END_NAMESPACE
