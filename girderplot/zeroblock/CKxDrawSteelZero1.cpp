#include "CKxDrawSteelZero1.h"

#include "CKxBoxSectionMarkSet.h"
#include "CKxCheckHoleDetail.h"
#include "CKxZeroBlockVolume.h"
#include "KxChainParts.h"
#include "KxDrawLines.h"
#include "KxHaunchFit.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace KxZeroBlockLines;

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

namespace
{
// A face between two haunches this short (drawing units) is none.
constexpr double kNoFace = 1e-6;
} // namespace

CKxDrawSteelZero1::CKxDrawSteelZero1() = default;
CKxDrawSteelZero1::~CKxDrawSteelZero1() = default;

std::unique_ptr<CKxDrawSteelZero1> CKxDrawSteelZero1::CreateObject()
{
    return std::make_unique<CKxDrawSteelZero1>();
}

bool CKxDrawSteelZero1::DrawWorking(const CKmPoint3d& origin)
{
    if (!CheckDrawable())
        return false;
    const double W = m_dFrameWidth;
    const double H = m_dFrameHeight;
    const double a = m_dFrameMarginX;
    const double b = m_dFrameMarginY;
    m_dPageBottom = origin.y + b;
    auto page = [&](int k) { return origin + CKmVector3d(k * (W + 10.0 * a), 0.0, 0.0); };
    const KxDrawnMark sheet;

    CloseBottomBars();

    CKmPoint3d P;
    if (!DrawSectionPages(origin, 20.0, P))
        return false;
    DrawPlan(P);
    DrawCheckHole(At(P.x - W / 5.0, m_PlanFramePts[3].y - 40.0));

    SetSteelLenCount();
    SetAllSteelPara();
    const double lap = m_Steel.m_LongitudinalSteel.m_dLapLength;
    // The bar details stand in a column a quarter page wide, centred on its
    // x: right of the plan's laps, but never past the page's drawing area.
    const double column = std::min(m_PlanFramePts[1].x + 2.0 * lap + W / 4.0 + 30.0, page(3).x + a + W - W / 8.0);
    DrawAllSteel(At(column, P.y - 15.0), 1.0, At(page(4).x, P.y - 15.0));

    LoadFrame(page(4));
    const CKmPoint3d T = page(4) + CKmVector3d(a + 0.8 * W, b + H - 10.0, 0.0);
    DrawZeroTables(page(4), T, 7.0 * m_SteelMark.ExistingCount(), sheet, origin);
    return true;
}

// ---------- B-B ----------

int CKxDrawSteelZero1::DrawInnerSectFacade(const CKmPoint3d& pt)
{
    BeginView(pt, L"B-B", KxPlot::kFacadeView);
    DrawFacadeInnerFrame(pt - CKmVector3d(0.0, 30.0, 0.0));
    DrawInnerSectLongitudinal();
    DrawInnerSectPointBars();
    DrawInnerSectAuxiliary();
    DimInnerSectFacade();
    return 0;
}

int CKxDrawSteelZero1::DrawInnerSectAuxiliary()
{
    const CKmPointArray& Q = m_InnerFramePts;
    const double aL = m_Steel.m_AuxiliarySteel.m_dLongSpace;
    if (Q.GetSize() < 17 || !(aL > 0.0))
        return 1;
    const double L0 = Rigid().m_LongitudinalStag.m_dZeroBlockLength;
    DrawInnerErectionBars(m_InnerTopLongPts, m_InnerBotLongPts, Q[0].x, aL, PositionsBelow(aL, Q[1].x - Q[0].x),
                          PositionsBelow(aL, L0 / 2.0), InnerBarLevels(Q[0].y), Q[4].y,
                          [&Q](double x) { return LineY(Q[2], Q[3], x); });
    return 1;
}

