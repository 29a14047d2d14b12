// The facade "立 面" of the end cross beam: outline, manholes, skeleton bars,
// stirrups and bearing centre lines; drawing units, y up.
#include "CKxDrawSteelCrossBeam.h"

#include "CKxBearingMesh.h"
#include "CrossBeamGeometry.h"
#include "KxScaleText.h"

#include "CKrAnalyzeSpace.h"
#include "CKxTrigidContour.h"

#include "KdDrawBackEnd.h"
#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using crossbeam::At;
using crossbeam::AtX;
using crossbeam::AtY;
using crossbeam::Cross;
using crossbeam::Down;
using crossbeam::Greater;
using crossbeam::Less;
using crossbeam::Line;
} // namespace

bool CKxDrawSteelCrossBeam::DrawRabbetFacade(const CKmPoint3d& P)
{
    double titleFoot = P.y;
    if constexpr (!KxPlotBuild::kPreview) {
        CKdObjectIdArray title;
        DrawTitle(P, L"立 面", KxScaleText(Scale()), &title);
        CKmExtents3d box;
        if (CKdDraw::GetEntityGeomExtents(title, box) != 0 && !box.ExtentsNull())
            titleFoot = std::min(box.MinPoint().y, box.MaxPoint().y);
    }
    CreateDimstyleByScale(Scale(), 1, CKdEnum::UnitCM);
    SetCurDimstyle(Scale());
    DrawOuterFrameFacade(At(P.x, P.y - 35.0));
    if (HasChannels())
        DrawGirderChannels();
    DrawRabbetTBReinforceBar();
    DrawStirrupFade();
    DrawSideSteel();
    DrawFabricFADE();
    if constexpr (!KxPlotBuild::kPreview)
        DimFADE(titleFoot);
    DrawSupportCenterFADE();
    return true;
}

void CKxDrawSteelCrossBeam::FillSection(CKrBoxSection& s) const
{
    const CKxBoxGriderSection& box = m_projContour.m_BoxGriderSection;
    const CKxSideSpanCast& cast = m_projContour.m_SideSpanCast;
    box.FillBoxSectionData(s);
    s.dCrownPos = box.m_dTopWidth / 2.0;
    s.dSlopeLeft = m_projContour.m_TransSlope.m_dLeftSlope;
    s.dSlopeRight = m_projContour.m_TransSlope.m_dRightSlope;
    s.dDepth = m_projContour.m_TrigidContour[m_iContourIndex].m_BeamDepth.m_dMidHeigh;
    s.dTopThick = cast.m_dTopThick;
    s.dBotThick = cast.m_dBotThick;
    s.iWebWidMode = 0;
    s.dSideWebWid = cast.SideThick(1);
    s.dMidWebWid = cast.m_dMidWebWidth;
}

bool CKxDrawSteelCrossBeam::DrawOuterFrameFacade(const CKmPoint3d& origin)
{
    SetCurLayer(CKdEnum::LayerOutline);
    CKrBoxSection& s = m_boxSection;
    FillSection(s);
    s.AnalyseSectionPoint(origin);

    const double h = m_projContour.m_SideSpanCast.m_dArmThickenHeigh;
    // The thickening line runs through the lowered chamfer point only when
    // the outline has one.
    const bool chamfer = s.GetArmChopMode() == CKrEnum::ChopTwoStep;
    CKmPoint3d* c = m_ptCellOutline;
    auto side = [&](const CKmPoint3d& end, const CKmPoint3d& chop, const CKmPoint3d& root, const CKmPoint3d& bottom,
                    int tip, int face, int mid) {
        c[tip] = Down(end, h);
        c[mid] = Down(chop, h);
        const CKmPoint3d& from = chamfer ? c[mid] : c[tip];
        c[face] = Cross(from, Down(root, h), root, bottom, Down(root, h));
    };
    side(s.ptArmEndLeft, s.ptArmChopLeft, s.ptArmRootLeft, s.ptBotLeft, 0, 2, 4);
    side(s.ptArmEndRight, s.ptArmChopRight, s.ptArmRootRight, s.ptBotRight, 1, 3, 5);
    crossbeam::Polyline(*this, FacadeOutline());

    const double rd = m_projContour.m_ExpaJointRabet.m_dStartDepth;
    m_ptTopLine[0] = Down(s.ptTopLeft, rd);
    m_ptTopLine[1] = Down(s.ptCrown, rd);
    m_ptTopLine[2] = Down(s.ptTopRight, rd);
    Line(*this, m_ptTopLine[0], m_ptTopLine[1]);
    Line(*this, m_ptTopLine[1], m_ptTopLine[2]);
    return true;
}

