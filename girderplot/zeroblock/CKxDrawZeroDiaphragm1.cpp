#include "CKxDrawZeroDiaphragm1.h"

#include "KxChainParts.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "RebarSheetAnchor.h"
#include "SegmentBarDraw.h"
#include "SegmentBarText.h"

#include "CKxTrigidContour.h"

#include "CKdContinueDimInfo.h"
#include "CKmRealOperator.h"
#include "CKmStringOperator.h"
#include "CKmVector3d.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using KxDrawLines::At;

namespace
{
const wchar_t kSheet[] = L"零号块横隔板钢筋";
// Room a quantity table's title takes above the table.
constexpr double kTotalTitleRoom = 12.0;
}

CKxDrawZeroDiaphragm1::CKxDrawZeroDiaphragm1() : CKxDrawZeroDiaphragm1(false) {}

CKxDrawZeroDiaphragm1::CKxDrawZeroDiaphragm1(bool solid) : CKxDiaphragmSheet(1), m_bSolid(solid) {}

CKxDrawZeroDiaphragm1::~CKxDrawZeroDiaphragm1() = default;

std::unique_ptr<CKxDrawZeroDiaphragm1> CKxDrawZeroDiaphragm1::CreateObject()
{
    return std::make_unique<CKxDrawZeroDiaphragm1>();
}

void CKxDrawZeroDiaphragm1::Arrow(const CKmPoint3d& p, double rotation, int mirror) const
{
    segmentbar::Arrow(*this, p, m_pParamDocument->m_Steel.m_dArrowSize, rotation, mirror);
}

void CKxDrawZeroDiaphragm1::ChainDim(const CKmPointArray& chain, CKdEnum::DimMode mode, double gap, double distance,
                                     double whole, CKdObjectIdArray* ids) const
{
    const KxChainStyle style = KxCurrentChainStyle(*this);
    auto along = [mode](const CKmPoint3d& a, const CKmPoint3d& b)
    { return mode == CKdEnum::DimVertical ? std::fabs(b.y - a.y) : std::fabs(b.x - a.x); };
    // A part prints exactly with up to two decimals more than the style,
    // else rounded to the style's.
    const double fine = std::pow(10.0, std::max(style.decimals, 0) + 2);
    auto printedPart = [&](double length)
    {
        const double v = length * style.factor * fine;
        return std::fabs(v - std::round(v)) <= 1e-6 * fine ? std::round(v) / fine : KxPrintedLength(length, style);
    };
    double parts = 0.0;
    double length = 0.0;
    for (int i = 1; i < chain.GetSize(); ++i)
    {
        parts += printedPart(along(chain[i - 1], chain[i]));
        length += along(chain[i - 1], chain[i]);
    }
    const double printed = whole >= 0.0 ? whole : KxPrintedLength(length, style);
    // A text that meets one before it (a short span's beside a run) steps
    // aside; one too long for its span steps out past the extension lines.
    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    info.m_bStaggerPastExtensions = 1;
    if (std::fabs(parts - printed) < 1e-6)
        CreateEntContinueDimension(chain, mode, gap, distance, &info, ids);
    else
        KxChainDimension(*this, chain, mode, gap, distance, info, whole, ids);
}

void CKxDrawZeroDiaphragm1::LabelRow(const CKmPointArray& row, double a, double b, int slot) const
{
    if (row.GetSize() >= 2)
        DrawMirrorSteelCode(row, a, b, Code(slot));
}

bool CKxDrawZeroDiaphragm1::CheckDrawable() const
{
    const CKxSupportSteelNet& net = m_Steel.m_SteelCross.m_SupportSteelNet;
    const bool mesh = m_Contour.m_SpanLayout.m_iStructureType == 0;
    return CKxDiaphragmSheet::CheckDrawable(kSheet, m_Steel,
                                            {
                                                {mesh ? net.m_dSpace : 1.0, L"支座钢筋网间距"},
                                                {mesh ? net.m_dLayerSpace : 1.0, L"支座钢筋网层距"},
                                                {Rigid().m_LongitudinalStag.m_dZeroBlockLength, L"零号块长"},
                                            });
}