void CKxDrawSteelZero1::DimInnerSectAuxiliary()
{
    const CKmPointArray& Q = m_InnerFramePts;
    const CKmPointArray& A = m_InnerTopLongPts;
    const CKmPointArray& Z = m_InnerBotLongPts;
    const double aL = m_Steel.m_AuxiliarySteel.m_dLongSpace;
    const int m = PositionsBelow(aL, Q[1].x - Q[0].x);
    if (m < 1 || A.GetSize() < 2 || Z.GetSize() < 3)
        return;
    const CKxTrigidContour& t = Rigid();
    const double S1 = t.m_LongitudinalStag.m_adSegmentLength[0];
    const double xL = Q[0].x + aL / 4.0 + (m - 1) * aL;
    const CString code = Code(CKxBoxSectionMarkSet::SlotAuxiliary);
    const double yTop = InnerBarLevels(Q[1].y).yT;
    SetCurLayer(CKdEnum::LayerDim);
    // Top slab: halfway between the inner layer at the segment end and the
    // top bar, arrows leftwards at every position.
    const double y30 = (A[A.GetSize() - 1].y + yTop) / 2.0;
    DrawSteelCode(At(xL, y30), At(Q[0].x - 5.0, y30), code);
    for (int i = 0; i < m; ++i)
        Arrow(At(xL - i * aL, y30), 0.0, true);
    // Bottom slab: halfway up the first segment's slab, along the chord
    // there, then level into the zero block.
    auto chord = [&Q](double x) { return LineY(Q[2], Q[3], x); };
    const CKmPoint3d& Zk = Equal(t.m_ZeroBlock.m_adOneBotChop[0], S1) ? Z[1] : Z[2];
    const double h30 = (Zk.y - chord(Zk.x)) / 2.0;
    const CKmPoint3d R = At(Zk.x, chord(Zk.x) + h30);
    DrawSteelCode(R, At(Q[0].x - 5.0, R.y), code);
    const CKmPoint3d E = At(xL, chord(xL) + h30);
    CreateEntLine(E, R, static_cast<CKdObjectId*>(nullptr));
    int j = 0;
    while (j < m && Greater(xL - j * aL, R.x))
        ++j;
    const double angle = std::atan2(R.y - E.y, R.x - E.x) + KxPlot::kPi;
    for (int i = 0; i < j; ++i)
    {
        const double x = E.x - i * aL;
        Arrow(At(x, LineY(E, R, x)), angle, true);
    }
    for (int i = 0; i < m - j; ++i)
        Arrow(At(E.x - j * aL - i * aL, R.y), 0.0, true);
}

