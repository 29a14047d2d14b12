// List of the auxiliary rebar settings (item 22), the one list with groups
// inside a group.
#include "CKxProject.h"
#include "KxParamRows.h"

using namespace KxParamRows;

namespace
{
// A bar pair whose descriptions put the position's name in place of "%s".
void NamedPair(CKxGridParamItem* group, const wchar_t* name, const wchar_t* gradePattern,
               const wchar_t* diameterPattern, CKxSteelDiameter& bar)
{
    CString grade, diameter;
    grade.Format(gradePattern, name);
    diameter.Format(diameterPattern, name);
    BarPair(group, name, grade, diameter, bar);
}
} // namespace

int BuildAuxiliarySteelItems(CKxGridParamItem* root, CKxSteelFabric* fabric, CKxStirrup* stirrup,
                             CKxAuxiliarySteel* auxiliary, CKxConcrete* concrete, CKxCheckHoleSteel* checkHole,
                             CKxChopSteel* chop, CKxCantaThickenSteel* cantaThicken)
{
    using KxParamOptions::kDiameter;
    using KxParamOptions::kGrade;
    CKxGridParamItem* mesh = root->AddGroup(L"钢筋网信息", L"");
    Listed(mesh, L"钢筋直径", L"钢筋网中的钢筋直径", &fabric->m_iDiameter, kDiameter);
    Real(mesh, L"钢筋间距", L"钢筋网中钢筋的间距", &fabric->m_dSpace);

    CKxGridParamItem* hoop = root->AddGroup(L"箍筋信息", L"");
    Choice(hoop, L"箍筋等级", L"箍筋的等级", &stirrup->m_Bar.iGrade, kGrade);
    Listed(hoop, L"箍筋直径", L"箍筋的直径", &stirrup->m_Bar.iDiameter, kDiameter);
    Real(hoop, L"纵向间距", L"箍筋纵向间距(顺桥向方向)", &stirrup->m_dSpace);

    CKxGridParamItem* erection = root->AddGroup(L"架立钢筋", L"");
    Choice(erection, L"架筋等级", L"架立钢筋的等级", &auxiliary->m_Bar.iGrade, kGrade);
    Listed(erection, L"架筋直径", L"架立钢筋的直径", &auxiliary->m_Bar.iDiameter, kDiameter);
    Real(erection, L"横向间距", L"架立钢筋横桥向布置间距，随箱梁纵向钢筋水平间距自动微调", &auxiliary->m_dTransSpace);
    Real(erection, L"纵向间距", L"架立钢筋顺桥向布置间距，随箱梁横向钢筋水平间距自动微调", &auxiliary->m_dLongSpace);
    Real(erection, L"竖向间距", L"架立钢筋竖向布置间距", &auxiliary->m_dVertSpace);
    Choice(erection, L"梅花布置", L"架力钢筋是否为梅花布置(否表示全布置)", &auxiliary->m_iQuincunx,
           KxParamOptions::kYesNo);

    CKxGridParamItem* hole = root->AddGroup(L"检查孔钢筋", L"");
    CKxGridParamItem* holeBars = hole->AddGroup(L"钢筋等级直径", L"纵向钢筋的等级和直径");
    NamedPair(holeBars, L"环向钢筋", L"检查孔%s的等级", L"检查孔%s的直径", checkHole->m_RingBar);
    NamedPair(holeBars, L"竖向钢筋", L"检查孔%s的等级", L"检查孔%s的直径", checkHole->m_VertBar);
    NamedPair(holeBars, L"径向钢筋", L"检查孔%s的等级", L"检查孔%s的直径", checkHole->m_RadialBar);
    CKxGridParamItem* holeSpace = hole->AddGroup(L"钢筋间距", L"检查孔钢筋的间距");
    Real(holeSpace, L"径筋长度", L"径向钢筋长度", &checkHole->m_dRadialLength, L"s1");
    Integer(holeSpace, L"环筋平面环数", L"环向钢筋的平面环数", &checkHole->m_iPlanRingCount);
    Integer(holeSpace, L"环筋竖向环数", L"环向钢筋的竖向环数", &checkHole->m_iVertRingCount);
    Real(holeSpace, L"环筋平面保护", L"环向钢筋的平面保护层", &checkHole->m_dPlanCover, L"s2");
    Real(holeSpace, L"环筋竖向保护", L"环向钢筋的竖向保护层", &checkHole->m_dVertCover, L"s3");
    Real(holeSpace, L"环筋间距", L"环向钢筋间距", &checkHole->m_dRingSpace, L"s4");
    Integer(holeSpace, L"竖筋根数", L"竖向钢筋根数", &checkHole->m_iVertBarCount);

    CKxGridParamItem* haunch = root->AddGroup(L"倒角钢筋", L"");
    NamedPair(haunch, L"悬臂倒角", L"%s钢筋的等级", L"%s钢筋的直径", chop->m_ArmChopBar);
    NamedPair(haunch, L"顶板倒角", L"%s钢筋的等级", L"%s钢筋的直径", chop->m_TopChopBar);
    NamedPair(haunch, L"底板倒角", L"%s钢筋的等级", L"%s钢筋的直径", chop->m_BottomChopBar);
    Integer(haunch, L"锚固长度", L"倒角钢筋锚固长度(钢筋公称直径的倍数，缺省值采用30)", &chop->m_iAnchorMultiple);
    Choice(haunch, L"搭接方式", L"判断倒角钢筋搭接方式：左右两端给定预留值和勾上两种", &chop->m_iLapMode,
           KxParamOptions::kLap);

    CKxGridParamItem* arm = root->AddGroup(L"悬臂钢筋", L"悬臂加厚钢筋");
    Choice(arm, L"横向钢筋", L"悬臂加厚横向钢筋的钢筋等级", &cantaThicken->m_TransverseBar.iGrade, kGrade);
    Listed(arm, L"横向钢筋", L"悬臂加厚横向钢筋的钢筋直径", &cantaThicken->m_TransverseBar.iDiameter, kDiameter);
    Choice(arm, L"纵向钢筋", L"悬臂加厚纵向钢筋的钢筋等级", &cantaThicken->m_LongitudinalBar.iGrade, kGrade);
    Listed(arm, L"纵向钢筋", L"悬臂加厚纵向钢筋的钢筋直径", &cantaThicken->m_LongitudinalBar.iDiameter, kDiameter);

    CKxGridParamItem* concreteGroup = root->AddGroup(L"混凝土", L"");
    Listed(concreteGroup, L"混凝土标号", L"混凝土标号(全桥混凝土标号)", &concrete->m_iGrade,
           L"15|20|25|30|35|40|45|50|55|60|65|70|75|80");
    return 0;
}