// The end beam is thickened under the cantilevers: its underside replaces
// the flange's, so the outline is one closed line round the thickened ends.
CKmPointArray CKxDrawSteelCrossBeam::FacadeOutline() const
{
    const CKrBoxSection& s = m_boxSection;
    CKmPointArray frame;
    if (m_projContour.m_SideSpanCast.m_dArmThickenHeigh <= 0.0) {
        s.GetFramePointArray(frame);
        return frame;
    }
    const bool chamfer = s.GetArmChopMode() == CKrEnum::ChopTwoStep;
    const CKmPoint3d* c = m_ptCellOutline;
    const auto add = [&frame](CKmPoint3d p) { frame.Add(p); };
    add(s.ptCrown);
    add(s.ptTopLeft);
    add(c[0]);
    if (chamfer)
        add(c[4]);
    add(c[2]);
    add(s.ptBotLeft);
    add(s.ptBotRight);
    add(c[3]);
    if (chamfer)
        add(c[5]);
    add(c[1]);
    add(s.ptTopRight);
    add(s.ptCrown);
    return frame;
}

bool CKxDrawSteelCrossBeam::DrawGirderChannels()
{
    SetCurLayer(CKdEnum::LayerOutline);
    const CKrBoxSection& s = m_boxSection;
    const CKxGirderChannels& hole = m_projContour.m_GirderChannels[0];
    const double W = hole.m_dWidth;
    const double H = hole.m_dHeigh;
    const double i = hole.m_dChopWidth;
    const double j = hole.m_dChopHeigh;
    const int n = std::min(CellCount(), static_cast<int>(kMaxChannels));
    m_arrChannelPoint.RemoveAll();
    for (int k = 0; k < n; ++k) {
        const double a = k == 0 ? s.ptBotChopLeft.x : s.ptMidWebRight[k - 1][0].x;
        const double b = k == n - 1 ? s.ptBotChopRight.x : s.ptMidWebLeft[k][0].x;
        CKmPoint3d c = At((a + b) / 2.0, s.ptBotChopLeft.y);
        m_arrChannelPoint.Add(c);
    }
    for (int k = 0; k < m_arrChannelPoint.GetSize(); ++k) {
        const CKmPoint3d c = m_arrChannelPoint[k];
        CKmPoint3d* l = m_ptChannelLeft + 4 * k;
        CKmPoint3d* r = m_ptChannelRight + 4 * k;
        l[0] = At(c.x - W / 2.0 + i, c.y);
        l[1] = At(c.x - W / 2.0, c.y + j);
        l[2] = At(c.x - W / 2.0, c.y + H - j);
        l[3] = At(c.x - W / 2.0 + i, c.y + H);
        for (int q = 0; q < 4; ++q)
            r[q] = At(2.0 * c.x - l[q].x, l[q].y);
        CKmPointArray outline;
        for (CKmPoint3d p : {r[0], l[0], l[1], l[2], l[3], r[3], r[2], r[1]})
            outline.Add(p);
        CKdDraw::CreateEntPolyline(outline, nullptr, true, static_cast<CKdObjectId*>(nullptr));
    }
    return true;
}

