// The half plan 半C-C of the solid zero block: the webs cut horizontally
// from the pier axis to the end of the first segment, the diaphragm's face
// with its chamfers and manholes, the web face bars, the stirrups end-on,
// the erection bars across the webs, the dimensions and the labels.
#include "CKxDrawSteelZero2.h"

#include "CKxBoxSectionMarkSet.h"
#include "KxChainParts.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "KxZeroBlockLines.h"
#include "SegmentBarText.h"

#include "CKrBoxSection.h"
#include "CKrBoxSectionData.h"
#include "CKxTrigidContour.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace KxZeroBlockLines;

GIRDERPLOT_BEGIN_NAMESPACE

using KxDrawLines::At;

struct CKxDrawSteelZero2::PlanValues : PlanSteel
{
    CKmPoint3d O;
    double b = 0.0, B = 0.0, ch = 0.0, ca = 0.0;
    double hw = 0.0, delta = 0.0, tw = 0.0, tm = 0.0;
    // Half the box's bottom width in centimetres.
    double halfText = 0.0;
    int n = 1;
    // Centre of middle web k (1 .. n - 1) above the edge: the sum of the
    // first k cell widths.
    std::vector<double> webOffset;
    // x of the diaphragm's face.
    double xB = 0.0;
    // Upper-face rows (the side web's and the middle webs' towards the
    // edge) and lower-face rows (the middle webs' towards the centre line).
    int UpperRows() const { return std::min((n + 1) / 2, kPlanRows); }
    int LowerRows() const { return std::min(n / 2, kPlanRows); }
};

CKxDrawSteelZero2::PlanValues CKxDrawSteelZero2::PlanData(const CKmPoint3d& O) const
{
    PlanValues v;
    static_cast<PlanSteel&>(v) = PlanSteelValues();
    v.O = O;
    const double s0 = m_dViewScale[KxPlot::kFacadeView];
    const double s1 = m_dViewScale[KxPlot::kPlanView];
    const double f = v.f;
    const CKxTrigidContour& t = Rigid();
    const CKxZeroBlock& z = t.m_ZeroBlock;
    v.b = (v.L0 / 2.0 + v.L1) / 2.0;
    v.B = z.m_dCrossBeamWidth * f;
    v.ch = z.m_adOneBotChop[0] * f;
    v.ca = z.m_adOneBotChop[2] * f;
    v.tw = t.m_WebWidth.SideThick(1, 1) * f;
    v.tm = t.m_WebWidth.m_adMidThick[0] * f;
    v.n = std::max(m_Contour.BoxCount(), 1);
    CKrBoxSectionData data;
    SectionData(m_ContourOrigin, data);
    double sum = 0.0;
    v.webOffset.assign(1, 0.0);
    for (int k = 0; k + 1 < v.n && k < 10; ++k)
    {
        sum += data.dRoomWid[k] * 1000.0 / s1;
        v.webOffset.push_back(sum);
    }
    if (const CKrBoxSection* s = m_SteelSection.m_pBoxSection)
    {
        v.hw = (s->ptCrown.x - s->ptBotLeft.x) * f;
        v.delta = (s->ptBotLeft.x - s->ptArmRootLeft.x) * f;
        v.halfText = 2.0 * (s->ptBotRight.x - s->ptBotLeft.x) / 2.0 * s0 / 10.0;
    }
    v.xB = O.x - v.b + v.B / 2.0;
    return v;
}

int CKxDrawSteelZero2::DrawPlan(const CKmPoint3d& pt)
{
    DrawHalfPlan(*this, pt, 10.0);
    return 0;
}

