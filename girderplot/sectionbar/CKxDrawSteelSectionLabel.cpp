// Bar labels of the drawn section: the codes of the longitudinal bar groups
// with ticks or mirrored leaders, and "N" + code along the transverse bars,
// stirrups and haunch bars.
#include "CKxDrawSteelSection.h"

#include "KxPlotConstants.h"
#include "SectionBarGeometry.h"

#include "CKmExtents3d.h"
#include "CKmMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace sectionbar;

namespace
{
// Tick vector components, the label's run-out and the mirrored-label pair.
constexpr double kTickX = 2.0;
constexpr double kTickY = 5.5;
constexpr double kRunOut = 8.0;
constexpr double kMirrorOffset = 4.0;
constexpr double kMirrorRise = 5.0;
// Transverse bars are drawn this far outside their bar lines.
constexpr double kLineOffset = 0.4;
// Two label circles side by side stand this far apart.
constexpr double kCircleGap = 1.0;
// A code slides along its row in steps of this much to a place this far
// clear of other labels and of the dots (drawn with this radius); where it
// was drawn it need only not overlap them.
constexpr double kSlideStep = 0.25;
constexpr double kCodeGap = 0.5;
constexpr double kTouchGap = -1e-3;
// Without room along its row, a row's leaders meet a circle of its code
// within this many radii.
constexpr double kMergeReach = 6.0;
// A code without room along its row stands up to this many steps farther off.
constexpr int kRises = 5;
constexpr double kRiseStep = 2.0;
// Codes in the way of another stand this far aside while its places are sought.
constexpr double kAsideOffset = 1048576.0;
// A label leads out at most this many slide steps from where it was drawn.
constexpr int kLeadOutSteps = 48;

CKmPoint3d Plus(const CKmPoint3d& p, double dx, double dy)
{
    return CKmPoint3d(p.x + dx, p.y + dy, p.z);
}

// Elements first to last (inclusive) of an array.
CKmPointArray Slice(const CKmPointArray& points, int first, int last)
{
    CKmPointArray out;
    for (int i = std::max(first, 0); i <= last && i < points.GetSize(); ++i)
        out.Add(points[i]);
    return out;
}
} // namespace

CKmPointArray CKxDrawSteelSection::InnerBars(const CKmPointArray& points)
{
    return Slice(points, 1, points.GetSize() - 2);
}

CKmPointArray CKxDrawSteelSection::Projected(const CKmPointArray& bars, double lo, double hi, bool strictHi,
                                             const CKmPoint3d& a, const CKmPoint3d& b)
{
    CKmPointArray out;
    for (int i = 0; i < bars.GetSize(); ++i) {
        const double x = bars[i].x;
        if (Compare(x, lo) >= 0 && (strictHi ? Compare(x, hi) < 0 : Compare(x, hi) <= 0))
            out.Add(AtX(a, b, x));
    }
    return out;
}

CString CKxDrawSteelSection::Code(int slot, bool withN) const
{
    const CString code = m_pSteelMark[slot]->GetSteelCode();
    return withN ? CString(L"N") + code : code;
}

namespace
{
// The span of a row along `along`, measured from `from`.
void RowSpan(const CKmPointArray& bars, const CKmPoint3d& from, const CKmVector3d& along, double& lo, double& hi)
{
    lo = hi = 0.0;
    for (int i = 0; i < bars.GetSize(); ++i) {
        const double t = (bars[i].x - from.x) * along.x + (bars[i].y - from.y) * along.y;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
}


// The middle bar of a row, or the middle between its two middle bars.
CKmPoint3d RowMiddle(const CKmPointArray& bars)
{
    const int n = bars.GetSize();
    return n % 2 == 1 ? bars[n / 2] : CKmCurrency::GetMiddlePoint(bars[n / 2 - 1], bars[n / 2]);
}

CKmVector3d RowDirection(const CKmPointArray& bars)
{
    CKmVector3d along = bars[bars.GetSize() - 1] - bars[0];
    return along / along.GetLength();
}

// The least distance from p to the edges of the closed polygon, negative
// where p lies outside it.
double DepthInside(const CKmPointArray& polygon, const CKmPoint3d& p)
{
    const int n = polygon.GetSize();
    bool inside = false;
    double least = 1e300;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const CKmPoint3d& a = polygon[j];
        const CKmPoint3d& b = polygon[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
        const CKmVector3d ab = b - a;
        const double len2 = ab.x * ab.x + ab.y * ab.y;
        const double t = len2 > 0.0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0, 1.0) : 0.0;
        least = std::min(least, std::hypot(p.x - a.x - t * ab.x, p.y - a.y - t * ab.y));
    }
    return inside ? least : -least;
}

// The lowest and highest points of the closed polygon's edges at x; false
// where none crosses x.
bool SpanAtX(const CKmPointArray& polygon, double x, double& low, double& high)
{
    low = 1e300;
    high = -1e300;
    const int n = polygon.GetSize();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const CKmPoint3d& a = polygon[j];
        const CKmPoint3d& b = polygon[i];
        if ((a.x > x) == (b.x > x) || a.x == b.x)
            continue;
        const double y = a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return low <= high;
}
} // namespace

void CKxDrawSteelSection::MirrorLabel(const CKmPointArray& bars, int sign, int slot) const
{
    const int n = bars.GetSize();
    if (n < 2 || bars[0] == bars[n - 1])
        return;
    const CString code = Code(slot, false);
    const double a = sign * kMirrorOffset;
    const CKmVector3d along = RowDirection(bars);
    const CKmVector3d across(-along.y, along.x, 0.0);
    // The circle stands off the row's middle. Where it finds no room along
    // the row, the row's leaders meet a circle of the same code close by, or
    // else it stands farther off.
    const CKmPoint3d middle = RowMiddle(bars);
    double shift = 0.0;
    double rise = kMirrorRise;
    bool clear = false;
    for (int k = 0; k < kRises && !clear; ++k) {
        rise = kMirrorRise + k * kRiseStep;
        const CKmPoint3d centre = middle + across * (a + sign * rise);
        double lo = 0.0, hi = 0.0;
        RowSpan(bars, centre, along, lo, hi);
        clear = CodeShift(&centre, &along, 1, lo, hi, shift);
        if (!clear && k == 0 && LeadToCode(bars, a, code, centre))
            return;
    }
    // Where it would meet another label or code there, it stands on the
    // common line itself, its leaders running into it, or else at a clear
    // place nearby with a stem.
    const auto meetsLabels = [&](const CKmPoint3d& c) {
        const KxCircle circle{c, m_pParamDocument->m_Steel.m_dCircleSize};
        return !m_LabelRoom.IsFree(circle, kTouchGap) || !m_CodeRoom.IsFree(circle, kTouchGap) ||
               !m_FaceRoom.IsFree(circle, kTouchGap);
    };
    if (!clear && meetsLabels(middle + across * (a + sign * kMirrorRise))) {
        const CKmPoint3d onLine = middle + across * a;
        double lo = 0.0, hi = 0.0;
        RowSpan(bars, onLine, along, lo, hi);
        if (CodeShift(&onLine, &along, 1, lo, hi, shift) && DrawCarriedCode(bars, a, code, along * shift)) {
            AddLeaderBand(bars, a);
            return;
        }
        // A cell with no room left for it sends it out of the section on a
        // long stem.
        const CKmPoint3d preferred = middle + across * (a + sign * kMirrorRise);
        if (CodeAtFreePlace(bars, a, code, preferred) || CodeAfterMakingRoom(bars, a, code, preferred) ||
            CodeOutsideSection(bars, a, code))
            return;
    }
    if (!clear) {
        shift = 0.0;
        rise = kMirrorRise;
    }
    CKdObjectIdArray ids;
    if (!DrawMirrorSteelCode(bars, a, sign * rise, code, &ids))
        return;
    AddLeaderBand(bars, a);
    const CKdObjectIdArray* all[] = {&ids};
    const size_t box = m_CodeBoxes.size();
    MoveCodes(all, &along, 1, shift, code);
    const int m = ids.GetSize();
    if (m_CodeBoxes.size() > box && rise > m_pParamDocument->m_Steel.m_dCircleSize && m >= 3) {
        const CKmPoint3d c = CKmCurrency::GetMiddlePoint(m_CodeBoxes[box].MinPoint(), m_CodeBoxes[box].MaxPoint());
        m_StemmedCodes.push_back({box, ids[m - 3], ids[m - 2], ids[m - 1], c - across * (sign * rise)});
    }
}