bool CKxDrawSteelCrossBeam::DrawRabbetTBReinforceBar()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKrBoxSection& s = m_boxSection;
    const CKxSteelCross& cross = m_projSteel.m_SteelCross;
    const CKxCrossProtection& cover = cross.m_Protection;
    const CKxCrossSkeleton& sk = cross.m_Skeleton;
    const double rd = m_projContour.m_ExpaJointRabet.m_dStartDepth;

    CKmPoint3d T1 = Down(s.ptTopLeft, cover.m_dTopCover + rd);
    const CKmPoint3d T2 = Down(s.ptCrown, cover.m_dTopCover + rd);
    CKmPoint3d T3 = Down(s.ptTopRight, cover.m_dTopCover + rd);
    T1 = AtX(T1, T2, T1.x + cover.m_dArmEndCover);
    T3 = AtX(T3, T2, T3.x - cover.m_dArmEndCover);
    Line(*this, T1, T2);
    Line(*this, T2, T3);
    m_ptRabbetTop[0] = T1;
    m_ptRabbetTop[1] = T2;
    m_ptRabbetTop[2] = T3;

    const double o0 = OuterDiam(SlotTopMain);
    const CKmPoint3d& BL = s.ptBotLeft;
    const CKmPoint3d& BR = s.ptBotRight;
    int layers = 0;
    if (sk.m_iRabbetTopLayers != 0 || sk.m_iOtherTopLayers != 0) {
        const double e = m_projContour.m_SupportSet.m_dSupportEdge;
        const double c = sk.m_dTopArmLength;
        CKmPoint3d D = AtX(T1, T2, BL.x + e - c);
        CKmPoint3d C = T2;
        CKmPoint3d B = AtX(T2, T3, BR.x - e + c);
        for (int k = 0; k < std::max(sk.m_iRabbetTopLayers, 0); ++k) {
            D.y -= o0;
            C.y -= o0;
            B.y -= o0;
            Line(*this, D, C);
            Line(*this, C, B);
            m_arrRabbetTopBar[0].Add(D);
            m_arrRabbetTopBar[1].Add(C);
            m_arrRabbetTopBar[2].Add(B);
            ++layers;
        }
    }

    const CKmPoint3d K = At(BL.x + cover.m_dSideWebCover, BL.y + cover.m_dBottomCover);
    const CKmPoint3d L = At(BR.x - cover.m_dSideWebCover, BR.y + cover.m_dBottomCover);
    const double a = OuterDiam(SlotRabbetHoop);
    const double g = Diam10(SlotRabbetHoop);
    CKmPoint3d U0 = T1, U1 = T2, V0 = T2, V1 = T3;
    if (layers > 0) {
        U0 = m_arrRabbetTopBar[0][layers - 1];
        U1 = m_arrRabbetTopBar[1][layers - 1];
        V0 = U1;
        V1 = m_arrRabbetTopBar[2][layers - 1];
    }
    CKmPoint3d M, N, O, P;
    const CKxBoxGriderSection& box = m_projContour.m_BoxGriderSection;
    if (box.GetWebDirectMode() == CKrEnum::WebVertical) {
        N = Down(AtX(U0, U1, K.x), a);
        M = Down(AtX(U0, U1, N.x - g), a);
        O = Down(AtX(V0, V1, L.x), a);
        P = Down(AtX(V0, V1, O.x + g), a);
    } else {
        const double dx = cover.m_dSideWebCover + cover.m_dBottomCover / box.m_dWebSlope;
        N = Cross(U0, U1, K, At(s.ptArmRootLeft.x + dx, s.ptArmRootLeft.y), K);
        N = AtY(N, K, N.y - a);
        M = Down(AtX(T1, T2, N.x - g), (layers + 1) * a);
        O = Cross(V0, V1, L, At(s.ptArmRootRight.x - dx, s.ptArmRootRight.y), L);
        O = AtY(O, L, O.y - a);
        P = Down(AtX(T2, T3, O.x + g), (layers + 1) * a);
    }
    CKmPointArray hoop;
    for (CKmPoint3d p : {M, N, K, L, O, P})
        hoop.Add(p);
    crossbeam::Polyline(*this, hoop);
    m_ptRabbetBot[0] = K;
    m_ptRabbetBot[1] = L;
    m_ptRabbetBot[2] = N;
    m_ptRabbetBot[3] = O;
    m_ptRabbetBot[4] = M;
    m_ptRabbetBot[5] = P;

    if (sk.m_iRabbetBottomLayers != 0 || sk.m_iOtherBottomLayers != 0) {
        for (int j = 0; j < std::max(sk.m_iRabbetBottomLayers, 0); ++j) {
            CKmPoint3d l = At(K.x + sk.m_dBottomIndent, K.y + (j + 1) * o0);
            CKmPoint3d r = At(L.x - sk.m_dBottomIndent, l.y);
            m_arrRabbetBotBar[0].Add(l);
            m_arrRabbetBotBar[1].Add(r);
            Line(*this, l, r);
        }
    }
    return true;
}

void CKxDrawSteelCrossBeam::GetSupportCenter()
{
    const CKxSupportSet& set = m_projContour.m_SupportSet;
    m_arrSupportCenter =
        CKxBearingMesh::Centres(m_boxSection.ptBotLeft, m_boxSection.ptBotRight, set.m_dSupportEdge, set.m_iSupportCount);
}

void CKxDrawSteelCrossBeam::GetDensityZone()
{
    const double R = m_projSteel.m_SteelCross.m_Stirrup.m_dDenseRange;
    const CKmPoint3d& K = m_ptRabbetBot[0];
    const CKmPoint3d& L = m_ptRabbetBot[1];
    const int m = m_arrSupportCenter.GetSize();
    m_arrDenseZone.RemoveAll();
    if (m == 0)
        return;
    m_arrDenseZone.Add(CKmInterzone(K.x, K.x + 2.0 * R));
    for (int i = 1; i <= m - 2; ++i)
        m_arrDenseZone.Add(CKmInterzone(m_arrSupportCenter[i].x - R, m_arrSupportCenter[i].x + R));
    if (m > 1)
        m_arrDenseZone.Add(CKmInterzone(L.x - 2.0 * R, L.x));
}

