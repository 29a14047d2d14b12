#include "CKdDrawTable.h"

KDDOCUMENT_BEGIN_NAMESPACE

CKdDrawTable::CKdDrawTable()
{
    m_iMakeGroup = 0;
}

CKmPoint3d CKdDrawTable::DrawTableTitle(const CKmPoint3d& point)
{
    CKmPoint3d top = point;
    top.y -= m_objParamDocument.m_TableBase.m_dTitleGap;
    if (m_strTitleSecond.IsEmpty()) {
        DrawTitle(point, m_strTitle, CString(), &m_objEntIdArray);
    } else {
        // A scale that is not positive writes no "1:" side text.
        DrawTitleExtend(point, m_strTitle, m_strTitleSecond, -1.0, &m_objEntIdArray);
        top.y -= kSecondTitleDrop;
    }
    return top;
}

void CKdDrawTable::GroupEntities() const
{
    CKdObjectId group;
    CreateNewGroup(m_strGroupName, &group);
    AppentEntToGroup(group, m_objEntIdArray);
}

KDDOCUMENT_END_NAMESPACE
