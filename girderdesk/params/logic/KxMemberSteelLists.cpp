// Lists of the rebar of single members: the end cross-beam (item 23), the
// zero block's diaphragm (item 24) and the support mesh (item 25).
#include "CKxProject.h"
#include "KxParamRows.h"

using namespace KxParamRows;

namespace
{
using KxParamOptions::kDiameter;
using KxParamOptions::kGrade;
using KxParamOptions::kYesNo;

int CrossRule(int code, const void* object)
{
    return SteelCrossItemEnabled(code, static_cast<const CKxSteelCross*>(object));
}

// The mesh group shared by the end cross-beam list and item 25; symbols of
// the spacing, layer spacing and width.
void MeshGroup(CKxGridParamItem* root, CKxSupportSteelNet& net, const wchar_t* space, const wchar_t* layerSpace,
               const wchar_t* width)
{
    CKxGridParamItem* g = root->AddGroup(L"支座钢筋网", L"");
    Choice(g, L"钢筋等级", L"支座钢筋网钢筋的钢筋等级", &net.m_Bar.iGrade, kGrade);
    Listed(g, L"钢筋直径", L"支座钢筋网钢筋的钢筋直径", &net.m_Bar.iDiameter, kDiameter);
    Real(g, L"钢筋间距", L"支座钢筋网钢筋间距", &net.m_dSpace, space);
    Listed(g, L"钢筋网层数", L"支座钢筋网层数", &net.m_iLayerCount, L"3|4|5|6");
    Real(g, L"钢筋网间距", L"支座钢筋网层间距", &net.m_dLayerSpace, layerSpace);
    Real(g, L"钢筋网宽度", L"支座钢筋网宽度，支座钢筋网的长度和宽相等，支座位置设置参见项目信息→基本信息",
         &net.m_dWidth, width);
}

// Grade and diameter rows of a bar with their own names and descriptions.
void Bar(CKxGridParamItem* g, const wchar_t* gradeName, const wchar_t* gradeDescription, const wchar_t* diameterName,
         const wchar_t* diameterDescription, CKxSteelDiameter& bar)
{
    Choice(g, gradeName, gradeDescription, &bar.iGrade, kGrade);
    Listed(g, diameterName, diameterDescription, &bar.iDiameter, kDiameter);
}
} // namespace

int SteelCrossItemEnabled(int code, const CKxSteelCross* cross)
{
    return code != 0 || cross->m_Skeleton.m_iRabbetBottomLayers > 0;
}

