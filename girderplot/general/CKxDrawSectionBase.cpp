#include "CKxDrawSectionBase.h"
#include "KxDrawLines.h"
#include "KxChainParts.h"

#include "CKrBoxSection.h"

#include "CKmCurrency.h"
#include "CKmExtents3d.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <vector>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
CKdObjectIdArray* const kNoIds = nullptr;
const wchar_t* const kCaption[] = {L"箱", L"梁", L"中", L"心", L"线"};

using KxDrawLines::At;

void Dim(const CKdDraw& draw, const CKmPoint3d& p1, const CKmPoint3d& p2, CKdEnum::DimMode mode, double first, double second,
         const CString& text = CString(), CKdObjectIdArray* ids = kNoIds)
{
    draw.CreateEntAlignDimension(p1, p2, mode, first, second, text, ids);
}

// A horizontal chain brings its points to the level of the first one; its
// parts print values that add up to `total` (KxAddUpDimensions), which it returns.
std::vector<double> Chain(const CKdDraw& draw, std::initializer_list<CKmPoint3d> list, double first, double second,
                          double total)
{
    CKmPointArray points;
    std::vector<double> lengths;
    for (CKmPoint3d p : list) {
        if (points.GetSize() > 0)
            lengths.push_back(std::fabs(p.x - points[points.GetSize() - 1].x));
        points.Add(p);
    }
    CKdObjectIdArray ids;
    draw.CreateEntContinueDimension(points, CKdEnum::DimHorizontal, first, second, nullptr, &ids);
    return KxAddUpDimensions(draw, ids, lengths, total);
}

} // namespace

CKmPoint3d CKxDrawSectionBase::TopPointAt(const CKrBoxSection& s, double x)
{
    const CKmPoint3d& edge = x <= s.ptCrown.x ? s.ptTopLeft : s.ptTopRight;
    return CKmCurrency::GetLinePointByCoordinate(edge, s.ptCrown, x, 1);
}

void CKxDrawSectionBase::DrawOutline(const CKrBoxSection& s, CKdEnum::Layer cellLayer) const
{
    SetCurLayer(CKdEnum::LayerStruct);
    CKmPointArray points;
    s.GetFramePointArray(points);
    CKdDraw::CreateEntPolyline(points, nullptr, false, kNoIds);
    SetCurLayer(cellLayer);
    for (int room = 0; room < s.iRoomNum; ++room) {
        if (s.GetRoomPointArray(points, room) > 0)
            CKdDraw::CreateEntPolyline(points, nullptr, true, kNoIds);
    }
}

void CKxDrawSectionBase::DimLeftFlangeEdge(const CKrBoxSection& s)
{
    Dim(*this, s.ptArmEndLeft, s.ptTopLeft, CKdEnum::DimVertical, 0, -3);
}

void CKxDrawSectionBase::DrawHaunchLeaders(const CKrBoxSection&, const KxSectionPlaces&, const CKdObjectIdArray&,
                                           const CKdObjectIdArray&)
{
}

KxSectionPlaces::Caption CKxDrawSectionBase::CaptionSize() const
{
    const CKdParamText& text = m_pParamDocument->m_Text;
    KxSectionPlaces::Caption caption;
    caption.height = text.m_dNormalHeight;
    for (const wchar_t* c : kCaption)
        caption.width = std::max(caption.width, CKdDraw::GetVirtualTextWidth(c, m_objTextstyleId[CKdEnum::TextstyleDim],
                                                                             text.m_dNormalHeight, text.m_dWidthFactor));
    return caption;
}

KxSectionPlaces CKxDrawSectionBase::PlacesOf(const CKrBoxSection& s) const
{
    return KxSectionPlaces::Of(s, std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y}), CaptionSize());
}

void CKxDrawSectionBase::DimSectionSteps(const CKrBoxSection& s, const DimTexts& texts, int obliqueWebWidth,
                                         double triangleSize)
{
    const bool haunchedFlange = s.GetArmChopMode() == CKrEnum::ChopMode(3);
    const bool inclined = s.GetWebDirectMode() == CKrEnum::WebDirect(1);
    const double yTop = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y});
    const double y2 = s.ptBotLeft.y;
    KxSectionPlaces places = PlacesOf(s);

    SetCurLayer(CKdEnum::LayerDim);
    // Widths above the deck; the rows under it add up to them as printed
    // (inclined webs' feet, fitted across the cell, would round apart).
    const KxChainStyle style = KxCurrentChainStyle(*this);
    Dim(*this, At(s.ptTopLeft.x, yTop), At(s.ptTopRight.x, yTop), CKdEnum::DimHorizontal, 0, 9);
    const std::vector<double> top =
        Chain(*this, {At(s.ptTopLeft.x, yTop), s.ptArmRootLeft, s.ptArmRootRight, s.ptTopRight}, 0, 4,
              KxPrintedLength(s.ptTopRight.x - s.ptTopLeft.x, style));
    // Flange thicknesses.
    DimLeftFlangeEdge(s);
    Dim(*this, s.ptArmEndRight, s.ptTopRight, CKdEnum::DimVertical, 1, 3);
    CKdObjectIdArray slabs;
    Dim(*this, s.ptArmRootLeft, TopPointAt(s, s.ptArmRootLeft.x), CKdEnum::DimVertical, 0, 0, CString(), &slabs);
    Dim(*this, s.ptArmRootRight, TopPointAt(s, s.ptArmRootRight.x), CKdEnum::DimVertical, 0, 0, CString(), &slabs);
    if (haunchedFlange) {
        Dim(*this, s.ptArmChopLeft, TopPointAt(s, s.ptArmChopLeft.x), CKdEnum::DimVertical, 0, 0);
        Dim(*this, s.ptArmChopRight, TopPointAt(s, s.ptArmChopRight.x), CKdEnum::DimVertical, 0, 0);
    }
    // Top slab, beside the crown.
    const CKmPoint3d slabTop = TopPointAt(s, places.topSlabX);
    Dim(*this, At(slabTop.x, slabTop.y - s.dTopThick), slabTop, CKdEnum::DimVertical, 0, 0, CString(), &slabs);
