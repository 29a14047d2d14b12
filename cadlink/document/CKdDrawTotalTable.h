#pragma once
// The material quantity table of a reinforcement sheet: one row per steel
// grade and diameter (total length, unit weight, total weight, whole-bridge
// weight), then material rows (concrete volume of one member and of the
// whole bridge). Titled with the number of like members; drawing units.
// A generator copies its settings in with InitByDocument, fills the public
// rows and calls DrawTable; the rows are drawn in array order.
#include "KdDocumentBuild.h"

#include "CKdDocument.h"
#include "CKdDrawTotalTableConcrete.h"
#include "CKdDrawTotalTableSteel.h"

#include "CArray.h"
#include "CKmPoint3d.h"
#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDrawTotalTable : public CKdDocument
{
public:
    CKdDrawTotalTable() = default;
    // The configuration pointers point into the table's own configuration.
    CKdDrawTotalTable(const CKdDrawTotalTable&) = delete;
    CKdDrawTotalTable& operator=(const CKdDrawTotalTable&) = delete;
    ~CKdDrawTotalTable() override = default;

    // Draws title, frame, grid and texts, the title centred on point; the
    // first drawing with grouping on names and makes the group. Returns 1.
    int DrawTable(const CKmPoint3d& point);
    // Sum of the five column widths.
    double GetTableWidth() const;
    // Head row plus all rows.
    double GetTableHeight() const;

    // Like members in the whole bridge: > 0 adds the count text to the
    // title and multiplies the last column.
    int m_iCount = 2;
    CString m_strCountFormat = L"（共%d个）";
    CString m_strTitle = L"本段材料数量表";
    CString m_strTotalHead = L"全桥合计";
    CArray<CKdDrawTotalTableSteel, const CKdDrawTotalTableSteel&> m_objSteelArray;
    CArray<CKdDrawTotalTableConcrete, const CKdDrawTotalTableConcrete&> m_objConcreteArray;
    int m_iTableGroup = 1;
    CString m_strGroupName;
    CKdParamTableBase* m_pParamTableBase = &m_objParamDocument.m_TableBase;
    CKdParamTableTotal* m_pParamTableTotal = &m_objParamDocument.m_TableTotal;
    // Frame corners of the last drawing.
    CKmPoint3d m_ptLeftTop;
    CKmPoint3d m_ptRightTop;
    CKmPoint3d m_ptLeftBottom;
    CKmPoint3d m_ptRightBottom;
    CKdObjectIdArray m_objEntIdArray;

protected:
    int GetRowCount() const;
    // The frame corners for a title centred on point.
    void AnalyseTablePoint(const CKmPoint3d& point);
    void DrawTableAllLine();
    void DrawTableAllText();
};

KDDOCUMENT_END_NAMESPACE
