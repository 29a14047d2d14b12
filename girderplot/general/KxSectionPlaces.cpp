#include "KxSectionPlaces.h"

#include "CKrBoxSection.h"

#include "CKmCurrency.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
using PointArray = CArray<CKmPoint3d, CKmPoint3d&>;

// Room left between a caption and its cell's outline, above and below.
constexpr double kCaptionClear = 0.5;
// Step of the search for a caption column beside a middle web.
constexpr double kCaptionStep = 0.25;

// A cell's top between its top haunches and its bottom between its bottom
// haunches. The outline runs from the left top haunch's end down the left
// wall, along the bottom, up the right wall to the right top haunch's end and,
// on a deck that falls both ways, on to the kink of the top slab under the crown.
struct CellEnds
{
    double topLeft = 0.0;
    double topRight = 0.0;
    CKmPoint3d bottomLeft, bottomRight;
};

bool EndsOf(const CKrBoxSection& s, const PointArray& cell, CellEnds& ends)
{
    const int n = cell.GetSize();
    if (n < 3)
        return false;
    int last = n - 1;
    const bool kink = s.GetTransverseSlopeMode() == CKrEnum::SlopeCrown && cell[last].x == s.ptCrown.x &&
                      std::min(cell[0].x, cell[last - 1].x) < s.ptCrown.x &&
                      s.ptCrown.x < std::max(cell[0].x, cell[last - 1].x);
    if (kink)
        --last;
    ends.topLeft = std::min(cell[0].x, cell[last].x);
    ends.topRight = std::max(cell[0].x, cell[last].x);
    // The bottom is the lowest edge.
    int lowest = 0;
    for (int i = 1; i < n; ++i)
        if (cell[i].y + cell[(i + 1) % n].y < cell[lowest].y + cell[(lowest + 1) % n].y)
            lowest = i;
    const CKmPoint3d& a = cell[lowest];
    const CKmPoint3d& b = cell[(lowest + 1) % n];
    ends.bottomLeft = a.x <= b.x ? a : b;
    ends.bottomRight = a.x <= b.x ? b : a;
    return true;
}

KxSectionPlaces::Span Meet(const KxSectionPlaces::Span& a, const KxSectionPlaces::Span& b)
{
    KxSectionPlaces::Span span;
    if (a.Empty() || b.Empty())
        return span;
    span.lo = std::max(a.lo, b.lo);
    span.hi = std::min(a.hi, b.hi);
    return span;
}

// The first character's middle moved so that the caption keeps clear of the
// free height's ends; centred in it when it cannot.
double FitCaption(double y, const KxSectionPlaces::Span& free, const KxSectionPlaces::Caption& c)
{
    if (free.Empty())
        return y;
    const double tail = c.Extent() - c.height / 2.0; // first character's middle to the foot of the last
    if (free.hi - free.lo < c.Extent() + 2.0 * kCaptionClear)
        return (free.hi + free.lo) / 2.0 + c.Extent() / 2.0 - c.height / 2.0;
    if (y + c.height / 2.0 > free.hi - kCaptionClear)
        return free.hi - kCaptionClear - c.height / 2.0;
    if (y - tail < free.lo + kCaptionClear)
        return free.lo + kCaptionClear + tail;
    return y;
}
} // namespace

KxSectionPlaces::Span KxSectionPlaces::CellSpan(const CKrBoxSection& s, int room, double at, bool vertical)
{
    Span span;
    PointArray cell;
    const int n = s.GetRoomPointArray(cell, room);
    for (int i = 0; i < n; ++i)
    {
        const CKmPoint3d& a = cell[i];
        const CKmPoint3d& b = cell[(i + 1) % n];
        const double a0 = vertical ? a.x : a.y, b0 = vertical ? b.x : b.y;
        const double a1 = vertical ? a.y : a.x, b1 = vertical ? b.y : b.x;
        if (at < std::min(a0, b0) || at > std::max(a0, b0))
            continue;
        if (a0 == b0)
        {
            span.lo = std::min({span.lo, a1, b1});
            span.hi = std::max({span.hi, a1, b1});
            continue;
        }
        const double v = a1 + (b1 - a1) * (at - a0) / (b0 - a0);
        span.lo = std::min(span.lo, v);
        span.hi = std::max(span.hi, v);
    }
    return span;
}