bool CKxDrawSteelSection::LeadToCode(const CKmPointArray& bars, double a, const CString& code,
                                     const CKmPoint3d& from) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    int nearest = -1;
    double best = kMergeReach * r;
    for (size_t k = 0; k < m_CodeBoxes.size(); ++k) {
        const CKmPoint3d c = CKmCurrency::GetMiddlePoint(m_CodeBoxes[k].MinPoint(), m_CodeBoxes[k].MaxPoint());
        const double d = std::hypot(c.x - from.x, c.y - from.y);
        if (m_CodeTexts[k] == code && d < best) {
            best = d;
            nearest = static_cast<int>(k);
        }
    }
    if (nearest < 0)
        return false;
    const int n = bars.GetSize();
    const CKmVector3d along = RowDirection(bars);
    const CKmVector3d across(-along.y * a, along.x * a, 0.0);
    // Leaders square to the row to its common line, and a stem from the
    // line's point nearest the circle.
    for (int i = 0; i < n; ++i)
        CKdDraw::CreateEntLine(bars[i], bars[i] + across);
    const CKmPoint3d first = bars[0] + across;
    const CKmPoint3d last = bars[n - 1] + across;
    CKdDraw::CreateEntLine(first, last);
    AddLeaderBand(bars, a);
    const CKmExtents3d& box = m_CodeBoxes[nearest];
    const CKmPoint3d c = CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint());
    const double t =
        std::clamp((c.x - first.x) * along.x + (c.y - first.y) * along.y, 0.0, CKmCurrency::GetDistance(first, last));
    const CKmPoint3d foot = first + along * t;
    if (CKmCurrency::GetDistance(foot, c) > r)
        CKdDraw::CreateEntLine(foot, CKmCurrency::GetLinePointByDistance(c, foot, r));
    return true;
}

void CKxDrawSteelSection::AddLeaderBand(const CKmPointArray& bars, double a) const
{
    const int n = bars.GetSize();
    if (n < 2 || bars[0] == bars[n - 1])
        return;
    const CKmVector3d along = RowDirection(bars);
    const CKmVector3d across(-along.y, along.x, 0.0);
    KxTextRect band;
    band.along = along;
    band.centre = CKmCurrency::GetMiddlePoint(bars[0], bars[n - 1]) + across * (0.5 * a);
    band.halfLength = 0.5 * CKmCurrency::GetDistance(bars[0], bars[n - 1]);
    band.halfHeight = 0.5 * std::fabs(a);
    m_BandRoom.AddFixed(band);
}

bool CKxDrawSteelSection::DrawCarriedCode(const CKmPointArray& bars, double a, const CString& code,
                                          const CKmVector3d& offset) const
{
    CKdObjectIdArray ids;
    if (!DrawMirrorSteelCode(bars, a, 0.0, code, &ids) || ids.GetSize() < 3)
        return false;
    // The last two are the circle and its text.
    CKdObjectIdArray mark;
    mark.Add(ids[ids.GetSize() - 2]);
    mark.Add(ids[ids.GetSize() - 1]);
    EditEntMove(mark, offset);
    const CKmVector3d along = RowDirection(bars);
    const CKdObjectIdArray* all[] = {&ids};
    MoveCodes(all, &along, 1, 0.0, code);
    return true;
}

bool CKxDrawSteelSection::CodeAtFreePlace(const CKmPointArray& bars, double a, const CString& code,
                                          const CKmPoint3d& preferred) const
{
    const int n = bars.GetSize();
    if (n < 2 || bars[0] == bars[n - 1])
        return false;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CKmVector3d along = RowDirection(bars);
    const CKmVector3d across(-along.y, along.x, 0.0);
    const CKmPoint3d middle = RowMiddle(bars);
    const CKmPoint3d from = middle + across * a;
    // The circle keeps inside the cell the preferred place lies in, or
    // outside the section where that lies in none.
    CKmPointArray outline;
    const bool inCell = CellAround(preferred, outline);
    // Nearest first, within the reach of a merged row's leaders.
    for (const CKmVector3d& offset : KxStepsAround(kSlideStep, static_cast<int>(kMergeReach * r / kSlideStep))) {
        const CKmPoint3d c = preferred + offset;
        if (!CodeFits(outline, inCell, from, c))
            continue;
        // Carried from the common line to its place with a stem.
        if (!DrawCarriedCode(bars, a, code, c - from))
            return false;
        if (CKmCurrency::GetDistance(from, c) > r)
            CKdDraw::CreateEntLine(from, CKmCurrency::GetLinePointByDistance(c, from, r));
        AddLeaderBand(bars, a);
        return true;
    }
    return false;
}

bool CKxDrawSteelSection::CodeFits(const CKmPointArray& outline, bool inCell, const CKmPoint3d& from,
                                   const CKmPoint3d& c, bool stemCrossesLeaders) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const double depth = DepthInside(outline, c);
    if (inCell ? depth < r + kCodeGap : depth > -(r + kCodeGap))
        return false;
    if (KxLabelRoom::FirstFree({&m_BandRoom, &m_LabelRoom, &m_CodeRoom, &m_DotRoom, &m_FaceRoom}, {{KxCircle{c, r}}},
                               kCodeGap, kCodeGap) < 0)
        return false;
    if (CKmCurrency::GetDistance(from, c) <= r)
        return true;
    const KxTextRect stem = KxSegmentRect(from, CKmCurrency::GetLinePointByDistance(c, from, r));
    return (stemCrossesLeaders || m_BandRoom.IsClear(stem, kTouchGap)) && m_LabelRoom.IsClear(stem, kTouchGap) &&
           m_CodeRoom.IsClear(stem, kTouchGap) && m_FaceRoom.IsClear(stem, kTouchGap);
}

bool CKxDrawSteelSection::CellAround(const CKmPoint3d& p, CKmPointArray& outline) const
{
    for (int room = 0; room < m_pBoxSection->iRoomNum; ++room) {
        outline.RemoveAll();
        if (m_pBoxSection->GetRoomPointArray(outline, room) > 2 && DepthInside(outline, p) > 0.0)
            return true;
    }
    outline.RemoveAll();
    m_pBoxSection->GetFramePointArray(outline);
    return false;
}

bool CKxDrawSteelSection::CodeOutsideSection(const CKmPointArray& bars, double a, const CString& code) const
{
    const int n = bars.GetSize();
    if (n < 2 || bars[0] == bars[n - 1] || m_arrBotBar.GetSize() < 1)
        return false;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CKmVector3d along = RowDirection(bars);
    const CKmVector3d across(-along.y, along.x, 0.0);
    const CKmPoint3d middle = RowMiddle(bars);
    const CKmPoint3d from = middle + across * a;
    CKmPointArray frame;
    m_pBoxSection->GetFramePointArray(frame);
    double soffit = 0.0, deck = 0.0;
    if (!SpanAtX(frame, from.x, soffit, deck))
        return false;
    // Under the soffit the circle keeps above the bottom bar chain's
    // extension lines, over the deck under the top chain's line.
    const double floor = m_arrBotBar[0].y - kBarChainDrop + kBarChainExtension + r + kCodeGap;
    const double ceiling = std::max({Key(0).y, Key(1).y, Key(4).y}) + kTopChainRise - r - kCodeGap;
    const CKmPoint3d below(from.x, soffit - r - kCodeGap, from.z);
    const CKmPoint3d above(from.x, deck + r + kCodeGap, from.z);
    const bool belowFirst = from.y - soffit <= deck - from.y;
    // From the nearer frame edge outwards, nearest first; the stem crosses
    // the slab and its leaders but no label or code.
    for (const CKmPoint3d& start : {belowFirst ? below : above, belowFirst ? above : below}) {
        const double sign = start.y < from.y ? -1.0 : 1.0;
        for (const CKmVector3d& offset : KxStepsAround(kSlideStep, static_cast<int>(kMergeReach * r / kSlideStep))) {
            if (offset.y * sign < 0)
                continue;
            const CKmPoint3d c = start + offset;
            if (c.y < floor || c.y > ceiling || !CodeFits(frame, false, from, c, true))
                continue;
            if (!DrawCarriedCode(bars, a, code, c - from))
                return false;
            const CKmPoint3d end = CKmCurrency::GetLinePointByDistance(c, from, r);
            CKdDraw::CreateEntLine(from, end);
            // The labels drawn later keep off the long stem.
            m_LabelRoom.AddFixed(KxSegmentRect(from, end));
            AddLeaderBand(bars, a);
            return true;
        }
    }
    return false;
}

