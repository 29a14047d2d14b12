// Selection, point and drag input, object snap, queries and drawing commands
// of the 2-D view window.
#include "CKgContext.h"
#include "CKgDatabase.h"
#include "CKgDrag.h"
#include "CKgLine.h"
#include "CKgMutual.h"
#include "CKgOsnap.h"
#include "CKgRubber.h"
#include "CKgWnd2d.h"
#include "CKmExtents3d.h"

#include <cmath>

namespace
{
constexpr UINT kEnter = 13;
constexpr UINT kEscape = 27;
constexpr UINT kSpace = 32;
const wchar_t* const kBusy = L"请先完成正在执行的命令或按ESC取消……";
} // namespace

CKgEnum::SelectMode CKgWnd2d::SelectModeNow() const
{
    const bool shift = m_peer && m_peer->IsShiftDown();
    if (m_selectAddMode == 0)
        return shift ? CKgEnum::SelectRemove : CKgEnum::SelectAdd;
    return shift ? CKgEnum::SelectAdd : CKgEnum::SelectReplace;
}

void CKgWnd2d::SetAllowSingleSelect(int on)
{
    if (on)
        m_allowSelect |= 1;
}

void CKgWnd2d::SetAllowMultSelect(int on)
{
    if (on)
        m_allowSelect |= 2;
}

int CKgWnd2d::SelectEntity(CPoint corner1, CPoint corner2, CKgEnum::SelectMode mode, CKmPoint3d* world1,
                           CKmPoint3d* world2)
{
    if (!m_database)
        return 0;
    const CKmPoint3d p1 = world1 ? *world1 : GetViewPoint(corner1);
    const CKmPoint3d p2 = world2 ? *world2 : GetViewPoint(corner2);
    CPtrArray changed;
    const int hits = m_database->SelectEntity(p1, p2, mode, &changed);
    if (changed.GetSize() > 0)
        SendMessageToParent(kKgNotifySelectionChanged, &changed);
    return hits;
}

int CKgWnd2d::DoSelectEntity(CPoint corner1, CPoint corner2, CKmPoint3d* world1, CKmPoint3d* world2)
{
    return SelectEntity(corner1, corner2, SelectModeNow(), world1, world2);
}

int CKgWnd2d::DoSelectEntity(CPoint pixel)
{
    return DoSelectEntity(CPoint(pixel.x + 5, pixel.y - 5), CPoint(pixel.x - 5, pixel.y + 5), nullptr, nullptr);
}

void CKgWnd2d::CancelSelect()
{
    if (m_database)
        m_database->CancelSelect();
    Redraw();
}

void CKgWnd2d::OnLButtonDown(UINT, CPoint pixel)
{
    TakeFocus();
    if (!m_context)
        return;
    if (m_mode == CKgEnum::ViewZoomWindow)
        OnWindowZoomClick(pixel);
    else if (HasCommandRun())
    {
        m_inputEvent = true;
        m_mode = CKgEnum::ViewWait;
        m_lastMouse = pixel;
    }
    else
        OnSelectClick(pixel);
}

void CKgWnd2d::OnSelectClick(CPoint pixel)
{
    if (!m_database)
        return;
    if (m_mode == CKgEnum::ViewWait)
    {
        if ((m_allowSelect & 1) && DoSelectEntity(pixel) > 0)
        {
            Redraw();
            return;
        }
        if (m_allowSelect & 2)
        {
            m_selectStartPixel = pixel;
            m_selectStart = GetViewPoint(pixel);
            m_mode = CKgEnum::ViewSelectBox;
            CKgRubber* box = m_database->SelectRubber();
            box->SetFirstPoint(m_selectStart);
            box->SetSecondPoint(m_selectStart);
            box->SetVisible(true);
            // A box, dashed while it is dragged leftwards (crossing).
            box->SetDashedWhenReversed(true);
            box->SetLineMode(false);
        }
    }
    else if (m_mode == CKgEnum::ViewSelectBox)
    {
        m_mode = CKgEnum::ViewWait;
        m_database->SelectRubber()->SetVisible(false);
        DoSelectEntity(m_selectStartPixel, pixel, &m_selectStart, nullptr);
    }
    Redraw();
}

