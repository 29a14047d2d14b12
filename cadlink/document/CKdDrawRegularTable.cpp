#include "CKdDrawRegularTable.h"

KDDOCUMENT_BEGIN_NAMESPACE

bool CKdDrawRegularTable::HeaderDouble() const
{
    for (const CKdRegularTableHeader& column : m_objHeaderArray)
        if (!column.m_strGroupText.IsEmpty())
            return true;
    return false;
}

double CKdDrawRegularTable::GetTableWidth() const
{
    double width = 0.0;
    for (const CKdRegularTableHeader& column : m_objHeaderArray)
        width += column.m_dWidth;
    return width;
}

double CKdDrawRegularTable::HeaderHeight() const
{
    return (HeaderDouble() ? 2.0 : 1.0) * m_objParamDocument.m_TableBase.m_dHeaderRowHeight;
}

double CKdDrawRegularTable::FrameHeight() const
{
    return HeaderHeight() + m_objRowArray.GetSize() * m_objParamDocument.m_TableBase.m_dRowHeight;
}

#if KDDOCUMENT_BUILD != KDDOCUMENT_BUILD_GLCANVAS
double CKdDrawRegularTable::GetTableHeigh(bool withTitle) const
{
    double height = FrameHeight();
    if (withTitle) {
        height += m_objParamDocument.m_Title.m_dTitleHeight / 2.0 + m_objParamDocument.m_TableBase.m_dTitleGap;
        if (!m_strTitleSecond.IsEmpty())
            height += kSecondTitleDrop;
    }
    return height;
}
#endif

void CKdDrawRegularTable::GetTableFramePoint(CKmPoint3d pts[4], const CKmPoint3d& top) const
{
    const double half = GetTableWidth() / 2.0;
    const double height = FrameHeight();
    pts[0] = CKmPoint3d(top.x - half, top.y, top.z);
    pts[1] = CKmPoint3d(top.x + half, top.y, top.z);
    pts[2] = CKmPoint3d(top.x + half, top.y - height, top.z);
    pts[3] = CKmPoint3d(top.x - half, top.y - height, top.z);
}

bool CKdDrawRegularTable::GroupContinues(int j) const
{
    const CString& group = m_objHeaderArray[j].m_strGroupText;
    return j + 1 < m_objHeaderArray.GetSize() && !group.IsEmpty() &&
           group == m_objHeaderArray[j + 1].m_strGroupText;
}

int CKdDrawRegularTable::DrawTable(const CKmPoint3d& point)
{
    CKmPoint3d titlePoint = point;
    if (!KdDocumentBuild::kGlCanvas)
        titlePoint.y -= m_objParamDocument.m_Title.m_dTitleHeight / 2.0;
    const CKmPoint3d top = DrawTableTitle(titlePoint);
    if (m_objHeaderArray.IsEmpty())
        return 0;

    CKmPoint3d pts[4];
    GetTableFramePoint(pts, top);
    DrawTableLine(pts);
    DrawTableHeaderText(pts);
    DrawTableMainText(pts);

    // The preview makes no groups.
    if (!KdDocumentBuild::kGlCanvas && GetMakeGroup()) {
        if (m_strGroupName.IsEmpty())
            m_strGroupName.Format(L"BRKWTAB_%d_", m_iGroupIndex++);
        GroupEntities();
    }
    return 1;
}

