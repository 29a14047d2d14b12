#include "CKdDrawTotalTable.h"

#include "CKdSteelTable.h"

#include "CKmStringOperator.h"

#include <algorithm>

KDDOCUMENT_BEGIN_NAMESPACE

double CKdDrawTotalTable::GetTableWidth() const
{
    const CKdParamTableTotal& w = *m_pParamTableTotal;
    return w.m_dDiameterWidth + w.m_dTotalLengthWidth + w.m_dUnitWeightWidth + w.m_dWeightWidth +
           w.m_dTotalWeightWidth;
}

int CKdDrawTotalTable::GetRowCount() const
{
    return m_objSteelArray.GetSize() + m_objConcreteArray.GetSize();
}

double CKdDrawTotalTable::GetTableHeight() const
{
    return GetRowCount() * m_pParamTableBase->m_dRowHeight + m_pParamTableBase->m_dHeaderRowHeight;
}

void CKdDrawTotalTable::AnalyseTablePoint(const CKmPoint3d& point)
{
    const double left = point.x - GetTableWidth() / 2.0;
    const double right = left + GetTableWidth();
    const double top = point.y - m_pParamTableBase->m_dTitleGap;
    const double bottom = top - GetTableHeight();
    m_ptLeftTop = CKmPoint3d(left, top, 0.0);
    m_ptRightTop = CKmPoint3d(right, top, 0.0);
    m_ptLeftBottom = CKmPoint3d(left, bottom, 0.0);
    m_ptRightBottom = CKmPoint3d(right, bottom, 0.0);
}

int CKdDrawTotalTable::DrawTable(const CKmPoint3d& point)
{
    CString side;
    if (m_iCount > 0)
        side.Format(m_strCountFormat.GetString(), m_iCount);
    DrawTitle(point, m_strTitle, side, &m_objEntIdArray);
    AnalyseTablePoint(point);
    DrawTableAllLine();
    DrawTableAllText();

    if (m_iTableGroup && m_strGroupName.IsEmpty()) {
        m_strGroupName = GetRandGroupName(L"KWBase");
        // The preview keeps the name and makes no group.
        if (!KdDocumentBuild::kGlCanvas) {
            CKdObjectId group;
            CreateNewGroup(m_strGroupName, &group);
            AppentEntToGroup(group, m_objEntIdArray);
        }
    }
    return 1;
}

void CKdDrawTotalTable::DrawTableAllLine()
{
    const CKdParamTableTotal& w = *m_pParamTableTotal;
    const double head = m_pParamTableBase->m_dHeaderRowHeight;
    const double row = m_pParamTableBase->m_dRowHeight;
    const double left = m_ptLeftTop.x;
    const double right = m_ptRightTop.x;
    const double top = m_ptLeftTop.y;
    const double bottom = m_ptLeftBottom.y;
    CKdObjectIdArray* ids = &m_objEntIdArray;

    SetCurLayer(CKdEnum::LayerTable);
    CreateEntLine(m_ptLeftTop, m_ptRightTop, ids);
    CreateEntLine(m_ptLeftBottom, m_ptRightBottom, ids);
    CreateEntLine(m_ptLeftTop, m_ptLeftBottom, ids);
    CreateEntLine(m_ptRightTop, m_ptRightBottom, ids);

    SetCurLayer(CKdEnum::LayerAssist);
    double y = top - head;
    CreateEntLine(CKmPoint3d(left, y, 0.0), CKmPoint3d(right, y, 0.0), ids);
    for (int i = 1; i < GetRowCount(); ++i) {
        y -= row;
        CreateEntLine(CKmPoint3d(left, y, 0.0), CKmPoint3d(right, y, 0.0), ids);
    }

    // The material rows merge the first two and the next two columns, or
    // the first four without a member count.
    const double materialTop = bottom + m_objConcreteArray.GetSize() * row;
    const double x1 = left + w.m_dDiameterWidth;
    const double x2 = x1 + w.m_dTotalLengthWidth;
    const double x3 = x2 + w.m_dUnitWeightWidth;
    const double x4 = x3 + w.m_dWeightWidth;
    CreateEntLine(CKmPoint3d(x1, top, 0.0), CKmPoint3d(x1, materialTop, 0.0), ids);
    CreateEntLine(CKmPoint3d(x2, top, 0.0), CKmPoint3d(x2, m_iCount >= 1 ? bottom : materialTop, 0.0), ids);
    CreateEntLine(CKmPoint3d(x3, top, 0.0), CKmPoint3d(x3, materialTop, 0.0), ids);
    CreateEntLine(CKmPoint3d(x4, top, 0.0), CKmPoint3d(x4, bottom, 0.0), ids);
}

