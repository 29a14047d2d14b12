// Lists of the side-span cast segment (item 5), the zero block (item 6), the
// mid-span diaphragm (item 7) and the manholes (items 8 to 10).
#include "CKxProject.h"
#include "KxParamRows.h"

using namespace KxParamRows;

namespace
{
int ZeroRule(int code, const void* object)
{
    return ZeroBlockItemEnabled(code, static_cast<const CKxZeroBlock*>(object));
}

int DiaphragmRule(int code, const void* object)
{
    return MidDiaphragmItemEnabled(code, static_cast<const CKxMidSpanDiaphragm*>(object));
}

// Read once, when a list is built: a null project counts as several cells.
int HasMiddleWebs(const CKxProject* project)
{
    return !project || project->m_Contour.m_BoxGriderSection.m_iBoxCount > 1;
}
} // namespace

int BuildSideCastItems(CKxGridParamItem* root, CKxSideSpanCast* cast, CKxProject* project)
{
    CKxSideSpanCast& c = *cast;
    CKxGridParamItem* beam = root->AddGroup(L"端横梁", L"边跨现浇段");
    Real(beam, L"横梁宽度", L"端横梁的宽度", &c.m_dCrossBeamWidth, L"W0");
    Real(beam, L"顶板厚度", L"端横梁侧顶板厚度", &c.m_dTopThick, L"h0");
    Real(beam, L"底板厚度", L"端横梁侧底板厚度", &c.m_dBotThick, L"h1");
    Real(beam, L"边腹板宽", L"端横梁侧边腹板宽度", &c.m_dSideWebWidth);
    Real(beam, L"中腹板宽", L"端横梁侧中腹板宽度", &c.m_dMidWebWidth)->m_bEnabled = HasMiddleWebs(project);
    Real(beam, L"顶板过渡", L"顶板厚度过渡段长度", &c.m_dTopTransLength, L"W1");
    Real(beam, L"腹板过渡", L"腹板宽度过渡段长度", &c.m_dWebTransLength);

    CKxGridParamItem* arm = root->AddGroup(L"悬臂信息", L"");
    Real(arm, L"加厚高度", L"悬臂加厚高度（加厚值）", &c.m_dArmThickenHeigh, L"h2");
    Real(arm, L"等厚段长", L"悬臂加厚等厚段长度", &c.m_dArmThickenLength, L"W2");
    Real(arm, L"过渡段长", L"悬臂加厚过渡段长度", &c.m_dArmThickenTransLength, L"W3");
    return 0;
}

int ZeroBlockItemEnabled(int code, const CKxZeroBlock* block)
{
    const int type = block->m_iZeroBlockType;
    switch (code)
    {
    case 0:
        return type == 2 || type == 3;
    case 1:
    case 2:
        return type == 3;
    case 3:
    case 5:
        return type != 1;
    case 4:
        return block->m_iTopChopMode > 0;
    default:
        return 1;
    }
}

