#include "CKxDrawBoxSection.h"
#include "KxPlotConstants.h"
#include "KxRefusal.h"
#include "KxViewScale.h"


#include "CKmCurrency.h"

#include <algorithm>

GIRDERPLOT_BEGIN_NAMESPACE

using namespace KxPlot;

namespace
{
// Section scale: m_dViewScale[kSectionView] is the denominator of the section's scale.
} // namespace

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

void CKxDrawBoxSection::DrawHaunchLeaders(const CKrBoxSection& s)
{
    // The strip about the centre line holds the depth dimension (its line 2
    // left of the crown) and the centre line's caption on its right: a
    // shoulder pointing inwards ends before the strip, its leg shortened from
    // 5 down to kMinLeg where the cell is narrow.
    constexpr double kMinLeg = 0.5, kStripMargin = 0.5, kLeg = 5.0;
    const CKdParamLeader& leader = m_pParamDocument->m_Leader;
    const double xc = (s.ptTopLeft.x + s.ptTopRight.x) / 2.0;
    const double left = std::min(s.ptCrown.x, xc) - 2.0 - leader.m_dTextHeight - kStripMargin;
    const double right = CaptionX(s) + m_pParamDocument->m_Text.m_dNormalHeight / 2.0 + kStripMargin;
    const CKdObjectId& style = m_objTextstyleId[CKdEnum::TextstyleDim];
    auto leg = [&](const CKmPoint3d& at, bool inwardsRight, const CString& text) {
        const double w = CKdDraw::GetVirtualTextWidth(text, style, leader.m_dTextHeight, leader.m_dWidthFactor) +
                         2.0 * leader.m_dOverWidth;
        return inwardsRight ? std::clamp(left - w - at.x, kMinLeg, kLeg) : -std::clamp(at.x - w - right, kMinLeg, kLeg);
    };
    auto draw = [&](const CKmPoint3d& at, bool inwardsRight, double dy, const CString& text) {
        DrawLeader(at, leg(at, inwardsRight, text), dy, text, CString(), CKdEnum::DirectHorizontal);
    };
    CString top;
    top.Format(L"%s*%s", LegText(s.dTopChopWid), LegText(s.dTopChopHei));
    draw(CKmCurrency::GetMiddlePoint(s.ptWebTopLeft, s.ptTopChopLeft), true, -7, top);
    if (!m_bReducedMark)
        draw(CKmCurrency::GetMiddlePoint(s.ptWebTopRight, s.ptTopChopRight), false, -7, top);
    CString bottom;
    bottom.Format(L"%s*%s", LegText(s.dBotChopWid), LegText(s.dBotChopHei));
    if (!m_bReducedMark)
        draw(CKmCurrency::GetMiddlePoint(s.ptWebBotLeft, s.ptBotChopLeft), true, 5, bottom);
    draw(CKmCurrency::GetMiddlePoint(s.ptWebBotRight, s.ptBotChopRight), false, 5, bottom);
}

GIRDERPLOT_END_NAMESPACE
