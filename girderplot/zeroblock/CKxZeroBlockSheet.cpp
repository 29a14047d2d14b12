#include "CKxZeroBlockSheet.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxBoxSection.h"
#include "KxPlotConstants.h"
#include "SegmentBarSection.h"
#include "SegmentBarText.h"

#include "CKxDrawZeroBlock.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include "CKmRealOperator.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKrSteelTable.h"
#endif

#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{

// One free number (the first segment's stirrups S+1) before the chamfer
// bars; bar 6b in use; the closed bottom loop is a hoop.
CKxBoxSectionMarkSet::Options ZeroBlockOptions()
{
    CKxBoxSectionMarkSet::Options options;
    options.m_iFreeNumbers = 1;
    options.m_bSideOuterB = true;
    options.m_eClosedLoopKind = CKxSteelMarkTable::KindHoop;
    return options;
}

// Scales D—D is drawn at when the one asked for leaves it wider or taller
// than its page.
constexpr double kSectionScales[] = {10.0, 15.0, 20.0,  25.0,  30.0,  40.0,  50.0,  60.0,
                                     75.0, 80.0, 100.0, 120.0, 150.0, 200.0, 250.0, 300.0};
// D—D's room beyond the deck's width (the flange ends' dimensions) and
// beyond the girder's depth (its title, the chains over the deck, the cut
// symbols under the soffit), drawing units.
constexpr double kSectionSideRoom = 20.0;
constexpr double kSectionDepthRoom = 80.0;
} // namespace

CKxZeroBlockSheet::CKxZeroBlockSheet()
{
    for (int v = 0; v < 3; ++v)
        m_dViewScale[v] = 50.0;
}

CKxZeroBlockSheet::~CKxZeroBlockSheet() = default;

CString CKxZeroBlockSheet::Refusal() const
{
    const CKxTrigidContour& t = m_Contour.m_TrigidContour[m_TrigidIndex];
    const CKxLongitudinalStag& stag = t.m_LongitudinalStag;
    if (stag.m_iSegmentCount < 1 || !(stag.m_adSegmentLength[0] > 0.0))
        return L"零号块钢筋：没有1号悬浇段，未绘制！\n";
    if (!(stag.m_dZeroBlockLength > 0.0))
        return L"零号块钢筋：零号块长必须大于0，未绘制！\n";
    if (!(m_Steel.m_Stirrup.m_dSpace > 0.0) || !(m_Steel.m_TransverseSteel.m_dSpace > 0.0) ||
        !(m_Steel.m_AuxiliarySteel.m_dLongSpace > 0.0))
        return L"零号块钢筋：箍筋、横向钢筋或架立钢筋的纵向间距必须大于0，未绘制！\n";
    if (!CellsClearOfWebs())
        return L"零号块钢筋：零号块腹板过宽，箱室净宽小于等于0，未绘制！\n";
    return CString();
}

bool CKxZeroBlockSheet::CellsClearOfWebs() const
{
    CKrBoxSectionData data;
    SectionData(m_Contour, data);
    const CKxBoxGriderSection& s = m_Contour.m_BoxGriderSection;
    const int n = s.m_iBoxCount;
    // Cell widths run from a side web's outer face or a middle web's centre
    // line to the next.
    for (int i = 0; i < n; ++i)
    {
        const double width = (i == 0 || i == n - 1) ? s.GetSideBoxWidth() : s.GetMiddleBoxWidth();
        const double left = i == 0 ? data.dSideWebWid : data.dMidWebWid / 2.0;
        const double right = i == n - 1 ? data.dSideWebWid : data.dMidWebWid / 2.0;
        if (!(width - left - right > 0.0))
            return false;
    }
    return true;
}

bool CKxZeroBlockSheet::CheckDrawable() const
{
    if (!segmentbar::ScalesPositive({m_dViewScale[0], m_dViewScale[1], m_dViewScale[2]}, L"零号块钢筋"))
        return false;
    const CString refusal = Refusal();
    if (!refusal.IsEmpty())
    {
        segmentbar::Refuse(refusal);
        return false;
    }
    return true;
}

