// The stirrup pieces' and ties' labels of sections I-I and II-II that find
// no free place among the bars (pieces narrower than their labels at a
// small scale): written side by side in a row, above the section or in
// II-II's manhole, one label for the pieces of a mark, a leader from it
// down to each of them.
#include "CKxDrawSteelCrossBeam.h"

#include "CrossBeamGeometry.h"
#include "KxLabelRoom.h"
#include "KxLabelRow.h"
#include "KxPlotConstants.h"

#include "KdDrawBackEnd.h"

#include "CKmMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace crossbeam;

namespace
{
// A label's clearance from the bars, and the margin a seated label keeps
// for the labels after it (as among the bars).
const double kLabelGap = 0.02;
const double kLabelsApart = 0.4;
// The row's clearance from what bounds it; the least a leader shows above
// the section; a leader's start below its label.
const double kRowGap = 0.5;
const double kRowLift = 1.5;
const double kLeaderGap = 0.3;
// How far under the section the pieces' width brackets and the lower
// skeleton strip stand.
const double kBracketDrop = 4.0;
const double kStripDrop = 8.0;

// Where a label is wanted along its row: over the middle of its points.
template <class Label>
double WantedX(const Label& label)
{
    double sum = 0.0;
    for (const auto& piece : label.pieces)
        sum += piece.anchor.x;
    return label.pieces.empty() ? 0.0 : sum / static_cast<double>(label.pieces.size());
}
} // namespace

double CKxDrawSteelCrossBeam::PieceAnchorX(double l, double rr) const
{
    std::vector<std::pair<double, double>> covered;
    for (const auto& [a, b] : m_SectSpans) {
        const bool self = std::fabs(a - l) < 1e-9 && std::fabs(b - rr) < 1e-9;
        if (!self && b > l && a < rr)
            covered.emplace_back(std::max(a, l), std::min(b, rr));
    }
    const auto& [offLo, offHi] = m_SectKeepOff;
    if (offHi > l && offLo < rr)
        covered.emplace_back(std::max(offLo, l), std::min(offHi, rr));
    std::sort(covered.begin(), covered.end());
    double bestFrom = l;
    double bestTo = l;
    double from = l;
    for (const auto& [a, b] : covered) {
        if (a - from > bestTo - bestFrom) {
            bestFrom = from;
            bestTo = a;
        }
        from = std::max(from, b);
    }
    if (rr - from > bestTo - bestFrom) {
        bestFrom = from;
        bestTo = rr;
    }
    return bestTo > bestFrom ? (bestFrom + bestTo) / 2.0 : (l + rr) / 2.0;
}

void CKxDrawSteelCrossBeam::KeepLeadersOffTopLayers(double shift)
{
    const CKmPointArray& top = m_arrSkeletonPoint;
    m_SectKeepOff = {0.0, 0.0};
    if (top.GetSize() == 0)
        return;
    const int nR = std::clamp(m_projSteel.m_SteelCross.m_Skeleton.m_iRabbetPieceCount, 0, top.GetSize() - 1);
    const double half = m_pParamDocument->m_Steel.m_dCircleSize / 2.0;
    m_SectKeepOff = {top[nR].x + shift - half, top[nR].x + shift + half};
}

void CKxDrawSteelCrossBeam::SeatWithoutRow(const RowLabel& label)
{
    SeatSectLabel(label.id, label.name, label.pieces.front().candidates);
    for (size_t k = 1; k < label.pieces.size(); ++k) {
        const RowPiece& piece = label.pieces[k];
        CKdObjectId id;
        DrawAlignSteelCode(piece.at, piece.toward, label.name, 0, &id);
        if (!id.IsNull())
            SeatSectLabel(id, label.name, piece.candidates);
    }
}

