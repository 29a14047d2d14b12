#include "CKxDrawSteelCrossBeam.h"

#include "CKxBearingMesh.h"
#include "CKxManholeDetail.h"
#include "CrossBeamGeometry.h"
#include "KxPlotConstants.h"
#include "KxRefusal.h"

#include "CKrStirrupDispose.h"
#include "CKxTrigidContour.h"

#include "KdDrawBackEnd.h"

#include "CKmStringOperator.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
const wchar_t* const kSheet = L"端横梁钢筋";
using crossbeam::At;
} // namespace

CKxDrawSteelCrossBeam::CKxDrawSteelCrossBeam() : CKxDiaphragmSheet(0) {}

CKxDrawSteelCrossBeam::~CKxDrawSteelCrossBeam() = default;

std::unique_ptr<CKxDrawSteelCrossBeam> CKxDrawSteelCrossBeam::CreateObject()
{
    return std::make_unique<CKxDrawSteelCrossBeam>();
}

int CKxDrawSteelCrossBeam::ChannelCount() const
{
    return std::min(static_cast<int>(m_arrChannelPoint.GetSize()), static_cast<int>(kMaxChannels));
}

CString CKxDrawSteelCrossBeam::Code(int slot) const
{
    return m_SteelMark.Code(slot);
}

double CKxDrawSteelCrossBeam::OuterDiam(int slot) const
{
    const CKdSteelMark* mark = m_SteelMark.Mark(slot);
    return mark != nullptr ? mark->GetSteelOutDiam() / Scale() : 0.0;
}

double CKxDrawSteelCrossBeam::Diam10(int slot) const
{
    const CKdSteelMark* mark = m_SteelMark.Mark(slot);
    return mark != nullptr ? 10.0 * mark->GetSteelDiam() / Scale() : 0.0;
}

bool CKxDrawSteelCrossBeam::Drawable(const CKmPoint3d& facadeOrigin)
{
    using KxRefusal::Positive;
    if (!KxRefusal::ScalesPositive({m_dViewScale[kSectionView]}, kSheet))
        return false;
    const CKxSteelCross& cross = m_projSteel.m_SteelCross;
    const CKxCrossStirrup& stirrup = cross.m_Stirrup;
    if (!Positive(cross.m_Side.m_dSpace, kSheet, L"侧面钢筋间距") ||
        !Positive(stirrup.m_dSpace, kSheet, L"箍筋间距") ||
        (stirrup.m_iDensify != 0 && !Positive(stirrup.m_dDenseSpace, kSheet, L"箍筋加密间距")) ||
        !Positive(cross.m_Tension.m_dTransSpace, kSheet, L"拉筋横向间距") ||
        !Positive(cross.m_Tension.m_dVertSpace, kSheet, L"拉筋竖向间距") ||
        !Positive(cross.m_SupportSteelNet.m_dSpace, kSheet, L"支座钢筋网间距"))
        return false;
    if (HasChannels()) {
        const CKxGirderChannels& hole = m_projContour.m_GirderChannels[0];
        if (!Positive(cross.m_Channels.m_dSpace, kSheet, L"人洞钢筋间距") ||
            !Positive(hole.m_dWidth, kSheet, L"人洞宽度") || !Positive(hole.m_dHeigh, kSheet, L"人洞高度"))
            return false;
        // Bars through the beam's width between the two manhole covers.
        if (!KxRefusal::IsPositive(m_projContour.m_SideSpanCast.m_dCrossBeamWidth -
                                    2.0 * cross.m_Protection.m_dChannelCover)) {
            KxRefusal::Refuse(CString(kSheet) + L"：端横梁宽度必须大于两倍人洞保护层，未绘制！\n");
            return false;
        }
    }
    const CKxCrossSkeleton& skeleton = cross.m_Skeleton;
    if (skeleton.m_iRabbetPieceCount < 0 || skeleton.m_iOtherPieceCount < 0 ||
        skeleton.m_iRabbetPieceCount + skeleton.m_iOtherPieceCount == 0) {
        KxRefusal::Refuse(CString(kSheet) + L"：骨架片数必须大于0，未绘制！\n");
        return false;
    }
    for (int legs : {stirrup.m_iRabbetLegs, stirrup.m_iOtherLegs}) {
        if (legs < 2 || legs > 8) {
            KxRefusal::Refuse(CString(kSheet) + L"：箍筋肢数必须在2到8之间，未绘制！\n");
            return false;
        }
    }
    CKrBoxSection section;
    FillSection(section);
    if (section.AnalyseSectionPoint(facadeOrigin) == 0) {
        KxRefusal::Refuse(CString(kSheet) + L"：梁端截面无法分析，未绘制！\n");
        return false;
    }
    return true;
}

