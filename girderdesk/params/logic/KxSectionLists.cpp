// Lists of the side-span elevation (item 2) and the standard cross-section
// (item 3).
#include "CKmRealOperator.h"
#include "CKxProject.h"
#include "KxParamRows.h"

using namespace KxParamRows;

namespace
{
int SectionRule(int code, const void* object)
{
    return SectionItemEnabled(code, static_cast<const CKxBoxGriderSection*>(object));
}

// A haunch with one of its two values zero has none.
void TidyPair(double& width, double& height)
{
    if (CKmRealOperator::IsZero(width, -1.0, -1.0) || CKmRealOperator::IsZero(height, -1.0, -1.0))
        width = height = 0.0;
}
} // namespace

int BuildElevationItems(CKxGridParamItem* root, CKxProject* project)
{
    CKxContour& contour = project->m_Contour;
    CKxGridParamItem* depth = root->AddGroup(L"梁高", L"箱梁的高");
    Real(depth, L"跨中梁高", L"跨中梁的高度", &contour.m_BeamDepth.m_dMidHeigh, L"H1", nullptr, 0, nullptr, KxFieldRanges::kSize);
    Real(depth, L"墩顶梁高", L"墩顶梁的高度", &contour.m_BeamDepth.m_dPierHeigh, L"H2", nullptr, 0, nullptr, KxFieldRanges::kSize);

    CKxGridParamItem* cast = root->AddGroup(L"现浇段", L"箱梁的高");
    Real(cast, L"伸缩缝宽", L"伸缩缝的宽度", &contour.m_LongitudinalStag.m_dExpansionJoint, L"A");
    Real(cast, L"距离梁端", L"支座距离梁端", &project->m_General.m_SupportSet.m_dEndDistance, L"B");
    Real(cast, L"横梁宽度", L"端横梁的宽度", &contour.m_SideSpanCast.m_dCrossBeamWidth, L"L1");
    Real(cast, L"顶板过渡", L"顶板厚度过渡段长度", &contour.m_SideSpanCast.m_dTopTransLength, L"L2");
    Real(cast, L"边跨合拢段", L"边跨合拢段的宽度", &contour.m_LongitudinalStag.m_dSideClosureLength, L"L4");
    return 0;
}

int SectionItemEnabled(int code, const CKxBoxGriderSection* section)
{
    switch (code)
    {
    case 0:
        return section->m_iBoxCount > 2;
    case 1:
        return section->m_iTopChopMode > 0;
    default:
        return 1;
    }
}

int BuildSectionItems(CKxGridParamItem* root, CKxBoxGriderSection* section)
{
    CKxBoxGriderSection& s = *section;
    TidyPair(s.m_dArmChop1Width, s.m_dArmChop1Heigh);
    TidyPair(s.m_dArmChop2Width, s.m_dArmChop2Heigh);
    TidyPair(s.m_dRoomTopChop1Width, s.m_dRoomTopChop1Heigh);
    TidyPair(s.m_dRoomTopChop2Width, s.m_dRoomTopChop2Heigh);

    CKxGridParamItem* outline = root->AddGroup(L"断面轮廓", L"箱梁断面轮廓参数");
    Real(outline, L"顶板宽度", L"顶板的宽度w，水平值", &s.m_dTopWidth, L"W", nullptr, 0, nullptr, KxFieldRanges::kSize);
    Real(outline, L"顶板厚度", L"顶板的厚度h1，从顶板竖直向下，非偏移值", &s.m_dTopThick, L"t", nullptr, 0, nullptr, KxFieldRanges::kSize);
    Listed(outline, L"箱室个数", L"箱梁的室数", &s.m_iBoxCount, L"1|2|3|4|5|6|7|8|9");
    Real(outline, L"腹板斜率", L"边腹板的斜率，斜率值为n时表示，n：1，特殊的，n为0或999时表示直腹板", &s.m_dWebSlope, L"", nullptr, 0, nullptr,
         KxFieldRanges::kWebSlope);
    Real(outline, L"悬臂端高", L"悬臂端部的高度h0", &s.m_dArmEndHeigh, L"a");
    Real(outline, L"边箱室宽",
         L"箱室个数大于2时，左右侧边箱室的宽度，表示箱梁悬臂根部处边腹板外侧到中腹板中心线处的水平宽度，"
         L"值为0时表示和中箱室一起等分底板宽度",
         &s.m_dSideBoxWidth, L"", SectionRule, 0, section);

    CKxGridParamItem* arm = root->AddGroup(L"悬臂倒角", L"");
    Real(arm, L"一次倒角宽", L"悬臂一次倒角的水平距离", &s.m_dArmChop1Width, L"a1");
    Real(arm, L"一次倒角高", L"悬臂一次倒角的竖直高度，从倒角顶板竖直向下", &s.m_dArmChop1Heigh, L"c1");
    Real(arm, L"二次倒角宽", L"悬臂二次倒角的水平宽度", &s.m_dArmChop2Width, L"a2");
    Real(arm, L"二次倒角高", L"悬臂二次倒角的竖直高度，从倒角顶板竖直向下", &s.m_dArmChop2Heigh, L"c2");

    CKxGridParamItem* cell = root->AddGroup(L"箱室倒角", L"");
    Choice(cell, L"顶板倒角模式", L"中腹板处顶板倒角设置方式", &s.m_iTopChopMode,
           L"同边腹板外侧|中箱室独立设置|中腹板处独立设置");
    Real(cell, L"主要顶板倒角宽", L"边箱室外侧顶板倒角宽度，具体取决于中腹板处顶板倒角设置", &s.m_dRoomTopChopWidth,
         L"k2");
    Real(cell, L"主要顶板倒角高", L"边箱室外侧顶板倒角高度，具体取决于中腹板处顶板倒角设置", &s.m_dRoomTopChopHeigh,
         L"j2");
    Real(cell, L"特殊顶板倒角宽", L"中箱室或边箱室内侧顶板倒角宽度，具体取决于中腹板处顶板倒角设置",
         &s.m_dSpecialChopWidth, L"k0", SectionRule, 1, section);
    Real(cell, L"特殊顶板倒角高", L"中箱室或边箱室内侧顶板倒角高度，具体取决于中腹板处顶板倒角设置",
         &s.m_dSpecialChopHeigh, L"j0", SectionRule, 1, section);
    Real(cell, L"底板倒角宽", L"箱室底板倒角水平宽度i", &s.m_dRoomBotChopWidth, L"k1");
    Real(cell, L"底板倒角高", L"箱室底板倒角竖直高度j", &s.m_dRoomBotChopHeigh, L"j1");
    Choice(cell, L"顶板倒角高方式",
           L"顶板倒角高存在两种方式，第一种为倒角与顶板下缘线的竖向距离，第二种为倒角与顶板上缘线的竖向距离",
           &s.m_iTopChopHeighMode, L"距离顶板下缘线|距离顶板上缘线");
    return 0;
}
