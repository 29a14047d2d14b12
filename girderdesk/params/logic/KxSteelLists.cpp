// Lists of the general rebar settings of the girder: covers (item 19),
// longitudinal bars (item 20) and transverse bars (item 21).
#include "CKxProject.h"
#include "KxParamRows.h"

using namespace KxParamRows;

namespace
{
int TransverseRule(int code, const void* object)
{
    return TransverseItemEnabled(code, static_cast<const CKxTransverseSteel*>(object));
}

struct BarPosition
{
    const wchar_t* name;
    const wchar_t* suffix; // appended to both descriptions after "；"
};

// "%s" of pattern replaced by name, then the suffix if any.
CString Described(const wchar_t* pattern, const BarPosition& position)
{
    CString text;
    text.Format(pattern, position.name);
    if (position.suffix)
        text += CString(L"；") + position.suffix;
    return text;
}
} // namespace

void KxParamRows::BarPair(CKxGridParamItem* group, const CString& name, const CString& gradeDescription,
                          const CString& diameterDescription, CKxSteelDiameter& bar)
{
    group->AddItem(name, gradeDescription, CKxGridParamItem::KindChoice, &bar.iGrade, KxParamOptions::kGrade, L"", 1);
    group->AddItem(name, diameterDescription, CKxGridParamItem::KindListed, &bar.iDiameter, KxParamOptions::kDiameter,
                   L"", 1);
}

