// Lengths, counts and shapes of the end cross beam's marks, their bar
// details on page 3, the schedule "钢筋明细表" and the quantity table
// "钢筋数量表" on page 4. Lengths are kept in metres (f = scale / 1000 per
// drawing unit); a bar of varying length keeps its shortest and longest in
// m_dParam[0] and [1], a hoop its sides a, b, c, d in m_dParam[0..3].
#include "CKxDrawSteelCrossBeam.h"

#include "CKxBearingMesh.h"
#include "CKxManholeDetail.h"
#include "CrossBeamGeometry.h"
#include "KxBarDetailSeat.h"
#include "KxHoopDetailSeat.h"
#include "KxPlotConstants.h"
#include "RebarSheetCount.h"

#include "CKxTrigidContour.h"

#if !KXPLOT_PREVIEW_BUILD
#include "CKdHoopSteelMark.h"
#include "CKdLineSteelMark.h"
#endif

#include "CKmCurrency.h"
#include "CKmStringOperator.h"
#include "CKrSteelTable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace crossbeam;

double CKxDrawSteelCrossBeam::Metres() const
{
    return Scale() / 1000.0;
}

bool CKxDrawSteelCrossBeam::SetSteelLenCount()
{
    if constexpr (KxPlotBuild::kPreview)
        return true;
    const double f = Metres();
    const CKxSteelCross& cross = m_projSteel.m_SteelCross;
    const CKxCrossSkeleton& sk = cross.m_Skeleton;
    const int nR = std::max(0, sk.m_iRabbetPieceCount);
    const int nN = std::max(0, sk.m_iOtherPieceCount);
    auto mark = [this](int slot) { return m_SteelMark.Mark(slot); };
    auto set = [&](int slot, int count, double lo, double hi) {
        CKdSteelMark* m = mark(slot);
        m->SetSteelCount1(count);
        m->m_dParam[0] = lo * f;
        m->m_dParam[1] = hi * f;
        m->m_dLength = (lo + hi) / 2.0 * f;
    };
    const CKmPoint3d* T = m_ptRabbetTop;
    const CKmPoint3d& K = m_ptRabbetBot[0];
    const CKmPoint3d& L = m_ptRabbetBot[1];
    const CKmPoint3d& N = m_ptRabbetBot[2];
    const CKmPoint3d& O = m_ptRabbetBot[3];
    const CKmPoint3d& M = m_ptRabbetBot[4];
    const CKmPoint3d& P = m_ptRabbetBot[5];

    const double top = T[0].DistanceTo(T[1]) + T[1].DistanceTo(T[2]);
    set(SlotTopMain, nR + nN + 1, top, top);
    {
        // The main hoop less both 90-degree bend decrements (mm).
        const double run = M.DistanceTo(N) + N.DistanceTo(K) + K.DistanceTo(L) + L.DistanceTo(O) + O.DistanceTo(P);
        CKdSteelMark* m = mark(SlotRabbetHoop);
        CKrSteelTable table;
        const auto grade = CKrEnum::SteelGrade(m->GetSteelGrade());
        const double g = table.GetDecrea(m->GetSteelDiam(), 90, grade, 0) + table.GetDecrea(m->GetSteelDiam(), 90, grade, 1);
        m->SetSteelCount1(nR);
        m->m_dLength = run * f - 2.0 * g / 1000.0;
        m->m_dParam[0] = m->m_dParam[1] = m->m_dLength;
    }
    // The strengthening bars from their first drawn layer.
    if (m_SteelMark.Exists(SlotTopExtra) && m_arrRabbetTopBar[0].GetSize() > 0 && m_arrRabbetTopBar[1].GetSize() > 0 &&
        m_arrRabbetTopBar[2].GetSize() > 0) {
        const double len = m_arrRabbetTopBar[0][0].DistanceTo(m_arrRabbetTopBar[1][0]) +
                           m_arrRabbetTopBar[1][0].DistanceTo(m_arrRabbetTopBar[2][0]);
        set(SlotTopExtra, sk.m_iOtherTopLayers * (nN + 1) + sk.m_iRabbetTopLayers * nR, len, len);
    }
    if (m_SteelMark.Exists(SlotBottomExtra) && m_arrRabbetBotBar[0].GetSize() > 0 &&
        m_arrRabbetBotBar[1].GetSize() > 0) {
        const double len = m_arrRabbetBotBar[0][0].DistanceTo(m_arrRabbetBotBar[1][0]);
        set(SlotBottomExtra, sk.m_iOtherBottomLayers * nN + sk.m_iRabbetBottomLayers * nR, len, len);
    }

    SetHoopLenCount();

    // Side bars: at the bottom row and at the top row of the sloped legs.
    const double sS = cross.m_Side.m_dSpace;
    const double yTop = K.y + (m_iSideCount - 1) * sS;
    const double g1 = K.DistanceTo(L);
    const double g2 = AtY(K, N, yTop).DistanceTo(AtY(L, O, yTop));
    set(SlotSide, mark(SlotSide)->m_iCount1, std::min(g1, g2), std::max(g1, g2));
    if (HasChannels())
        set(SlotSideCut, mark(SlotSideCut)->m_iCount1, m_dSideMin, m_dSideMax);
    if (m_arrChannelPoint.GetSize() > 1) {
        mark(SlotSideMiddle)->SetExist(1);
        set(SlotSideMiddle, mark(SlotSideCut)->m_iCount1 / 2, m_dSideCutMin, m_dSideCutMax);
    }
    const int fillRows = m_arrSideFill[0].GetSize();
    if (m_SteelMark.Exists(SlotFill) && fillRows > 0 && m_arrSideFill[2].GetSize() == fillRows) {
        double lo = 0.0;
        double hi = 0.0;
        for (int i = 0; i < fillRows; ++i) {
            const double d = m_arrSideFill[0][i].DistanceTo(m_arrSideFill[2][i]);
            lo = i == 0 ? d : std::min(lo, d);
            hi = std::max(hi, d);
        }
        set(SlotFill, m_iSideFillCount, lo, hi);
        // The pieces: rows from the first whose ends leave the webs' lines.
        int j = 0;
        for (int i = 0; i < fillRows; ++i) {
            if (!CKmCurrency::PointOnLine(K, N, m_arrSideFill[0][i], 1, 5e-9) ||
                !CKmCurrency::PointOnLine(L, O, m_arrSideFill[2][i], 1, 5e-9)) {
                j = i;
                break;
            }
        }
        lo = hi = m_arrSideFill[0][j].DistanceTo(m_arrSideFill[2][j]);
        for (int i = j; i < fillRows; ++i) {
            const double d = m_arrSideFill[0][i].DistanceTo(m_arrSideFill[2][i]);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        int low = 0;
        const CKmPointArray& S = m_arrWebSectOutline;
        if (S.GetSize() == 13) {
            for (int i = m_iSideFillCount; i < fillRows; ++i) {
                if (!Greater(m_arrSideFill[0][i].y, m_boxSection.ptBotLeft.y + S[6].y - S[10].y))
                    ++low;
            }
        }
        set(SlotFillExtra, (fillRows - m_iSideFillCount) + low, lo, hi);
    }

    // Erection bars on the ties of I-I, pieces beside the manholes.
    const int r = m_arrTensionPoint.GetSize();
    const CKdSteelMark* side = mark(SlotSide);
    const CKxGirderChannels& hole = m_projContour.m_GirderChannels[0];
    int q = 0;
    if (HasChannels() && m_arrWebSectOutline.GetSize() == 13) {
        const double y7 = m_arrWebSectOutline[7].y;
        for (int i = 0; i < r; ++i) {
            const double y = m_arrTensionPoint[i].y;
            if (!Less(y, y7) && !Greater(y, y7 + hole.m_dHeigh))
                ++q;
        }
    }
    if (r > 0) {
        mark(SlotErection)->SetExist(1);
        set(SlotErection, 3 * (r - q), side->m_dParam[0] / f, side->m_dParam[1] / f);
    }
    if (q > 0) {
        mark(SlotErectionCut)->SetExist(1);
        const double piece = (side->m_dLength / f - hole.m_dWidth - 2.0 * cross.m_Protection.m_dChannelCover) / 2.0;
        set(SlotErectionCut, 6 * q, piece, piece);
        if (CellCount() > 1) {
            const CKdSteelMark* middle = mark(SlotSideMiddle);
            mark(SlotErectionMiddle)->SetExist(1);
            set(SlotErectionMiddle, mark(SlotErectionCut)->m_iCount1 / 2, middle->m_dParam[0] / f,
                middle->m_dParam[1] / f);
        }
    }

    if (HasChannels()) {
        const CKxManholeDetail detail(*this, ManholeRecord(), m_SteelMark);
        detail.SetSteelLenCount(m_SteelMark, ChannelCount(), f);
    }

    // Distribution bars: one row per tie, across the bottom, less the bars
    // in each manhole.
    const CKxCrossTension& tie = cross.m_Tension;
    const int S = m_arrSkeletonPoint.GetSize();
    const double span = S > 0 ? m_arrSkeletonPoint[S - 1].x - m_arrSkeletonPoint[0].x : 0.0;
    const double bottom = m_boxSection.ptBotLeft.DistanceTo(m_boxSection.ptBotRight);
    int ties = r * (rebarsheet::TruncCount(bottom / tie.m_dTransSpace) + 1);
    if (HasChannels())
        ties -= ChannelCount() * rebarsheet::TruncCount(hole.m_dHeigh / tie.m_dVertSpace) *
                rebarsheet::TruncCount(hole.m_dWidth / tie.m_dTransSpace);
    set(SlotTension, std::max(0, ties), span, span);

    // Bearing meshes: the bars drawn, both ways, every layer, every bearing.
    const CKxSupportSteelNet& net = cross.m_SupportSteelNet;
    const CKxBearingMesh mesh(*this, CKxBearingMesh::CrossBeamRecord(net, Scale(), Code(SlotMesh)));
    set(SlotMesh, mesh.PlanBarCount() * 2 * net.m_iLayerCount * std::max(0, m_projContour.m_SupportSet.m_iSupportCount),
        net.m_dWidth, net.m_dWidth);
    return true;
}

void CKxDrawSteelCrossBeam::SetHoopLenCount()
{
    const double f = Metres();
    const double p = DotRadius();
    const double D = m_projContour.m_ExpaJointRabet.m_dStartDepth;
    // The walk along the inclined bottom segments of the webs.
    const CKxCrossStirrup& st = m_projSteel.m_SteelCross.m_Stirrup;
    const double t = st.m_iDensify != 0 ? st.m_dDenseSpace : st.m_dSpace;
    const CKmPoint3d* T = m_ptRabbetTop;
    const CKmPoint3d& K = m_ptRabbetBot[0];
    const CKmPoint3d& L = m_ptRabbetBot[1];
    const CKmPoint3d& N = m_ptRabbetBot[2];
    const CKmPoint3d& O = m_ptRabbetBot[3];
    double hmax = 0.0;
    double hmin = T[1].DistanceTo(m_boxSection.ptBotLeft);
    int m = 0;
    if (Greater(t, 0.0)) {
        for (double x = K.x - t; Greater(x - N.x, 0.0) && Greater(x, N.x); x -= t) {
            const double h = AtX(T[0], T[1], x).y - AtX(K, N, x).y;
            hmax = std::max(hmax, h);
            hmin = std::min(hmin, h);
            ++m;
        }
        for (double x = L.x + t; Less(x, O.x); x += t) {
            const double h = AtX(T[2], T[1], x).y - AtX(L, O, x).y;
            hmax = std::max(hmax, h);
            hmin = std::min(hmin, h);
            ++m;
        }
    }
    if (m == 0)
        hmin = 0.0;
    CArray<double, double> left;
    CArray<double, double> right;
    CArray<int, int> slots;
    WebStirrups(left, right, slots);
    // Stirrups and width per group slot.
    std::map<int, std::pair<int, double>> groups;
    for (int i = 0; i < slots.GetSize(); ++i) {
        auto& g = groups[slots[i]];
        ++g.first;
        g.second = right[i] - left[i];
    }
    for (const auto& [slot, g] : groups) {
        const bool outer = slot >= SlotOtherStirrup;
        const double d = outer ? D : 0.0;
        const double w = g.second;
        auto hoop = [&](int s, int count, double a, double b) {
            if (!m_SteelMark.Exists(s))
                return;
            CKdSteelMark* mk = m_SteelMark.Mark(s);
            const double e = OuterDiam(SlotTopMain) + OuterDiam(s);
            const double c = w - 2.0 * p + e;
            mk->SetSteelCount1(count);
            mk->m_dParam[0] = (a + e) * f;
            mk->m_dParam[1] = (b + e) * f;
            mk->m_dParam[2] = c * f;
            mk->m_dParam[3] = c * f;
            mk->m_dLength = (a + b + 2.0 * e) / 2.0 * f;
        };
        hoop(slot, m_iStirrupCount * g.first, m_dStirrupMin + d, m_dStirrupMax + d);
        const PieceSpread up = Spread(m_StirrupUps, d);
        const PieceSpread low = Spread(m_StirrupLows, 0.0);
        hoop(slot + 1, up.count * g.first, up.lo, up.hi);
        hoop(slot + 2, low.count * g.first, low.lo - p, low.hi - p);
        hoop(slot + 3, m * g.first, hmin + d, hmax + d);
    }
}

bool CKxDrawSteelCrossBeam::SetAllSteelPara()
{
#if !KXPLOT_PREVIEW_BUILD
    using Line = CKdLineSteelMark;
    const double f = Metres();
    const double h = m_ptRabbetBot[4].DistanceTo(m_ptRabbetBot[5]) / 2.0;
    const bool crown = m_projContour.m_TransSlope.GetTransverseSlopeMode() == CKrEnum::SlopeCrown;
    const bool inclined = m_projContour.m_BoxGriderSection.GetWebDirectMode() != CKrEnum::WebVertical;
    const double sl = m_projContour.m_TransSlope.m_dLeftSlope;
    const double sr = m_projContour.m_TransSlope.m_dRightSlope;
    auto line = [this](int slot) -> Line* {
        return m_SteelMark.Exists(slot) && m_SteelMark.KindOf(slot) == CKxSteelMarkTable::KindLine
                   ? static_cast<Line*>(m_SteelMark.Mark(slot))
                   : nullptr;
    };
    auto text = [this](double metres) { return PartText(metres); };
    auto range = [&](Line* m) {
        m->m_strLine1 = RangeText(m->m_dParam[0], m->m_dParam[1]);
        m->SetLineLength(m->m_dParam[0], m->m_dParam[1]);
    };
    // Slots 0 and 2: bent at the crown in crown mode, else one part.
    auto crownBar = [&](int slot, const CKmPoint3d& a, const CKmPoint3d& b, const CKmPoint3d& c) {
        Line* m = line(slot);
        if (m == nullptr)
            return;
        const double l1 = b.DistanceTo(a) * f;
        const double l2 = b.DistanceTo(c) * f;
        if (crown) {
            m->m_bSecondLine = true;
            m->m_strLine1 = text(l1);
            m->m_strLine2 = text(l2);
            m->SetLineLength(l1, l1);
            m->m_dLine2From = m->m_dLine2To = l2;
            m->m_dDrawLine1 = h;
            m->m_dDrawLine2 = h;
        } else {
            m->m_bSecondLine = false;
            m->SetLineLength(l1 + l2, l1 + l2);
            m->m_dDrawLine1 = 2.0 * h;
        }
        m->m_dSlope1 = sl;
        m->m_dSlope2 = -sr;
        m->m_iShowSlope = 1;
        m->CalLineSteelLen();
    };
    crownBar(SlotTopMain, m_ptRabbetTop[0], m_ptRabbetTop[1], m_ptRabbetTop[2]);
    for (int slot : {int(SlotRabbetHoop), int(SlotOtherHoop)}) {
        if (Line* m = line(slot)) {
            m->SetLineLength(m->m_dLength, m->m_dLength);
            m->CalLineSteelLen();
        }
    }
    if (m_arrRabbetTopBar[0].GetSize() > 0 && m_arrRabbetTopBar[1].GetSize() > 0 && m_arrRabbetTopBar[2].GetSize() > 0)
        crownBar(SlotTopExtra, m_arrRabbetTopBar[0][0], m_arrRabbetTopBar[1][0], m_arrRabbetTopBar[2][0]);
    if (Line* m = line(SlotBottomExtra)) {
        m->SetLineLength(m->m_dLength, m->m_dLength);
        m->m_dDrawLine1 = 2.0 * h;
        m->CalLineSteelLen();
    }
    for (int slot = SlotRabbetStirrup; slot < SlotSide; ++slot) {
        if (!m_SteelMark.Exists(slot) || m_SteelMark.KindOf(slot) != CKxSteelMarkTable::KindHoop)
            continue;
        auto* m = static_cast<CKdHoopSteelMark*>(m_SteelMark.Mark(slot));
        const double* v = m->m_dParam;
        m->InitParallelogramHoopSteel(v[0], v[1], v[2], v[3], KxPlot::kHalfPi);
        m->CalHoopSteelLen();
    }
    // Side bars, their pieces and the erection bars: a range where the webs
    // incline (always for the pieces), hooked both ends.
    for (int slot : {int(SlotSide), int(SlotSideCut), int(SlotSideMiddle), int(SlotErection), int(SlotErectionCut),
                     int(SlotErectionMiddle)}) {
        Line* m = line(slot);
        if (m == nullptr)
            continue;
        const bool varies = !Equal(m->m_dParam[0], m->m_dParam[1]) &&
                            (inclined || slot == SlotSideCut || slot == SlotSideMiddle || slot == SlotErectionMiddle);
        if (varies)
            range(m);
        else
            m->SetLineLength(m->m_dLength, m->m_dLength);
        const bool erection = slot == SlotErection || slot == SlotErectionCut || slot == SlotErectionMiddle;
        m->m_dDrawLine1 = erection ? 0.7 * m_ptRabbetBot[0].DistanceTo(m_ptRabbetBot[1]) : 2.0 * h;
        m->m_iStartType = m->m_iEndType = Line::EndHook90;
        m->CalLineSteelLen();
    }
    if (Line* m = line(SlotFill)) {
        if (crown) {
            m->m_strLine1 = RangeText(m->m_dParam[0] / 2.0, m->m_dParam[1] / 2.0);
            m->m_strLine2 = m->m_strLine1;
            m->m_bSecondLine = true;
            m->SetLineLength(m->m_dParam[0] / 2.0, m->m_dParam[1] / 2.0);
            m->m_dLine2From = m->m_dParam[0] / 2.0;
            m->m_dLine2To = m->m_dParam[1] / 2.0;
            m->m_dDrawLine1 = h;
            m->m_dDrawLine2 = h;
        } else {
            m->m_bSecondLine = false;
            if (!Equal(m->m_dParam[0], m->m_dParam[1]))
                range(m);
            else
                m->SetLineLength(m->m_dLength, m->m_dLength);
            m->m_dDrawLine1 = 2.0 * h;
        }
        m->m_dSlope1 = sl;
        m->m_dSlope2 = -sr;
        m->m_iShowSlope = 1;
        m->m_iStartType = m->m_iEndType = Line::EndHook90;
        m->CalLineSteelLen();
        m->m_strLength = L"平均" + CKmStringOperator::GetRealString(std::fabs(m->m_dLength) * 100.0, 0);
    }
    if (Line* m = line(SlotFillExtra)) {
        if (m->m_iCount1 == 0) {
            m->SetExist(0);
        } else {
            if (m->m_iCount1 == 1 || Equal(m->m_dParam[0], m->m_dParam[1]))
                m->SetLineLength(m->m_dLength, m->m_dLength);
            else
                range(m);
            m->m_dDrawLine1 = 2.0 * h;
            m->CalLineSteelLen();
        }
    }
    const double sketch = 0.7 * m_ptRabbetBot[0].DistanceTo(m_ptRabbetBot[1]);
    for (int slot : {int(SlotChannelHeight), int(SlotChannelWidth), int(SlotChannelDiagonal), int(SlotTension),
                     int(SlotMesh), int(SlotChannelPoint)}) {
        Line* m = line(slot);
        if (m == nullptr)
            continue;
        m->SetLineLength(m->m_dLength, m->m_dLength);
        m->m_dDrawLine1 = sketch;
        if (slot == SlotChannelPoint || slot == SlotTension)
            m->m_iStartType = m->m_iEndType = Line::EndHook90;
        m->CalLineSteelLen();
    }
#endif
    return true;
}

void CKxDrawSteelCrossBeam::DrawHoopDetail(int slot, const CKmPoint3d (&v)[6], const CKmPoint3d& leader)
{
#if !KXPLOT_PREVIEW_BUILD
    const CKdSteelMark* m = m_SteelMark.Mark(slot);
    if (m == nullptr || !m->IsExist())
        return;
    SetCurLayer(CKdEnum::LayerBundle);
    CKmPointArray points;
    for (const CKmPoint3d& p : v)
        points.Add(p);
    CreateEntPolyline(points, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    // Segment lengths on the structure; the detail may be drawn smaller.
    const double f = Metres() / m_dDetailShrink;
    for (int i = 0; i < 5; ++i) {
        const CKmPoint3d mid = CKmCurrency::GetMiddlePoint(v[i], v[i + 1]);
        DrawAlignSteelCode(mid, v[i + 1], PartText(v[i].DistanceTo(v[i + 1]) * f), 1);
    }
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    const CString length = SteelLengthText(std::fabs(m->m_dLength), static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit), 0);
    DrawSteelLeader(leader, 1, 1, m->GetSteelDescrip(this), length, m->GetSteelCode(), CKdEnum::DirectHorizontal);
#else
    (void)slot;
    (void)v;
    (void)leader;
#endif
}

bool CKxDrawSteelCrossBeam::DrawAllSteel(const CKmPoint3d& origin, double)
{
#if !KXPLOT_PREVIEW_BUILD
    // Page 3 right of the manhole detail (its whole width without one):
    // the top main bar, the two main hoops, the straight bars in three
    // columns; the stirrups in a row under the manhole detail.
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double m1 = m_dFrameMarginX;
    const double m2 = m_dFrameMarginY;
    const CKmPoint3d page = At(origin.x - W / 2.0 + (HasChannels() ? m1 : 0.0) - (HasChannels() ? W / 3.0 : 0.0),
                               origin.y - H);
    const double left = page.x + (HasChannels() ? W / 3.0 + 65.0 : m1 + 10.0);
    const double right = page.x + m1 + W - 10.0;
    const double width = right - left;
    const double xm = (left + right) / 2.0;
    double y = page.y + m2 + H - 12.0;
    const double s = Scale();
    // `area`: the page's room of a straight bar's detail (null: unbounded).
    auto draw = [&](int slot, const CKmPoint3d& at, double scale, const CKmExtents3d& area = CKmExtents3d()) {
        if (!m_SteelMark.Exists(slot))
            return;
        CKdSteelMark* mark = m_SteelMark.Mark(slot);
        if (m_SteelMark.KindOf(slot) == CKxSteelMarkTable::KindHoop) {
            auto* hoop = static_cast<CKdHoopSteelMark*>(mark);
            CKdObjectIdArray ids;
            DrawSteel(hoop, at, scale, &ids);
            KxSeatHoopDetail(*this, *hoop, at, scale, ids, L"N" + Code(slot) + L" detail");
        } else {
            auto* line = static_cast<CKdLineSteelMark*>(mark);
            CKdObjectIdArray ids;
            DrawSteel(line, at, scale, &ids);
            KxSeatBarDetail(*this, *line, at, scale, ids, area, L"N" + Code(slot) + L" detail");
        }
        SetCurLayer(CKdEnum::LayerBundle);
    };
    // Straight parts drawn with a break, each filling its column but for a
    // text height at either end, so that its length text and its leader
    // find room between its hooks.
    constexpr int kColumns = 4;
    const double column = width / kColumns;
    const double margin = m_pParamDocument->m_Steel.m_dTextHeight;
    for (int slot = 0; slot < CKxSteelMarkTable::kSlotCount; ++slot) {
        if (!m_SteelMark.Exists(slot) || m_SteelMark.KindOf(slot) != CKxSteelMarkTable::KindLine)
            continue;
        auto* m = static_cast<CKdLineSteelMark*>(m_SteelMark.Mark(slot));
        // A bar bent at the crown takes two columns; slopes show on the facade.
        const double sketch = slot == SlotTopMain ? 0.5 * width : column - 2.0 * margin;
        m->m_dDrawLine1 = m->m_bSecondLine ? (slot == SlotTopMain ? sketch / 2.0 : column - margin) : sketch;
        // A straight bar that fits its column is drawn to scale, without a break.
        const double drawn = (m->m_dLine1From + m->m_dLine1To) / 2.0 * 1000.0 / s;
        if (!m->m_bSecondLine && slot != SlotTopMain && drawn > 0.0 && drawn <= sketch)
            m->m_dDrawLine1 = 0.0;
        m->m_dDrawLine2 = m->m_dDrawLine1;
        m->m_iShowSlope = 0;
    }
    SetCurLayer(CKdEnum::LayerBundle);
    draw(SlotTopMain, At(xm, y), s);

    // The main hoops as on the facade, both smaller where the page is
    // narrower or the larger of them taller than its room; each takes its
    // own height.
    // Detail B's hoop: its six vertices in the order M, N, K, L, O, P.
    CKmPoint3d other[6];
    const int back[6] = {4, 2, 0, 1, 3, 5};
    for (int i = 0; i < 6; ++i)
        other[back[i]] = At(m_vecMarkDir[i].x, m_vecMarkDir[i].y);
    const bool drawOther = !Equal(other[1].x - other[0].x, 0.0);
    const auto extent = [](const CKmPoint3d (&src)[6]) {
        CKmExtents3d box;
        for (const CKmPoint3d& p : src)
            box.AddPoint(p);
        return box;
    };
    double hoopWidth = 1e-9;
    double hoopHeight = 1e-9;
    for (const CKmExtents3d& box : {extent(m_ptRabbetBot), drawOther ? extent(other) : extent(m_ptRabbetBot)}) {
        hoopWidth = std::max(hoopWidth, box.Width());
        hoopHeight = std::max(hoopHeight, box.Heigh());
    }
    m_dDetailShrink = std::min({1.0, 0.7 * width / hoopWidth, 36.0 / hoopHeight});
    const double k = m_dDetailShrink;
    auto hoop = [&](int slot, const CKmPoint3d (&src)[6], double top) {
        // M, N, K, L, O, P with the hoop's top at `top`.
        const CKmExtents3d box = extent(src);
        const double ox = xm - (box.MinPoint().x + box.MaxPoint().x) / 2.0 * k;
        const double oy = top - box.MaxPoint().y * k;
        CKmPoint3d v[6];
        const int order[6] = {4, 2, 0, 1, 3, 5};
        for (int i = 0; i < 6; ++i)
            v[i] = At(ox + src[order[i]].x * k, oy + src[order[i]].y * k);
        DrawHoopDetail(slot, v, At(v[2].x + 0.75 * (v[3].x - v[2].x), v[2].y));
        return top - box.Heigh() * k;
    };
    y -= 14.0;
    y = hoop(SlotRabbetHoop, m_ptRabbetBot, y) - 14.0;
    if (drawOther)
        y = hoop(SlotOtherHoop, other, y) - 14.0;

    // Straight bars in four columns.
    std::vector<int> bars;
    for (int slot : {int(SlotTopExtra), int(SlotBottomExtra), int(SlotSide), int(SlotSideCut), int(SlotSideMiddle),
                     int(SlotFill), int(SlotFillExtra), int(SlotErection), int(SlotErectionCut),
                     int(SlotErectionMiddle), int(SlotChannelHeight), int(SlotChannelWidth), int(SlotChannelDiagonal),
                     int(SlotChannelPoint), int(SlotTension), int(SlotMesh)}) {
        if (m_SteelMark.Exists(slot))
            bars.push_back(slot);
    }
    // Rows of straight bars; a detail keeps to its row's band: its leader
    // reaches two and a half text heights over its bar, a length text set
    // under it a text height and a gap under it.
    constexpr double kRowPitch = 13.0;
    const double over = 2.5 * margin + 0.5;
    const double under = kRowPitch - over - 1.0;
    int cell = 0;
    for (int slot : bars) {
        const bool bent = static_cast<const CKdLineSteelMark*>(m_SteelMark.Mark(slot))->m_bSecondLine;
        const int span = bent ? 2 : 1;
        if (cell % kColumns + span > kColumns)
            cell += kColumns - cell % kColumns;
        const double x0 = left + column * static_cast<double>(cell % kColumns);
        const double yRow = y - kRowPitch * static_cast<double>(cell / kColumns);
        const CKmExtents3d area(At(x0, yRow - under), At(x0 + span * column, yRow + over));
        draw(slot, At(x0 + column * span / 2.0, yRow), s, area);
        cell += span;
    }
    y -= kRowPitch * static_cast<double>((cell + kColumns - 1) / kColumns);
    // Stirrups in rows of four under them, each drawn 24 high.
    std::vector<int> hoops;
    for (int slot = SlotRabbetStirrup; slot < SlotSide; ++slot) {
        if (m_SteelMark.Exists(slot))
            hoops.push_back(slot);
    }
    const int rows = (static_cast<int>(hoops.size()) + kColumns - 1) / kColumns;
    const double room = y - 5.0 - (page.y + m2 + 8.0);
    const double kHoopHeight = rows > 0 ? std::clamp(room / rows - 10.0, 8.0, 24.0) : 24.0;
    for (size_t i = 0; i < hoops.size(); ++i) {
        const CKdSteelMark* mark = m_SteelMark.Mark(hoops[i]);
        // Drawn kHoopHeight high, narrower where that leaves it wider than
        // its column less a text height either side.
        const double tall = std::max(mark->m_dParam[0], mark->m_dParam[1]) * 1000.0 / s;
        const double wide = std::max(mark->m_dParam[2], mark->m_dParam[3]) * 1000.0 / s;
        const double scale = s * std::max({tall / kHoopHeight, wide / (column - 2.0 * margin), 1e-9});
        const double row = static_cast<double>(i / kColumns);
        draw(hoops[i],
             At(left + column * (0.5 + static_cast<double>(i % kColumns)), y - 5.0 - kHoopHeight / 2.0 - row * (kHoopHeight + 10.0)),
             scale);
    }
#else
    (void)origin;
#endif
    return true;
}

CString CKxDrawSteelCrossBeam::RangeText(double lo, double hi) const
{
    const CString a = PartText(lo);
    const CString b = PartText(hi);
    return a == b ? a : a + L"~" + b;
}

CString CKxDrawSteelCrossBeam::PartText(double metres) const
{
#if !KXPLOT_PREVIEW_BUILD
    const CKdParamSteel& cfg = m_pParamDocument->m_Steel;
    return SteelLengthText(metres, static_cast<CKdEnum::Unit>(cfg.m_nLengthUnit), cfg.m_nParamPrec);
#else
    (void)metres;
    return CString();
#endif
}

bool CKxDrawSteelCrossBeam::DrawCrossDetailTable(const CKmPoint3d& at, double)
{
    return m_SteelMark.DrawDetailTable(*this, at, L"钢筋明细表");
}

bool CKxDrawSteelCrossBeam::DrawCrossTotalTable(const CKmPoint3d& at, double)
{
    return m_SteelMark.DrawTotalTable(*this, at, 2, CKxSteelMarkTable::MaterialRows{}, {}, CString(L"钢筋数量表"));
}

GIRDERPLOT_END_NAMESPACE