void CKdDrawRegularTable::DrawTableLine(const CKmPoint3d pts[4])
{
    const double headerRow = m_objParamDocument.m_TableBase.m_dHeaderRowHeight;
    const double bodyRow = m_objParamDocument.m_TableBase.m_dRowHeight;
    const double top = pts[0].y;
    const double bottom = pts[3].y;
    const double left = pts[0].x;
    const double right = pts[1].x;

    SetCurLayer(CKdEnum::LayerTable);
    CreateEntPolyline(pts, 4, true, &m_objEntIdArray);

    SetCurLayer(CKdEnum::LayerAssist);
    const double groupLine = top - headerRow;
    bool open = false;
    double groupStart = left;
    double x = left;
    const int columns = m_objHeaderArray.GetSize();
    for (int j = 0; j + 1 < columns; ++j) {
        const double columnLeft = x;
        x += m_objHeaderArray[j].m_dWidth;
        if (GroupContinues(j)) {
            // Under the shared group cell only.
            CreateEntLine(CKmPoint3d(x, groupLine, 0.0), CKmPoint3d(x, bottom, 0.0), &m_objEntIdArray);
            if (!open) {
                open = true;
                groupStart = columnLeft;
            }
        } else {
            CreateEntLine(CKmPoint3d(x, top, 0.0), CKmPoint3d(x, bottom, 0.0), &m_objEntIdArray);
            if (open) {
                CreateEntLine(CKmPoint3d(groupStart, groupLine, 0.0), CKmPoint3d(x, groupLine, 0.0),
                              &m_objEntIdArray);
                open = false;
            }
        }
    }
    if (open)
        CreateEntLine(CKmPoint3d(groupStart, groupLine, 0.0), CKmPoint3d(right, groupLine, 0.0), &m_objEntIdArray);

    const double headerBottom = top - HeaderHeight();
    for (int k = 0; k < m_objRowArray.GetSize(); ++k) {
        const double y = headerBottom - k * bodyRow;
        CreateEntLine(CKmPoint3d(left, y, 0.0), CKmPoint3d(right, y, 0.0), &m_objEntIdArray);
    }
}

void CKdDrawRegularTable::DrawTableHeaderText(const CKmPoint3d pts[4])
{
    const double header = HeaderHeight();
    const double top = pts[0].y;
    const double groupY = top - header / 4.0;
    bool open = false;
    double groupStart = pts[0].x;
    double x = pts[0].x;
    const int columns = m_objHeaderArray.GetSize();
    for (int j = 0; j < columns; ++j) {
        const CKdRegularTableHeader& column = m_objHeaderArray[j];
        if (open && column.m_strGroupText != m_objHeaderArray[j - 1].m_strGroupText) {
            DrawTableHeaderText(CKmPoint3d((groupStart + x) / 2.0, groupY, 0.0),
                                m_objHeaderArray[j - 1].m_strGroupText, header / 2.0);
            open = false;
        }
        const double columnLeft = x;
        x += column.m_dWidth / 2.0;
        if (!column.m_strGroupText.IsEmpty()) {
            // The lower of the two header rows.
            DrawTableHeaderText(CKmPoint3d(x, top - 3.0 * header / 4.0, 0.0), column.m_strColumnText, header / 2.0);
            if (!open) {
                open = true;
                groupStart = columnLeft;
            }
        } else {
            DrawTableHeaderText(CKmPoint3d(x, top - header / 2.0, 0.0), column.m_strColumnText, header);
        }
        x += column.m_dWidth / 2.0;
    }
    if (open)
        DrawTableHeaderText(CKmPoint3d((groupStart + pts[1].x) / 2.0, groupY, 0.0),
                            m_objHeaderArray[columns - 1].m_strGroupText, header / 2.0);
}

void CKdDrawRegularTable::DrawTableHeaderText(const CKmPoint3d& centre, const CString& text, double height)
{
    CStringArray lines;
    int start = 0;
    for (int cut = text.Find(L'\n'); cut >= 0; cut = text.Find(L'\n', start)) {
        lines.Add(text.Mid(start, cut - start));
        start = cut + 1;
    }
    lines.Add(text.Mid(start));

    const double pitch = height / (lines.GetSize() + 1);
    CKmPoint3d at(centre.x, centre.y + height / 2.0 - pitch, centre.z);
    for (const CString& line : lines) {
        DrawTableText(line, at, 1, 0, &m_objEntIdArray);
        at.y -= pitch;
    }
}

void CKdDrawRegularTable::DrawTableMainText(const CKmPoint3d pts[4])
{
    const double bodyRow = m_objParamDocument.m_TableBase.m_dRowHeight;
    double y = pts[0].y - HeaderHeight() - bodyRow / 2.0;
    for (const CKdRegularTableRow& row : m_objRowArray) {
        double x = pts[0].x;
        for (int k = 0; k < m_objHeaderArray.GetSize(); ++k) {
            const double width = m_objHeaderArray[k].m_dWidth;
            x += width / 2.0;
            DrawTableText(k < row.GetSize() ? row[k] : CString(L"NULL"), CKmPoint3d(x, y, 0.0), 0, 0,
                          &m_objEntIdArray);
            x += width / 2.0;
        }
        y -= bodyRow;
    }
}

KDDOCUMENT_END_NAMESPACE
