#include "CKxDrawBoxSection.h"

#include "CKmCurrency.h"

#include <algorithm>
#include <initializer_list>

GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Section scale: m_dViewScale[kSectionView] is the denominator of the section's scale.
constexpr int kSectionView = 2;

CKdObjectIdArray* const kNoIds = nullptr;
} // namespace

CKxDrawBoxSection::CKxDrawBoxSection()
{
    m_dViewScale[kSectionView] = 1.0;
}

CKxDrawBoxSection::CKxDrawBoxSection(const CKxDrawBoxSection& src)
    : CKxDocument(src),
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
    CKxDocument::operator=(src);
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
    if (!m_pBoxSection) {
        static_cast<CKrBoxSectionData&>(m_BoxSection) = m_SectionData;
        m_pBoxSection = &m_BoxSection;
        m_BoxSection.Scale(1000.0 / scale);
    }
    m_pBoxSection->AnalyseSectionPoint(ptInsert);
    SetCurDimstyle(scale);
    DrawSection();
    if (bDim)
        DimSection();
    return 0;
}

void CKxDrawBoxSection::DrawSection()
{
    SetCurLayer(CKdEnum::LayerStruct);
    CKmPointArray points;
    m_pBoxSection->GetFramePointArray(points);
    // The outline list repeats its first point; the polyline is left open.
    CKdDraw::CreateEntPolyline(points, nullptr, false, kNoIds);
    for (int room = 0; room < m_pBoxSection->iRoomNum; ++room) {
        if (m_pBoxSection->GetRoomPointArray(points, room) > 0)
            CKdDraw::CreateEntPolyline(points, nullptr, true, kNoIds);
    }
}

CKmPoint3d CKxDrawBoxSection::TopPointAt(double x) const
{
    const CKrBoxSection& s = *m_pBoxSection;
    const CKmPoint3d& edge = x <= s.ptCrown.x ? s.ptTopLeft : s.ptTopRight;
    return CKmCurrency::GetLinePointByCoordinate(edge, s.ptCrown, x, 1);
}

CString CKxDrawBoxSection::LegText(double scaledLength) const
{
    const double metres = scaledLength * m_dViewScale[kSectionView] / 1000.0;
    return GetRealStringByUnit(metres, static_cast<CKdEnum::Unit>(3), static_cast<CKdEnum::Unit>(m_eUnit));
}

