#include "CKdDrawDetailExSingleTable.h"

#include "CKdDrawTotalTableConcrete.h"
#include "CKdSteelSchedule.h"

#include "CKmExtents3d.h"
#include "CKmStringOperator.h"

KDDOCUMENT_BEGIN_NAMESPACE

CKdDrawDetailExSingleTable::CKdDrawDetailExSingleTable()
{
    m_strTitle = L"桥梁下部材料数量通用表";
    m_iMakeGroup = 1;
}

CKdDrawDetailExSingleTable::CKdDrawDetailExSingleTable(const CKdDrawDetailExTableData* data)
    : CKdDrawDetailExSingleTable()
{
    if (data)
        m_objData = *data;
}

CKdSteelSchedule CKdDrawDetailExSingleTable::Schedule() const
{
    return CKdSteelSchedule(*m_pParamTableSteel, true, m_eUnit);
}

int CKdDrawDetailExSingleTable::GetColumnCount() const
{
    return static_cast<int>(Schedule().Columns().size());
}

int CKdDrawDetailExSingleTable::GetRowCount() const
{
    return (m_pData ? m_pData->m_objSteelArray.GetSize() : 0) + (m_iConcrete ? 1 : 0);
}

double CKdDrawDetailExSingleTable::HeadHeight() const
{
    return m_iShowHead ? m_pParamTableBase->m_dHeaderRowHeight : 0.0;
}

double CKdDrawDetailExSingleTable::GetTableWidth() const
{
    return Schedule().Width();
}

double CKdDrawDetailExSingleTable::GetTableHeight() const
{
    return HeadHeight() + GetRowCount() * m_pParamTableBase->m_dRowHeight;
}

int CKdDrawDetailExSingleTable::GetExtents(CKmExtents3d& extents) const
{
    const double left = m_ptInsert.x - GetTableWidth() / 2.0;
    const double top = m_ptInsert.y - (m_iShowTitle ? m_pParamTableBase->m_dTitleGap : 0.0);
    extents.AddPoint(CKmPoint3d(left, top, 0.0));
    extents.AddPoint(CKmPoint3d(left + GetTableWidth(), top, 0.0));
    extents.AddPoint(CKmPoint3d(left, top - GetTableHeight(), 0.0));
    extents.AddPoint(CKmPoint3d(left + GetTableWidth(), top - GetTableHeight(), 0.0));
    return 1;
}

int CKdDrawDetailExSingleTable::DrawTable(const CKmPoint3d& point)
{
#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
    // The preview's set-up restores a database set up before, which would
    // empty the drawing the table is drawn into.
    if (!DocumentConditionHasInit())
#endif
        InitDocumentCondition(1, CKdEnum::UnitMM);
    InitDocumentDimstyle(1, CKdEnum::UnitMM);
    if (!m_pData)
        return 0;
    m_ptInsert = point;
    Schedule().SortRows(m_pData->m_objSteelArray);

    CKmPoint3d corner(point.x - GetTableWidth() / 2.0, point.y, 0.0);
    if (m_iShowTitle) {
        DrawTitle(point, m_strTitle, CString(), &m_objEntIdArray);
        corner.y -= m_pParamTableBase->m_dTitleGap;
    }
    DrawTableBox(corner);
    DrawTableRow(corner);
    DrawTableColumn(corner);
    if (m_iShowHead)
        DrawTableHeadText(corner);
    DrawTableMainText(corner);

    if (!KdDocumentBuild::kGlCanvas && GetMakeGroup()) {
        if (m_strGroupName.IsEmpty())
            m_strGroupName = GetRandGroupName(L"KWBase");
        GroupEntities();
    }
    return 1;
}