void CKgWnd2d::OnWindowZoomClick(CPoint pixel)
{
    if (!m_database)
        return;
    CKgRubber* box = m_database->SelectRubber();
    if (m_zoomFirst.x < 0)
    {
        m_zoomFirst = pixel;
        const CKmPoint3d p = GetViewPoint(pixel);
        box->SetFirstPoint(p);
        box->SetSecondPoint(p);
        box->SetVisible(true);
        box->SetDashedWhenReversed(false);
        box->SetLineMode(false);
        Redraw();
        KgPrintf(L"指定对角点：");
        return;
    }
    CKmExtents3d extents;
    extents.AddPoint(GetViewPoint(m_zoomFirst));
    extents.AddPoint(GetViewPoint(pixel));
    m_context->ZoomAll(extents);
    m_mode = CKgEnum::ViewWait;
    box->SetVisible(false);
    Redraw();
}

void CKgWnd2d::SetOsnap(int on)
{
    if (m_regulate)
        m_regulate->m_osnapOn = on;
    if (m_database)
        m_database->Osnap()->m_showMarker = on;
}

int CKgWnd2d::GetOsnap() const
{
    return m_regulate ? m_regulate->m_osnapOn : 0;
}

void CKgWnd2d::SetOrth(int on)
{
    if (m_regulate)
        m_regulate->m_orthoOn = on;
}

int CKgWnd2d::GetOrth() const
{
    return m_regulate ? m_regulate->m_orthoOn : 0;
}

CKmPoint3d CKgWnd2d::GetOrthPt(CKmPoint3d point, CKmPoint3d base)
{
    if (std::fabs(point.y - base.y) > std::fabs(point.x - base.x))
        point.x = base.x;
    else
        point.y = base.y;
    return point;
}

void CKgWnd2d::UpdateOsnapSize()
{
    if (!m_database || !m_context)
        return;
    CKgOsnap* osnap = m_database->Osnap();
    osnap->m_aperture = GetViewPoint(CPoint(0, 0)).DistanceTo(GetViewPoint(CPoint(50, 0)));
    osnap->m_markerSize = GetViewPoint(CPoint(0, 0)).DistanceTo(GetViewPoint(CPoint(8, 0)));
}

void CKgWnd2d::StartOsnap()
{
    if (!m_database)
        return;
    m_database->StartOsnap();
    UpdateOsnapSize();
}

void CKgWnd2d::EndOsnap()
{
    if (m_database)
        m_database->EndOsnap();
}

void CKgWnd2d::SetMutual(CKgMutual* mutual)
{
    m_mutual = mutual;
    if (!m_mutual || !m_database)
        return;
    m_mutual->SetRegulate(m_regulate);
    m_database->Osnap()->m_showMarker = GetOsnap();
}

void CKgWnd2d::KgPrintf(const CString& message) const
{
    if (!m_mutual || message.IsEmpty())
        return;
    m_mutual->KgPrintf(CString(L"[视图]") + message.Left(255));
}

void CKgWnd2d::SignalCancel()
{
    KgPrintf(L"*取消*");
    m_inputEvent = true;
    m_inputCancelled = 1;
}

void CKgWnd2d::InputLoopKey(int key)
{
    if (key != kEnter && key != kEscape && key != kSpace)
        return;
    if (HasCommandRun())
        SignalCancel();
    else
        DoEscape();
}

void CKgWnd2d::WaitInput()
{
    if (m_peer && !m_inputEvent)
        m_peer->RunInputLoop(*this);
    m_inputEvent = false;
}