bool CKxDrawSteelSection::CodeAfterMakingRoom(const CKmPointArray& bars, double a, const CString& code,
                                              const CKmPoint3d& preferred) const
{
    const int n = bars.GetSize();
    if (n < 2 || bars[0] == bars[n - 1] || m_StemmedCodes.empty())
        return false;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CKmVector3d along = RowDirection(bars);
    const CKmVector3d across(-along.y, along.x, 0.0);
    const CKmPoint3d middle = RowMiddle(bars);
    const CKmPoint3d from = middle + across * a;
    CKmPointArray outline;
    const bool inCell = CellAround(preferred, outline);
    // The places the circle would find without the stemmed codes, nearest
    // first: the codes stand aside from the rooms while they are sought.
    const CKmVector3d aside(kAsideOffset, 0.0, 0.0);
    for (const StemmedCode& s : m_StemmedCodes) {
        m_LabelRoom.Moved(s.circle, aside);
        m_CodeRoom.Moved(s.circle, aside);
    }
    std::vector<CKmPoint3d> wanted;
    for (const CKmVector3d& offset : KxStepsAround(kSlideStep, static_cast<int>(kMergeReach * r / kSlideStep))) {
        const CKmPoint3d c = preferred + offset;
        if (CodeFits(outline, inCell, from, c))
            wanted.push_back(c);
    }
    for (const StemmedCode& s : m_StemmedCodes) {
        m_LabelRoom.Moved(s.circle, -aside);
        m_CodeRoom.Moved(s.circle, -aside);
    }
    // The codes the circle meets there step aside, each to its nearest place
    // clear of the circle, its stem, the row's leader band and the codes
    // moved before it; nothing moves where one finds none. Circles meet
    // as circles.
    KxTextRect band;
    band.along = along;
    band.centre = CKmCurrency::GetMiddlePoint(bars[0], bars[n - 1]) + across * (0.5 * a);
    band.halfLength = 0.5 * CKmCurrency::GetDistance(bars[0], bars[n - 1]);
    band.halfHeight = 0.5 * std::fabs(a);
    std::vector<std::vector<CKmPoint3d>> places(m_StemmedCodes.size());
    std::vector<bool> sought(m_StemmedCodes.size(), false);
    const auto stemOf = [&](const StemmedCode& code, const CKmPoint3d& c) {
        return KxSegmentRect(code.foot, CKmCurrency::GetLinePointByDistance(c, code.foot, r));
    };
    for (const CKmPoint3d& p : wanted) {
        // The circle wanted at p, and its stem from the common line.
        KxLabelRoom circleAt, stemAt;
        circleAt.AddCircle(KxCircle{p, r});
        KxLabelRoom keep = circleAt;
        if (CKmCurrency::GetDistance(from, p) > r) {
            const KxTextRect stem = KxSegmentRect(from, CKmCurrency::GetLinePointByDistance(p, from, r));
            stemAt.AddFixed(stem);
            keep.AddFixed(stem);
        }
        keep.AddFixed(band);
        std::vector<std::pair<size_t, CKmPoint3d>> plan;
        bool placed = true;
        for (size_t k = 0; k < m_StemmedCodes.size() && placed; ++k) {
            const StemmedCode& code = m_StemmedCodes[k];
            const CKmExtents3d& box = m_CodeBoxes[code.box];
            const KxCircle now{CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint()), r};
            if (circleAt.IsFree(now, kCodeGap) && stemAt.IsFree(now, kTouchGap))
                continue;
            if (!sought[k]) {
                places[k] = StemmedCodePlaces(code);
                sought[k] = true;
            }
            const auto free = [&](const CKmPoint3d& c) {
                return keep.IsFree(KxCircle{c, r}, kCodeGap) && keep.IsFree(stemOf(code, c), kTouchGap);
            };
            const auto to = std::find_if(places[k].begin(), places[k].end(), free);
            placed = to != places[k].end();
            if (placed) {
                plan.emplace_back(k, *to);
                keep.AddCircle(KxCircle{*to, r});
                keep.AddFixed(stemOf(code, *to));
            }
        }
        if (!placed || plan.empty())
            continue;
        std::vector<std::pair<size_t, CKmPoint3d>> back;
        for (const auto& [k, c] : plan) {
            const CKmExtents3d& box = m_CodeBoxes[m_StemmedCodes[k].box];
            back.emplace_back(k, CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint()));
            MoveStemmedCode(m_StemmedCodes[k], c);
        }
        if (CodeFits(outline, inCell, from, p) && CodeAtFreePlace(bars, a, code, p))
            return true;
        for (auto it = back.rbegin(); it != back.rend(); ++it)
            MoveStemmedCode(m_StemmedCodes[it->first], it->second);
    }
    return false;
}

std::vector<CKmPoint3d> CKxDrawSteelSection::StemmedCodePlaces(const StemmedCode& code) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const CKmExtents3d& box = m_CodeBoxes[code.box];
    const CKmPoint3d start = CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint());
    CKmPointArray outline;
    const bool inCell = CellAround(start, outline);
    // Clear of the leader bands, the labels and the other codes, itself left out.
    const auto clear = [&](const auto& shape, double gap) {
        return m_BandRoom.IsClearBut(shape, gap, {}) && m_LabelRoom.IsClearBut(shape, gap, code.circle) &&
               m_CodeRoom.IsClearBut(shape, gap, code.circle) && m_FaceRoom.IsClearBut(shape, gap, {});
    };
    const auto fits = [&](const CKmPoint3d& c) {
        const double depth = DepthInside(outline, c);
        if (inCell ? depth < r + kCodeGap : depth > -(r + kCodeGap))
            return false;
        // The stem keeps a length of its own.
        if (CKmCurrency::GetDistance(code.foot, c) < r + kCodeGap)
            return false;
        return clear(KxCircle{c, r}, kCodeGap) && m_DotRoom.IsFree(KxCircle{c, r}, kCodeGap) &&
               clear(KxSegmentRect(code.foot, CKmCurrency::GetLinePointByDistance(c, code.foot, r)), kTouchGap);
    };
    std::vector<CKmPoint3d> places;
    for (const CKmVector3d& offset : KxStepsAround(kSlideStep, static_cast<int>(kMergeReach * r / kSlideStep))) {
        const CKmPoint3d c = start + offset;
        if ((offset.x != 0.0 || offset.y != 0.0) && fits(c))
            places.push_back(c);
    }
    return places;
}

void CKxDrawSteelSection::MoveStemmedCode(const StemmedCode& code, const CKmPoint3d& to) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    CKmExtents3d& box = m_CodeBoxes[code.box];
    const CKmPoint3d from = CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint());
    const CKmVector3d d = to - from;
    CKdObjectIdArray mark;
    mark.Add(code.circle);
    mark.Add(code.text);
    EditEntMove(mark, d);
    // The stem turns and stretches about its foot to meet the circle again.
    const CKmVector3d was = CKmCurrency::GetLinePointByDistance(from, code.foot, r) - code.foot;
    const CKmVector3d now = CKmCurrency::GetLinePointByDistance(to, code.foot, r) - code.foot;
    const double turn = std::atan2(now.y, now.x) - std::atan2(was.y, was.x);
    EditEntTransform(code.stem, CKmMatrix3d::Rotation(turn, CKmVector3d(0.0, 0.0, 1.0), code.foot) *
                                    CKmMatrix3d::Scaling(now.GetLength() / was.GetLength(), code.foot));
    m_LabelRoom.Moved(code.circle, d);
    m_CodeRoom.Moved(code.circle, d);
    box = CKmExtents3d(box.MinPoint() + d, box.MaxPoint() + d);
}

void CKxDrawSteelSection::StepUpLegWhereMet(const CKdObjectId& text, double rotation, double reach) const
{
    KxTextRect rect;
    if (text.IsNull() || !KxLabelRoom::Measure(*this, text, rotation, m_pParamDocument->m_Steel.m_dTextHeight, rect))
        return;
    if (m_LabelRoom.IsClearBut(rect, kTouchGap, text) && m_CodeRoom.IsClear(rect, kTouchGap))
        return;
    // Up its leg, the least step first.
    std::vector<CKmVector3d> offsets;
    std::vector<KxTextRect> candidates;
    for (const double step : KxStepsAlong(kSlideStep, kSlideStep, reach + 1e-9)) {
        if (step <= 0.0)
            continue;
        offsets.push_back(rect.along * step);
        candidates.push_back(rect);
        candidates.back().centre = rect.centre + offsets.back();
    }
    const int k = KxLabelRoom::FirstFree({{&m_LabelRoom, kCircleGap, text}, {&m_CodeRoom, kCodeGap, {}}}, candidates);
    if (k >= 0) {
        EditEntMove(text, offsets[k]);
        m_LabelRoom.Moved(text, offsets[k]);
    }
}