int CKxDrawSteelZero1::DimInnerSectFacade()
{
    const CKmPointArray& Q = m_InnerFramePts;
    if (Q.GetSize() < 17 || m_InnerTopLongPts.GetSize() < 3 || m_InnerBotLongPts.GetSize() < 3)
        return 1;
    const double LL = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const InnerLevels v = InnerBarLevels(Q[0].y);
    const auto [yT, dTb, dBt, lift, h1] = v;
    // Named copies for the lambda below (not every compiler captures bindings).
    const double topLevel = yT, topInset = dTb, bottomInset = dBt, bottomRise = h1;
    SetCurLayer(CKdEnum::LayerDim);
    auto single = [this](const CKmPoint3d& p, const CKmPoint3d& q, double distance) {
        CreateEntAlignDimension(p, q, CKdEnum::DimVertical, 0.0, distance, CString(),
                                static_cast<CKdObjectId*>(nullptr));
    };
    DimInnerSectLengths(Q, m_InnerTopBarPts);
    // A slab's depth beside the chain of its bar levels: the chain's parts
    // add up to what the depth prints (7.16 + 104.81 + 7.16 = 119.13).
    // Both slabs' chains stand on one line: in a low cell the texts of
    // their short inner parts, stepping out of them, would meet there, and
    // the top slab's move on.
    auto slab = [this](std::initializer_list<CKmPoint3d> points, double side, CKdObjectIdArray& ids)
    {
        CKmPointArray levels;
        for (const CKmPoint3d& p : points)
            levels.Add(p);
        CreateEntAlignDimension(levels[0], levels[levels.GetSize() - 1], CKdEnum::DimVertical, 0.0, 9.0 * side,
                                KxChainWholeText(*this, levels, CKdEnum::DimVertical),
                                static_cast<CKdObjectId*>(nullptr));
        // A bar space's text too long for it steps out past the extension lines.
        CKdContinueDimInfo info;
        info.m_bStaggerTexts = 1;
        info.m_bStaggerPastExtensions = 1;
        KxChainDimension(*this, levels, CKdEnum::DimVertical, 0.0, 4.0 * side, info, -1.0, &ids);
    };
    auto slabs = [&](double x, const CKmPoint3d& bottom, const CKmPoint3d& top, double floor, double ceiling,
                     double side)
    {
        CKdObjectIdArray lower, upper;
        single(At(x, bottom.y), At(x, top.y), 14.0 * side);
        slab({At(x, bottom.y), At(x, bottom.y + bottomRise), At(x, floor - bottomInset), At(x, floor)}, side,
             lower);
        slab({At(x, top.y), At(x, topLevel), At(x, ceiling + topInset), At(x, ceiling)}, side, upper);
        KxKeepChainsApart(lower, upper, CKdEnum::DimVertical);
    };
    slabs(Q[4].x - 10.0, Q[4], Q[0], Q[10].y, Q[5].y, -1.0);
    slabs(Q[2].x + 2.0 * LL + 10.0, Q[2], Q[1], Q[16].y, Q[11].y, 1.0);

    // Labels of the four longitudinal bars.
    const CKmPointArray& Z = m_InnerBotLongPts;
    const int nZ = Z.GetSize();
    const double xC = Q[1].x + 0.5 * LL;
    DimInnerSectOuterLayers(Q, v,
                            {At(xC, Q[11].y + dTb), At(xC, LineY(Z[nZ - 2], Z[nZ - 1], xC)),
                             m_InnerTopLongPts[m_InnerTopLongPts.GetSize() - 1], Z[nZ - 1]},
                            m_InnerTopBarPts, m_InnerBotBarPts);
    // The inner layers: a collector 4.4 inside each bar line, the codes left
    // of the pier centre line, ticks where the bar line has a point.
    DrawInnerLayerCollector(m_InnerTopLongPts, -4.4, Q[0].x, CKxBoxSectionMarkSet::SlotTransTopBottom);
    DrawInnerLayerCollector(m_InnerBotLongPts, 4.4, Q[0].x, CKxBoxSectionMarkSet::SlotTransBottomTop);
    DimInnerSectAuxiliary();
    return 1;
}

