#include "CKdDrawDetailTable.h"

#include "CKdSteelSchedule.h"

#include "CKmStringOperator.h"

#include <algorithm>

KDDOCUMENT_BEGIN_NAMESPACE

CKdDrawDetailTable::CKdDrawDetailTable(SteelArray* rows) : m_pSteelArray(rows ? rows : &m_objSteelArray)
{
}

int CKdDrawDetailTable::SetTableTitle(const CString& title, const CString& second)
{
    m_strTitle = title;
    m_strTitleSecond = second;
    return 1;
}

CKdSteelSchedule CKdDrawDetailTable::Schedule() const
{
    return CKdSteelSchedule(*m_pParamTableSteel, false, m_eUnit);
}

double CKdDrawDetailTable::GetTableWidth() const
{
    return Schedule().Width();
}

int CKdDrawDetailTable::GetColumnCount() const
{
    return static_cast<int>(Schedule().Columns().size());
}

int CKdDrawDetailTable::ConcreteRows() const
{
    return m_iConcrete ? std::max(1, m_objConcreteArray.GetSize()) : 0;
}

int CKdDrawDetailTable::GetRowCount() const
{
    return (m_pSteelArray ? m_pSteelArray->GetSize() : 0) + ConcreteRows();
}

#if KDDOCUMENT_BUILD == KDDOCUMENT_BUILD_GLCANVAS
double CKdDrawDetailTable::GetTableHeight() const
{
    return m_pParamTableBase->m_dHeaderRowHeight + GetRowCount() * m_pParamTableBase->m_dRowHeight;
}
#else
double CKdDrawDetailTable::GetTableHeight(bool withTitle) const
{
    double height = m_pParamTableBase->m_dHeaderRowHeight + GetRowCount() * m_pParamTableBase->m_dRowHeight;
    if (withTitle)
        height += m_objParamDocument.m_Title.m_dTitleHeight * 0.5 + m_pParamTableBase->m_dTitleGap;
    return height;
}
#endif

int CKdDrawDetailTable::DrawTable(const CKmPoint3d& point)
{
    if (!m_pSteelArray)
        return 0;
    Schedule().SortRows(*m_pSteelArray);

    // The title's top at point; the preview centres the title on it.
    const double half = KdDocumentBuild::kGlCanvas ? 0.0 : m_objParamDocument.m_Title.m_dTitleHeight / 2.0;
    DrawTitle(CKmPoint3d(point.x, point.y - half, point.z), m_strTitle, m_strTitleSecond, &m_objEntIdArray);
    const CKmPoint3d corner(point.x - GetTableWidth() / 2.0, point.y - m_pParamTableBase->m_dTitleGap - half, 0.0);
    DrawTableBox(corner);
    DrawTableRow(corner);
    DrawTableColumn(corner);
    DrawTableHeadText(corner);
    DrawTableMainText(corner);

    if (m_iTableGroup) {
        if (m_strGroupName.IsEmpty())
            m_strGroupName = GetRandGroupName(L"KWBase");
        if (!KdDocumentBuild::kGlCanvas) {
            CKdObjectId group;
            CreateNewGroup(m_strGroupName, &group);
            AppentEntToGroup(group, m_objEntIdArray);
        }
    }
    return 1;
}

void CKdDrawDetailTable::DrawTableBox(CKmPoint3d corner)
{
    const double width = GetTableWidth();
    const double bottom =
        corner.y - (m_pParamTableBase->m_dHeaderRowHeight + GetRowCount() * m_pParamTableBase->m_dRowHeight);
    const CKmPoint3d rt(corner.x + width, corner.y, 0.0);
    const CKmPoint3d lb(corner.x, bottom, 0.0);
    const CKmPoint3d rb(corner.x + width, bottom, 0.0);
    SetCurLayer(CKdEnum::LayerTable);
    CreateEntLine(corner, rt, &m_objEntIdArray);
    CreateEntLine(lb, rb, &m_objEntIdArray);
    CreateEntLine(corner, lb, &m_objEntIdArray);
    CreateEntLine(rt, rb, &m_objEntIdArray);
}

void CKdDrawDetailTable::DrawTableRow(CKmPoint3d corner)
{
    SetCurLayer(CKdEnum::LayerAssist);
    Schedule().DrawRowLines(*m_pSteelArray, ConcreteRows(), corner.x, corner.y, m_pParamTableBase->m_dHeaderRowHeight,
                            m_pParamTableBase->m_dRowHeight, [this](const CKmPoint3d& a, const CKmPoint3d& b) {
                                CreateEntLine(a, b, &m_objEntIdArray);
                            });
}

void CKdDrawDetailTable::DrawTableColumn(CKmPoint3d corner)
{
    SetCurLayer(CKdEnum::LayerAssist);
    Schedule().DrawColumnLines(m_pSteelArray->GetSize(), ConcreteRows(), corner.x, corner.y,
                               m_pParamTableBase->m_dHeaderRowHeight, m_pParamTableBase->m_dRowHeight,
                               [this](const CKmPoint3d& a, const CKmPoint3d& b) {
                                   CreateEntLine(a, b, &m_objEntIdArray);
                               });
}

void CKdDrawDetailTable::DrawTableHeadText(CKmPoint3d corner)
{
    Schedule().DrawHeadTexts(CString(), corner.x, corner.y, m_pParamTableBase->m_dHeaderRowHeight,
                             [this](const CString& s, const CKmPoint3d& p, int header, int multi) {
                                 DrawTableText(s, p, header, multi, &m_objEntIdArray);
                             });
}

void CKdDrawDetailTable::DrawTableMainText(CKmPoint3d corner)
{
    const CKdSteelSchedule schedule = Schedule();
    const CKdSteelSchedule::TextFn text = [this](const CString& s, const CKmPoint3d& p, int header, int multi) {
        DrawTableText(s, p, header, multi, &m_objEntIdArray);
    };
    const CString grades[4] = {GetSteelGradeString(0), GetSteelGradeString(1), GetSteelGradeString(2),
                               GetSteelGradeString(3)};
    const double row = m_pParamTableBase->m_dRowHeight;
    const double barsTop = corner.y - m_pParamTableBase->m_dHeaderRowHeight;
    schedule.DrawBarTexts(*m_pSteelArray, grades, corner.x, barsTop, row, text);

    // Concrete rows: the text over number to count, the volume over the rest.
    const CKdSteelSchedule::Column* count = schedule.Find(CKdSteelSchedule::Count);
    const double textX = corner.x + count->Right() / 2.0;
    const double volumeX = corner.x + (count->Right() + schedule.Width()) / 2.0;
    double y = barsTop - (m_pSteelArray->GetSize() + 0.5) * row;
    for (int k = 0; k < ConcreteRows(); ++k) {
        CString name;
        double volume = m_dConcreteVolume;
        if (m_objConcreteArray.IsEmpty()) {
            name = m_strConcrete.IsEmpty() ? CKdDrawTotalTableConcrete::StandardText(m_iConcreteGrade) : m_strConcrete;
        } else {
            name = m_objConcreteArray[k].GetText();
            volume = m_objConcreteArray[k].m_dVolume;
        }
        text(name, CKmPoint3d(textX, y, 0.0), 1, 1);
        text(CKmStringOperator::GetRealString(volume, m_pParamTableSteel->m_nConcretePrec), CKmPoint3d(volumeX, y, 0.0),
             0, 0);
        y -= row;
    }
}

KDDOCUMENT_END_NAMESPACE