void CKdDrawTotalTable::DrawTableAllText()
{
    const CKdParamTableTotal& w = *m_pParamTableTotal;
    const double head = m_pParamTableBase->m_dHeaderRowHeight;
    const double row = m_pParamTableBase->m_dRowHeight;
    const double left = m_ptLeftTop.x;
    const double top = m_ptLeftTop.y;
    const double widths[] = {w.m_dDiameterWidth, w.m_dTotalLengthWidth, w.m_dUnitWeightWidth, w.m_dWeightWidth,
                             w.m_dTotalWeightWidth};
    double centre[5];
    double edge = left;
    for (int c = 0; c < 5; ++c) {
        centre[c] = edge + widths[c] / 2.0;
        edge += widths[c];
    }
    CKdObjectIdArray* ids = &m_objEntIdArray;
    auto text = [&](const CString& s, double x, double y, int header, int multiLine) {
        DrawTableText(s, CKmPoint3d(x, y, 0.0), header, multiLine, ids);
    };

    SetCurLayer(CKdEnum::LayerText);
    const CString upper[] = {L"直径", L"共长", L"单位重", L"共重", m_strTotalHead};
    const CString lower[] = {L"(mm)", L"(m)", L"(kg/m)", L"(kg)", L"(kg)"};
    for (int c = 0; c < 5; ++c) {
        text(upper[c], centre[c], top - head * 2.5 / 8.0, 1, 0);
        text(lower[c], centre[c], top - head * 5.5 / 8.0, 1, 0);
    }

    const CKdSteelTable bars;
    const int whole = std::max(m_iCount, 1);
    double y = top - head - row / 2.0;
    for (const CKdDrawTotalTableSteel& steel : m_objSteelArray) {
        CString diameter;
        diameter.Format(L"%s%d", GetSteelGradeString(steel.m_iGrade).GetString(), steel.m_iDiameter);
        const double unit = bars.GetDensity(steel.m_iDiameter);
        const double weight = unit * steel.m_dLength;
        text(diameter, centre[0], y, 0, 0);
        text(CKmStringOperator::GetRealString(steel.m_dLength, w.m_nTotalLengthPrec), centre[1], y, 0, 0);
        text(CKmStringOperator::GetRealString(unit, -3), centre[2], y, 0, 0);
        text(CKmStringOperator::GetRealString(weight, w.m_nWeightPrec), centre[3], y, 0, 0);
        text(CKmStringOperator::GetRealString(whole * weight, w.m_nTotalWeightPrec), centre[4], y, 0, 0);
        y -= row;
    }

    const double nameX = m_iCount > 0 ? left + (widths[0] + widths[1]) / 2.0
                                      : left + (widths[0] + widths[1] + widths[2] + widths[3]) / 2.0;
    const double volumeX = left + widths[0] + widths[1] + (widths[2] + widths[3]) / 2.0;
    for (const CKdDrawTotalTableConcrete& material : m_objConcreteArray) {
        text(material.GetText(), nameX, y, 1, 1);
        if (m_iCount > 0)
            text(CKmStringOperator::GetRealString(material.m_dVolume, w.m_nWeightPrec), volumeX, y, 0, 0);
        text(CKmStringOperator::GetRealString(whole * material.m_dVolume, w.m_nTotalWeightPrec), centre[4], y, 0,
             0);
        y -= row;
    }
}

KDDOCUMENT_END_NAMESPACE