bool CKxDrawSteelCrossBeam::GerXBotStirrup(CArray<double, double>& xs)
{
    GetSupportCenter();
    const CKrBoxSection& s = m_boxSection;
    m_ptBottomCenter = At(s.ptBotLeft.x + (s.ptBotRight.x - s.ptBotLeft.x) / 2.0, s.ptBotLeft.y);
    const CKxCrossStirrup& st = m_projSteel.m_SteelCross.m_Stirrup;
    const double lower = m_ptRabbetBot[0].x;
    const double upper = m_ptRabbetBot[1].x;
    CArray<double, double> raw;
    CKrAnalyzeSpace layout;
    if (st.m_iDensify != 0) {
        GetDensityZone();
        layout.GetLayoutCoordOnDenseness(m_arrDenseZone, st.m_dSpace, st.m_dDenseSpace, lower, upper,
                                         m_ptBottomCenter.x, 3, raw);
    } else {
        CArray<CKmInterzone, CKmInterzone> zone;
        zone.Add(CKmInterzone(lower, upper));
        layout.GetLayoutCoordOnDenseness(zone, st.m_dSpace, st.m_dSpace, lower, upper, m_ptBottomCenter.x, 3, raw);
    }
    // Both walks start at the middle: keep each position once.
    std::vector<double> v;
    for (int i = 0; i < raw.GetSize(); ++i)
        v.push_back(raw[i]);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return crossbeam::Equal(a, b); }), v.end());
    for (double x : v)
        xs.Add(x);
    return true;
}

int CKxDrawSteelCrossBeam::StirrupCut(double x) const
{
    if (!HasChannels())
        return -1;
    const double cm = m_projSteel.m_SteelCross.m_Protection.m_dChannelCover;
    for (int j = 0; j < ChannelCount(); ++j) {
        if (Greater(x, m_ptChannelLeft[4 * j + 1].x - cm) && Less(x, m_ptChannelRight[4 * j + 1].x + cm))
            return j;
    }
    return -1;
}

bool CKxDrawSteelCrossBeam::CutStirrup::HasUpper() const
{
    return crossbeam::Greater(top.y - high.y, 0.0);
}

bool CKxDrawSteelCrossBeam::CutStirrup::HasLower() const
{
    return crossbeam::Greater(low.y - bottom.y, 0.0);
}

CKxDrawSteelCrossBeam::CutStirrup CKxDrawSteelCrossBeam::StirrupPieces(double x, int cut) const
{
    const CKmPoint3d& T1 = m_ptRabbetTop[0];
    const CKmPoint3d& T2 = m_ptRabbetTop[1];
    const CKmPoint3d& T3 = m_ptRabbetTop[2];
    const double cm = m_projSteel.m_SteelCross.m_Protection.m_dChannelCover;
    const CKmPoint3d* l = m_ptChannelLeft + 4 * cut;
    const CKmPoint3d* r = m_ptChannelRight + 4 * cut;
    CutStirrup s;
    s.top = x < T2.x ? AtX(T1, T2, x) : AtX(T3, T2, x);
    s.high = AtX(l[3], r[3], x);
    s.high.y += cm;
    s.low = At(x, l[0].y - cm);
    s.bottom = At(x, m_ptRabbetBot[0].y);
    return s;
}

void CKxDrawSteelCrossBeam::DrawStirrupFade()
{
    SetCurLayer(CKdEnum::LayerBundle);
    CArray<double, double> xs;
    GerXBotStirrup(xs);
    const double depth = m_projContour.m_TrigidContour[m_iContourIndex].m_BeamDepth.m_dMidHeigh;
    m_iStirrupCount = m_iStirrupCutCount = 0;
    m_StirrupUps.clear();
    m_StirrupLows.clear();
    m_dStirrupMax = 0.0;
    m_dStirrupMin = 2.0 * depth;
    const CKmPoint3d& T1 = m_ptRabbetTop[0];
    const CKmPoint3d& T2 = m_ptRabbetTop[1];
    const CKmPoint3d& T3 = m_ptRabbetTop[2];
    for (int i = 0; i < xs.GetSize(); ++i) {
        const double x = xs[i];
        const int cut = StirrupCut(x);
        if (cut >= 0) {
            const CutStirrup s = StirrupPieces(x, cut);
            ++m_iStirrupCutCount;
            if (s.HasLower())
                Line(*this, s.bottom, s.low);
            if (s.HasUpper())
                Line(*this, s.top, s.high);
            m_StirrupLows.push_back(s.low.y - s.bottom.y);
            m_StirrupUps.push_back(s.top.y - s.high.y);
        } else {
            const CKmPoint3d Q = x < T2.x ? AtX(T1, T2, x) : AtX(T3, T2, x);
            const CKmPoint3d B = At(x, m_ptRabbetBot[0].y);
            Line(*this, Q, B);
            ++m_iStirrupCount;
            const double full = Q.y - B.y;
            m_dStirrupMax = std::max(m_dStirrupMax, full);
            m_dStirrupMin = std::min(m_dStirrupMin, full);
        }
    }
    KeepCutPieceMarks();
    if (!CKmRealOperator::IsZero(m_projContour.m_BoxGriderSection.m_dWebSlope, -1, -1))
        DrawAngleWebStirrup();
}

