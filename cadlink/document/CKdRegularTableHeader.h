#pragma once
// One column of a regular table: its header text ("\n" separates lines), an
// optional group text shared with adjacent columns of the same text, and its
// width in drawing units.
#include "KdDocumentBuild.h"

#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdRegularTableHeader
{
public:
    CKdRegularTableHeader() = default;
    CKdRegularTableHeader(const CString& group, const CString& column, double width)
        : m_strGroupText(group), m_strColumnText(column), m_dWidth(width)
    {
    }

    void Set(const CString& group, const CString& column, double width)
    {
        m_strGroupText = group;
        m_strColumnText = column;
        m_dWidth = width;
    }

    // Empty: the column belongs to no group.
    CString m_strGroupText;
    CString m_strColumnText;
    double m_dWidth = 15.0;
};

KDDOCUMENT_END_NAMESPACE
