#include "CKxDrawBoxSection.h"
#include "KxPlotConstants.h"
#include "KxRefusal.h"
#include "KxViewScale.h"


#include "CKmCurrency.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Section scale: m_dViewScale[kSectionView] is the denominator of the section's scale.

// The web's point under its top haunch stays above the one over its bottom
// haunch, on both sides.
bool HaunchesClear(const CKrBoxSection& s)
{
    return s.ptWebTopLeft.y > s.ptWebBotLeft.y && s.ptWebTopRight.y > s.ptWebBotRight.y;
}
} // namespace

bool CKxDrawBoxSection::CellsHoldTheirHaunches(const CKrBoxSectionData& data)
{
    CKrBoxSection s;
    static_cast<CKrBoxSectionData&>(s) = data;
    return !s.AnalyseSectionPoint(CKmPoint3d()) || HaunchesClear(s);
}

void CKxDrawBoxSection::RefuseLowCells()
{
    KxRefusal::Refuse(L"箱室净高小于顶板倒角高与底板倒角高之和，无法绘制箱梁断面！\n");
}

CKxDrawBoxSection::CKxDrawBoxSection()
{
    m_dViewScale[kSectionView] = 1.0;
}

CKxDrawBoxSection::CKxDrawBoxSection(const CKxDrawBoxSection& src)
    : CKxDrawSectionBase(src),
      m_SectionData(src.m_SectionData),
      m_pBoxSection(src.m_pBoxSection ? &m_BoxSection : nullptr),
      m_bDimVar(src.m_bDimVar),
      m_bReducedMark(src.m_bReducedMark),
      m_bObliqueWebWidth(src.m_bObliqueWebWidth),
      m_bSplitWebVar(src.m_bSplitWebVar),
      m_BoxSection(src.m_BoxSection)
{
}

CKxDrawBoxSection& CKxDrawBoxSection::operator=(const CKxDrawBoxSection& src)
{
    if (this == &src)
        return *this;
    CKxDrawSectionBase::operator=(src);
    m_SectionData = src.m_SectionData;
    m_pBoxSection = src.m_pBoxSection ? &m_BoxSection : nullptr;
    m_bDimVar = src.m_bDimVar;
    m_bReducedMark = src.m_bReducedMark;
    m_bObliqueWebWidth = src.m_bObliqueWebWidth;
    m_bSplitWebVar = src.m_bSplitWebVar;
    m_BoxSection = src.m_BoxSection;
    return *this;
}

CKxDrawBoxSection::~CKxDrawBoxSection()
{
    m_pBoxSection = nullptr;
}

std::unique_ptr<CKxDrawBoxSection> CKxDrawBoxSection::CreateObject()
{
    return std::make_unique<CKxDrawBoxSection>();
}

int CKxDrawBoxSection::DrawSection(const CKmPoint3d& ptInsert, bool bDim)
{
    const double scale = m_dViewScale[kSectionView];
    if (!KxViewScale::Usable(scale, L"箱梁断面"))
        return 0;
    if (!m_pBoxSection) {
        static_cast<CKrBoxSectionData&>(m_BoxSection) = m_SectionData;
        m_pBoxSection = &m_BoxSection;
        m_BoxSection.Scale(1000.0 / scale);
    }
    if (!m_pBoxSection->AnalyseSectionPoint(ptInsert)) {
        CString text;
        text.Format(L"箱室数%d无效，无法绘制箱梁断面！\n", m_pBoxSection->iRoomNum);
        KxRefusal::Refuse(text);
        return 0;
    }
    if (!HaunchesClear(*m_pBoxSection)) {
        RefuseLowCells();
        return 0;
    }
    SetCurDimstyle(scale);
    DrawSection();
    if (bDim)
        DimSection();
    return 0;
}

void CKxDrawBoxSection::DrawSection()
{
    DrawOutline(*m_pBoxSection, CKdEnum::LayerStruct);
}

