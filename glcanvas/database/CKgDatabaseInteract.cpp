// Selection, snapping, dragging and the status overlay of the database.
#include "CKgDatabase.h"
#include "CKgDimension.h"
#include "CKgDrag.h"
#include "CKgOsnap.h"
#include "CKgStatus.h"

int CKgDatabase::SelectEntity(const CKmPoint3d& corner1, const CKmPoint3d& corner2, CKgEnum::SelectMode mode,
                              CPtrArray* changed)
{
    return m_modelSpace ? m_modelSpace->SelectEntity(corner1, corner2, mode, changed) : 0;
}

void CKgDatabase::CancelSelect()
{
    if (m_modelSpace)
        m_modelSpace->CancelSelect();
}

int CKgDatabase::GetHighlightEnts(CPtrArray& out) const
{
    return m_modelSpace ? m_modelSpace->GetHighlightEnts(out) : out.GetSize();
}

int CKgDatabase::GetOsnapPoints(CKgEnum::OsnapMode mode, CArray<CKmPoint3d, CKmPoint3d&>& points,
                                CKmExtents3d*)
{
    if (m_modelSpace)
        m_modelSpace->GetOsnapPoints(mode, points);
    return 0;
}

int CKgDatabase::GetCurOsnapPoints(CKmExtents3d* extents)
{
    m_osnap->ClearLists();
    const CKgEnum::OsnapMode modes[4] = {CKgEnum::OsnapEnd, CKgEnum::OsnapMid, CKgEnum::OsnapCenter,
                                         CKgEnum::OsnapFourth};
    for (int i = 0; i < 4; ++i)
        if (m_regulate.m_osnapMode & modes[i])
            GetOsnapPoints(modes[i], m_osnap->m_points[i], extents);
    return 0;
}

void CKgDatabase::StartOsnap()
{
    GetCurOsnapPoints(nullptr);
}

void CKgDatabase::EndOsnap()
{
    m_osnap->ClearLists();
}

int CKgDatabase::AddDrag(CKgDrag* drag, int*)
{
    if (!drag)
    {
        m_drag = nullptr;
        return 0;
    }
    drag->SetDatabase(this);
    const int status = drag->Init();
    if (status != 0)
        return status;
    CKgEntity* entity = drag->GetEntity();
    if (!entity)
        return CKgEnum::eNoDragEntity;
    CompleteEntity(entity);
    m_drag = drag;
    return 0;
}

void CKgDatabase::SetStatus(int state)
{
    m_status->SetVisible(state == 1);
}

int CKgDatabase::HasStatus() const
{
    return m_status->Visible() ? 1 : 0;
}

void CKgDatabase::SetStatusText(const CString& text)
{
    m_status->SetText(text);
}

CString CKgDatabase::GetStatusText() const
{
    return m_status->Text() ? CString(m_status->Text()) : CString();
}

int CKgDatabase::SetStatusTextHeight(int height)
{
    return m_status->SetTextHeight(height);
}

int CKgDatabase::StatusTextHeight() const
{
    return m_status->TextHeight();
}

int CKgDatabase::SetStatusPosition(const CKmPoint3d& point)
{
    return m_status->SetPosition(point);
}

CKmPoint3d CKgDatabase::StatusPosition() const
{
    return m_status->Position();
}

int CKgDatabase::SetStatusRowHeigh(double height)
{
    return m_status->SetRowHeight(height);
}

double CKgDatabase::StatusRowHeigh() const
{
    return m_status->RowHeight();
}