int BuildSteelCrossItems(CKxGridParamItem* root, CKxSteelCross* cross)
{
    CKxSteelCross& c = *cross;
    MeshGroup(root, c.m_SupportSteelNet, L"s1", L"s2", L"s3");

    CKxGridParamItem* cover = root->AddGroup(L"钢筋保护", L"");
    Real(cover, L"顶板保护", L"顶板保护层", &c.m_Protection.m_dTopCover, L"s4");
    Real(cover, L"底板保护层", L"底板保护层", &c.m_Protection.m_dBottomCover, L"s5");
    Real(cover, L"腹板保护", L"边腹板保护层", &c.m_Protection.m_dSideWebCover, L"s6");
    Real(cover, L"悬臂端部", L"悬臂端部保护层", &c.m_Protection.m_dArmEndCover, L"s7");
    Real(cover, L"梁端保护", L"梁端保护层)", &c.m_Protection.m_dBeamEndCover);
    Real(cover, L"人洞保护", L"人洞保护层", &c.m_Protection.m_dChannelCover, L"s8");

    static const wchar_t* const kLayers = L"0|1|2|3|4|5";
    static const wchar_t* const kPieces = L"0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15";
    CKxCrossSkeleton& k = c.m_Skeleton;
    CKxGridParamItem* skeleton = root->AddGroup(L"骨架钢筋", L"");
    Bar(skeleton, L"架筋等级", L"架立钢筋的等级", L"架筋直径", L"架立钢筋的直径", k.m_Bar);
    Real(skeleton, L"悬臂长度", L"顶板加强钢筋悬臂长度", &k.m_dTopArmLength, L"s9");
    Real(skeleton, L"钢筋缩进", L"底板加强钢筋缩进值，缺省值采用10cm", &k.m_dBottomIndent, L"s10", CrossRule, 0, cross);
    Listed(skeleton, L"槽口顶板", L"槽口顶板加强钢筋层数，层数为0个或多个", &k.m_iRabbetTopLayers, kLayers);
    Listed(skeleton, L"槽口底板", L"槽口底板加强钢筋层数，层数为0个或多个", &k.m_iRabbetBottomLayers, kLayers);
    Listed(skeleton, L"非槽口顶板", L"非槽口顶板加强钢筋层数，层数为0个或多个", &k.m_iOtherTopLayers, kLayers);
    Listed(skeleton, L"非槽口底板", L"非槽口底板加强钢筋层数，层数为0个或多个", &k.m_iOtherBottomLayers, kLayers);
    Listed(skeleton, L"槽口骨架片数", L"槽口骨架片数", &k.m_iRabbetPieceCount, kPieces);
    Listed(skeleton, L"非槽口骨架片数", L"非槽口骨架片数", &k.m_iOtherPieceCount, kPieces);

    CKxCrossStirrup& s = c.m_Stirrup;
    CKxGridParamItem* hoop = root->AddGroup(L"箍筋", L"");
    Bar(hoop, L"钢筋等级", L"箍筋的钢筋等级", L"钢筋直径", L"箍筋的钢筋直径", s.m_Bar);
    Real(hoop, L"箍筋间距", L"箍筋间距,箍筋的常规间距，非加密", &s.m_dSpace, L"s11");
    Choice(hoop, L"箍筋加密", L"箍筋是否加密，箍筋加密时有效", &s.m_iDensify, kYesNo);
    Real(hoop, L"加密间距", L"箍筋加密间距，加密时，箍筋的横向间距", &s.m_dDenseSpace);
    Real(hoop, L"加密范围", L"箍筋加密范围，箍筋加密时有效", &s.m_dDenseRange);
    Listed(hoop, L"槽口肢数", L"槽口处箍筋肢数，槽口范围内箍筋的肢数", &s.m_iRabbetLegs, L"2|4|6|8");
    Listed(hoop, L"非槽口肢数", L"非槽口箍筋肢数，非槽口范围内箍筋的肢数", &s.m_iOtherLegs, L"2|4|6|8");

    CKxGridParamItem* side = root->AddGroup(L"侧面钢筋", L"");
    Bar(side, L"钢筋等级", L"侧面钢筋的等级", L"钢筋直径", L"侧面钢筋的直径", c.m_Side.m_Bar);
    Real(side, L"钢筋间距", L"侧面钢筋间距，侧面钢筋竖向间距", &c.m_Side.m_dSpace, L"s12");

    CKxGridParamItem* tension = root->AddGroup(L"分布钢筋", L"");
    Bar(tension, L"拉筋等级", L"分布钢筋的等级", L"拉筋直径", L"分布钢筋的直径", c.m_Tension.m_Bar);
    Real(tension, L"横向间距", L"分布钢筋横桥向布置间距", &c.m_Tension.m_dTransSpace);
    Real(tension, L"竖向间距", L"分布钢筋竖向布置间距", &c.m_Tension.m_dVertSpace);
    Choice(tension, L"钢筋存在", L"分布钢筋是否设置", &c.m_Tension.m_iExist, kYesNo);

    CKxGridParamItem* manhole = root->AddGroup(L"人洞钢筋", L"");
    Bar(manhole, L"钢筋等级", L"人洞钢筋的等级", L"钢筋直径", L"人洞钢筋的直径", c.m_Channels.m_Bar);
    Real(manhole, L"钢筋间距", L"人洞钢筋间距，人洞中出现的所有钢筋的间距，实际布置时可能出现碎值",
         &c.m_Channels.m_dSpace);

    CKxGridParamItem* erection = root->AddGroup(L"架立钢筋", L"");
    Bar(erection, L"架筋等级", L"架立钢筋的等级", L"架筋直径", L"架立钢筋的直径", c.m_Auxiliary.m_Bar);
    Choice(erection, L"架筋存在", L"架立钢筋是否存在，缺省值为true", &c.m_Auxiliary.m_iExist, kYesNo);
    return 0;
}

int BuildDiaphragmSteelItems(CKxGridParamItem* root, CKxDiaphragmSteel* steel)
{
    CKxDiaphragmSteel& d = *steel;
    CKxGridParamItem* bars = root->AddGroup(L"钢筋等级直径", L"零号块横隔板钢筋的等级和直径");
    BarPair(bars, L"竖向钢筋", L"横隔板竖向钢筋的等级", L"横隔板竖向钢筋的直径", d.m_VertBar);
    BarPair(bars, L"横向钢筋", L"横隔板横向钢筋的等级", L"横隔板横向钢筋的直径", d.m_HorizBar);

    CKxGridParamItem* space = root->AddGroup(L"钢筋间距", L"横隔板钢筋的间距设置");
    Real(space, L"竖筋间距", L"竖向钢筋横向间距", &d.m_dVertTransSpace, L"s1");
    Real(space, L"竖筋纵距", L"竖向钢筋纵向间距", &d.m_dVertLongSpace);
    Real(space, L"横筋间距", L"横向钢筋竖向间距", &d.m_dHorizVertSpace, L"s2");
    Real(space, L"腹板边距", L"横向钢筋端部距外腹板边缘的距离", &d.m_dWebEdgeDistance, L"s3");
    Real(space, L"梁顶边距", L"竖向钢筋端部距梁顶的距离", &d.m_dTopDistance, L"s4");
    Real(space, L"梁底边距", L"竖向钢筋端部距离梁底的间距", &d.m_dBottomDistance, L"s5");
    return 0;
}

int BuildSupportNetItems(CKxGridParamItem* root, CKxSupportSteelNet* net)
{
    MeshGroup(root, *net, L"s1", L"", L"s2");
    return 0;
}