int CKxDrawSteelZero2::DrawPlanOuterFrame(const PlanValues& v)
{
    const CKmPoint3d& O = v.O;
    const CKmPoint3d F0 = At(O.x - v.b, O.y);
    const CKmPoint3d F1 = At(O.x + v.b, O.y);
    const CKmPoint3d F2 = At(F1.x, O.y - v.hw);
    const CKmPoint3d F3 = At(F0.x, O.y - v.hw);
    for (const CKmPoint3d& p : {F0, F1, F2, F3})
        m_ptPlanFrame.Add(p);
    auto line = [this](const CKmPoint3d& a, const CKmPoint3d& b)
    { CreateEntLine(a, b, static_cast<CKdObjectId*>(nullptr)); };
    SetCurLayer(CKdEnum::LayerCenter);
    line(At(F0.x - 3.0, O.y), At(F1.x + 2.0 * v.lap, O.y));
    line(F0, F3);
    SetCurLayer(CKdEnum::LayerDashed);
    line(F1, F2);
    SetCurLayer(CKdEnum::LayerOutline);
    line(F2, F3);
    auto web = [&v, &F2](int k) { return F2.y + v.webOffset[k] - v.delta; };
    // A face row: at the diaphragm (moved `lean` across by the chamfer),
    // the chamfer's end, the segment end.
    auto row = [&](CKmPoint3d* G, double y, double lean)
    {
        G[0] = At(v.xB, y + lean);
        G[1] = At(v.xB + v.ch, y);
        G[2] = At(F2.x, y);
        line(G[0], G[1]);
        line(G[1], G[2]);
    };
    CKmPoint3d* G0 = m_ptPlanGridB[0];
    row(G0, F2.y + v.tw, v.ca);
    if (v.n == 1)
    {
        line(At(v.xB, F0.y), G0[0]);
    }
    else
    {
        CKmPoint3d* H0 = m_ptPlanGridA[0];
        row(H0, web(1) - v.tm / 2.0, -v.ca);
        line(H0[0], G0[0]);
        for (int i = 1; i <= v.n / 2 - 1 && i + 1 < kPlanRows; ++i)
        {
            CKmPoint3d* G = m_ptPlanGridB[i];
            CKmPoint3d* H = m_ptPlanGridA[i];
            row(G, web(i) + v.tm / 2.0, v.ca);
            row(H, web(i + 1) - v.tm / 2.0, -v.ca);
            line(H[0], G[0]);
        }
        if (v.n % 2 == 1)
        {
            const int k = v.n / 2;
            CKmPoint3d* G = m_ptPlanGridB[k];
            row(G, web(k) + v.tm / 2.0, v.ca);
            line(At(v.xB, F0.y), G[0]);
        }
    }
#if !KXPLOT_PREVIEW_BUILD
    // The manholes through the diaphragm, one per cell of the half.
    const CKxGirderChannels& hole = m_Contour.m_GirderChannels[1];
    const CKrBoxSection* s = m_SteelSection.m_pBoxSection;
    if (hole.m_iExist && s != nullptr)
    {
        const double f = m_dViewScale[KxPlot::kFacadeView] / m_dViewScale[KxPlot::kPlanView];
        const double w = hole.m_dWidth * f;
        const double w2 = Rigid().m_GirderChannels.m_dWidth * f;
        CKmPointArray centres;
        AnalyseBoxCenterLine(centres);
        const int m = (v.n + 1) / 2;
        for (int j = 0; j < m && v.n - 1 - j >= 0 && v.n - 1 - j < centres.GetSize(); ++j)
        {
            const double y0 =
                v.n == 1 ? F0.y - w / 2.0 : F3.y + (s->ptBotRight.x - centres[v.n - 1 - j].x) * f - w / 2.0;
            line(At(F0.x, y0), At(v.xB, y0));
            if (!(v.n % 2 == 1 && j == m - 1))
                line(At(F0.x, y0 + w2), At(v.xB, y0 + w2));
        }
    }
#endif
    return 1;
}

