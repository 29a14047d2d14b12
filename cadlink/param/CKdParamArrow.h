#pragma once
// Hollow arrow sizes (drawing units).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamArrow : public CKdParamOperator
{
public:
    CKdParamArrow() = default;
    CKdParamArrow(const CKdParamArrow&) = default;
    CKdParamArrow& operator=(const CKdParamArrow&) = default;
    ~CKdParamArrow() override = default;
    bool operator==(const CKdParamArrow&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamArrow& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dTotalLength = 5.6; // 箭头总长: total length (total height when vertical)
    double m_dHeadHeight = 2.8; // 箭头高度: height of the head
    double m_dTailWidth = 1.6; // 箭尾宽度: width of the tail
    double m_dHeadWidth = 4.8; // 箭头宽度: width of the head

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamArrow::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"箭头总长", .description = L"箭头的总长（竖直总高）", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTotalLength);
    f(KdParamField{.element = L"箭头高度", .description = L"箭头的高度（箭头上部高度）", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dHeadHeight);
    f(KdParamField{.element = L"箭尾宽度", .description = L"箭尾的宽度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTailWidth);
    f(KdParamField{.element = L"箭头宽度", .description = L"箭头的宽度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dHeadWidth);
}

KDPARAM_END_NAMESPACE
