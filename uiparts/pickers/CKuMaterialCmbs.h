#pragma once
// The material and bar pickers: concrete kind, concrete grade, bar grade
// (driving an attached diameter list), bar diameter and mesh diameter.
// Each is filled by InitCmbList once its window exists; indexes are list
// positions. A window header: it includes wxWidgets.
#include "CKuChoiceCmb.h"
#include "CString.h"

class CKuConcreteTypeCmb : public CKuChoiceCmb
{
public:
    enum Type
    {
        Normal = 0, // "普通混凝土"
        Fine = 1    // "小石子混凝土"
    };
    // Fills both kinds and selects type; the selected index or -1.
    int InitCmbList(Type type);
    int SelectType(Type type);
    int GetType() const;
    static CString GetNameByType(Type type);
    static Type GetTypeByName(const CString& name);
};

class CKuConcreteCmb : public CKuChoiceCmb
{
public:
    // The strength number: 15, 20, …, 80.
    using Grade = int;
    // Fills "C15" … "C80" and selects grade; -1 (nothing selected) when not
    // listed.
    int InitCmbList(Grade grade);
    // -1 with the selection unchanged when not listed.
    int SelectGrade(Grade grade);
    // -1 when nothing is selected.
    Grade GetGrade() const;
};

class CKuRebarDiameterCmb;

class CKuRebarGradeCmb : public CKuChoiceCmb
{
public:
    enum Grade
    {
        HPB235 = 0,
        HRB335 = 1,
        HRB400 = 2,
        KL400 = 3
    };
    ~CKuRebarGradeCmb() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    // Fills the four grades and selects grade; returns grade itself.
    int InitCmbList(Grade grade);
    int SelectGrade(Grade grade);
    int GetGrade() const;
    // The diameter list that follows the chosen grade (null detaches); not
    // owned: the caller keeps it alive while attached.
    void AttachDiameter(CKuRebarDiameterCmb* diameters) { m_pDiameterCmb = diameters; }

protected:
    // Refills the attached diameters for the chosen grade, keeping the
    // diameter shown when allowed, else selecting the first.
    void OnCbnSelchange() override;

private:
    CKuRebarDiameterCmb* m_pDiameterCmb = nullptr;
};

class CKuRebarDiameterCmb : public CKuChoiceCmb
{
public:
    using Diameter = int; // mm
    // Empties the list; for grades 0-3 lists their diameters and selects
    // diameter. -1 when the grade is unknown (list empty) or the diameter
    // not listed.
    int InitCmbList(CKuRebarGradeCmb::Grade grade, Diameter diameter);
    int SelectDiameter(Diameter diameter);
    Diameter GetDiameter() const;
};

class CKuMeshDiameterCmb : public CKuChoiceCmb
{
public:
    using Diameter = int; // mm: 5, 6, 8, 10, 12
    int InitCmbList(Diameter diameter);
    int SelectDiameter(Diameter diameter);
    Diameter GetDiameter() const;
};
