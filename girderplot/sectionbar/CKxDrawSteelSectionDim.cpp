// Dimensions of the drawn section: widths and bar chains above and below,
// slab and web thicknesses, the depth, the outer webs' bar heights, the
// centre line with its caption, slope symbols and the clear-cover notes under
// the flanges. Lengths are measured by the dimension style of the view.
#include "CKxDrawSteelSection.h"

#include "CKdContinueDimInfo.h"
#include "KxChainParts.h"
#include "KxDimRows.h"
#include "KxPlotConstants.h"
#include "SectionBarGeometry.h"

#include "CKmStringOperator.h"
#include "CKmVector3d.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;
using namespace sectionbar;

namespace
{
// Flange chains and the bottom width stand this far under the soffit.
constexpr double kUnderSoffit = 14.0;
// Gap the centre line's caption and the depth's text keep from other texts.
constexpr double kCaptionGap = 0.5;
// Pitch of the caption's characters over a cell or a middle web.
constexpr double kCellPitch = 3.5;
// The bottom layer's ticks reach this far under its bars.
constexpr double kBottomTick = 5.5;
// Overlaps smaller than this are rounding.
constexpr double kTouch = 1e-3;
// A chain text wider than its run, or meeting a neighbour's, slides past
// the run's extension lines: away from what it meets first, else back;
// where that stands on a neighbour's extension line it steps a tier out over
// its run, slid along the tier past what it meets there.
constexpr KxChainMoves kWiderThanItsRun{.gap = 0.5, .slideGap = 1.5, .slideAway = true, .slideBack = true,
                                        .pastWhatItMeets = true, .wider = true, .tiers = 2, .clearOfLines = true};
// The overall width's line stands this far over the chain's points, and
// at least this far over the chain's texts.
constexpr double kOverallRise = 9.0;
constexpr double kOverallOverChain = 0.5;

CKmPoint3d WithY(const CKmPoint3d& p, double y)
{
    return CKmPoint3d(p.x, y, p.z);
}

CKmPoint3d WithX(const CKmPoint3d& p, double x)
{
    return CKmPoint3d(x, p.y, p.z);
}

CKmPoint3d Between(const CKmPoint3d& a, const CKmPoint3d& b, double t)
{
    return CKmCurrency::GetLinePointByFactor(a, b, t);
}

void Align(const CKdDraw& draw, const CKmPoint3d& a, const CKmPoint3d& b, CKdEnum::DimMode mode, double gap, double distance,
           CKdObjectId* out = nullptr)
{
    draw.CreateEntAlignDimension(a, b, mode, gap, distance, CString(), out);
}
} // namespace