CString CKxDrawBoxSection::LegText(double scaledLength) const
{
    const double metres = scaledLength * m_dViewScale[kSectionView] / 1000.0;
    return GetRealStringByUnit(metres, static_cast<CKdEnum::Unit>(3), static_cast<CKdEnum::Unit>(m_eUnit));
}

#if !KXPLOT_PREVIEW_BUILD
// The preview library labels the section with the symbols of its input page
// instead (its own DimSection).
void CKxDrawBoxSection::DimSection()
{
    const CKrBoxSection& s = *m_pBoxSection;
    auto symbol = [this](const wchar_t* text) { return m_bDimVar ? CString(text) : CString(); };
    DimTexts texts;
    texts.bottomWidth = symbol(L"b");
    texts.leftWeb = symbol(L"b1");
    texts.rightWeb = symbol(L"b2");
    texts.bottomSlab = symbol(L"d");
    texts.depth = symbol(L"h");
    texts.outerWeb = symbol(m_bSplitWebVar && s.iRoomNum > 1 ? L"f0" : L"f");
    texts.innerWeb = symbol(m_bSplitWebVar ? L"f1" : L"f");
    DimSectionSteps(s, texts, m_bObliqueWebWidth, m_bReducedMark ? 0.25 : 1.0);
}
#endif

