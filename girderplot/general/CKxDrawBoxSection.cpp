#include "CKxDrawBoxSection.h"
#include "KxViewScale.h"

#include "CKdGetInput.h"

#include "CKmCurrency.h"


GIRDERPLOT_BEGIN_NAMESPACE

namespace
{
// Section scale: m_dViewScale[kSectionView] is the denominator of the section's scale.
constexpr int kSectionView = 2;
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
        CKdGetInput::Print2CmdLine(text, false);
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

#if GIRDERPLOT_BUILD != GIRDERPLOT_BUILD_GIRDERSCENE
// The preview library labels its sketch with parameter symbols instead.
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

GIRDERPLOT_END_NAMESPACE