KxSectionPlaces::Span KxSectionPlaces::CellHeight(const CKrBoxSection& s, int room, double x0, double x1)
{
    return Meet(CellSpan(s, room, x0, true), CellSpan(s, room, x1, true));
}

KxSectionPlaces::Span KxSectionPlaces::CellWidth(const CKrBoxSection& s, int room, double y0, double y1)
{
    return Meet(CellSpan(s, room, y0, false), CellSpan(s, room, y1, false));
}

KxSectionPlaces KxSectionPlaces::Of(const CKrBoxSection& s, double yTop, const Caption& caption)
{
    KxSectionPlaces p;
    const int rooms = std::max(s.iRoomNum, 1);
    const int webs = std::min(rooms - 1, CKrBoxSection::MID_WEB_ROWS);
    const double xc = (s.ptTopLeft.x + s.ptTopRight.x) / 2.0;
    int cell = 0;
    for (int web = 0; web < webs; ++web)
    {
        const double left = std::min(s.ptMidWebLeft[web][1].x, s.ptMidWebLeft[web][2].x);
        const double right = std::max(s.ptMidWebRight[web][1].x, s.ptMidWebRight[web][2].x);
        if (left <= xc && right >= xc)
            p.centreWeb = web;
        else if (right < xc)
            cell = web + 1;
    }
    p.slabCell = p.centreWeb >= 0 ? p.centreWeb : cell;
    p.captionCell = p.centreWeb >= 0 ? p.centreWeb + 1 : cell;

    // Slab thicknesses: half-way from the crown to the left top haunch and a
    // quarter across the bottom; in the cell left of a middle web on the
    // centre line, half-way across its top and three quarters across its
    // bottom, so that the text on the left of the dimension keeps off the left
    // haunch and the dimension off the web's haunch and the depth beside it.
    p.topSlabX = (s.ptCrown.x + s.ptTopChopLeft.x) / 2.0;
    p.bottomSlab = CKmCurrency::GetLinePointByFactor(s.ptBotChopLeft, s.ptBotChopRight, 0.25);
    PointArray points;
    CellEnds ends;
    if (rooms > 1 && s.GetRoomPointArray(points, p.slabCell) > 0 && EndsOf(s, points, ends))
    {
        p.topSlabX = ends.topLeft < s.ptCrown.x && s.ptCrown.x < ends.topRight ? (s.ptCrown.x + ends.topLeft) / 2.0
                                                                               : (ends.topLeft + ends.topRight) / 2.0;
        p.bottomSlab =
            CKmCurrency::GetLinePointByFactor(ends.bottomLeft, ends.bottomRight, p.centreWeb >= 0 ? 0.75 : 0.25);
    }

    const double ym = (yTop + 2.0 + (s.ptBotRight.y - 2.0)) / 2.0;
    p.captionX = xc + 2.0;
    if (p.centreWeb >= 0)
    {
        const int w = p.centreWeb;
        p.depthOffset = std::min(s.ptMidWebLeft[w][1].x, s.ptMidWebLeft[w][2].x) - 2.0 - s.ptCrown.x;
        // Beside the web, moved away from it until its haunches leave the
        // caption its height; the roomiest column when none does.
        const double start = std::max(s.ptMidWebRight[w][1].x, s.ptMidWebRight[w][2].x) + 2.0;
        const Span across = CellSpan(s, p.captionCell, ym, false);
        const double end = across.Empty() ? start : (across.lo + across.hi) / 2.0;
        const double need = caption.Extent() + 2.0 * kCaptionClear;
        double best = start, bestHeight = -1e300;
        for (int k = 0; k == 0 || start + k * kCaptionStep <= end; ++k)
        {
            const double x = start + k * kCaptionStep;
            const Span free = CellHeight(s, p.captionCell, x - caption.width / 2.0, x + caption.width / 2.0);
            const double height = free.Empty() ? -1e300 : free.hi - free.lo;
            if (height > bestHeight)
                best = x, bestHeight = height;
            if (height >= need)
                break;
        }
        p.captionX = best;
    }
    const Span free = CellHeight(s, p.captionCell, p.captionX - caption.width / 2.0, p.captionX + caption.width / 2.0);
    p.captionY = FitCaption(ym + 10.0, free, caption);
    return p;
}

GIRDERPLOT_END_NAMESPACE