void CKxDrawBoxSection::DrawHaunchLeaders(const CKrBoxSection& s, const KxSectionPlaces& places,
                                          const CKdObjectIdArray& webDims, const CKdObjectIdArray& slabDims)
{
    // A label's shoulder points into its cell, 5 long, shortened down to
    // kMinLeg so that the label ends before the first thing in its way: kClear
    // before the depth text, the caption and the middle web that closes the
    // cell, half that before the depth dimension's line and the centre line.
    // A single cell keeps the strip about its centre line, which holds the
    // depth dimension and the caption, free over the whole depth; with more
    // cells a label passes above or below the depth text and the caption.
    constexpr double kMinLeg = 0.5, kLeg = 5.0, kClear = 1.0;
    // Boxes this close count as meeting.
    constexpr double kTouch = 1e-6;
    // Gap of the document's dimension styles between a dimension line and its
    // text, and the length a depth text (up to five characters) may take.
    constexpr double kDimGap = 0.8, kDepthTextChars = 5.0;
    const CKdParamLeader& leader = m_pParamDocument->m_Leader;
    const double dimText = m_pParamDocument->m_Dimen.m_dTextHeight;
    const KxSectionPlaces::Caption caption = CaptionSize();
    const double xc = (s.ptTopLeft.x + s.ptTopRight.x) / 2.0;
    const double depthX = s.ptCrown.x + places.depthOffset;
    const double depthMid = (s.ptBotLeft.y + s.ptCrown.y) / 2.0;
    const int lastCell = std::max(s.iRoomNum, 1) - 1;
    const double strip = lastCell > 0 ? 0.0 : 1e300;
    struct Obstacle
    {
        double x0, x1, y0, y1, clear;
    };
    const Obstacle obstacles[] = {
        {depthX, depthX, -1e300, 1e300, kClear / 2.0},
        {xc, xc, -1e300, 1e300, kClear / 2.0},
        {depthX - kDimGap - dimText, depthX - kDimGap, depthMid - kDepthTextChars * dimText / 2.0 - strip,
         depthMid + kDepthTextChars * dimText / 2.0 + strip, kClear},
        {places.captionX - caption.width / 2.0, places.captionX + caption.width / 2.0,
         places.captionY - caption.Extent() + caption.height / 2.0 - strip,
         places.captionY + caption.height / 2.0 + strip, kClear},
    };
    // The slabs' thickness texts, in the way of labels landing in the slabs.
    std::vector<Obstacle> slabObstacles;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    struct Label
    {
        CKmPoint3d at;
        double dx = 0.0, dy = 0.0;
        // Room for its shoulder along its landing; its text clear of the
        // other texts.
        bool fits = true, clear = true;
    };
    // A label whose text runs from its landing towards `room`'s far side.
    auto placeToward = [&](const CKmPoint3d& at, bool inwardsRight, int room, bool cellWalls, double dy,
                           const CString& text)
    {
        const double w = CKdDraw::GetVirtualTextWidth(text, style, leader.m_dTextHeight, leader.m_dWidthFactor) +
                         2.0 * leader.m_dOverWidth;
        // The text's band: on the landing, a text height and a margin high.
        const double y0 = at.y + dy - kClear / 2.0, y1 = at.y + dy + leader.m_dTextHeight + kClear;
        double limit = inwardsRight ? 1e300 : -1e300;
        auto block = [&](double x0, double x1, double clear)
        {
            if (inwardsRight && x0 > at.x)
                limit = std::min(limit, x0 - clear);
            else if (!inwardsRight && x1 < at.x)
                limit = std::max(limit, x1 + clear);
        };
        for (const Obstacle& o : obstacles)
            if (o.y0 < y1 && y0 < o.y1)
                block(o.x0, o.x1, o.clear);
        for (const Obstacle& o : slabObstacles)
            if (o.y0 < y1 && y0 < o.y1)
                block(o.x0, o.x1, o.clear);
        if (cellWalls)
        {
            const KxSectionPlaces::Span cell = KxSectionPlaces::CellWidth(s, room, y0, y1);
            if (!cell.Empty())
                block(cell.hi, cell.lo, kClear);
        }
        const double free = inwardsRight ? limit - w - at.x : at.x - w - limit;
        Label label;
        label.at = at;
        label.dy = dy;
        label.fits = free >= kMinLeg;
        label.dx = (inwardsRight ? 1.0 : -1.0) * std::clamp(free, kMinLeg, kLeg);
        return label;
    };
    // Labels point into their cells; one that finds no room there (a narrow,
    // shallow cell whose middle holds the depth text and the caption) turns
    // back towards its web when it has room on that side.
    auto place = [&](const CKmPoint3d& at, bool inwardsRight, double dy, const CString& text)
    {
        const int room = inwardsRight ? 0 : lastCell;
        const Label inward = placeToward(at, inwardsRight, room, lastCell > 0, dy, text);
        if (inward.fits)
            return inward;
        const Label outward = placeToward(at, !inwardsRight, room, true, dy, text);
        return outward.fits ? outward : inward;
    };
    // Set once the labels' boxes can be measured: a single cell's label
    // whose text runs over the depth dimension's line or the centre line
    // moved beside the section where it has room there.
    std::function<Label(const Label&, const CString&)> offStrip = [](const Label& label, const CString&)
    { return label; };
    std::vector<std::pair<Label, CString>> drawnLabels;
    auto draw = [&](const Label& label, const CString& text)
    {
        const Label drawn = lastCell == 0 ? offStrip(label, text) : label;
        DrawLeader(drawn.at, drawn.dx, drawn.dy, text, CString(), CKdEnum::DirectHorizontal);
        drawnLabels.emplace_back(drawn, text);
    };
    // A single cell draws the leaders asked for, one of twins that meet. With more cells a label
    // that finds no room in its cell, or no landing clear of the other
    // texts, is left to its twin in the cell at the other end: of twins both asked for, those that fit (the left one when
    // neither does); of one asked for (reduced marks), its twin when only that fits.
    auto pair = [&](const Label& left, const Label& right, bool wantLeft, bool wantRight, const CString& text,
                    bool meet)
    {
        // Clear of the other texts where either twin is, else room alone.
        const bool clearOnes = (left.fits && left.clear) || (right.fits && right.clear);
        const bool leftFits = left.fits && (left.clear || !clearOnes);
        const bool rightFits = right.fits && (right.clear || !clearOnes);
        bool drawLeft = wantLeft, drawRight = wantRight;
        if (lastCell > 0 && wantLeft && wantRight)
        {
            // Where neither twin lands clear, one of them is enough.
            drawRight = rightFits && (clearOnes || !leftFits);
            drawLeft = leftFits || !rightFits;
        }
        else if (lastCell > 0 && wantLeft != wantRight)
        {
            drawLeft = wantLeft ? leftFits || !rightFits : !rightFits && leftFits;
            drawRight = !drawLeft;
        }
        else if (meet && wantLeft && wantRight)
        {
            // A single cell's twins that meet (a narrow slab between
            // sloped webs): the left one names both haunches.
            drawRight = false;
        }
        if (drawLeft)
            draw(left, text);
        if (drawRight)
            draw(right, text);
    };
    CString top;
    top.Format(L"%s*%s", LegText(s.dTopChopWid), LegText(s.dTopChopHei));
    CString bottom;
    bottom.Format(L"%s*%s", LegText(s.dBotChopWid), LegText(s.dBotChopHei));
    // A label's landing: 7 below its top haunch, 5 above its bottom haunch,
    // moved up or down as little as needed for its text to keep clear of the
    // web thickness texts and of the other label on its side (a shallow
    // section), within its cell's height.
    const double h = leader.m_dTextHeight;
    struct Box
    {
        double x0, x1, y0, y1;
        bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    std::vector<Box> taken, slabTexts;
#if !KXPLOT_PREVIEW_BUILD
    // The preview draws no dimension texts to measure.
    auto measure = [](const CKdObjectIdArray& dims, std::vector<Box>& boxes)
    {
        for (int i = 0; i < dims.GetSize(); ++i)
        {
            CKmExtents3d e;
            if (CKdDraw::GetDimTextBox(dims[i], e))
                boxes.push_back({e.MinPoint().x - kClear, e.MaxPoint().x + kClear, e.MinPoint().y - kClear,
                                 e.MaxPoint().y + kClear});
        }
    };
    measure(webDims, taken);
    measure(slabDims, slabTexts);
#else
    static_cast<void>(webDims);
    static_cast<void>(slabDims);
#endif
    auto textBox = [&](const Label& label, const CString& text)
    {
        const double w =
            CKdDraw::GetVirtualTextWidth(text, style, h, leader.m_dWidthFactor) + 2.0 * leader.m_dOverWidth;
        const double x = label.at.x + label.dx, y = label.at.y + label.dy;
        return label.dx > 0.0 ? Box{x, x + w, y, y + h} : Box{x - w, x, y, y + h};
    };
    // The height of a cell's bottom haunch under a box: the highest point of
    // the haunch's slope within the box's width, the slab's top past it.
    auto haunchUnder = [&s](bool inwardsRight, const Box& box)
    {
        const CKmPoint3d& web = inwardsRight ? s.ptWebBotLeft : s.ptWebBotRight;
        const CKmPoint3d& end = inwardsRight ? s.ptBotChopLeft : s.ptBotChopRight;
        auto at = [&](double x)
        {
            if (std::fabs(end.x - web.x) < 1e-9)
                return end.y;
            const double t = std::clamp((x - web.x) / (end.x - web.x), 0.0, 1.0);
            return web.y + (end.y - web.y) * t;
        };
        return std::max(at(box.x0), at(box.x1));
    };
    // The label nearest its preferred landing in [lo, hi] clear of `taken`
    // (and, `overHaunch`, kClear / 2 over its cell's bottom haunch); the
    // preferred one, marked as not clear, when none is.
    auto settle = [&](const CKmPoint3d& at, bool inwardsRight, double preferred, double lo, double hi,
                      const CString& text, bool overHaunch = false)
    {
        std::vector<double> landings = {preferred};
        for (const Box& b : taken)
            landings.insert(landings.end(), {b.y1, b.y0 - h});
        std::sort(landings.begin() + 1, landings.end(),
                  [&](double a, double b) { return std::fabs(a - preferred) < std::fabs(b - preferred); });
        for (double l : landings)
        {
            if (l < lo - 1e-9 || l > hi + 1e-9)
                continue;
            const Label label = place(at, inwardsRight, l - at.y, text);
            const Box box = textBox(label, text);
            if (overHaunch && box.y0 < haunchUnder(inwardsRight, box) + kClear / 2.0 - 1e-9)
                continue;
            if (std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return b.Meets(box); }))
                return label;
        }
        Label label = place(at, inwardsRight, preferred - at.y, text);
        label.clear = false;
        return label;
    };
    // The deck's height at x: two straight slopes meeting at the crown.
    auto deck = [&s](double x)
    {
        const CKmPoint3d& a = x <= s.ptCrown.x ? s.ptTopLeft : s.ptCrown;
        const CKmPoint3d& b = x <= s.ptCrown.x ? s.ptCrown : s.ptTopRight;
        return std::fabs(b.x - a.x) < 1e-9 ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
    // One side's two labels, between the haunches (the lower one under the
    // upper one) or, in the slabs, each over or under its haunch; true when
    // both land clear.
    auto attempt = [&](const CKmPoint3d& topAt, const CKmPoint3d& botAt, bool inwardsRight, bool inSlabs,
                       bool ordered, bool raised, Label& upper, Label& lower)
    {
        const double lo = botAt.y + kClear / 2.0, hi = topAt.y - h - kClear;
        double upperAt = topAt.y - 7.0, lowerAt = botAt.y + 5.0;
        double upperLo = lo, upperHi = hi, lowerLo = lo, lowerHi = hi;
        if (inSlabs)
        {
            // The top haunch's label lands in the top slab over it, the
            // bottom haunch's in the bottom slab under it.
            const CKmPoint3d& topFlat = inwardsRight ? s.ptTopChopLeft : s.ptTopChopRight;
            const CKmPoint3d& botFlat = inwardsRight ? s.ptBotChopLeft : s.ptBotChopRight;
            upperLo = upperAt = topFlat.y + kClear / 2.0;
            upperHi = deck(topFlat.x) - h - kClear / 2.0;
            lowerHi = lowerAt = botFlat.y - h - kClear / 2.0;
            lowerLo = s.ptBotLeft.y + kClear / 2.0;
        }
        // Labels in the slabs keep clear of the slabs' thickness texts too.
        const size_t own = taken.size();
        if (inSlabs)
        {
            taken.insert(taken.end(), slabTexts.begin(), slabTexts.end());
            for (const Box& b : slabTexts)
                slabObstacles.push_back({b.x0, b.x1, b.y0, b.y1, 0.0});
        }
        // In the top slab the leader starts three quarters along its haunch,
        // leaving room for a label turned back towards the web.
        const CKmPoint3d& topWeb = inwardsRight ? s.ptWebTopLeft : s.ptWebTopRight;
        const CKmPoint3d& topEnd = inwardsRight ? s.ptTopChopLeft : s.ptTopChopRight;
        const CKmPoint3d upperFrom = inSlabs ? topWeb + (topEnd - topWeb) * 0.75 : topAt;
        // Raised, the upper label stands as high as it may, leaving the lower
        // one the most room under it.
        upper = settle(upperFrom, inwardsRight, raised ? upperHi : upperAt, upperLo, upperHi, top);
        // With reduced marks the right cell shows only its bottom haunch's
        // label: nothing above it to keep clear of.
        const Box upperBox = textBox(upper, top);
        const bool both = inwardsRight || !m_bReducedMark;
        if (both)
        {
            taken.push_back({upperBox.x0 - kClear, upperBox.x1 + kClear, upperBox.y0 - kClear, upperBox.y1 + kClear});
            // Between the haunches the labels keep their haunches' order, so
            // that their leaders do not cross.
            if (ordered && !inSlabs)
                lowerHi = std::min(lowerHi, upperBox.y0 - kClear - h - kTouch);
        }
        // Between the haunches the lower label may sink past its haunch's
        // middle down to the bottom slab, as long as it stays over the haunch.
        const CKmPoint3d& botFlat = inwardsRight ? s.ptBotChopLeft : s.ptBotChopRight;
        if (!inSlabs)
            lowerLo = std::min(lowerLo, botFlat.y + kClear / 2.0);
        lower = settle(botAt, inwardsRight, std::min(lowerAt, lowerHi), lowerLo, lowerHi, bottom, !inSlabs);
        taken.resize(own);
        slabObstacles.clear();
        return (upper.clear || !both) && lower.clear;
    };
    // Between the haunches in their haunches' order, so that the leaders
    // do not cross, the upper one raised where the lower needs the room;
    // else as the cell allows (in the slabs where it is too low for a
    // label); else in the slabs, each by its haunch.
    // Between the haunches a lower label over the upper one crosses its leader.
    auto crossed = [](const Label& upper, const Label& lower)
    { return upper.at.y + upper.dy < lower.at.y + lower.dy; };
    auto labels = [&](const CKmPoint3d& topAt, const CKmPoint3d& botAt, bool inwardsRight, Label& upper, Label& lower)
    {
        const bool cellHoldsOne = topAt.y - h - kClear >= botAt.y + kClear / 2.0;
        if (cellHoldsOne && (attempt(topAt, botAt, inwardsRight, false, true, false, upper, lower) ||
                             attempt(topAt, botAt, inwardsRight, false, true, true, upper, lower)))
            return;
        Label ordered = upper, orderedLower = lower;
        if (attempt(topAt, botAt, inwardsRight, !cellHoldsOne, false, false, upper, lower) &&
            !(cellHoldsOne && crossed(upper, lower)))
            return;
        Label otherUpper, otherLower;
        if (cellHoldsOne && attempt(topAt, botAt, inwardsRight, true, true, false, otherUpper, otherLower))
        {
            upper = otherUpper;
            lower = otherLower;
        }
        else if (cellHoldsOne && crossed(upper, lower))
        {
            // Nowhere clear: the labels in their order rather than crossed.
            upper = ordered;
            lower = orderedLower;
        }
    };
    Label topLeft, topRight, bottomLeft, bottomRight;
    labels(CKmCurrency::GetMiddlePoint(s.ptWebTopLeft, s.ptTopChopLeft),
           CKmCurrency::GetMiddlePoint(s.ptWebBotLeft, s.ptBotChopLeft), true, topLeft, bottomLeft);
    labels(CKmCurrency::GetMiddlePoint(s.ptWebTopRight, s.ptTopChopRight),
           CKmCurrency::GetMiddlePoint(s.ptWebBotRight, s.ptBotChopRight), false, topRight, bottomRight);
    // A single cell's twins name the same haunches: a twin whose text would
    // run over the depth dimension's line is left to the other.
    auto overDepth = [&](const Label& label, const CString& text)
    {
        const Box box = textBox(label, text);
        return box.x0 < depthX && depthX < box.x1;
    };
    // Beside the section the text stands off its web's outer face, its
    // leader led out through the web, above the soffit (the width chains
    // run under it), under the flange's root and on the web's side of the
    // halfway point to the flange's tip, where the web's slope mark stands.
    offStrip = [&](const Label& label, const CString& text)
    {
        const Box box = textBox(label, text);
        if (!overDepth(label, text) && !(box.x0 < xc && xc < box.x1))
            return label;
        const bool left = label.at.x < xc;
        const CKmPoint3d& root = left ? s.ptArmRootLeft : s.ptArmRootRight;
        const CKmPoint3d& foot = left ? s.ptBotLeft : s.ptBotRight;
        const double y0 = box.y0, y1 = box.y1;
        auto face = [&](double y) { return CKmCurrency::GetLinePointByCoordinate(root, foot, y, 0).x; };
        const double w = box.x1 - box.x0;
        const double knee = left ? std::min(face(y0), face(y1)) - kClear : std::max(face(y0), face(y1)) + kClear;
        const double far = left ? knee - w : knee + w;
        const double tip = ((left ? s.ptTopLeft.x : s.ptTopRight.x) + foot.x) / 2.0;
        Label out = label;
        out.dx = knee - label.at.x;
        const Box moved = textBox(out, text);
        const Box margin{moved.x0 - kClear, moved.x1 + kClear, moved.y0 - kClear, moved.y1 + kClear};
        const bool room = (left ? far >= tip + kClear : far <= tip - kClear) && y0 >= foot.y + kClear &&
                          y1 <= root.y - kClear &&
                          std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return b.Meets(moved); }) &&
                          std::none_of(drawnLabels.begin(), drawnLabels.end(), [&](const auto& d)
                                       { return textBox(d.first, d.second).Meets(margin); });
        return room ? out : label;
    };
    auto pairOffDepth = [&](const Label& left, const Label& right, bool wantLeft, bool wantRight,
                            const CString& text)
    {
        const bool leftOver = overDepth(left, text), rightOver = overDepth(right, text);
        if (lastCell == 0 && leftOver != rightOver && (wantLeft || wantRight))
        {
            wantLeft = !leftOver;
            wantRight = !rightOver;
        }
        pair(left, right, wantLeft, wantRight, text, textBox(left, text).Meets(textBox(right, text)));
    };
    pairOffDepth(topLeft, topRight, true, !m_bReducedMark, top);
    pairOffDepth(bottomLeft, bottomRight, !m_bReducedMark, true, bottom);