void CKdDrawDetailExSingleTable::DrawTableBox(CKmPoint3d corner)
{
    const double width = GetTableWidth();
    const double bottom = corner.y - GetTableHeight();
    const CKmPoint3d rt(corner.x + width, corner.y, 0.0);
    const CKmPoint3d lb(corner.x, bottom, 0.0);
    const CKmPoint3d rb(corner.x + width, bottom, 0.0);
    SetCurLayer(CKdEnum::LayerTable);
    CreateEntLine(corner, rt, &m_objEntIdArray);
    CreateEntLine(lb, rb, &m_objEntIdArray);
    CreateEntLine(corner, lb, &m_objEntIdArray);
    CreateEntLine(rt, rb, &m_objEntIdArray);
}

void CKdDrawDetailExSingleTable::DrawTableRow(CKmPoint3d corner)
{
    SetCurLayer(CKdEnum::LayerAssist);
    Schedule().DrawRowLines(m_pData->m_objSteelArray, m_iConcrete ? 1 : 0, corner.x, corner.y, HeadHeight(),
                            m_pParamTableBase->m_dRowHeight, [this](const CKmPoint3d& a, const CKmPoint3d& b) {
                                CreateEntLine(a, b, &m_objEntIdArray);
                            });
}

void CKdDrawDetailExSingleTable::DrawTableColumn(CKmPoint3d corner)
{
    SetCurLayer(CKdEnum::LayerAssist);
    Schedule().DrawColumnLines(m_pData->m_objSteelArray.GetSize(), m_iConcrete ? 1 : 0, corner.x, corner.y,
                               HeadHeight(), m_pParamTableBase->m_dRowHeight,
                               [this](const CKmPoint3d& a, const CKmPoint3d& b) {
                                   CreateEntLine(a, b, &m_objEntIdArray);
                               });
}

void CKdDrawDetailExSingleTable::DrawTableHeadText(CKmPoint3d corner)
{
    Schedule().DrawHeadTexts(m_strPierHead, corner.x, corner.y, HeadHeight(),
                             [this](const CString& s, const CKmPoint3d& p, int header, int multi) {
                                 DrawTableText(s, p, header, multi, &m_objEntIdArray);
                             });
}

void CKdDrawDetailExSingleTable::DrawTableMainText(CKmPoint3d corner)
{
    const CKdSteelSchedule schedule = Schedule();
    const CKdSteelSchedule::TextFn text = [this](const CString& s, const CKmPoint3d& p, int header, int multi) {
        DrawTableText(s, p, header, multi, &m_objEntIdArray);
    };
    const CString grades[4] = {GetSteelGradeString(0), GetSteelGradeString(1), GetSteelGradeString(2),
                               GetSteelGradeString(3)};
    const double row = m_pParamTableBase->m_dRowHeight;
    const double bodyTop = corner.y - HeadHeight();
    const int bars = m_pData->m_objSteelArray.GetSize();
    schedule.DrawBarTexts(m_pData->m_objSteelArray, grades, corner.x, bodyTop, row, text);

    const CKdSteelSchedule::Column* pier = schedule.Find(CKdSteelSchedule::Pier);
    if (m_iConcrete) {
        // Number to count, and total length to the right edge.
        const double y = bodyTop - (bars + 0.5) * row;
        const double countRight = schedule.Find(CKdSteelSchedule::Count)->Right();
        // The centring code leads the text: readers take it only there.
        const CString concrete = CKdDrawTotalTableConcrete::StandardText(m_pData->m_iGrade);
        text(concrete, CKmPoint3d(corner.x + (pier->Right() + countRight) / 2.0, y, 0.0), 1, 1);
        text(CKmStringOperator::GetRealString(m_pData->m_dVolume, m_pParamTableSteel->m_nConcretePrec),
             CKmPoint3d(corner.x + (countRight + schedule.Width()) / 2.0, y, 0.0), 0, 0);
    }
    text(m_pData->m_strName, CKmPoint3d(corner.x + pier->Centre(), bodyTop - GetRowCount() * row / 2.0, 0.0), 0, 1);
}

KDDOCUMENT_END_NAMESPACE