bool CKxDrawSteelCrossBeam::SeatRowLabels(LabelRow row, double lo, double hi, double bottom, double top,
                                          double skipLo, double skipHi, bool under)
{
    std::vector<const RowLabel*> labels;
    for (const RowLabel& label : m_SectRowLabels)
        if (label.row == row)
            labels.push_back(&label);
    if (labels.empty())
        return true;
    std::stable_sort(labels.begin(), labels.end(), [](const RowLabel* a, const RowLabel* b) {
        return WantedX(*a) < WantedX(*b);
    });
    // A label drawn up its leg turns to read along the row.
    const size_t n = labels.size();
    std::vector<double> wanted(n);
    std::vector<double> lengths(n);
    std::vector<double> heights(n);
    std::vector<bool> upright(n);
    double height = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const KxTextRect& box = labels[i]->box;
        upright[i] = box.halfHeight > box.halfLength;
        lengths[i] = 2.0 * (upright[i] ? box.halfHeight : box.halfLength);
        heights[i] = 2.0 * (upright[i] ? box.halfLength : box.halfHeight);
        wanted[i] = WantedX(*labels[i]);
        height = std::max(height, heights[i]);
    }
    // A text height apart, to read as labels of their own.
    const double gap = height;
    std::optional<std::vector<double>> centres;
    const auto part = [&](size_t from, size_t to) {
        return std::make_pair(std::vector<double>(wanted.begin() + from, wanted.begin() + to),
                              std::vector<double>(lengths.begin() + from, lengths.begin() + to));
    };
    if (top - bottom >= height) {
        if (skipHi > skipLo) {
            // Either side of what stands in the row's middle: split where
            // the labels' points are, else a label further either way.
            const size_t natural = static_cast<size_t>(std::count_if(
                wanted.begin(), wanted.end(), [&](double x) { return x < (skipLo + skipHi) / 2.0; }));
            for (size_t d = 0; d <= n && !centres; ++d)
                for (const int sign : {1, -1}) {
                    const long k = static_cast<long>(natural) + sign * static_cast<long>(d);
                    if (k < 0 || k > static_cast<long>(n))
                        continue;
                    const auto [lw, ll] = part(0, static_cast<size_t>(k));
                    const auto [rw, rl] = part(static_cast<size_t>(k), n);
                    const auto left = KxRowCentres(lw, ll, lo, skipLo, gap);
                    const auto right = KxRowCentres(rw, rl, skipHi, hi, gap);
                    if (left && right) {
                        std::vector<double> all = *left;
                        all.insert(all.end(), right->begin(), right->end());
                        centres = all;
                        break;
                    }
                    if (d == 0)
                        break;
                }
        } else {
            centres = KxRowCentres(wanted, lengths, lo, hi, gap);
        }
    }
    // Each label clear of the bars, each leader clear of the labels.
    std::vector<KxTextRect> boxes(n);
    std::vector<std::vector<std::pair<CKmPoint3d, CKmPoint3d>>> leaders(n);
    bool clear = centres.has_value();
    for (size_t i = 0; clear && i < n; ++i) {
        KxTextRect& box = boxes[i];
        box.centre = At((*centres)[i], bottom + heights[i] / 2.0);
        box.halfLength = lengths[i] / 2.0;
        box.halfHeight = heights[i] / 2.0;
        clear = m_SectRoom.IsFree(box, kLabelGap);
        const double inset = std::min(box.halfLength, height / 2.0);
        for (const RowPiece& piece : labels[i]->pieces) {
            if (under) {
                // Straight up, or slanting, to the piece's foot.
                const double x = std::clamp(piece.foot.x, box.centre.x - box.halfLength + inset,
                                            box.centre.x + box.halfLength - inset);
                const CKmPoint3d from = At(x, bottom + heights[i] + kLeaderGap);
                clear = clear && m_SectLabels.IsClear(KxSegmentRect(from, piece.foot), 0.0);
                leaders[i].emplace_back(from, piece.foot);
                continue;
            }
            const double x = std::clamp(piece.anchor.x, box.centre.x - box.halfLength + inset,
                                        box.centre.x + box.halfLength - inset);
            const CKmPoint3d from = At(x, bottom - kLeaderGap);
            clear = clear && m_SectLabels.IsClear(KxSegmentRect(from, piece.anchor), 0.0);
            // A slanting leader over a label in the section: straight up
            // from its piece to the row's foot, then across to the label.
            const CKmPoint3d knee = At(piece.anchor.x, bottom - kRowLift + kLeaderGap);
            if (!m_SectLabels.IsClear(KxSegmentRect(from, piece.anchor), kLabelGap) &&
                (piece.anchor.y - knee.y) * (from.y - knee.y) < 0.0 &&
                m_SectLabels.IsClear(KxSegmentRect(knee, piece.anchor), kLabelGap)) {
                leaders[i].emplace_back(from, knee);
                leaders[i].emplace_back(knee, piece.anchor);
                continue;
            }
            leaders[i].emplace_back(from, piece.anchor);
        }
    }
    if (!clear)
        return false;
    for (size_t i = 0; i < n; ++i) {
        const RowLabel& label = *labels[i];
        CKmExtents3d now;
        GetEntityGeomExtents(label.id, now);
        if (upright[i]) {
            EditEntTransform(label.id, CKmMatrix3d::Rotation(-kPi / 2.0, CKmVector3d(0.0, 0.0, 1.0), now.CenterPt()));
            GetEntityGeomExtents(label.id, now);
        }
        EditEntMove(label.id, boxes[i].centre - now.CenterPt());
        KxTextRect taken = boxes[i];
        taken.halfLength += kLabelsApart;
        taken.halfHeight += kLabelsApart;
        m_SectRoom.AddFixed(taken, label.id);
        m_SectLabels.AddFixed(taken, label.id);
        SetCurLayer(CKdEnum::LayerDim);
        for (const auto& [from, to] : leaders[i]) {
            Line(*this, from, to);
            m_SectRoom.AddLine(from, to);
        }
    }
    m_SectRowLabels.erase(std::remove_if(m_SectRowLabels.begin(), m_SectRowLabels.end(),
                                         [row](const RowLabel& label) { return label.row == row; }),
                          m_SectRowLabels.end());
    return true;
}