#if !KXPLOT_PREVIEW_BUILD
    // A thin bottom slab's thickness whose line (its arrows' stubs reaching
    // into the cell) still runs through a label slides along the flat of a
    // cell's bottom to the nearest place where its line and text keep clear
    // of the labels, the depth, the centre line and the caption.
    constexpr double kSlide = 0.25;
    std::vector<Box> drawnBoxes, keepOff;
    for (const auto& [label, text] : drawnLabels)
    {
        const Box b = textBox(label, text);
        drawnBoxes.push_back(b);
        keepOff.push_back({b.x0 - kClear, b.x1 + kClear, b.y0 - kClear, b.y1 + kClear});
    }
    for (const Obstacle& o : obstacles)
        keepOff.push_back({o.x0 - o.clear, o.x1 + o.clear, o.y0, o.y1});
    for (int i = 0; i < slabDims.GetSize(); ++i)
    {
        CKmPoint3d x1, x2, on, a, b;
        CKmExtents3d text;
        if (!CKdDraw::GetAlignDimEntPoint(slabDims[i], &x1, &x2, &on, nullptr) ||
            !CKdDraw::GetDimLineEnds(slabDims[i], a, b) || std::fabs(x1.x - x2.x) > kTouch ||
            std::fabs(std::min(x1.y, x2.y) - s.ptBotLeft.y) > kTouch)
            continue;
        const Box line{std::min(a.x, b.x) - kClear / 2.0, std::max(a.x, b.x) + kClear / 2.0, std::min(a.y, b.y),
                       std::max(a.y, b.y)};
        if (std::none_of(drawnBoxes.begin(), drawnBoxes.end(), [&](const Box& l) { return l.Meets(line); }))
            continue;
        const bool hasText = CKdDraw::GetDimTextBox(slabDims[i], text) && !text.ExtentsNull();
        const Box own = hasText ? Box{text.MinPoint().x, text.MaxPoint().x, text.MinPoint().y, text.MaxPoint().y}
                                : line;
        auto clearAt = [&](double dx)
        {
            const Box l{line.x0 + dx, line.x1 + dx, line.y0, line.y1};
            const Box t{own.x0 + dx, own.x1 + dx, own.y0, own.y1};
            return std::none_of(keepOff.begin(), keepOff.end(),
                                [&](const Box& k) { return k.Meets(l) || k.Meets(t); });
        };
        const double slabTop = std::max(x1.y, x2.y);
        std::optional<double> best;
        for (int room = 0; room < std::max(s.iRoomNum, 1); ++room)
        {
            const KxSectionPlaces::Span flat = KxSectionPlaces::CellWidth(s, room, slabTop, slabTop + kTouch);
            for (double x = flat.lo + kClear; x <= flat.hi - kClear; x += kSlide)
                if ((!best || std::fabs(x - x1.x) < std::fabs(*best - x1.x)) && clearAt(x - x1.x))
                    best = x;
        }
        if (best)
            CKdDraw::EditEntMove(slabDims[i], CKmVector3d(*best - x1.x, 0.0, 0.0));
    }
#endif
}

GIRDERPLOT_END_NAMESPACE