void CKxDrawSteelSection::LeadOut(const CKdObjectId& text, const CKmPoint3d& anchor, const CKmPoint3d& towards,
                                  double gap) const
{
    const double labelGap = gap > 0.0 ? gap : kCodeGap;
    KxTextRect rect;
    if (text.IsNull() || !KxLabelRoom::Measure(*this, text, CKmCurrency::GetLineAngle(anchor, towards),
                                               m_pParamDocument->m_Steel.m_dTextHeight, rect))
        return;
    if (m_LabelRoom.IsClearBut(rect, kTouchGap, text) && m_CodeRoom.IsClear(rect, kTouchGap))
        return;
    const CKmVector3d across(-rect.along.y, rect.along.x, 0.0);
    const double h = m_pParamDocument->m_Steel.m_dTextHeight;
    // The nearest place within the lead-out's reach, any way round the bar;
    // at equal distance the one less along it, then on the label's side.
    const CKmVector3d fromBar = rect.centre - anchor;
    const double side = fromBar.x * across.x + fromBar.y * across.y;
    const std::vector<CKmVector3d> offsets = KxStepsOff(kSlideStep, kLeadOutSteps, rect.along, side);
    std::vector<KxTextRect> candidates;
    candidates.reserve(offsets.size());
    for (const CKmVector3d& offset : offsets) {
        candidates.push_back(rect);
        candidates.back().centre = rect.centre + offset;
    }
    const int k = KxLabelRoom::FirstFree(
        {{&m_LabelRoom, labelGap, text}, {&m_CodeRoom, kCodeGap, {}}, {&m_DotRoom, kCodeGap, {}}}, candidates);
    if (k <= 0)
        return;
    const CKmVector3d offset = offsets[k];
    EditEntMove(text, offset);
    m_LabelRoom.Moved(text, offset);
    // The leader from the bar to the middle of the box's side facing it.
    const CKmVector3d d = anchor - (rect.centre + offset);
    const double c = d.x * across.x + d.y * across.y;
    const CKmPoint3d foot = rect.centre + offset + across * (c > 0 ? rect.halfHeight : -rect.halfHeight);
    if (CKmCurrency::GetDistance(anchor, foot) > 0.5 * h)
        CKdDraw::CreateEntLine(anchor, foot);
}

bool CKxDrawSteelSection::CodeShift(const CKmPoint3d* centres, const CKmVector3d* along, int count, double lo,
                                    double hi, double& shift) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    const std::vector<double> steps = KxStepsAlong(kSlideStep, lo, hi);
    // The first step where every circle is free in every room, the place
    // itself by the touching gap; each step's circles made as it is tried.
    const KxLabelRoom* const rooms[] = {&m_LabelRoom, &m_CodeRoom, &m_DotRoom, &m_FaceRoom};
    std::vector<KxCircle> circles(static_cast<size_t>(std::max(count, 0)));
    // Another code's circle is kept the code gap off even there.
    const auto apart = [&](const KxCircle& c) {
        return std::none_of(m_CodeBoxes.begin(), m_CodeBoxes.end(), [&](const CKmExtents3d& box) {
            const CKmPoint3d o = CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint());
            return std::hypot(o.x - c.centre.x, o.y - c.centre.y) < 2.0 * r + kCodeGap;
        });
    };
    for (size_t i = 0; i < steps.size() && count > 0; ++i) {
        const double gap = i == 0 ? kTouchGap : kCodeGap;
        for (int k = 0; k < count; ++k)
            circles[k] = KxCircle{centres[k] + along[k] * steps[i], r};
        if (std::all_of(circles.begin(), circles.end(), [&](const KxCircle& c) {
                return apart(c) && std::all_of(std::begin(rooms), std::end(rooms),
                                               [&](const KxLabelRoom* room) { return room->IsFree(c, gap); });
            })) {
            shift = steps[i];
            return true;
        }
    }
    shift = 0.0;
    return false;
}

void CKxDrawSteelSection::MoveCodes(const CKdObjectIdArray* const* ids, const CKmVector3d* along, int count,
                                    double shift, const CString& code) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    // The stem is drawn where the circle stands off its common line.
    const int marks = kMirrorRise > r ? 3 : 2;
    for (int k = 0; k < count; ++k) {
        const CKdObjectIdArray& drawn = *ids[k];
        const int n = drawn.GetSize();
        if (n < marks)
            continue;
        CKdObjectIdArray mark;
        for (int i = n - marks; i < n; ++i)
            mark.Add(drawn[i]);
        if (shift != 0.0)
            EditEntMove(mark, along[k] * shift);
        CKmExtents3d box;
        if (!GetEntityGeomExtents(drawn[n - 2], box))
            continue;
        const KxCircle circle{CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint()), r};
        m_CodeRoom.AddCircle(circle, drawn[n - 2]);
        m_LabelRoom.AddCircle(circle, drawn[n - 2]);
        m_CodeBoxes.push_back(box);
        m_CodeTexts.push_back(code);
    }
}

void CKxDrawSteelSection::SlideCodes(const CKdObjectIdArray* const* ids, const CKmPointArray* const* rows, int count,
                                     const CString& code) const
{
    std::vector<CKmPoint3d> centres;
    std::vector<CKmVector3d> along;
    double lo = -1e300, hi = 1e300;
    for (int k = 0; k < count; ++k) {
        CKmExtents3d box;
        const int n = ids[k]->GetSize();
        if (n < 2 || !GetEntityGeomExtents((*ids[k])[n - 2], box))
            return;
        centres.push_back(CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint()));
        along.push_back(RowDirection(*rows[k]));
        double l = 0.0, h = 0.0;
        RowSpan(*rows[k], centres.back(), along.back(), l, h);
        lo = std::max(lo, l);
        hi = std::min(hi, h);
    }
    double shift = 0.0;
    if (!CodeShift(centres.data(), along.data(), count, lo, hi, shift))
        shift = 0.0;
    MoveCodes(ids, along.data(), count, shift, code);
}

CKmPoint3d CKxDrawSteelSection::TickRow(const CKmPointArray& bars, double vy) const
{
    // Five ticks at the start, the middle and the end of the row; a row of
    // fewer bars ticks only the bars it has.
    const int m = bars.GetSize();
    std::set<int> ticked;
    for (int start : {0, m / 2 - 2, m - 5}) {
        for (int i = 0; i < 5; ++i) {
            const int k = start + i;
            if (k >= 0 && k < m && ticked.insert(k).second)
                CKdDraw::CreateEntLine(bars[k], Plus(bars[k], kTickX, vy));
        }
    }
    AddLeaderBand(bars, bars[m - 1].x >= bars[0].x ? vy : -vy);
    const CKmPoint3d a = Plus(bars[0], kTickX, vy);
    const CKmPoint3d end = Plus(bars[m - 1], kTickX, vy);
    CKmPoint3d b = AtX(a, end, end.x + kRunOut);
    if (Compare(a.x, end.x) == 0)
        b = Plus(end, kRunOut, 0);
    return b;
}

