#pragma once
// Dimensions: text height and arrow (drawing units), arrow kind and the name
// of a template dimension style. Layout 2 added the arrow size and template.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamDimen : public CKdParamOperator
{
public:
    CKdParamDimen() = default;
    CKdParamDimen(const CKdParamDimen&) = default;
    CKdParamDimen& operator=(const CKdParamDimen&) = default;
    ~CKdParamDimen() override = default;
    bool operator==(const CKdParamDimen&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;
    CKoEnum::XmlError Store_V02(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V02(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamDimen& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dTextHeight = 2.5; // 文本高度: text height
    int m_nArrowType = 0; // 箭头方式: choice: arrow kind
    double m_dArrowSize = 2.5; // 箭头大小: arrow size
    CString m_strTemplate; // 标注模板: dimension style of the drawing template to use instead of these settings

private:
    int GetLastVersion() const override { return 2; }
};

template <class Self, class F>
void CKdParamDimen::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"文本高度", .description = L"标注文本的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTextHeight);
    f(KdParamField{.element = L"箭头方式",
                   .description = KdParamBuild::kDrawConfig ? L"0单边箭头；1双边箭头；2短斜线；3小圆点；4大圆点；5建筑标记" : L"0单边箭头；1双边箭头；2短斜线；3小圆点；4大圆点",
                   .range = KdParamBuild::kDrawConfig ? L"单边箭头|实心闭合|倾斜|小点|大点|建筑标记" : L"单边箭头|双边箭头|短斜线|小圆点|大圆点"},
      group.m_nArrowType);
    f(KdParamField{.element = L"箭头大小", .description = L"标注箭头的大小", .range = L"(0,1000]",
                   .scaled = true, .since = 2},
      group.m_dArrowSize);
    f(KdParamField{.element = L"标注模板",
                   .description = L"创建标注时使用的模板，模板必须在dwg模板中存在，模板生效时，本设置中标注箭头及大小、文字大小自动失效",
                   .range = L"(0,1000]", .since = 2},
      group.m_strTemplate);
}

KDPARAM_END_NAMESPACE