CKxDrawSteelCrossBeam::PieceSpread CKxDrawSteelCrossBeam::Spread(const std::vector<double>& heights, double raise)
{
    PieceSpread spread;
    for (const double h : heights) {
        if (!crossbeam::Greater(h + raise, 0.0))
            continue;
        spread.lo = spread.count == 0 ? h + raise : std::min(spread.lo, h + raise);
        spread.hi = spread.count == 0 ? h + raise : std::max(spread.hi, h + raise);
        ++spread.count;
    }
    return spread;
}

void CKxDrawSteelCrossBeam::KeepCutPieceMarks()
{
    // Outside the rabbet the stirrups reach its depth higher.
    const double D = m_projContour.m_ExpaJointRabet.m_dStartDepth;
    const struct
    {
        int base;
        int types;
        double raise;
    } zones[] = {{SlotRabbetStirrup, m_iRabbetHoopTypes, 0.0}, {SlotOtherStirrup, m_iNonRabbetHoopTypes, D}};
    for (const auto& zone : zones)
        for (int k = 0; k < zone.types; ++k) {
            const int slot = zone.base + 4 * k;
            CKdSteelMark* whole = m_SteelMark.Mark(slot);
            CKdSteelMark* up = m_SteelMark.Mark(slot + 1);
            CKdSteelMark* low = m_SteelMark.Mark(slot + 2);
            if (whole == nullptr || up == nullptr || low == nullptr)
                continue;
            if (Spread(m_StirrupUps, zone.raise).count == 0)
                up->SetExist(0);
            if (Spread(m_StirrupLows, 0.0).count == 0)
                low->SetExist(0);
            char letter = 'a';
            for (int s = slot + 1; s <= slot + 3; ++s)
                if (m_SteelMark.Exists(s))
                    m_SteelMark.Mark(s)->SetSteelCode(whole->m_iCode, letter++);
        }
}

void CKxDrawSteelCrossBeam::DrawAngleWebStirrup()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKxCrossStirrup& st = m_projSteel.m_SteelCross.m_Stirrup;
    const double t = st.m_iDensify != 0 ? st.m_dDenseSpace : st.m_dSpace;
    const CKmPoint3d& K = m_ptRabbetBot[0];
    const CKmPoint3d& L = m_ptRabbetBot[1];
    const CKmPoint3d& N = m_ptRabbetBot[2];
    const CKmPoint3d& O = m_ptRabbetBot[3];
    for (double x = K.x - t; (x + t) - N.x > t; x -= t)
        Line(*this, AtX(m_ptRabbetTop[0], m_ptRabbetTop[1], x), AtX(K, N, x));
    for (double x = L.x + t; O.x - (x - t) > t; x += t)
        Line(*this, AtX(m_ptRabbetTop[2], m_ptRabbetTop[1], x), AtX(L, O, x));
}

void CKxDrawSteelCrossBeam::DrawSupportCenterFADE()
{
    SetCurLayer(CKdEnum::LayerCenter);
    const CKrBoxSection& s = m_boxSection;
    const double yTop = (s.ptTopLeft.y + s.ptTopRight.y) / 2.0 + 2.0;
    const double yBot = s.ptBotRight.y - 2.0;
    GetSupportCenter();
    // A bearing on the box centre line shares its line.
    const double centre = (s.ptTopLeft.x + s.ptTopRight.x) / 2.0;
    for (int i = 0; i < m_arrSupportCenter.GetSize(); ++i)
        if (std::fabs(m_arrSupportCenter[i].x - centre) > 1e-6)
            Line(*this, At(m_arrSupportCenter[i].x, yTop), At(m_arrSupportCenter[i].x, yBot));
}

GIRDERPLOT_END_NAMESPACE
