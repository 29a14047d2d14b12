#include "CKuMaterialCmbs.h"

#include "KuPickerRules.h"

int CKuConcreteTypeCmb::InitCmbList(Type type)
{
    Items items(*this);
    return KuPicker::InitConcreteTypes(items, type);
}

int CKuConcreteTypeCmb::SelectType(Type type)
{
    return Items(*this).SetCurSel(type);
}

int CKuConcreteTypeCmb::GetType() const
{
    return GetSelection();
}

CString CKuConcreteTypeCmb::GetNameByType(Type type)
{
    return KuPicker::ConcreteTypeName(type);
}

CKuConcreteTypeCmb::Type CKuConcreteTypeCmb::GetTypeByName(const CString& name)
{
    return static_cast<Type>(KuPicker::ConcreteTypeByName(name));
}

int CKuConcreteCmb::InitCmbList(Grade grade)
{
    Items items(*this);
    return KuPicker::InitConcreteGrades(items, grade);
}

int CKuConcreteCmb::SelectGrade(Grade grade)
{
    Items items(*this);
    return KuPicker::SelectConcreteGrade(items, grade);
}

CKuConcreteCmb::Grade CKuConcreteCmb::GetGrade() const
{
    return KuPicker::SelectedConcreteGrade(Items(const_cast<CKuConcreteCmb&>(*this)));
}

CKuRebarGradeCmb::~CKuRebarGradeCmb()
{
    m_pDiameterCmb = nullptr;
}

bool CKuRebarGradeCmb::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    if (!CKuChoiceCmb::Create(parent, id, pos, size))
        return false;
    ConsumeSelectionChanges();
    return true;
}

int CKuRebarGradeCmb::InitCmbList(Grade grade)
{
    Items items(*this);
    return KuPicker::InitRebarGrades(items, grade);
}

int CKuRebarGradeCmb::SelectGrade(Grade grade)
{
    Items(*this).SetCurSel(grade);
    return grade;
}

int CKuRebarGradeCmb::GetGrade() const
{
    return GetSelection();
}

void CKuRebarGradeCmb::OnCbnSelchange()
{
    if (!m_pDiameterCmb)
        return;
    Items diameters(*m_pDiameterCmb);
    KuPicker::FollowRebarGrade(GetGrade(), diameters);
}

int CKuRebarDiameterCmb::InitCmbList(CKuRebarGradeCmb::Grade grade, Diameter diameter)
{
    Items items(*this);
    return KuPicker::InitRebarDiameters(items, grade, diameter);
}

int CKuRebarDiameterCmb::SelectDiameter(Diameter diameter)
{
    Items items(*this);
    return KuPicker::SelectDiameter(items, diameter);
}

CKuRebarDiameterCmb::Diameter CKuRebarDiameterCmb::GetDiameter() const
{
    return KuPicker::SelectedDiameter(Items(const_cast<CKuRebarDiameterCmb&>(*this)));
}

int CKuMeshDiameterCmb::InitCmbList(Diameter diameter)
{
    Items items(*this);
    return KuPicker::InitMeshDiameters(items, diameter);
}

int CKuMeshDiameterCmb::SelectDiameter(Diameter diameter)
{
    Items items(*this);
    return KuPicker::SelectDiameter(items, diameter);
}

CKuMeshDiameterCmb::Diameter CKuMeshDiameterCmb::GetDiameter() const
{
    return KuPicker::SelectedDiameter(Items(const_cast<CKuMeshDiameterCmb&>(*this)));
}