bool CKxDrawZeroDiaphragm1::DrawWorking(const CKmPoint3d& origin)
{
    if (!CheckDrawable())
        return false;
    InitSteelMark();
    SetSteelNum();

    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double X = m_dFrameMarginX;
    const double Y = m_dFrameMarginY;
    auto page = [&](int k) { return origin + CKmVector3d(k * (W + 10.0 * X), 0.0, 0.0); };
    m_dPageBottom = origin.y + Y;
    auto frame = [&](int k)
    {
        if constexpr (!KxPlotBuild::kPreview)
            LoadFrame(page(k));
    };

    // Page 1: E—E at the section scale.
    frame(0);
    const double f = 1000.0 / m_dViewScale[kSectionView];
    m_Contour.ParamScale(f);
    m_Steel.ParamScale(f);
    m_dFactor = f;
    const CKmPoint3d P1 = page(0);
    DrawSection(At(P1.x + X + W / 2.0, P1.y + Y + H - 10.0));
    DrawNoteDim(At(P1.x + W / 2.0 - X, P1.y - 10.0 + 3.0 * Y), 0);

    // Page 2: the facades at the diaphragm scale.
    frame(1);
    const CKmPoint3d P2 = page(1);
    DrawNoteDim(At(P2.x + W / 2.0 - 2.0 * X, P2.y + 3.0 * Y), 0);
    const double g = 1000.0 / m_dViewScale[kFacadeView];
    m_Contour.ParamScale(g / f);
    m_Steel.ParamScale(g / f);
    m_dFactor = g;
    const CKxLongitudinalStag& stag = Rigid().m_LongitudinalStag;
    const double h = stag.m_dZeroBlockLength / 2.0 + stag.GetPrevCantiLength(1) + 20.0;
    const double l = (W - 2.0 * h) / 3.0;
    // The left view's abscissa from the page and the pitch of a pair of views.
    const double left = m_bSolid ? X + W / 4.0 : X + l + h / 2.0;
    const double pitch = m_bSolid ? W / 2.0 : l + h;
    const double top = P2.y + Y + H - 10.0;
    if (HasChannels())
    {
        const CKmPoint3d a = At(P2.x + left, top);
        DrawOuterSectFacade(a);
        DrawInnerSectFacade(At(a.x + pitch, top));
    }
    else
    {
        DrawOuterSectFacade(At(P2.x + X + W / 2.0, top));
    }

    // Page 3: the plans at the diaphragm scale.
    frame(2);
    const CKmPoint3d P3 = page(2);
    const double top3 = P3.y + Y + H - 20.0;
    if (HasChannels())
    {
        const CKmPoint3d c = At(P3.x + left, top3);
        DrawBottomPlan(c);
        DrawChannelPlan(At(c.x + pitch, top3));
    }
    else
    {
        DrawBottomPlan(At(P3.x + X + W / 2.0, top3));
    }

    if (HasChannels())
    {
        DrawGirderChannels(m_bSolid ? At(P3.x + left, m_ptPlanFrame[2].y - 30.0)
                                    : At(P3.x + X + 2.0 * W / 9.0 + 20.0, m_ptPlanFrame[2].y - 50.0));
    }
    SetSteelLenCount();
    if constexpr (!KxPlotBuild::kPreview)
        SetAllSteelPara();

    // Page 4: the notes, the bearing mesh (below the plans of page 3), the
    // bar details, the schedule and the quantity table.
    frame(3);
    const CKmPoint3d P4 = page(3);
    DrawNoteDim(At(P4.x + W / 2.0 - 2.0 * X, P4.y + 2.5 * Y), 0);
    if (m_SteelMark.Exists(SlotMesh))
        DrawSupportSteelFabric(At(m_ptPlanFrame[2].x - 1.5 * X, m_ptPlanFrame[2].y - 30.0));
    if constexpr (!KxPlotBuild::kPreview)
    {
        if (m_bSolid)
            DrawAllSteel(P4, 1.0, P4);
        else
            DrawAllSteel(At(P4.x + X + W / 3.0 + 20.0, P4.y + Y + H - 25.0), 1.0, origin);
        const CKmPoint3d table = At(P4.x + X + 0.8 * W, P4.y + Y + H - 20.0);
        DrawDiaphragmDetailTable(table, 1.0);
        // The quantity table 9 a mark below the schedule's top, and with a
        // short schedule far enough below its foot for its own title.
        const double drop =
            std::max(9.0 * m_SteelMark.ExistingCount(), m_SteelMark.DetailTableSize(*this).y + kTotalTitleRoom);
        DrawDiaphragmTotalTable(At(table.x, table.y - drop), 1.0);
    }
    return true;
}

