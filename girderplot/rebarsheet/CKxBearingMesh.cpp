#include "CKxBearingMesh.h"

#include "CKxDocument.h"
#include "KxDrawLines.h"
#include "KxPlotConstants.h"
#include "RebarSheetCount.h"

#include "CKxSupportSteelNet.h"

#include "CKdContinueDimInfo.h"
#include "KdDrawBackEnd.h"

#include <algorithm>
#include <cmath>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
using KxDrawLines::At;
using KxDrawLines::Line;

// Pad and mesh elevation constants, drawing units: the pad is 2.4 narrower
// than the mesh and 0.6 thick; hatch strokes rise 0.6 over 0.6, in pairs
// 0.48 apart every 1.36; the strokes' hooks 0.6 long.
constexpr double kPadInset = 2.4;
constexpr double kPadHalf = 0.3;
constexpr double kHatchRun = 0.6;
constexpr double kHatchPair = 0.48;
constexpr double kHatchPitch = 1.36;
constexpr double kHook = 0.6;

void Arrow(const CKdDraw& draw, const CKmPoint3d& pt, double size, double rotation)
{
    draw.CreateEntReference(draw.GetBlockId(L"KW-ARROW"), pt, size, rotation, 0, static_cast<CKdObjectId*>(nullptr));
}
} // namespace

CKxBearingMesh::CKxBearingMesh(const CKxDocument& owner, const Record& record) : CKxDocument(owner), m_Record(record)
{
}

CKxBearingMesh::Record CKxBearingMesh::CrossBeamRecord(const CKxSupportSteelNet& net, double scale,
                                                       const CString& code)
{
    Record r;
    r.m_dWidth = net.m_dWidth;
    r.m_dSpace = net.m_dSpace;
    r.m_iLayerCount = net.m_iLayerCount;
    r.m_dLayerSpace = net.m_dLayerSpace;
    r.m_iDiameter = net.m_Bar.iDiameter;
    r.m_eCount = CountRound;
    r.m_dTopDrop = 20.0;
    r.m_bLabels = true;
    r.m_dChainOffset = 100.0 / scale;
    r.m_strCode = code;
    r.m_dScale = scale;
    return r;
}

CKxBearingMesh::Record CKxBearingMesh::BareRecord(const CKxSupportSteelNet& net, double scale)
{
    const double f = 1000.0 / scale;
    Record r;
    r.m_dWidth = net.m_dWidth * f;
    r.m_dSpace = net.m_dSpace * f;
    r.m_iLayerCount = net.m_iLayerCount;
    r.m_dLayerSpace = net.m_dLayerSpace * f;
    r.m_iDiameter = net.m_Bar.iDiameter;
    r.m_eCount = CountFromFirst;
    r.m_dTopDrop = 15.0;
    r.m_bLabels = false;
    r.m_dScale = scale;
    return r;
}

CKmPointArray CKxBearingMesh::Centres(const CKmPoint3d& bottomLeft, const CKmPoint3d& bottomRight, double edge,
                                      int count)
{
    CKmPointArray centres;
    const CKmPoint3d F = At(bottomLeft.x + edge, bottomLeft.y);
    const CKmPoint3d G = At(bottomRight.x - edge, bottomRight.y);
    CKmPoint3d first = F;
    centres.Add(first);
    if (count > 1) {
        for (int k = 1; k <= count - 2; ++k) {
            CKmPoint3d p = At(F.x + k * (G.x - F.x) / (count - 1), bottomRight.y);
            centres.Add(p);
        }
        CKmPoint3d last = G;
        centres.Add(last);
    }
    return centres;
}

int CKxBearingMesh::PlanBarCount() const
{
    const double W = m_Record.m_dWidth;
    const double s = m_Record.m_dSpace;
    if (!(s > 0.0) || W < 0.0)
        return 0;
    if (m_Record.m_eCount == CountRound)
        return std::max(rebarsheet::RoundCount(W / s), 0);
    if (m_Record.m_eCount == CountWhole)
        return std::max(rebarsheet::TruncCount(W / s), 0);
    return std::max(rebarsheet::TruncCount((W - s) / s) + 1, 0);
}