CKgEnum::ErrorStatus CKgWnd2d::GetPoint(CKmPoint3d& result, const CKmPoint3d* base, const CString& prompt)
{
    if (!m_database)
        return CKgEnum::eNullArgument;
    KgPrintf(prompt.IsEmpty() ? CString(L"请选择一个点：") : prompt);
    CKgRubber* rubber = m_database->LineRubber();
    if (base)
    {
        rubber->SetFirstPoint(*base);
        rubber->SetSecondPoint(*base);
        rubber->SetVisible(true);
    }
    else
        rubber->SetFirstPoint(GetViewPoint(m_lastMouse));
    m_mode = CKgEnum::ViewGetPoint;
    m_inputCancelled = 0;
    m_inputEvent = false;
    StartOsnap();
    WaitInput();
    m_mode = CKgEnum::ViewWait;
    const bool hadBase = rubber->Visible();
    rubber->SetVisible(false);
    CKgEnum::ErrorStatus status = CKgEnum::eOk;
    if (m_inputCancelled)
    {
        m_inputCancelled = 0;
        status = CKgEnum::eUserCancel;
    }
    else
    {
        result = hadBase ? rubber->SecondPoint() : rubber->FirstPoint();
        if (hadBase && GetOrth())
            result = GetOrthPt(result, rubber->FirstPoint());
        CKgOsnap* osnap = m_database->Osnap();
        if (GetOsnap() && osnap->m_found)
            result = osnap->m_snapPoint;
    }
    EndOsnap();
    UpdateViewCursor();
    Redraw();
    return status;
}

CKgEnum::ErrorStatus CKgWnd2d::Drag(const CString& prompt)
{
    if (!m_database)
        return CKgEnum::eNullArgument;
    KgPrintf(prompt.IsEmpty() ? CString(L"请选择一个点：") : prompt);
    m_mode = CKgEnum::ViewDrag;
    m_inputCancelled = 0;
    m_inputEvent = false;
    StartOsnap();
    WaitInput();
    m_mode = CKgEnum::ViewWait;
    const bool cancelled = m_inputCancelled != 0;
    m_inputCancelled = 0;
    if (CKgDrag* drag = m_database->GetDrag())
    {
        if (cancelled)
            drag->UnInit();
        else
        {
            CKgOsnap* osnap = m_database->Osnap();
            if (GetOsnap() && osnap->m_found)
                drag->SetDragPoint(osnap->m_snapPoint);
            drag->Update();
        }
    }
    EndOsnap();
    UpdateViewCursor();
    Redraw();
    return cancelled ? CKgEnum::eUserCancel : CKgEnum::eOk;
}

int CKgWnd2d::AddDrag(CKgDrag* drag, int* index)
{
    return m_database ? m_database->AddDrag(drag, index) : CKgEnum::eNullArgument;
}

CKgDrag* CKgWnd2d::GetDrag(int index) const
{
    return m_database ? m_database->GetDrag(index) : nullptr;
}

int CKgWnd2d::CanOpertator(int report) const
{
    if (m_mode != CKgEnum::ViewWait && report)
        KgPrintf(kBusy);
    return m_mode == CKgEnum::ViewWait ? 1 : 0;
}