int CKxDrawZeroDiaphragm1::DrawSection(const CKmPoint3d& pt)
{
    int first = 0;
    int second = 0;
    GetTranSectNum(first, second);
    CString title;
    title.Format(L"E—E（%d#截面）", m_bSolid ? first : first - 1);
    OpenView(pt, title, m_dViewScale[kSectionView]);
    DrawSectionOuter(At(pt.x, pt.y - 40.0));
    DrawSectionVertSteel();
    DrawSectionTransSteel();
    if (m_SteelMark.Exists(SlotMesh))
        DrawFabricFADE();
    DimSect();
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawOuterSectFacade(const CKmPoint3d& pt)
{
    OpenView(pt, L"A-A", m_dViewScale[kFacadeView]);
    DrawFacadeOuterFrame(At(pt.x, pt.y - 30.0));
    DrawOuterSectVertSteel();
    DrawSectFacadeRest(false);
    if (HasChannels())
        DrawSymbol();
    return 1;
}

int CKxDrawZeroDiaphragm1::DrawInnerSectFacade(const CKmPoint3d& pt)
{
    OpenView(pt, L"B-B", m_dViewScale[kFacadeView]);
    m_ptFacadeFrame.RemoveAll();
    DrawFacadeOuterFrame(At(pt.x, pt.y - 30.0));
    DrawInnerSectVertSteel();
    DrawSectFacadeRest(true);
    return 1;
}

void CKxDrawZeroDiaphragm1::GetTranSectNum(int& first, int& second) const
{
    const int n = Rigid().m_LongitudinalStag.m_iSegmentCount + 6;
    first = n - m_iSectIndex;
    second = n + m_iSectIndex;
}

// ---------- marks ----------

bool CKxDrawZeroDiaphragm1::InitSteelMark()
{
    const CKxDiaphragmSteel& d = m_Steel.m_DiaphragmSteel;
    const CKxSteelDiameter* bars[CKxSteelMarkTable::kSlotCount] = {};
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot)
        bars[slot] = &m_Steel.m_SteelCross.m_Channels.m_Bar;
    bars[SlotVert] = bars[SlotVertLower] = bars[SlotVertUpper] = &d.m_VertBar;
    bars[SlotTrans] = bars[SlotTransSide] = bars[SlotTransMiddle] = &d.m_HorizBar;
    bars[SlotTopChop] = bars[SlotTopChopDot] = &m_Steel.m_ChopSteel.m_TopChopBar;
    for (int slot = SlotBotChop; slot <= SlotPlanChopDot; ++slot)
        bars[slot] = &m_Steel.m_ChopSteel.m_BottomChopBar;
    bars[SlotAux] = &m_Steel.m_AuxiliarySteel.m_Bar;
    bars[SlotMesh] = &m_Steel.m_SteelCross.m_SupportSteelNet.m_Bar;
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot)
    {
        CKdSteelMark* mark =
            m_SteelMark.Create(slot, CKxSteelMarkTable::KindLine, bars[slot]->iGrade, bars[slot]->iDiameter);
        int exists = slot == SlotVert || slot == SlotTrans || slot == SlotAux ? 1 : 0;
        if (slot == SlotMesh)
            exists = m_Contour.m_SpanLayout.m_iStructureType == 0 ? 1 : 0;
        mark->SetExist(exists);
    }
    return true;
}

bool CKxDrawZeroDiaphragm1::SetSteelNum()
{
    const bool channels = HasChannels();
    auto on = [this](int slot, int number, char letter)
    {
        CKdSteelMark* mark = m_SteelMark.Mark(slot);
        mark->SetSteelCode(number, letter);
        mark->SetExist(1);
    };
    m_SteelMark.Mark(SlotVert)->SetSteelCode(1, ' ');
    if (channels)
    {
        on(SlotVertLower, 1, 'a');
        on(SlotVertUpper, 1, 'b');
    }
    m_SteelMark.Mark(SlotTrans)->SetSteelCode(2, ' ');
    if (channels)
    {
        on(SlotTransSide, 2, 'a');
        if (CellCount() > 1)
            on(SlotTransMiddle, 2, 'b');
    }
    int n = 3;
    const CKxZeroBlock& z = Rigid().m_ZeroBlock;
    auto given = [](const double* chop, int i, int j)
    { return !CKmRealOperator::IsZero(chop[i], -1, -1) && !CKmRealOperator::IsZero(chop[j], -1, -1); };
    auto pair = [&](bool test, int slot)
    {
        if (!test)
            return;
        on(slot, n++, ' ');
        on(slot + 1, n++, ' ');
    };
    // The solid wall has the block-1 side's chamfers only.
    auto chamfered = [&](const double* zero, const double* one, int i, int j)
    { return (!m_bSolid && given(zero, i, j)) || given(one, i, j); };
    pair(chamfered(z.m_adZeroTopChop, z.m_adOneTopChop, 0, 1), SlotTopChop);
    pair(chamfered(z.m_adZeroBotChop, z.m_adOneBotChop, 0, 1), SlotBotChop);
    pair(chamfered(z.m_adZeroBotChop, z.m_adOneBotChop, 0, 2), SlotPlanChop);
    m_SteelMark.Mark(SlotAux)->SetSteelCode(n++, ' ');
    if (channels)
    {
        for (int slot = SlotHoleSide; slot <= SlotHoleTie; ++slot)
            on(slot, n++, ' ');
    }
    m_SteelMark.Mark(SlotMesh)->SetSteelCode(n, ' ');
    return true;
}

