#pragma once
// The rebar detail schedule of a reinforcement sheet: one row per bar mark
// (number, diameter, single length, count, total length, optionally unit
// weight, total weight and the total per grade and diameter), optionally
// concrete rows, under a title; drawing units. A generator copies its
// settings in with InitByDocument, fills the rows and options and calls
// DrawTable; drawing sorts the rows in place.
#include "KdDocumentBuild.h"

#include "CKdDocument.h"
#include "CKdDrawDetailTableSteel.h"
#include "CKdDrawTotalTableConcrete.h"

#include "CArray.h"
#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdSteelSchedule;

class CKdDrawDetailTable : public CKdDocument
{
public:
    using SteelArray = CArray<CKdDrawDetailTableSteel, CKdDrawDetailTableSteel>;

    CKdDrawDetailTable() = default;
    // Draws the caller's rows (the own array when rows is null).
    explicit CKdDrawDetailTable(SteelArray* rows);
    // The row and configuration pointers may point into the table itself.
    CKdDrawDetailTable(const CKdDrawDetailTable&) = delete;
    CKdDrawDetailTable& operator=(const CKdDrawDetailTable&) = delete;
    ~CKdDrawDetailTable() override = default;

    int SetTableTitle(const CString& title, const CString& second);
    // Title, frame, grid and texts, the title's top at point. 1, or 0 when
    // there are no rows to draw.
    int DrawTable(const CKmPoint3d& point);
    double GetTableWidth() const;
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    double GetTableHeight() const;
#else
    // Head row and all rows; withTitle adds half the title height and the
    // title spacing.
    double GetTableHeight(bool withTitle) const;
#endif

    SteelArray m_objSteelArray;
    SteelArray* m_pSteelArray = &m_objSteelArray;
    int m_iConcrete = 0;
    CArray<CKdDrawTotalTableConcrete, const CKdDrawTotalTableConcrete&> m_objConcreteArray;
    // The single concrete row used when m_objConcreteArray is empty.
    CString m_strConcrete;
    int m_iConcreteGrade = 15;
    double m_dConcreteVolume = 0.0;
    int m_iTableGroup = 1;
    CString m_strGroupName;
    CKdParamTableBase* m_pParamTableBase = &m_objParamDocument.m_TableBase;
    CKdParamTableSteel* m_pParamTableSteel = &m_objParamDocument.m_TableSteel;
    CString m_strTitle;
    CString m_strTitleSecond;
    CKdObjectIdArray m_objEntIdArray;

private:
    int GetColumnCount() const;
    int GetRowCount() const;
    int ConcreteRows() const;
    CKdSteelSchedule Schedule() const;
    void DrawTableBox(CKmPoint3d corner);
    void DrawTableRow(CKmPoint3d corner);
    void DrawTableColumn(CKmPoint3d corner);
    void DrawTableHeadText(CKmPoint3d corner);
    void DrawTableMainText(CKmPoint3d corner);
};

KDDOCUMENT_END_NAMESPACE