int CKxDrawSteelSection::DimSection()
{
    const CKrBoxSection& s = *m_pBoxSection;
    const CKdParamText& text = m_pParamDocument->m_Text;
    SetCurLayer(CKdEnum::LayerDim);
    const double yTop = std::max({Key(0).y, Key(1).y, Key(4).y}) + kTopChainRise;
    const double yUnder = Key(2).y - kUnderSoffit;

    // Overall width and the top-slab bar chain; the chains run on copies so
    // that the owner reads the bar arrays as drawn.
    // The overall widths print what their bar chains add up to. Both chains
    // round their fitted parts from the section's left edge, so that a
    // stretch between the same bars reads alike above and below (48.93, not
    // 48.94 under 48.93).
    const CKmPoint3d datum = Key(0);
    const CString topWhole = KxChainWholeText(*this, m_arrTopBar, CKdEnum::DimHorizontal, &datum);
    const CString botWhole = KxChainWholeText(*this, m_arrBotBar, CKdEnum::DimHorizontal, &datum);
    CKdObjectIdArray topWidth;
    topWidth.Add(CKdObjectId());
    CreateEntAlignDimension(WithY(Key(0), yTop), WithY(Key(1), yTop), CKdEnum::DimHorizontal, 0, kOverallRise,
                            topWhole, &topWidth[0]);
    // The bar chains' texts go into the label room: the circles of the
    // transverse bars keep clear of them.
    if (m_arrTopBar.GetSize() >= 2) {
        CKmPointArray top;
        top.Copy(m_arrTopBar);
        top[0].y = yTop;
        CKdObjectIdArray ids;
        // A text wider than its run slides along the line past its run's
        // extension lines to the first side where it meets no other text:
        // over the line, clear of the extension lines.
        CKdContinueDimInfo info;
        info.m_bAvoidOverlap = 0;
        KxChainDimension(*this, top, CKdEnum::DimHorizontal, 0, 4, info, -1.0, &ids, -1, &datum);
        KxLabelRoom().SeatChainTexts(*this, L"Top bar chain", ids, CKdEnum::DimHorizontal, kWiderThanItsRun);
#if !KXPLOT_PREVIEW_BUILD
        // The overall width rises over all of them, those stepped out a
        // tier too (the preview keeps its texts on the line).
        double rise = kOverallRise;
        for (int i = 0; i < ids.GetSize(); ++i) {
            CKmExtents3d box;
            if (CKdDraw::GetDimTextBox(ids[i], box) && !box.ExtentsNull())
                rise = std::max(rise, box.MaxPoint().y + kOverallOverChain - yTop);
        }
        if (rise > kOverallRise && !topWidth[0].IsNull())
            CKdDraw::EditEntMove(topWidth[0], CKmVector3d(0.0, rise - kOverallRise, 0.0));
#endif
        m_LabelRoom.AddDimTexts(*this, ids);
        // The flange end's depth and the overall width: a label stepping
        // off a bar line keeps clear of their texts too.
        CKdObjectIdArray end;
        end.Add(CKdObjectId());
        Align(*this, Key(0), m_arrTopBar[1], CKdEnum::DimVertical, 0, -3, &end[0]);
        end.Append(topWidth);
        m_BarRoom.AddDimTexts(*this, end);
        // A label with a dimension's line through it steps off it as off a bar.
        m_BarRoom.AddDimLines(*this, end);
    }
    // The dimensions in and beside the section, whose texts the bar labels
    // keep clear of.
    CKdObjectIdArray inside;
    auto kept = [&inside]() -> CKdObjectId* {
        inside.Add(CKdObjectId());
        return &inside[inside.GetSize() - 1];
    };
    // Top-slab thickness half-way between the crown and the left haunch.
    const CKmPoint3d a = AtX(Key(0), Key(4), (Key(4).x + Key(17).x) / 2);
    Align(*this, Moved(a, 0, -s.dTopThick), a, CKdEnum::DimVertical, 0, 0, kept());

    CKdObjectIdArray botChain;
    if (m_arrBotBar.GetSize() >= 2) {
        CKmPointArray bot;
        bot.Copy(m_arrBotBar);
        bot[0].y -= kBarChainDrop;
        KxChainDimension(*this, bot, CKdEnum::DimHorizontal, -2, -kBarChainExtension, CKdContinueDimInfo(), -1.0,
                         &botChain, -1, &datum);
    }
    // The dimensions under the soffit, whose texts the chain's keep clear of.
    CKdObjectIdArray under;
    // Flanges (K0, K9, K7 and K8, K10, K1, the first lowered) and the bottom
    // width under the soffit; their texts keep clear of the bar chain's
    // staggered texts above them (small scales).
    const bool haunch = s.GetArmChopMode() == CKrEnum::ChopTwoStep;
    for (int side = 0; side < 2; ++side) {
        CKmPointArray chain;
        chain.Add(WithY(Key(side == 0 ? 0 : 8), yUnder));
        if (haunch)
            chain.Add(Key(side == 0 ? 9 : 10));
        chain.Add(Key(side == 0 ? 7 : 1));
        CKdObjectIdArray parts;
        CKdDraw::CreateEntContinueDimension(chain, CKdEnum::DimHorizontal, -2, -5, nullptr, &parts);
        for (int i = 0; i < parts.GetSize(); ++i) {
            KxKeepClearOfChain(parts[i], botChain, CKdEnum::DimHorizontal);
            under.Add(parts[i]);
        }
    }
    // The bottom width's text steps clear of the bar chain's staggered texts
    // (narrow cells stagger them down onto its line).
    CKdObjectId bottomWidth;
    CreateEntAlignDimension(WithY(Key(2), yUnder), WithY(Key(3), yUnder), CKdEnum::DimHorizontal, -2, -5, botWhole,
                            &bottomWidth);
    KxKeepClearOfChain(bottomWidth, botChain, CKdEnum::DimHorizontal);
    under.Add(bottomWidth);
    // The inclined webs' feet on the same line, alike.
    const bool inclined = s.GetWebDirectMode() == CKrEnum::WebInclined;
    CKdObjectId left, right;
    if (inclined) {
        const WebFeet feet = InclinedWebFeetTexts(botWhole);
        CreateEntAlignDimension(WithY(Key(2), yUnder), WithY(Key(7), yUnder), CKdEnum::DimHorizontal, -2, -5,
                                feet.left, &left);
        CreateEntAlignDimension(WithY(Key(3), Key(3).y - kUnderSoffit), WithY(Key(8), Key(3).y - kUnderSoffit),
                                CKdEnum::DimHorizontal, -2, -5, feet.right, &right);
        for (const CKdObjectId& foot : {left, right}) {
            if (foot.IsNull())
                continue;
            KxKeepClearOfChain(foot, botChain, CKdEnum::DimHorizontal);
            under.Add(foot);
        }
    }
    // A text wider than its run (an inclined web's foot) stands on its
    // neighbours' extension lines: it steps out under the row's line.
    KxDimRows(*this, CKdEnum::DimHorizontal, yUnder, -1.0).Add(under);
#if !KXPLOT_PREVIEW_BUILD
    // Under the line a foot's text keeps off the web's bottom corner, where
    // the sheets mark the cut through the web downwards: it slides outwards.
    for (int k = 0; k < 2; ++k) {
        const CKdObjectId& foot = k == 0 ? left : right;
        CKmPoint3d x1, x2, on;
        CKmExtents3d box;
        if (foot.IsNull() || !CKdDraw::GetAlignDimEntPoint(foot, &x1, &x2, &on, nullptr) ||
            !CKdDraw::GetDimTextBox(foot, box) || box.MaxPoint().y > on.y)
            continue;
        const double slide = k == 0 ? std::min(0.0, Key(2).x - kCaptionGap - box.MaxPoint().x)
                                    : std::max(0.0, Key(3).x + kCaptionGap - box.MinPoint().x);
        if (slide != 0.0)
            CKdDraw::EditDimMoveText(foot, slide, 0.0, 0, 0);
    }
#endif
    // Chain texts staggered down onto those dimensions' texts or lines step
    // off them.
    KxKeepChainsApart(under, botChain, CKdEnum::DimHorizontal, false, true);
    m_LabelRoom.AddDimTexts(*this, botChain);
    m_BarRoom.AddDimTexts(*this, under);
    // Bottom-slab thickness.
    const CKmPoint3d b = Between(Key(15), Key(16), 0.25);
    CreateEntAlignDimension(b, WithY(b, Key(2).y), CKdEnum::DimVertical, 0, -2,
                            KxBarLengthText(*this, b, WithY(b, Key(2).y), CKdEnum::DimVertical), kept());
    // Web thicknesses at 65 % down the left web's inner face.
    const double h = Between(Key(11), Key(13), 0.65).y;
    Align(*this, AtY(Key(11), Key(13), h), AtY(Key(7), Key(2), h), CKdEnum::DimHorizontal, 0, 0, kept());
    Align(*this, AtY(Key(12), Key(14), h), AtY(Key(8), Key(3), h), CKdEnum::DimHorizontal, 0, 0, kept());
    // With an even cell count the middle web on the axis carries the caption
    // over its thickness.
    const int axisWeb = s.iRoomNum > 1 && s.iRoomNum % 2 == 0 ? s.iRoomNum / 2 - 1 : -1;
    CKdObjectId axisWebDim;
    for (int i = 0; i < s.iRoomNum - 1; ++i) {
        Align(*this, CKmPoint3d(s.ptMidWebLeft[i][1].x, h, 0), CKmPoint3d(s.ptMidWebRight[i][1].x, h, 0),
              CKdEnum::DimHorizontal, 0, 0, i == axisWeb ? &axisWebDim : kept());
    }
    if (!axisWebDim.IsNull())
        inside.Add(axisWebDim);
    // Girder depth, slanted so that it reads apart from the centre line.
    CKdObjectId& depth = m_DepthDim;
    CreateEntAlignDimension(WithY(Key(4), Key(2).y), Key(4), CKdEnum::DimVertical, 0, -2,
                            KxBarLengthText(*this, WithY(Key(4), Key(2).y), Key(4), CKdEnum::DimVertical), &depth);
    if (!depth.IsNull()) {
        CKdDraw::EditDimOblique(depth, KM_PI / 3);
        inside.Add(depth);
    }

    // Centre line and its caption, one character under the other.
    const double xc = (Key(0).x + Key(1).x) / 2;
    const CKmPoint3d c1(xc, yTop + 2, 0);
    CKmPoint3d c2(xc, Key(3).y - 2, 0);
    // A middle cell (odd count) too low for a face code under the caption:
    // the caption reads along a line under the soffit, beside the centre
    // line's end, clear of the bottom layer's ticks.
    const double charHeight = text.m_dNormalHeight;
    const double high = Key(11).y - 8.0;
    const double low = (Key(11).y + Key(13).y) / 2.0 - 1.0;
    const double captionFoot = (high + low) / 2.0 - 2.0 * kCellPitch - charHeight / 2.0;
    const double circle = 2.0 * m_pParamDocument->m_Steel.m_dCircleSize;
    const bool underSoffit = s.iRoomNum > 1 && s.iRoomNum % 2 == 1 && m_arrBotBar.GetSize() > 1 &&
                             captionFoot - Key(13).y < circle + 2.0 * kCaptionGap;
    if (underSoffit)
        c2.y = m_arrBotBar[1].y - kBottomTick - 2.0 * kCaptionGap - charHeight / 2.0;
    SetCurLayer(CKdEnum::LayerCenter);
    CKdDraw::CreateEntLine(c1, c2, &m_AxisIds);
    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    if (underSoffit) {
        CKdObjectId id;
        CKdDraw::CreateEntText(L"箱梁中心线", Moved(c2, 1.0, 0.0), charHeight, text.m_dWidthFactor, 0.0,
                               m_objTextstyleId[CKdEnum::TextstyleDim], CKdEnum::AlignMiddleLeft, &id);
        if (!id.IsNull())
            m_AxisIds.Add(id);
    }
    CKmPoint3d at = Moved(CKmCurrency::GetMiddlePoint(c1, c2), 2, 5);
    double pitch = 4.0;
    if (s.iRoomNum > 1 && !underSoffit) {
        pitch = kCellPitch;
        if (s.iRoomNum % 2 == 0) {
            // A middle web on the axis: the caption hangs from just under its
            // stirrup labels, over its thickness.
            const int k = s.iRoomNum / 2 - 1;
            const CKdParamSteel& label = m_pParamDocument->m_Steel;
            const double half = 0.5 * Code(17 + k, true).GetLength() * label.m_dTextHeight * label.m_dWidthFactor;
            at.y = MidWebStirrupLabelY(k) - half - 1.0 - text.m_dNormalHeight / 2.0;
#if !KXPLOT_PREVIEW_BUILD
            // Its last character stays clear of the thickness's text: the
            // characters close up to no less than their height apart. Where
            // even then they would reach it, the text stands beside the web,
            // past its right extension line and the caption, and the caption
            // closes up towards the web's foot.
            CKmExtents3d box;
            if (!axisWebDim.IsNull() && CKdDraw::GetDimTextBox(axisWebDim, box)) {
                const double lowest = box.MaxPoint().y + kCaptionGap + text.m_dNormalHeight / 2.0;
                if (at.y - 4.0 * text.m_dNormalHeight < lowest) {
                    const double right = std::max(s.ptMidWebRight[k][1].x, at.x + text.m_dNormalHeight / 2.0);
                    CKdDraw::EditDimMoveText(axisWebDim, right + 2.0 * kCaptionGap - box.MinPoint().x, 0.0, 0, 0);
                    const double foot = s.ptMidWebLeft[k][1].y + kCaptionGap + text.m_dNormalHeight / 2.0;
                    pitch = std::clamp((at.y - foot) / 4.0, text.m_dNormalHeight, pitch);
                } else if (at.y - 4.0 * pitch < lowest) {
                    pitch = std::max(text.m_dNormalHeight, (at.y - lowest) / 4.0);
                }
            }
#endif
        } else {
            // The middle cell on the axis: the caption stands between the
            // haunch labels at its top and the bar labels at half height.
            at.y = (high + low) / 2.0 + 2.0 * pitch;
        }
    }
    // Over the axis web a character its thickness's line would run through
    // stands under the line, the rest following, where they all still stand
    // above the web's foot.
    const wchar_t* const caption[] = {L"箱", L"梁", L"中", L"心", L"线"};
    const int last = static_cast<int>(std::size(caption)) - 1;
    const double offLine = text.m_dNormalHeight / 2.0 + kCaptionGap;
    bool underLine = false;
    if (!axisWebDim.IsNull() && axisWeb >= 0) {
        double y = at.y;
        for (int i = 0; i <= last; ++i, y -= pitch) {
            if (std::fabs(y - h) < offLine) {
                underLine = h - offLine - (last - i) * pitch >= s.ptMidWebLeft[axisWeb][1].y + offLine;
                break;
            }
        }
    }
    for (const wchar_t* ch : caption) {
        if (underSoffit)
            break;
        if (underLine && std::fabs(at.y - h) < offLine)
            at.y = h - offLine;
        CKdObjectId id;
        CKdDraw::CreateEntText(ch, at, text.m_dNormalHeight, text.m_dWidthFactor, 0.0,
                               m_objTextstyleId[CKdEnum::TextstyleDim], CKdEnum::AlignMiddleCenter, &id);
        if (!id.IsNull())
            m_AxisIds.Add(id);
        at.y -= pitch;
    }
    // The cage's labels, placed next, keep clear of the caption.
    for (int i = 1; i < m_AxisIds.GetSize(); ++i) {
        KxTextRect caption;
        if (KxLabelRoom::Measure(*this, m_AxisIds[i], 0.0, text.m_dNormalHeight, caption))
            m_LabelRoom.AddFixed(caption);
    }

    // Cross slope on the right half, on both halves for a crowned deck.
    const CKrEnum::TransverseSlope slope = s.GetTransverseSlopeMode();
    // Each slides along the deck clear of the chains' texts.
    if (slope != CKrEnum::SlopeFlat) {
        const CKmPoint3d p = AtX(Key(4), Key(1), Key(8).x);
        CKdObjectIdArray symbol;
        DrawTransSlope(Moved(CKmCurrency::GetMiddlePoint(Key(4), p), 0, 0.5), Moved(p, 0, 0.5), CString(), &symbol);
        KeepSlopeClear(symbol, Key(4), p);
    }
    if (slope == CKrEnum::SlopeCrown) {
        const CKmPoint3d p = AtX(Key(4), Key(0), Key(7).x);
        CKdObjectIdArray symbol;
        DrawTransSlope(Moved(CKmCurrency::GetMiddlePoint(Key(4), p), 0, 0.5), Moved(p, 0, 0.5), CString(), &symbol);
        KeepSlopeClear(symbol, Key(4), p);
    }

    // Bar heights of the outer webs: overall, then the chain with equal spans merged.
    const double xl = Key(0).x + 0.6 * (Key(2).x - Key(0).x);
    const double xr = Key(1).x + 0.6 * (Key(3).x - Key(1).x);
    CKdContinueDimInfo merge;
    merge.SetUnit(true, true, true);
    const CKmPointArray* webs[] = {&m_arrLeftWebOuterBar, &m_arrRightWebOuterBar};
    for (int side = 0; side < 2; ++side) {
        const CKmPointArray& bars = *webs[side];
        if (bars.GetSize() < 2)
            continue;
        const double x = side == 0 ? xl : xr;
        const double dir = side == 0 ? -1.0 : 1.0;
        const int last = bars.GetSize() - 1;
        CKmPointArray chain;
        chain.Copy(bars);
        chain[0].x = x;
        chain[last].x = x;
        CKdObjectIdArray overall;
        overall.Add(CKdObjectId());
        CreateEntAlignDimension(WithX(bars[0], x), WithX(bars[last], x), CKdEnum::DimVertical, 2, 9 * dir,
                                KxChainWholeText(*this, chain, CKdEnum::DimVertical), &overall[0]);
        CKdObjectIdArray parts;
        KxChainDimension(*this, chain, CKdEnum::DimVertical, 2, 4 * dir, merge, -1.0, &parts);
        // A merged text too long for its run ("2X6.15" between two runs of
        // twelve) steps out past its neighbours' extension lines, and the
        // overall moves out past it where it must.
        KxDimRows rows(*this, CKdEnum::DimVertical, x, dir);
        rows.Add(parts);
        // A long merged text ("2X7.484=14.97") staggers out onto the
        // overall's line: the overall's text slides clear of it, and a chain
        // text it still meets steps off.
        if (!overall[0].IsNull()) {
            KxKeepClearOfChain(overall[0], parts, CKdEnum::DimVertical);
            KxKeepChainsApart(overall, parts, CKdEnum::DimVertical);
            rows.Add(overall);
            inside.Add(overall[0]);
            m_WebColumnDims.Add(overall[0]);
        }
        inside.Append(parts);
        m_WebColumnDims.Append(parts);
        // A code seated on these lines reads as struck through.
        m_CodeRoom.AddDimLinesBetweenFeet(*this, parts, CKdEnum::DimVertical);
        m_CodeRoom.AddDimLinesBetweenFeet(*this, overall, CKdEnum::DimVertical);
    }
    m_LabelRoom.AddDimTexts(*this, inside);
    m_BarRoom.AddDimLines(*this, inside);
    if (inclined) {
        DrawWebSlope(CKmPoint3d(Key(0).x + 0.75 * (Key(2).x - Key(0).x), Key(15).y, 0), 0.7);
        DrawWebSlope(CKmPoint3d(Key(3).x + 0.25 * (Key(1).x - Key(3).x), Key(16).y, 0), -0.7);
    }

    DrawCoverNotes();
    return 1;
}

