// Side bars, fill bars and bearing meshes of the end cross-beam facade;
// drawing units, y up.
#include "CKxDrawSteelCrossBeam.h"

#include "CKxBearingMesh.h"
#include "CrossBeamGeometry.h"

#include "CKmArrayOperator.h"

#include <algorithm>
#include <cmath>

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

void Update(double length, double& longest, double& shortest)
{
    longest = std::max(longest, length);
    shortest = std::min(shortest, length);
}
} // namespace

bool CKxDrawSteelCrossBeam::InChannelBand(double y) const
{
    const double c = m_projSteel.m_SteelCross.m_Protection.m_dChannelCover;
    return !Less(y, m_ptChannelLeft[0].y - c) && !Greater(y, m_ptChannelLeft[3].y + c);
}

double CKxDrawSteelCrossBeam::ChannelSideX(int j, double y, bool right) const
{
    const CKmPoint3d* p = (right ? m_ptChannelRight : m_ptChannelLeft) + 4 * j;
    // Below the side the row meets the lower chamfer's line, above it the
    // upper one's (a square corner keeps the side's x).
    if (Less(y, p[1].y) && !crossbeam::Equal(p[0].y, p[1].y))
        return AtY(p[0], p[1], y).x;
    if (Greater(y, p[2].y) && !crossbeam::Equal(p[2].y, p[3].y))
        return AtY(p[2], p[3], y).x;
    return p[1].x;
}

void CKxDrawSteelCrossBeam::DrawSideSteel()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKxSteelCross& cross = m_projSteel.m_SteelCross;
    const double t = cross.m_Side.m_dSpace;
    const double c = cross.m_Protection.m_dChannelCover;
    const CKmPoint3d& K = m_ptRabbetBot[0];
    const CKmPoint3d& L = m_ptRabbetBot[1];
    const CKmPoint3d& N = m_ptRabbetBot[2];
    const CKmPoint3d& O = m_ptRabbetBot[3];
    const CKrBoxSection& s = m_boxSection;
    const double rd = m_projContour.m_ExpaJointRabet.m_dStartDepth;
    const bool channels = HasChannels() && ChannelCount() > 0;
    const CKmPoint3d* L0 = m_ptChannelLeft;

    m_dSideLowY = std::min({m_ptRabbetTop[0].y, m_ptRabbetTop[1].y, m_ptRabbetTop[2].y});
    const double yRab = std::min({s.ptTopLeft.y, s.ptCrown.y, s.ptTopRight.y}) - rd;
    const CKxTransSlope& slope = m_projContour.m_TransSlope;
    const bool flat = crossbeam::Equal(slope.m_dLeftSlope, 0.0) && crossbeam::Equal(slope.m_dRightSlope, 0.0);
    int count = 0;
    if (flat) {
        for (double v = K.y + t; v <= N.y || v <= O.y; v += t)
            ++count;
        ++count;
    } else if (!channels) {
        for (double v = K.y + t; v < m_dSideLowY; v += t)
            ++count;
        --count;
    } else {
        for (double v = K.y + t; v < L0[3].y + c + 2.0 * t && v < yRab; v += t)
            ++count;
    }
    m_iSideCount = std::max(count, 0);

    CKmPoint3d A = AtY(K, N, K.y + t);
    CKmPoint3d B = AtY(L, O, L.y + t);
    m_dSideMax = m_dSideCutMax = 0.0;
    m_dSideMin = m_dSideCutMin = K.DistanceTo(L);
    for (int i = 0; i < m_iSideCount; ++i) {
        if (!channels) {
            if (B.y + 2.0 * t >= O.y || A.y + 2.0 * t >= N.y)
                break;
            Line(*this, A, B);
            m_arrSideBarPoint.Add(A);
            A = AtY(K, N, A.y + t);
            B = AtY(L, O, A.y);
        } else if (InChannelBand(A.y)) {
            const int k = ChannelCount();
            const double y = A.y;
            for (int j = 0; j <= k; ++j) {
                if (j == 0) {
                    const CKmPoint3d C = At(ChannelSideX(0, y, false) - c, y);
                    Line(*this, A, C);
                    m_arrSideBarPoint.Add(A);
                    Update(A.DistanceTo(C), m_dSideMax, m_dSideMin);
                } else if (j == k) {
                    const CKmPoint3d D = At(ChannelSideX(k - 1, y, true) + c, y);
                    Line(*this, B, D);
                    Update(B.DistanceTo(D), m_dSideMax, m_dSideMin);
                } else {
                    const CKmPoint3d C = At(ChannelSideX(j, y, false) - c, y);
                    const CKmPoint3d D = At(ChannelSideX(j - 1, y, true) + c, y);
                    Line(*this, C, D);
                    Update(C.DistanceTo(D), m_dSideCutMax, m_dSideCutMin);
                }
            }
            A = AtY(K, N, K.y + (i + 2) * t);
            B = AtY(L, O, L.y + (i + 2) * t);
        } else {
            Line(*this, A, B);
            m_arrSideBarPoint.Add(A);
            A = AtY(K, N, A.y + t);
            B = AtY(L, O, A.y);
            if (!Greater(A.y, L0[0].y - c) && (B.y > O.y || A.y > N.y))
                break;
        }
    }
    if (channels && A.y > L0[3].y + c + 2.0 * t && A.y < yRab) {
        Line(*this, A, B);
        m_arrSideBarPoint.Add(A);
    }

    CKmArrayOperator::RemoveEqual(m_arrSideBarPoint);
    FinishSteelNum();
    DrawSideFill();
    for (int i = 0; i < m_arrSideFill[0].GetSize(); ++i)
        m_arrSideBarPoint.Add(m_arrSideFill[0][i]);
    if (m_arrSideBarPoint.GetSize() > 0) {
        const double x = m_arrSideBarPoint[0].x;
        for (int i = 0; i < m_arrSideBarPoint.GetSize(); ++i)
            m_arrSideBarPoint[i].x = x;
        CKmArrayOperator::SortPointArrayCoord(m_arrSideBarPoint, 1, 1);
    }
}

