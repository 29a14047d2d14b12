#include "CKdDrawDetailExTable.h"

#include "CKdDrawDetailExSingleTable.h"

#include "CKmExtents3d.h"

KDDOCUMENT_BEGIN_NAMESPACE

CKdDrawDetailExTable::CKdDrawDetailExTable()
{
    m_strTitle = L"桥梁下部材料数量通用表";
    m_iMakeGroup = 1;
}

CKdDrawDetailExTable::CKdDrawDetailExTable(const DataArray* data) : CKdDrawDetailExTable()
{
    if (data)
        m_objDataArray = *data;
}

double CKdDrawDetailExTable::GetTableWidth() const
{
    if (!m_pDataArray || m_pDataArray->IsEmpty())
        return 0.0;
    CKdDrawDetailExSingleTable single;
    single.m_pParamTableSteel = m_pParamTableSteel;
    single.m_eUnit = m_eUnit;
    return single.GetTableWidth();
}

double CKdDrawDetailExTable::GetTableHeight() const
{
    if (!m_pDataArray)
        return 0.0;
    const double head = m_pParamTableBase->m_dHeaderRowHeight;
    const double row = m_pParamTableBase->m_dRowHeight;
    double height = 0.0;
    for (int i = 0; i < m_pDataArray->GetSize(); ++i) {
        const int rows = (*m_pDataArray)[i].m_objSteelArray.GetSize() + (m_iConcrete ? 1 : 0);
        height += rows * row;
        if (m_iEachTitle || m_iRepeatHead || i == 0)
            height += head;
        if (m_iEachTitle && i > 0)
            height += m_pParamTableBase->m_dTitleGap + kPierGap;
    }
    return height;
}

int CKdDrawDetailExTable::DrawTable(const CKmPoint3d& point)
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // The preview's set-up restores a database set up before, which would
    // empty the drawing the table is drawn into.
    if (!DocumentConditionHasInit())
#endif
        InitDocumentCondition(1, CKdEnum::UnitMM);
    InitDocumentDimstyle(1, CKdEnum::UnitMM);
    if (!m_pDataArray || m_pDataArray->IsEmpty())
        return 0;

    CKdDrawDetailExSingleTable single;
    single.InitByDocument(this);
    single.m_iConcrete = m_iConcrete;
    single.m_strPierHead = m_strPierHead;
    single.m_pParamTableBase = m_pParamTableBase;
    single.m_pParamTableSteel = m_pParamTableSteel;
    single.SetTableTitle(m_strTitle, m_strTitleSecond);
    single.SetTableGroup(m_iMakeGroup);
    single.SetGroupName(m_strGroupName);

    CKmPoint3d at = point;
    for (int i = 0; i < m_pDataArray->GetSize(); ++i) {
        single.m_objData = (*m_pDataArray)[i];
        single.m_pData = &single.m_objData;
        single.m_iShowTitle = m_iEachTitle || i == 0 ? 1 : 0;
        single.m_iShowHead = m_iEachTitle || m_iRepeatHead || i == 0 ? 1 : 0;
        single.RemoveAllEntArray();
        single.DrawTable(at);
        CKdObjectIdArray ids;
        single.GetEntIdArray(ids);
        m_objEntIdArray.Append(ids);
        CKmExtents3d box;
        single.GetExtents(box);
        at.y = box.MinPoint().y - (m_iEachTitle ? kPierGap : 0.0);
    }
    m_strGroupName = single.GetGroupName();
    return 1;
}

KDDOCUMENT_END_NAMESPACE