void CKxDrawSteelSection::DrawWebSlope(const CKmPoint3d& at, double size) const
{
    CKdObjectIdArray ids;
    const double ratio = m_pBoxSection->dWebSlope;
    if (!DrawTriangleSlope(at, ratio, size, &ids) || ids.GetSize() < 5)
        return;
    // Its texts, "1" under it and the ratio beside it.
    const double height = m_pParamDocument->m_Text.m_dNormalHeight;
    KxTextRect texts[2];
    if (!KxLabelRoom::Measure(*this, ids[3], 0.0, height, texts[0]) ||
        !KxLabelRoom::Measure(*this, ids[4], kHalfPi, height, texts[1]))
        return;
    const auto clearAt = [&](double dy, double gap) {
        for (KxTextRect moved : texts) {
            moved.centre.y += dy;
            if (!m_LabelRoom.IsClear(moved, gap))
                return false;
        }
        return true;
    };
    // Where a text meets one standing (the web's bar chains), the triangle
    // moves up or down beside the web to the nearest clear place, its foot
    // staying above the soffit and its top under the flange.
    double shift = 0.0;
    if (!clearAt(0.0, -kTouch)) {
        const double rise = std::fabs(4.0 * size) * ratio;
        const double lo = Key(2).y - at.y;
        const double hi = std::min(Key(7).y, Key(8).y) - rise - at.y;
        constexpr double kStep = 0.25;
        for (int k = 1; k * kStep <= std::max(hi, -lo); ++k) {
            for (const double dy : {k * kStep, -k * kStep}) {
                if (dy >= lo && dy <= hi && clearAt(dy, kCaptionGap)) {
                    shift = dy;
                    break;
                }
            }
            if (shift != 0.0)
                break;
        }
        if (shift != 0.0) {
            for (int i = 0; i < ids.GetSize(); ++i)
                EditEntMove(ids[i], CKmVector3d(0.0, shift, 0.0));
        }
    }
    // The codes placed after keep clear of its texts.
    for (KxTextRect t : texts) {
        t.centre.y += shift;
        m_LabelRoom.AddFixed(t);
    }
}