std::vector<double> CKxBearingMesh::LayerHeights(double bottom, const std::vector<BeamBar>& beamBars) const
{
    const int m = std::max(m_Record.m_iLayerCount, 1);
    const double u = m_Record.m_dLayerSpace;
    const double d = m_Record.m_dScale > 0.0 ? m_Record.m_iDiameter / m_Record.m_dScale : 0.0;
    // Heights of a layer line that bring its bars too near a beam bar: open intervals.
    std::vector<std::pair<double, double>> banned;
    for (const BeamBar& bar : beamBars) {
        const double gap = std::max(d, bar.m_dDiameter);
        const double reach = bar.m_dDiameter / 2.0 + gap + d / 2.0;
        banned.emplace_back(bar.m_dY - reach - kBarLift, bar.m_dY + reach);
    }
    const auto clear = [&banned](double y) {
        return std::none_of(banned.begin(), banned.end(), [y](const std::pair<double, double>& b) {
            return y > b.first + kCountTolerance && y < b.second - kCountTolerance;
        });
    };
    std::vector<double> heights;
    for (int k = 0; k < m; ++k) {
        const double nominal = bottom + kFirstLayer + k * u;
        const double low = k == 0 ? std::min(bottom + kPadHalf + d / 2.0, nominal) : heights.back() + u;
        // Moved layers keep whole centimetres from the first layer's place,
        // so that the chain of the layers reads whole centimetres.
        const double cm = m_Record.m_dScale > 0.0 ? 10.0 / m_Record.m_dScale : 0.0;
        const double base = bottom + kFirstLayer;
        const auto grid = [&](double y, bool up) {
            if (!(cm > 0.0))
                return y;
            const double k = (y - base) / cm;
            return base + cm * (up ? std::ceil(k - kCountTolerance) : std::floor(k + kCountTolerance));
        };
        std::vector<double> candidates = {std::max(nominal, low)};
        for (const auto& [from, to] : banned)
            for (double y : {grid(from, false), grid(to, true)})
                if (y >= low - kCountTolerance)
                    candidates.push_back(std::max(y, low));
        double best = 0.0;
        bool found = false;
        for (double y : candidates) {
            if (!clear(y))
                continue;
            if (!found || std::fabs(y - nominal) < std::fabs(best - nominal) - kCountTolerance ||
                (std::fabs(std::fabs(y - nominal) - std::fabs(best - nominal)) <= kCountTolerance && y < best)) {
                best = y;
                found = true;
            }
        }
        // Above the highest interval every height is clear, so one is found.
        heights.push_back(found ? best : std::max(nominal, low));
    }
    return heights;
}

void CKxBearingMesh::DrawElevation(const CKmPointArray& centres, double strokeBase,
                                   const std::vector<BeamBar>& beamBars, CKdObjectIdArray* chain) const
{
    const double W = m_Record.m_dWidth;
    const double t = m_Record.m_dSpace;
    const int m = m_Record.m_iLayerCount;
    const double u = m_Record.m_dLayerSpace;
    const double w = W - kPadInset;
    for (int i = 0; i < centres.GetSize(); ++i) {
        const CKmPoint3d c = centres[i];
        CKmPointArray pad;
        for (CKmPoint3d p : {At(c.x - w / 2.0, c.y + kPadHalf), At(c.x + w / 2.0, c.y + kPadHalf),
                             At(c.x + w / 2.0, c.y - kPadHalf), At(c.x - w / 2.0, c.y - kPadHalf)})
            pad.Add(p);
        CKdDraw::CreateEntPolyline(pad, nullptr, true, static_cast<CKdObjectId*>(nullptr));
        // Each pair of strokes ends 1.08 right of its start: bounding the
        // start by w - 2 x 0.6 keeps the pair inside the pad.
        const double x0 = c.x - w / 2.0;
        for (double r = 0.0; r < w - 2.0 * kHatchRun; r += kHatchPitch) {
            Line(*this, At(x0 + r, c.y - kPadHalf), At(x0 + r + kHatchRun, c.y + kPadHalf));
            Line(*this, At(x0 + r + kHatchPair, c.y - kPadHalf), At(x0 + r + kHatchRun + kHatchPair, c.y + kPadHalf));
        }
    }
    for (int i = 0; i < centres.GetSize(); ++i) {
        const CKmPoint3d c = centres[i];
        const std::vector<double> heights = LayerHeights(c.y, beamBars);
        CKmPointArray ends;
        for (double y : heights) {
            CKmPoint3d A = At(c.x - W / 2.0, y);
            const CKmPoint3d B = At(c.x + W / 2.0, y);
            Line(*this, A, B);
            ends.Add(A);
            if (t > 0.0) {
                for (double x = A.x + t / 2.0; x <= B.x - t / 2.0 + rebarsheet::kCountTolerance; x += t)
                    DrawPointBar(At(x, y + kBarLift), 1.0);
            }
        }
        if (i == 0 && ends.GetSize() > 1) {
            SetCurLayer(CKdEnum::LayerDim);
            CKdContinueDimInfo info;
            info.SetUnit(true, true, true);
            CKdDraw::CreateEntContinueDimension(ends, CKdEnum::DimVertical, 0.0, -2.0, &info, chain);
            SetCurLayer(CKdEnum::LayerBundle);
        }
    }
    const double half = m_Record.m_bWholeHalfDiameter ? m_Record.m_iDiameter / 2 : m_Record.m_iDiameter / 2.0;
    const double f = W / 2.0 - 5.0 * t + half + kBarLift;
    const double yH = strokeBase + m * u;
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < centres.GetSize(); ++i) {
            const CKmPoint3d c = centres[i];
            CKmPointArray stroke;
            for (CKmPoint3d p : {At(c.x + side * f, c.y), At(c.x + side * f, yH), At(c.x + side * (f - kHook), yH)})
                stroke.Add(p);
            KxDrawLines::Polyline(*this, stroke);
        }
    }
}