bool CKxDrawSteelCrossBeam::DrawWorking(const CKmPoint3d& origin)
{
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double m1 = m_dFrameMarginX;
    const double m2 = m_dFrameMarginY;
    auto page = [&](int k) { return origin + CKmVector3d(k * (W + 10.0 * m1), 0.0, 0.0); };
    const CKmPoint3d facade = At(origin.x + m1 + W / 2.0, origin.y + m2 + H - 10.0);
    if (!Drawable(facade))
        return false;

    InitSteelMark();
    SetSteelNum();
    const double f = 1000.0 / Scale();
    m_projContour.ParamScale(f);
    m_projSteel.ParamScale(f);
    if constexpr (KxPlotBuild::kPreview) {
        DrawRabbetFacade(facade);
        return true;
    }

    DrawRabbetFacade(facade);
    LoadFrame(origin);
    DrawNoteDim(origin + CKmVector3d(W - 2.0 * m1, 3.0 * m2, 0.0), 1);
    m_ptSkeletonB = At(facade.x, m_boxSection.ptBotLeft.y - 50.0);
    DrawNoRabbetSkeleton(m_ptSkeletonB);

    CKmPoint3d P = page(1);
    LoadFrame(P);
    DrawNoteDim(P + CKmVector3d(W - 2.5 * m1, 3.0 * m2, 0.0), 1);
    P.x += m1 + m_ptRabbetTop[0].DistanceTo(m_ptRabbetTop[1]) + 20.0;
    P.y += m2 + H - 15.0;
    m_ptSkeletonA = P;
    DrawRabbetSkeleton(P);
    const CKxSupportSteelNet& net = m_projSteel.m_SteelCross.m_SupportSteelNet;
    P.x += m_ptRabbetTop[1].DistanceTo(m_ptRabbetTop[2]) + net.m_dWidth + 40.0;
    // Where the skeleton leaves it no room beside it (a wide deck), the mesh
    // stands at the page's right edge, level with the sections below.
    const double meshReach = net.m_dWidth / 2.0 + 3.5 * net.m_dSpace + m_pParamDocument->m_Steel.m_dCircleSize;
    const double pageRight = page(1).x + m1 + W;
    if (P.x + meshReach > pageRight)
        P = At(pageRight - meshReach, origin.y + H - (m_boxSection.ptCrown.y - m_boxSection.ptBotLeft.y) - 50.0);
    m_ptFabric = P;
    DrawSupportSteelFabric(P);
    const double W0 = m_projContour.m_SideSpanCast.m_dCrossBeamWidth;
    const double W1 = m_projContour.m_SideSpanCast.m_dTopTransLength;
    P.x = HasChannels() ? origin.x + 4.0 * m1 + W + W0 + 225.0 : origin.x + 11.0 * m1 + W + W0 + W1;
    P.y = origin.y + H - (m_boxSection.ptCrown.y - m_boxSection.ptBotLeft.y) - 50.0;
    m_ptWebSect = P;
    DrawWebSect(P);
    bool drawn = true;
    if (HasChannels()) {
        const CKmPointArray& w = m_arrWebSectOutline;
        P.x += 1.5 * (w[3].x - w[0].x) - W0 + m1;
        m_ptBoxSect = P;
        drawn = DrawBoxCenterSect(P);
    }

    P = page(2);
    LoadFrame(P);
    DrawNoteDim(P + CKmVector3d(W / 2.0 - 3.5 * m1, 2.5 * m2, 0.0), 1);
    if (HasChannels()) {
        P.x += W / 3.0;
        P.y += H;
        CKmPoint3d R;
        m_ptChannelFade = P;
        DrawGirderChannelsFADE(P, R);
        R.y -= 20.0;
        m_ptChannelSect = R;
        DrawGirderChannelsSect(R);
    }
    SetSteelLenCount();
    SetAllSteelPara();
    P.x += W / 2.0 - (HasChannels() ? m1 : 0.0);
    P.y = origin.y + H;
    DrawAllSteel(P, 1.0);

    P = page(3);
    LoadFrame(P);
    if (m_SteelMark.Exists(SlotErectionMiddle))
        DrawNoteDim(P + CKmVector3d(W / 2.0 - 3.0 * m1, 2.5 * m2, 0.0), 0);
    else
        DrawNoteDim(P + CKmVector3d(W / 2.0 - 4.5 * m1, 3.5 * m2, 0.0), 1);
    P.x += m1 + 0.8 * W;
    P.y += m2 + H - 15.0;
    m_ptDetailTable = P;
    DrawCrossDetailTable(P, 1.0);
    P.y -= (m_SteelMark.ExistingCount() + 6) * 6.0;
    m_ptTotalTable = P;
    DrawCrossTotalTable(P, 1.0);
    return drawn;
}