void CKxDrawSteelCrossBeam::DrawSideFill()
{
    if (!m_SteelMark.Exists(SlotFill))
        return;
    const double t = m_projSteel.m_SteelCross.m_Side.m_dSpace;
    const int n = m_iSideFillCount;
    const CKmPoint3d& K = m_ptRabbetBot[0];
    const CKmPoint3d& L = m_ptRabbetBot[1];
    const CKmPoint3d& N = m_ptRabbetBot[2];
    const CKmPoint3d& O = m_ptRabbetBot[3];
    const CKmPoint3d& T1 = m_ptRabbetTop[0];
    const CKmPoint3d& T2 = m_ptRabbetTop[1];
    const CKmPoint3d& T3 = m_ptRabbetTop[2];
    const double yTop = K.y + (m_iSideCount - 1) * t;
    const CKxTransSlope& slope = m_projContour.m_TransSlope;
    const int left = CKmRealOperator::RealSign(slope.m_dLeftSlope);
    const int right = CKmRealOperator::RealSign(slope.m_dRightSlope);
    // A level row that would lie on a side row (closer than a bar) is left
    // out: the side bar is there already.
    const double bar = OuterDiam(SlotSide);
    auto onSideRow = [&](double y) {
        return std::any_of(m_arrSideBarPoint.begin(), m_arrSideBarPoint.end(),
                           [&](const CKmPoint3d& p) { return std::fabs(p.y - y) < bar; });
    };
    auto keep = [this](const CKmPoint3d& a, const CKmPoint3d* m, const CKmPoint3d& b) {
        CKmPoint3d p = a;
        m_arrSideFill[0].Add(p);
        if (m != nullptr) {
            p = *m;
            m_arrSideFill[1].Add(p);
        }
        p = b;
        m_arrSideFill[2].Add(p);
    };

    if (left > 0 && right > 0) {
        CKmPoint3d M = Down(T2, t);
        CKmPoint3d A = Cross(Down(T1, t), M, K, N, Down(T1, t));
        CKmPoint3d B = Cross(Down(T3, t), M, L, O, Down(T3, t));
        for (int r = 0; r < n; ++r) {
            Line(*this, A, M);
            Line(*this, M, B);
            keep(A, &M, B);
            A = Cross(Down(A, t), M, K, N, Down(A, t));
            M = Down(M, t);
            B = Cross(Down(B, t), M, L, O, Down(B, t));
            if (A.y < yTop - t || B.y < yTop - t)
                break;
        }
        const CKmPoint3d A0 = Down(A, -t), M0 = Down(M, -t), B0 = Down(B, -t);
        M = M0;
        for (double y = M0.y; y - yTop > t; y -= t) {
            M = Down(M, t);
            if (y - t < A0.y || y - t < B0.y) {
                A = AtY(K, N, M.y);
                B = AtY(L, O, M.y);
            } else {
                A = AtY(A0, M0, M.y);
                B = AtY(B0, M0, M.y);
            }
            if (A.y - yTop < 0.8 * t)
                break;
            if (onSideRow(M.y))
                continue;
            Line(*this, A, M);
            Line(*this, M, B);
            keep(A, &M, B);
        }
    } else if ((left > 0 && right < 0) || (left < 0 && right > 0)) {
        // One plane: the right half's line rises to the right (left > 0),
        // the left half's to the left; the higher end leads the second stage.
        const bool risesRight = left > 0;
        const CKmPoint3d P0 = risesRight ? Down(T2, t) : Down(T1, t);
        const CKmPoint3d P1 = risesRight ? Down(T3, t) : Down(T2, t);
        CKmPoint3d A = Cross(P0, P1, K, N, P0);
        CKmPoint3d B = Cross(P0, P1, L, O, P1);
        for (int r = 0; r < n; ++r) {
            Line(*this, A, B);
            keep(A, nullptr, B);
            if (risesRight) {
                A = Cross(Down(A, t), B, K, N, Down(A, t));
                B = Cross(A, Down(B, t), L, O, Down(B, t));
            } else {
                B = Cross(A, Down(B, t), L, O, Down(B, t));
                A = Cross(Down(A, t), B, K, N, Down(A, t));
            }
        }
        const CKmPoint3d A0 = Down(A, -t), B0 = Down(B, -t);
        A = A0;
        B = B0;
        for (double y = risesRight ? B0.y : A0.y; y - yTop > t; y -= t) {
            if (risesRight) {
                B = AtY(L, O, B.y - t);
                A = B.y > A0.y ? AtY(A0, B0, B.y) : AtY(K, N, B.y);
            } else {
                A = AtY(K, N, A.y - t);
                B = A.y > B0.y ? AtY(A0, B0, A.y) : AtY(L, O, A.y);
            }
            if (A.y - yTop < 0.8 * t)
                break;
            if (onSideRow(A.y))
                continue;
            Line(*this, A, B);
            keep(A, nullptr, B);
        }
    }

    if (left == 0 && right == 0)
        m_SteelMark.Mark(SlotFillExtra)->SetExist(0);
    else if (m_arrSideFill[0].GetSize() != n) {
        m_SteelMark.Mark(SlotFillExtra)->SetExist(1);
        m_SteelMark.Mark(SlotFillExtra)->SetSteelCode(m_SteelMark.Mark(SlotFill)->m_iCode, 'a');
    }
}