void CKxDrawSteelZero1::DrawInnerLayerCollector(const CKmPointArray& bar, double offset, double x0, int slot)
{
    if (bar.GetSize() < 2 || m_InnerTopBarPts.GetSize() == 0)
        return;
    const double t = 2.0;
    SetCurLayer(CKdEnum::LayerDim);
    CKmPointArray collector;
    for (int k = 0; k < bar.GetSize(); ++k)
        collector.Add(bar[k] + CKmVector3d(0.0, offset, 0.0));
    double xEnd = m_InnerTopBarPts[m_InnerTopBarPts.GetSize() - 1].x - t;
    // The collector ends below the last transverse bar, or a tick's run
    // before the first line of the cells' outline it meets: it and the
    // leader to the code stay in the cell under the bars they gather, off
    // the haunch and the wall.
    const CKmPointArray& Q = m_InnerFramePts;
    if (Q.GetSize() >= 17)
    {
        const auto cross = [](const CKmPoint3d& a, const CKmPoint3d& b, const CKmPoint3d& c, const CKmPoint3d& d,
                              double& x) {
            const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
            if (std::fabs(den) < 1e-12)
                return false;
            const double u = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
            const double v = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
            if (u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0)
                return false;
            x = a.x + u * (b.x - a.x);
            return true;
        };
        for (int k = 0; k + 1 < collector.GetSize(); ++k)
            for (const auto& [i, j] : {std::pair{5, 6}, std::pair{6, 7}, std::pair{7, 8}, std::pair{8, 9},
                                       std::pair{9, 10}, std::pair{11, 12}, std::pair{12, 13}, std::pair{13, 14},
                                       std::pair{14, 15}, std::pair{15, 16}})
            {
                double x = 0.0;
                if (cross(collector[k], collector[k + 1], Q[i], Q[j], x) && x > collector[0].x + t)
                    xEnd = std::min(xEnd, x - t);
            }
    }
    CKmPointArray drawn;
    drawn.Add(collector[0]);
    for (int k = 1; k < collector.GetSize(); ++k)
    {
        if (collector[k].x < xEnd)
        {
            drawn.Add(collector[k]);
            continue;
        }
        drawn.Add(At(xEnd, LineY(collector[k - 1], collector[k], xEnd)));
        break;
    }
    if (drawn.GetSize() >= 2)
        CreateEntPolyline(drawn, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    for (int j = 0; j < m_InnerTopBarPts.GetSize(); ++j)
    {
        const double x = m_InnerTopBarPts[j].x;
        int k = 0;
        while (k + 1 < bar.GetSize() && !(x >= bar[k].x - 5e-9 && x <= bar[k + 1].x + 5e-9))
            ++k;
        if (k + 1 >= bar.GetSize() || x - t > xEnd + 1e-9)
            break;
        if (x - t < drawn[0].x)
            continue;
        const CKmPoint3d dot = At(x, LineY(bar[k], bar[k + 1], x) + (offset < 0.0 ? -0.4 : 0.4));
        CreateEntLine(dot, At(x - t, LineY(bar[k], bar[k + 1], x - t) + offset), static_cast<CKdObjectId*>(nullptr));
    }
    DrawSteelCode(drawn[0], At(x0 - 5.0, drawn[0].y), Code(slot));
}

int CKxDrawSteelZero1::DrawFacadeInnerFrame(const CKmPoint3d& origin)
{
    CKxTrigidContour law = Rigid();
    law.InitModulus();
    const CKxZeroBlock& z = law.m_ZeroBlock;
    const auto [L0, S1, H0, x1, H1, B, tS, corner] = InnerSpanAt(origin);
    const double wD = z.m_dSideDiaphragmWidth;
    // Haunches facing each other across a cell lower than both (a shallow
    // girder) shrink in proportion, slopes kept, until they meet.
    const double f0 =
        KxHaunchFit::Shrink(H0 - z.m_dTopThick - z.m_dBotThick, z.m_adZeroBotChop[1], z.m_adZeroTopChop[1]);
    const double f1 = CKxZeroBlockVolume::OneHaunchFit(law, tS);
    const double c0h = z.m_adZeroTopChop[0] * f0, c0v = z.m_adZeroTopChop[1] * f0;
    const double d0h = z.m_adZeroBotChop[0] * f0, d0v = z.m_adZeroBotChop[1] * f0;
    const double c1h = z.m_adOneTopChop[0] * f1, c1v = z.m_adOneTopChop[1] * f1;
    const double d1h = z.m_adOneBotChop[0] * f1, d1v = z.m_adOneBotChop[1] * f1;
    CKmPoint3d Q[17];
    std::copy(std::begin(corner), std::end(corner), Q);
    auto chord = [&](double x) { return LineY(Q[2], Q[3], x); };
    Q[5] = At(Q[0].x, Q[0].y - z.m_dTopThick);
    Q[6] = At(Q[5].x + B / 2.0 - c0h - wD, Q[5].y);
    Q[7] = At(Q[6].x + c0h, Q[6].y - c0v);
    Q[8] = At(Q[7].x, Q[4].y + z.m_dBotThick + d0v);
    Q[9] = At(Q[8].x - d0h, Q[8].y - d0v);
    Q[10] = At(Q[0].x, Q[9].y);
    Q[11] = At(Q[1].x, Q[1].y - tS);
    Q[12] = At(Q[0].x + B / 2.0 + c1h, Q[11].y);
    Q[13] = At(Q[12].x - c1h, Q[12].y - c1v);
    const double x15 = Q[13].x + d1h;
    Q[15] = At(x15, chord(x15) + law.GetPlateThick(x1 + Q[11].x - Q[13].x - d1h));
    Q[16] = At(Q[2].x, Q[2].y + law.GetPlateThick(x1));
    Q[14] = (Equal(d1h, S1) ? Q[16] : Q[15]) + CKmVector3d(-d1h, d1v, 0.0);
    for (const CKmPoint3d& q : Q)
        m_InnerFramePts.Add(q);
    SetCurLayer(CKdEnum::LayerOutline);
    CreateEntLine(Q[0], Q[1], static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(Q[2], Q[3], static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(Q[3], Q[4], static_cast<CKdObjectId*>(nullptr));
    // A face between haunches that meet is none.
    for (int k = 5; k < 16; ++k)
        if (k != 10 && Q[k].DistanceTo(Q[k + 1]) > kNoFace)
            CreateEntLine(Q[k], Q[k + 1], static_cast<CKdObjectId*>(nullptr));
    // The manhole through the side diaphragm: its bottom and top edges.
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    const double yM = std::max(Q[8].y, Q[14].y) + m_dInnerOffset;
    // A manhole higher than the faces it passes between (a shallow girder)
    // has no room there.
    if (hole.m_iExist && yM + hole.m_dHeigh <= std::min(Q[7].y, Q[13].y))
    {
        auto xAt = [](const CKmPoint3d& a, const CKmPoint3d& b, double y)
        { return std::fabs(b.y - a.y) < 5e-9 ? a.x : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); };
        const CKmPoint3d M1 = At(xAt(Q[7], Q[8], yM), yM);
        const CKmPoint3d M2 = At(xAt(Q[13], Q[14], yM), yM);
        const CKmVector3d up(0.0, hole.m_dHeigh, 0.0);
        CreateEntLine(M1, M2, static_cast<CKdObjectId*>(nullptr));
        CreateEntLine(M1 + up, M2 + up, static_cast<CKdObjectId*>(nullptr));
    }
    DrawInnerSectAxes(Q[0], Q[4], Q[1], Q[2]);
    return 1;
}

int CKxDrawSteelZero1::DrawInnerSectLongitudinal()
{
    const CKmPointArray& Q = m_InnerFramePts;
    const CKxZeroBlock& z = Rigid().m_ZeroBlock;
    const double S1 = Rigid().m_LongitudinalStag.m_adSegmentLength[0];
    const double L0 = Rigid().m_LongitudinalStag.m_dZeroBlockLength;
    const double LL = m_Steel.m_LongitudinalSteel.m_dLapLength;
    const auto [yT, dTb, dBt, lift, h1] = InnerBarLevels(Q[0].y);
    const double yB = Q[4].y + h1;
    auto lineAt = [](const CKmPoint3d& a, const CKmPoint3d& b, double x) { return At(x, LineY(a, b, x)); };

    SetCurLayer(CKdEnum::LayerBundle);
    CreateEntLine(At(Q[0].x, yT), At(Q[1].x + 2.0 * LL, yT), static_cast<CKdObjectId*>(nullptr));
    const CKmPoint3d A0 = At(Q[0].x, Q[5].y + dTb);
    const CKmPoint3d A1 = At(Q[6].x + 2.0, A0.y);
    m_InnerTopLongPts.Add(A0);
    m_InnerTopLongPts.Add(A1);
    if (Equal(z.m_adOneTopChop[0], S1))
    {
        m_InnerTopLongPts.Add(lineAt(A1, Q[11] + CKmVector3d(0.0, dTb, 0.0), Q[1].x + LL));
    }
    else
    {
        m_InnerTopLongPts.Add(At(Q[12].x - 2.0, Q[11].y + dTb));
        m_InnerTopLongPts.Add(At(Q[1].x + LL, Q[11].y + dTb));
    }
    const CKmPoint3d Z0 = At(Q[0].x, Q[10].y - dBt);
    const CKmPoint3d Z1 = At(Q[9].x + 2.0, Z0.y);
    m_InnerBotLongPts.Add(Z0);
    m_InnerBotLongPts.Add(Z1);
    if (Equal(z.m_adOneBotChop[0], S1))
    {
        m_InnerBotLongPts.Add(lineAt(Z1, Q[15] - CKmVector3d(0.0, dBt, 0.0), Q[15].x + LL));
    }
    else
    {
        m_InnerBotLongPts.Add(lineAt(Q[15], Q[16], Q[15].x - 2.0) - CKmVector3d(0.0, dBt, 0.0));
        m_InnerBotLongPts.Add(lineAt(Q[15], Q[16], Q[16].x + LL) - CKmVector3d(0.0, dBt, 0.0));
    }
    CreateEntPolyline(m_InnerTopLongPts, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    CreateEntPolyline(m_InnerBotLongPts, nullptr, false, static_cast<CKdObjectId*>(nullptr));
    const CKmPoint3d R = At(Q[0].x + L0 / 2.0, yB);
    const double xEnd = Q[1].x + 2.0 * LL;
    CreateEntLine(At(Q[0].x, yB), R, static_cast<CKdObjectId*>(nullptr));
    CreateEntLine(At(xEnd, LineY(Q[2], Q[3], xEnd) + h1), R, static_cast<CKdObjectId*>(nullptr));
    return 1;
}

int CKxDrawSteelZero1::DrawInnerSectPointBars()
{
    const CKmPointArray& Q = m_InnerFramePts;
    const double sT = m_Steel.m_TransverseSteel.m_dSpace;
    const double L0 = Rigid().m_LongitudinalStag.m_dZeroBlockLength;
    const double Wd = Q[1].x - Q[0].x;
    const auto [yT, dTb, dBt, lift, h1] = InnerBarLevels(Q[0].y);
    const double yB = Q[4].y + h1;
    const int n = static_cast<int>((Wd - sT) / sT + 1.0);
    int i0 = 0;
    while ((i0 + 1) * sT < L0 / 2.0)
        ++i0;
    SetCurLayer(CKdEnum::LayerBundle);
    for (int k = 0; k < n; ++k)
    {
        const double x = Q[0].x + sT / 2.0 + k * sT;
        const CKmPoint3d top = At(x, yT + 0.4);
        DrawPointBar(top, 1.0);
        m_InnerTopBarPts.Add(top);
        CKmPoint3d p;
        if (PolylineAt(m_InnerTopLongPts, x, p))
            DrawPointBar(p - CKmVector3d(0.0, 0.4, 0.0), 1.0);
        const CKmPoint3d bottom = k < i0 ? At(x, yB - 0.4) : At(x, LineY(Q[2], Q[3], x) + h1 - 0.4);
        DrawPointBar(bottom, 1.0);
        m_InnerBotBarPts.Add(bottom);
        if (PolylineAt(m_InnerBotLongPts, x, p))
            DrawPointBar(p + CKmVector3d(0.0, 0.4, 0.0), 1.0);
    }
    return 1;
}

// ---------- check hole ----------

int CKxDrawSteelZero1::DrawCheckHole(const CKmPoint3d& origin)
{
    const CKxCheckHoleDetail::Record record = CKxCheckHoleDetail::ZeroBlockRecord(
        m_Contour, m_Steel, m_TrigidIndex, m_dViewScale[KxPlot::kFacadeView], m_dViewScale[KxPlot::kPlanView]);
    CKxCheckHoleDetail detail(*this, record, m_SteelMark);
    detail.DrawFacade(origin);
    detail.DrawPlan(origin + CKmVector3d(m_dFrameWidth / 9.0, 0.0, 0.0));
    return 0;
}

GIRDERPLOT_END_NAMESPACE