CKgEnum::ErrorStatus CKgWnd2d::KgGetDistantce(double* distance, CKmPoint3d* first, CKmPoint3d* second)
{
    if (!CanOpertator(1))
        return CKgEnum::eOk;
    CKmPoint3d p1;
    CKmPoint3d p2;
    if (const auto status = GetPoint(p1, nullptr, L"查询距离，指定第一点："))
        return status;
    if (const auto status = GetPoint(p2, &p1, L"指定第二点："))
        return status;
    if (m_mutual)
        m_mutual->KgGetDistanceString(p1, p2, GetDistScale());
    if (distance)
        *distance = p1.DistanceTo(p2) * GetDistScale();
    if (first)
        *first = p1;
    if (second)
        *second = p2;
    m_lastCommand = kCmdDistance;
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgWnd2d::KgGetCoordinate(CKmPoint3d* point)
{
    if (!CanOpertator(1))
        return CKgEnum::eOk;
    CKmPoint3d p;
    if (const auto status = GetPoint(p, nullptr, L"查询坐标，指定点："))
        return status;
    if (m_mutual)
        m_mutual->KgGetCoordinate(p + m_viewOffset);
    if (point)
        *point = p;
    m_lastCommand = kCmdCoordinate;
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgWnd2d::RunDragCommand(const CString& prompt, int command,
                                              const std::function<CKgDrag*(const CKmPoint3d&)>& make, bool repeat)
{
    if (!CanOpertator(1))
        return CKgEnum::eOk;
    CKmPoint3d from;
    if (GetPoint(from, nullptr, prompt) != CKgEnum::eOk)
        return CKgEnum::eUserCancel;
    for (;;)
    {
        std::unique_ptr<CKgDrag> drag(make(from));
        drag->SetWnd2d(this);
        const CKgBlockRecord* record = m_database->GetCurBlockRecord();
        const int before = record ? record->GetEntityCount() : 0;
        AddDrag(drag.get(), nullptr);
        const CKgEnum::ErrorStatus status = Drag(CString());
        AddDrag(nullptr, nullptr);
        drag.reset();
        if (!repeat || status != CKgEnum::eOk || !record || record->GetEntityCount() == before)
            break;
        const CKgEntity* made = record->EntityAt(record->GetEntityCount() - 1);
        if (made->EntityClass() != CKgEnum::kLine)
            break;
        from = static_cast<const CKgLine*>(made)->EndPoint();
    }
    m_lastCommand = command;
    return CKgEnum::eOk;
}

CKgEnum::ErrorStatus CKgWnd2d::KgDrawLine(CKgLine*&)
{
    return RunDragCommand(
        L"绘制直线，指定起点：", kCmdLine, [](const CKmPoint3d& p) { return new CKgDragLine(p); }, true);
}

CKgEnum::ErrorStatus CKgWnd2d::KgDrawCircle(CKgCircle*&)
{
    return RunDragCommand(
        L"绘制圆，指定圆心：", kCmdCircle, [](const CKmPoint3d& p) { return new CKgDragCircle(p); }, false);
}

CKgEnum::ErrorStatus CKgWnd2d::KgDrawRectangle(CKgPolyline*&)
{
    return RunDragCommand(
        L"绘制矩形，指定第一个点：", kCmdRectangle, [](const CKmPoint3d& p) { return new CKgDragRectangle(p); }, false);
}

CKgEnum::ErrorStatus CKgWnd2d::KgDrawPolygon(CKgPolygon*&)
{
    return RunDragCommand(
        L"绘制正多边形，指定外接圆心点：", kCmdPolygon, [](const CKmPoint3d& p) { return new CKgDragPolygon(p, 6); },
        false);
}

CKgEnum::ErrorStatus CKgWnd2d::CancelAllCommand()
{
    KgPrintf(L"*取消*");
    if (HasCommandRun())
    {
        m_inputEvent = true;
        m_inputCancelled = 1;
    }
    return CKgEnum::eOk;
}

int CKgWnd2d::DoEscape()
{
    if (HasCommandRun())
    {
        SignalCancel();
        return 1;
    }
    KgPrintf(L"*取消*");
    m_mode = CKgEnum::ViewWait;
    if (m_database)
    {
        m_database->SelectRubber()->SetVisible(false);
        m_database->EndOsnap();
        m_database->CancelSelect();
    }
    UpdateViewCursor();
    Redraw();
    return 1;
}

bool CKgWnd2d::HasCommandRun() const
{
    return m_mode == CKgEnum::ViewGetPoint || m_mode == CKgEnum::ViewDrag;
}

void CKgWnd2d::DoLastCommand()
{
    CKgLine* line = nullptr;
    CKgCircle* circle = nullptr;
    switch (m_lastCommand)
    {
    case kCmdWait:
        Wait();
        break;
    case kCmdPan:
        Pan();
        break;
    case kCmdZoom:
        Zoom();
        break;
    case kCmdZoomWindow:
        ZoomWindow();
        break;
    case kCmdZoomAll:
        ZoomAll();
        break;
    case kCmdDistance:
        KgGetDistantce(nullptr, nullptr, nullptr);
        break;
    case kCmdCoordinate:
        KgGetCoordinate(nullptr);
        break;
    case kCmdLine:
        KgDrawLine(line);
        break;
    case kCmdCircle:
        KgDrawCircle(circle);
        break;
    default:
        break;
    }
}