// ---------- marks ----------

bool CKxDrawSteelCrossBeam::InitSteelMark()
{
    const CKxSteelCross& cross = m_projSteel.m_SteelCross;
    using K = CKxSteelMarkTable::Kind;
    auto bar = [&cross](int slot) -> const CKxSteelDiameter& {
        if (slot <= SlotBottomExtra || slot == SlotOtherHoop)
            return cross.m_Skeleton.m_Bar;
        if (slot < SlotSide)
            return cross.m_Stirrup.m_Bar;
        if (slot <= SlotFillExtra)
            return cross.m_Side.m_Bar;
        if (slot == SlotErection || slot == SlotErectionCut || slot == SlotErectionMiddle)
            return cross.m_Auxiliary.m_Bar;
        if (slot <= SlotChannelPoint)
            return cross.m_Channels.m_Bar;
        if (slot == SlotTension)
            return cross.m_Tension.m_Bar;
        return cross.m_SupportSteelNet.m_Bar;
    };
    m_SteelMark.Clear();
    for (int slot = 0; slot <= SlotErectionMiddle; ++slot) {
        const K kind = slot >= SlotRabbetStirrup && slot < SlotSide ? CKxSteelMarkTable::KindHoop
                                                                     : CKxSteelMarkTable::KindLine;
        const CKxSteelDiameter& d = bar(slot);
        CKdSteelMark* mark = m_SteelMark.Create(slot, kind, d.iGrade, d.iDiameter);
        const bool cleared = (slot >= SlotTopExtra && slot < SlotSide) ||
                             (slot >= SlotSideCut && slot <= SlotChannelPoint) || slot == SlotErectionMiddle;
        mark->SetExist(cleared ? 0 : 1);
    }
    return true;
}

CArray<int, int> CKxDrawSteelCrossBeam::HoopWidths(int legs, int skeletons)
{
    int from[CKrStirrupDispose::MAX_STIRRUP_NUM] = {};
    int to[CKrStirrupDispose::MAX_STIRRUP_NUM] = {};
    const int n = std::clamp(legs, 0, static_cast<int>(CKrStirrupDispose::MAX_STIRRUP_NUM));
    CKrStirrupDispose::AutoDisposeStirrupOnBoneSteel(n, skeletons, from, to);
    std::vector<int> widths;
    for (int i = 0; i < n; ++i)
        widths.push_back(to[i] - from[i]);
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    CArray<int, int> out;
    for (int w : widths)
        out.Add(w);
    if (out.GetSize() == 0)
        out.Add(0);
    return out;
}

int CKxDrawSteelCrossBeam::NumberHoops(int base, int legs, int skeletons, int& types, int n)
{
    const bool channels = HasChannels();
    const bool inclined = !CKmRealOperator::IsZero(m_projContour.m_BoxGriderSection.m_dWebSlope, -1, -1);
    types = HoopWidths(legs, skeletons).GetSize();
    for (int k = 0; k < types; ++k) {
        const int slot = base + 4 * k;
        auto number = [this, n](int s, char letter) {
            CKdSteelMark* mark = m_SteelMark.Mark(s);
            mark->SetExist(1);
            mark->SetSteelCode(n, letter);
        };
        number(slot, ' ');
        if (channels) {
            number(slot + 1, 'a');
            number(slot + 2, 'b');
        }
        if (inclined)
            number(slot + 3, channels ? 'c' : 'a');
        ++n;
    }
    return n;
}

