#pragma once
// One material row of the quantity tables: a text (empty: the standard
// concrete text of the grade) and the quantity of one member, for concrete
// its volume in cubic metres.
#include "KdDocumentBuild.h"

#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDrawTotalTableConcrete
{
public:
    virtual ~CKdDrawTotalTableConcrete() = default;

    // Multi-line text markup: "C50混凝土(m³)" centred, the 3 raised.
    static CString StandardText(int grade)
    {
        CString text;
        text.Format(L"\\A1;C%d混凝土(m{\\H0.7x;\\S3^;})", grade);
        return text;
    }
    // m_strName, or the standard text of m_iGrade when it is empty.
    CString GetText() const { return m_strName.IsEmpty() ? StandardText(m_iGrade) : m_strName; }

    CString m_strName;
    int m_iGrade = 55; // concrete grade number (C55)
    double m_dVolume = 0.0;
};

KDDOCUMENT_END_NAMESPACE
