#pragma once
// Base of the drawn tables that title themselves and group what they drew:
// a drawing document of its own holding the title, an optional second title
// line, the group name and the ids of every entity drawn (drawing units).
// A generator copies its settings in with InitByDocument (which also copies
// its grouping switch), fills the derived table and calls its DrawTable.
#include "KdDocumentBuild.h"

#include "CKdDocument.h"

#include "CString.h"

KDDOCUMENT_BEGIN_NAMESPACE

class CKdDrawTable : public CKdDocument
{
public:
    // Grouping off until settings are copied in or SetTableGroup decides.
    CKdDrawTable();
    ~CKdDrawTable() override = default;

    void SetTableTitle(const CString& title) { m_strTitle = title; }
    void SetTableTitle(const CString& title, const CString& second)
    {
        m_strTitle = title;
        m_strTitleSecond = second;
    }
    CString GetTableTitle() const { return m_strTitle; }
    CString GetTableTitleSecond() const { return m_strTitleSecond; }
    CString GetGroupName() const { return m_strGroupName; }
    void SetGroupName(const CString& name) { m_strGroupName = name; }
    // The grouping switch (the document's m_iMakeGroup).
    void SetTableGroup(int flag) { m_iMakeGroup = flag; }
    int GetTabeGroup() const { return m_iMakeGroup; }
    // Forgets the collected ids; the entities stay in the drawing.
    void RemoveAllEntArray() { m_objEntIdArray.RemoveAll(); }
    // out becomes exactly the collected ids, in creation order.
    void GetEntIdArray(CKdObjectIdArray& out) const { out = m_objEntIdArray; }

protected:
    // Draws the title (and second line) centred on point and returns the top
    // point of the table frame: point lowered by the title spacing, and by
    // kSecondTitleDrop more with a second line.
    CKmPoint3d DrawTableTitle(const CKmPoint3d& point);
    // Puts the collected ids into the group m_strGroupName (found or made);
    // the derived table has named it.
    void GroupEntities() const;

    // Extra drop of the frame under a second title line, drawing units.
    static constexpr double kSecondTitleDrop = KdDocumentBuild::kGlCanvas ? 0.0 : 4.0;

    CString m_strGroupName;
    CString m_strTitle = L"未命名表格";
    CString m_strTitleSecond;
    CKdObjectIdArray m_objEntIdArray;
};

KDDOCUMENT_END_NAMESPACE