void CKxDrawBoxSection::DimSection()
{
    const CKrBoxSection& s = *m_pBoxSection;
    const bool haunchedFlange = s.GetArmChopMode() == CKrEnum::ChopMode(3);
    const bool inclined = s.GetWebDirectMode() == CKrEnum::WebDirect(1);
    const double yTop = std::max({s.ptTopLeft.y, s.ptTopRight.y, s.ptCrown.y});
    const double y2 = s.ptBotLeft.y;
    auto at = [](double x, double y) { return CKmPoint3d(x, y, 0.0); };
    auto symbol = [this](const wchar_t* text) { return m_bDimVar ? CString(text) : CString(); };
    auto dim = [](const CKmPoint3d& p1, const CKmPoint3d& p2, CKdEnum::DimMode mode, double first, double second,
                  const CString& text = CString()) {
        CKdDraw::CreateEntAlignDimension(p1, p2, mode, first, second, text, kNoIds);
    };
    auto chain = [](std::initializer_list<CKmPoint3d> list, double first, double second) {
        CKmPointArray points;
        for (CKmPoint3d p : list)
            points.Add(p);
        CKdDraw::CreateEntContinueDimension(points, CKdEnum::DimHorizontal, first, second);
    };

    SetCurLayer(CKdEnum::LayerDim);
    // Widths above the deck.
    dim(at(s.ptTopLeft.x, yTop), at(s.ptTopRight.x, yTop), CKdEnum::DimHorizontal, 0, 9);
    chain({at(s.ptTopLeft.x, yTop), s.ptArmRootLeft, s.ptArmRootRight, s.ptTopRight}, 0, 4);
    // Flange thicknesses.
    dim(s.ptArmEndLeft, s.ptTopLeft, CKdEnum::DimVertical, 0, -3);
    dim(s.ptArmEndRight, s.ptTopRight, CKdEnum::DimVertical, 1, 3);
    dim(s.ptArmRootLeft, TopPointAt(s.ptArmRootLeft.x), CKdEnum::DimVertical, 0, 0);
    dim(s.ptArmRootRight, TopPointAt(s.ptArmRootRight.x), CKdEnum::DimVertical, 0, 0);
    if (haunchedFlange) {
        dim(s.ptArmChopLeft, TopPointAt(s.ptArmChopLeft.x), CKdEnum::DimVertical, 0, 0);
        dim(s.ptArmChopRight, TopPointAt(s.ptArmChopRight.x), CKdEnum::DimVertical, 0, 0);
    }
    // Top slab, beside the crown.
    const CKmPoint3d slabTop = TopPointAt((s.ptCrown.x + s.ptTopChopLeft.x) / 2.0);
    dim(at(slabTop.x, slabTop.y - s.dTopThick), slabTop, CKdEnum::DimVertical, 0, 0);
    // Widths below the bottom, on one dimension line 6 units under it.
    if (haunchedFlange) {
        chain({at(s.ptTopLeft.x, y2), s.ptArmChopLeft, s.ptArmRootLeft}, -2, -4);
        chain({at(s.ptArmRootRight.x, y2), s.ptArmChopRight, s.ptTopRight}, -2, -4);
    } else {
        chain({at(s.ptTopLeft.x, y2), s.ptArmRootLeft}, -2, -4);
        chain({at(s.ptArmRootRight.x, y2), s.ptTopRight}, -2, -4);
    }
    dim(s.ptBotLeft, s.ptBotRight, CKdEnum::DimHorizontal, -2, -4, inclined ? symbol(L"b") : CString());
    if (inclined) {
        dim(s.ptBotLeft, s.ptArmRootLeft, CKdEnum::DimHorizontal, -2, -4, symbol(L"b1"));
        dim(s.ptBotRight, s.ptArmRootRight, CKdEnum::DimHorizontal, -2, -4, symbol(L"b2"));
    }
    // Bottom slab, a quarter across the cells.
    const CKmPoint3d slabBottom = CKmCurrency::GetLinePointByFactor(s.ptBotChopLeft, s.ptBotChopRight, 0.25);
    dim(slabBottom, at(slabBottom.x, y2), CKdEnum::DimVertical, 0, -2, symbol(L"d"));
    // Webs, half-way up their inner faces.
    const CString outerWeb = symbol(m_bSplitWebVar && s.iRoomNum > 1 ? L"f0" : L"f");
    auto webDim = [&](const CKmPoint3d& inner, const CKmPoint3d& outerTop, const CKmPoint3d& outerBottom) {
        if (inclined && m_bObliqueWebWidth) {
            dim(inner, CKmCurrency::GetPerpendicularFoot(inner, outerTop, outerBottom), CKdEnum::DimAligned, 0, 0,
                outerWeb);
            return CKmCurrency::GetPerpendicularFoot(inner, outerTop, outerBottom);
        }
        const CKmPoint3d outer = CKmCurrency::GetLinePointByCoordinate(outerTop, outerBottom, inner.y, 0);
        dim(inner, outer, CKdEnum::DimHorizontal, 0, 0, outerWeb);
        return outer;
    };
    webDim(CKmCurrency::GetMiddlePoint(s.ptWebTopLeft, s.ptWebBotLeft), s.ptArmRootLeft, s.ptBotLeft);
    const CKmPoint3d rightInner = CKmCurrency::GetMiddlePoint(s.ptWebTopRight, s.ptWebBotRight);
    const CKmPoint3d rightOuter = webDim(rightInner, s.ptArmRootRight, s.ptBotRight);
    const CString innerWeb = symbol(m_bSplitWebVar ? L"f1" : L"f");
    for (int web = 0; web + 1 < s.iRoomNum && web < CKrBoxSection::MID_WEB_ROWS; ++web)
        dim(at(s.ptMidWebLeft[web][1].x, rightInner.y), at(s.ptMidWebRight[web][1].x, rightOuter.y),
            CKdEnum::DimHorizontal, 0, 0, innerWeb);

    DrawHaunchLeaders();
    dim(at(s.ptCrown.x, y2), s.ptCrown, CKdEnum::DimVertical, 0, -2, symbol(L"h"));
    DrawCentreLine(yTop);

    // Slope arrows: the right one always, the left one on a crowned deck.
    SetCurLayer(CKdEnum::LayerDim);
    const CKmPoint3d lift(0.0, 0.5, 0.0);
    auto slope = [&](const CKmPoint3d& root) {
        const CKmPoint3d p = TopPointAt(root.x);
        const CKmPoint3d q = CKmCurrency::GetMiddlePoint(s.ptCrown, p);
        DrawTransSlope(CKmPoint3d(q.x, q.y + lift.y, 0.0), CKmPoint3d(p.x, p.y + lift.y, 0.0), CString());
    };
    slope(s.ptArmRootRight);
    if (s.GetTransverseSlopeMode() == CKrEnum::TransverseSlope(2))
        slope(s.ptArmRootLeft);
    if (inclined) {
        const double size = m_bReducedMark ? 0.25 : 1.0;
        DrawTriangleSlope(at((s.ptTopLeft.x + s.ptBotLeft.x) / 2.0, s.ptBotChopLeft.y), s.dWebSlope, size);
        DrawTriangleSlope(at((s.ptTopRight.x + s.ptBotRight.x) / 2.0, s.ptBotChopRight.y), s.dWebSlope, -size);
    }
}

