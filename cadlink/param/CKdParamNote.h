#pragma once
// Note blocks: heading, numbered lines and their spacing (drawing units).
#include "CKdParamOperator.h"
#include "CString.h"
#include "KdParamBuild.h"
#include "KdParamField.h"

class CKoXmlArchive;

KDPARAM_BEGIN_NAMESPACE

class CKdParamItem;

class CKdParamNote : public CKdParamOperator
{
public:
    CKdParamNote() = default;
    CKdParamNote(const CKdParamNote&) = default;
    CKdParamNote& operator=(const CKdParamNote&) = default;
    ~CKdParamNote() override = default;
    bool operator==(const CKdParamNote&) const = default;

    void ParamInit() override;
    void ParamScale(double factor) override;
    void ParamFree() override;
    CKoEnum::XmlError Store_V01(CKoXmlArchive& ar) const override;
    CKoEnum::XmlError Load_V01(CKoXmlArchive& ar) override;

    // Copies the version and every field.
    void ParamCopy(const CKdParamNote& src) { *this = src; }
    // Appends one editor item per field to parent.
    void GetParamItem(CKdParamItem* parent) const;
    // Heading for the choice m_nTitle: "注", "附注", "注：", "附注："; empty
    // for an index outside the list.
    CString GetNoteTitle() const;
    // Text after each note number for the choice m_nPunctuation: " ", "，",
    // "、", "."; empty for an index outside the list.
    CString GetNotePunctuation() const;

    // Calls f(field, value) for every field, in storing order (KdParamField.h).
    template <class Self, class F>
    static void VisitFields(Self& group, F&& f);

    double m_dHeight = 3.0; // 附注高度: note text height
    double m_dWidthFactor = 0.75; // 宽高系数: width factor
    double m_dLineSpace = 4.0; // 中心间距: distance between centres of successive note lines
    double m_dTitleGapX = 1.0; // 水平间距: horizontal gap between heading and notes
    double m_dTitleGapY = 4.0; // 竖向间距: vertical gap between heading and notes
    int m_nPunctuation = 2; // 标点符号: choice: punctuation after each note number
    int m_nTitle = 0; // 附注标题: choice: heading of the note block
    double m_dGroupSpace = 3.0; // 横放间距: horizontal spacing of note groups side by side
    int m_nTitleAlone = 1; // 标题独立: switch: heading on a line of its own with groups side by side
    int m_nAlignNumber = 1; // 序号对齐: switch: align lines on numbers (0: on punctuation)

private:
    int GetLastVersion() const override { return 1; }
};

template <class Self, class F>
void CKdParamNote::VisitFields(Self& group, F&& f)
{
    f(KdParamField{.element = L"附注高度", .description = L"附注文本的高度", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dHeight);
    f(KdParamField{.element = L"宽高系数", .description = L"文本宽高的系数", .range = L"(0,8]"},
      group.m_dWidthFactor);
    f(KdParamField{.element = L"中心间距", .description = L"文本中心的间距", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dLineSpace);
    f(KdParamField{.element = L"水平间距", .description = L"标题和附注的水平间距", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTitleGapX);
    f(KdParamField{.element = L"竖向间距", .description = L"标题和附注的竖向间距", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dTitleGapY);
    f(KdParamField{.element = L"标点符号", .description = L"附注的标点符号", .range = L"空格|逗号|顿号|点号"},
      group.m_nPunctuation);
    f(KdParamField{.element = L"附注标题", .description = L"附注的标题", .range = L"注|附注|注:|附注:"},
      group.m_nTitle);
    f(KdParamField{.element = L"横放间距", .description = L"横向放置时水平间距", .range = L"(0,1000]",
                   .scaled = true},
      group.m_dGroupSpace);
    f(KdParamField{.element = L"标题独立", .description = L"横向多组放置时是否将标题独立于一行",
                   .range = L"无|有"},
      group.m_nTitleAlone);
    f(KdParamField{.element = L"序号对齐", .description = L"数字序号对齐(与之相反的是标点符号对齐)",
                   .range = L"无|有"},
      group.m_nAlignNumber);
}

KDPARAM_END_NAMESPACE