bool CKxDrawSteelCrossBeam::SetSteelNum()
{
    const CKxCrossSkeleton& skeleton = m_projSteel.m_SteelCross.m_Skeleton;
    const CKxCrossStirrup& stirrup = m_projSteel.m_SteelCross.m_Stirrup;
    int n = 1;
    m_SteelMark.Mark(SlotTopMain)->SetSteelCode(n++, ' ');
    m_SteelMark.Mark(SlotRabbetHoop)->SetSteelCode(n, ' ');
    m_SteelMark.Mark(SlotOtherHoop)->SetSteelCode(n, 'a');
    m_SteelMark.Mark(SlotOtherHoop)->SetExist(1);
    ++n;
    if (skeleton.m_iRabbetTopLayers + skeleton.m_iOtherTopLayers != 0) {
        m_SteelMark.Mark(SlotTopExtra)->SetExist(1);
        m_SteelMark.Mark(SlotTopExtra)->SetSteelCode(n++, ' ');
    }
    if (skeleton.m_iRabbetBottomLayers + skeleton.m_iOtherBottomLayers != 0) {
        m_SteelMark.Mark(SlotBottomExtra)->SetExist(1);
        m_SteelMark.Mark(SlotBottomExtra)->SetSteelCode(n++, ' ');
    }
    n = NumberHoops(SlotRabbetStirrup, stirrup.m_iRabbetLegs, skeleton.m_iRabbetPieceCount, m_iRabbetHoopTypes, n);
    n = NumberHoops(SlotOtherStirrup, stirrup.m_iOtherLegs, skeleton.m_iOtherPieceCount + 1, m_iNonRabbetHoopTypes,
                    n);
    m_SteelMark.Mark(SlotSide)->SetSteelCode(n, ' ');
    if (HasChannels()) {
        m_SteelMark.Mark(SlotSideCut)->SetExist(1);
        m_SteelMark.Mark(SlotSideCut)->SetSteelCode(n, 'a');
        m_SteelMark.Mark(SlotSideMiddle)->SetSteelCode(n, 'b');
        m_SteelMark.Mark(SlotSideMiddle)->SetExist(0);
    }
    ++n;
    m_iNextSteelNum = n;
    return true;
}

void CKxDrawSteelCrossBeam::FinishSteelNum()
{
    const double t = m_projSteel.m_SteelCross.m_Side.m_dSpace;
    const double y0 = m_ptRabbetBot[0].y + (m_iSideCount - 1) * t;
    double y = m_dSideLowY;
    m_iSideFillCount = 0;
    while (y - t > y0) {
        if (m_dSideLowY - y0 < 0.3 * t)
            break;
        y -= t;
        ++m_iSideFillCount;
    }
    if (m_iSideFillCount != 0)
        --m_iSideFillCount;

    int n = m_iNextSteelNum;
    if (m_iSideFillCount == 0) {
        m_SteelMark.Mark(SlotFill)->SetExist(0);
        m_SteelMark.Mark(SlotFillExtra)->SetExist(0);
    } else {
        m_SteelMark.Mark(SlotFill)->SetExist(1);
        m_SteelMark.Mark(SlotFill)->SetSteelCode(n, ' ');
        m_SteelMark.Mark(SlotFillExtra)->SetSteelCode(n, 'a');
        m_SteelMark.Mark(SlotFillExtra)->SetExist(0);
        ++n;
    }
    const int erection[] = {SlotErection, SlotErectionCut, SlotErectionMiddle};
    const char letters[] = {' ', 'a', 'b'};
    for (int k = 0; k < 3; ++k) {
        m_SteelMark.Mark(erection[k])->SetSteelCode(n, letters[k]);
        m_SteelMark.Mark(erection[k])->SetExist(0);
    }
    ++n;
    if (HasChannels()) {
        for (int slot = SlotChannelHeight; slot <= SlotChannelPoint; ++slot) {
            m_SteelMark.Mark(slot)->SetExist(1);
            m_SteelMark.Mark(slot)->SetSteelCode(n++, ' ');
        }
    }
    m_SteelMark.Mark(SlotTension)->SetSteelCode(n++, ' ');
    m_SteelMark.Mark(SlotMesh)->SetSteelCode(n, ' ');
}