void CKxDrawBoxSection::DrawHaunchLeaders()
{
    const CKrBoxSection& s = *m_pBoxSection;
    CString top;
    top.Format(L"%s*%s", LegText(s.dTopChopWid), LegText(s.dTopChopHei));
    DrawLeader(CKmCurrency::GetMiddlePoint(s.ptWebTopLeft, s.ptTopChopLeft), 5, -7, top, CString(),
               CKdEnum::DirectHorizontal);
    if (!m_bReducedMark)
        DrawLeader(CKmCurrency::GetMiddlePoint(s.ptWebTopRight, s.ptTopChopRight), -5, -7, top, CString(),
                   CKdEnum::DirectHorizontal);
    CString bottom;
    bottom.Format(L"%s*%s", LegText(s.dBotChopWid), LegText(s.dBotChopHei));
    if (!m_bReducedMark)
        DrawLeader(CKmCurrency::GetMiddlePoint(s.ptWebBotLeft, s.ptBotChopLeft), 5, 5, bottom, CString(),
                   CKdEnum::DirectHorizontal);
    DrawLeader(CKmCurrency::GetMiddlePoint(s.ptWebBotRight, s.ptBotChopRight), -5, 5, bottom, CString(),
               CKdEnum::DirectHorizontal);
}

void CKxDrawBoxSection::DrawCentreLine(double yTop)
{
    const CKrBoxSection& s = *m_pBoxSection;
    const double xc = (s.ptTopLeft.x + s.ptTopRight.x) / 2.0;
    const CKmPoint3d top(xc, yTop + 2.0, 0.0);
    const CKmPoint3d bottom(xc, s.ptBotRight.y - 2.0, 0.0);
    SetCurLayer(CKdEnum::LayerCenter);
    CKdDraw::CreateEntLine(top, bottom, kNoIds);

    SetCurLayer(CKdEnum::LayerDim);
    SetCurTextStyle(CKdEnum::TextstyleDim);
    const CKdParamText& text = m_pParamDocument->m_Text;
    const double ym = (top.y + bottom.y) / 2.0;
    const wchar_t* const caption[] = {L"箱", L"梁", L"中", L"心", L"线"};
    for (int i = 0; i < 5; ++i)
        CKdDraw::CreateEntText(caption[i], CKmPoint3d(xc + 2.0, ym + 10.0 - 4.0 * i, 0.0), text.m_dNormalHeight,
                               text.m_dWidthFactor, 0.0, CKdObjectId(), CKdEnum::AlignMiddleCenter, kNoIds);
}

GIRDERPLOT_END_NAMESPACE