void CKxZeroBlockSheet::GetTranSectNum(int& first, int& second) const
{
    const int n = m_Contour.m_TrigidContour[m_TrigidIndex].m_LongitudinalStag.m_iSegmentCount + 6;
    first = n - m_iSectOffset;
    second = n + m_iSectOffset;
}

void CKxZeroBlockSheet::SectionData(const CKxProjectContour& contour, CKrBoxSectionData& data) const
{
    KxBoxSection::Standard(contour, data);
    KxBoxSection::ZeroBlock(contour.m_TrigidContour[m_TrigidIndex], 1, data);
}

double CKxZeroBlockSheet::FittedSectionScale() const
{
    const double asked = m_dViewScale[KxPlot::kSectionView];
    const double width = m_Contour.m_BoxGriderSection.m_dTopWidth * 1000.0;
    const double depth = m_Contour.m_TrigidContour[m_TrigidIndex].m_BeamDepth.m_dPierHeigh * 1000.0;
    // From the title under the page's top to the notes over its bottom.
    const double height = m_dFrameHeight - 2.0 * m_dFrameMarginY + 10.0;
    auto fits = [&](double scale)
    { return width / scale + kSectionSideRoom <= m_dFrameWidth && depth / scale + kSectionDepthRoom <= height; };
    if (fits(asked))
        return asked;
    for (double scale : kSectionScales)
    {
        if (scale > asked && fits(scale))
            return scale;
    }
    return asked;
}

bool CKxZeroBlockSheet::DrawSection(const CKmPoint3d& p)
{
    m_dViewScale[KxPlot::kSectionView] = FittedSectionScale();
    const CKxProjectContour contour = m_Contour;
    int n = 0;
    int second = 0;
    GetTranSectNum(n, second);
    CString title;
    title.Format(L"D—D（%d#截面）", n);
    const double s2 = m_dViewScale[KxPlot::kSectionView];
    DrawTitle(p, title, segmentbar::ScaleText(s2));
    CreateDimstyleByScale(s2, 1, CKdEnum::UnitCM);
    SetCurDimstyle(s2);

    CKrBoxSectionData data;
    SectionData(contour, data);
    const CKmPoint3d q = p - CKmVector3d(0.0, 40.0, 0.0);
    if (!RunSection(contour, data, m_iSectOffset, 3, q))
        return false;

    const CKrBoxSection& s = *m_SteelSection.m_pBoxSection;
    const CKmPoint3d& L = s.ptBotLeft;
    const CKmPoint3d& R = s.ptBotRight;
    const CKmPoint3d& K = s.ptCrown;
    const CKmPoint3d a1(L.x, K.y + 24.0, 0.0);
    DrawSectionSymbol(CKmPoint3d(L.x, L.y - 30.0, 0.0), a1, L"A", 1, a1);
    CKmPointArray centres;
    AnalyseBoxCenterLine(centres);
    if (centres.GetSize() > 0)
    {
        const double xc = centres[(centres.GetSize() - 1) / 2].x;
        const CKmPoint3d b1(xc, K.y + 24.0, 0.0);
        DrawSectionSymbol(CKmPoint3d(xc, L.y - 30.0, 0.0), b1, L"B", 1, b1);
    }
    const CKmPoint3d c0(R.x + 40.0, L.y, 0.0);
    DrawCutClearOfWebColumns(c0, CKmPoint3d(L.x - 40.0, L.y, 0.0), L"C");
    HoldSectionAtFacadeScale(q);
    return true;
}

void CKxZeroBlockSheet::ScaleToFacade()
{
    if (m_dProjectFactor != 1.0)
        return;
    m_dProjectFactor = 1000.0 / m_dViewScale[KxPlot::kFacadeView];
    m_Contour.ParamScale(m_dProjectFactor);
    m_Steel.ParamScale(m_dProjectFactor);
}