void CKxBearingMesh::DrawPlan(const CKmPoint3d& pt) const
{
    const double W = m_Record.m_dWidth;
    const double s = m_Record.m_dSpace;
    const double scale = m_Record.m_dScale;
    const int N = PlanBarCount();
    DrawTitle(pt, L"支座钢筋网", L" ");
    UseViewDimstyle(scale);
    SetCurLayer(CKdEnum::LayerBundle);
    const double X = pt.x;
    const double Y0 = pt.y - m_Record.m_dTopDrop;
    for (int i = 0; i < N; ++i)
        Line(*this, At(X - W / 2.0, Y0 - i * s), At(X + W / 2.0, Y0 - i * s));
    for (int j = 0; j < N; ++j) {
        const double x = X - W / 2.0 + s / 2.0 + j * s;
        Line(*this, At(x, Y0 + s / 2.0), At(x, Y0 + s / 2.0 - W));
    }
    // A mesh narrower than a spacing has no bar to dimension or label.
    if (!m_Record.m_bLabels || N < 1)
        return;

    SetCurLayer(CKdEnum::LayerDim);
    const double d = m_Record.m_dChainOffset;
    CKmPointArray top;
    double x = X - W / 2.0;
    top.Add(At(x, Y0 + d));
    x += s / 2.0;
    top.Add(At(x, Y0 + d));
    for (int k = 1; k < N; ++k) {
        x += s;
        top.Add(At(x, Y0 + d));
    }
    x += s / 2.0;
    top.Add(At(x, Y0 + d));
    CKdDraw::CreateEntContinueDimension(top, CKdEnum::DimHorizontal, 0.0, 4.0);
    CKmPointArray left;
    double y = Y0 - W + s / 2.0;
    left.Add(At(X - W / 2.0 - d, y));
    y += s / 2.0;
    left.Add(At(X - W / 2.0 - d, y));
    for (int k = 1; k < N; ++k) {
        y += s;
        left.Add(At(X - W / 2.0 - d, y));
    }
    y += s / 2.0;
    left.Add(At(X - W / 2.0 - d, y));
    CKdDraw::CreateEntContinueDimension(left, CKdEnum::DimVertical, 0.0, -4.0);

    const double arrow = m_pParamDocument->m_Steel.m_dArrowSize;
    DrawSteelCode(At(X - W / 2.0 + s / 2.0, Y0 - 2.5 * s), At(X + W / 2.0 + 3.5 * s, Y0 - 2.5 * s),
                          m_Record.m_strCode);
    for (int j = 0; j < N; ++j)
        Arrow(*this, At(X - W / 2.0 + s / 2.0 + j * s, Y0 - 2.5 * s), arrow, kPi);
    DrawSteelCode(At(X - W / 2.0 + 3.0 * s, Y0), At(X - W / 2.0 + 3.0 * s, Y0 - W - 3.0 * s),
                          m_Record.m_strCode);
    for (int i = 0; i < N; ++i)
        Arrow(*this, At(X - W / 2.0 + 3.0 * s, Y0 - i * s), arrow, kPi / 2.0);
}

GIRDERPLOT_END_NAMESPACE
