#pragma once
// The substructure material table of one pier ("桥梁下部材料数量通用表"): a
// first column with the pier's label spanning all body rows, then the bar
// schedule's columns, and optionally a concrete row; drawing units.
#include "KdDocumentBuild.h"

#include "CKdDrawDetailExTableData.h"
#include "CKdDrawTable.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdSteelSchedule;

class CKdDrawDetailExSingleTable : public CKdDrawTable
{
public:
    // Titled, grouping on.
    CKdDrawDetailExSingleTable();
    // With a copy of the data when data is not null.
    explicit CKdDrawDetailExSingleTable(const CKdDrawDetailExTableData* data);
    // The data and configuration pointers may point into the table itself.
    CKdDrawDetailExSingleTable(const CKdDrawDetailExSingleTable&) = delete;
    CKdDrawDetailExSingleTable& operator=(const CKdDrawDetailExSingleTable&) = delete;
    ~CKdDrawDetailExSingleTable() override = default;

    // Sets up the table's own drawing (millimetre dimension styles), sorts
    // the rows and draws title (centred on point), frame, grid and texts.
    // 1, or 0 without data.
    int DrawTable(const CKmPoint3d& point);
    double GetTableWidth() const;
    // The frame: head row (when shown) and body rows.
    double GetTableHeight() const;
    // Adds the frame corners of the last drawing; returns 1.
    int GetExtents(CKmExtents3d& extents) const;

    CKdDrawDetailExTableData m_objData;
    int m_iConcrete = 0;
    CString m_strPierHead = L"墩号";
    int m_iShowTitle = 1;
    int m_iShowHead = 1;
    CKdParamTableBase* m_pParamTableBase = &m_objParamDocument.m_TableBase;
    CKdParamTableSteel* m_pParamTableSteel = &m_objParamDocument.m_TableSteel;
    CKdDrawDetailExTableData* m_pData = &m_objData;
    CKmPoint3d m_ptInsert;

private:
    int GetColumnCount() const;
    int GetRowCount() const;
    double HeadHeight() const;
    CKdSteelSchedule Schedule() const;
    void DrawTableBox(CKmPoint3d corner);
    void DrawTableRow(CKmPoint3d corner);
    void DrawTableColumn(CKmPoint3d corner);
    void DrawTableHeadText(CKmPoint3d corner);
    void DrawTableMainText(CKmPoint3d corner);
};

KDDOCUMENT_END_NAMESPACE
