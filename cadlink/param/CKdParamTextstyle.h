#pragma once
// One CAD text style of the drawings: name, height (drawing units), width
// factor, font file and big-font file.
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamTextstyle : public CKdParamOperator
{
public:
    CKdParamTextstyle() = default;
    CKdParamTextstyle(const CKdParamTextstyle&) = default;
    CKdParamTextstyle& operator=(const CKdParamTextstyle&) = default;
    ~CKdParamTextstyle() override = default;
    bool operator==(const CKdParamTextstyle&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamTextstyle& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;
    // 1 when the style is configured (its name has more than one character).
    int TextstyleExit() const;
    // 1 when the font is not an SHX shape font (its name does not end in
    // ".shx" in any letter case).
    int TrueTypeFont() const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    CString m_strName; // 样式名称: text-style name; configured when longer than one character
    double m_dHeight = 3.5; // 样式字高: text height
    double m_dWidthFactor = 0.75; // 样式宽高比: width factor
    CString m_strFont = L"fsdb_e.shx"; // 样式字体: SHX shape font or TrueType font file
    CString m_strBigFont = L"fsdb.shx"; // 样式大字体: big-font file used with an SHX font

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamTextstyle::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"样式名称", .description = L"文本样式的名称", .range = L"[1,20]"},
      group.m_strName);
    f(KdParamField{.element = L"样式字高", .description = L"文本样式字高", .range = L"(0,1000]",
                   .scaled = true, .editable = !KdParamBuild::kDrawConfig},
      group.m_dHeight);
    f(KdParamField{.element = L"样式宽高比", .description = L"文本样式的宽高比", .range = L"(0,8]"},
      group.m_dWidthFactor);
    f(KdParamField{.element = L"样式字体", .description = L"文本样式的字体", .range = L"[1,20]"},
      group.m_strFont);
    f(KdParamField{.element = L"样式大字体", .description = L"文本样式的大字体", .range = L"[1,20]"},
      group.m_strBigFont);
}

KDPARAM_END_NAMESPACE