int CKxDrawSteelSection::DimPointSteelNum()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKrBoxSection& s = *m_pBoxSection;
    const CKxSteelProtection& cover = m_objSteelDraw.m_SteelProtection;
    const double* od = m_dSteelOutDiam;
    const int cells = s.iRoomNum;
    const CKmPointArray top = InnerBars(m_arrTopBar);
    const CKmPointArray bot = InnerBars(m_arrBotBar);
    SetCurLayer(CKdEnum::LayerDim);
    // The codes keep clear of the centre line and its caption; the labels of
    // the caption alone.
    for (int i = 0; i < m_AxisIds.GetSize(); ++i) {
        CKmExtents3d line;
        if (GetEntityGeomExtents(m_AxisIds[i], line) && !line.ExtentsNull() &&
            line.MaxPoint().x - line.MinPoint().x < 1e-9) {
            m_CodeRoom.AddLine(line.MinPoint(), CKmPoint3d(line.MinPoint().x, line.MaxPoint().y, 0.0));
            continue;
        }
        KxTextRect caption;
        if (KxLabelRoom::Measure(*this, m_AxisIds[i], 0.0, m_pParamDocument->m_Text.m_dNormalHeight, caption) &&
            caption.halfLength > 0.0) {
            m_CodeRoom.AddFixed(caption);
            m_LabelRoom.AddFixed(caption);
        }
    }
    // ... and of the girder depth's text.
    CKdObjectIdArray depth;
    depth.Add(m_DepthDim);
    if (!m_DepthDim.IsNull())
        m_CodeRoom.AddDimTexts(*this, depth);

    // Slot 0: the top layer, ticked, its label beyond the crown.
    if (top.GetSize() > 0) {
        const CKmPoint3d b = TickRow(top, kTickY);
        const CKmPoint3d crown = Plus(key[K::TopCrown], kTickX, kTickY);
        CKdDraw::CreateEntLine(Plus(top[0], kTickX, kTickY), crown);
        DrawSteelCode(crown, b, Code(0, false));
    }

    // The face codes of the cells, drawn last, have no room but across their
    // cells: the codes drawn before them keep off their places, sliding
    // along their long rows or meeting a circle of their own code instead.
    HoldFacePlaces();

    // Slot 1: the top slab's bottom layer, haunch by haunch and cell by cell.
    if (s.GetRoomChopMode() != CKrEnum::ChopTwoStep && top.GetSize() > 0) {
        const double e1 = cover.m_dTopSlabBottomCover + od[14] + od[2] / 2;
        const double d1 = CKmCurrency::GetDistance(Key(11), Key(17));
        CKmPoint3d a, b;
        HaunchLine(Key(11), Key(17), e1, d1, kHalfPi, a, b);
        MirrorLabel(Projected(top, Key(11).x, Key(17).x, false, a, b), -1, 1);
        HaunchLine(Key(12), Key(18), e1, d1, -kHalfPi, a, b);
        MirrorLabel(Projected(top, Key(18).x, Key(12).x, false, a, b), -1, 1);
        if (cells == 1) {
            MirrorLabel(Projected(top, Key(17).x, Key(18).x, false, key[K::TopSlabLeft], key[K::TopSlabRight]), -1, 1);
        } else {
            const CKxSectionCtrlPoint& c = m_CtrlPoint;
            MirrorLabel(Projected(top, Key(17).x, c.m_ptMidWebLeft[0][3].x, false, key[K::TopSlabLeft],
                                  c.m_ptMidWebLeft[0][3]),
                        -1, 1);
            for (int i = 0; i + 2 < cells; ++i) {
                MirrorLabel(Projected(top, s.ptMidWebRight[i][3].x, c.m_ptMidWebLeft[i + 1][3].x, false,
                                      c.m_ptMidWebRight[i][3], c.m_ptMidWebLeft[i + 1][3]),
                            -1, 1);
            }
            for (int i = 0; i + 1 < cells; ++i) {
                HaunchLine(s.ptMidWebLeft[i][2], s.ptMidWebLeft[i][3], e1, d1, -kHalfPi, a, b);
                MirrorLabel(Projected(top, s.ptMidWebLeft[i][3].x, s.ptMidWebLeft[i][2].x, false, a, b), -1, 1);
                HaunchLine(s.ptMidWebRight[i][2], s.ptMidWebRight[i][3], e1, d1, kHalfPi, a, b);
                MirrorLabel(Projected(top, s.ptMidWebRight[i][2].x, s.ptMidWebRight[i][3].x, false, a, b), -1, 1);
            }
            const CKmPoint3d& last = c.m_ptMidWebRight[cells - 2][3];
            MirrorLabel(Projected(top, last.x, Key(18).x, false, key[K::TopSlabRight], last), -1, 1);
        }
    }

    // Slot 2: the bottom slab's top layer.
    if (bot.GetSize() > 0) {
        const double e2 = cover.m_dBotSlabTopCover + od[15] + od[3] / 2;
        const double d2 = CKmCurrency::GetDistance(Key(13), Key(15));
        CKmPoint3d a, b;
        HaunchLine(Key(13), Key(15), e2, d2, -kHalfPi, a, b);
        MirrorLabel(Projected(bot, Key(13).x, Key(15).x, false, a, b), 1, 2);
        HaunchLine(Key(14), Key(16), e2, d2, kHalfPi, a, b);
        MirrorLabel(Projected(bot, Key(16).x, Key(14).x, false, a, b), 1, 2);
        if (cells == 1) {
            MirrorLabel(Projected(bot, Key(15).x, Key(16).x, false, key[K::BotSlabLeft], key[K::BotSlabRight]), 1, 2);
        } else {
            const CKxSectionCtrlPoint& c = m_CtrlPoint;
            MirrorLabel(Projected(bot, Key(15).x, c.m_ptMidWebLeft[0][0].x, false, key[K::BotSlabLeft],
                                  c.m_ptMidWebLeft[0][0]),
                        1, 2);
            for (int i = 0; i + 2 < cells; ++i) {
                MirrorLabel(Projected(bot, s.ptMidWebRight[i][0].x, c.m_ptMidWebLeft[i + 1][0].x, false,
                                      c.m_ptMidWebRight[i][0], c.m_ptMidWebLeft[i + 1][0]),
                            1, 2);
            }
            for (int i = 0; i + 1 < cells; ++i) {
                HaunchLine(s.ptMidWebLeft[i][0], s.ptMidWebLeft[i][1], e2, d2, -kHalfPi, a, b);
                MirrorLabel(Projected(bot, s.ptMidWebLeft[i][0].x, s.ptMidWebLeft[i][1].x, false, a, b), 1, 2);
                HaunchLine(s.ptMidWebRight[i][0], s.ptMidWebRight[i][1], e2, d2, kHalfPi, a, b);
                MirrorLabel(Projected(bot, s.ptMidWebRight[i][1].x, s.ptMidWebRight[i][0].x, false, a, b), 1, 2);
            }
            const CKmPoint3d& last = c.m_ptMidWebRight[cells - 2][0];
            MirrorLabel(Projected(bot, last.x, Key(16).x, false, key[K::BotSlabRight], last), 1, 2);
        }
    }

    // Slot 3: the bottom layer, ticked downwards.
    if (bot.GetSize() > 0) {
        const CKmPoint3d b = TickRow(bot, -kTickY);
        DrawSteelCode(Plus(bot[0], kTickX, -kTickY), b, Code(3, false));
    }

    // Slot 4: the flange underside.
    if (top.GetSize() > 0) {
        if (s.GetArmChopMode() == CKrEnum::ChopTwoStep) {
            MirrorLabel(Projected(top, Key(5).x, Key(9).x, false, key[K::ArmLeft], key[K::HaunchLeft]), -1, 4);
            MirrorLabel(Projected(top, Key(9).x, Key(7).x, true, key[K::HaunchLeft], key[K::ArmWebLeft]), -1, 4);
            MirrorLabel(Projected(top, Key(10).x, Key(6).x, false, key[K::ArmRight], key[K::HaunchRight]), -1, 4);
            MirrorLabel(Projected(top, Key(8).x, Key(10).x, true, key[K::HaunchRight], key[K::ArmWebRight]), -1, 4);
        } else {
            for (int side = 0; side < 2; ++side) {
                const bool left = side == 0;
                const CKmPointArray row =
                    left ? Projected(top, Key(5).x, Key(9).x, false, key[K::ArmLeft], key[K::ArmWebLeft])
                         : Projected(top, Key(10).x, Key(6).x, false, key[K::ArmRight], key[K::ArmWebRight]);
                const int m = row.GetSize();
                if (m == 0)
                    continue;
                const double vx = left ? -kTickX : kTickX;
                const double vy = -4.5;
                CKmPoint3d a = Plus(row[0], vx, vy);
                CKmPoint3d b = Plus(row[m - 1], vx, vy);
                std::set<int> ticked;
                for (int i = 0; i < 3; ++i) {
                    for (int k : {i, m - 3 + i}) {
                        if (k >= 0 && k < m && ticked.insert(k).second)
                            CKdDraw::CreateEntLine(row[k], Plus(row[k], vx, vy));
                    }
                }
                if (left) {
                    a = Compare(a.x, b.x) == 0 ? Plus(a, -kRunOut, 0) : AtX(b, a, a.x - kRunOut);
                    DrawSteelCode(b, a, Code(4, false));
                } else {
                    b = Compare(a.x, b.x) == 0 ? Plus(b, kRunOut, 0) : AtX(a, b, b.x + kRunOut);
                    DrawSteelCode(a, b, Code(4, false));
                }
            }
        }
    }

    // Slots 5 to 7: the outer webs' upper, foot and transition zones.
    const int foot = m_iWebFootCount;
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const CKmPointArray& outer = left ? m_arrLeftWebOuterBar : m_arrRightWebOuterBar;
        const int mid = left ? m_iLeftWebMidCount : m_iRightWebMidCount;
        const int sign = left ? 1 : -1;
        CKmPointArray upper = Slice(outer, 2 + foot + mid, outer.GetSize() - 2);
        upper.Add(key[left ? K::ArmWebLeft : K::ArmWebRight]);
        MirrorLabel(upper, sign, 5);
        MirrorLabel(Slice(outer, 2, 1 + foot), sign, 6);
        const CKmPointArray transition = Slice(outer, 2 + foot, 1 + foot + mid);
        if (transition.GetSize() == 1)
            DrawSteelCode(transition[0], Plus(transition[0], left ? -9.0 : 9.0, -1.5), Code(7, false));
        else
            MirrorLabel(transition, sign, 7);
    }

    // Slot 8: the inner faces of the side webs and the faces of the middle
    // webs, cell by cell, in the places held for them.
    m_FaceRoom.Clear();
    for (int c = 0; c < cells; ++c)
        FacingLabels(c == 0 ? m_arrLeftWebInnerBar : m_arrMidWebRightBar[c - 1],
                     c + 1 == cells ? m_arrRightWebInnerBar : m_arrMidWebLeftBar[c], 8);
    return 1;
}