void CKxDrawSteelCrossBeam::SeatSectRows(const CKmPointArray& outline, double shift, const CKdObjectIdArray& over)
{
    const CKmPointArray& top = m_arrSkeletonPoint;
    if (m_SectRowLabels.empty() || top.GetSize() == 0 || outline.GetSize() < 12)
        return;
    const double R = m_pParamDocument->m_Steel.m_dCircleSize;
    const double Rw = m_projContour.m_ExpaJointRabet.m_dStartWidth;
    const int nR = std::clamp(m_projSteel.m_SteelCross.m_Skeleton.m_iRabbetPieceCount, 0, top.GetSize() - 1);
    // Above the section: right of the top layers' code over the rabbet and
    // its leader, as far as the erection bars' codes reach, under where the
    // dimensions' extension lines start; else between the extension lines
    // of one of the dimensions over it, up to its line.
    const double lo = std::max(outline[0].x + Rw / 2.0 + R, top[nR].x + shift) + kRowGap;
    const double bottom = outline[3].y + kRowLift;
    const double rowTop = outline[0].y + 8.0 - kRowGap;
    bool seated = SeatRowLabels(LabelRow::Top, lo, outline[6].x + 5.0 + 2.0 * R, bottom, rowTop, 0.0, 0.0);
    for (int k = 0; k < over.GetSize() && !seated; ++k) {
        CKmPoint3d first;
        CKmPoint3d second;
        CKmPoint3d line;
        double oblique = 0.0;
        if (GetAlignDimEntPoint(over[k], &first, &second, &line, &oblique))
            seated = SeatRowLabels(LabelRow::Top, std::max(lo, std::min(first.x, second.x) + kRowGap),
                                   std::max(first.x, second.x) - kRowGap, bottom, line.y - kRowGap, 0.0, 0.0);
    }
    // Else further right, over the deck up to its break line.
    if (!seated)
        seated = SeatRowLabels(LabelRow::Top, lo, outline[3].x - kRowGap, bottom, rowTop, 0.0, 0.0);
    if (!seated)
        for (const RowLabel& label : m_SectRowLabels)
            if (label.row == LabelRow::Top)
                SeatWithoutRow(label);
    // In II-II's manhole: between the common lines of its bands' codes, 4
    // off the bands, either side of the code circle in the middle.
    if (std::none_of(m_SectRowLabels.begin(), m_SectRowLabels.end(),
                     [](const RowLabel& label) { return label.row == LabelRow::Manhole; })) {
        m_SectRowLabels.clear();
        return;
    }
    // Where the manhole leaves no room, under the section: between the
    // pieces' width brackets and the lower skeleton strip, leaders up to
    // the pieces' feet.
    const double mid = (top[0].x + top[top.GetSize() - 1].x) / 2.0 + shift;
    if (!SeatRowLabels(LabelRow::Manhole, outline[0].x + kRowGap, outline[6].x - kRowGap,
                       ManholeBandLow() + 4.0 + kRowGap, ManholeBandHigh() - 4.0 - kRowGap, mid - R - kRowGap,
                       mid + R + kRowGap) &&
        !SeatRowLabels(LabelRow::Manhole, outline[0].x + kRowGap, outline[6].x - kRowGap,
                       outline[11].y - kStripDrop + kRowGap, outline[11].y - kBracketDrop - kRowGap, 0.0, 0.0, true))
        for (const RowLabel& label : m_SectRowLabels)
            if (label.row == LabelRow::Manhole)
                SeatWithoutRow(label);
    m_SectRowLabels.clear();
}

GIRDERPLOT_END_NAMESPACE
