#pragma once
// One body row of a regular table: one text per cell, cell k in column k.
#include "KdDocumentBuild.h"

#include "CArray.h"
#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdRegularTableRow
{
public:
    // Appends a cell; returns its index.
    int Add(const CString& text) { return m_objCellArray.Add(text); }
    // A copy of the cell text; an index outside the cells throws the
    // platform's CInvalidArgException.
    CString operator[](int index) const { return m_objCellArray.GetAt(index); }
    int GetSize() const { return m_objCellArray.GetSize(); }
    void RemoveAll() { m_objCellArray.RemoveAll(); }

    CStringArray m_objCellArray;
};

KDDOCUMENT_END_NAMESPACE