CKxDrawSteelSection::WebFeet CKxDrawSteelSection::InclinedWebFeetTexts(const CString& bottomWidth) const
{
    // Under the soffit the flanges, the inclined webs' feet and the bottom
    // width make one row under the deck's width. The feet print the decimals
    // of the bottom width (one more than the style where it prints whole),
    // rounded from the section's left edge as the bar chains are, and the
    // right foot takes what is left: the row adds up to the deck's width.
    const KxChainStyle style = KxCurrentChainStyle(*this);
    const int styleDecimals = std::max(style.decimals, 0);
    int decimals = styleDecimals + 1;
    double bottom = KxPrintedLength(Key(3).x - Key(2).x, style);
    if (!bottomWidth.IsEmpty()) {
        bottom = std::wcstod(bottomWidth.GetString(), nullptr);
        const int point = bottomWidth.Find(L'.');
        if (point >= 0)
            decimals = std::max(decimals, bottomWidth.GetLength() - point - 1);
    }
    const double unit = std::pow(10.0, decimals);
    const auto rounded = [&](double x) { return std::floor((x - Key(0).x) * style.factor * unit + 0.5 + 1e-6) / unit; };
    const double left = std::round((rounded(Key(2).x) - rounded(Key(7).x)) * unit) / unit;
    const double right =
        std::round((rounded(Key(8).x) - rounded(Key(7).x) - left - bottom) * unit) / unit;
    const auto text = [&](double printed, double measured) {
        // A foot the style prints exactly keeps the dimension's own text.
        if (std::fabs(printed - KxPrintedLength(measured, style)) < 1e-9 &&
            std::fabs(measured * style.factor - printed) < 1e-6)
            return CString();
        return CKmStringOperator::GetRealString(printed, decimals);
    };
    return {text(left, Key(2).x - Key(7).x), text(right, Key(8).x - Key(3).x)};
}