int BuildZeroBlockItems(CKxGridParamItem* root, CKxZeroBlock* block, CKxProject*)
{
    CKxZeroBlock& z = *block;
    const void* o = block;
    CKxGridParamItem* outline = root->AddGroup(L"零号块轮廓", L"");
    Choice(outline, L"零号块类型", L"零号块的类型，目前只支持类型一", &z.m_iZeroBlockType,
           L"空心截面|实心截面|双室截面|加强截面");
    Real(outline, L"顶板厚度", L"零号块顶板的厚度", &z.m_dTopThick, L"h0", ZeroRule, 3, o);
    Real(outline, L"底板厚度", L"零号块底板的厚度", &z.m_dBotThick, L"h1", ZeroRule, 3, o);
    Real(outline, L"边腹板宽", L"零号块边腹板的宽度", &z.m_dSideWebWidth, L"", ZeroRule, 3, o);
    Real(outline, L"中腹板宽", L"零号块中腹板的宽度，箱室个数大于1时有效", &z.m_dMidWebWidth, L"", ZeroRule, 3, o);

    CKxGridParamItem* diaphragm = root->AddGroup(L"横隔板信息", L"");
    Real(diaphragm, L"横梁宽度", L"墩顶横梁的宽度，指墩顶两侧之和", &z.m_dCrossBeamWidth, L"W0/2");
    Real(diaphragm, L"中隔板宽", L"中横隔板的宽度（顺桥向,零号块类型三、四时有效）", &z.m_dMidDiaphragmLength, L"",
         ZeroRule, 0, o);
    Real(diaphragm, L"中隔板厚", L"中横隔板的宽度（横桥向,零号块类型四时有效）", &z.m_dMidDiaphragmWidth, L"", ZeroRule,
         1, o);
    Real(diaphragm, L"中隔板高", L"中横隔板的高度,零号块类型四时有效", &z.m_dMidDiaphragmHeigh, L"", ZeroRule, 2, o);
    Real(diaphragm, L"边隔板宽", L"边横隔板的顺桥向宽度,零号块类型二时无效", &z.m_dSideDiaphragmWidth, L"W1", ZeroRule,
         5, o);

    // Haunch values in the order along the bridge, vertical, across.
    CKxGridParamItem* zero = root->AddGroup(L"零号块倒角", L"");
    Real(zero, L"顶板纵向值", L"零号块侧顶板倒角顺桥向值", &z.m_adZeroTopChop[0], L"a0", ZeroRule, 3, o);
    Real(zero, L"顶板竖向值", L"零号块侧顶板倒角竖直值", &z.m_adZeroTopChop[1], L"b0", ZeroRule, 3, o);
    Real(zero, L"顶板横向值", L"零号块侧顶板倒角横桥向值", &z.m_adZeroTopChop[2], L"", ZeroRule, 3, o);
    Real(zero, L"底板纵向值", L"零号块侧底板倒角水平值", &z.m_adZeroBotChop[0], L"i0", ZeroRule, 3, o);
    Real(zero, L"底板竖向值", L"零号块侧底板倒角竖直值", &z.m_adZeroBotChop[1], L"j0", ZeroRule, 3, o);
    Real(zero, L"底板横向值", L"零号块侧底板倒角横桥向值", &z.m_adZeroBotChop[2], L"k0", ZeroRule, 3, o);

    CKxGridParamItem* one = root->AddGroup(L"壹号块倒角", L"");
    Real(one, L"顶板纵向值", L"壹号块侧顶板倒角水平值", &z.m_adOneTopChop[0], L"a1");
    Real(one, L"顶板竖向值", L"壹号块侧顶板倒角竖直值", &z.m_adOneTopChop[1], L"b1");
    Real(one, L"顶板横向值", L"壹号块侧顶板倒角横桥向值", &z.m_adOneTopChop[2]);
    Real(one, L"底板纵向值", L"壹号块侧底板倒角水平值", &z.m_adOneBotChop[0], L"i1");
    Real(one, L"底板竖向值", L"壹号块侧底板倒角竖直值", &z.m_adOneBotChop[1], L"j1");
    Real(one, L"底板横向值", L"壹号块侧底板倒角横桥向值", &z.m_adOneBotChop[2], L"k1");

    CKxGridParamItem* cell = root->AddGroup(L"箱室倒角", L"");
    Choice(cell, L"顶板倒角模式", L"中腹板处顶板倒角设置方式", &z.m_iTopChopMode,
           L"同边腹板外侧|中箱室独立设置|中腹板处独立设置", ZeroRule, 3, o);
    Real(cell, L"主要顶板倒角宽", L"边箱室外侧顶板倒角宽度，具体取决于中腹板处顶板倒角设置", &z.m_dRoomTopChopWidth,
         L"", ZeroRule, 3, o);
    Real(cell, L"主要顶板倒角高", L"边箱室外侧顶板倒角高度，具体取决于中腹板处顶板倒角设置", &z.m_dRoomTopChopHeigh,
         L"", ZeroRule, 3, o);
    Real(cell, L"特殊顶板倒角宽", L"中箱室或边箱室内侧顶板倒角宽度，具体取决于中腹板处顶板倒角设置",
         &z.m_dSpecialChopWidth, L"", ZeroRule, 4, o);
    Real(cell, L"特殊顶板倒角高", L"中箱室或边箱室内侧顶板倒角高度，具体取决于中腹板处顶板倒角设置",
         &z.m_dSpecialChopHeigh, L"", ZeroRule, 4, o);
    Real(cell, L"底板倒角宽", L"箱室底板倒角宽", &z.m_dRoomBotChopWidth, L"", ZeroRule, 3, o);
    Real(cell, L"底板倒角高", L"箱室底板倒角高", &z.m_dRoomBotChopHeigh, L"", ZeroRule, 3, o);
    return 0;
}

int MidDiaphragmItemEnabled(int code, const CKxMidSpanDiaphragm* diaphragm)
{
    return code != 0 || diaphragm->m_iExist != 0;
}

int BuildMidDiaphragmItems(CKxGridParamItem* root, CKxMidSpanDiaphragm* diaphragm, CKxProject*)
{
    CKxMidSpanDiaphragm& d = *diaphragm;
    const void* o = diaphragm;
    CKxGridParamItem* group = root->AddGroup(L"横隔板信息", L"");
    Choice(group, L"横隔板是否存在", L"横隔板是否存在", &d.m_iExist, KxParamOptions::kPresence);
    Real(group, L"跨中横隔板宽度", L"跨中横隔板的宽度", &d.m_dWidth, L"W0", DiaphragmRule, 0, o);
    // Haunch values in the order horizontal, vertical, along the axis.
    Real(group, L"顶板倒角水平值", L"顶板倒角水平值", &d.m_adTopChop[0], L"W1", DiaphragmRule, 0, o);
    Real(group, L"顶板倒角竖直值", L"顶板倒角竖直值", &d.m_adTopChop[1], L"W2", DiaphragmRule, 0, o);
    Real(group, L"顶板倒角轴向值", L"顶板倒角轴向值", &d.m_adTopChop[2], L"W3", DiaphragmRule, 0, o);
    Real(group, L"底板倒角水平值", L"底板倒角水平值", &d.m_adBotChop[0], L"W4", DiaphragmRule, 0, o);
    Real(group, L"底板倒角竖直值", L"底板倒角竖直值", &d.m_adBotChop[1], L"W5", DiaphragmRule, 0, o);
    Real(group, L"底板倒角轴向值", L"底板倒角轴向值", &d.m_adBotChop[2], L"W6", DiaphragmRule, 0, o);
    return 0;
}

int BuildManholeItems(CKxGridParamItem* root, CKxGirderChannels* manhole)
{
    CKxGirderChannels& m = *manhole;
    CKxGridParamItem* group = root->AddGroup(L"人洞设置", L"人洞参数设置");
    Choice(group, L"人洞存在", L"人洞是否存在", &m.m_iExist, KxParamOptions::kPresence);
    Real(group, L"人洞宽度", L"人洞的宽度", &m.m_dWidth, L"W");
    Real(group, L"人洞高度", L"人洞的高度", &m.m_dHeigh, L"H");
    Real(group, L"水平向值", L"倒角的水平值", &m.m_dChopWidth, L"i");
    Real(group, L"竖直向值", L"", &m.m_dChopHeigh, L"j");
    return 0;
}