int BuildCoverItems(CKxGridParamItem* root, CKxSteelProtection* protection, CKxProject* project)
{
    CKxSteelProtection& p = *protection;
    const int middleWebs = !project || project->m_Contour.m_BoxGriderSection.m_iBoxCount > 1;
    auto cover = [](CKxGridParamItem* group, const wchar_t* name, const wchar_t* description, double* field,
                    const wchar_t* symbol)
    { return Real(group, name, description, field, symbol, nullptr, 0, nullptr, KxParamOptions::kCoverRange); };
    CKxGridParamItem* g = root->AddGroup(L"通用", L"钢筋通用保护层设置");
    cover(g, L"顶板顶层", L"箱梁顶板顶层钢筋（横向钢筋）净保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dTopSlabTopCover, L"p1");
    cover(g, L"顶板底层", L"箱梁顶板底层钢筋（横向钢筋）净保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dTopSlabBottomCover, L"p2");
    cover(g, L"悬臂下缘", L"悬臂下缘钢筋（横向钢筋）净保护层；悬浇段、现浇段、合拢段、零号块共用", &p.m_dArmBottomCover,
          L"p3");
    cover(g, L"底板顶层", L"箱梁底板顶层钢筋（横向钢筋）净保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dBotSlabTopCover, L"p4");
    cover(g, L"底板底层", L"箱梁底板底层钢筋（横向钢筋）净保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dBotSlabBottomCover, L"p5");
    cover(g, L"边腹板外侧", L"箱梁边腹板外侧钢筋（箍筋）净保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dSideWebOuterCover, L"p6");
    cover(g, L"边腹板内侧", L"箱梁边腹板内侧钢筋（箍筋）净保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dSideWebInnerCover, L"p7");
    cover(g, L"中腹板两侧", L"箱梁中腹板两侧钢筋（箍筋）净保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dMidWebCover, L"p8")
        ->m_bEnabled = middleWebs;
    cover(g, L"悬臂端部", L"箱梁断面悬臂端部钢筋（纵向钢筋）中心保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dArmEndCover, L"p9");
    cover(g, L"梁端主筋", L"伸缩缝侧现浇段钢筋（横向钢筋）的中心保护层；现浇段用", &p.m_dBeamEndMainCover, L"p10");
    cover(g, L"非梁端主筋", L"悬浇段（或现浇段接合拢段侧）横向钢筋的中心保护层；悬浇段、现浇段、合拢段、零号块共用",
          &p.m_dNonBeamEndMainCover, L"p11");
    Choice(g, L"腹板调整",
           L"腹板处保护层自动调整，调整保护层以使箍筋范围内纵向钢筋间距闭合均分；悬浇段、现浇段、合拢段、零号块共用",
           &p.m_iWebAutoAdjust, KxParamOptions::kYesNo);
    Choice(g, L"非腹板调整",
           L"非腹板处保护层自动调整，调整保护层以使钢筋间距闭合均分；悬浇段、现浇段、合拢段、零号块共用",
           &p.m_iOtherAutoAdjust, KxParamOptions::kYesNo);
    cover(g, L"横隔板处", L"横隔板横向钢筋距离横隔板边缘中心保护层（保护层为顺桥向值）；零号块和跨中横隔板共用",
          &p.m_dDiaphragmCover, L"p12");
    return 0;
}

int BuildLongitudinalSteelItems(CKxGridParamItem* root, CKxLongitudinalSteel* steel)
{
    static const BarPosition positions[CKxLongitudinalSteel::BarCount] = {{L"顶板顶层", nullptr},
                                                                          {L"顶板底层", nullptr},
                                                                          {L"悬臂下缘", nullptr},
                                                                          {L"底板顶层", nullptr},
                                                                          {L"底板底层", nullptr},
                                                                          {L"边腹板外", nullptr},
                                                                          {L"边腹板内", L"(也用于中腹板钢筋)"}};
    CKxLongitudinalSteel& s = *steel;
    CKxGridParamItem* bars = root->AddGroup(L"钢筋等级直径", L"纵向钢筋的等级和直径");
    for (int i = 0; i < CKxLongitudinalSteel::BarCount; ++i)
        BarPair(bars, positions[i].name, Described(L"箱梁%s纵向钢筋的等级", positions[i]),
                Described(L"箱梁%s纵向钢筋的直径", positions[i]), s.m_Bars[static_cast<size_t>(i)]);

    CKxGridParamItem* space = root->AddGroup(L"钢筋间距", L"纵向钢筋的间距设置");
    Real(space, L"翼缘钢筋", L"悬臂处钢筋间距(系统自动调整时可能出现碎值)", &s.m_dArmSpace, L"s1");
    Real(space, L"腹板处顶底板钢筋",
         L"腹板范围内（顶板、底板）钢筋间距(系统自动调整时可能出现碎值，也用作腹板加密范围的标准间距)", &s.m_dWebSpace,
         L"s2");
    Real(space, L"箱室内顶板钢筋", L"箱室中心线处，顶板纵向钢筋间距(系统自动调整时可能出现碎值)", &s.m_dTopSpace,
         L"s3");
    Real(space, L"箱室内底板钢筋", L"箱室中心线处，底板纵向钢筋间距(系统自动调整时可能出现碎值)", &s.m_dBottomSpace,
         L"s4");
    Real(space, L"侧面钢筋", L"侧面处钢筋间距(系统自动调整时可能出现碎值)", &s.m_dSideSpace, L"s5");

    CKxGridParamItem* dense = root->AddGroup(L"加密范围", L"纵向钢筋的加密设置");
    Real(dense, L"悬臂加密范围",
         L"箱梁断面图上，悬臂位置处纵向钢筋加密范围，从边腹板外侧朝悬臂端部的加密范围，受钢筋间距影响，"
         L"其最终值稍有差异",
         &s.m_dArmDenseRange);
    Real(dense, L"顶板加密范围",
         L"箱梁断面图上，顶板位置处纵向钢筋加密范围，从边腹板内侧或中腹板两侧朝箱室中心线的加密范围，"
         L"受钢筋间距影响，其最终值稍有差异",
         &s.m_dTopDenseRange);
    Real(dense, L"底板加密范围",
         L"箱梁断面图上，底板位置处纵向钢筋加密范围，从边腹板内侧或中腹板两侧朝箱室中心线的加密范围，"
         L"受钢筋间距影响，其最终值稍有差异",
         &s.m_dBottomDenseRange);

    CKxGridParamItem* lap = root->AddGroup(L"钢筋搭接", L"纵向钢筋的搭接设置");
    Real(lap, L"钢筋搭接长度", L"纵向钢筋搭接长度，梁段间纵向钢筋相互搭接时的搭接长度，也用作钢筋交错搭接的错开长度",
         &s.m_dLapLength);
    return 0;
}

int TransverseItemEnabled(int code, const CKxTransverseSteel* steel)
{
    return code != 0 || steel->m_iLapMode == 1;
}

int BuildTransverseSteelItems(CKxGridParamItem* root, CKxTransverseSteel* steel)
{
    static const BarPosition positions[] = {
        {L"顶板顶层", nullptr}, {L"顶板底层", nullptr}, {L"底板顶层", nullptr}, {L"底板底层", nullptr}};
    CKxTransverseSteel& s = *steel;
    CKxGridParamItem* bars = root->AddGroup(L"钢筋等级直径", L"横向钢筋的等级和直径");
    for (int i = 0; i < 4; ++i)
        BarPair(bars, positions[i].name, Described(L"箱梁%s横向钢筋的等级", positions[i]),
                Described(L"箱梁%s横向钢筋的直径", positions[i]), s.m_Bars[static_cast<size_t>(i)]);

    CKxGridParamItem* space = root->AddGroup(L"钢筋间距", L"横向钢筋的间距设置");
    Real(space, L"钢筋间距", L"横向钢筋间距(横向钢筋的间距（顺桥方向值）)", &s.m_dSpace);
    Choice(space, L"底板钢筋封闭", L"底板钢筋是否封闭，封闭情况下底板底层钢筋直径自动匹配底板顶层钢筋直径",
           &s.m_iBottomClosed, L"不封闭|封闭");
    Choice(space, L"横向钢筋搭接", L"判断横向钢筋搭接方式：左右两端给定预留值和勾上两种", &s.m_iLapMode,
           KxParamOptions::kLap);
    Real(space, L"顶底板钢筋伸长",
         L"顶板底层钢筋自断面底板倒角点朝边腹板外侧伸出的长度，横向钢筋搭接采用“预留锚固长度”时有效",
         &s.m_dSlabBarExtend, L"L1", TransverseRule, 0, steel);
    return 0;
}