#if !KXPLOT_PREVIEW_BUILD
    // A cell whose top peaks at the crown holds that thickness on the crown:
    // the depth's line, left of it, stands left of its text too.
    constexpr double kDepthLineClear = 0.5;
    CKmExtents3d slabText;
    const double depthX = s.ptCrown.x + places.depthOffset;
    if (slabs.GetSize() > 0 && CKdDraw::GetDimTextBox(slabs[slabs.GetUpperBound()], slabText) &&
        !slabText.ExtentsNull() && slabText.MinPoint().x < depthX + kDepthLineClear &&
        slabText.MaxPoint().x > depthX - kDepthLineClear)
        places.depthOffset = slabText.MinPoint().x - kDepthLineClear - s.ptCrown.x;
#endif
    // Widths below the bottom, on one dimension line 6 units under it.
    const double leftArm = top.size() == 3 ? top[0] : KxPrintedLength(s.ptArmRootLeft.x - s.ptTopLeft.x, style);
    const double between = top.size() == 3 ? top[1] : KxPrintedLength(s.ptArmRootRight.x - s.ptArmRootLeft.x, style);
    const double rightArm = top.size() == 3 ? top[2] : KxPrintedLength(s.ptTopRight.x - s.ptArmRootRight.x, style);
    if (haunchedFlange) {
        Chain(*this, {At(s.ptTopLeft.x, y2), s.ptArmChopLeft, s.ptArmRootLeft}, -2, -4, leftArm);
        Chain(*this, {At(s.ptArmRootRight.x, y2), s.ptArmChopRight, s.ptTopRight}, -2, -4, rightArm);
    } else {
        Chain(*this, {At(s.ptTopLeft.x, y2), s.ptArmRootLeft}, -2, -4, leftArm);
        Chain(*this, {At(s.ptArmRootRight.x, y2), s.ptTopRight}, -2, -4, rightArm);
    }
    // The bottom width and the inclined webs' feet fill the width between
    // the flange roots; symbols ("b", "b1", "b2") stay as they are.
    CKdObjectIdArray feet;
    std::vector<double> lengths{s.ptBotRight.x - s.ptBotLeft.x};
    Dim(*this, s.ptBotLeft, s.ptBotRight, CKdEnum::DimHorizontal, -2, -4, inclined ? texts.bottomWidth : CString(),
        &feet);
    if (inclined) {
        Dim(*this, s.ptBotLeft, s.ptArmRootLeft, CKdEnum::DimHorizontal, -2, -4, texts.leftWeb, &feet);
        Dim(*this, s.ptBotRight, s.ptArmRootRight, CKdEnum::DimHorizontal, -2, -4, texts.rightWeb, &feet);
        lengths.push_back(std::fabs(s.ptArmRootLeft.x - s.ptBotLeft.x));
        lengths.push_back(std::fabs(s.ptArmRootRight.x - s.ptBotRight.x));
    }
    constexpr double kSameWidth = 1e-6;
    const bool numbers = !inclined || (texts.leftWeb.IsEmpty() && texts.bottomWidth.IsEmpty() && texts.rightWeb.IsEmpty());
    if (numbers && std::fabs(std::accumulate(lengths.begin(), lengths.end(), 0.0) -
                             (s.ptArmRootRight.x - s.ptArmRootLeft.x)) < kSameWidth)
        KxAddUpDimensions(*this, feet, lengths, between);
    // Bottom slab, a quarter across the cell (KxSectionPlaces).
    const CKmPoint3d& slabBottom = places.bottomSlab;
    Dim(*this, slabBottom, At(slabBottom.x, y2), CKdEnum::DimVertical, 0, -2, texts.bottomSlab, &slabs);
    // Webs, half-way up their inner faces; the outer ones square to the web on request.
    CKdObjectIdArray webs;
    auto webDim = [&](const CKmPoint3d& inner, const CKmPoint3d& outerTop, const CKmPoint3d& outerBottom) {
        if (inclined && obliqueWebWidth) {
            const CKmPoint3d foot = CKmCurrency::GetPerpendicularFoot(inner, outerTop, outerBottom);
            Dim(*this, inner, foot, CKdEnum::DimAligned, 0, 0, texts.outerWeb, &webs);
            return foot;
        }
        const CKmPoint3d outer = CKmCurrency::GetLinePointByCoordinate(outerTop, outerBottom, inner.y, 0);
        Dim(*this, inner, outer, CKdEnum::DimHorizontal, 0, 0, texts.outerWeb, &webs);
        return outer;
    };
    webDim(CKmCurrency::GetMiddlePoint(s.ptWebTopLeft, s.ptWebBotLeft), s.ptArmRootLeft, s.ptBotLeft);
    const CKmPoint3d rightInner = CKmCurrency::GetMiddlePoint(s.ptWebTopRight, s.ptWebBotRight);
    const CKmPoint3d rightOuter = webDim(rightInner, s.ptArmRootRight, s.ptBotRight);
    CKdObjectIdArray innerWebs;
    for (int web = 0; web + 1 < s.iRoomNum && web < CKrBoxSection::MID_WEB_ROWS; ++web)
        CKdDraw::CreateEntAlignDimension(At(s.ptMidWebLeft[web][1].x, rightInner.y),
                                         At(s.ptMidWebRight[web][1].x, rightOuter.y), CKdEnum::DimHorizontal, 0, 0,
                                         texts.innerWeb, &innerWebs);

    webs.Append(innerWebs);
    DrawHaunchLeaders(s, places, webs, slabs);
    SetCurLayer(CKdEnum::LayerDim);
    Dim(*this, At(s.ptCrown.x, y2), s.ptCrown, CKdEnum::DimVertical, 0, places.depthOffset, texts.depth);
    DrawCentreLine(s, yTop, innerWebs);

    // Slope arrows: the right one always, the left one on a two-way deck.
    SetCurLayer(CKdEnum::LayerDim);
    auto slope = [&](const CKmPoint3d& root) {
        const CKmPoint3d p = TopPointAt(s, root.x);
        const CKmPoint3d q = CKmCurrency::GetMiddlePoint(s.ptCrown, p);
        DrawTransSlope(At(q.x, q.y + 0.5), At(p.x, p.y + 0.5), CString());
    };
    slope(s.ptArmRootRight);
    if (s.GetTransverseSlopeMode() == CKrEnum::TransverseSlope(2))
        slope(s.ptArmRootLeft);
    if (inclined) {
        DrawTriangleSlope(At((s.ptTopLeft.x + s.ptBotLeft.x) / 2.0, s.ptBotChopLeft.y), s.dWebSlope, triangleSize);
        DrawTriangleSlope(At((s.ptTopRight.x + s.ptBotRight.x) / 2.0, s.ptBotChopRight.y), s.dWebSlope,
                          -triangleSize);
    }
}

