#pragma once
// Span layout of the bridge: side span + n × mid span + side span,
// symmetric. Lengths in metres.
#include "CKxDataOperator.h"

class CKxSpanLayout : public CKxDataOperator
{
public:
    CKxSpanLayout() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxSpanLayout& src) { *this = src; }

    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales the two span lengths.
    void ParamScale(double factor) override;

    // Appends "数据版本", "桥梁类别", "边跨跨径", "中跨跨径" and "中跨孔数" lines.
    void OutputInfo(CString& text) const;

    int m_iStructureType = 1;   // 0 continuous box girder (变截面连续箱梁), 1 continuous rigid frame (变截面连续刚构)
    double m_dSideSpan = 66.0;  // 边跨跨径, m
    double m_dMidSpan = 120.0;  // 中跨跨径, between two pier axes, m
    int m_iMidSpanCount = 1;    // 中跨孔数

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