namespace
{
// The cell's width at the middle of a face's row, across to the other face.
double AcrossCell(const CKmPointArray& row, const CKmPointArray& other)
{
    const CKmPoint3d mid = CKmCurrency::GetMiddlePoint(row[0], row[row.GetSize() - 1]);
    CKmVector3d along = other[other.GetSize() - 1] - other[0];
    along /= along.GetLength();
    const CKmVector3d d = mid - other[0];
    return std::fabs(d.x * along.y - d.y * along.x);
}
} // namespace

bool CKxDrawSteelSection::FacesApart(const CKmPointArray& left, const CKmPointArray& right) const
{
    const int nl = left.GetSize();
    const int nr = right.GetSize();
    const double reach = kMirrorOffset + kMirrorRise + m_pParamDocument->m_Steel.m_dCircleSize;
    return nl < 2 || nr < 2 || left[0] == left[nl - 1] || right[0] == right[nr - 1] ||
           AcrossCell(left, right) >= 2.0 * reach + kCircleGap || AcrossCell(right, left) >= 2.0 * reach + kCircleGap;
}

void CKxDrawSteelSection::HoldFacePlaces() const
{
    const int cells = m_pBoxSection->iRoomNum;
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    for (int c = 0; c < cells; ++c) {
        const CKmPointArray& left = c == 0 ? m_arrLeftWebInnerBar : m_arrMidWebRightBar[c - 1];
        const CKmPointArray& right = c + 1 == cells ? m_arrRightWebInnerBar : m_arrMidWebLeftBar[c];
        if (!FacesApart(left, right))
            continue;
        // As MirrorLabel seeks it: the least rise with a clear place along the row.
        for (const auto& [bars, sign] : {std::pair<const CKmPointArray*, int>{&left, -1}, {&right, 1}}) {
            const int n = bars->GetSize();
            if (n < 2 || (*bars)[0] == (*bars)[n - 1])
                continue;
            const CKmVector3d along = RowDirection(*bars);
            const CKmVector3d across(-along.y, along.x, 0.0);
            for (int k = 0; k < kRises; ++k) {
                const CKmPoint3d centre =
                    RowMiddle(*bars) + across * (sign * (kMirrorOffset + kMirrorRise + k * kRiseStep));
                double lo = 0.0, hi = 0.0, shift = 0.0;
                RowSpan(*bars, centre, along, lo, hi);
                if (CodeShift(&centre, &along, 1, lo, hi, shift)) {
                    m_FaceRoom.AddCircle(KxCircle{centre + along * shift, r});
                    break;
                }
            }
        }
    }
}

void CKxDrawSteelSection::FacingLabels(const CKmPointArray& left, const CKmPointArray& right, int slot) const
{
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    if (FacesApart(left, right)) {
        MirrorLabel(left, -1, slot);
        MirrorLabel(right, 1, slot);
        return;
    }
    // Too narrow for both circles across it: both stand at its middle, one
    // above the other a gap apart, the left face's above, each leader sliding
    // along its face's common line.
    const CString code = Code(slot, false);
    const double wl = AcrossCell(left, right);
    const double wr = AcrossCell(right, left);
    const double riseL = -std::max(r + 0.5, wl / 2.0 - kMirrorOffset);
    const double riseR = std::max(r + 0.5, wr / 2.0 - kMirrorOffset);
    const CKmPointArray* rows[2] = {&left, &right};
    // Where the circles will stand, and whether they find room together.
    CKmPoint3d centre[2];
    CKmVector3d up[2];
    for (int k = 0; k < 2; ++k) {
        const CKmPointArray& row = *rows[k];
        const int n = row.GetSize();
        up[k] = RowDirection(row);
        const CKmVector3d side(-up[k].y, up[k].x, 0.0);
        const CKmPoint3d mid = n % 2 == 1 ? row[n / 2] : CKmCurrency::GetMiddlePoint(row[n / 2 - 1], row[n / 2]);
        centre[k] = mid + side * (k == 0 ? -kMirrorOffset + riseL : kMirrorOffset + riseR);
    }
    const CKmPoint3d middle = CKmCurrency::GetMiddlePoint(centre[0], centre[1]);
    double shifts[2];
    CKmPoint3d stacked[2];
    double lo = -1e300, hi = 1e300;
    for (int k = 0; k < 2; ++k) {
        const CKmVector3d to = middle - centre[k];
        shifts[k] = to.x * up[k].x + to.y * up[k].y + (k == 0 ? 1.0 : -1.0) * (r + kCircleGap / 2.0);
        stacked[k] = centre[k] + up[k] * shifts[k];
        double l = 0.0, h = 0.0;
        RowSpan(*rows[k], stacked[k], up[k], l, h);
        lo = std::max(lo, l);
        hi = std::min(hi, h);
    }
    // Without a clear place they keep the middle unless a label or a code
    // stands there.
    const auto freeOfLabels = [&](const CKmPoint3d& c) {
        return m_LabelRoom.IsFree(KxCircle{c, r}, kTouchGap) && m_CodeRoom.IsFree(KxCircle{c, r}, kTouchGap);
    };
    double together = 0.0;
    if (CodeShift(stacked, up, 2, lo, hi, together) || (freeOfLabels(stacked[0]) && freeOfLabels(stacked[1]))) {
        CKdObjectIdArray ids[2];
        DrawMirrorSteelCode(left, -kMirrorOffset, riseL, code, &ids[0]);
        DrawMirrorSteelCode(right, kMirrorOffset, riseR, code, &ids[1]);
        AddLeaderBand(left, -kMirrorOffset);
        AddLeaderBand(right, kMirrorOffset);
        if (ids[0].GetSize() < 3 || ids[1].GetSize() < 3)
            return;
        for (int k = 0; k < 2; ++k) {
            CKdObjectIdArray mark;
            for (int i = ids[k].GetSize() - 3; i < ids[k].GetSize(); ++i)
                mark.Add(ids[k][i]);
            EditEntMove(mark, up[k] * shifts[k]);
        }
        const CKdObjectIdArray* marks[] = {&ids[0], &ids[1]};
        MoveCodes(marks, up, 2, together, code);
        return;
    }
    // No room for the two: one circle, the left face's, slides along its
    // face's common line to a clear place, or else stands with a stem at the
    // nearest clear place round it; the right face's leaders meet it.
    double lo0 = 0.0, hi0 = 0.0, shift0 = 0.0;
    RowSpan(left, centre[0], up[0], lo0, hi0);
    if (!CodeShift(&centre[0], &up[0], 1, lo0, hi0, shift0) &&
        (CodeAtFreePlace(left, -kMirrorOffset, code, centre[0]) ||
         CodeAfterMakingRoom(left, -kMirrorOffset, code, centre[0]) ||
         CodeOutsideSection(left, -kMirrorOffset, code))) {
        const CKmExtents3d& placed = m_CodeBoxes.back();
        if (!LeadToCode(right, kMirrorOffset, code, CKmCurrency::GetMiddlePoint(placed.MinPoint(), placed.MaxPoint())))
            MirrorLabel(right, 1, slot);
        return;
    }
    CKdObjectIdArray ids;
    DrawMirrorSteelCode(left, -kMirrorOffset, riseL, code, &ids);
    if (ids.GetSize() < 3)
        return;
    AddLeaderBand(left, -kMirrorOffset);
    const CKdObjectIdArray* marks[] = {&ids};
    SlideCodes(marks, rows, 1, code);
    CKmExtents3d box;
    if (!GetEntityGeomExtents(ids[ids.GetSize() - 2], box) ||
        !LeadToCode(right, kMirrorOffset, code, CKmCurrency::GetMiddlePoint(box.MinPoint(), box.MaxPoint())))
        MirrorLabel(right, 1, slot);
}

void CKxDrawSteelSection::KeepSlopeClear(const CKdObjectIdArray& symbol, const CKmPoint3d& from,
                                         const CKmPoint3d& to) const
{
    const int n = symbol.GetSize();
    if (n == 0 || Compare(from.x, to.x) == 0)
        return;
    const CKmPoint3d& left = from.x < to.x ? from : to;
    const CKmPoint3d& right = from.x < to.x ? to : from;
    const CKmVector3d u = (right - left) / CKmCurrency::GetDistance(left, right);
    KxTextRect text;
    CKmExtents3d box;
    if (!KxLabelRoom::Measure(*this, symbol[n - 1], std::atan2(u.y, u.x), m_pParamDocument->m_Text.m_dNormalHeight,
                              text) ||
        !GetEntityGeomExtents(symbol, box))
        return;
    // Its place, then steps along the slope, nearest first, the symbol
    // staying over the slope.
    std::vector<double> shifts{0.0};
    for (int k = 1; k * kSlideStep <= right.x - left.x; ++k) {
        for (const double t : {k * kSlideStep, -k * kSlideStep}) {
            if (box.MinPoint().x + u.x * t >= left.x && box.MaxPoint().x + u.x * t <= right.x)
                shifts.push_back(t);
        }
    }
    std::vector<KxTextRect> candidates;
    for (const double t : shifts) {
        candidates.push_back(text);
        candidates.back().centre = text.centre + u * t;
    }
    const KxSeat seat = m_LabelRoom.Seat(L"E-E slope", candidates, kCodeGap, CKdObjectId(), kTouchGap);
    if (seat.index != 0)
        EditEntMove(symbol, u * shifts[seat.index]);
}

