#pragma once
// The data of one pier in the substructure material table: its label, bar
// rows and concrete (grade number, volume in cubic metres).
#include "KdDocumentBuild.h"

#include "CKdDrawDetailTableSteel.h"

#include "CArray.h"
#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDrawDetailExTableData
{
public:
    CString m_strName;
    CArray<CKdDrawDetailTableSteel, const CKdDrawDetailTableSteel&> m_objSteelArray;
    int m_iGrade = 50;
    double m_dVolume = 0.0;
};

KDDOCUMENT_END_NAMESPACE