CStringArray CKxDrawZeroDiaphragm1::NoteLines() const
{
    const CKxAuxiliarySteel& aux = m_Steel.m_AuxiliarySteel;
    // Spacings in centimetres whatever the copies are scaled to.
    auto cm = [this](double v) { return CKmStringOperator::GetRealString(v / m_dFactor * 100.0, 0); };
    CStringArray lines;
    segmentbar::AddUnitNotes(lines);
    CString line;
    const CKdSteelMark* erection = m_SteelMark.Mark(SlotAux);
    line.Format(L"[*]N%d钢筋沿横桥向按%scm间距布置，竖桥向按", erection ? erection->m_iCode : 0,
                (const wchar_t*)cm(2.0 * aux.m_dTransSpace));
    lines.Add(line);
    // Staggered: every other place, "呈梅花形"; else a bar at every place.
    if (aux.m_iQuincunx)
        line.Format(L"%scm间距呈梅花形布置。", (const wchar_t*)cm(2.0 * aux.m_dVertSpace));
    else
        line.Format(L"%scm间距布置。", (const wchar_t*)cm(aux.m_dVertSpace));
    lines.Add(line);
    segmentbar::AddSpacingNotes(lines);
    lines.Add(L"[*]横隔板混凝土用量已在0号梁段中计入。");
    return lines;
}

void CKxDrawZeroDiaphragm1::DrawNoteDim(const CKmPoint3d& pt, int flag)
{
    DrawNote(pt, NoteLines(), 1000.0, flag == 0 ? 4 : 1000);
}

CKxDiaphragmPlan::Chamfer CKxDrawZeroDiaphragm1::PlanInChop() const
{
    const CKxZeroBlock& z = Rigid().m_ZeroBlock;
    if (m_bSolid)
        return {};
    return {z.m_adZeroBotChop[0], z.m_adZeroBotChop[2]};
}

CKxDiaphragmPlan::Chamfer CKxDrawZeroDiaphragm1::PlanOutChop() const
{
    const CKxZeroBlock& z = Rigid().m_ZeroBlock;
    return {z.m_adOneBotChop[0], z.m_adOneBotChop[2]};
}

void CKxDrawZeroDiaphragm1::SetRange(CKdSteelMark* mark, int count, double shortest, double longest)
{
    mark->SetSteelCount1(count);
    mark->m_dLength = (shortest + longest) / 2.0;
    mark->m_dParam[0] = shortest;
    mark->m_dParam[1] = longest;
}

void CKxDrawZeroDiaphragm1::SetSingle(CKdSteelMark* mark, int count, double length)
{
    mark->SetSteelCount1(count);
    mark->m_dLength = length;
    mark->m_dParam[0] = length;
    mark->m_dParam[1] = length;
}

double CKxDrawZeroDiaphragm1::ChopAnchor(int slot) const
{
    const CKdSteelMark* mark = m_SteelMark.Mark(slot);
    return rebarsheet::AnchorLength(m_Steel.m_ChopSteel.m_iAnchorMultiple, mark ? mark->GetSteelDiam() : 0,
                                    m_dViewScale[kFacadeView]);
}

double CKxDrawZeroDiaphragm1::FacadeY(const CKmPoint3d& level) const
{
    const double r = m_dViewScale[kSectionView] / m_dViewScale[kFacadeView];
    return m_ptFacadeFrame[4].y + (level.y - m_boxSection.ptBotLeft.y) * r;
}

GIRDERPLOT_END_NAMESPACE