int CKxDrawSteelZero2::DrawPlanLongitudinal(const PlanValues& v)
{
    if (m_ptPlanFrame.GetSize() < 4)
        return 1;
    const CKmPoint3d& F1 = m_ptPlanFrame[1];
    const CKmPoint3d& F2 = m_ptPlanFrame[2];
    const CKmPoint3d& F3 = m_ptPlanFrame[3];
    auto web = [&v, &F2](int k) { return F2.y + v.webOffset[k] - v.delta; };
    SetCurLayer(CKdEnum::LayerBundle);
    auto bar = [&](CKmPoint3d* P, double y)
    {
        P[0] = At(F3.x, y);
        P[1] = At(v.xB, y);
        P[2] = At(F2.x + v.lap, y);
        CreateEntLine(P[0], P[2], static_cast<CKdObjectId*>(nullptr));
    };
    m_nPlanBarB = v.UpperRows();
    for (int j = 0; j < m_nPlanBarB; ++j)
        bar(m_ptPlanBarB[j], j == 0 ? F2.y + v.tw - v.ci - v.eIn : web(j) + v.tm / 2.0 - v.cm - v.eIn);
    m_nPlanBarA = v.LowerRows();
    for (int j = 0; j < m_nPlanBarA; ++j)
        bar(m_ptPlanBarA[j], web(j + 1) - v.tm / 2.0 + v.cm + v.eIn);
    const double yo = F3.y + v.co + v.eOut;
    CreateEntLine(At(F3.x, yo), At(F1.x + 2.0 * v.lap, yo), static_cast<CKdObjectId*>(nullptr));
    return 1;
}

int CKxDrawSteelZero2::DrawPlanStirrup(const PlanValues& v)
{
    if (m_ptPlanFrame.GetSize() < 4 || !(v.st > 0.0))
        return 1;
    const CKmPoint3d& F0 = m_ptPlanFrame[0];
    const CKmPoint3d& F2 = m_ptPlanFrame[2];
    const CKmPoint3d& F3 = m_ptPlanFrame[3];
    const double xZ = F0.x + v.L0 / 2.0;
    // Dots every stirrup spacing along a bar row (or level y), labelled in a
    // zero-block group and a segment group.
    auto rowOf = [&](const CKmPoint3d* bar, double y, double offset, double rise, int zeroSlot, int segSlot)
    {
        CKmPointArray zero;
        CKmPointArray segment;
        SetCurLayer(CKdEnum::LayerBundle);
        for (double x = F3.x + v.st / 2.0; Less(x, F2.x); x += v.st)
        {
            CKmPoint3d p = At(x, y);
            if (bar != nullptr)
            {
                if (!PointAt(bar, 3, x, p))
                    break;
                p.y += 0.4;
            }
            DrawPointBar(p, 1.0);
            (!Greater(x, xZ) ? zero : segment).Add(p);
        }
        DrawMirrorSteelCode(zero, offset, rise, Code(zeroSlot));
        DrawMirrorSteelCode(segment, offset, rise, Code(segSlot));
    };
    for (int j = 0; j < m_nPlanBarB; ++j)
        rowOf(m_ptPlanBarB[j], 0.0, 4.0, 5.0,
              j == 0 ? int(CKxBoxSectionMarkSet::SlotStirrupLeft) : int(CKxBoxSectionMarkSet::SlotStirrupMid) + j,
              j == 0 ? int(SlotSegStirrupLeft) : int(SlotSegStirrupMid) + j);
    rowOf(nullptr, F3.y + v.co + v.eOut - 0.4, -4.0, -5.0, CKxBoxSectionMarkSet::SlotStirrupLeft, SlotSegStirrupLeft);
    for (int j = 0; j < m_nPlanBarA; ++j)
    {
        const double side = PlanCodeSide(j);
        rowOf(m_ptPlanBarA[j], 0.0, 4.0 * side, 5.0 * side, CKxBoxSectionMarkSet::SlotStirrupMid + j + 1,
              SlotSegStirrupMid + j + 1);
    }
    return 1;
}

