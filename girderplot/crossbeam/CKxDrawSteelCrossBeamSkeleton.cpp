// Skeleton details "骨架大样A" (rabbet zone) and "骨架大样B" (outside it) and
// the bearing mesh "支座钢筋网" of the end cross beam; drawing units, y up.
#include "CKxDrawSteelCrossBeam.h"

#include "CKxBearingMesh.h"
#include "CrossBeamGeometry.h"
#include "KxLabelRoom.h"
#include "KxPlotConstants.h"

#include "CKrSteelTable.h"

#include "KdDrawBackEnd.h"

#include <algorithm>
#include <vector>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
using crossbeam::At;
using crossbeam::AtX;
using crossbeam::Down;
using crossbeam::Less;
using crossbeam::Line;
// A centre line's caption: its characters' pitch, their clearance from the bars.
const double kCaptionPitch = 4.0;
const double kCaptionGap = 0.2;
} // namespace

bool CKxDrawSteelCrossBeam::DrawRabbetSkeleton(const CKmPoint3d& origin)
{
    DrawSkeleton(origin, true);
    return true;
}

bool CKxDrawSteelCrossBeam::DrawNoRabbetSkeleton(const CKmPoint3d& origin)
{
    DrawSkeleton(origin, false);
    return true;
}

void CKxDrawSteelCrossBeam::DrawSkeleton(const CKmPoint3d& origin, bool rabbet)
{
    const double s = Scale();
    const CKxCrossSkeleton& sk = m_projSteel.m_SteelCross.m_Skeleton;
    const CKxTransSlope& slope = m_projContour.m_TransSlope;
    const double rd = m_projContour.m_ExpaJointRabet.m_dStartDepth;
    const double d0 = OuterDiam(SlotTopMain);
    const CKmPoint3d O = At(origin.x, origin.y - 30.0);
    const CKmVector3d shift = O - m_ptRabbetTop[1];
    auto T = [&shift](const CKmPoint3d& p) { return p + shift; };
    const CKmPoint3d TA = T(m_ptRabbetTop[0]);
    const CKmPoint3d TC = T(m_ptRabbetTop[2]);
    const int nt = std::max(rabbet ? sk.m_iRabbetTopLayers : sk.m_iOtherTopLayers, 0);
    const int nb = std::max(rabbet ? sk.m_iRabbetBottomLayers : sk.m_iOtherBottomLayers, 0);
    const int hoopSlot = rabbet ? SlotRabbetHoop : SlotOtherHoop;
    const CKmPointArray* layers = m_arrRabbetTopBar;
    const int stored = std::min(nt, static_cast<int>(layers[0].GetSize()));

    // 1-3. Title, the top main bar and the top strengthening layers.
    DrawTitle(origin, rabbet ? L"骨架大样A" : L"骨架大样B", L" ");
    CreateDimstyleByScale(s, 1, CKdEnum::UnitCM);
    SetCurDimstyle(s);
    SetCurLayer(CKdEnum::LayerBundle);
    // The detail's bars, which the centre lines' captions keep off.
    KxLabelRoom bars;
    const auto bar = [&](const CKmPoint3d& a, const CKmPoint3d& b) {
        Line(*this, a, b);
        bars.AddLine(a, b);
    };
    bar(TA, O);
    bar(O, TC);
    CKmPoint3d m = TA, l = O, h = TC;
    if (rabbet) {
        for (int k = 0; k < stored; ++k) {
            bar(T(layers[0][k]), T(layers[1][k]));
            bar(T(layers[1][k]), T(layers[2][k]));
        }
    } else {
        const double e = m_projContour.m_SupportSet.m_dSupportEdge;
        m = AtX(TA, O, m_boxSection.ptBotLeft.x + e - sk.m_dTopArmLength);
        h = AtX(O, TC, m_boxSection.ptBotRight.x - e + sk.m_dTopArmLength);
        for (int k = 0; k < nt; ++k) {
            m.y -= d0;
            l.y -= d0;
            h.y -= d0;
            bar(m, l);
            bar(l, h);
        }
    }

    // 4. Label of the top strengthening layers.
    const bool topLabel = rabbet ? stored >= 1 : nt >= 1;
    const int topCount = rabbet ? stored : nt;
    if (topLabel) {
        SetCurLayer(CKdEnum::LayerDim);
        if (topCount == 1) {
            const CString text = L"N" + Code(SlotTopExtra);
            if (rabbet)
                DrawAlignSteelCode(AtX(T(layers[1][0]), T(layers[2][0]), O.x + 4.0), T(layers[2][0]), text, 0);
            else
                DrawAlignSteelCode(AtX(l, h, l.x + 4.0), h, text, 0);
        } else {
            CKmPoint3d f = rabbet ? Down(AtX(O, TC, O.x + (TC.x - O.x) / 4.0), d0) : AtX(l, h, l.x + (h.x - l.x) / 4.0);
            DrawSteelCode(f, Down(f, 500.0 / s), Code(SlotTopExtra));
            for (int k = 0; k < topCount; ++k) {
                Arrow(f, kPi / 2.0, 1);
                f.y += rabbet ? -d0 : d0;
            }
        }
    }

    // 5. Main hoop.
    SetCurLayer(CKdEnum::LayerBundle);
    const CKmPoint3d* hb = m_ptRabbetBot;
    CKmPoint3d Q[6];
    if (rabbet) {
        const int order[6] = {4, 2, 0, 1, 3, 5};
        for (int k = 0; k < 6; ++k)
            Q[k] = T(hb[order[k]]);
    } else {
        Q[0] = Down(AtX(m, l, hb[4].x), d0);
        Q[1] = Down(AtX(m, l, hb[2].x), d0);
        Q[2] = Down(T(hb[0]), rd);
        Q[3] = At(T(hb[1]).x, Q[2].y);
        Q[4] = Down(AtX(h, l, hb[3].x), d0);
        Q[5] = Down(AtX(h, l, hb[5].x), d0);
    }
    CKmPointArray hoop;
    for (const CKmPoint3d& p : Q)
        hoop.Add(p);
    crossbeam::Polyline(*this, hoop);
    bars.AddPolyline(hoop);
    if (!rabbet) {
        double length = 0.0;
        for (int k = 0; k < 5; ++k)
            length += Q[k].DistanceTo(Q[k + 1]);
        for (int k = 0; k < 6; ++k)
            m_vecMarkDir[k] = Q[k] - m;
        const CKdSteelMark* bar = m_SteelMark.Mark(SlotRabbetHoop);
        CKrSteelTable table;
        const auto grade = static_cast<CKrEnum::SteelGrade>(bar->GetSteelGrade());
        const double g0 = table.GetDecrea(bar->GetSteelDiam(), 90, grade, 0);
        const double g1 = table.GetDecrea(bar->GetSteelDiam(), 90, grade, 1);
        CKdSteelMark* mark = m_SteelMark.Mark(SlotOtherHoop);
        mark->SetSteelLength(length * s / 1000.0 - 2.0 * (g0 + g1) / 1000.0, false);
        mark->SetSteelCount1(sk.m_iOtherPieceCount);
    }

    // 6-7. Bottom strengthening layers and their label.
    const double ib = sk.m_dBottomIndent;
    CKmPoint3d u, v;
    for (int k = 1; k <= nb; ++k) {
        u = At(Q[2].x + ib, Q[2].y + k * d0);
        v = At(Q[3].x - ib, Q[3].y + k * d0);
        bar(u, v);
    }
    if (nb >= 1) {
        SetCurLayer(CKdEnum::LayerDim);
        if (nb == 1) {
            DrawAlignSteelCode(At(u.x + (v.x - u.x) / 2.0 + 4.0, u.y), v, L"N" + Code(SlotBottomExtra), 1);
        } else {
            CKmPoint3d f = AtX(u, v, u.x + (v.x - u.x) / 4.0);
            DrawSteelCode(f, Down(f, -500.0 / s), Code(SlotBottomExtra));
            for (int k = 0; k < nb; ++k) {
                Arrow(f, -kPi / 2.0, 0);
                f.y -= d0;
            }
        }
    }

    // 8. Dimensions.
    SetCurLayer(CKdEnum::LayerDim);
    GetSupportCenter();
    CKmPointArray centres;
    for (int i = 0; i < m_arrSupportCenter.GetSize(); ++i) {
        CKmPoint3d c = rabbet ? T(m_arrSupportCenter[i]) : m_arrSupportCenter[i];
        centres.Add(c);
    }
    const double rise = 400.0 / s;
    const CKmPoint3d p = Down(TA, -rise);
    CKdDraw::CreateEntAlignDimension(p, Down(TC, -rise), CKdEnum::DimHorizontal, 0.0, 9.0,
                                     OverallText(Down(TC, -rise).x - p.x), static_cast<CKdObjectId*>(nullptr));
    CKmPointArray top;
    top.Add(p);
    const bool facadeLayers = layers[0].GetSize() > 0;
    if (facadeLayers)
        top.Add(At(T(layers[0][0]).x, p.y));
    for (int i = 0; i < centres.GetSize(); ++i) {
        if (Less(centres[i].x, O.x))
            top.Add(At(centres[i].x, p.y));
    }
    if (CKmRealOperator::RealSign(slope.m_dLeftSlope) == 1 && CKmRealOperator::RealSign(slope.m_dRightSlope) == 1)
        top.Add(At(O.x, p.y));
    for (int i = 0; i < centres.GetSize(); ++i) {
        if (!Less(centres[i].x, O.x))
            top.Add(At(centres[i].x, p.y));
    }
    if (facadeLayers) {
        top.Add(At(T(layers[2][0]).x, p.y));
        top.Add(At(TC.x, p.y));
    }
    ExactChain(top, CKdEnum::DimHorizontal, 0.0, 4.0);
    CKdDraw::CreateEntAlignDimension(Q[2], Q[3], CKdEnum::DimHorizontal, -4.0, -9.0, OverallText(Q[3].x - Q[2].x),
                                     static_cast<CKdObjectId*>(nullptr));
    CKmPointArray bottom;
    bottom.Add(Q[2]);
    for (int i = 0; i < centres.GetSize(); ++i)
        bottom.Add(centres[i]);
    bottom.Add(Q[3]);
    ExactChain(bottom, CKdEnum::DimHorizontal, -4.0, -4.0);

    // 9. Labels of the top main bar and the main hoop.
    DrawAlignSteelCode(At(O.x + 4.0, O.y), TC, L"N" + Code(SlotTopMain), 1);
    DrawAlignSteelCode(At(Q[2].x + (Q[3].x - Q[2].x) / 2.0 + 4.0, Q[2].y), Q[3], L"N" + Code(hoopSlot), 0);

    // 10. Centre lines with their captions.
    const double yTop = TA.y + rise;
    const double yBot = Q[2].y - 2.0;
    // A bearing on the box centre line shares its line; both captions stay.
    std::vector<double> drawn;
    auto centreLine = [&](double x, const wchar_t* caption, double dx) {
        SetCurLayer(CKdEnum::LayerCenter);
        const CKmPoint3d a = At(x, yTop);
        const CKmPoint3d b = At(x, yBot);
        if (std::none_of(drawn.begin(), drawn.end(), [&](double d) { return std::fabs(d - x) <= 1e-6; }))
            Line(*this, a, b);
        drawn.push_back(x);
        SetCurLayer(CKdEnum::LayerDim);
        CKmPoint3d anchor = CKmCurrency::GetLinePointByFactor(a, b, 0.35);
        anchor.x += dx;
        // Where the column crosses a bar: moved along the line, the
        // characters closed up as far as needed, to a stretch clear of them.
        const CString text(caption);
        const double th = m_pParamDocument->m_Text.m_dNormalHeight;
        const double tw = th * m_pParamDocument->m_Text.m_dWidthFactor;
        const int n = text.GetLength();
        const auto clear = [&](double y, double pitch) {
            for (int k = 0; k < n; ++k) {
                KxTextRect box;
                box.centre = At(anchor.x, y + th / 2.0 - k * pitch);
                box.halfLength = tw / 2.0;
                box.halfHeight = th / 2.0;
                if (!bars.IsFree(box, kCaptionGap))
                    return false;
            }
            return true;
        };
        double pitch = kCaptionPitch;
        if (!clear(anchor.y, pitch)) {
            bool found = false;
            for (double p = kCaptionPitch; !found && p >= th + kCaptionGap - 1e-9; p -= 0.1)
                for (double y = yBot + (n - 1) * p; !found && y + th <= yTop; y += 0.1)
                    if (clear(y, p)) {
                        found = true;
                        pitch = p;
                        anchor.y = y;
                    }
        }
        Caption(caption, anchor, !rabbet, pitch);
    };
    for (int i = 0; i < centres.GetSize(); ++i)
        centreLine(centres[i].x, L"支座中心线", 2.0);
    centreLine(O.x, L"箱梁中心线", -2.0);
}

bool CKxDrawSteelCrossBeam::DrawSupportSteelFabric(const CKmPoint3d& titlePoint)
{
    const CKxBearingMesh mesh(*this, CKxBearingMesh::CrossBeamRecord(m_projSteel.m_SteelCross.m_SupportSteelNet,
                                                                     Scale(), Code(SlotMesh)));
    mesh.DrawPlan(titlePoint);
    return true;
}

GIRDERPLOT_END_NAMESPACE