double CKxDrawSteelSection::MidWebStirrupLabelY(int i) const
{
    const CKmPoint3d& l = m_CtrlPoint.m_ptMidWebLeft[i][2];
    return l.y + 0.4 * (m_CtrlPoint.m_ptRoom[i][0].y - l.y);
}

bool CKxDrawSteelSection::FlipOneAcross(const KxLabelRoom::BarLabel& a, const KxLabelRoom::BarLabel& b,
                                        bool onlyWhereClear) const
{
    const double height = m_pParamDocument->m_Steel.m_dTextHeight;
    KxTextRect rect[2];
    if (!KxLabelRoom::Measure(*this, a.text, a.rotation, height, rect[0]) ||
        !KxLabelRoom::Measure(*this, b.text, b.rotation, height, rect[1]) ||
        !KxTextRectsOverlap(rect[0], rect[1], -kCodeGap))
        return false;
    // The offset that stands a label as far from its bar on the other side.
    const KxLabelRoom::BarLabel* labels[] = {&a, &b};
    CKmVector3d flip[2];
    for (int k = 0; k < 2; ++k) {
        const CKmVector3d normal(-rect[k].along.y, rect[k].along.x, 0.0);
        const CKmVector3d off = rect[k].centre - labels[k]->onBar;
        flip[k] = normal * (-2.0 * (off.x * normal.x + off.y * normal.y));
    }
    // The later label first; the first place the labels' gap clear of the
    // room and of the other label, else the later label's.
    const double gap = KxLabelRoom::LabelGap(height);
    int chosen = -1;
    for (const int k : {1, 0}) {
        KxLabelRoom other;
        other.AddFixed(rect[1 - k]);
        KxTextRect moved = rect[k];
        moved.centre = moved.centre + flip[k];
        if (KxLabelRoom::FirstFree({{&m_LabelRoom, gap, {}}, {&other, gap, {}}},
                                   std::vector<KxTextRect>{moved}) == 0) {
            chosen = k;
            break;
        }
    }
    if (chosen < 0 && onlyWhereClear)
        return false;
    if (chosen < 0)
        chosen = 1;
    EditEntMove(labels[chosen]->text, flip[chosen]);
    return true;
}