void CKxDrawSectionBase::DrawCentreLine(const CKrBoxSection& s, double yTop) const
{
    DrawCentreLine(s, yTop, CKdObjectIdArray());
}

void CKxDrawSectionBase::DrawCentreLine(const CKrBoxSection& s, double yTop, const CKdObjectIdArray& dims) const
{
    const double xc = (s.ptTopLeft.x + s.ptTopRight.x) / 2.0;
    const CKmPoint3d top(xc, yTop + 2.0, 0.0);
    const CKmPoint3d bottom(xc, s.ptBotRight.y - 2.0, 0.0);
    // Broken around the texts of `dims` it would run through, each gap the
    // tallest such text and kTextClearance above and below it.
    CKmPointArray breaks;
    double halfGap = 0.0;
#if !KXPLOT_PREVIEW_BUILD
    constexpr double kTextClearance = 0.5;
    for (int i = 0; i < dims.GetSize(); ++i) {
        CKmExtents3d box;
        if (!CKdDraw::GetDimTextBox(dims[i], box) || box.MinPoint().x >= xc || box.MaxPoint().x <= xc)
            continue;
        breaks.Add(At(xc, (box.MinPoint().y + box.MaxPoint().y) / 2.0));
        halfGap = std::max(halfGap, (box.MaxPoint().y - box.MinPoint().y) / 2.0 + kTextClearance);
    }
#else
    (void)dims;
#endif
    SetCurLayer(CKdEnum::LayerCenter);
    if (breaks.GetSize() == 0)
        CKdDraw::CreateEntLine(top, bottom, kNoIds);
    else
        CKdDraw::CreateEntLineBreak(top, bottom, breaks.GetData(), breaks.GetSize(), halfGap, kNoIds);

    // One character under the other, with the configured free-text size.
    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    const CKdParamText& text = m_pParamDocument->m_Text;
    const KxSectionPlaces::Caption size = CaptionSize();
    const KxSectionPlaces places = KxSectionPlaces::Of(s, yTop, size);
    for (int i = 0; i < size.count; ++i)
        CKdDraw::CreateEntText(kCaption[i], CKmPoint3d(places.captionX, places.captionY - size.pitch * i, 0.0),
                               text.m_dNormalHeight, text.m_dWidthFactor, 0.0, CKdObjectId(),
                               CKdEnum::AlignMiddleCenter, kNoIds);
}

GIRDERPLOT_END_NAMESPACE