// ---------- manhole detail ----------

CKxManholeDetail::Record CKxDrawSteelCrossBeam::ManholeRecord() const
{
    return CKxManholeDetail::CrossBeamRecord(m_projContour, m_projSteel, Scale());
}

bool CKxDrawSteelCrossBeam::DrawGirderChannelsFADE(const CKmPoint3d& origin, CKmPoint3d& below)
{
    CKxManholeDetail detail(*this, ManholeRecord(), m_SteelMark);
    const bool drawn = detail.DrawFacade(origin, below) == 1;
    const CKxManholeDetail::Bars bars = detail.Count();
    m_iChannelWidthSpaceCount = bars.m_iWidthBars;
    m_iChannelHeightSpaceCount = bars.m_iHeightBars;
    m_iChannelSectBarCount = bars.m_iChamferBars;
    return drawn;
}

bool CKxDrawSteelCrossBeam::DrawGirderChannelsSect(const CKmPoint3d& origin)
{
    return CKxManholeDetail(*this, ManholeRecord(), m_SteelMark).DrawSection(origin) == 1;
}

// ---------- notes ----------

// The covers the views are drawn with, so that the note cannot contradict
// them: a numbered line and its continuation, each as wide as the other notes.
CStringArray CKxDrawSteelCrossBeam::CoverNoteLines() const
{
    const double cm = Scale() / 10.0;
    const CKxCrossProtection& cover = m_projSteel.m_SteelCross.m_Protection;
    const auto text = [cm](double length) { return CKmStringOperator::GetRealString(length * cm, -2); };
    CStringArray lines;
    lines.Add(L"[*]图中钢筋净保护层：顶板" + text(cover.m_dTopCover) + L"cm，底板" + text(cover.m_dBottomCover) +
              L"cm，腹板" + text(cover.m_dSideWebCover) + L"cm，");
    CString rest = L"悬臂端" + text(cover.m_dArmEndCover) + L"cm，梁端" + text(cover.m_dBeamEndCover) + L"cm";
    if (HasChannels())
        rest += L"，人洞" + text(cover.m_dChannelCover) + L"cm";
    lines.Add(rest + L"。");
    return lines;
}

CStringArray CKxDrawSteelCrossBeam::NoteLines() const
{
    const double cm = Scale() / 10.0;
    const CKxSteelCross& cross = m_projSteel.m_SteelCross;
    CStringArray lines;
    lines.Add(L"[*]图中尺寸除钢筋直径以毫米计外，其余均以厘米为单位。");
    lines.Add(L"[*]本图适用于梁端横隔板钢筋构造。");
    lines.Append(CoverNoteLines());
    lines.Add(L"[*]钢筋骨架采用双面焊焊接，焊缝长度不小于10d。");
    const CKdSteelMark* tension = m_SteelMark.Mark(SlotTension);
    CString line;
    line.Format(L"[*]N%d钢筋横向按%scm间距布置。", tension != nullptr ? tension->m_iCode : 0,
                static_cast<const wchar_t*>(CKmStringOperator::GetRealString(cross.m_Tension.m_dTransSpace * cm, 0)));
    lines.Add(line);
    const CKxSupportSteelNet& net = cross.m_SupportSteelNet;
    // Layers moved clear of the beam's bars stand further apart (the facade's chain).
    line.Format(m_bMeshLayersMoved ? L"[*]在梁底预埋钢板顶面布置%d层钢筋网，层间距不小于%scm。"
                                   : L"[*]在梁底预埋钢板顶面布置%d层钢筋网，层间距%scm。",
                net.m_iLayerCount,
                static_cast<const wchar_t*>(CKmStringOperator::GetRealString(net.m_dLayerSpace * cm, 0)));
    lines.Add(line);
    return lines;
}

void CKxDrawSteelCrossBeam::DrawNoteDim(const CKmPoint3d& origin, int variant)
{
    // Variant 0: notes 1 to 3 with their continuations in the first column.
    const CStringArray lines = NoteLines();
    int first = 0;
    for (int numbered = 0; first < lines.GetSize(); ++first)
        if (lines[first].Find(L"[*]") == 0 && ++numbered == 4)
            break;
    DrawNote(origin, lines, 1000.0, variant == 0 ? first : 1000);
}

GIRDERPLOT_END_NAMESPACE