int CKxDrawSteelSection::DimLineSteelNum()
{
    using K = CKxSectionCtrlPoint;
    const CKmPoint3d* key = m_CtrlPoint.m_ptKey;
    const CKmPoint3d* corner = m_CtrlPoint.m_ptCorner;
    const CKrBoxSection& s = *m_pBoxSection;
    const CKxSteelProtection& cover = m_objSteelDraw.m_SteelProtection;
    const double* od = m_dSteelOutDiam;
    const int cells = s.iRoomNum;
    const double arrowSize = m_pParamDocument->m_Steel.m_dArrowSize;
    const CKdObjectId arrow = CKdDraw::GetBlockId(L"KW-ARROW");
    const double v = kLineOffset;
    SetCurLayer(CKdEnum::LayerDim);
    // Each label may step along its bar by `reach` towards `towards` where it
    // meets a label drawn before it (KxLabelRoom).
    auto align = [this](const CKmPoint3d& at, const CKmPoint3d& towards, int slot, int side,
                        const KxLabelRoom::Reach& reach = {}) {
        CKdObjectId id;
        DrawAlignSteelCode(at, towards, Code(slot, true), side, &id);
        PlaceLabel(id, at, towards, reach);
        return id;
    };

    // Slot 9 over the top bar at a third of the top bars, slot 12 under the
    // bottom bar at a fifth of its length.
    // Where a chain's text stands on the circle (small scales), the circle
    // steps along its bar by its own width.
    const double r = m_pParamDocument->m_Steel.m_dCircleSize;
    // Without room at its full rise it stands closer to its bar.
    struct CodePlace
    {
        CKmPoint3d at;
        double rise;
    };
    auto clearOfChain = [&](const CKmPoint3d& from, double lo, double hi, double rise, auto&& onBar) {
        std::vector<std::vector<KxCircle>> places;
        std::vector<CodePlace> starts;
        const double step = 2.0 * r + 1.0;
        const int steps = static_cast<int>(std::ceil(std::max(from.x - lo, hi - from.x) / step));
        for (const double lift : {1.0, 0.75, 0.6}) {
            for (int k = 0; k <= 2 * steps; ++k) {
                const double x = from.x + ((k + 1) / 2) * (k % 2 == 1 ? 1.0 : -1.0) * step;
                if (Compare(x, lo) < 0 || Compare(x, hi) > 0)
                    continue;
                const CKmPoint3d at = onBar(x);
                places.push_back({KxCircle{Plus(at, 0, lift * rise), r}});
                starts.push_back({at, lift * rise});
            }
        }
        // Beside another text a code keeps a clear gap; at its own place it may touch.
        const int k = KxLabelRoom::FirstFree({&m_LabelRoom}, places, kCircleGap, kTouchGap);
        return k < 0 ? CodePlace{from, rise} : starts[k];
    };
    if (m_arrTopBar.GetSize() > 0) {
        const CKmPoint3d a = Plus(key[K::TopLeft], 0, v);
        const CKmPoint3d b = Plus(key[K::TopCrown], 0, v);
        const CKmPoint3d c = Plus(key[K::TopRight], 0, v);
        auto onTop = [&](double at) { return Compare(at, b.x) <= 0 ? AtX(a, b, at) : AtX(b, c, at); };
        const double x = m_arrTopBar[m_arrTopBar.GetSize() / 3].x + 1;
        const CodePlace p = clearOfChain(onTop(x), a.x + r, c.x - r, 9, onTop);
        DrawSteelCode(p.at, Plus(p.at, 0, p.rise), Code(9, false));
        if (!arrow.IsNull())
            CKdDraw::CreateEntReference(arrow, p.at, arrowSize, -kHalfPi, 0);
    }
    const double yb = key[K::BotLeft].y - v;
    const CodePlace p12 = clearOfChain(
        CKmPoint3d(key[K::BotLeft].x + (key[K::BotRight].x - key[K::BotLeft].x) / 5, yb, 0), key[K::BotLeft].x + r,
        key[K::BotRight].x - r, -9, [&](double at) { return CKmPoint3d(at, yb, 0); });
    DrawSteelCode(p12.at, Plus(p12.at, 0, p12.rise), Code(12, false));
    if (!arrow.IsNull())
        CKdDraw::CreateEntReference(arrow, p12.at, arrowSize, kHalfPi, 0);

    // Stirrups, labelled on both legs (reading upwards). Where a web is too
    // thin for the two labels side by side, a side web's label stands on the
    // far side of its leg where that is clear; else, and on a middle web
    // first (its far sides lie under the haunch labels drawn later), they
    // step apart along the legs; else one stands on the far side all the
    // same. Each may step on down its leg where it meets a label drawn before.
    const double height = m_pParamDocument->m_Steel.m_dTextHeight;
    struct Leg
    {
        CKmPoint3d at, towards;
        int side;
    };
    auto legs = [&](const Leg& a, const Leg& b, int slot, double reach, bool flipFirst) {
        CKdObjectId ids[2];
        const Leg* both[] = {&a, &b};
        KxLabelRoom::BarLabel onBar[2];
        for (int k = 0; k < 2; ++k) {
            DrawAlignSteelCode(both[k]->at, both[k]->towards, Code(slot, true), both[k]->side, &ids[k]);
            onBar[k] = {ids[k], both[k]->at, CKmCurrency::GetLineAngle(both[k]->at, both[k]->towards)};
        }
        if (!(flipFirst && FlipOneAcross(onBar[0], onBar[1], true)) &&
            !m_LabelRoom.StepApart(*this, onBar[0], onBar[1], height, reach))
            FlipOneAcross(onBar[0], onBar[1], false);
        for (int k = 0; k < 2; ++k) {
            PlaceLabel(ids[k], both[k]->at, both[k]->towards, {0.0, reach});
            StepUpLegWhereMet(ids[k], CKmCurrency::GetLineAngle(both[k]->at, both[k]->towards), reach);
        }
    };
    const double webReach = 0.3 * CKmCurrency::GetDistance(key[K::ArmWebLeft], key[K::BotLeft]);
    CKmPoint3d p = CKmCurrency::GetLinePointByDistance(
        key[K::ArmWebLeft], key[K::BotLeft], 0.2 * CKmCurrency::GetDistance(key[K::ArmWebLeft], key[K::BotLeft]));
    legs({p, corner[0], 0}, {AtY(key[K::WebInTopLeft], key[K::WebInBotLeft], p.y), corner[1], 1}, 13, webReach, true);
    p = CKmCurrency::GetLinePointByDistance(key[K::ArmWebRight], key[K::BotRight],
                                            0.2 * CKmCurrency::GetDistance(key[K::ArmWebRight], key[K::BotRight]));
    legs({p, key[K::ArmWebRight], 1}, {AtY(key[K::WebInTopRight], key[K::WebInBotRight], p.y), key[K::WebInTopRight], 0},
         14, webReach, true);

    // Middle-web stirrups, slots 17 on.
    for (int i = 0; i + 1 < cells; ++i) {
        const double y = MidWebStirrupLabelY(i);
        const CKmPoint3d a(m_CtrlPoint.m_ptMidWebLeft[i][2].x, y, 0), b(m_CtrlPoint.m_ptMidWebRight[i][2].x, y, 0);
        // Down to 0.4 of the leg under it: far enough to pass a code circle
        // hanging from the top haunch beside the leg.
        const double reach = std::max(0.0, 0.4 * (y - m_CtrlPoint.m_ptMidWebLeft[i][1].y));
        legs({a, Plus(a, 0, 1), 0}, {b, Plus(b, 0, 1), 1}, 17 + i, reach, false);
    }

    // Flange bars: with a flange haunch, beyond the anchorage at each bend,
    // each label at least half its length (and a gap) from the bend, so that
    // the two labels of one bend stand apart on their own bars.
    if (s.GetArmChopMode() == CKrEnum::ChopTwoStep) {
        const double st = -m_objSteelDraw.m_ChopSteel.m_iAnchorMultiple * m_dSteelDiam[13];
        const CKdParamSteel& label = m_pParamDocument->m_Steel;
        auto beside = [&](const CKmPoint3d& bend, const CKmPoint3d& p, int slot) {
            const double half = 0.5 * Code(slot, true).GetLength() * label.m_dTextHeight * label.m_dWidthFactor;
            const double along = std::max(0.5 * std::fabs(st), half + 2.0 * kLineOffset);
            return CKmCurrency::GetLinePointByDistance(bend, p, along);
        };
        const CKmPoint3d& c9 = key[K::HaunchLeft];
        const CKmPoint3d& c10 = key[K::HaunchRight];
        // A label pointing away from the bend reads along its bar even where
        // its place lies past the anchorage's end (small scales).
        auto onward = [](const CKmPoint3d& bend, const CKmPoint3d& at, const CKmPoint3d& end) {
            return Compare(CKmCurrency::GetDistance(bend, at), CKmCurrency::GetDistance(bend, end)) < 0 ? end
                                                                                                        : at + (end - bend);
        };
        // Room to step along the flange, away from the web: the left label
        // reads towards the web, the right one away from it.
        const double flange = 0.8 * CKmCurrency::GetDistance(c9, key[K::ArmLeft]);
        p = CKmCurrency::GetLinePointByDistance(c9, key[K::ArmLeft], st);
        CKmPoint3d q = beside(c9, p, 26);
        align(q, onward(c9, q, p), 26, 1, {0.0, flange});
        p = CKmCurrency::GetLinePointByDistance(c10, key[K::ArmRight], st);
        align(beside(c10, p, 26), key[K::ArmRight], 26, 1, {flange, 0.0});
        // The haunch's labels, with no room to step at the bend, stand off
        // their bars on a leader where they still meet a text (the web
        // bars' chain under a shallow girder's flange).
        p = CKmCurrency::GetLinePointByDistance(c9, key[K::ArmWebLeft], st);
        q = beside(c9, p, 27);
        const double apart = m_pParamDocument->m_Steel.m_dTextHeight;
        LeadOut(align(q, c9, 27, 1), q, c9, apart);
        p = CKmCurrency::GetLinePointByDistance(c10, key[K::ArmWebRight], st);
        q = beside(c10, p, 27);
        const CKmPoint3d r = onward(c10, q, p);
        LeadOut(align(q, r, 27, 1), q, r, apart);
    } else {
        align(CKmCurrency::GetMiddlePoint(key[K::ArmWebLeft], key[K::ArmLeft]), key[K::ArmWebLeft], 26, 1);
        align(CKmCurrency::GetMiddlePoint(key[K::ArmWebRight], key[K::ArmRight]), key[K::ArmRight], 26, 1);
    }

    if (s.GetRoomChopMode() == CKrEnum::ChopTwoStep)
        return 0;

    // Cell haunch bars: at the side webs, then at both faces of each middle web.
    const double e1 = cover.m_dTopSlabBottomCover + od[14] + od[2] / 2;
    const double e2 = cover.m_dBotSlabTopCover + od[15] + od[3] / 2;
    const double d1 = CKmCurrency::GetDistance(Key(11), Key(17));
    const double d2 = CKmCurrency::GetDistance(Key(13), Key(15));
    struct Stationed
    {
        CKdObjectId id;
        CKmPoint3d at, towards;
        double length = 0.0;
    };
    auto stationed = [&](const CKmPoint3d& from, const CKmPoint3d& to, double e, double l, double angle,
                         bool towardsEnd, int slot, int side) {
        CKmPoint3d a, b;
        HaunchLine(from, to, e, l, angle, a, b);
        Stationed label{CKdObjectId(), CKmCurrency::GetMiddlePoint(a, b), towardsEnd ? b : a, l};
        DrawAlignSteelCode(label.at, label.towards, Code(slot, true), side, &label.id);
        return label;
    };
    // Top and bottom haunch labels of each cell's left and right face.
    std::vector<Stationed> top[2], bottom[2];
    top[0].push_back(stationed(Key(11), Key(17), e1, d1, kHalfPi, true, 28, 1));
    top[1].push_back(stationed(Key(12), Key(18), e1, d1, -kHalfPi, false, 28, 1));
    bottom[0].push_back(stationed(Key(13), Key(15), e2, d2, -kHalfPi, true, 29, 0));
    bottom[1].push_back(stationed(Key(14), Key(16), e2, d2, kHalfPi, false, 29, 0));
    for (int i = 0; i + 1 < cells; ++i) {
        const CKmPoint3d* lf = s.ptMidWebLeft[i];
        const CKmPoint3d* rf = s.ptMidWebRight[i];
        const double lt = CKmCurrency::GetDistance(lf[3], lf[2]);
        const double lb = CKmCurrency::GetDistance(lf[1], lf[0]);
        top[1].insert(top[1].end() - 1, stationed(lf[3], lf[2], e1, lt, kHalfPi, true, 28, 1));
        top[0].push_back(stationed(rf[3], rf[2], e1, lt, -kHalfPi, false, 28, 1));
        bottom[1].insert(bottom[1].end() - 1, stationed(lf[1], lf[0], e2, lb, kHalfPi, false, 29, 0));
        bottom[0].push_back(stationed(rf[1], rf[0], e2, lb, -kHalfPi, true, 29, 0));
    }
    // In a cell too narrow for them the labels of its two faces meet: they
    // step apart along their bars, within their haunch.
    auto onBar = [](const Stationed& s) {
        return KxLabelRoom::BarLabel{s.id, s.at, CKmCurrency::GetLineAngle(s.at, s.towards)};
    };
    for (const std::vector<Stationed>* faces : {top, bottom}) {
        for (int c = 0; c < cells; ++c) {
            m_LabelRoom.StepApart(*this, onBar(faces[0][c]), onBar(faces[1][c]), height,
                                   std::min(faces[0][c].length, faces[1][c].length));
        }
    }
    // Into the view's label room in the order they were drawn; one that meets
    // a label there may step along its bar within its haunch.
    auto place = [&](const Stationed& label) {
        PlaceLabel(label.id, label.at, label.towards, {0.5 * label.length, 0.5 * label.length});
    };
    place(top[0][0]);
    place(top[1][cells - 1]);
    place(bottom[0][0]);
    place(bottom[1][cells - 1]);
    for (int i = 0; i + 1 < cells; ++i) {
        place(top[1][i]);
        place(top[0][i + 1]);
        place(bottom[1][i]);
        place(bottom[0][i + 1]);
    }
    // A haunch label with no room on its bar stands off it with a leader.
    for (const std::vector<Stationed>* faces : {top, bottom}) {
        for (int f = 0; f < 2; ++f) {
            for (const Stationed& label : faces[f])
                LeadOut(label.id, label.at, label.towards);
        }
    }
    return 1;
}

GIRDERPLOT_END_NAMESPACE