int CKxZeroBlockSheet::AnalyseBoxCenterLine(CKmPointArray& points) const
{
    points = segmentbar::BoxCenterLine(m_SteelSection.m_pBoxSection, m_Contour.BoxCount());
    return 1;
}

int CKxZeroBlockSheet::StirrupNumber() const
{
    return CKxBoxSectionMarkSet::StirrupNumber(m_BottomClosed != 0);
}

bool CKxZeroBlockSheet::LeftOutOfTables(int slot) const
{
    if (CKxBoxSectionMarkSet::LeftOut(slot, m_BottomClosed != 0))
        return true;
    return m_SteelMark.Exists(slot) && !HasBars(slot);
}

bool CKxZeroBlockSheet::HasBars(int slot) const
{
    return m_SteelMark.Exists(slot) && m_SteelMark.Mark(slot)->m_iCount1 > 0;
}

bool CKxZeroBlockSheet::InitSteelMark()
{
    m_SteelMark.Clear();
    const int cells = m_Contour.BoxCount();
    CKxBoxSectionMarkSet::Create(m_SteelMark, m_Steel, cells, m_BottomClosed != 0, ZeroBlockOptions());
    const CKxCheckHoleSteel& hole = m_Steel.m_CheckHoleSteel;
    const CKxSteelDiameter& stirrup = m_Steel.m_Stirrup.m_Bar;
    m_SteelMark.Create(SlotHoleRing, CKxSteelMarkTable::KindCircle, hole.m_RingBar.iGrade, hole.m_RingBar.iDiameter);
    m_SteelMark.Create(SlotHoleVertical, CKxSteelMarkTable::KindLine, hole.m_VertBar.iGrade, hole.m_VertBar.iDiameter);
    m_SteelMark.Create(SlotHoleRadial, CKxSteelMarkTable::KindLine, hole.m_RadialBar.iGrade,
                       hole.m_RadialBar.iDiameter);
    for (int slot = SlotSegStirrupLeft; slot <= SlotSegStirrupMid + kMaxMidWebs; ++slot)
    {
        CKdSteelMark* mark = m_SteelMark.Create(slot, CKxSteelMarkTable::KindHoop, stirrup.iGrade, stirrup.iDiameter);
        const int j = slot - SlotSegStirrupMid;
        if (j >= 1 && j >= cells)
            mark->SetExist(0);
    }
    return true;
}

bool CKxZeroBlockSheet::SetSteelNum()
{
    const bool armChop3 = [this]
    {
        CKrBoxSectionData data;
        KxBoxSection::Standard(m_Contour, data);
        return data.GetArmChopMode() == CKrEnum::ChopTwoStep;
    }();
    CKxBoxSectionMarkSet::Number(m_SteelMark, m_BottomClosed != 0, armChop3, ZeroBlockOptions());
    const int S = StirrupNumber();
    for (int k = 0; k < 3; ++k)
        if (CKdSteelMark* mark = m_SteelMark.Mark(SlotHoleRing + k))
            mark->SetSteelCode(S + 6 + k, ' ');
    for (int slot = SlotSegStirrupLeft; slot <= SlotSegStirrupMid + kMaxMidWebs; ++slot)
    {
        CKdSteelMark* mark = m_SteelMark.Mark(slot);
        if (mark == nullptr)
            continue;
        const int j = slot - SlotSegStirrupLeft;
        mark->SetSteelCode(S + 1, j == 0 ? ' ' : static_cast<char>('a' + j - 1));
    }
    return true;
}

double CKxZeroBlockSheet::ChordY(double x) const
{
    if (m_OuterFramePts.GetSize() < 4)
        return 0.0;
    const CKmPoint3d& P2 = m_OuterFramePts[2];
    const CKmPoint3d& P3 = m_OuterFramePts[3];
    if (std::fabs(P2.x - P3.x) < 5e-9)
        return P3.y;
    return P3.y + (P2.y - P3.y) * (x - P3.x) / (P2.x - P3.x);
}

GIRDERPLOT_END_NAMESPACE