double CKxDrawSteelZero2::PlanCodeSide(int j) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double reach = 4.0 + 5.0 + r;
    auto gap = [](const CKmPoint3d* lower, const CKmPoint3d* upper)
    {
        double g = upper[0].y - lower[0].y;
        for (int k = 1; k < 3; ++k)
            g = std::min(g, upper[k].y - lower[k].y);
        return g;
    };
    const bool narrowCell = j < m_nPlanBarB && gap(m_ptPlanBarB[j], m_ptPlanBarA[j]) < 2.0 * reach + 1.0;
    const bool roomyWeb = j + 1 < m_nPlanBarB && gap(m_ptPlanBarA[j], m_ptPlanBarB[j + 1]) > reach + 0.5;
    return narrowCell && roomyWeb ? 1.0 : -1.0;
}

int CKxDrawSteelZero2::DrawPlanAuxiliary(const PlanValues& v)
{
    if (m_ptPlanFrame.GetSize() < 4 || !(v.sa > 0.0))
        return 1;
    const CKmPoint3d& F0 = m_ptPlanFrame[0];
    const CKmPoint3d& F2 = m_ptPlanFrame[2];
    const CKmPoint3d& F3 = m_ptPlanFrame[3];
    auto web = [&v, &F2](int k) { return F2.y + v.webOffset[k] - v.delta; };
    int na = 0;
    while (Less(v.sa / 4.0 + na * v.sa, v.L0 / 2.0 + v.L1))
        ++na;
    const CString code = Code(CKxBoxSectionMarkSet::SlotAuxiliary);
    // One web's bars: from `a` to `b` (b null: to `level`), an arrow at
    // `arrowY`, the code left of `xCode`.
    auto across = [&](const CKmPoint3d* a, const CKmPoint3d* b, double level, double arrowY, double xCode)
    {
        bool any = false;
        CKmPoint3d R;
        for (int k = 0; k < na; ++k)
        {
            const double x = F0.x + v.sa / 4.0 + k * v.sa;
            CKmPoint3d A;
            CKmPoint3d C;
            if (!PointAt(a, 3, x, A))
                break;
            if (b != nullptr && !PointAt(b, 3, x, C))
                break;
            if (b == nullptr)
                C = At(x, level);
            SetCurLayer(CKdEnum::LayerBundle);
            CreateEntLine(A, C, static_cast<CKdObjectId*>(nullptr));
            R = At(x, arrowY);
            SetCurLayer(CKdEnum::LayerDim);
            Arrow(R, 0.0, true);
            any = true;
        }
        if (any)
            DrawSteelCode(R, At(xCode - 5.0, R.y), code);
    };
    if (m_nPlanBarB > 0)
        across(m_ptPlanBarB[0], nullptr, F3.y + v.co + v.eOut, F3.y + v.tw / 2.0, F3.x);
    const int middle = v.n % 2 == 0 ? v.n / 2 - 2 : v.n / 2 - 1;
    for (int l = 0; l <= middle && l + 1 < m_nPlanBarB && l < m_nPlanBarA; ++l)
        across(m_ptPlanBarB[l + 1], m_ptPlanBarA[l], 0.0, web(l + 1), F3.x);
    if (v.n % 2 == 0 && v.n / 2 - 1 < m_nPlanBarA)
        across(m_ptPlanBarA[v.n / 2 - 1], nullptr, F0.y, F0.y - v.tm / 4.0, F0.x);
    SetCurLayer(CKdEnum::LayerBundle);
    return 1;
}