void CKxDrawSteelCrossBeam::DrawFabricFADE()
{
    SetCurLayer(CKdEnum::LayerBundle);
    const CKxBearingMesh mesh(*this,
                              CKxBearingMesh::CrossBeamRecord(m_projSteel.m_SteelCross.m_SupportSteelNet, Scale(),
                                                              Code(SlotMesh)));
    const std::vector<CKxBearingMesh::BeamBar> bars = BarsOverTheMesh();
    m_idsMeshChain.RemoveAll();
    mesh.DrawElevation(m_arrSupportCenter, m_ptRabbetBot[0].y, bars, &m_idsMeshChain);
    // Whether a layer left its even spacing for the beam's bars: the note then says so.
    m_bMeshLayersMoved = false;
    if (m_arrSupportCenter.GetSize() > 0) {
        const double bottom = m_arrSupportCenter[0].y;
        const std::vector<double> heights = mesh.LayerHeights(bottom, bars);
        const std::vector<double> even = mesh.LayerHeights(bottom, {});
        for (size_t k = 0; k < heights.size(); ++k)
            m_bMeshLayersMoved = m_bMeshLayersMoved || std::fabs(heights[k] - even[k]) > 1e-6;
    }
}

// The beam's bars that run across the bearings: the hoop's bottom run, the
// bottom strengthening layers and the side-bar rows (a row split by a
// manhole still crosses the bearings beside it).
std::vector<CKxBearingMesh::BeamBar> CKxDrawSteelCrossBeam::BarsOverTheMesh() const
{
    std::vector<CKxBearingMesh::BeamBar> bars;
    bars.push_back({m_ptRabbetBot[0].y, OuterDiam(SlotRabbetHoop)});
    for (int i = 0; i < m_arrRabbetBotBar[0].GetSize(); ++i)
        bars.push_back({m_arrRabbetBotBar[0][i].y, OuterDiam(SlotBottomExtra)});
    for (int i = 0; i < m_arrSideBarPoint.GetSize(); ++i)
        bars.push_back({m_arrSideBarPoint[i].y, OuterDiam(SlotSide)});
    return bars;
}

GIRDERPLOT_END_NAMESPACE
