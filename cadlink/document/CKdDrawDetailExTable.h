#pragma once
// The substructure material table of several piers: one single table per
// pier, stacked downwards, all in one group; drawing units.
#include "KdDocumentBuild.h"

#include "CKdDrawDetailExTableData.h"
#include "CKdDrawTable.h"

#include "CArray.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDrawDetailExTable : public CKdDrawTable
{
public:
    using DataArray = CArray<CKdDrawDetailExTableData, const CKdDrawDetailExTableData&>;

    // Titled, grouping on.
    CKdDrawDetailExTable();
    // With a copy of the piers when data is not null.
    explicit CKdDrawDetailExTable(const DataArray* data);
    CKdDrawDetailExTable(const CKdDrawDetailExTable&) = delete;
    CKdDrawDetailExTable& operator=(const CKdDrawDetailExTable&) = delete;
    ~CKdDrawDetailExTable() override = default;

    // The piers' tables from point down. 1, or 0 without piers.
    int DrawTable(const CKmPoint3d& point);
    // The single table's width; 0 without piers.
    double GetTableWidth() const;
    // The stacked frames, with the titles and gaps between piers when each
    // pier has its own title.
    double GetTableHeight() const;

    DataArray m_objDataArray;
    CString m_strPierHead = L"墩号";
    int m_iConcrete = 0;
    // 1: every stacked table repeats the head row.
    int m_iRepeatHead = 1;
    CKdParamTableBase* m_pParamTableBase = &m_objParamDocument.m_TableBase;
    CKdParamTableSteel* m_pParamTableSteel = &m_objParamDocument.m_TableSteel;
    // Non-zero: every pier's table has its own title.
    int m_iEachTitle = 0;
    DataArray* m_pDataArray = &m_objDataArray;

    // Gap between two titled piers' tables, drawing units.
    static constexpr double kPierGap = 5.0;
};

KDDOCUMENT_END_NAMESPACE