void CKxDrawSteelSection::KeepDepthClearOfCodes() const
{
#if !KXPLOT_PREVIEW_BUILD
    CKmExtents3d text;
    if (m_DepthDim.IsNull() || !CKdDraw::GetDimTextBox(m_DepthDim, text))
        return;
    KxLabelRoom room;
    for (CKmExtents3d box : m_CodeBoxes) {
        box.Offset(kCaptionGap);
        room.AddFixed(KxUprightRect(box));
    }
    for (int i = 0; i < m_AxisIds.GetSize(); ++i) {
        CKmExtents3d box;
        if (CKdDraw::GetEntityGeomExtents(m_AxisIds[i], box)) {
            box.Offset(kCaptionGap);
            room.AddFixed(KxUprightRect(box));
        }
    }
    // Its place, then the nearest places along its line, the text staying
    // between the depth's ends; across the line it would lie on the centre line.
    constexpr double kStep = 0.25;
    const double top = Key(4).y, bottom = Key(2).y;
    std::vector<double> moves{0.0};
    for (double d = kStep; d < top - bottom; d += kStep) {
        for (const double dy : {d, -d}) {
            if (text.MaxPoint().y + dy <= top && text.MinPoint().y + dy >= bottom)
                moves.push_back(dy);
        }
    }
    std::vector<KxTextRect> candidates;
    for (const double dy : moves) {
        candidates.push_back(KxUprightRect(text));
        candidates.back().centre.y += dy;
    }
    const KxSeat seat = room.Seat(L"E-E depth", candidates, 0.0);
    if (seat.free && seat.index != 0) {
        CKdDraw::EditDimMoveText(m_DepthDim, 0.0, moves[seat.index], 0, 0);
        // The bar labels drawn after it keep clear of it.
        CKdObjectIdArray depth;
        depth.Add(m_DepthDim);
        m_LabelRoom.AddDimTexts(*this, depth);
    }
#endif
}

