#pragma once
// Symbol text of each of the four rebar grades (the host font draws the grade
// symbol for the character).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdSteelCode : public CKdParamOperator
{
public:
    CKdSteelCode() = default;
    CKdSteelCode(const CKdSteelCode&) = default;
    CKdSteelCode& operator=(const CKdSteelCode&) = default;
    ~CKdSteelCode() override = default;
    bool operator==(const CKdSteelCode&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdSteelCode& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    CString m_strR235 = L"^"; // R235: symbol text of the first rebar grade
    CString m_strHRB335 = L"&"; // HRB335: of the second grade
    CString m_strHRB400 = L"&"; // HRB400: of the third grade
    CString m_strKL400 = L"&"; // KL400: of the fourth grade

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdSteelCode::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"R235",
                   .description = KdParamBuild::kDrawConfig ? L"HPB300的钢筋符号" : L"R235的钢筋符号",
                   .range = L"^", .label = KdParamBuild::kDrawConfig ? L"HPB300" : L""},
      group.m_strR235);
    f(KdParamField{.element = L"HRB335",
                   .description = KdParamBuild::kDrawConfig ? L"HRB400的钢筋符号" : L"HRB335的钢筋符号",
                   .range = L"&", .label = KdParamBuild::kDrawConfig ? L"HRB400" : L""},
      group.m_strHRB335);
    f(KdParamField{.element = L"HRB400",
                   .description = KdParamBuild::kDrawConfig ? L"HRBF400的钢筋符号" : L"HRB400的钢筋符号",
                   .range = L"&", .label = KdParamBuild::kDrawConfig ? L"HRBF400" : L""},
      group.m_strHRB400);
    f(KdParamField{.element = L"KL400",
                   .description = KdParamBuild::kDrawConfig ? L"RRB400的钢筋符号" : L"KL400的钢筋符号",
                   .range = L"&", .label = KdParamBuild::kDrawConfig ? L"RRB400" : L""},
      group.m_strKL400);
}

KDPARAM_END_NAMESPACE
