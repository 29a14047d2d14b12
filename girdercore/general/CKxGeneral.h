#pragma once
// First part of a project: its names, span layout, bearings, transverse
// slope, drawing control and drawing scales, each a member object stored
// in its own version frame.
#include "CKxDataOperator.h"
#include "CKxDrawControl.h"
#include "CKxDrawScale.h"
#include "CKxProjectInfo.h"
#include "CKxSpanLayout.h"
#include "CKxSupportSet.h"
#include "CKxTransSlope.h"

class CKxGeneral : public CKxDataOperator
{
public:
    CKxGeneral() = default;

    void ParamInit();
    void ParamClear();
    void ParamCopy(const CKxGeneral& src) { *this = src; }

    // The members' messages in member order.
    using CKxDataOperator::GetDataErrorInfo;
    int GetDataErrorInfo(CString* messages, int maxCount, int& count) const override;
    // Scales every member in member order.
    void ParamScale(double factor) override;

    CKxProjectInfo m_ProjectInfo;
    CKxSpanLayout m_SpanLayout;
    CKxSupportSet m_SupportSet;
    CKxTransSlope m_TransSlope;
    CKxDrawControl m_DrawControl;
    CKxDrawScale m_DrawScale;

protected:
    void StoringOnVer01(CTextArchive& ar) const override;
    void StoringOnVer01(CArchive& ar) const override;
    int LoadingOnVer01(CTextArchive& ar) override;
    int LoadingOnVer01(CArchive& ar) override;
};