void CKxDrawSteelSection::DrawCoverNotes() const
{
    const double cover = m_objSteelDraw.m_SteelProtection.m_dArmBottomCover * Scale() * 0.1;
    const CString note = CString(L"净") + CKmStringOperator::GetRealString(cover, -2);
    const double arrowSize = m_pParamDocument->m_Steel.m_dArrowSize;
    const CKdObjectId arrow = CKdDraw::GetBlockId(L"KW-ARROW");
    const bool haunch = m_pBoxSection->GetArmChopMode() == CKrEnum::ChopTwoStep;
    SetCurLayer(CKdEnum::LayerDim);
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const CKmPoint3d& tip = Key(left ? 5 : 6);
        const CKmPoint3d& to = Key(left ? (haunch ? 9 : 7) : (haunch ? 10 : 8));
        const CKmPoint3d p1 = Between(tip, to, 0.1);
        const double rotation = CKmCurrency::GetLineAngle(tip, to) + (left ? kHalfPi : -kHalfPi);
        if (!arrow.IsNull())
            CKdDraw::CreateEntReference(arrow, p1, arrowSize, rotation, 0);
        const CKmVector3d u = (left ? to - tip : tip - to).GetNormal().Codirectional();
        const CKmPoint3d p2 = p1 + u * 10.0;
        CKdDraw::CreateEntLine(p1, p2);
        const CKmPoint3d t = p2 + (p1 - p2) * (1.0 / 3.0);
        DrawAlignSteelCode(t, p1, note, left ? 1 : 0);
    }
}

GIRDERPLOT_END_NAMESPACE