int CKxDrawSteelZero2::DimPlan(const PlanValues& v)
{
    if (m_ptPlanFrame.GetSize() < 4)
        return 1;
    const CKmPoint3d& F0 = m_ptPlanFrame[0];
    const CKmPoint3d& F1 = m_ptPlanFrame[1];
    const CKmPoint3d& F2 = m_ptPlanFrame[2];
    const CKmPoint3d& F3 = m_ptPlanFrame[3];
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    SetCurLayer(CKdEnum::LayerDim);
    const double y = F3.y - 10.0;
    CreateEntAlignDimension(At(F3.x, y), At(F2.x, y), CKdEnum::DimHorizontal, 0.0, -9.0, CString(),
                            static_cast<CKdObjectId*>(nullptr));
    CKmPointArray chain;
    chain.Add(At(F3.x, y));
    if (v.t > 0.0)
    {
        double x = F3.x + v.t / 2.0;
        chain.Add(At(x, y));
        while (Less(x, F2.x - v.t / 2.0))
        {
            x += v.t;
            chain.Add(At(x, y));
        }
        chain.Add(At(F2.x - v.t / 2.0, y));
    }
    chain.Add(At(F2.x, y));
    chain.Add(At(F2.x + v.lap, y));
    // The last cover's text, too long for its span, steps out past the
    // extension lines.
    CKdContinueDimInfo info;
    info.m_bStaggerTexts = 1;
    info.m_bStaggerPastExtensions = 1;
    CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, 0.0, -4.0, &info);
    CreateEntAlignDimension(At(F2.x + v.lap, y), At(F2.x + 2.0 * v.lap, y), CKdEnum::DimHorizontal, 0.0, -4.0,
                            CString(), static_cast<CKdObjectId*>(nullptr));
    CString half;
    half.Format(L"%g/2", v.halfText);
    const double yo = F3.y + v.co + v.eOut;
    // Both sides: the half width and a chain through every bar level.
    auto side = [&](double x, double sign, int end)
    {
        CreateEntAlignDimension(At(x, F3.y), At(x, F0.y), CKdEnum::DimVertical, 0.0, 9.0 * sign, half,
                                static_cast<CKdObjectId*>(nullptr));
        CKmPointArray levels;
        levels.Add(At(x, F3.y));
        levels.Add(At(x, yo));
        for (int j = 0; j < v.n / 2; ++j)
        {
            if (j < m_nPlanBarB)
                levels.Add(At(x, m_ptPlanBarB[j][0].y));
            if (j < m_nPlanBarA)
                levels.Add(At(x, m_ptPlanBarA[j][end].y));
        }
        if (v.n % 2 == 1 && v.n / 2 < m_nPlanBarB)
            levels.Add(At(x, m_ptPlanBarB[v.n / 2][0].y));
        levels.Add(At(x, F0.y));
        KxChainDimension(*this, levels, CKdEnum::DimVertical, 0.0, 4.0 * sign, CKdContinueDimInfo(), v.halfText / 2.0);
    };
    side(F3.x - 10.0, -1.0, 0);
    side(F2.x + 2.0 * v.lap + 10.0, 1.0, 2);
    // Codes of the face bars and of the outer bar.
    const double xc = F1.x + v.lap / 2.0;
    const CString c8 = Code(CKxBoxSectionMarkSet::SlotSideInner);
    for (int j = 0; j < m_nPlanBarB; ++j)
    {
        const CKmPoint3d P = At(xc, m_ptPlanBarB[j][2].y);
        DrawSteelCode(P, At(P.x, P.y + 5.0 + r), c8);
        Arrow(P, -KxPlot::kPi / 2.0);
    }
    for (int j = 0; j < m_nPlanBarA; ++j)
    {
        const double side = PlanCodeSide(j);
        const CKmPoint3d P = At(xc, m_ptPlanBarA[j][2].y);
        DrawSteelCode(P, At(P.x, P.y + side * (5.0 + r)), c8);
        Arrow(P, -side * KxPlot::kPi / 2.0);
    }
    const CKmPoint3d P = At(F2.x + 1.5 * v.lap, yo);
    DrawSteelCode(P, At(P.x, P.y - 5.0 - r), Code(CKxBoxSectionMarkSet::SlotSideOuter));
    Arrow(P, KxPlot::kPi / 2.0);
    return 1;
}

GIRDERPLOT_END_NAMESPACE
